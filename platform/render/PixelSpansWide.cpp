// Compiled with -mavx2 (platform/CMakeLists.txt) and called only where the processor has it
// (WideRowsAvailable, in PixelSpans.cpp): nothing here may end up in code that runs on other
// processors, so it uses no inline function of the shared headers, only the Tint's fields.
#include "render/PixelSpansWide.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Defined just for x86, where the intrinsics exist. On other processors the bottom of the file
// supplies a loop that does no pixels.
#define SCRAPLINE_WIDE_ROWS 1
#endif

namespace platform::pixel {

#if defined(SCRAPLINE_WIDE_ROWS)

namespace {

// Widens pixels 0, 1, 4 and 5 to 16 bits a channel, Hi16 the other four. The later packus also
// works within each half, so it puts all eight back in their order.
__m256i Lo16(__m256i v) {
    return _mm256_unpacklo_epi8(v, _mm256_setzero_si256());
}
__m256i Hi16(__m256i v) {
    return _mm256_unpackhi_epi8(v, _mm256_setzero_si256());
}
// The tint's factors in the order of a pixel's bytes (blue, green, red, alpha), four times.
__m256i TintLanes(const Tint& t) {
    // Factors run up to 256, which a byte could not hold but a short can.
    const auto s = [](std::uint32_t v) { return static_cast<short>(v); };
    return _mm256_setr_epi16(s(t.b), s(t.g), s(t.r), s(t.a), s(t.b), s(t.g), s(t.r), s(t.a), s(t.b),
                             s(t.g), s(t.r), s(t.a), s(t.b), s(t.g), s(t.r), s(t.a));
}
// Each byte becomes byte * factor >> 8, so a factor of 256 leaves it unchanged. The largest
// product, 255 * 256 = 65280, fits 16 bits only as an unsigned value, hence the logical shift.
__m256i ApplyTint(__m256i p, __m256i lanes) {
    const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(Lo16(p), lanes), 8);
    const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(Hi16(p), lanes), 8);
    return _mm256_packus_epi16(lo, hi);
}
// Expects src premultiplied by its alpha: it is added unscaled and without saturation, so a colour
// greater than its alpha could carry into the next channel.
__m256i Over8(__m256i src, __m256i dst) {
    const __m256i sa = _mm256_srli_epi32(src, 24);
    // The share of dst kept, out of 256. The extra sa >> 7 makes the ends exact: alpha 0 keeps
    // 256, alpha 128 keeps 127, and alpha 255 keeps 256 - 255 - 1 = 0.
    const __m256i k =
        _mm256_sub_epi32(_mm256_sub_epi32(_mm256_set1_epi32(256), sa), _mm256_srli_epi32(sa, 7));
    const __m256i k2 = _mm256_or_si256(k, _mm256_slli_epi32(k, 16));
    const __m256i lo =
        _mm256_srli_epi16(_mm256_mullo_epi16(Lo16(dst), _mm256_unpacklo_epi32(k2, k2)), 8);
    const __m256i hi =
        _mm256_srli_epi16(_mm256_mullo_epi16(Hi16(dst), _mm256_unpackhi_epi32(k2, k2)), 8);
    return _mm256_add_epi32(_mm256_packus_epi16(lo, hi), src);
}
// Copies each pixel's weight into all four of its 16-bit channels, in the same pixel order as Lo16
// and Hi16 give.
void SpreadWeights(__m256i w, __m256i& wLo, __m256i& wHi) {
    const __m256i twice = _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
    wLo = _mm256_unpacklo_epi32(twice, twice);
    wHi = _mm256_unpackhi_epi32(twice, twice);
}
// Weights are 0 to 255 out of 256, and the two products together never pass 65280. With a = 100, b
// = 200 and w = 64: (100 * 192 + 200 * 64) >> 8 = 125.
__m256i Mix(__m256i a, __m256i b, __m256i w) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(a, rest), _mm256_mullo_epi16(b, w)), 8);
}

