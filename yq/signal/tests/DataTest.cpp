// A channel in memory: setting samples, status, filter class, copies, and the trip through a UDS-1992 file.
#include "yq/signal/Data.h"

#include "platform/base/tests/TempDir.h"
#include "yq/signal/UDSFile.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/tests/HeapBytes.h"
#include "yq/signal/tests/UDSImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <filesystem>
#include <functional>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::ThrowsMessage;
using yq::CData;

namespace {

// A channel with a header but no samples. The setters under test build the time axis from these
// values: nlp - nfp + 1 points, del apart.
CData Channel(int nfp, int nlp, double del)
{
    CData c;
    c.SetNFP(nfp);
    c.SetNLP(nlp);
    c.SetDEL(del);
    return c;
}

TEST(Data, YDataGetsATimeAxisAndZeros)
{
    CData c = Channel(0, 999, 0.5);
    std::vector<double> y(1000);
    for (int i = 0; i < 1000; ++i)
        y[i] = i % 7 - 3.0;
    c.SetYData(y);
    ASSERT_EQ(c.GetXData().size(), 1000u);
    EXPECT_EQ(c.GetXData()[0], 0.0);
    EXPECT_EQ(c.GetXData()[999], 999 * 0.5);
    EXPECT_EQ(c.GetZData(), std::vector<double>(1000, 0.0));
    EXPECT_EQ(c.GetNumberOfPoints(), 1000);
    EXPECT_EQ(c.GetYCount(), 1000);
    EXPECT_EQ(c.GetXMax(), 499.5);
    EXPECT_EQ(c.GetYMin(), -3.0);
    EXPECT_EQ(c.GetYMax(), 3.0);
    EXPECT_EQ(c.GetZMax(), 0.0);
    EXPECT_EQ(c.GetStartTime(), 0.0);
    EXPECT_EQ(c.GetEndTime(), 499.5);

    // Later header changes leave the time span until it is computed again.
    c.SetDEL(1.0);
    double start = -1, end = -1;
    EXPECT_EQ(c.GetEndTime(), 499.5);
    c.GetTimeSpan(start, end);
    EXPECT_EQ(end, 999.0);
}

TEST(Data, StatisticsKeepTheFirstOccurrenceOfEachExtreme)
{
    // The rule one pass from the front follows; the statistics must match it bit for bit.
    const auto sequential = [](const std::vector<double>& v, double& max, double& min) {
        // Starting from the first value settles the odd cases. A leading NaN stays as both
        // extremes, because comparisons with it are false; a later NaN is passed over for the same
        // reason. Of 0.0 and -0.0 the one met first stays, since neither is greater.
        max = min = v.front();
        for (const double x : v) {
            if (x > max)
                max = x;
            if (x < min)
                min = x;
        }
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::vector<double>> cases = {
        {nan, 1, 2}, {1, nan, 3, -4, nan}, {0.0, -0.0, -0.0, 0.0, 0.0}, {-0.0, 0.0, 0.0, 0.0, 0.0, -0.0},
        {-1, -2, 0.0, -0.0, -3, -0.0, 0.0, -5, 0.0}, {1, 2, 3, 0.0, -0.0, 5, -0.0}, {7}, {2, 2, 2, 2, 2, 2, 2}};
    // Lengths 1 to 19 leave all the remainders of blocks of 2, 4, 8 or 16 values, where a pass in
    // blocks could differ from the sequential one. The first NaN is at index 6, so lengths from 7
    // on hold one behind ordinary values.
    for (int n = 1; n <= 19; ++n) {
        std::vector<double> v;
        for (int i = 0; i < n; ++i)
            v.push_back(std::sin(3.7 * i) * (i % 5 == 3 ? -0.0 : 1.0) + (i % 7 == 6 ? nan : 0.0));
        cases.push_back(v);
    }
    for (const std::vector<double>& y : cases) {
        SCOPED_TRACE(testing::PrintToString(y));
        CData c = Channel(1, static_cast<int>(y.size()), 1.0);
        c.SetYData(y);
        double max = 0, min = 0;
        sequential(y, max, min);
        // Compared as bits because == would call a NaN unequal to itself and 0.0 equal to -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(c.GetYMax()), std::bit_cast<std::uint64_t>(max));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(c.GetYMin()), std::bit_cast<std::uint64_t>(min));
    }
}

// Every failing setter gives its message and leaves the channel as it was.
TEST(Data, FailingSettersChangeNothing)
{
    const std::vector<double> none;
    const std::vector<double> five(5, 1.0), six(6, 2.0);
    // channel is the state before the call and also the expected state after it; set is the call
    // that must fail.
    struct SCase {
        const char* name;
        CData channel;
        std::function<void(CData&)> set;
        std::string message;
    };
    // Holds five points on an X of its own, 0 to 4, which does not follow from its interval of
    // 0.1. The cases can so tell a kept X from a computed one.
    CData withX = Channel(0, 4, 0.1);
    withX.SetXYData({0, 1, 2, 3, 4}, {9, 9, 9, 9, 9});
    // The messages are compared whole, with their spelling and line breaks, so a change of wording
    // in the setters must be made here too. In the case of another length, 0 to 5 makes six times
    // for five values. NFP and NLP both 0 count as not set.
    const std::vector<SCase> cases = {
        {"nothing", CData(), [&](CData& c) { c.SetData(none, none, none); }, "No X, Y or Z Siganl Data."},
        {"no DEL", Channel(0, 4, 0.0), [&](CData& c) { c.SetYData(five); }, "No x signal data and delt is zero."},
        {"no NFP and NLP", Channel(0, 0, 0.1), [&](CData& c) { c.SetYData(five); },
         "No x signal data, NFP and NLP are zero.\nSet x signal data or set NFP and NLP"},
        {"time axis of another length", Channel(0, 5, 0.1), [&](CData& c) { c.SetYData(five); }, "X and Y Counts are different"},
        {"no Y", Channel(0, 4, 0.1), [&](CData& c) { c.SetData(five, none, none); }, "No Y Signal Data"},
        {"kept X of another length", withX, [&](CData& c) { c.SetYData(six); }, "x != y signal data"},
        {"Z of another length", withX, [&](CData& c) { c.SetData(five, five, six); }, "x != y != z signal data"},
        {"no X or Y", withX, [&](CData& c) { c.SetXYData(none, none); }, "No X or Y Signal Data"},
        {"empty Y", withX, [&](CData& c) { c.SetYData(none); }, "No Y Signal Data"},
        {"no points", withX, [&](CData& c) { c.SetFromPoints({}); }, "No Information."},
        {"empty file", withX, [&](CData& c) { c.SetFromUDSFile(yq::CUDSFile()); }, "No Information."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy, so that c.channel remains to compare with after the exception.
        CData channel = c.channel;
        EXPECT_THAT([&] { c.set(channel); }, ThrowsMessage<std::logic_error>(c.message));
        EXPECT_EQ(channel.GetXData(), c.channel.GetXData());
        EXPECT_EQ(channel.GetYData(), c.channel.GetYData());
        EXPECT_EQ(channel.GetZData(), c.channel.GetZData());
        EXPECT_EQ(channel.GetNumberOfPoints(), c.channel.GetNumberOfPoints());
        EXPECT_EQ(channel.GetFileForm(), c.channel.GetFileForm());
    }
}

TEST(Data, SettersKeepOrReplaceEachArray)
{
    CData c = Channel(0, 2, 1.0);
    c.SetXYData({10, 20, 30}, {1, 2, 3});
    c.SetYData({4, 5, 6}); // keeps X and Z
    EXPECT_EQ(c.GetXData(), (std::vector<double>{10, 20, 30}));
    // Empty arrays mean that the channel keeps its own, so X and Y stay and Z alone is replaced.
    c.SetData({}, {}, {7, 8, 9});
    EXPECT_EQ(c.GetZData(), (std::vector<double>{7, 8, 9}));
    EXPECT_EQ(c.GetZMin(), 7.0);
    // Arrays of the channel itself may be handed back in any role.
    c.SetData(c.GetYData(), c.GetXData(), c.GetZData());
    EXPECT_EQ(c.GetXData(), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(c.GetYData(), (std::vector<double>{10, 20, 30}));

    const yq::PointList points = {std::make_shared<yq::CPoint<double>>(1.0, 2.0, 3.0),
                                  std::make_shared<yq::CPoint<double>>(4.0, 5.0, 6.0)};
    // Two points are given, but the header still says 0 to 2, so 3 is returned; GetPoints below
    // follows the arrays and has 2.
    EXPECT_EQ(c.SetFromPoints(points), 3); // the number of points comes from the header
    EXPECT_EQ(c.GetZData(), (std::vector<double>{3, 6}));
    EXPECT_EQ(c.GetPoints().size(), 2u);
    EXPECT_EQ(c.GetPoints()[1]->GetZ(), 6.0);
}

TEST(Data, StatusTexts)
{
    // Abbreviations are matched without regard to case and replaced by their long text; text that
    // is not in the list is stored in upper case. Blanks in front are not removed, so " am" is no
    // abbreviation. The spellings are those the channel stores and must be kept as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"am", "AS MEASURED"}, {"As Measured", "AS MEASURED"}, {"cm", "COMPUTED"}, {"DFT", "DFT"},
        {"cf", "CHANNEL FAILED"}, {"sf", "SYSTEM FAILED"}, {"filtered", "FILTERED"}, {"aligend", "ALIGEND"},
        {"modified", "MODIFIED"}, {"mn", "MEANINGLESS"}, {"no", "NO DATA"}, {"qd", "QUESTIONABLE DATA"},
        {"subsampled", "SUBSAMPLED"}, {"sc", "SCALING FACTOR"}, {"scaled", "SCALING FACTOR"},
        {"Truncated", "TRUNCATED"}, {"un", "NOT KNOW"}, {"", ""},
        {"Corrected for Condyle Offset", "CORRECTED FOR CONDYLE OFFSET"}, {" am", " AM"},
    };
    CData c;
    for (const auto& [given, status] : cases) {
        c.SetStatus(given);
        EXPECT_EQ(c.GetStatusText(), status) << given;
    }
}

TEST(Data, FilterClassesAndPointCounts)
{
    // A cutoff other than 0 decides before the prefilter: 1650 with 100 gives 60, not 1000. The
    // value 1001 stands for no matching class, as for 1700, 90, 110 or no frequency at all, while
    // 1630.5 is still near enough to 1650 for 1000.
    const std::tuple<double, double, int> classes[] = {
        {1650, 0, 1000}, {1650, 100, 60}, {0, 300, 180}, {1700, 0, 1001}, {1000, 0, 600},
        {90, 0, 1001}, {0, 110, 1001}, {1630.5, 0, 1000}, {0, 0, 1001},
    };
    for (const auto& [prefilter, cutoff, expected] : classes)
        EXPECT_EQ(CData::CfcFromFrequency(prefilter, cutoff), expected) << prefilter << " " << cutoff;
    // The count is nlp - nfp + 1, so -10 to 239 gives 250. Two zeros mean an unset header and give
    // 0, though 5 to 5 gives 1; a reversed range gives 0. The full int range would have 2^32
    // points and is held at INT32_MAX.
    const std::tuple<int, int, int> counts[] = {
        {5, 5, 1}, {0, 0, 0}, {7, 3, 0}, {-10, 239, 250}, {INT32_MIN, INT32_MAX, INT32_MAX},
    };
    for (const auto& [nfp, nlp, expected] : counts)
        EXPECT_EQ(CData::CountPoints(nfp, nlp), expected) << nfp << " " << nlp;
    EXPECT_EQ(CData().GetFilterClass(), 1001);
}

TEST(Data, CopiesCarryAllButThePoints)
{
    auto source = std::make_shared<CData>(Channel(0, 1, 0.5));
    source->SetYData({1.0, 2.0});
    source->SetStatus("am");
    source->SetLegend("legend");
    // A new channel is selected, as the last line of this test shows, so false in the copy proves
    // that the flag was carried over.
    source->SetSelected(false);
    source->SetModified();
    source->SetMarkTime1(12.0);
    source->SetCLIP3M(55.0);
    source->SetFilterClass(180);
    source->SetReserved2("kept");
    // Asks for the points before copying, so that the source has its two when the copy and the
    // assignment are made.
    ASSERT_EQ(source->GetPoints().size(), 2u);

    CData copy(*source);
    EXPECT_EQ(copy.GetYData(), source->GetYData());
    EXPECT_EQ(copy.GetStatusText(), "AS MEASURED");
    EXPECT_EQ(copy.GetLegend(), "legend");
    EXPECT_FALSE(copy.IsSelected());
    EXPECT_TRUE(copy.IsModified());
    EXPECT_EQ(copy.GetMarkTime1(), 12.0);
    EXPECT_EQ(copy.GetCLIP3M(), 55.0);
    EXPECT_EQ(copy.GetFilterClass(), 180);
    EXPECT_EQ(copy.GetReserved2(), "kept");
    EXPECT_EQ(copy.GetDEL(), 0.5);

    CData target = Channel(0, 2, 1.0);
    target.SetYData({7.0, 8.0, 9.0});
    // The reference is taken before the assignment. It must still show the target's three points
    // afterwards, although the samples are by then the two of the source.
    const yq::PointList& points = target.GetPoints();
    target.AssignFrom(source);
    EXPECT_EQ(target.GetYData(), source->GetYData());
    EXPECT_EQ(points.size(), 3u); // an assignment keeps the target's points
    EXPECT_TRUE(CData().IsSelected());
}

// Decodes an image from memory and builds a channel from it. Decode is given bytes alone, so the
// file name, path and label are set by hand to show that the channel takes them over.
CData ReadChannel(const yq::test::CImage& image)
{
    yq::CUDSFile file;
    file.Decode(image.Get().data(), image.Get().size());
    file.SetFileName("17.uds");
    file.SetPath("/data/4711");
    file.SetSignalLabel("HEAD");
    CData c;
    const int points = c.SetFromUDSFile(file);
    EXPECT_EQ(points, c.GetNumberOfPoints());
    return c;
}

TEST(Data, BuiltFromAFileObject)
{
    yq::test::SChannel s;
    // Samples -50 to 199 make 250 points, and the time axis starts before zero.
    s.nfp = -50;
    s.nlp = 199;
    yq::test::CImage image = yq::test::Build(s);
    image.Real(371, 81.5f);                   // CLIP3M
    image.Real(512 + 298, 0.0f);              // FCUT 0: the class comes from PREFIL 1650
    const CData c = ReadChannel(image);
    EXPECT_EQ(c.GetNumberOfPoints(), 250);
    EXPECT_EQ(c.GetFilterClass(), 1000);
    EXPECT_EQ(c.GetStatusText(), "AS MEASURED");
    // 81.5 and 512.25 have exact four-byte forms, so they can be compared without a tolerance.
    EXPECT_EQ(c.GetCLIP3M(), 81.5);
    EXPECT_EQ(c.GetHIC(), 512.25);
    // The file holds the interval as a four-byte real. Widened to double it is not 0.0001, so the
    // expected values take the same way through float.
    EXPECT_EQ(c.GetDEL(), static_cast<double>(0.0001f));
    EXPECT_EQ(c.GetStartTime(), -50 * static_cast<double>(0.0001f));
    EXPECT_EQ(c.GetFileName(), "17.uds");
    EXPECT_EQ(c.GetPath(), "/data/4711");
    EXPECT_EQ(c.GetSignalLabel(), "HEAD");
    EXPECT_EQ(c.GetYMax(), s.Y(249));
    EXPECT_EQ(c.GetZData(), std::vector<double>(250, 0.0));
}

TEST(Data, SavedAsYOrXYByTheSampleInterval)
{
    platform::test::STempDir dir;
    // A sample interval other than zero selects the "Y" form, which stores no X; the channel
    // further down has interval 0 and is saved as "X-Y".
    CData c = Channel(2, 4, 0.1);
    c.SetXYData({7.0, 8.0, 9.0}, {1.0, 2.0, 3.0}); // X not on the time grid: lost in the "Y" form
    c.SetCLIP3M(33.0);
    c.SetStatus("qd");
    // One third has no exact float, so the comparison below shows the narrowing on the way to the
    // file.
    c.SetHIC(1.0 / 3.0);
    const std::string evenPath = (dir.path / "even.uds").string();
    c.SaveAsUDS(evenPath);
    yq::CUDSFile even;
    even.Read(evenPath);
    EXPECT_EQ(even.GetFileForm(), "Y");
    EXPECT_EQ(even.GetNumForm(), "IEEE");
    EXPECT_EQ(even.GetStatus(), "QUESTIONABLE DATA");
    EXPECT_EQ(even.GetCLIP3M(), 33.0f);
    EXPECT_EQ(even.GetHIC(), static_cast<float>(1.0 / 3.0));
    // X is rebuilt from the header: the second point has index 2 + 1 = 3, and 3 times the interval
    // is about 0.3, not the 8.0 that was set. The product is taken in float, which the expected
    // value repeats.
    EXPECT_EQ(even.GetPointsRef()[1]->GetX(), static_cast<double>(3.0f * 0.1f));
    CData back;
    back.SetFromUDSFile(even);
    // 1, 2 and 3 are exact as floats, so Y comes back equal although it was stored in four bytes.
    EXPECT_EQ(back.GetYData(), c.GetYData());

    CData xy = Channel(0, 2, 0.0);
    xy.SetXYData({7.0, 8.5, 9.0}, {1.0, 2.0, 3.0});
    // Big-endian output is what makes the number form "SUN" instead of "IEEE".
    xy.SetBigEndian(true);
    const std::string xyPath = (dir.path / "xy.uds").string();
    xy.SaveAsUDS(xyPath);
    yq::CUDSFile uneven;
    uneven.Read(xyPath);
    EXPECT_EQ(uneven.GetFileForm(), "X-Y");
    EXPECT_EQ(uneven.GetNumForm(), "SUN");
    EXPECT_EQ(uneven.GetPointsRef()[1]->GetX(), 8.5);

    // The directory "none" does not exist. The expected message joins the program's own text, the
    // path and the system's reason.
    EXPECT_THAT([&] { xy.SaveAsUDS((dir.path / "none" / "a.uds").string()); },
                ThrowsMessage<std::logic_error>("Failure to open file for writing.\nCannot write \"" +
                                                (dir.path / "none" / "a.uds").string() +
                                                "\": No such file or directory"));
    // An empty channel has NFP = NLP = 0 and is refused for its header, even though the path can
    // be written.
    EXPECT_THAT([&] { CData().SaveAsUDS(xyPath); }, ThrowsMessage<std::logic_error>("Equal array indices, NFP = NLP"));
}

// The Z of an ordinary channel is zeros: each way a channel gets its samples
// keeps them as their count, so that a long channel costs its X and Y; asked
// for, Z is as many zeros as before.
TEST(Data, ZerosOfZAreHeldAsTheirCount)
{
    // Without a counted heap the limits below would prove nothing, so the test is skipped instead
    // of passing.
    if (!yq::test::HeapIsCounted())
        GTEST_SKIP() << "the sanitizer's heap is not counted";
    constexpr std::size_t kPoints = 1'000'000;
    // One column of a million doubles takes 8 MB; the limits below are given in columns.
    constexpr std::size_t kColumn = kPoints * sizeof(double);
    const std::vector<double> y(kPoints, 2.5);
    // The times of the grid have the interval of the header, 0.0001, which is also the interval
    // passed to Resample.
    std::vector<double> grid(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i)
        grid[i] = static_cast<double>(i) * 0.0001;
    struct SCase {
        const char* name;
        // The columns the channel then holds, made or taken over.
        std::size_t columns;
        std::function<void(yq::CNSignal&)> fill;
    };
    const SCase cases[] = {
        {"a file's samples taken over", 2,
         [&](yq::CNSignal& c) {
             yq::CUDSFile file;
             file.SetNFP(0);
             file.SetNLP(static_cast<int>(kPoints) - 1);
             file.SetSamples(std::vector<double>(kPoints), std::vector<double>(y));
             // Measured with the file's X and Y already allocated. Taking them over may then add
             // at most an eighth of a column, 1 MB, so copying a column or filling a Z of 8 MB
             // would fail.
             const std::size_t before = yq::test::HeapBytes();
             c.SetFromUDSFile(std::move(file));
             EXPECT_LT(yq::test::HeapBytes(), before + kColumn / 8);
         }},
        {"Y on the time grid", 2, [&](yq::CNSignal& c) { c.SetYData(y); }},
        {"X and Y", 2, [&](yq::CNSignal& c) { c.SetXYData(y, y); }},
        {"resampled", 2,
         [&](yq::CNSignal& c) {
             c.SetXYData(grid, y);
             c.Resample(0.0001);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        yq::CNSignal channel;
        channel.SetNFP(0);
        channel.SetNLP(static_cast<int>(kPoints) - 1);
        channel.SetDEL(0.0001);
        // Measured after the header is set, so what is counted is the samples.
        const std::size_t before = yq::test::HeapBytes();
        c.fill(channel);
        // With two columns the limit is 17 MB above the start. X and Y take 16 MB; a stored Z
        // would bring it to 24 MB. The margin of 1 MB leaves room for small allocations.
        EXPECT_LT(yq::test::HeapBytes(), before + c.columns * kColumn + kColumn / 8);
        // The extremes of Z must be right although the zeros have not been asked for yet.
        EXPECT_EQ(channel.GetZMax(), 0.0);
        EXPECT_EQ(channel.GetZMin(), 0.0);
        // Copied while Z has not been asked for, so the copy must carry the count and give its
        // million zeros by itself, and the channel must still give its own afterwards.
        const yq::CNSignal copy = channel;
        EXPECT_EQ(copy.GetZData(), std::vector<double>(kPoints, 0.0));
        EXPECT_EQ(channel.GetZData(), std::vector<double>(kPoints, 0.0));
    }
}

} // namespace
