/*
 * Turns SDL surfaces into chains of premultiplied ARGB pictures and answers questions about
 * rectangular parts of them. FromSurface packs the texels into a first level that BuildLevels
 * halves down to one pixel, while FromCoverage and OutlineOf stop at a single level. The three
 * part queries share one pattern: look in the calling thread's PartMemo under the chain's id,
 * level and rectangle, and work from the level's texels only on a miss. The id stands for the
 * pixels there, so a chain's pixels must not change once a query has been answered.
 */
#include "render/PixelImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <SDL.h>

namespace platform {

namespace {
inline std::uint32_t Premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // Rounds to nearest and never gives more than a, which the blending sums need to stay within a
    // channel. For c = 200 and a = 128: 25727 / 255 = 100.
    auto mul = [a](std::uint8_t c) { return static_cast<std::uint32_t>((c * a + 127) / 255); };
    return (static_cast<std::uint32_t>(a) << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}
}  // namespace

MipChain MipChain::FromSurface(SDL_Surface* s, bool grey) {
    MipChain m;
    if (!s) return m;
    SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // A failed conversion gives an empty chain, just as a null surface does; callers can tell by
    // empty().
    if (!rgba) return m;
    PixelLevel base{rgba->w, rgba->h, {}};
    base.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    bool opaque = true;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            std::uint8_t r = row[4 * x], g = row[4 * x + 1], b = row[4 * x + 2], a = row[4 * x + 3];
            if (grey) {
                // Rec. 601 luminance, lifted a little so greyed art stays readable.
                int l = (r * 299 + g * 587 + b * 114) / 1000;
                // Squeezes 0..255 into 40..240: black becomes 40, white 240.
                l = 40 + l * 200 / 255;
                r = g = b = static_cast<std::uint8_t>(l);
            }
            opaque = opaque && a == 255;
            base.pixels[static_cast<std::size_t>(y) * rgba->w + x] = Premultiply(r, g, b, a);
        }
    }
    SDL_UnlockSurface(rgba);
    // Frees only the converted copy; the surface passed in stays the caller's.
    if (rgba != s) SDL_FreeSurface(rgba);
    m.opaque_ = opaque;
    m.levels_.push_back(std::move(base));
    m.BuildLevels();
    return m;
}

// Bilinear filtering with pixel centres lined up. The view returned points into the memo's
// storage, not at memory of its own.
PixelView MipChain::ResampledPart(int level, int x, int y, int w, int h, int outW, int outH) const {
    // Done before the key is built, so a size of 0 shares the entry for 1 and the divisions below
    // never meet zero.
    outW = std::max(1, outW);
    outH = std::max(1, outH);
    PartMemo& memo = PartMemo::ForThisThread();
    const PartMemo::Key key{id_, PartMemo::Kind::Resampled, level, x, y, w, h, outW, outH};
    if (PixelView kept = memo.FindResampled(key); kept.pixels) return kept;
    std::uint32_t* out = memo.AddResampled(key);
    if (!out) return {};
    const PixelLevel& src = levels_[static_cast<std::size_t>(level)];
    const float kx = static_cast<float>(w) / static_cast<float>(outW);
    const float ky = static_cast<float>(h) / static_cast<float>(outH);
    for (int oy = 0; oy < outH; ++oy) {
        // Maps the centre of an output row to source rows. With h = 4 and outH = 2, row 0 lands at
        // 0.5, halfway between source rows 0 and 1.
        float fy = (static_cast<float>(oy) + 0.5f) * ky - 0.5f;
        int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, h - 1);
        int y1 = std::min(y0 + 1, h - 1);
        auto wy = static_cast<std::uint32_t>(std::clamp(fy - std::floor(fy), 0.0f, 1.0f) * 256);
        // Above the first row's centre floor gives -1 and y0 is clamped to 0, so the fraction
        // would wrongly mix in row 1. Enlarging 2 rows to 4 puts row 0 at -0.25, a weight of 192;
        // zero keeps the edge row pure.
        if (fy < 0) wy = 0;
        for (int ox = 0; ox < outW; ++ox) {
            float fx = (static_cast<float>(ox) + 0.5f) * kx - 0.5f;
            int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, w - 1);
            int x1 = std::min(x0 + 1, w - 1);
            auto wx = static_cast<std::uint32_t>(std::clamp(fx - std::floor(fx), 0.0f, 1.0f) * 256);
            if (fx < 0) wx = 0;
            const std::uint32_t c[4] = {src.at(x + x0, y + y0), src.at(x + x1, y + y0),
                                        src.at(x + x0, y + y1), src.at(x + x1, y + y1)};
            std::uint32_t px = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                auto ch = [&](int i) { return (c[i] >> shift) & 0xFFu; };
                std::uint32_t top = ch(0) * (256 - wx) + ch(1) * wx;
                std::uint32_t bottom = ch(2) * (256 - wx) + ch(3) * wx;
                // The weights along x and along y each sum to 256, so the total is scaled by 65536
                // and the shift by 16 undoes both.
                px |= (((top * (256 - wy) + bottom * wy) >> 16) & 0xFFu) << shift;
            }
            out[static_cast<std::size_t>(oy) * outW + ox] = px;
        }
    }
    return {outW, outH, out};
}

