/*
 * Draws rows of premultiplied pixels: filtered from a picture, copied, blended or filled with one
 * colour. FilteredRow is the centre: Within finds the stretch whose four texels all lie in the
 * box, FilteredClamped does the ends, and the stretch goes to FilteredInsideWide when available,
 * then to FilteredInside for what is left. Positions are fixed point with 16 fraction bits, and
 * each stage starts from the row's start plus a whole number of steps. The SSE2 paths take four
 * pixels at a time and leave the remainder to the one-pixel arithmetic, whose values they must
 * match. The only state shared between calls is the switch for wide rows.
 */
#include "render/PixelSpans.h"

#include "render/PixelSpansWide.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::pixel {

namespace {

// Rounds towards minus infinity, where C++ division rounds towards zero: -7 / 2 gives -3 with a
// remainder, so the answer is -4. b must not be zero.
long long FloorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The pixels i in [begin, end) for which lo <= p + i * d < hi.
void Within(long long p, long long d, long long lo, long long hi, long long& begin,
            long long& end) {
    // A position that never moves is inside for the whole row or for none of it.
    if (d == 0) {
        if (p < lo || p >= hi) end = begin;
        return;
    }
    long long first, last;  // inclusive
    if (d > 0) {
        // Adding d - 1 turns the floor into a ceiling. With p = -10, d = 4, lo = 0 and hi = 12,
        // first is 3 (position 2) and last is 5 (position 10).
        first = FloorDiv(lo - p + d - 1, d);
        last = FloorDiv(hi - p + d - 1, d) - 1;
    } else {
        // Walking backwards, hi bounds the first pixel and lo the last. With p = 10, d = -4, lo =
        // 0 and hi = 8, first is 1 (position 6) and last is 2 (position 2).
        first = FloorDiv(p - hi, -d) + 1;
        last = FloorDiv(p - lo, -d);
    }
    // Only narrows the range, so calls for x and y in turn leave their overlap. begin may end up
    // past end, which callers must take as empty.
    begin = std::max(begin, first);
    end = std::min(end, last + 1);
}

#if defined(__SSE2__)
// Widens the lower two pixels to one channel per 16-bit lane, giving products with a factor of up
// to 256 room; Hi16 does the upper two.
inline __m128i Lo16(__m128i v) {
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
inline __m128i Hi16(__m128i v) {
    return _mm_unpackhi_epi8(v, _mm_setzero_si128());
}
// The tint's factors in the order of a pixel's bytes (blue, green, red, alpha), twice.
inline __m128i TintLanes(const Tint& t) {
    // _mm_set_epi16 takes the highest lane first, so alpha comes first here to end up last in
    // memory order.
    return _mm_set_epi16(static_cast<short>(t.a), static_cast<short>(t.r), static_cast<short>(t.g),
                         static_cast<short>(t.b), static_cast<short>(t.a), static_cast<short>(t.r),
                         static_cast<short>(t.g), static_cast<short>(t.b));
}
// Channel times factor (at most 255 x 256, which sixteen bits hold), shifted down by eight.
inline __m128i ApplyTint(__m128i p, __m128i lanes) {
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(Lo16(p), lanes), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(Hi16(p), lanes), 8);
    return _mm_packus_epi16(lo, hi);
}
inline __m128i Over4(__m128i src, __m128i dst) {
    const __m128i sa = _mm_srli_epi32(src, 24);
    // What the source leaves through, out of 256: alpha 0 gives 256, 128 gives 127 and 255 gives
    // 0. The sa >> 7 term is what brings 255 to exactly 0.
    const __m128i k = _mm_sub_epi32(_mm_sub_epi32(_mm_set1_epi32(256), sa), _mm_srli_epi32(sa, 7));
    // Copies the factor into both halves of its lane; the unpacking below doubles that again, so
    // all four channels of a pixel get it.
    const __m128i k2 = _mm_or_si128(k, _mm_slli_epi32(k, 16));
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(Lo16(dst), _mm_unpacklo_epi32(k2, k2)), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(Hi16(dst), _mm_unpackhi_epi32(k2, k2)), 8);
    // Added as whole pixels, as the one-pixel code adds.
    return _mm_add_epi32(_mm_packus_epi16(lo, hi), src);
}
inline __m128i Load(const std::uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(std::uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
// Each pixel's weight (0..255, one per 32-bit lane) in the four 16-bit lanes of its pixel:
// pixels 0 and 1, then 2 and 3.
inline void SpreadWeights(__m128i w, __m128i& w01, __m128i& w23) {
    const __m128i twice = _mm_or_si128(w, _mm_slli_epi32(w, 16));
    w01 = _mm_unpacklo_epi32(twice, twice);
    w23 = _mm_unpackhi_epi32(twice, twice);
}
// a * (256 - w) + b * w, shifted down by eight, in 16-bit lanes (at most 255 x 256).
inline __m128i Mix(__m128i a, __m128i b, __m128i w) {
    // The weight and its rest sum to 256, so the sum of the two products never exceeds 255 x 256
    // and stays within sixteen unsigned bits.
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, rest), _mm_mullo_epi16(b, w)), 8);
}
#endif

