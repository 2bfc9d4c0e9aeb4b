// One font library for a whole test suite: discovering the installed fonts takes a moment.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ui/text/FontLibrary.h"

namespace platform::testing_support {

class InstalledFontsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { library_ = std::make_unique<FontLibrary>(); }
    static void TearDownTestSuite() { library_.reset(); }

    static FontLibrary& fonts() { return *library_; }

    static bool ChosenFor(FaceId face, const std::string& language) {
        if (face == kNoFace) return false;
        const auto& langs = fonts().Face(face).languages;
        return std::find(langs.begin(), langs.end(), language) != langs.end();
    }

  private:
    static inline std::unique_ptr<FontLibrary> library_;
};

}  // namespace platform::testing_support
