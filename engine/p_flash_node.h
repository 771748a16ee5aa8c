// Flash node: the scene node that would play a Flash movie. This platform has
// no Flash control, so the node reads its descriptor and otherwise stands in
// as an empty node: no control, no surface, no movie, nothing drawn.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/p_node.h"

namespace p_engine {

// Thrown by FlashNode::Clone: a movie player cannot be copied.
class FlashNodeCopyError : public std::runtime_error {
public:
    FlashNodeCopyError() : std::runtime_error("flash node cannot be copied") {}
};

class FlashNode : public Node {
public:
    enum State { kNoMovie = 0, kPlaying = 1, kStopped = 2 };

    // Logs the Error line and throws FlashNodeCopyError: no copy exists.
    NodePtr Clone() const override;
    // Keys `width`, `heigth` (so spelled) and `file`.
    void Load(const Lua::StackValue& descriptor) override;
    // Notes a movie that stopped playing; without a control none ever plays.
    void OnUpdate() override;
    // Without a control there is no picture to draw.
    void OnRender() override;

    // Plays the movie in the control; without one the state stays kNoMovie.
    void PlayMovie(const std::string& file);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    const std::string& GetFile() const { return file_; }
    int GetState() const { return state_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::string file_;
    int state_ = kNoMovie;
};

NodePtr CreateFlashNode();

}  // namespace p_engine
