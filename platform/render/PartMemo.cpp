#include "render/PartMemo.h"

#include <algorithm>
#include <bit>

namespace platform {

PartMemo::PartMemo(std::size_t pixels, std::size_t entries)
    : pixelCapacity_(pixels), entryCapacity_(std::bit_ceil(std::max<std::size_t>(entries, 2))) {}

PartMemo& PartMemo::ForThisThread() {
    static thread_local PartMemo memo;
    return memo;
}

void PartMemo::FitFrame(int width, int height) {
    const std::size_t wanted = kFramesOfPixels * static_cast<std::size_t>(std::max(0, width)) *
                               static_cast<std::size_t>(std::max(0, height));
    if (wanted <= pixelCapacity_) return;
    pixelCapacity_ = wanted;
    if (!pixels_) return;
    pixels_.reset();
    Restart();
}

void PartMemo::Reserve() {
    if (slots_.empty()) slots_.resize(entryCapacity_);
    // Left uninitialised: a copy is written whole before it is read, and pages never written
    // are never taken from the system.
    if (!pixels_) pixels_ = std::make_unique_for_overwrite<std::uint32_t[]>(pixelCapacity_);
}

void PartMemo::Restart() {
    // A new generation empties every slot at once.
    if (++generation_ == 0) {
        for (Slot& s : slots_)
            s.generation = 0;
        generation_ = 1;
    }
    filled_ = 0;
    pixelsUsed_ = 0;
    ++restarts_;
}

std::size_t PartMemo::Hash(const Key& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(k.picture);
    mix(static_cast<std::uint64_t>(k.kind));
    for (int v : {k.level, k.x, k.y, k.w, k.h, k.outW, k.outH})
        mix(static_cast<std::uint32_t>(v));
    return static_cast<std::size_t>(h ^ (h >> 29));
}

// The slot holding `key`, or the empty one where it would go (linear probing; the table is
// never more than half full, so an empty slot is always met).
std::size_t PartMemo::SlotOf(const Key& key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.generation != generation_ || s.key == key) return i;
    }
}

const PartMemo::Value* PartMemo::Find(const Key& key) const {
    if (slots_.empty()) return nullptr;
    const Slot& s = slots_[SlotOf(key)];
    return s.generation == generation_ ? &s.value : nullptr;
}

void PartMemo::Add(const Key& key, const Value& value) {
    Reserve();
    if ((filled_ + 1) * 2 > slots_.size()) Restart();
    Slot& s = slots_[SlotOf(key)];
    if (s.generation != generation_) ++filled_;
    s = {key, value, generation_};
}

PixelView PartMemo::FindResampled(const Key& key) const {
    const Value* v = Find(key);
    if (!v) return {};
    return {key.outW, key.outH, pixels_.get() + static_cast<std::uint32_t>((*v)[0])};
}

std::uint32_t* PartMemo::AddResampled(const Key& key) {
    if (key.outW <= 0 || key.outH <= 0) return nullptr;
    const std::size_t n = static_cast<std::size_t>(key.outW) * static_cast<std::size_t>(key.outH);
    if (n > pixelCapacity_ || n > kLargestResampled) return nullptr;
    Reserve();
    // Room in the block and in the table both, so that adding cannot start the memo again
    // after the room is taken.
    if (pixelsUsed_ + n > pixelCapacity_ || (filled_ + 1) * 2 > slots_.size()) Restart();
    const std::size_t at = pixelsUsed_;
    pixelsUsed_ += n;
    Add(key, {static_cast<std::int32_t>(at), 0, 0, 0});
    return pixels_.get() + at;
}

}  // namespace platform
