// What the screenshot tools share: the comma-separated lists of their command lines
// ("EN,CN,AR") and the interface tree written beside each picture.
#pragma once

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ui/UiDump.h"

inline std::vector<std::string> SplitList(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// The live interface tree as JSON, as --dump-ui writes it; false when the file cannot be written.
inline bool WriteUiDump(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.string().c_str(), "w");
    if (!f) return false;
    const std::string text = platform::DumpUiTree().dump(1);
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}
