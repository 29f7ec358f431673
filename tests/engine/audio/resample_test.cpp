/*
 * Tests resampleFrames on a small stereo ramp at normal, double and half pitch, comparing whole
 * sample lists.
 */
#include "engine/audio/resample.h"

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

struct ResampleCase {
    double pitch;
    std::vector<int16_t> expected;
};

void PrintTo(const ResampleCase& c, std::ostream* os) {
    *os << "pitch " << c.pitch;
}

class Resample : public ::testing::TestWithParam<ResampleCase> {};

// Four stereo frames, the right channel the left one negated.
const std::vector<int16_t> kRamp{0, 0, 100, -100, 200, -200, 300, -300};

// Pitch is the step through the source, so 2 keeps frames 0 and 2. At 0.5 the four frames become
// eight, with midpoints such as 50 between 0 and 100; the last position, 3.5, has no next frame
// and repeats 300. Mixing up the channels would break the signs.
TEST_P(Resample, KeepsChannelsApartAndInterpolatesBetweenFrames) {
    EXPECT_EQ(resampleFrames(kRamp, 2, GetParam().pitch), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pitches, Resample,
                         ::testing::Values(ResampleCase{1, kRamp}, ResampleCase{2, {0, 0, 200, -200}},
                                           ResampleCase{0.5,
                                                        {0, 0, 50, -50, 100, -100, 150, -150, 200, -200, 250,
                                                         -250, 300, -300, 300, -300}}));

}  // namespace
}  // namespace engine::detail