bool MipChain::UniformPart(int level, int x, int y, int w, int h, std::uint32_t* colour) const {
    constexpr std::uint32_t kMixed = 1;  // alpha 0 with a colour: never premultiplied
    PartMemo& memo = PartMemo::ForThisThread();
    const PartMemo::Key key{id_, PartMemo::Kind::Uniform, level, x, y, w, h, 0, 0};
    std::uint32_t seen = 0;
    if (const PartMemo::Value* kept = memo.Find(key)) {
        seen = static_cast<std::uint32_t>((*kept)[0]);
    } else {
        const PixelLevel& src = levels_[static_cast<std::size_t>(level)];
        // Read before the loops, so the part must hold at least one texel of the level.
        const std::uint32_t first = src.at(x, y);
        seen = first;
        // The break below leaves only the inner loop; the test on seen ends the outer one.
        for (int j = y; j < y + h && seen != kMixed; ++j)
            for (int i = x; i < x + w; ++i)
                if (src.at(i, j) != first) {
                    seen = kMixed;
                    break;
                }
        memo.Add(key, {static_cast<std::int32_t>(seen), 0, 0, 0});
    }
    // A mixed part leaves *colour untouched.
    if (seen == kMixed) return false;
    *colour = seen;
    return true;
}

MipChain::TexelBox MipChain::OpaqueInside(int level, int x, int y, int w, int h) const {
    PartMemo& memo = PartMemo::ForThisThread();
    const PartMemo::Key key{id_, PartMemo::Kind::Opaque, level, x, y, w, h, 0, 0};
    if (const PartMemo::Value* kept = memo.Find(key))
        return {(*kept)[0], (*kept)[1], (*kept)[2], (*kept)[3]};
    const PixelLevel& src = levels_[static_cast<std::size_t>(level)];
    auto seeThrough = [&](int i, int j) { return (src.at(i, j) >> 24) != 0xFF; };
    TexelBox b{x, y, x + w, y + h};
    // Shaves off, one row or column at a time, the edge with the most see-through texels.
    while (!b.empty()) {
        // Counted afresh each round, since taking off a row shortens both side columns. A corner
        // texel counts for its row and for its column.
        int top = 0, bottom = 0, left = 0, right = 0;
        for (int i = b.x0; i < b.x1; ++i) {
            top += seeThrough(i, b.y0);
            bottom += seeThrough(i, b.y1 - 1);
        }
        for (int j = b.y0; j < b.y1; ++j) {
            left += seeThrough(b.x0, j);
            right += seeThrough(b.x1 - 1, j);
        }
        const int worst = std::max({top, bottom, left, right});
        if (worst == 0) break;
        // Ties go to the top, then the bottom, the left and the right, so the same part gives the
        // same box.
        if (worst == top)
            ++b.y0;
        else if (worst == bottom)
            --b.y1;
        else if (worst == left)
            ++b.x0;
        else
            --b.x1;
    }
    // However the box ran out, "none" is kept and returned as four zeros.
    if (b.empty()) b = {};
    memo.Add(key, {b.x0, b.y0, b.x1, b.y1});
    return b;
}

