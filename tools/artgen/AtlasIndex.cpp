/*
 * Converts an atlas index between its in-memory form and JSON. Reading goes from ReadAtlasIndex,
 * which opens and parses the file, to AtlasIndexFromJson, which takes the sheet list before the
 * sprites because each sprite refers to a sheet by position. Small helpers turn a missing or
 * mistyped value into a std::runtime_error that says where it was found. ToJson goes the other way
 * and leaves out a zero border, which the reader restores by default.
 */
#include "AtlasIndex.h"

#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

// Returns a reference into object, so the result is valid only while that document lives. Testing
// first gives a message with the entry's place in it instead of the library's own exception.
const nlohmann::json& Field(const nlohmann::json& object, const char* key,
                            const std::string& where) {
    if (!object.is_object() || !object.contains(key))
        throw std::runtime_error(where + ": missing \"" + key + "\"");
    return object.at(key);
}

// The exact length is checked here so that callers can index the result directly: a rect of three
// numbers throws before rect[3] is read.
std::vector<double> Numbers(const nlohmann::json& value, std::size_t count, const char* key,
                            const std::string& where) {
    if (!value.is_array() || value.size() != count)
        throw std::runtime_error(where + ": \"" + key + "\" must be an array of " +
                                 std::to_string(count) + " numbers");
    std::vector<double> out;
    for (const auto& v : value) {
        if (!v.is_number())
            throw std::runtime_error(where + ": \"" + key + "\" holds a non-number");
        out.push_back(v.get<double>());
    }
    return out;
}

// Compares the value with its truncated self, so 12.0 passes as 12 while 12.5 throws.
int Whole(double v, const char* key, const std::string& where) {
    if (v != static_cast<double>(static_cast<int>(v)))
        throw std::runtime_error(where + ": \"" + key + "\" must hold whole numbers");
    return static_cast<int>(v);
}

}  // namespace

nlohmann::ordered_json ToJson(const AtlasIndex& index) {
    // Made an array explicitly, so that an atlas with no sprites is written as [] and not as null,
    // which the reader rejects.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const AtlasSprite& s : index.sprites) {
        nlohmann::ordered_json entry;
        entry["name"] = s.name;
        entry["sheet"] = s.sheet;
        entry["rect"] = {s.rect.x, s.rect.y, s.rect.w, s.rect.h};
        entry["pivot"] = {s.pivot.x, s.pivot.y};
        // Whole numbers are written as integers, as hand-written indexes have them.
        if (s.pixelsPerUnit == static_cast<double>(static_cast<long>(s.pixelsPerUnit))) {
            // 100.0 is written as 100, while 62.5 fails the comparison and keeps its fraction.
            entry["pixelsPerUnit"] = static_cast<long>(s.pixelsPerUnit);
        } else {
            entry["pixelsPerUnit"] = s.pixelsPerUnit;
        }
        if (!s.border.IsZero())
            entry["border"] = {s.border.left, s.border.bottom, s.border.right, s.border.top};
        sprites.push_back(std::move(entry));
    }
    nlohmann::ordered_json json;
    json["sheets"] = index.sheets;
    json["sprites"] = std::move(sprites);
    return json;
}

AtlasIndex AtlasIndexFromJson(const nlohmann::json& json) {
    AtlasIndex index;
    const auto& sheets = Field(json, "sheets", "atlas index");
    if (!sheets.is_array()) throw std::runtime_error("atlas index: \"sheets\" must be an array");
    for (const auto& sheet : sheets) {
        if (!sheet.is_string())
            throw std::runtime_error("atlas index: \"sheets\" must hold file names");
        index.sheets.push_back(sheet.get<std::string>());
    }
    const auto& sprites = Field(json, "sprites", "atlas index");
    if (!sprites.is_array()) throw std::runtime_error("atlas index: \"sprites\" must be an array");
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& entry = sprites[i];
        // Errors cite the position until the name is known, and the name from then on.
        std::string where = "sprite " + std::to_string(i);
        AtlasSprite s;
        const auto& name = Field(entry, "name", where);
        if (!name.is_string() || name.get<std::string>().empty())
            throw std::runtime_error(where + ": \"name\" must be a non-empty string");
        s.name = name.get<std::string>();
        where = "sprite \"" + s.name + "\"";
        const auto& sheet = Field(entry, "sheet", where);
        // Only JSON integers pass, so 0.0 is refused. The negative test must come before the
        // unsigned read, where -1 would become a huge value. With two sheets listed, 0 and 1 are
        // accepted.
        if (!sheet.is_number_integer() || sheet.get<int>() < 0 ||
            sheet.get<std::size_t>() >= index.sheets.size())
            throw std::runtime_error(where + ": \"sheet\" is not the index of a listed sheet");
        s.sheet = sheet.get<int>();
        const auto rect = Numbers(Field(entry, "rect", where), 4, "rect", where);
        s.rect = {Whole(rect[0], "rect", where), Whole(rect[1], "rect", where),
                  Whole(rect[2], "rect", where), Whole(rect[3], "rect", where)};
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.w <= 0 || s.rect.h <= 0)
            throw std::runtime_error(where +
                                     ": \"rect\" must have a non-negative corner and a "
                                     "positive size");
        // The fields from here on are optional, and an absent one keeps the AtlasSprite default:
        // centred pivot, 100 pixels per unit, no border.
        if (entry.contains("pivot")) {
            const auto pivot = Numbers(entry.at("pivot"), 2, "pivot", where);
            s.pivot = {pivot[0], pivot[1]};
        }
        if (entry.contains("pixelsPerUnit")) {
            const auto& ppu = entry.at("pixelsPerUnit");
            if (!ppu.is_number() || ppu.get<double>() <= 0)
                throw std::runtime_error(where + ": \"pixelsPerUnit\" must be a positive number");
            s.pixelsPerUnit = ppu.get<double>();
        }
        if (entry.contains("border")) {
            const auto b = Numbers(entry.at("border"), 4, "border", where);
            s.border = {Whole(b[0], "border", where), Whole(b[1], "border", where),
                        Whole(b[2], "border", where), Whole(b[3], "border", where)};
        }
        index.sprites.push_back(std::move(s));
    }
    return index;
}

AtlasIndex ReadAtlasIndex(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot open " + file.string());
    // The open failure is thrown before this block, so its message does not get the file name
    // twice. Two handlers are needed because the JSON library's exceptions do not derive from
    // std::runtime_error.
    try {
        return AtlasIndexFromJson(nlohmann::json::parse(stream));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

}  // namespace artgen
