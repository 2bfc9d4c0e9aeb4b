/*
 * Finds a table's file, parses it and checks its outermost JSON type, in that order, recording a
 * reason on the reader at the first step that fails. The rows inside are left for the caller to
 * check.
 */
#include "data/TableFile.h"

#include "resources/Resources.h"

using platform::Resources;

std::shared_ptr<const nlohmann::json> OpenTable(TableReader& reader, TableShape shape) {
    const std::string& path = reader.resource();
    // Tested apart from parsing so that a missing file and a malformed one give different
    // messages.
    if (!Resources::Resolve(path, {".json"})) {
        reader.Fail("", "the file " + path + ".json is missing from the game's resources");
        return nullptr;
    }
    auto table = Resources::LoadJson(path);
    if (!table) {
        reader.Fail("", "the file " + path + ".json is not valid JSON");
        return nullptr;
    }
    if (shape == TableShape::List && !table->is_array()) {
        reader.Fail("", "should be a JSON list of rows");
        return nullptr;
    }
    if (shape == TableShape::Object && !table->is_object()) {
        reader.Fail("", "should be a JSON object");
        return nullptr;
    }
    return table;
}
