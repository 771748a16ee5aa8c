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

// Ids whose descriptors are being loaded, outermost first.
std::vector<std::string>& LoadingIds() {
    static std::vector<std::string> ids;
    return ids;
}

// Keeps an id on the loading list while its descriptor loads, also when
// the load throws.
class LoadingScope {
public:
    explicit LoadingScope(const std::string& id) { LoadingIds().push_back(id); }
    ~LoadingScope() { LoadingIds().pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

Lua::StackValue Descriptor(const std::string& id) {
    return Lua::GetEngineLuaState()->GetGlobal("NODES").GetField(id);
}

void LogNotFound(const std::string& id) {
    P_LOG(LOG_ERROR, "p_node_factory", boost::format("node [%1%] not found") % id);
}

}  // namespace

bool RegisterNodeType(int type, NodeCreator creator) {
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
    LoadingScope scope(id);
    node->LoadDescriptor(descriptor);
    return node;
}

NodePtr GetTypedNode(const std::string& id, int requiredType) {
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
    LoadingScope scope(id);
    node->LoadDescriptor(descriptor);
    return node;
}

bool IsNodeLoading(const std::string& id) {
    const std::vector<std::string>& ids = LoadingIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace p_engine
