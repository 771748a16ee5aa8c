// Node factory: nodes by id from the descriptor table NODES, of the class
// registered under the descriptor's `type`. It never fails: a missing id or
// an unregistered type is logged and still yields a node.
#pragma once

#include <functional>
#include <string>

#include "engine/p_node.h"

namespace p_engine {

// Node type numbers of the engine's classes.
enum NodeType : int {
    kNodePlain = 0,
    kNodeImage = 1,
    kNodeAnimatedImage = 2,
    kNodeParticleSystem = 3,
    kNodeText = 4,
    kNodeAnimation = 5,
    kNodeFlash = 6,
    kNodeLightning = 7,
};

using NodeCreator = std::function<NodePtr()>;

// False, and no change, when the type is already registered.
bool RegisterNodeType(int type, NodeCreator creator);
NodePtr GetNode(const std::string& id);
// Always a node of the required type; loaded only when the descriptor has it.
NodePtr GetTypedNode(const std::string& id, int requiredType);
NodePtr CreateNodeOfType(int type);

// True while the descriptor NODES[id] is being loaded, children included:
// a node asking for such an id as a child would contain itself.
bool IsNodeLoading(const std::string& id);

}  // namespace p_engine
