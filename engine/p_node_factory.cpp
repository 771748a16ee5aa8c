/*
 * Maps node type numbers to creator functions and builds nodes from the Lua table NODES. GetNode
 * and GetTypedNode look up NODES[id], get a node through CreateNodeOfType and pass the descriptor
 * to the node's LoadDescriptor. While a descriptor loads, its id sits on one shared LoadingIds
 * list, which IsNodeLoading searches so nested loads can spot an id already in progress.
 */
#include "engine/p_node_factory.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/p_animation_node.h"
#include "engine/p_image_node.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_flash_node.h"
#include "engine/p_lightning_node.h"
#include "engine/p_particle_node.h"
#include "engine/p_text_node.h"

namespace p_engine {
namespace {

// A function-local static is built on its first call, so RegisterNodeType called from another
// file's static initializer still finds the table ready.
std::map<int, NodeCreator>& Registry() {
    static std::map<int, NodeCreator> registry = {
        {kNodePlain, CreatePlainNode},
        {kNodeImage, CreateImageNode},
        {kNodeAnimatedImage, CreateAnimatedImageNode},
        {kNodeParticleSystem, CreateParticleSystemNode},
        {kNodeText, CreateTextNode},
        {kNodeAnimation, CreateAnimationNode},
        {kNodeFlash, CreateFlashNode},
        {kNodeLightning, CreateLightningNode},
    };
    return registry;
}

LoadingIds& NodesLoading() {
    static LoadingIds ids;
    return ids;
}

Lua::StackValue Descriptor(const std::string& id) {
    return Lua::GetEngineLuaState()->GetGlobal("NODES").GetField(id);
}

void LogNotFound(const std::string& id) {
    P_LOG(LOG_ERROR, "p_node_factory", boost::format("node [%1%] not found") % id);
}

}  // namespace

bool RegisterNodeType(int type, NodeCreator creator) {
    // emplace leaves an existing entry untouched; .second tells whether the new creator went in.
    return Registry().emplace(type, std::move(creator)).second;
}

NodePtr CreateNodeOfType(int type) {
    auto it = Registry().find(type);
    if (it == Registry().end()) {
        P_LOG(LOG_CRITICAL, "p_node_factory", boost::format("node with id %1% not registered in factory") % type);
        return CreatePlainNode();
    }
    return it->second();
}

NodePtr GetNode(const std::string& id) {
    Lua::StackValue descriptor = Descriptor(id);
    if (!descriptor.IsTable()) {
        LogNotFound(id);
        return CreatePlainNode();
    }
    NodePtr node = CreateNodeOfType(descriptor.GetField("type").ToInt());
    // The scope holds id on the list only around LoadDescriptor and pops it on return or throw, so
    // children loaded from inside see it through IsNodeLoading.
    LoadingIds::Scope scope(NodesLoading(), id);
    node->LoadDescriptor(descriptor);
    return node;
}

NodePtr GetTypedNode(const std::string& id, int requiredType) {
    // Created before the lookup, so every return, the error ones included, yields a node of
    // requiredType, just left unloaded.
    NodePtr node = CreateNodeOfType(requiredType);
    Lua::StackValue descriptor = Descriptor(id);
    if (!descriptor.IsTable()) {
        LogNotFound(id);
        return node;
    }
    int type = descriptor.GetField("type").ToInt();
    if (type != requiredType) {
        P_LOG(LOG_ERROR, "p_node_factory",
              boost::format("node [%1%] has type %2%, required type %3%") % id % type % requiredType);
        return node;
    }
    LoadingIds::Scope scope(NodesLoading(), id);
    node->LoadDescriptor(descriptor);
    return node;
}

bool IsNodeLoading(const std::string& id) { return NodesLoading().Contains(id); }

bool LoadingIds::Contains(const std::string& id) const {
    // A linear search, over the ids of the loads nested at this moment.
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

}  // namespace p_engine
