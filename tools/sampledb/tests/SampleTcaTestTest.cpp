// The crash-avoidance sample test: a plausible approach, written by the module's writer where the archive keeps it, and read back.
#include "tools/sampledb/SampleTcaTest.h"

#include "platform/base/tests/TempDir.h"
#include "yq/tca/TcaData.h"
#include "yq/tca/TcaUDS.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// One in-memory record serves both halves: its channels are checked for a plausible braking run,
// then it is written below a temporary root and parsed into a second, empty record. The two are
// compared channel by channel. Counts are asserted before the indexing that relies on them.
TEST(SampleTcaTest, TheApproachIsWrittenIntoTheArchiveAndReadsBack)
{
    yq::CTcaData sample;
    yq::tools::FillTcaSampleTest(sample);
    ASSERT_EQ(sample.GetInsts().size(), 4u);
    // The subject brakes to a stop short of the target: the range falls and stays above 0, the speed ends at 0.
    const auto& range = sample.GetInsts()[0].Samples;
    const auto& speed = sample.GetInsts()[1].Samples;
    EXPECT_DOUBLE_EQ(range.front(), 60.0);
    EXPECT_GT(range.back(), 0.0);
    EXPECT_LT(range.back(), 10.0);
    // Read from the back the range may not fall, so in time order it never rises; equal neighbours
    // pass.
    EXPECT_TRUE(std::is_sorted(range.rbegin(), range.rend()));
    EXPECT_DOUBLE_EQ(speed.front(), 20.0);
    EXPECT_DOUBLE_EQ(speed.back(), 0.0);
    const auto& acceleration = sample.GetInsts()[2].Samples;
    // The hardest braking is 6 m/s², about -0.61 when divided by 9.81, so this channel holds g.
    EXPECT_NEAR(*std::min_element(acceleration.begin(), acceleration.end()), -6.0 / 9.81, 0.01);

    const platform::test::STempDir root("tca-sample");
    const fs::path file = yq::tools::WriteTcaSampleTest(root.path, sample);
    EXPECT_TRUE(fs::is_regular_file(root.path / "uds" / "IamZORVAyqDriverIdentifier"));
    // The folders round the test number down: 1234 gives 0 by ten thousands, 1200 by hundreds,
    // then 1234 itself.
    EXPECT_EQ(file.parent_path(), root.path / "uds" / "tcadb" / "t00000" / "t01200" / "t01234");
    EXPECT_EQ(yq::CTcaData::FindTcaUdsFile(file.parent_path().string(), 1234), file.string());

    yq::CTcaData read;
    std::vector<std::string> errors;
    ASSERT_TRUE(yq::CTcaUDS().ReadTcaUdsTestFile(file.string(), read, errors)) << (errors.empty() ? "" : errors.front());
    ASSERT_EQ(read.GetInsts().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& want = sample.GetInsts()[i];
        const auto& got = read.GetInsts()[i];
        EXPECT_EQ(got.CURNO, want.CURNO);
        EXPECT_EQ(got.CHANTYPD, want.CHANTYPD);
        ASSERT_EQ(got.Samples.size(), want.Samples.size());
        // Spot check of samples 0, 50, 100 and so on; the equal sizes asserted above keep k valid
        // in both.
        for (std::size_t k = 0; k < want.Samples.size(); k += 50)
            EXPECT_NEAR(got.Samples[k], want.Samples[k], 1e-4);
    }
    ASSERT_EQ(read.GetVehicles().size(), 2u);
    EXPECT_EQ(read.GetVehicles()[0].MAKED, "ALDERA");
}

} // namespace
