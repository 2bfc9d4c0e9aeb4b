// The drawing steps of one frame in drawing order. Renderers add to it while the frame is
// recorded; the compositor then draws it, and keeps it to set the next frame against. Its
// storage is kept from frame to frame, so recording a frame allocates nothing once the list
// has grown to its size.
#pragma once

#include <cstddef>
#include <vector>

#include "render/DrawCommand.h"

namespace platform {

class DisplayList {
  public:
    // An empty list for a frame of this size.
    void Begin(int width, int height);
    // Adds a step, working out its boxes and hash; a step that changes no pixel is dropped.
    void Add(DrawCommand command);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    std::vector<DrawCommand> commands_;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
