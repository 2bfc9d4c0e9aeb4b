// The main screen laid out from the interface sprites, in the 1080 x 1920 reference units
// the screen's template uses, drawn at half size like the default window.
#include <cmath>
#include <numbers>
#include <string>

#include "Paint.h"
#include "UiPreviews.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kReferenceW = 1080, kReferenceH = 1920;
// Applied once as a cairo scale on a 540 x 960 surface, so the layout code below can keep to
// reference units.
constexpr double kWindowScale = 0.5;

enum class Align { Left, Centre, Right };

// Interface text as the game's labels show it: bold, white (or coloured), dark outline.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size,
           const Colour& fill = palette::kWhite, Align align = Align::Centre, bool outline = true) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Subtracting x_bearing puts the visible ink, not the pen's origin, at x. The other two
    // alignments shift by the ink's width in the same way.
    double left = x - e.x_bearing;
    if (align == Align::Centre) left = x - e.width / 2 - e.x_bearing;
    if (align == Align::Right) left = x - e.width - e.x_bearing;
    cairo_new_path(cr);
    // Finds the baseline that centres the ink's height on y. With y = 100, height 30 and y_bearing
    // -28 the baseline is 113, and the ink spans 85 to 115. Texts with and without descenders
    // therefore get different baselines for the same y.
    cairo_move_to(cr, left, y - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outline) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, size * 0.18);
        SetColour(cr, palette::kInk);
        // The path is kept for the fill that follows. The stroke straddles the glyph edges and the
        // fill covers its inner half, so size 50 gives a 9-unit stroke of which about 4.5 shows.
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
}

// A sprite turned by `degrees` (counter-clockwise, as the interface turns it) about its
// pivot, which is put at (x, y).
void DrawTurned(cairo_t* cr, const LoadedAtlas& ui, const std::string& name, double x, double y,
                double degrees, double scale) {
    const AtlasSprite& s = ui.Find(name);
    // Pivots count up from the bottom-left while cairo's y runs down, hence 1 - y. Both offsets
    // are in unscaled sprite pixels, because the scale below applies to them too.
    const double px = s.pivot.x * s.rect.w, py = (1 - s.pivot.y) * s.rect.h;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Positive cairo angles turn clockwise on screen, so the sign is flipped.
    cairo_rotate(cr, -degrees * kPi / 180);
    cairo_scale(cr, scale, scale);
    ui.Draw(cr, name, -px, -py, s.rect.w, s.rect.h);
    cairo_restore(cr);
}

// Where a sprite drawn centred at (cx, cy) has its pivot.
double PivotOffsetY(const LoadedAtlas& ui, const std::string& name, double scale) {
    const AtlasSprite& s = ui.Find(name);
    // Positive means below the centre. A pivot.y of 0.26 on a sprite 200 high at scale 0.6 gives
    // 0.24 * 200 * 0.6 = 28.8.
    return (0.5 - s.pivot.y) * s.rect.h * scale;
}

// A sprite drawn as a colour through its alpha, as an image tinted by the game.
void DrawTinted(cairo_t* cr, const LoadedAtlas& ui, const std::string& name, double cx, double cy,
                double scale, const Colour& tint) {
    Surface image = ui.Cut(name);
    // The scaled size serves only to centre the image; the cairo scale below does the resizing.
    const double w = cairo_image_surface_get_width(image.get()) * scale,
                 h = cairo_image_surface_get_height(image.get()) * scale;
    cairo_save(cr);
    cairo_translate(cr, cx - w / 2, cy - h / 2);
    cairo_scale(cr, scale, scale);
    SetColour(cr, tint);
    // Only the sprite's alpha is used here, multiplied by the tint's own, so the picture's colours
    // are lost.
    cairo_mask_surface(cr, image.get(), 0, 0);
    cairo_restore(cr);
}

// Part of a sprite shown as a radial fill from twelve o'clock, clockwise.
void DrawRadialFill(cairo_t* cr, const LoadedAtlas& ui, const std::string& name, double cx,
                    double cy, double scale, double amount) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    // Growing angles run clockwise on screen, starting at the top; an amount of 0.68 sweeps about
    // 245 degrees. The radius of 400 only has to reach past the sprite's corners, since the wedge
    // serves as a clip.
    cairo_arc(cr, cx, cy, 400, -kPi / 2, -kPi / 2 + 2 * kPi * amount);
    cairo_close_path(cr);
    cairo_clip(cr);
    ui.DrawCentred(cr, name, cx, cy, scale);
    cairo_restore(cr);
}

