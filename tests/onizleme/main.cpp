// The preview tests need the toolkit's application object (image decoders, the PDF
// engine); it lives for the whole run. Listing the tests (CTest's discovery, which runs
// without the test environment and so without a screen) needs none.
#include "platform/pencere/oturum.h"

#include <gtest/gtest.h>

#include <memory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<platform::Oturum> oturum;
    if (!::testing::GTEST_FLAG(list_tests)) oturum = std::make_unique<platform::Oturum>(argc, argv);
    return RUN_ALL_TESTS();
}
