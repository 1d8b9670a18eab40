// Opening files, D-Bus and the window need the application object, so it comes first.
// Listing the tests (the build does that to register them) needs no display and makes none.
#include <gtest/gtest.h>

#include <optional>

#include "platform/pencere/oturum.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<platform::Oturum> oturum;
    if (!GTEST_FLAG_GET(list_tests)) oturum.emplace(argc, argv);
    return RUN_ALL_TESTS();
}
