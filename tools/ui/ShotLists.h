// What the screenshot tools share: the comma-separated lists of their command lines
// ("EN,CN,AR").
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> SplitList(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}
