// Tests of the crash-avoidance records: defaults, block sizes, extremes, time axis and sample text files.
#include "yq/tca/TcaRecords.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace yq;
using ::testing::ElementsAre;

// Sets members of the crash test records, calls their computing methods and checks the return
// value together with what the call leaves in the record. Sizes, text widths and extremes are
// stored in the record by those calls, so a changed text or sample shows up only after the next
// call. The sample methods work on the Samples vector as it stands, with an empty vector as their
// edge case.
TEST(TcaRecords, DefaultsAndBlockSizes)
{
    CTcaTestInfo test;
    EXPECT_EQ(test.VERNO, "T5");
    EXPECT_EQ(test.TSTTYP, "NCA");
    EXPECT_EQ(test.TEMP, -200.0);
    EXPECT_EQ(test.TOTCRV, 0);
    CTcaInstInfo inst;
    EXPECT_EQ(inst.XUNITS, "SEC");
    EXPECT_TRUE(inst.Samples.empty());
    CTcaLBeamInfo beam;
    EXPECT_THAT(beam.LOC, ::testing::Each(""));
    EXPECT_THAT(beam.ILLUM, ::testing::Each(0));
    EXPECT_EQ(beam.LOC.size(), 16u);
    EXPECT_EQ(beam.ILLUM.size(), 16u);
    CTcaAmberInfo amber;
    EXPECT_EQ(amber.ANG.size(), 4u);
    EXPECT_EQ(amber.X.size(), 4u);
    EXPECT_EQ(amber.Y.size(), 4u);
    CTcaVehInfo vehicle;
    CTcaRolloInfo rollover;

    // With the defaults the 81 bytes are 76 fixed ones plus the texts "T5" (2) and "NCA" (3). The
    // repeated call must give 81 again, so the total has to start afresh and not add to the last
    // one.
    EXPECT_EQ(test.ComputeBlockSize(), 81);
    EXPECT_EQ(test.ComputeBlockSize(), 81);
    EXPECT_EQ(test.Widths[0], 2);
    EXPECT_EQ(test.Widths[7], 3);
    EXPECT_EQ(vehicle.ComputeBlockSize(), 96);
    EXPECT_EQ(beam.ComputeBlockSize(), 160);
    EXPECT_EQ(beam.LOCWidths.size(), 16u);
    EXPECT_EQ(amber.ComputeBlockSize(), 69);
    EXPECT_EQ(rollover.ComputeBlockSize(), 53);
    // The one default text here is "SEC": 140 + 3 = 143.
    EXPECT_EQ(inst.ComputeBlockSize(), 143);
    EXPECT_EQ(inst.ComputeBlockSize(), 143);
    rollover.RLLCOM = "abc";
    EXPECT_EQ(rollover.ComputeBlockSize(), 56);

    // Texts count by their bytes, wherever they stand.
    test.TITLE = "Title";
    // 81 + 5 for the title + 3 for "dry" = 89.
    test.RDSURFD = "dry";
    EXPECT_EQ(test.ComputeBlockSize(), 89);
    EXPECT_EQ(test.Widths[1], 5);
    EXPECT_EQ(test.Widths[16], 3);
    // The last of the 16 slots is filled, so a loop that stops early would miss it: 160 + 3 + 1 =
    // 164.
    beam.LOC[15] = "L16";
    beam.DETCD = "D";
    EXPECT_EQ(beam.ComputeBlockSize(), 164);
    EXPECT_EQ(beam.LOCWidths[15], 3);
    EXPECT_EQ(beam.DETCDWidth, 1);

    // Going back to the defaults also drops the computed size, which stays 0 until the next
    // ComputeBlockSize.
    test.SetDefaults();
    EXPECT_EQ(test.TITLE, "");
    EXPECT_EQ(test.BlockSize, 0);
}

TEST(TcaRecords, CopiesCarryEveryMemberAndSamples)
{
    CTcaInstInfo a;
    a.CURNO = 7;
    a.INSAUX3 = "aux";
    a.YUNITSD = "G'S";
    a.Samples = {1.0, 2.0};
    CTcaInstInfo b = a;
    EXPECT_EQ(b.CURNO, 7);
    EXPECT_EQ(b.INSAUX3, "aux");
    EXPECT_EQ(b.YUNITSD, "G'S");
    EXPECT_THAT(b.Samples, ElementsAre(1.0, 2.0));
    // Through the reference this is a self-assignment; a copy that emptied its target first would
    // lose the samples.
    const CTcaInstInfo& same = b;
    b = same;
    EXPECT_THAT(b.Samples, ElementsAre(1.0, 2.0));
    CTcaAmberInfo amber;
    amber.X[3] = "x4";
    CTcaAmberInfo copy;
    copy = amber;
    EXPECT_EQ(copy.X[3], "x4");
}

