/*
 * Builds one large picture for checking the artwork by eye, from atlases and background images
 * already written to disk. AtlasSprites loads an atlas and hands out sprites by name; Put and
 * PutNineSlice place them in sheet pixels, while PutWorld places them by pivot in world units with
 * y upwards. The vehicle and machine sections are laid out first, each returning the y at which
 * the next may start, and the stacked backgrounds and camera views follow at a fixed height. Since
 * sprites are read back through the index, a wrong rectangle, pivot or border shows up here. A
 * sprite name that is not in the index stops the whole preview with an exception.
 */
#include "LinePreview.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "AtlasIndex.h"
#include "FactoryBackground.h"
#include "Machines.h"
#include "Paint.h"
#include "Vehicles.h"

namespace artgen {

namespace {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;
// World units to sprite pixels: a wall segment of 2.56 units is 256 pixels high.
constexpr double kPixelsPerUnit = 100;

// The sprites of one written atlas, cut out of its sheets.
class AtlasSprites {
  public:
    explicit AtlasSprites(const fs::path& folder) : index_(ReadAtlasIndex(folder / "atlas.json")) {
        // Sheets are loaded in index order, because a sprite's sheet number is used directly as a
        // position in sheets_.
        for (const std::string& sheet : index_.sheets)
            sheets_.push_back(LoadPng(folder / sheet));
        // The map stores pointers into index_.sprites, so that list must not change after
        // construction. If a name occurs twice, the later entry wins.
        for (const AtlasSprite& s : index_.sprites)
            sprites_[s.name] = &s;
    }
    const AtlasSprite& Info(const std::string& name) const {
        const auto it = sprites_.find(name);
        if (it == sprites_.end()) throw std::runtime_error("the atlas has no sprite " + name);
        return *it->second;
    }
    // A view of the sprite's pixels (owned by the sheet, valid while this object lives).
    Surface Image(const std::string& name) const {
        const AtlasSprite& s = Info(name);
        // A sub-surface shares the sheet's pixels, and its own origin is the sprite's top-left
        // corner, so callers can draw it like a separate image.
        return Surface(
            cairo_surface_create_for_rectangle(sheets_[static_cast<std::size_t>(s.sheet)].get(),
                                               s.rect.x, s.rect.y, s.rect.w, s.rect.h));
    }

