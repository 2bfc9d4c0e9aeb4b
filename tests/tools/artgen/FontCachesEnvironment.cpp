// Frees the font caches after the last test, so the leak checker of sanitizer builds only
// reports leaks of our own.
#include <gtest/gtest.h>

#include "FontCheck.h"

namespace {

class FontCachesEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { artgen::ReleaseFontCaches(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new FontCachesEnvironment);

}  // namespace
