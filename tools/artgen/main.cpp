// artgen: draws the game's sprite atlases, loading-screen pictures and factory backgrounds
// into a resource tree.
//   artgen resources [--preview preview.png] [--grey-preview grey.png]
//                    [--line-preview line.png]
// writes resources/TexturesOnLoad/<Atlas>/{sheetN.png,atlas.json} for every atlas,
// resources/Textures/Loading/*.png, resources/Textures/Factory/FactoryBack<k>.png and the
// window icon resources/Textures/Icon/scrapline.png.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <filesystem>

#include "AppIcon.h"
#include "Atlases.h"
#include "FactoryBackground.h"
#include "FontCheck.h"
#include "LinePreview.h"
#include "LoadingScreen.h"
#include "Paint.h"
#include "Previews.h"
#include "Surface.h"

namespace {

namespace fs = std::filesystem;

// Works from the files on disk, not from anything still in memory, so it has to come after main
// has written the atlases and images. An option left off the command line arrives as an empty
// path, and its picture is skipped; the three are independent of one another.
void WritePreviews(const fs::path& resources, const fs::path& preview, const fs::path& grey,
                   const fs::path& line) {
    const fs::path loading = resources / "Textures" / "Loading";
    if (!preview.empty()) {
        std::vector<artgen::PreviewItem> items;
        items.push_back({"loading screen at 60 %", artgen::ComposeLoadingScreen(loading, 0.6)});
        for (const artgen::AtlasDefinition& atlas : artgen::AllAtlases()) {
            const fs::path folder = resources / "TexturesOnLoad" / atlas.name;
            // The sheet names come from the atlas's own index, so an atlas that spreads over
            // several sheets is shown whole without a sheet count being kept here.
            const artgen::AtlasIndex index = artgen::ReadAtlasIndex(folder / "atlas.json");
            for (const std::string& sheet : index.sheets)
                items.push_back({atlas.name + "/" + sheet, artgen::LoadPng(folder / sheet)});
        }
        for (const artgen::SingleImage& image : artgen::LoadingImages())
            items.push_back({image.name, artgen::LoadPng(loading / (image.name + ".png"))});
        const fs::path factory = resources / "Textures" / "Factory";
        for (const artgen::SingleImage& image : artgen::FactoryImages())
            items.push_back({image.name, artgen::LoadPng(factory / (image.name + ".png"))});
        // The contact sheet is a temporary that lives until the end of this statement, so the
        // pointer from get() stays valid while the PNG is written.
        artgen::WritePng(artgen::ContactSheet(items).get(), preview);
        spdlog::info("wrote {}", preview.string());
    }
    if (!grey.empty()) {
        // Held in a local because the comparison gets just a raw pointer to it. One sheet of one
        // atlas is compared, sheet0 of UITextureGroups.
        const auto sheet =
            artgen::LoadPng(resources / "TexturesOnLoad" / "UITextureGroups" / "sheet0.png");
        artgen::WritePng(artgen::GreyComparison(sheet.get()).get(), grey);
        spdlog::info("wrote {}", grey.string());
    }
    if (!line.empty()) {
        artgen::WritePng(artgen::ComposeLinePreview(resources).get(), line);
        spdlog::info("wrote {}", line.string());
    }
}

}  // namespace

// Draws the resources first and the optional previews last, since those read the results back. An
// exception from any of that work is logged and turned into exit code 1; files written before it
// stay where they are.
int main(int argc, char** argv) {
    CLI::App app{"Draws Scrapline's sprite atlases and loading-screen art"};
    fs::path resources, preview, grey, line;
    app.add_option("resources", resources, "the resource folder to write into")->required();
    app.add_option("--preview", preview, "also write a contact sheet of everything to this PNG");
    app.add_option("--grey-preview", grey,
                   "also write the interface sheet beside its grey-out to this PNG");
    app.add_option("--line-preview", line,
                   "also write the vehicles, their pieces, the machines and the factory "
                   "backgrounds put together to this PNG");
    // This macro returns from main on --help or a bad argument, so nothing has been drawn or
    // written by then.
    CLI11_PARSE(app, argc, argv);

    // Asks which family fontconfig would really use for the wanted name. A different answer gives
    // a warning and the run goes on with the substitute, so the text in the pictures can vary
    // between machines.
    const std::string font = artgen::MatchedFontFamily(artgen::kFontFamily);
    if (font != artgen::kFontFamily)
        spdlog::warn(
            "font \"{}\" is not installed (fontconfig offers \"{}\"); text will look "
            "different: install fonts-noto-core",
            artgen::kFontFamily, font);
    try {
        for (const artgen::AtlasDefinition& definition : artgen::AllAtlases()) {
            // A new builder for every atlas keeps the sprites of one out of the next. The
            // definition fills it first; Write then puts out the sheets and returns the index that
            // the log line counts from.
            artgen::AtlasBuilder atlas;
            definition.addSprites(atlas);
            const fs::path folder = resources / "TexturesOnLoad" / definition.name;
            const artgen::AtlasIndex index = atlas.Write(folder);
            spdlog::info("{}: {} sprites on {} sheet(s)", folder.string(), index.sprites.size(),
                         index.sheets.size());
        }
        const fs::path loading = resources / "Textures" / "Loading";
        for (const artgen::SingleImage& image : artgen::LoadingImages())
            artgen::WriteSingleImage(image, loading);
        spdlog::info("{}: {} images", loading.string(), artgen::LoadingImages().size());
        const fs::path factory = resources / "Textures" / "Factory";
        for (const artgen::SingleImage& image : artgen::FactoryImages())
            artgen::WriteSingleImage(image, factory);
        spdlog::info("{}: {} images", factory.string(), artgen::FactoryImages().size());
        const fs::path icons = resources / "Textures" / "Icon";
        for (const artgen::SingleImage& image : artgen::AppIconImages())
            artgen::WriteSingleImage(image, icons);
        spdlog::info("{}: {} images", icons.string(), artgen::AppIconImages().size());
        // Inside the try block, so a preview that cannot be made also ends the run with 1, even
        // though the resources themselves are complete by then.
        WritePreviews(resources, preview, grey, line);
    } catch (const std::exception& e) {
        spdlog::error("artgen: {}", e.what());
        // Both ways out release the font caches after the last drawing. Here the locals of the try
        // block have already been destroyed by the unwinding.
        artgen::ReleaseFontCaches();
        return 1;
    }
    artgen::ReleaseFontCaches();
    return 0;
}
