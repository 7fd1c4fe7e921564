// Tests of the crash-avoidance test container: clearing, finding the test's channel file, curve lookups.
#include "yq/tca/TcaData.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "yq/tca/TcaUDS.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace yq;

namespace {

using platform::test::STempDir;

// An empty-looking file of the name in the folder.
void Touch(const STempDir& dir, const std::string& name) { platform::WriteFileAtomic(dir.path / name, "x"); }

// Only the curve number is set. The order given is kept, duplicates included, because the lookups
// below depend on it.
std::vector<CTcaInstInfo> Channels(std::initializer_list<int> curnos)
{
    std::vector<CTcaInstInfo> list;
    for (int c : curnos) {
        list.emplace_back();
        list.back().CURNO = c;
    }
    return list;
}

} // namespace

// Fills each kind of record first, so that an empty list after Clear means something. Records,
// test number and combinations go; the file name built earlier and the messages stay.
TEST(TcaData, ClearKeepsTheWorkingState)
{
    CTcaData data;
    data.EnsureTestInfo();
    data.EnsureLowerBeam();
    data.GetVehicles().resize(2);
    data.GetAmbers().resize(1);
    data.GetRollovers().resize(1);
    data.GetInsts().resize(3);
    data.GetTexts().resize(1);
    data.SetTestNumber(77);
    data.BuildUdsFileName();
    data.GetMessages().push_back("kept");
    // Has to follow the resizing of the channels; the pair set next gives Clear something to
    // remove.
    data.ResizeCombinationLists();
    data.GetPairCombinations()[0] = {1, 2};
    data.Clear();
    EXPECT_EQ(data.GetTestInfo(), nullptr);
    EXPECT_EQ(data.GetLowerBeam(), nullptr);
    EXPECT_TRUE(data.GetVehicles().empty());
    EXPECT_TRUE(data.GetAmbers().empty());
    EXPECT_TRUE(data.GetRollovers().empty());
    EXPECT_TRUE(data.GetInsts().empty());
    EXPECT_TRUE(data.GetTexts().empty());
    EXPECT_TRUE(data.GetPairCombinations().empty());
    EXPECT_EQ(data.GetTestNumber(), 0);
    // Still the name built before Clear. Its blank vehicle gives eleven zeros, 4 + 3 + 2 + 2, and
    // the missing TSTCFN gives the underscores.
    EXPECT_EQ(data.GetUdsFileName(), "t00077___00000000000.uds");
    EXPECT_EQ(data.GetMessages().size(), 1u);
}

TEST(TcaData, FindTcaUdsFileInAFolder)
{
    STempDir dir;
    const std::string folder = dir.path.string();
    EXPECT_EQ(CTcaData::FindTcaUdsFile(folder, 1234), "");
    Touch(dir, "T01234FCW20150AB0C4D.uds");  // capital T
    Touch(dir, "t1234FCW20150AB0C4D.uds");   // 23 characters
    Touch(dir, "t01235FCW20150AB0C4D.uds");  // another test
    // None of the three fits: the first letter must be a small t, the name must have 24
    // characters, and the five digits must be those of the test.
    EXPECT_EQ(CTcaData::FindTcaUdsFile(folder, 1234), "");
    Touch(dir, "t01234FCW2016xAB0C4D.UDS");
    Touch(dir, "t01234FCW2015xAB0C4D.UDS");
    // The extension may be in capitals. Of two matches the one that sorts first is returned, 2015
    // before 2016, although it was created later.
    EXPECT_EQ(CTcaData::FindTcaUdsFile(folder, 1234), folder + "/t01234FCW2015xAB0C4D.UDS");
    // A slash at the end of the folder is not doubled in the result.
    EXPECT_EQ(CTcaData::FindTcaUdsFile(folder + "/", 1234), folder + "/t01234FCW2015xAB0C4D.UDS");

    // A folder of its own, so that the only candidate is a name whose number is padded with a
    // blank instead of a zero.
    STempDir blank;
    platform::WriteFileAtomic(blank.path / "t 1234FCW20150AB0C4D.uds", "x");
    EXPECT_EQ(CTcaData::FindTcaUdsFile(blank.path.string(), 1234), (blank.path / "t 1234FCW20150AB0C4D.uds").string());
    EXPECT_EQ(CTcaData::FindTcaUdsFile("", 1234), "");
}

TEST(TcaData, CurveLookupsOnSortedAndUnsortedLists)
{
    // Traced for curve 3 in {3, 1, 5}: the walk starts at index 2, finds 5, steps down to 1, which
    // is smaller than 3, and stops with -1 although index 0 matches. For curve 5 in {1, 5} the
    // start index 4 lies behind the list, which has its own result, kCurveAboveChannels.
    const struct {
        std::vector<CTcaInstInfo> list;
        int curve;
        int byIndex;   // FindCurveIndex: searches the whole list from the first try
        int byChannel; // FindCurveChannelIndex: walks from n - 1 as in a list in curve order
    } cases[] = {
        {Channels({1, 2, 3, 4, 5}), 4, 3, 3},
        {Channels({2, 3, 4}), 2, 0, 0},
        {Channels({1, 3, 4}), 2, -1, -1},
        {Channels({1, 3, 4}), 3, 1, 1},
        {Channels({1, 1, 2}), 2, 2, 2},
        {Channels({3, 1, 5}), 3, 0, -1},    // unsorted: the walk down stops at the first smaller number
        {Channels({1, 1, 5, 2}), 2, 3, -1}, // and the walk up at the first larger one
        {Channels({3, 1, 2}), 1, -1, -1},
        {Channels({1, 5}), 5, 1, CTcaUDS::kCurveAboveChannels},
        {Channels({1, 2}), 0, -1, -1},
        {Channels({}), 1, -1, CTcaUDS::kCurveAboveChannels},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        CTcaData data;
        data.GetInsts() = c.list;
        EXPECT_EQ(data.FindCurveIndex(c.curve), c.byIndex);
        EXPECT_EQ(CTcaUDS::FindCurveChannelIndex(c.list, c.curve), c.byChannel);
    }
}