std::uint64_t MipChain::NextId() {
    // Pictures are decoded on several threads at once; each must still get its own number.
    static std::atomic<std::uint64_t> next{0};
    // Relaxed order is enough because only the number itself must be unique. The first id is 1, so
    // 0 is never handed out.
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

MipChain MipChain::OutlineOf(const MipChain& coverage, int radius) {
    MipChain m;
    if (coverage.empty() || radius < 1) return m;
    const PixelLevel& src = coverage.level(0);
    // Diagonal steps are shortened to lie near the same distance as the straight ones: radius 3
    // gives d = 2, about 2.8 pixels away.
    const int r = radius, d = static_cast<int>(std::lround(static_cast<float>(radius) * 0.7f));
    // The margin of r on each side keeps every shifted write inside: x = 0 moved by -r lands in
    // column 0.
    PixelLevel out{src.width + 2 * r, src.height + 2 * r, {}};
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    const int offsets[8][2] = {{-r, 0},  {r, 0},  {0, -r}, {0, r},
                               {-d, -d}, {d, -d}, {-d, d}, {d, d}};
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            std::uint32_t a = src.pixels[static_cast<std::size_t>(y) * src.width + x] >> 24;
            if (a == 0) continue;
            // Spreads this pixel's coverage to the eight places it reaches.
            for (const auto& o : offsets) {
                std::uint32_t& p =
                    out.pixels[static_cast<std::size_t>(y + r + o[1]) * out.width + (x + r + o[0])];
                // Keeps the larger coverage instead of adding, so overlapping copies can't
                // overflow. The result is premultiplied white.
                if ((p >> 24) < a) p = (a << 24) | (a << 16) | (a << 8) | a;
            }
        }
    m.levels_.push_back(std::move(out));
    return m;
}

MipChain MipChain::FromCoverage(SDL_Surface* s) {
    MipChain m;
    if (!s) return m;
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return m;
    PixelLevel base{argb->w, argb->h, {}};
    base.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // ARGB8888 is packed into a native 32-bit word, so alpha is the top byte on any machine,
        // and whole words can be read.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // The glyph's colour is dropped and its alpha goes into all four channels: coverage
            // 128 becomes 0x80808080, white that a tint can colour later.
            std::uint32_t a = row[x] >> 24;
            base.pixels[static_cast<std::size_t>(y) * argb->w + x] =
                (a << 24) | (a << 16) | (a << 8) | a;
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != s) SDL_FreeSurface(argb);
    m.levels_.push_back(std::move(base));
    // Text is drawn at its own size; no smaller copies needed.
    return m;
}

void MipChain::BuildLevels() {
    while (true) {
        // Taken anew each round, because the push_back below may move the levels and leave an
        // older reference dangling.
        const PixelLevel& src = levels_.back();
        if (src.width <= 1 && src.height <= 1) break;
        PixelLevel dst;
        dst.width = std::max(1, src.width / 2);
        dst.height = std::max(1, src.height / 2);
        dst.pixels.resize(static_cast<std::size_t>(dst.width) * dst.height);
        for (int y = 0; y < dst.height; ++y) {
            // The clamp matters once one side is down to 1 while the other still shrinks: the
            // single row is then read twice and the average holds.
            int y0 = std::min(2 * y, src.height - 1), y1 = std::min(2 * y + 1, src.height - 1);
            for (int x = 0; x < dst.width; ++x) {
                int x0 = std::min(2 * x, src.width - 1), x1 = std::min(2 * x + 1, src.width - 1);
                std::uint32_t p[4] = {src.at(x0, y0), src.at(x1, y0), src.at(x0, y1),
                                      src.at(x1, y1)};
                // Box filter, two channels at a time.
                std::uint32_t rb = 0, ag = 0;
                for (std::uint32_t q : p) {
                    rb += q & 0x00FF00FFu;
                    ag += (q >> 8) & 0x00FF00FFu;
                }
                // Four bytes sum to at most 1020, which fits each 16-bit half. Adding 2 rounds to
                // nearest (10, 11, 11, 11 gives 45 >> 2 = 11), and the mask drops bits shifted in
                // from the upper half.
                rb = ((rb + 0x00020002u) >> 2) & 0x00FF00FFu;
                ag = ((ag + 0x00020002u) >> 2) & 0x00FF00FFu;
                dst.pixels[static_cast<std::size_t>(y) * dst.width + x] = rb | (ag << 8);
            }
        }
        levels_.push_back(std::move(dst));
    }
}

}  // namespace platform
