// Draws the interface's sample texts in every language into one PNG, to check by eye that
// each script shows real, shaped glyphs.   text-sample OUT.png
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

#include "ui/text/TextRasterizer.h"

namespace {

// One entry of the picture. The colour stays outside the request because it is applied only when
// the rendered text is drawn onto the canvas.
struct Sample {
    platform::TextRequest request;
    SDL_Color colour;
};

// The order of the list is the order down the picture.
std::vector<Sample> Samples() {
    using platform::TextAlign;
    const SDL_Color gold{255, 214, 90, 255};
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color mint{140, 240, 190, 255};
    std::vector<Sample> samples;
    for (const char* word : {"Collect", "收集", "集める", "수집", "Собрать", "جمع المال", "Sammeln",
                             "Récolter", "Recoger"}) {
        samples.push_back({{.text = word, .pixelSize = 40, .bold = true}, gold});
    }
    // These two mix right-to-left Arabic with digits and Latin letters, which run left to right,
    // so a wrong reading order shows up here.
    samples.push_back({{.text = "لديك 1,250 نقطة", .pixelSize = 32, .bold = true}, mint});
    samples.push_back({{.text = "اضغط OK للمتابعة (3/5)", .pixelSize = 28}, mint});
    // This and the next two share a maximum width of 300 but differ in alignment: centred, right
    // and the default. The Chinese and Japanese sentences contain no spaces, so a line break
    // cannot depend on finding one.
    samples.push_back({{.text = "Upgrade the press to earn more cash per vehicle.",
                        .pixelSize = 24,
                        .maxWidth = 300,
                        .align = TextAlign::Center},
                       white});
    samples.push_back({{.text = "升级压机，每辆车赚取更多现金。",
                        .pixelSize = 24,
                        .maxWidth = 300,
                        .align = TextAlign::Right},
                       white});
    samples.push_back(
        {{.text = "プレスを強化して、車ごとの収入を増やそう！", .pixelSize = 24, .maxWidth = 300},
         white});
    samples.push_back({{.text = "Mixed: 收集 ×10 · 수집 · Собрать · جمع", .pixelSize = 24}, white});
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "sample.png";
    // Declared before the rasterizer that is built on it, so it is destroyed after it.
    platform::FontLibrary fonts;
    platform::TextRasterizer rasterizer(fonts);

    // Everything is rendered first because the canvas needs its final size when it is created.
    std::vector<std::pair<platform::RenderedText, SDL_Color>> rendered;
    int width = 0;
    // Starts as the top margin of 16; each text then adds its height plus a gap of 12. Texts 40
    // and 30 high give 16 + 52 + 42 = 110, and the second is drawn at y = 68.
    int height = 16;
    for (const Sample& s : Samples()) {
        platform::RenderedText text = rasterizer.Render(s.request);
        width = std::max(width, text.width());
        height += text.height() + 12;
        rendered.emplace_back(std::move(text), s.colour);
    }
    // A margin of 16 on the left and on the right.
    width += 32;

    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr) {
        spdlog::error("text-sample: cannot make the canvas: {}", SDL_GetError());
        return 1;
    }
    SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 38, 44, 58));
    int y = 16;
    for (auto& [text, colour] : rendered) {
        // A text without a surface draws nothing but still moves y on, which keeps this pass in
        // step with the height summed above.
        if (text.surface) {
            // A faint box shows the measured size.
            SDL_Rect box{16, y, text.width(), text.height()};
            SDL_FillRect(canvas, &box, SDL_MapRGB(canvas->format, 52, 60, 78));
            // Modulation multiplies each channel, so a white pixel takes the colour exactly: with
            // gold, blue goes from 255 to 90.
            SDL_SetSurfaceColorMod(text.surface.get(), colour.r, colour.g, colour.b);
            // SDL writes the clipped rectangle back into box, so y advances by the text's own
            // height instead.
            SDL_BlitSurface(text.surface.get(), nullptr, canvas, &box);
        }
        y += text.height() + 12;
    }
    if (IMG_SavePNG(canvas, out.c_str()) != 0) {
        spdlog::error("text-sample: cannot write {}: {}", out, IMG_GetError());
        SDL_FreeSurface(canvas);
        return 1;
    }
    SDL_FreeSurface(canvas);
    return 0;
}