// Four pixels at a time: positions, weights and texel addresses in 32-bit lanes (a picture of
// at most 32768 texels a side keeps them there), the four texels of each pixel fetched one by
// one, then mixed, tinted and blended together.
template <bool kBlend, bool kTint>
void FilteredInside(std::uint32_t* dst, int n, const TexelWalk& w, const Tint& tint) {
    long long ux = w.ux, uy = w.uy;
    const std::ptrdiff_t stride = w.stride;
    int i = 0;
#if defined(__SSE2__)
    // The multiply-add below works on signed 16-bit halves, so a wider stride would turn negative;
    // such pictures take the loop at the end.
    if (w.stride < 32768) {
        const __m128i lanes = TintLanes(tint);
        const __m128i low8 = _mm_set1_epi32(0xFF);
        // Stride in the low half and 1 in the high half, matching iy and ix in the pair. With
        // stride 100, ix 3 and iy 2 the index is 2 * 100 + 3 = 203. Packing the pair with an OR
        // relies on iy not being negative.
        const __m128i strideAndOne =
            _mm_set1_epi32(static_cast<int>((1u << 16) | static_cast<unsigned>(w.stride)));
        __m128i vx =
            _mm_setr_epi32(static_cast<int>(ux), static_cast<int>(ux + w.dux),
                           static_cast<int>(ux + 2 * w.dux), static_cast<int>(ux + 3 * w.dux));
        __m128i vy =
            _mm_setr_epi32(static_cast<int>(uy), static_cast<int>(uy + w.duy),
                           static_cast<int>(uy + 2 * w.duy), static_cast<int>(uy + 3 * w.duy));
        const __m128i stepX = _mm_set1_epi32(static_cast<int>(4 * w.dux));
        const __m128i stepY = _mm_set1_epi32(static_cast<int>(4 * w.duy));
        alignas(16) std::int32_t at[4];
        for (; i + 4 <= n; i += 4) {
            // Texel index iy * stride + ix, as one multiply-add of the pair (iy, ix).
            const __m128i pair =
                _mm_or_si128(_mm_slli_epi32(_mm_srai_epi32(vx, 16), 16), _mm_srai_epi32(vy, 16));
            _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_madd_epi16(pair, strideAndOne));
            const std::uint32_t* t0 = w.texels + at[0];
            const std::uint32_t* t1 = w.texels + at[1];
            const std::uint32_t* t2 = w.texels + at[2];
            const std::uint32_t* t3 = w.texels + at[3];
            // Gathers the same neighbour of all four pixels: offset 0 is the texel itself, 1 the
            // one to its right, stride the one a row further on.
            auto fetch = [&](std::ptrdiff_t o) {
                return _mm_setr_epi32(static_cast<int>(t0[o]), static_cast<int>(t1[o]),
                                      static_cast<int>(t2[o]), static_cast<int>(t3[o]));
            };
            const __m128i p00 = fetch(0), p10 = fetch(1), p01 = fetch(stride),
                          p11 = fetch(stride + 1);
            __m128i wx01, wx23, wy01, wy23;
            // The weight is the top eight bits of the fraction: position 0x28000 is texel 2 with
            // weight 128.
            SpreadWeights(_mm_and_si128(_mm_srli_epi32(vx, 8), low8), wx01, wx23);
            SpreadWeights(_mm_and_si128(_mm_srli_epi32(vy, 8), low8), wy01, wy23);
            const __m128i lo =
                Mix(Mix(Lo16(p00), Lo16(p10), wx01), Mix(Lo16(p01), Lo16(p11), wx01), wy01);
            const __m128i hi =
                Mix(Mix(Hi16(p00), Hi16(p10), wx23), Mix(Hi16(p01), Hi16(p11), wx23), wy23);
            __m128i p = _mm_packus_epi16(lo, hi);
            if constexpr (kTint) p = ApplyTint(p, lanes);
            // Clear texels need no special case here, since a zero source leaves the destination
            // exactly as it is.
            if constexpr (kBlend) {
                p = Over4(p, Load(dst + i));
            } else {
                // Where all four texels are clear the pixel is left as it was.
                const __m128i clear =
                    _mm_cmpeq_epi32(_mm_or_si128(_mm_or_si128(p00, p10), _mm_or_si128(p01, p11)),
                                    _mm_setzero_si128());
                p = _mm_or_si128(_mm_and_si128(clear, Load(dst + i)), _mm_andnot_si128(clear, p));
            }
            Store(dst + i, p);
            vx = _mm_add_epi32(vx, stepX);
            vy = _mm_add_epi32(vy, stepY);
        }
        // Moves the position past the pixels already done, so the loop below goes on at pixel i:
        // for n = 10 it does the last two.
        ux += w.dux * i;
        uy += w.duy * i;
    }
