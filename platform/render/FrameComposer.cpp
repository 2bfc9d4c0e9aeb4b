#include "render/FrameComposer.h"

#include <algorithm>
#include <cstring>

#include "render/Rasterizer.h"

namespace platform {

namespace {
// Covers smaller than this are not worth testing every step against.
constexpr long long kOccluderPixels = 32 * 32;
// Past this share of the frame changed, the whole frame is drawn again.
constexpr long long kMostOfTheFrame = 3;  // of 4
// The first steps are kept once they have stayed alike this many frames in a row.
constexpr int kStableFramesToKeep = 2;

void FillBox(const FramePixels& f, const PixelBox& b, std::uint32_t colour) {
    for (int y = b.y0; y < b.y1; ++y) {
        std::uint32_t* row = f.pixels + static_cast<std::size_t>(y) * f.pitch;
        std::fill(row + b.x0, row + b.x1, colour);
    }
}
}  // namespace

void FrameComposer::Reserve(const DisplayList& list, const DisplayList* previous, int width,
                            int height) {
    // Room for as many steps as either list has room for, as many boxes as the frame can be cut
    // into and a kept image of the whole frame, taken when the lists grow or the size changes
    // and kept: a frame like the last one then allocates nothing here, whatever it changes.
    const std::size_t steps =
        std::max(list.commands().capacity(), previous ? previous->commands().capacity() : 0);
    byHash_.reserve(steps);
    matched_.reserve(steps);
    occluders_.reserve(steps);
    occludersBefore_.reserve(steps);
    kept_.reserve(steps);
    changed_.reserve(std::max<std::size_t>(1, damage_.mostBoxes()));
    keptPixels_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

std::size_t FrameComposer::Diff(const DisplayList& list, const DisplayList& previous) {
    const auto& now = list.commands();
    const auto& before = previous.commands();
    std::size_t prefix = 0;
    while (prefix < now.size() && prefix < before.size() && now[prefix].SameDrawing(before[prefix]))
        ++prefix;

    // A step under a later opaque one of its own frame changes nothing where it lies: what
    // covers it is either the same in both frames or changed, and then marked itself.
    Covers(now, 0, occluders_);
    Covers(before, 0, occludersBefore_);
    byHash_.clear();
    for (std::size_t k = prefix; k < before.size(); ++k)
        byHash_.emplace_back(before[k].hash, static_cast<std::uint32_t>(k));
    std::sort(byHash_.begin(), byHash_.end());
    matched_.assign(before.size(), 0);
    // Matches keep their order in both lists, so that whatever is drawn over whatever else
    // stays so; a step that found no match changed where it lies.
    std::int64_t last = static_cast<std::int64_t>(prefix) - 1;
    for (std::size_t j = prefix; j < now.size(); ++j) {
        const DrawCommand& c = now[j];
        auto it = std::lower_bound(byHash_.begin(), byHash_.end(),
                                   std::make_pair(c.hash, static_cast<std::uint32_t>(last + 1)));
        bool found = false;
        for (; it != byHash_.end() && it->first == c.hash; ++it)
            if (!matched_[it->second] && c.SameDrawing(before[it->second])) {
                matched_[it->second] = 1;
                last = it->second;
                found = true;
                break;
            }
        if (!found && !Hidden(now, occluders_, j, c.bounds)) damage_.Mark(c.bounds);
    }
    for (std::size_t k = prefix; k < before.size(); ++k)
        if (!matched_[k] && !Hidden(before, occludersBefore_, k, before[k].bounds))
            damage_.Mark(before[k].bounds);
    return prefix;
}

void FrameComposer::UpdateKept(const DisplayList& list, std::size_t stablePrefix,
                               std::uint32_t background, int width, int height) {
    const auto& now = list.commands();
    if (keptValid_) {
        keptValid_ = keptWidth_ == width && keptHeight_ == height &&
                     keptBackground_ == background && kept_.size() <= now.size();
        for (std::size_t i = 0; keptValid_ && i < kept_.size(); ++i)
            keptValid_ = now[i].SameDrawing(kept_[i]);
    }
    prefixStableFrames_ = stablePrefix == lastPrefix_ ? prefixStableFrames_ + 1 : 0;
    lastPrefix_ = stablePrefix;
    const bool longer = !keptValid_ || stablePrefix > kept_.size();
    if (!longer || stablePrefix == 0 || prefixStableFrames_ < kStableFramesToKeep) return;

    kept_.assign(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(stablePrefix));
    keptPixels_.resize(static_cast<std::size_t>(width) * height);
    keptWidth_ = width;
    keptHeight_ = height;
    keptBackground_ = background;
    FramePixels image{keptPixels_.data(), width, width, height};
    const PixelBox all{0, 0, width, height};
    FillBox(image, all, background);
    // Hidden parts are judged among the kept steps alone: what lies over them later may move.
    Covers(kept_, 0, occluders_);
    Rasterizer raster(image.pixels, image.pitch, width, height);
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        if (Hidden(kept_, occluders_, i, kept_[i].bounds)) continue;
        raster.SetClip(kept_[i].clip.x0, kept_[i].clip.y0, kept_[i].clip.x1, kept_[i].clip.y1);
        raster.Draw(kept_[i]);
    }
    pixelsDrawn_ += raster.pixelsDrawn();
    keptValid_ = true;
}

void FrameComposer::Covers(const std::vector<DrawCommand>& steps, std::size_t from,
                           std::vector<std::uint32_t>& out) {
    out.clear();
    for (std::size_t i = from; i < steps.size(); ++i)
        if (steps[i].opaque.area() >= kOccluderPixels) out.push_back(static_cast<std::uint32_t>(i));
}

bool FrameComposer::Hidden(const std::vector<DrawCommand>& steps,
                           const std::vector<std::uint32_t>& covers, std::size_t step,
                           const PixelBox& part) {
    for (auto it = covers.rbegin(); it != covers.rend() && *it > step; ++it)
        if (steps[*it].opaque.Contains(part)) return true;
    return false;
}

void FrameComposer::DrawBoxes(const DisplayList& list, std::size_t from, std::uint32_t background,
                              const FramePixels& frame, const std::vector<PixelBox>& boxes,
                              bool fromKept) {
    for (const PixelBox& b : boxes) {
        if (fromKept)
            for (int y = b.y0; y < b.y1; ++y)
                std::memcpy(frame.pixels + static_cast<std::size_t>(y) * frame.pitch + b.x0,
                            keptPixels_.data() + static_cast<std::size_t>(y) * keptWidth_ + b.x0,
                            static_cast<std::size_t>(b.x1 - b.x0) * sizeof(std::uint32_t));
        else
            FillBox(frame, b, background);
        pixelsRedrawn_ += b.area();
    }
    const auto& steps = list.commands();
    Covers(steps, from, occluders_);
    Rasterizer raster(frame.pixels, frame.pitch, frame.width, frame.height);
    for (std::size_t i = from; i < steps.size(); ++i) {
        const DrawCommand& c = steps[i];
        bool drawn = false;
        for (const PixelBox& b : boxes) {
            const PixelBox part = c.bounds.Intersect(b);
            if (part.empty()) continue;
            if (Hidden(steps, occluders_, i, part)) {
                ++stepsHidden_;
                continue;
            }
            const PixelBox clip = c.clip.Intersect(b);
            raster.SetClip(clip.x0, clip.y0, clip.x1, clip.y1);
            raster.Draw(c);
            drawn = true;
        }
        stepsDrawn_ += drawn;
    }
    pixelsDrawn_ += raster.pixelsDrawn();
}

void FrameComposer::Compose(const DisplayList& list, const DisplayList* previous,
                            std::uint32_t background, const FramePixels& frame) {
    pixelsDrawn_ = pixelsRedrawn_ = 0;
    stepsDrawn_ = stepsHidden_ = 0;
    changed_.clear();
    changedAll_ = false;
    const PixelBox all{0, 0, frame.width, frame.height};

    if (drawEverything_) {
        FillBox(frame, all, background);
        pixelsRedrawn_ = all.area();
        Rasterizer raster(frame.pixels, frame.pitch, frame.width, frame.height);
        for (const DrawCommand& c : list.commands()) {
            raster.SetClip(c.clip.x0, c.clip.y0, c.clip.x1, c.clip.y1);
            raster.Draw(c);
            ++stepsDrawn_;
        }
        pixelsDrawn_ = raster.pixelsDrawn();
        keptValid_ = false;
        changed_.push_back(all);
        changedAll_ = true;
        lastBackground_ = background;
        return;
    }

    damage_.Reset(frame.width, frame.height);
    Reserve(list, previous, frame.width, frame.height);
    std::size_t prefix = 0;
    const bool known = previous && previous->width() == frame.width &&
                       previous->height() == frame.height && background == lastBackground_;
    if (known)
        prefix = Diff(list, *previous);
    else
        damage_.MarkAll();
    lastBackground_ = background;
    UpdateKept(list, prefix, background, frame.width, frame.height);
    if (!damage_.any()) return;

    if (damage_.changedPixels() * 4 > all.area() * kMostOfTheFrame) {
        changed_.push_back(all);
        changedAll_ = true;
    } else {
        damage_.Boxes(changed_);
    }
    DrawBoxes(list, keptValid_ ? kept_.size() : 0, background, frame, changed_, keptValid_);
}

}  // namespace platform
