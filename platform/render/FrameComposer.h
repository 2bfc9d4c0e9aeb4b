// Draws a frame's display list into the frame image, doing only the work that shows:
//   - set against last frame's list (the frame image still holds what that one drew), only the
//     parts of the frame under steps that were added, dropped or changed are drawn again;
//   - a step hidden there under a later opaque one (a panel's background) is left out;
//   - the steps at the start of the list that stay the same from frame to frame (the static
//     background layers) are composed once into an image kept aside, which is copied instead
//     of drawing them again until they change (the camera scrolls).
// Drawing every step in order on a cleared frame gives the same pixels: that is what
// set_drawEverything does, and what the tests set the fast way against.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "render/DamageGrid.h"
#include "render/DisplayList.h"

namespace platform {

struct FramePixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0, height = 0;
};

class FrameComposer {
  public:
    // Draws `list` into `frame`. `previous` is the list the frame image was last drawn from, or
    // nothing when what it holds is not known (the first frame, a new size).
    void Compose(const DisplayList& list, const DisplayList* previous, std::uint32_t background,
                 const FramePixels& frame);

    // Every step drawn, in order, on a cleared frame each time.
    void set_drawEverything(bool v) { drawEverything_ = v; }
    bool drawEverything() const { return drawEverything_; }

    // The parts of the frame the last Compose changed.
    const std::vector<PixelBox>& changed() const { return changed_; }
    bool changedAll() const { return changedAll_; }

    // Figures of the last Compose.
    long long pixelsDrawn() const { return pixelsDrawn_; }
    long long pixelsRedrawn() const { return pixelsRedrawn_; }
    int stepsDrawn() const { return stepsDrawn_; }
    int stepsHidden() const { return stepsHidden_; }
    int stepsKept() const { return keptValid_ ? static_cast<int>(kept_.size()) : 0; }

  private:
    void Reserve(const DisplayList& list, const DisplayList* previous, int width, int height);
    // Marks what differs between the lists; returns how many steps at their start are alike.
    std::size_t Diff(const DisplayList& list, const DisplayList& previous);
    void UpdateKept(const DisplayList& list, std::size_t stablePrefix, std::uint32_t background,
                    int width, int height);
    void DrawBoxes(const DisplayList& list, std::size_t from, std::uint32_t background,
                   const FramePixels& frame, const std::vector<PixelBox>& boxes, bool fromKept);
    // The steps from `from` on with a cover worth testing others against.
    static void Covers(const std::vector<DrawCommand>& steps, std::size_t from,
                       std::vector<std::uint32_t>& out);
    // Whether a later step of `covers` hides `part` of step `step`.
    static bool Hidden(const std::vector<DrawCommand>& steps,
                       const std::vector<std::uint32_t>& covers, std::size_t step,
                       const PixelBox& part);

    bool drawEverything_ = false;
    DamageGrid damage_;
    std::vector<PixelBox> changed_;
    bool changedAll_ = false;
    std::uint32_t lastBackground_ = 0;
    // Last frame's steps by hash, and which of them found their match this frame.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byHash_;
    std::vector<std::uint8_t> matched_;
    // Steps with a large opaque cover, by index.
    std::vector<std::uint32_t> occluders_, occludersBefore_;
    // The kept composition of the first steps.
    std::vector<DrawCommand> kept_;
    std::vector<std::uint32_t> keptPixels_;
    int keptWidth_ = 0, keptHeight_ = 0;
    std::uint32_t keptBackground_ = 0;
    bool keptValid_ = false;
    std::size_t lastPrefix_ = 0;
    int prefixStableFrames_ = 0;

    long long pixelsDrawn_ = 0, pixelsRedrawn_ = 0;
    int stepsDrawn_ = 0, stepsHidden_ = 0;
};

}  // namespace platform
