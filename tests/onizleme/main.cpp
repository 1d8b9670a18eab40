// The preview tests need the toolkit's application object (image decoders, the PDF
// engine); it lives for the whole run.
#include "platform/oturum.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    platform::Oturum oturum(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