#endif
    for (; i < n; ++i, ux += w.dux, uy += w.duy) {
        const std::uint32_t* r0 = w.texels + (uy >> 16) * stride + (ux >> 16);
        const std::uint32_t p00 = r0[0], p10 = r0[1], p01 = r0[stride], p11 = r0[stride + 1];
        // When copying, this keeps the destination under clear texels, as the four-pixel path
        // does; when blending it only saves work.
        if ((p00 | p10 | p01 | p11) == 0) continue;
        std::uint32_t p = Bilinear(p00, p10, p01, p11, static_cast<std::uint32_t>((ux >> 8) & 0xFF),
                                   static_cast<std::uint32_t>((uy >> 8) & 0xFF));
        if constexpr (kTint) p = tint.Apply(p);
        if constexpr (kBlend)
            dst[i] = OverAlways(p, dst[i]);
        else
            dst[i] = p;
    }
}

// Holds the box's edge texels beyond its sides. With minX 0 and maxX 7, ix = -1 reads column 0
// twice and ix = 7 reads column 7 twice. A count of zero draws nothing, which FilteredRow relies
// on when a row has no ends to clamp.
void FilteredClamped(std::uint32_t* dst, int n, const TexelWalk& w, const Tint& tint, bool blend) {
    long long ux = w.ux, uy = w.uy;
    for (int i = 0; i < n; ++i, ux += w.dux, uy += w.duy) {
        const long long ix = ux >> 16, iy = uy >> 16;
        // Clamped while still 64 bits wide, so a position far outside can't wrap when narrowed to
        // int.
        const int x0 = static_cast<int>(std::clamp<long long>(ix, w.minX, w.maxX));
        const int x1 = static_cast<int>(std::clamp<long long>(ix + 1, w.minX, w.maxX));
        const int y0 = static_cast<int>(std::clamp<long long>(iy, w.minY, w.maxY));
        const int y1 = static_cast<int>(std::clamp<long long>(iy + 1, w.minY, w.maxY));
        const std::uint32_t* r0 = w.texels + static_cast<std::ptrdiff_t>(y0) * w.stride;
        const std::uint32_t* r1 = w.texels + static_cast<std::ptrdiff_t>(y1) * w.stride;
        const std::uint32_t p00 = r0[x0], p10 = r0[x1], p01 = r1[x0], p11 = r1[x1];
        if ((p00 | p10 | p01 | p11) == 0) continue;
        std::uint32_t p = Bilinear(p00, p10, p01, p11, static_cast<std::uint32_t>((ux >> 8) & 0xFF),
                                   static_cast<std::uint32_t>((uy >> 8) & 0xFF));
        p = tint.Apply(p);
        dst[i] = blend ? OverAlways(p, dst[i]) : p;
    }
}

}  // namespace

namespace {
#if defined(__x86_64__) || defined(__i386__)
const bool kProcessorHasWideRows = __builtin_cpu_supports("avx2");
#else
const bool kProcessorHasWideRows = false;
#endif
// Atomic because it can be changed while other threads draw. Relaxed order will do, since no other
// data is handed over with it.
std::atomic<bool> g_wideRowsAllowed{true};
}  // namespace

bool WideRowsAvailable() {
    return kProcessorHasWideRows && g_wideRowsAllowed.load(std::memory_order_relaxed);
}

// Can only hold the wide rows back: allowing them on a processor without AVX2 still leaves
// WideRowsAvailable false.
void AllowWideRows(bool allowed) {
    g_wideRowsAllowed.store(allowed, std::memory_order_relaxed);
}

