/*
 * Initializes logging in quiet and verbose mode and checks which lines arrive on stderr.
 */
#include "engine/io/log.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

TEST(Log, VerboseDecidesWhetherDebugLinesReachStderr) {
    for (const bool verbose : {false, true}) {
        // Runs twice in one process, so the second call must override the level set by the first.
        init(verbose);
        ::testing::internal::CaptureStderr();
        spdlog::debug("debug-line");
        spdlog::info("info-line");
        // Buffered lines would otherwise miss the capture.
        spdlog::default_logger()->flush();
        const std::string out = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(out.find("debug-line") != std::string::npos, verbose) << out;
        EXPECT_NE(out.find("info-line"), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace engine::log
