// Pictures read from files: the size comes from the file's header at once, the pixels when the
// picture is first drawn or, decoded ahead on other threads, the same pixels; a file damaged
// past its header loads with its size, is reported once it is decoded and draws nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/Texture.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

using platform::Texture2D;
using testing_support::LogCapture;
using testing_support::ScratchFolder;

namespace {

// A picture with a different colour in every pixel, written as a PNG file.
std::vector<std::uint32_t> WritePicture(const std::filesystem::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto v = static_cast<std::uint32_t>((x * 37 + y * 101) & 0xff);
            const std::uint32_t rgba = v | (255 - v) << 8 | static_cast<std::uint32_t>(y) << 16 |
                                       static_cast<std::uint32_t>(x % 2 ? 255 : 128) << 24;
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = rgba;
            pixels.push_back(rgba);
        }
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return pixels;
}

std::vector<std::uint32_t> PixelsOf(SDL_Surface* s) {
    std::vector<std::uint32_t> out;
    if (!s) return out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            out.push_back(static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
    return out;
}

void Truncate(const std::filesystem::path& file, std::uintmax_t keep) {
    std::filesystem::resize_file(file, keep);
}

class TextureLoad : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { Texture2D::DecodeAhead(GetParam()); }
    void TearDown() override { Texture2D::DecodeAhead(false); }
    ScratchFolder folder;
};

TEST_P(TextureLoad, APictureHasItsSizeAtOnceAndItsOwnPixelsWhenDrawn) {
    // Several at a time, as a scene's pictures are when it loads.
    std::vector<std::vector<std::uint32_t>> written;
    std::vector<std::shared_ptr<Texture2D>> loaded;
    for (int i = 0; i < 6; ++i) {
        const auto file = folder.path() / ("p" + std::to_string(i) + ".png");
        written.push_back(WritePicture(file, 7 + i, 3 + 2 * i));
        loaded.push_back(Texture2D::LoadFile(file.string()));
        ASSERT_TRUE(loaded.back());
        EXPECT_EQ(loaded.back()->width(), 7 + i);
        EXPECT_EQ(loaded.back()->height(), 3 + 2 * i);
    }
    for (int i = 5; i >= 0; --i) {
        EXPECT_EQ(PixelsOf(loaded[i]->surface()), written[i]) << "picture " << i;
        EXPECT_EQ(loaded[i]->Mips(false).level(0).width, 7 + i);
    }
}

TEST_P(TextureLoad, AFileDamagedPastItsHeaderIsReportedWhenDecodedAndDrawsNothing) {
    const auto file = folder.path() / "damaged.png";
    WritePicture(file, 40, 30);
    Truncate(file, 60);
    LogCapture log;
    auto texture = Texture2D::LoadFile(file.string());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->surface(), nullptr);
    EXPECT_TRUE(texture->Mips(false).empty());
    EXPECT_TRUE(texture->Mips(true).empty());
    ASSERT_EQ(log.errors().size(), 1u) << log.text();
    EXPECT_NE(log.errors()[0].find("damaged.png"), std::string::npos) << log.text();
}

// A picture's signature and a header chunk that gives it no width and no height.
std::string ZeroSizeHeader() {
    static const char bytes[] =
        "\x89PNG\r\n\x1a\n"
        "\0\0\0\x0d"
        "IHDR"
        "\0\0\0\0\0\0\0\0\x08\x06\0\0\0";
    return std::string(bytes, sizeof bytes - 1);
}

TEST_P(TextureLoad, AFileThatIsNoPictureLoadsNothingAndSaysWhich) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty.png", ""},
        {"text.png", "not a picture at all, only words"},
        {"headerless.png", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"zero-size.png", ZeroSizeHeader()},
    };
    for (const Case& c : cases) {
        const auto file = folder.path() / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        LogCapture log;
        EXPECT_EQ(Texture2D::LoadFile(file.string()), nullptr) << c.name;
        ASSERT_FALSE(log.errors().empty()) << c.name;
        EXPECT_NE(log.errors()[0].find(c.name), std::string::npos) << log.text();
    }
}

INSTANTIATE_TEST_SUITE_P(DecodedWhen, TextureLoad, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Ahead" : "FirstDrawn"; });

}  // namespace
