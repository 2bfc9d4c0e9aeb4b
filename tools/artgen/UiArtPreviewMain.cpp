// uiart-preview: look-check pictures of the main interface atlas, read back from a written
// resource tree.
//   uiart-preview resources [--sheet preview.png] [--mockup mockup.png] [--dialog dialog.png]
// The sheet shows every sprite of TexturesOnLoad/UIMianTexture with its name; the mock-ups
// are the main screen, and a dialog over it, composed from those sprites at the default
// window size.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <filesystem>

#include "FontCheck.h"
#include "LoadedAtlas.h"
#include "UiPreviews.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app{"Draws look-check pictures of Scrapline's main interface atlas"};
    fs::path resources, sheet, mockup, dialog;
    std::string atlasName = "UIMianTexture";
    app.add_option("resources", resources, "the resource folder artgen wrote")->required();
    app.add_option("--atlas", atlasName, "the atlas folder under TexturesOnLoad/");
    app.add_option("--sheet", sheet, "write every sprite with its name to this PNG");
    app.add_option("--mockup", mockup, "write the main screen mock-up to this PNG");
    app.add_option("--dialog", dialog, "write the dialog mock-up to this PNG");
    CLI11_PARSE(app, argc, argv);
    int status = 0;
    try {
        const artgen::LoadedAtlas ui(resources / "TexturesOnLoad" / atlasName);
        if (!sheet.empty()) {
            artgen::WritePng(artgen::SpriteContactSheet(ui, atlasName).get(), sheet);
            spdlog::info("wrote {}", sheet.string());
        }
        const fs::path backdrop = resources / "Textures" / "Loading" / "loading_bg.png";
        if (!mockup.empty()) {
            artgen::WritePng(artgen::ComposeMainScreenMockup(ui, backdrop).get(), mockup);
            spdlog::info("wrote {}", mockup.string());
        }
        if (!dialog.empty()) {
            artgen::WritePng(artgen::ComposeGatherDialogMockup(ui, backdrop).get(), dialog);
            spdlog::info("wrote {}", dialog.string());
        }
    } catch (const std::exception& e) {
        spdlog::error("uiart-preview: {}", e.what());
        status = 1;
    }
    artgen::ReleaseFontCaches();
    return status;
}