void FilteredRow(std::uint32_t* dst, int n, const TexelWalk& w, const Tint& tint, bool blend) {
    if (n <= 0) return;
    // The middle of the row, where all four texels lie inside the box, needs no clamping;
    // the ends (a sprite's edge) are clamped. Both give the same values.
    long long begin = 0, end = n;
    // The upper bound is exclusive because the filter also reads the next texel: with maxX 7 the
    // last whole column allowed is 6, and its neighbour is 7. A box one texel wide has no such
    // middle and is clamped throughout.
    Within(w.ux, w.dux, static_cast<long long>(w.minX) << 16, static_cast<long long>(w.maxX) << 16,
           begin, end);
    Within(w.uy, w.duy, static_cast<long long>(w.minY) << 16, static_cast<long long>(w.maxY) << 16,
           begin, end);
    // Must come before the narrowing below, as an empty range can have its ends in either order
    // and outside the row.
    if (begin >= end) {
        FilteredClamped(dst, n, w, tint, blend);
        return;
    }
    int b = static_cast<int>(begin);
    const int e = static_cast<int>(end);
    FilteredClamped(dst, b, w, tint, blend);
    TexelWalk middle = w;
    middle.ux += w.dux * b;
    middle.uy += w.duy * b;
    // The wide loop reports how many pixels it did; b and the middle's position move on by that
    // many, and the four-pixel code finishes the stretch.
    if (w.stride < 32768 && e - b >= 8 && WideRowsAvailable()) {
        const int done = FilteredInsideWide(dst + b, e - b, middle, tint, blend);
        b += done;
        middle.ux += w.dux * done;
        middle.uy += w.duy * done;
    }
    // Blending and tinting are chosen once for the row, so the inner loops carry no test for them.
    if (blend)
        tint.identity ? FilteredInside<true, false>(dst + b, e - b, middle, tint)
                      : FilteredInside<true, true>(dst + b, e - b, middle, tint);
    else
        tint.identity ? FilteredInside<false, false>(dst + b, e - b, middle, tint)
                      : FilteredInside<false, true>(dst + b, e - b, middle, tint);
    // Starts again from w, not from middle, because e counts pixels from the row's own start.
    TexelWalk tail = w;
    tail.ux += w.dux * e;
    tail.uy += w.duy * e;
    FilteredClamped(dst + e, n - e, tail, tint, blend);
}

#if defined(__SSE2__)

// Whole groups of four go through Over4 and up to three left over through Over; for n = 10 that is
// two groups and two single pixels. A plain tint skips the multiplication, which would change
// nothing.
void TintOver(std::uint32_t* dst, const std::uint32_t* src, int n, const Tint& tint) {
    int i = 0;
    if (tint.identity) {
        for (; i + 4 <= n; i += 4)
            Store(dst + i, Over4(Load(src + i), Load(dst + i)));
    } else {
        const __m128i lanes = TintLanes(tint);
        for (; i + 4 <= n; i += 4)
            Store(dst + i, Over4(ApplyTint(Load(src + i), lanes), Load(dst + i)));
    }
    for (; i < n; ++i)
        dst[i] = Over(tint.Apply(src[i]), dst[i]);
}

// Replaces the destination outright, clear pixels included, unlike FilteredRow without blending,
// which leaves it alone under clear texels.
void TintCopy(std::uint32_t* dst, const std::uint32_t* src, int n, const Tint& tint) {
    int i = 0;
    if (tint.identity) {
        for (; i + 4 <= n; i += 4)
            Store(dst + i, Load(src + i));
    } else {
        const __m128i lanes = TintLanes(tint);
        for (; i + 4 <= n; i += 4)
            Store(dst + i, ApplyTint(Load(src + i), lanes));
    }
    for (; i < n; ++i)
        dst[i] = tint.Apply(src[i]);
}

// The colour must already be premultiplied, since it is added to the scaled destination as it
// stands.
void FillOver(std::uint32_t* dst, std::uint32_t colour, int n) {
    int i = 0;
    const __m128i c = _mm_set1_epi32(static_cast<int>(colour));
    for (; i + 4 <= n; i += 4)
        Store(dst + i, Over4(c, Load(dst + i)));
    for (; i < n; ++i)
        dst[i] = Over(colour, dst[i]);
}

#else

// Without SSE2 the same three functions run one pixel at a time, with the arithmetic that finishes
// the rows above.
void TintOver(std::uint32_t* dst, const std::uint32_t* src, int n, const Tint& tint) {
    for (int i = 0; i < n; ++i)
        dst[i] = Over(tint.Apply(src[i]), dst[i]);
}

void TintCopy(std::uint32_t* dst, const std::uint32_t* src, int n, const Tint& tint) {
    for (int i = 0; i < n; ++i)
        dst[i] = tint.Apply(src[i]);
}

void FillOver(std::uint32_t* dst, std::uint32_t colour, int n) {
    for (int i = 0; i < n; ++i)
        dst[i] = Over(colour, dst[i]);
}

#endif

}  // namespace platform::pixel