void Backdrop(cairo_t* cr, const std::filesystem::path& backdrop) {
    // Without a backdrop file the screen gets a plain sky-to-ground gradient, so the mockup can
    // still be composed.
    if (std::filesystem::exists(backdrop)) {
        Surface bg = LoadPng(backdrop);
        cairo_save(cr);
        // Width and height are scaled separately, so a backdrop of other proportions is stretched
        // to fill the screen rather than cropped.
        cairo_scale(cr, kReferenceW / cairo_image_surface_get_width(bg.get()),
                    kReferenceH / cairo_image_surface_get_height(bg.get()));
        cairo_set_source_surface(cr, bg.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    cairo_rectangle(cr, 0, 0, kReferenceW, kReferenceH);
    FillVertical(cr, 0, palette::kSkyTop, kReferenceH, palette::kGround);
}

void TopBar(cairo_t* cr, const LoadedAtlas& ui) {
    // Placed 4 units beyond the left, top and right edges, so the bar's own borders fall off the
    // screen.
    ui.Draw(cr, "TopBar", -4, -4, kReferenceW + 8, 296);
    // Cash and diamonds.
    ui.Draw(cr, "CashPanel", 96, 44, 390, 84);
    ui.DrawCentred(cr, "ICON_Note", 96, 84, 0.78);
    Label(cr, "$12.5K", 310, 86, 50);
    ui.Draw(cr, "CashPanel", 560, 44, 250, 84);
    ui.DrawCentred(cr, "gem", 566, 84, 0.92);
    Label(cr, "1,250", 700, 86, 50);
    ui.DrawCentred(cr, "ICON_Setting", 900, 86, 0.7);
    ui.DrawCentred(cr, "ICON_SoundOn", 1010, 86, 0.7);
    // The collect button with the waiting income, the alarm and the last tip.
    DrawTinted(cr, ui, "AlarmGlow", 86, 200, 0.9, Colour::Hex(0xF33D3D, 0.9));
    // Goes over the tinted glow, which is drawn larger and so shows round it.
    ui.DrawCentred(cr, "Alarm", 86, 200, 0.72);
    ui.Draw(cr, "Button_green", 320, 148, 440, 120);
    Label(cr, "$1.25K", 540, 190, 44);
    Label(cr, "GATHER", 540, 234, 26, palette::kGold.light);
    Label(cr, "+$350", 890, 206, 40, palette::kGold.light);
}

void SideWidgets(cairo_t* cr, const LoadedAtlas& ui) {
    // Left: achievements, the boost gauge, the truck.
    ui.DrawCentred(cr, "ICON_Achievement_Has", 96, 372, 0.85);
    const double dialScale = 0.6, dialX = 100, dialY = 530;
    ui.DrawCentred(cr, "DashboardDial", dialX, dialY, dialScale);
    // The dial is placed by its centre but the needle turns about its pivot, so the hub's position
    // has to be worked out from the dial's own pivot.
    const double hubY = dialY + PivotOffsetY(ui, "DashboardDial", dialScale);
    DrawTurned(cr, ui, "Needle", dialX, hubY, 0, dialScale);
    ui.Draw(cr, "CashPanel", 26, 600, 150, 58);
    Label(cr, "PRICE x2", 101, 630, 24, palette::kGold.light, Align::Centre, false);
    ui.DrawCentred(cr, "GreenCar_3", 100, 740, 0.72);
    ui.Draw(cr, "ProgressBack", 24, 800, 152, 36);
    cairo_save(cr);
    // The fill is cut off at 45 percent, 68.4 of 152 units, instead of being drawn narrower, so
    // its left end keeps its shape.
    cairo_rectangle(cr, 24, 800, 152 * 0.45, 36);
    cairo_clip(cr);
    ui.Draw(cr, "ProgressFill", 24, 800, 152, 36);
    cairo_restore(cr);
    Label(cr, "7:45:12", 100, 862, 28, Colour::Hex(0x06F338));
    // Right: two buff views and the special-event offer.
    const auto buffView = [&](double cy, const std::string& picture, double fill,
                              const std::string& big, const std::string& time) {
        ui.DrawCentred(cr, "BuffBack", 990, cy, 0.8);
        DrawRadialFill(cr, ui, "BuffFill", 990, cy, 0.8, fill);
        // The picture and the big text are both optional: an empty string leaves that layer out,
        // and no sprite is looked up for it.
        if (!picture.empty()) ui.DrawCentred(cr, picture, 990, cy, 0.58);
        if (!big.empty()) Label(cr, big, 990, cy, 40, palette::kGold.light);
        Label(cr, time, 990, cy + 70, 26);
    };
    buffView(372, "Buff03", 0.68, "", "4:59");
    buffView(530, "", 1.0, "X8", "Infinite");
    // The offer is drawn outside buffView because it needs a ring beneath it, smaller scales and
    // no time label.
    ui.DrawCentred(cr, "GlowRing", 990, 690, 0.62);
    ui.DrawCentred(cr, "BuffBack", 990, 690, 0.72);
    DrawRadialFill(cr, ui, "BuffFill", 990, 690, 0.72, 0.4);
    ui.DrawCentred(cr, "Buff05", 990, 690, 0.52);
    // The speed-up button.
    ui.DrawCentred(cr, "ClickBtn", 905, 870, 0.8);
    Label(cr, "BOOST", 905, 928, 32);
}

// One line of the upgrade list: icon, face and tip are sprite names, while name, detail and price
// are shown as text.
struct Row {
    std::string icon, name, detail, face, tip, price;
};

void TabPanel(cairo_t* cr, const LoadedAtlas& ui) {
    ui.Draw(cr, "TabPanel", 24, 985, 1032, 790);
    ui.Draw(cr, "RibbonTitle", 280, 948, 520, 112);
    Label(cr, "UPGRADES", 540, 990, 46);
    ui.Draw(cr, "Button_blue", 938, 1014, 92, 84);
    ui.DrawCentred(cr, "ICON_Back", 984, 1050, 0.6);
    const Row rows[] = {
        {"ICON_Recycle", "Output Efficiency", "Lv 12   2.4 / s", "Button_green", "LvUp", "$1.5K"},
        {"ICON_Press", "Press Speed", "Lv 7   1.8x", "Button_red", "ICON_ADS", "Watch"},
        {"ICON_Crush", "Teeth Number", "Lv 3   6", "Button_grey", "LvUp", "$8.2M"},
    };
    // Cells are 190 high and follow each other every 208 units, leaving gaps of 18. The three rows
    // start at 1100, 1308 and 1516, and the last ends at 1706, inside the panel's bottom edge at
    // 1775.
    double y = 1100;
    for (const Row& row : rows) {
        const double cy = y + 95;
        ui.Draw(cr, "ListCell", 64, y, 952, 190);
        ui.DrawCentred(cr, "IconWell", 170, cy - 4, 0.92);
        ui.DrawCentred(cr, row.icon, 170, cy - 4, 0.84);
        Label(cr, row.name, 278, cy - 34, 40, palette::kInk, Align::Left, false);
        Label(cr, row.detail, 278, cy + 26, 32, Colour::Hex(0x8A6A45), Align::Left, false);
        ui.Draw(cr, row.face, 700, cy - 62, 290, 116);
        ui.DrawCentred(cr, row.tip, 752, cy - 8, 0.62);
        Label(cr, row.price, 880, cy - 8, 40);
        y += 208;
    }
}

void TabBar(cairo_t* cr, const LoadedAtlas& ui) {
    const struct {
        const char* icon;
        const char* title;
    } kTabs[] = {{"ICON_Setting", "Settings"},
                 {"ICON_Shop", "Shop"},
                 {"ICON_Boost", "Boost"},
                 {"ICON_Upgrades", "Upgrades"},
                 {"ICON_Vehicle", "Vehicle"}};
    for (int i = 0; i < 5; ++i) {
        // Tabs are 200 wide with a pitch of 213, so the last ends at 1066 and leaves the same
        // 14-unit margin as on the left. Index 3, Upgrades, is raised by 14 to match the panel's
        // title.
        const double x = 14 + i * 213.0, open = i == 3 ? -14 : 0;
        const double y = 1772 + open;
        ui.Draw(cr, "TabButton", x, y, 200, 156);
        ui.DrawCentred(cr, kTabs[i].icon, x + 100, y + 60, 0.62);
        Label(cr, kTabs[i].title, x + 100, y + 124, 28);
        if (i == 4) ui.DrawCentred(cr, "ICON_Exclamation", x + 176, y + 20, 0.62);
    }
}

void GatherDialog(cairo_t* cr, const LoadedAtlas& ui) {
    // Darkens everything drawn so far, so the dialog has to come after the other layers.
    cairo_rectangle(cr, 0, 0, kReferenceW, kReferenceH);
    SetColour(cr, palette::kBlack.WithAlpha(0.55));
    cairo_fill(cr);
    ui.Draw(cr, "PanelBack", 90, 500, 900, 860);
    ui.Draw(cr, "RibbonTitle", 230, 450, 620, 128);
    Label(cr, "OFFLINE INCOME", 540, 500, 46);
    ui.DrawCentred(cr, "CloseButton", 948, 540, 0.95);
    Label(cr, "Your factory kept working!", 540, 650, 38, palette::kInk, Align::Centre, false);
    ui.DrawCentred(cr, "GlowRing", 540, 820, 1.1);
    ui.DrawCentred(cr, "Sparkle", 420, 730, 0.7);
    ui.DrawCentred(cr, "ICON_Note", 500, 830, 1.3);
    ui.DrawCentred(cr, "ICON_Coin", 620, 860, 1.0);
    Label(cr, "$86.4K", 540, 1010, 84, palette::kGold.light);
    ui.Draw(cr, "Button_green", 150, 1120, 360, 130);
    Label(cr, "Gather", 330, 1178, 48);
    ui.Draw(cr, "Button_red", 570, 1120, 360, 130);
    ui.DrawCentred(cr, "ICON_ADS", 636, 1178, 0.72);
    Label(cr, "Watch 5X", 800, 1178, 40);
    // The tutorial's pointer on the gather button.
    ui.DrawCentred(cr, "GlowRing", 330, 1185, 1.05, 0.8);
    const AtlasSprite& finger = ui.Find("Finger");
    // The finger's pivot is its tip. Subtracting the tip's offset makes it land on (350, 1200),
    // inside the gather button, whatever the sprite's size.
    const double tipX = finger.pivot.x * finger.rect.w, tipY = (1 - finger.pivot.y) * finger.rect.h;
    ui.Draw(cr, "Finger", 350 - tipX, 1200 - tipY, finger.rect.w, finger.rect.h);
}

}  // namespace

Surface ComposeGatherDialogMockup(const LoadedAtlas& ui, const std::filesystem::path& backdrop) {
    Surface screen = MakeSurface(static_cast<int>(kReferenceW * kWindowScale),
                                 static_cast<int>(kReferenceH * kWindowScale));
    Context c = MakeContext(screen.get());
    cairo_t* cr = c.get();
    cairo_scale(cr, kWindowScale, kWindowScale);
    Backdrop(cr, backdrop);
    TopBar(cr, ui);
    SideWidgets(cr, ui);
    TabBar(cr, ui);
    // Takes the place of the tab panel, which this screen leaves out, and comes last so that its
    // shade also covers the tab bar.
    GatherDialog(cr, ui);
    return screen;
}

Surface ComposeMainScreenMockup(const LoadedAtlas& ui, const std::filesystem::path& backdrop) {
    Surface screen = MakeSurface(static_cast<int>(kReferenceW * kWindowScale),
                                 static_cast<int>(kReferenceH * kWindowScale));
    Context c = MakeContext(screen.get());
    cairo_t* cr = c.get();
    cairo_scale(cr, kWindowScale, kWindowScale);
    Backdrop(cr, backdrop);
    TopBar(cr, ui);
    SideWidgets(cr, ui);
    TabPanel(cr, ui);
    // Follows the panel because the two overlap: the panel reaches down to 1775, while the tabs
    // start at 1772 and the raised one at 1758.
    TabBar(cr, ui);
    return screen;
}

}  // namespace artgen
