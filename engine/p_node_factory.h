// Node factory: nodes by id from the descriptor table NODES, of the class
// registered under the descriptor's `type`. It never fails: a missing id or
// an unregistered type is logged and still yields a node.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// Descriptor ids being loaded, outermost first. A descriptor that lists one
// of them (itself, or one that lists it in turn) would load without end.
class LoadingIds {
public:
    // Holds an id on the list while its descriptor loads, also when the
    // load throws.
    class Scope {
    public:
        Scope(LoadingIds& list, const std::string& id) : list_(list) { list_.ids_.push_back(id); }
        ~Scope() { list_.ids_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadingIds& list_;
    };

    bool Contains(const std::string& id) const;

private:
    std::vector<std::string> ids_;
};

}  // namespace p_engine