TEST(TcaRecords, ExtremesTheFirstWinsAndNoneWithoutSamples)
{
    // Indexes count from 0. In {2, 7, 7} the maximum stays at index 1, because an equal later
    // sample does not replace the first.
    const struct {
        std::vector<double> samples;
        double minValue, minIndex, maxValue, maxIndex;
    } cases[] = {
        {{5, 3, 1}, 1, 2, 5, 0},
        {{2, 7, 7}, 2, 0, 7, 1},
        {{4.5}, 4.5, 0, 4.5, 0},
        {{1, -3, -3, 8}, -3, 1, 8, 3},
    };
    for (const auto& c : cases) {
        CTcaInstInfo inst;
        inst.Samples = c.samples;
        EXPECT_TRUE(inst.ComputeMinMax());
        EXPECT_TRUE(inst.HasExtremes);
        EXPECT_EQ(inst.MinValue, c.minValue);
        EXPECT_EQ(inst.MinIndex, c.minIndex);
        EXPECT_EQ(inst.MaxValue, c.maxValue);
        EXPECT_EQ(inst.MaxIndex, c.maxIndex);
    }
    // Extremes are computed once before the samples go, so the failing call has to clear old
    // values and not just return false.
    CTcaInstInfo empty;
    empty.Samples = {3.0};
    empty.ComputeMinMax();
    empty.Samples.clear();
    EXPECT_FALSE(empty.ComputeMinMax());
    EXPECT_FALSE(empty.HasExtremes);
    EXPECT_EQ(empty.MinValue, 0.0);
    EXPECT_EQ(empty.MaxValue, 0.0);
}

TEST(TcaRecords, TimeAxisAndLastPoint)
{
    // The first time is NFP * DELT / 1000000 = -10 * 100 / 1000000 = -0.001, and each sample adds
    // 0.0001. The axis shrinks from 5 entries to the 3 samples.
    CTcaInstInfo inst;
    inst.NFP = -10;
    inst.DELT = 100;
    inst.Samples = {0, 0, 0};
    std::vector<double> axis{9, 9, 9, 9, 9};
    const double last = inst.BuildTimeAxis(axis);
    ASSERT_EQ(axis.size(), 3u);
    EXPECT_NEAR(axis[0], -0.001, 1e-12);
    EXPECT_NEAR(axis[1], -0.0009, 1e-12);
    EXPECT_NEAR(axis[2], -0.0008, 1e-12);
    EXPECT_EQ(last, axis[2]);
    inst.Samples.clear();
    EXPECT_EQ(inst.BuildTimeAxis(axis), 0.0);
    EXPECT_TRUE(axis.empty());

    // The last point is NFP + count - 1 = 1 + 3 - 1 = 3, which replaces the 5; a second call
    // changes nothing.
    CTcaInstInfo fit;
    fit.NFP = 1;
    fit.NLP = 5;
    fit.Samples = {1, 2, 3};
    fit.FitLastPoint();
    EXPECT_EQ(fit.NLP, 3);
    fit.FitLastPoint();
    EXPECT_EQ(fit.NLP, 3);
}

TEST(TcaRecords, SampleTextFile)
{
    const platform::test::STempDir dir("tca");
    const auto path = dir.path / "samples.txt";
    platform::WriteFileAtomic(path, "1.5\r\n2\nx\n" + std::string(40, '1') + "\n");
    CTcaInstInfo inst;
    // This old sample must be gone after the read, which replaces the vector.
    inst.Samples = {9.0};
    ASSERT_TRUE(inst.ReadSampleTextFile(path.string()));
    ASSERT_EQ(inst.Samples.size(), 4u);
    EXPECT_EQ(inst.Samples[0], 1.5);
    EXPECT_EQ(inst.Samples[1], 2.0);
    EXPECT_EQ(inst.Samples[2], 0.0);
    EXPECT_DOUBLE_EQ(inst.Samples[3], 1.1111111111111111e39); // a long line is one number, not several
    std::filesystem::remove(path);
    // A file that cannot be read gives false and leaves the four earlier samples in place.
    EXPECT_FALSE(inst.ReadSampleTextFile(path.string()));
    EXPECT_EQ(inst.Samples.size(), 4u);
}
