/*
 * Gives the Flash node its descriptor reading and pooled creation; updating, drawing and playback
 * do nothing, so the state stays kNoMovie.
 */
#include "engine/p_flash_node.h"

#include "engine/p_log.h"
#include "engine/p_node_pool.h"

namespace p_engine {

NodePtr FlashNode::Clone() const {
    // Logged before the throw so that the refusal is recorded even if a caller catches it.
    P_LOG_TEXT(LOG_ERROR, "p_flash_node", "flash node cannot be copied");
    throw FlashNodeCopyError();
}

void FlashNode::Load(const Lua::StackValue& descriptor) {
    width_ = descriptor.GetField("width").ToInt();
    height_ = descriptor.GetField("heigth").ToInt();
    file_ = descriptor.GetField("file").ToString();
    // An empty file name skips the play attempt.
    if (!file_.empty()) PlayMovie(file_);
}

void FlashNode::PlayMovie(const std::string&) {
    // Play fails without a control: the state stays as it is.
}

void FlashNode::OnUpdate() {}

void FlashNode::OnRender() {}

// Allocated through MakePooled.
NodePtr CreateFlashNode() { return MakePooled<FlashNode>(); }

}  // namespace p_engine