// The unpacking works within each half of the register, so pixels 0-3 and 4-7 go through
// the same steps as the four-pixel loop's, side by side.
template <bool kBlend, bool kTint>
int Rows(std::uint32_t* dst, int n, const TexelWalk& w, const Tint& tint) {
    const __m256i lanes = TintLanes(tint);
    const __m256i low8 = _mm256_set1_epi32(0xFF);
    // Multiplies the row by the stride and the column by 1 in a single madd. The halves are signed
    // 16-bit numbers, so the stride must stay below 32768.
    const __m256i strideAndOne =
        _mm256_set1_epi32(static_cast<int>((1u << 16) | static_cast<unsigned>(w.stride)));
    const auto at = [](long long u, long long d, int k) { return static_cast<int>(u + k * d); };
    __m256i vx = _mm256_setr_epi32(at(w.ux, w.dux, 0), at(w.ux, w.dux, 1), at(w.ux, w.dux, 2),
                                   at(w.ux, w.dux, 3), at(w.ux, w.dux, 4), at(w.ux, w.dux, 5),
                                   at(w.ux, w.dux, 6), at(w.ux, w.dux, 7));
    __m256i vy = _mm256_setr_epi32(at(w.uy, w.duy, 0), at(w.uy, w.duy, 1), at(w.uy, w.duy, 2),
                                   at(w.uy, w.duy, 3), at(w.uy, w.duy, 4), at(w.uy, w.duy, 5),
                                   at(w.uy, w.duy, 6), at(w.uy, w.duy, 7));
    const __m256i stepX = _mm256_set1_epi32(static_cast<int>(8 * w.dux));
    const __m256i stepY = _mm256_set1_epi32(static_cast<int>(8 * w.duy));
    const int* t00 = reinterpret_cast<const int*>(w.texels);
    const int* t01 = reinterpret_cast<const int*>(w.texels + w.stride);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Column in the upper half, row in the lower. A negative row would spread its sign bits
        // over the column, so positions must lie inside the picture. Column 5, row 3 and stride
        // 100 give index 3 * 100 + 5 = 305.
        const __m256i pair = _mm256_or_si256(_mm256_slli_epi32(_mm256_srai_epi32(vx, 16), 16),
                                             _mm256_srai_epi32(vy, 16));
        const __m256i index = _mm256_madd_epi16(pair, strideAndOne);
        const __m256i p00 = _mm256_i32gather_epi32(t00, index, 4);
        const __m256i p10 = _mm256_i32gather_epi32(t00 + 1, index, 4);
        const __m256i p01 = _mm256_i32gather_epi32(t01, index, 4);
        const __m256i p11 = _mm256_i32gather_epi32(t01 + 1, index, 4);
        const __m256i clear = _mm256_cmpeq_epi32(
            _mm256_or_si256(_mm256_or_si256(p00, p10), _mm256_or_si256(p01, p11)),
            _mm256_setzero_si256());
        __m256i* out = reinterpret_cast<__m256i*>(dst + i);
        if (_mm256_movemask_epi8(clear) != -1) {
            __m256i wxLo, wxHi, wyLo, wyHi;
            // The top eight bits of the fraction are the weight: position 0x00054000 is column 5,
            // weight 0x40 = 64, a quarter of the way to column 6.
            SpreadWeights(_mm256_and_si256(_mm256_srli_epi32(vx, 8), low8), wxLo, wxHi);
            SpreadWeights(_mm256_and_si256(_mm256_srli_epi32(vy, 8), low8), wyLo, wyHi);
            const __m256i lo =
                Mix(Mix(Lo16(p00), Lo16(p10), wxLo), Mix(Lo16(p01), Lo16(p11), wxLo), wyLo);
            const __m256i hi =
                Mix(Mix(Hi16(p00), Hi16(p10), wxHi), Mix(Hi16(p01), Hi16(p11), wxHi), wyHi);
            __m256i p = _mm256_packus_epi16(lo, hi);
            if constexpr (kTint) p = ApplyTint(p, lanes);
            // Blending needs no mask: a clear pixel is zero, so Over8 keeps all of what is under
            // it. Copying would write that zero, so it needs one.
            const __m256i under = _mm256_loadu_si256(out);
            // Where all four texels are clear the pixel is left as it was.
            if constexpr (kBlend)
                p = Over8(p, under);
            else
                p = _mm256_blendv_epi8(p, under, clear);
            _mm256_storeu_si256(out, p);
        }
        // Stepped even when the whole group was clear and skipped, or later groups would read the
        // wrong texels.
        vx = _mm256_add_epi32(vx, stepX);
        vy = _mm256_add_epi32(vy, stepY);
    }
    return i;
}

}  // namespace

// Blending and tinting are settled once per row, so the loop itself never tests for them.
int FilteredInsideWide(std::uint32_t* dst, int n, const TexelWalk& w, const Tint& tint,
                       bool blend) {
    if (blend)
        return tint.identity ? Rows<true, false>(dst, n, w, tint)
                             : Rows<true, true>(dst, n, w, tint);
    return tint.identity ? Rows<false, false>(dst, n, w, tint) : Rows<false, true>(dst, n, w, tint);
}

#else

int FilteredInsideWide(std::uint32_t*, int, const TexelWalk&, const Tint&, bool) {
    return 0;
}

#endif

}  // namespace platform::pixel
