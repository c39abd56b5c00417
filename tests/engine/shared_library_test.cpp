#include "engine/core/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

const SharedLibrary& CLibrary() {
    static const SharedLibrary library("libc.so.6");
    return library;
}

TEST(SharedLibraryTest, CallsAFunctionOfTheOpenedLibrary) {
    EXPECT_EQ(CallLibrary<&std::strlen>(CLibrary(), "strlen", "four"), 4U);
    EXPECT_EQ(ENGINE_CALL_LIBRARY(CLibrary(), strlen, "seven!!"), 7U);
    EXPECT_EQ(CLibrary().Function("strlen"), CLibrary().Function("strlen"));
}

// As when a linked library is missing: the program cannot go on, and says what it could not find.
TEST(SharedLibraryDeathTest, EndsTheProgramNamingWhatIsMissing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SharedLibrary("libsarvoli-missing.so.0"), ::testing::ExitedWithCode(127),
                "sarvoli: cannot load libsarvoli-missing.so.0: ");
    EXPECT_EXIT(CLibrary().Function("sarvoli_no_such_function"), ::testing::ExitedWithCode(127),
                "sarvoli: cannot load sarvoli_no_such_function: .*undefined symbol");
}

}  // namespace
}  // namespace engine
