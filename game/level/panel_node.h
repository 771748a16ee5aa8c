// The main node of a level-screen panel: loaded per level, drawn by its
// panel outside the scene, brought in and out by the panel's show and hide
// effects ("<name>_show", "<name>_hide").
#pragma once

#include <string>

#include "engine/p_node.h"

namespace game {

struct PanelNode {
    std::string name;
    p_engine::NodePtr node;

    // Loads NODES[name + "_main"], hidden until Show.
    void Load(const std::string& panelName);
    void Show();
    void Hide();
    void Render();
    void Release();
};

}  // namespace game
