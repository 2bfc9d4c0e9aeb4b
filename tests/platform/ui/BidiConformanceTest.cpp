// Unicode's own test of the bidirectional algorithm, BidiCharacterTest.txt (Debian's
// unicode-data package, which tools/install-deps.sh installs): every line that one paragraph of
// interface text can hold, that is every line without a paragraph separator, must resolve to
// the file's paragraph level, levels and visual order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/text/Bidi.h"

namespace platform::text {
namespace {

const char* const kTestFile = "/usr/share/unicode/BidiCharacterTest.txt";

struct Case {
    std::u32string text;
    BaseDirection base = BaseDirection::FirstStrong;
    int paragraphLevel = 0;
    std::vector<int> levels;  // -1 where the character is taken out (rule X9)
    std::vector<std::size_t> order;
};

std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, by);)
        parts.push_back(part);
    return parts;
}

bool IsParagraphSeparator(char32_t cp) {
    return cp == 0x0A || cp == 0x0D || (cp >= 0x1C && cp <= 0x1E) || cp == 0x85 || cp == 0x2029;
}

// False for comments, blank lines and lines that hold more than one paragraph.
bool Parse(const std::string& line, Case& c) {
    if (line.empty() || line[0] == '#') return false;
    const std::vector<std::string> fields = Split(line, ';');
    if (fields.size() != 5) return false;
    c = Case{};
    std::istringstream cps(fields[0]);
    for (std::string hex; cps >> hex;) {
        const auto cp = static_cast<char32_t>(std::stoul(hex, nullptr, 16));
        if (IsParagraphSeparator(cp)) return false;
        c.text.push_back(cp);
    }
    const int direction = std::stoi(fields[1]);
    c.base = direction == 0   ? BaseDirection::LeftToRight
             : direction == 1 ? BaseDirection::RightToLeft
                              : BaseDirection::FirstStrong;
    c.paragraphLevel = std::stoi(fields[2]);
    std::istringstream levels(fields[3]);
    for (std::string level; levels >> level;)
        c.levels.push_back(level == "x" ? -1 : std::stoi(level));
    std::istringstream order(fields[4]);
    for (std::string index; order >> index;)
        c.order.push_back(std::stoul(index));
    return true;
}

// What the algorithm makes of the case, in the file's own terms; empty when it matches.
std::string Mismatch(const Case& c) {
    const BidiParagraph p = ResolveBidiLevels(c.text, c.base);
    std::ostringstream why;
    if (p.rtl != (c.paragraphLevel % 2 == 1)) why << " paragraph level";
    std::vector<std::uint8_t> kept;
    std::vector<std::size_t> keptIndex;
    for (std::size_t i = 0; i < c.text.size(); ++i) {
        if (c.levels[i] < 0) continue;
        if (p.levels[i] != c.levels[i]) why << " level of character " << i;
        kept.push_back(p.levels[i]);
        keptIndex.push_back(i);
    }
    std::vector<std::size_t> order;
    for (std::size_t visual : VisualOrder(kept))
        order.push_back(keptIndex[visual]);
    if (order != c.order) why << " visual order";
    return why.str();
}

TEST(BidiConformance, EveryOneParagraphLineOfUnicodesTestFileResolvesAsTheFileSays) {
    std::ifstream file(kTestFile);
    ASSERT_TRUE(file) << kTestFile
                      << " is missing: tools/install-deps.sh installs it (unicode-data)";
    int number = 0, tested = 0, failed = 0;
    std::ostringstream report;
    Case c;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (!Parse(line, c)) continue;
        ++tested;
        const std::string why = Mismatch(c);
        if (why.empty()) continue;
        if (++failed <= 10) report << "\n  line " << number << ":" << why;
    }
    // The file holds over 90,000 cases; far fewer means it was not read as it should be.
    EXPECT_GT(tested, 80000);
    EXPECT_EQ(failed, 0) << failed << " of " << tested << " cases differ; the first:"
                         << report.str();
}

TEST(BidiConformance, RemovedCharactersAreTheEmbeddingControlsAndBoundaryNeutrals) {
    for (char32_t cp : {U'\u202A', U'\u202B', U'\u202C', U'\u202D', U'\u202E', U'\u200B',
                        U'\u00AD', U'\uFEFF'})
        EXPECT_TRUE(IsRemovedByBidi(cp)) << static_cast<std::uint32_t>(cp);
    // Isolates stay: they take part in the resolution.
    for (char32_t cp : {U'\u2066', U'\u2067', U'\u2068', U'\u2069', U'a', U' ', U'\u0627'})
        EXPECT_FALSE(IsRemovedByBidi(cp)) << static_cast<std::uint32_t>(cp);
}

}  // namespace
}  // namespace platform::text
