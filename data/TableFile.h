// Opening one table shipped with the game, with a plain reason when it cannot be opened.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>

#include "data/TableReader.h"

enum class TableShape { List, Object };

// The parsed table, or nothing after recording on `reader` why: the file is missing, is not
// valid JSON, or is not a list / an object as the game expects.
std::shared_ptr<const nlohmann::json> OpenTable(TableReader& reader, TableShape shape);
