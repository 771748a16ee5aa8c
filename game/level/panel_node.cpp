/*
 * Wraps one panel's main node, fetched by an id made from the panel name and driven by effects
 * named after the panel.
 */
#include "game/level/panel_node.h"

#include "engine/p_node_factory.h"

namespace game {

void PanelNode::Load(const std::string& panelName) {
    name = panelName;
    node = p_engine::GetNode(name + "_main");
    node->StartFx("noalpha");
}

void PanelNode::Show() {
    // The null checks let Show, Hide and Render be called before Load or after Release without
    // doing anything.
    if (node) node->StartFx(name + "_show");
}

void PanelNode::Hide() {
    if (node) node->StartFx(name + "_hide");
}

void PanelNode::Render() {
    if (node) p_engine::UpdateAndRenderNode(node);
}

void PanelNode::Release() { node.reset(); }

}  // namespace game
