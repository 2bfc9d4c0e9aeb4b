// The game that a test starts as a program of its own is told about fontconfig's one-off leak,
// as the test programs are (FontconfigLeakSuppression.cpp): in a sanitizer build its leak report
// would otherwise fail the run. Set once, before any test, whether ctest runs the test or the
// whole program runs at once; a value already set is left alone.
#include <stdlib.h>

namespace {

const bool kSet = [] {
    // Quietly: the report of what was suppressed would stand in what the game says.
    setenv("LSAN_OPTIONS", "suppressions=" SCRAPLINE_LSAN_SUPPRESSIONS ":print_suppressions=0", 0);
    return true;
}();

}  // namespace
