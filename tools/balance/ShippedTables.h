// What the report needs of the shipped tables, read once at the start (the whole game booted
// later resets the store): the growth factors, to tell what a change of price between two
// looks cost, and the values the design events are written with.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ShippedTables {
    std::vector<double> kindCost;  // per kind, as the game applies it (cut to thousandths)
    std::vector<double> partCost;  // per part row of the list
    std::vector<int> partTop;      // the highest level of each part
    int partLevels() const;        // all levels the parts have in all
    std::map<std::string, std::string> eventValues;  // design-event key -> value

    // Loads the tables; an error names what was wrong with them.
    static bool Load(ShippedTables& out, std::string* error);
};
