// Reads the fields of one table shipped with the game and writes down, for each field that is
// missing or cannot be read, which table, row and field it is. The tables are checked when
// the game starts; a table with problems stops the start (see DBManager::StartLoading).
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TableReader {
  public:
    using json = nlohmann::json;

    // `resource` is the table's resource path, e.g. "Configs/WorldBallData".
    explicit TableReader(std::string resource) : resource_(std::move(resource)) {}

    const std::string& resource() const { return resource_; }
    bool ok() const { return problems_.empty(); }
    const std::vector<std::string>& problems() const { return problems_; }
    // Records a problem at `where` (a row such as "[3]" or a section such as "Content").
    void Fail(std::string_view where, std::string_view what);

    // Read as text: a JSON string or number, as a decimal with "." for the point.
    std::optional<float> TextFloat(const json& row, std::string_view field, std::string_view where);
    std::optional<int> TextInt(const json& row, std::string_view field, std::string_view where);
    // Read as number: a JSON number.
    std::optional<float> NumberFloat(const json& row, std::string_view field,
                                     std::string_view where);
    std::optional<int> NumberInt(const json& row, std::string_view field, std::string_view where);
    std::optional<std::string> String(const json& row, std::string_view field,
                                      std::string_view where);
    // A string, or nothing (and no problem) when the field is absent or null.
    std::optional<std::string> OptionalString(const json& row, std::string_view field,
                                              std::string_view where);
    // A member that must be an array or an object.
    const json* Array(const json& parent, std::string_view field, std::string_view where);
    const json* Object(const json& parent, std::string_view field, std::string_view where);
    // The row itself must be an object.
    bool IsObjectRow(const json& row, std::string_view where);

    static std::string Row(std::size_t index) { return "[" + std::to_string(index) + "]"; }

  private:
    const json* Member(const json& row, std::string_view field, std::string_view where);
    std::string resource_;
    std::vector<std::string> problems_;
};
