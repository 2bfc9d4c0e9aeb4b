// What the rasterizer works out once about a part of a picture and keeps: whether the part is
// of one colour, the box of it that is opaque, and copies of it resampled to the sizes it is
// drawn at. One memo serves every picture, keyed by the picture's id (MipChain::id), and takes
// its storage once: a fixed table of entries and one block of pixels for the resampled copies.
// A frame therefore allocates nothing here, even one that meets parts never drawn before (a
// button that pulses passes through new sizes; a row scrolls in).
//
// When the table or the block is full, everything in the memo is dropped and worked out again
// as it is met: what it holds never changes a pixel, only how soon it is drawn. A picture that
// goes keeps its entries until then; ids are never reused, so no later picture meets them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Pixels of a resampled part, held by the memo: valid until the memo is next added to.
struct PixelView {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;
};

class PartMemo {
  public:
    // A resampled part is kept only up to this many pixels (the block holds at least one).
    static constexpr std::size_t kLargestResampled = 4'000'000;
    static constexpr std::size_t kDefaultPixels = std::size_t{1} << 22;
    static constexpr std::size_t kDefaultEntries = std::size_t{1} << 13;
    static_assert(kDefaultPixels >= kLargestResampled);

    enum class Kind : std::uint8_t { Uniform, Opaque, Resampled };
    struct Key {
        std::uint64_t picture = 0;
        Kind kind = Kind::Uniform;
        int level = 0, x = 0, y = 0, w = 0, h = 0, outW = 0, outH = 0;
        bool operator==(const Key&) const = default;
    };
    // Four numbers per entry: a colour, a box, or where a resampled copy lies in the block.
    using Value = std::array<std::int32_t, 4>;

    // `pixels` for resampled copies, `entries` slots (a power of two) of which at most half are
    // filled before the memo starts again. Nothing is taken until the memo is first used.
    explicit PartMemo(std::size_t pixels = kDefaultPixels, std::size_t entries = kDefaultEntries);

    // The memo of the calling thread.
    static PartMemo& ForThisThread();

    // Room for the resampled parts a frame of this size shows: parts are kept whole, not cut
    // to the frame, and a busy screen (a long list, the backgrounds beyond its edges) holds
    // about five frames' worth of pixels in them. Grows only; growing starts the memo again.
    static constexpr std::size_t kFramesOfPixels = 8;
    void FitFrame(int width, int height);

    const Value* Find(const Key& key) const;
    void Add(const Key& key, const Value& value);

    // The kept copy for a Resampled key, or one with no pixels.
    PixelView FindResampled(const Key& key) const;
    // Room for a new copy of key.outW x key.outH pixels, to be filled at once; null when the
    // copy is larger than the whole block.
    std::uint32_t* AddResampled(const Key& key);

    // How often the memo has started again (for tests and figures).
    int restarts() const { return restarts_; }
    std::size_t size() const { return filled_; }
    std::size_t pixelsUsed() const { return pixelsUsed_; }

  private:
    struct Slot {
        Key key;
        Value value{};
        std::uint32_t generation = 0;  // filled in this generation of the memo
    };
    void Reserve();
    void Restart();
    std::size_t SlotOf(const Key& key) const;
    std::size_t Hash(const Key& key) const;

    std::size_t pixelCapacity_, entryCapacity_;
    std::unique_ptr<std::uint32_t[]> pixels_;
    std::size_t pixelsUsed_ = 0;
    std::vector<Slot> slots_;
    std::size_t filled_ = 0;
    std::uint32_t generation_ = 1;
    int restarts_ = 0;
};

}  // namespace platform
