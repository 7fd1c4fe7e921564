// Tests of the UDS-1992 file information of the signal buffer model: defaults and the float-format codes.
#include "DB APP/Quorlex/signalbuffer/UdsFileInfo.h"

#include <gtest/gtest.h>

using namespace quorlex;

TEST(UdsFileInfo, DefaultsOnThisHost)
{
    CUdsFileInfo info;
    EXPECT_EQ(info.GetFileId().GetValue(), "UDS-1992");
    EXPECT_EQ(info.GetFILEVER().GetValue(), 1);
    EXPECT_EQ(info.GetFILEFORM().GetValue(), "X-Y");
    EXPECT_EQ(info.GetNUMFORM().GetValue(), "IEEE");
    EXPECT_EQ(info.GetDIMSYS().GetValue(), "MET");
    // The codes depend on the machine: the test expects a host with format 1, IEEE, and fails on
    // one with another number format.
    EXPECT_EQ(info.GetHostFloatFormat(), 1);
    EXPECT_EQ(info.GetFileFloatFormat(), 1);
    EXPECT_EQ(info.GetHostNumberFormatText(), "IEEE");
}

TEST(UdsFileInfo, FloatFormatCodes)
{
    // Codes 1 to 3 stand for known byte patterns of a float; four bytes that match none of them
    // give 4.
    const struct {
        unsigned char bytes[4];
        int code;
    } cases[] = {{{0xC7, 0xC0, 0x9A, 0x35}, 1}, {{0x35, 0x9A, 0xC0, 0xC7}, 2}, {{0x9A, 0x36, 0xC7, 0xC0}, 3},
                 {{0, 0, 0, 0}, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(CUdsFileInfo::FloatFormatOfBytes(c.bytes), c.code);

    CUdsFileInfo vax;
    vax.SetNUMFORM("VAX");
    EXPECT_EQ(vax.GetFileFloatFormat(), 3);
    EXPECT_EQ(vax.GetFileNumberFormatText(), "VAX");
    CUdsFileInfo lower;
    // The names are matched with their case, so ieee is unknown: code 4 and the text UNKNOWN.
    lower.SetNUMFORM("ieee");
    EXPECT_EQ(lower.GetFileFloatFormat(), 4);
    EXPECT_EQ(lower.GetFileNumberFormatText(), "UNKNOWN");
    lower.NumFormField() = CWString("SUN");
    // The earlier answer 4 does not stick: once the text is SUN the next call gives 2. A known
    // code does stick, as the next object shows.
    EXPECT_EQ(lower.GetFileFloatFormat(), 2);
    CUdsFileInfo found;
    EXPECT_EQ(found.GetFileFloatFormat(), 1);
    // The format was asked for before this change, so the code 1 stays although the text now says
    // SUN. Set the text before the first query.
    found.SetNUMFORM("SUN");
    EXPECT_EQ(found.GetFileFloatFormat(), 1); // kept once found

    CUdsFileInfo copy(vax);
    EXPECT_EQ(copy.GetNUMFORM().GetValue(), "VAX");
    copy.SetDIMSYS("ENG");
    copy.SetFILEVER(CWInt(2));
    CUdsFileInfo assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetDIMSYS().GetValue(), "ENG");
    EXPECT_EQ(assigned.GetFILEVER().GetValue(), 2);
    const CUdsFileInfo& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.GetDIMSYS().GetValue(), "ENG");
    // Clear brings back the defaults of a new object, so DIMSYS is MET again and not empty.
    assigned.Clear();
    EXPECT_EQ(assigned.GetDIMSYS().GetValue(), "MET");
}