  private:
    AtlasIndex index_;
    std::vector<Surface> sheets_;
    std::map<std::string, const AtlasSprite*> sprites_;
};

// y is the text's baseline, not its top, which is why headings pass top + 26 for size 24. Font and
// colour stay set on the context afterwards.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size = 18) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    SetColour(cr, Colour::Hex(0xEEEEEE));
    cairo_show_text(cr, text.c_str());
}

// Paints a sprite with its top-left at (x, y), scaled, optionally tinted (multiplied).
void Put(cairo_t* cr, const AtlasSprites& atlas, const std::string& name, double x, double y,
         double scale = 1.0, const Colour* tint = nullptr) {
    Surface image = atlas.Image(name);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    if (tint != nullptr) {
        // Tinting happens in a group so that it multiplies the sprite alone and not what is
        // already on the sheet. White becomes the tint itself; grey 808080 under tint FFDD00
        // becomes about 806F00.
        cairo_push_group(cr);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        SetColour(cr, *tint);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        // Multiplying also lays plain tint where the sprite is transparent, so the result is
        // painted through the sprite's own alpha. Popping the group has already brought back the
        // normal operator.
        cairo_mask_surface(cr, image.get(), 0, 0);
    } else {
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

// A sprite placed as the game places it: its pivot at a world point, in a view whose
// top-left is the world point (left, top), turned and scaled about the pivot.
struct View {
    cairo_t* cr;
    // left and top are in world units; scale is an extra factor on top of the pixels per unit.
    double left, top, scale;
};
void PutWorld(const View& v, const AtlasSprites& atlas, const std::string& name, double wx,
              double wy, double sx = 1, double sy = 1, double angle = 0, double alpha = 1,
              const Colour* tint = nullptr) {
    const AtlasSprite& info = atlas.Info(name);
    Surface image = atlas.Image(name);
    cairo_t* cr = v.cr;
    cairo_save(cr);
    cairo_scale(cr, v.scale, v.scale);
    // World y grows upwards and cairo's downwards, hence top - wy. With left -2.95 and top 5.4,
    // the point (0, -3.9) lands at pixel (295, 930).
    cairo_translate(cr, (wx - v.left) * kPixelsPerUnit, (v.top - wy) * kPixelsPerUnit);
    // World angles turn anticlockwise and cairo's clockwise, so the sign flips.
    cairo_rotate(cr, -angle);
    cairo_scale(cr, sx, sy);
    // The pivot is a fraction of the sprite's size, with y counted from the bottom edge. For a 200
    // x 100 sprite, pivot (0.5, 1) gives the offset (-100, 0), which hangs the sprite below the
    // point.
    const double ox = -info.pivot.x * info.rect.w, oy = -(1 - info.pivot.y) * info.rect.h;
    cairo_push_group(cr);
    cairo_set_source_surface(cr, image.get(), ox, oy);
    cairo_paint(cr);
    if (tint != nullptr) {
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        SetColour(cr, *tint);
        cairo_paint(cr);
        // Keeps the tinted pixels only where the sprite has alpha; without this the tint would
        // fill the whole group.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr, image.get(), ox, oy);
        cairo_paint(cr);
    }
    cairo_pop_group_to_source(cr);
    // Alpha is applied to the finished group, so tint and sprite fade as one.
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Draws a sprite stretched to w x h as a nine-slice, with its top-left at (x, y).
void PutNineSlice(cairo_t* cr, const AtlasSprites& atlas, const std::string& name, double x,
                  double y, double w, double h) {
    const AtlasSprite& info = atlas.Info(name);
    Surface image = atlas.Image(name);
    const double sw = info.rect.w, sh = info.rect.h;
    const Border& b = info.border;
    // Cut lines in the sprite, matched one to one by those in the target. Corners keep their size,
    // edges stretch along one axis and the centre along both. A 50 pixel wide sprite with borders
    // of 10, drawn 110 wide, has its 30 pixel middle stretched to 90, a factor of 3.
    const double srcX[4] = {0, static_cast<double>(b.left), sw - b.right, sw};
    const double srcY[4] = {0, static_cast<double>(b.top), sh - b.bottom, sh};
    const double dstX[4] = {x, x + b.left, x + w - b.right, x + w};
    const double dstY[4] = {y, y + b.top, y + h - b.bottom, y + h};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double sx0 = srcX[i], sx1 = srcX[i + 1], sy0 = srcY[j], sy1 = srcY[j + 1];
            const double dx0 = dstX[i], dx1 = dstX[i + 1], dy0 = dstY[j], dy1 = dstY[j + 1];
            // Skips cells that are empty in the source, as with a zero border, or in a target
            // narrower than its two borders. This also keeps the scale below from dividing by zero
            // or turning negative.
            if (sx1 <= sx0 || sy1 <= sy0 || dx1 <= dx0 || dy1 <= dy0) continue;
            cairo_save(cr);
            // The clip confines the paint to this cell; without it the padded image would cover
            // everything around. It is set before the translate because the cell is given in the
            // caller's coordinates.
            cairo_rectangle(cr, dx0, dy0, dx1 - dx0, dy1 - dy0);
            cairo_clip(cr);
            cairo_translate(cr, dx0, dy0);
            cairo_scale(cr, (dx1 - dx0) / (sx1 - sx0), (dy1 - dy0) / (sy1 - sy0));
            cairo_set_source_surface(cr, image.get(), -sx0, -sy0);
            // Repeats the edge pixels, so a stretched outer edge does not blend with transparency.
            // The setting belongs to the current source pattern and must come after the source is
            // set.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
}

constexpr Colour kBackdrop = Colour::Hex(0x33303D);
constexpr Colour kWallTone = Colour::Hex(0x6C7C96);
const Colour kGlowYellow = Colour::Hex(0xFFDD00);

// Two columns of eight cells, filled downwards. The last cell of the second column is reserved for
// the unlock icon and the enlarged scrap, so the table has room for 15 kinds.
double VehiclesTable(cairo_t* cr, const AtlasSprites& cars, double top) {
    Label(cr, "Vehicles: whole, thirds together, thirds apart, scrap (1.5x)", 24, top + 26, 24);
    const double scale = 1.5, rowH = 92 * scale, colW = 1000;
    const auto& kinds = VehicleKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const VehicleKind& kind = kinds[i];
        const double x = 24 + (i / 8) * colW, y = top + 50 + (i % 8) * (rowH + 8);
        cairo_rectangle(cr, x, y, colW - 30, rowH);
        SetColour(cr, kWallTone);
        cairo_fill(cr);
        const std::string n = "Car" + std::to_string(kind.number);
        Label(cr, std::to_string(kind.number) + " " + kind.title, x + 8, y + 24);
        const double cy = y + rowH / 2;
        // The whole car and its joined thirds share this top edge, so a vertical shift between
        // them is easy to see.
        const double carY = cy - kind.height * scale / 2;
        Put(cr, cars, n, x + 150, carY, scale);
        double px = x + 150 + 170 * scale;
        for (int t = 1; t <= 3; ++t) {
            Put(cr, cars, n + "_Detail" + std::to_string(t), px, carY, scale);
            // Moves on by exactly the piece's width, so the thirds touch and a bad cut shows as a
            // gap or a step.
            px += cars.Info(n + "_Detail" + std::to_string(t)).rect.w * scale;
        }
        px = x + 150 + 2 * 170 * scale + 10;
        for (int t = 1; t <= 3; ++t) {
            // Tilts of -0.12, 0 and 0.12 radians; each piece turns about its own centre because it
            // is drawn at minus half its size.
            const double tilt = (t - 2) * 0.12;
            const AtlasSprite& info = cars.Info(n + "_Detail" + std::to_string(t));
            cairo_save(cr);
            cairo_translate(cr, px + info.rect.w * scale / 2, cy);
            cairo_rotate(cr, tilt);
            Put(cr, cars, info.name, -info.rect.w * scale / 2, -info.rect.h * scale / 2, scale);
            cairo_restore(cr);
            px += info.rect.w * scale + 14;
        }
        Put(cr, cars, n + "_Min", x + colW - 100, cy - 17 * scale, scale);
    }
    const double y = top + 50 + 7 * (rowH + 8);
    Put(cr, cars, "ICON_Unlock", 24 + colW + 160, y + rowH / 2 - 45 * scale + 2, scale);
    Label(cr, "ICON_Unlock", 24 + colW + 8, y + 24);
    // The scrap pieces once more, larger, side by side: they must differ by colour alone.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Eight per row, 66 pixels between rows, so both rows start inside the reserved cell,
        // which is 138 high.
        const double sx = 24 + colW + 260 + (i % 8) * 86, sy = y + 4 + (i / 8) * 66;
        Put(cr, cars, "Car" + std::to_string(kinds[i].number) + "_Min", sx, sy, 1.8);
    }
    return top + 50 + 8 * (rowH + 8) + 20;
}

double MachinesSheet(cairo_t* cr, const AtlasSprites& machines, const AtlasSprites& effects,
                     double top) {
    Label(cr, "Machines and line pieces (1x); glows tinted FFDD00 as the game lights them", 24,
          top + 26, 24);
    const double y = top + 50;
    cairo_rectangle(cr, 24, y, 1970, 560);
    SetColour(cr, kWallTone);
    cairo_fill(cr);
    // The press closed as far as it goes: the left plate, and the right one turned round.
    Put(cr, machines, "PressPlate", 40, y + 20);
    Surface plate = machines.Image("PressPlate");
    cairo_save(cr);
    // After a half turn the sprite extends left and up from the origin, so this point is the
    // turned plate's lower right corner.
    cairo_translate(cr, 40 + 2 * 270 + 20, y + 20 + 120);
    cairo_rotate(cr, kPi);
    cairo_set_source_surface(cr, plate.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    Put(cr, machines, "PressPlate", 40, y + 160);
    Put(cr, machines, "PressGlow", 40, y + 160, 1, &kGlowYellow);
    Put(cr, machines, "PressGlow", 330, y + 160);
    Put(cr, machines, "PressPiston", 640, y + 20);
    Put(cr, machines, "PressPiston", 640, y + 220);
    Put(cr, machines, "Wall", 720, y + 20);
    Put(cr, machines, "Wall", 720, y + 276);
    // Saw plate: back, chain and teeth along the track, as the crusher lays them out.
    const double sx = 790, sy = y + 20;
    Put(cr, machines, "SawBack", sx, sy);
    Put(cr, machines, "SawTrack", sx, sy);
    const double cx = sx + kSawCentreX, cyy = sy + kSawCentreY, r = 90;
    // Length of the open track: top run, half circle, bottom run. That is about 1083 pixels, so
    // twelve teeth sit about 90 apart.
    const double straight = 400, total = straight * 2 + kPi * r;
    for (int i = 0; i < 12; ++i) {
        const double j = total * i / 12;
        double tx, ty, angle;
        // j is the distance travelled along the track: rightwards on top, clockwise round the
        // bend, then back to the left. Tooth 4 at j = 361 is on the top run 39 short of the bend;
        // tooth 8 at j = 722 is 39 past it on the bottom run, upside down.
        if (j < straight) {
            tx = cx - straight + j, ty = cyy - r, angle = 0;
        } else if (j < straight + kPi * r) {
            angle = (j - straight) / r;
            tx = cx + r * std::sin(angle), ty = cyy - r * std::cos(angle);
        } else {
            tx = cx + straight + kPi * r - j, ty = cyy + r, angle = kPi;
        }
        const AtlasSprite& tooth = machines.Info("SawTooth");
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, angle);
        cairo_scale(cr, 0.35, 0.35);
        // Put expects a top-left corner, so the pivot offset is worked out here as in PutWorld.
        // Tooth and glow share it, which keeps the glow aligned.
        const double ox = -tooth.pivot.x * tooth.rect.w, oy = -(1 - tooth.pivot.y) * tooth.rect.h;
        Put(cr, machines, "SawTooth", ox, oy);
        // Every second tooth is lit, to show both states side by side.
        if (i % 2 == 0) Put(cr, machines, "SawToothGlow", ox, oy, 1, &kGlowYellow);
        cairo_restore(cr);
    }
    Put(cr, machines, "SawBack", sx, sy + 240);
    Put(cr, machines, "SawTrack", sx + 540, sy + 240);
    Put(cr, machines, "SawTooth", sx + 540, sy);
    Put(cr, machines, "SawToothGlow", sx + 540, sy + 110, 1, &kGlowYellow);
    Put(cr, machines, "SawToothGlow", sx + 650, sy + 110);
    Put(cr, machines, "Buff04", sx + 650, sy + 10);
    Put(cr, machines, "Special", sx + 740, sy);
    // Hatches, stretched ramp and warning line, the collector.
    Put(cr, machines, "Hatch", 40, y + 300);
    Put(cr, machines, "HatchOpen", 240, y + 300);
    Put(cr, machines, "Ramp", 40, y + 430);
    PutNineSlice(cr, machines, "Ramp", 360, y + 430, 420, 40);
    PutNineSlice(cr, machines, "WarningLine", 40, y + 490, 740, 24);
    Put(cr, machines, "Collector", sx + 540, sy + 470);
    // Effects.
    double ex = 440;
    for (const char* name : {"Spark", "Debris0", "Debris1", "Debris2", "Debris3", "Smoke",
                             "MoneyNote", "Coin", "Flash"}) {
        const AtlasSprite& info = effects.Info(name);
        Put(cr, effects, name, ex, y + 300);
        ex += info.rect.w + 10;
        if (ex > 760) ex = 440;
    }
    return y + 580;
}

// One camera view of the line: the backgrounds, the walls and whatever stands at that
// height, at 1:1.
void CameraView(cairo_t* cr, const std::vector<Surface>& tiles, const AtlasSprites& cars,
                const AtlasSprites& machines, double x, double y, double centreY,
                const std::string& caption) {
    constexpr double kViewW = 5.9, kViewH = 10.4;
    const double left = -kViewW / 2, top = centreY + kViewH / 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, kViewW * kPixelsPerUnit, kViewH * kPixelsPerUnit);
    cairo_clip(cr);
    // Backgrounds: tile k spans world y from -5 + 10.24 k upwards, x from -3.5.
    for (int k = 0; k < kFactoryTiles; ++k) {
        const double tileTop = kFactoryBottomY + (k + 1) * kFactoryTileHeight / kPixelsPerUnit;
        // Tiles begin 0.55 units, or 55 pixels, left of the view. At centreY 0.2 the view's top is
        // 5.4 and the lowest tile's top 5.24, so it starts 16 pixels down. All tiles are painted
        // and the clip drops what lies outside.
        cairo_set_source_surface(cr, tiles[static_cast<std::size_t>(k)].get(),
                                 (-3.5 - left) * kPixelsPerUnit, (top - tileTop) * kPixelsPerUnit);
        cairo_paint(cr);
    }
    const View v{cr, left, top, 1.0};
    // Walls of the line.
    for (double wy = std::floor((centreY - 6) / 2.56) * 2.56; wy < top + 2.56; wy += 2.56) {
        PutWorld(v, machines, "Wall", -3, wy);
        PutWorld(v, machines, "Wall", 3, wy);
    }
    if (centreY < 8) {
        // The bottom of the line: collector, crusher, warning lines, press.
        PutWorld(v, machines, "Collector", 0, -3.9);
        // The saw plates: the left one as drawn, its half circle facing the middle, the
        // right one turned round; chain and back scaled so the chain runs at radius 0.9.
        for (double side : {-1.0, 1.0}) {
            // About 0.957 for the left plate and the negative of that for the right. Negating both
            // axes is a half turn, not a mirror image.
            const double s = -side * 0.9 / 0.94;
            PutWorld(v, machines, "SawBack", side * 0.95, 0.2, s, s);
            PutWorld(v, machines, "SawTrack", side * 0.95, 0.2, s, s);
            for (int i = 0; i < 7; ++i) {
                // Teeth along the top straight and around the half circle.
                const double j = i * 1.1;
                double lx, ly, turn;
                if (j < 4) {
                    lx = j - 4, ly = 0.9, turn = 0;
                } else {
                    turn = (j - 4) / 0.9;
                    lx = 0.9 * std::sin(turn), ly = 0.9 * std::cos(turn);
                }
                // The right-hand teeth are the left-hand ones turned half way round, hence the
                // sign flips and the added pi. Tooth 5 lands near (-0.05, 0.11) on the left and
                // (0.05, 0.29) on the right.
                PutWorld(v, machines, "SawTooth", side * 0.95 - side * lx, 0.2 - side * ly, 0.2,
                         0.2, side < 0 ? -turn : kPi - turn);
            }
        }
        PutWorld(v, machines, "PressPlate", -3.1, 3.3);
        PutWorld(v, machines, "PressPlate", 3.1, 3.3, -1, -1);
        PutWorld(v, machines, "PressGlow", 3.1, 3.3, -1, -1, 0, 0.8, &kGlowYellow);
        // The warning lines stretched over the line's width.
        for (double wy : {4.4, 1.6}) {
            const AtlasSprite& info = machines.Info("WarningLine");
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, kViewW * kPixelsPerUnit, kViewH * kPixelsPerUnit);
            cairo_clip(cr);
            // PutNineSlice works in view pixels, so the world position is converted by hand. The
            // 600 pixels span the 6 units between the walls' anchor points, and half the sprite's
            // height centres the line on wy.
            PutNineSlice(cr, machines, "WarningLine", (-3 - left) * kPixelsPerUnit,
                         (top - wy) * kPixelsPerUnit - info.rect.h / 2.0, 600, info.rect.h);
            cairo_restore(cr);
        }
        PutWorld(v, cars, "Car4", -0.3, 5.6, 1, 1, 0.2);
        PutWorld(v, cars, "Car3_Detail1", -0.7, 2.2, 1, 1, 0.5);
        PutWorld(v, cars, "Car3_Detail2", 0.1, 2.0, 1, 1, -0.3);
        PutWorld(v, cars, "Car3_Detail3", 0.6, 2.4, 1, 1, 0.9);
        PutWorld(v, cars, "Car2_Min", -0.4, -1.6, 1, 1, 0.4);
        PutWorld(v, cars, "Car5_Min", 0.3, -2.1);
        PutWorld(v, cars, "Car1_Min", 0.9, -2.6, 1, 1, 1.2);
        PutWorld(v, machines, "Buff04", -0.9, -2.4, 0.6, 0.6);
        PutWorld(v, cars, "Car9", 0.8, 8.1, 1, 1, -0.4);
    } else {
        // Higher up: spawn hatches, ramps and vehicles on their way down.
        const std::vector<std::pair<double, int>> hatches{{centreY + 3.4, 0}, {centreY - 1.2, 1}};
        for (const auto& [hy, k] : hatches) {
            const double hx = k == 0 ? -1.6 : 1.4;
            PutWorld(v, machines, k == 0 ? "HatchOpen" : "Hatch", hx, hy);
            // The ramp hangs below its hatch, shifted towards the middle, and its inner end is
            // tilted down by 0.25 radians on either side.
            PutWorld(v, machines, "Ramp", hx + (k == 0 ? 0.4 : -0.4), hy - 1.6, 1, 1,
                     k == 0 ? -0.25 : 0.25);
        }
        // Higher views start at later vehicles: 15 gives cars 3 to 6 and 70 gives 12 to 15. The
        // cap at 12 keeps first + 3 from going past car 15.
        const int first = std::min(12, 1 + static_cast<int>(centreY / 6));
        PutWorld(v, cars, "Car" + std::to_string(first), -1.2, centreY + 1.2, 1, 1, -0.25);
        PutWorld(v, cars, "Car" + std::to_string(first + 1), 0.9, centreY - 3.6, 1, 1, 0.25);
        PutWorld(v, cars, "Car" + std::to_string(first + 2), -0.4, centreY - 1.5);
        PutWorld(v, cars, "Car" + std::to_string(first + 3), 0.2, centreY + 4.1, 1, 1, 0.1);
        if (centreY > 40) PutWorld(v, machines, "Special", 1.8, centreY + 2.2);
    }
    cairo_restore(cr);
    // Drawn after the restore, because the caption sits above the view and the clip would hide it.
    Label(cr, caption, x, y - 10);
}

}  // namespace

