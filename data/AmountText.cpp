/*
 * Cuts after an optional minus and the run of digits and dots: "-1.2ab" gives "-1.2" and "ab".
 */
#include "data/AmountText.h"

AmountText AmountText::Split(std::string_view text) {
    std::size_t end = 0;
    if (end < text.size() && text[end] == '-') ++end;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
        ++end;
    return {std::string(text.substr(0, end)), std::string(text.substr(end))};
}