Surface ComposeLinePreview(const fs::path& resources) {
    const fs::path onLoad = resources / "TexturesOnLoad";
    const AtlasSprites cars(onLoad / "WorldCarTexGroup");
    const AtlasSprites machines(onLoad / "FactoryTexGroup");
    const AtlasSprites effects(onLoad / "EffectTexGroup");
    std::vector<Surface> tiles;
    // The order of FactoryImages matters: entry k is used as the k-th tile counted from the bottom
    // of the factory.
    for (const SingleImage& image : FactoryImages())
        tiles.push_back(LoadPng(resources / "Textures" / "Factory" / (image.name + ".png")));

    constexpr int kWidth = 2020;
    constexpr double kViewsTop = 1980;
    Surface sheet = MakeSurface(kWidth, static_cast<int>(kViewsTop + 2 * 1080 + 40));
    Context c = MakeContext(sheet.get());
    cairo_t* cr = c.get();
    SetColour(cr, kBackdrop);
    cairo_paint(cr);
    double y = VehiclesTable(cr, cars, 0);
    y = MachinesSheet(cr, machines, effects, y);
    // The lower half starts at a fixed height, so growth above it must be caught here. The
    // sections currently end at 1868, against a limit of 1950 that leaves room for the headings.
    if (y > kViewsTop - 30) throw std::logic_error("line preview sections overlap");

    // The whole factory, tiles stacked bottom to top, at a quarter size; then three views.
    Label(cr, "Factory: 8 tiles stacked (1/4)", 24, kViewsTop - 10);
    const double scale = 0.25, stackTop = kViewsTop;
    for (int k = 0; k < kFactoryTiles; ++k) {
        cairo_save(cr);
        // Tile 0 is the lowest in the world but y grows downwards here, so the order is reversed
        // and tile 0 gets the largest offset.
        cairo_translate(cr, 24, stackTop + (kFactoryTiles - 1 - k) * kFactoryTileHeight * scale);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, tiles[static_cast<std::size_t>(k)].get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    const double viewX = 24 + 700 * scale + 40;
    // The first height is the only one below 8 and so the only one to show the crusher and press;
    // those above 40 also include the Special sprite. Views are 1040 high in rows 1080 apart,
    // which leaves room for captions.
    const double heights[] = {0.2, 15, 30, 45, 60, 70};
    for (int i = 0; i < 6; ++i)
        CameraView(cr, tiles, cars, machines, viewX + (i % 3) * 615,
                   kViewsTop + 30 + (i / 3) * 1080, heights[i],
                   "camera at y = " + std::to_string(static_cast<int>(heights[i])));
    return sheet;
}

}  // namespace artgen
