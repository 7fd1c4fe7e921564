// Tests of the instrument records: the three levels, what each level's Clear and Copy cover, the letters and the file name.
#include "DB APP/Quorlex/signalbuffer/InstInfo.h"

#include "FieldHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace quorlex;
using namespace quorlex::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Checks a record built of three levels, CBioInstInfo, CUdsInstInfo and CInstInfo, each with its
// own field table. FillAll gives every table field a value, then the tests clear, copy or assign
// and ask the tables which fields are empty, filled or different. The tables mark what Clear and
// Copy cover, and the tests hold the real behaviour against those marks. The last test checks how
// the file name is put together from numbers and code letters.
void FillAll(CInstInfo& inst, int seed)
{
    FillFields<CBioInstInfo>(inst, CBioInstInfo::Fields(), seed);
    // The steps of 100 exceed the 17 and 24 fields of the lower levels, so no number is used on
    // two levels. Seed 1 gives 2 to 18, 102 to 125 and 202 to 234.
    FillFields<CUdsInstInfo>(inst, CUdsInstInfo::Fields(), seed + 100);
    FillFields<CInstInfo>(inst, CInstInfo::Fields(), seed + 200);
    inst.PlainInt = seed;
}

} // namespace

TEST(InstInfo, LevelsAndTheirTables)
{
    EXPECT_EQ(CBioInstInfo::Fields().size(), 17u);
    EXPECT_EQ(CUdsInstInfo::Fields().size(), 24u);
    EXPECT_EQ(CInstInfo::Fields().size(), 33u);
    // These nine fields and Field29 carry no cover bit, and the same names return below as the
    // ones that Clear leaves filled and copying leaves out. A change of a cover mark must be
    // followed in all those lists.
    EXPECT_THAT(Uncovered(CUdsInstInfo::Fields(), kBoth),
                ElementsAre("UdsField11", "ID2", "ID3", "ID4", "ID5", "RD2", "RD3", "RD4", "RD5"));
    EXPECT_THAT(Uncovered(CInstInfo::Fields(), kBoth), ElementsAre("Field29"));

    const CInstInfo fresh;
    // PlainInt and Field33 start with real values, -1 and 1.0, so Field33 shows up as filled even
    // in a fresh record.
    EXPECT_EQ(fresh.PlainInt, -1);
    EXPECT_EQ(fresh.Field33.GetValue(), 1.0);
    EXPECT_THAT(FieldNames<CInstInfo>(fresh, CInstInfo::Fields(), false), ElementsAre("Field33"));
    EXPECT_THAT(FieldNames<CUdsInstInfo>(fresh, CUdsInstInfo::Fields(), false), IsEmpty());
    EXPECT_THAT(FieldNames<CBioInstInfo>(fresh, CBioInstInfo::Fields(), false), IsEmpty());
}

TEST(InstInfo, ClearThroughTheTableEmptiesOneLevel)
{
    CInstInfo inst;
    FillAll(inst, 1);
    CBioInstInfo& base = inst;
    base.Clear(); // the most derived level's Clear
    EXPECT_EQ(inst.PlainInt, -1);
    EXPECT_EQ(inst.Field33.GetValue(), 1.0);
    // The two names are here for different reasons: Field29 is not covered and keeps its old
    // value, while Field33 was reset to its default 1.0.
    EXPECT_THAT(FieldNames<CInstInfo>(inst, CInstInfo::Fields(), false), ElementsAre("Field29", "Field33"));
    // No field of the lower levels is empty, so Clear on the full record works on its own level
    // only and does not call down.
    EXPECT_THAT(FieldNames<CUdsInstInfo>(inst, CUdsInstInfo::Fields(), true), IsEmpty());
    EXPECT_THAT(FieldNames<CBioInstInfo>(inst, CBioInstInfo::Fields(), true), IsEmpty());

    CUdsInstInfo uds;
    FillFields<CUdsInstInfo>(uds, CUdsInstInfo::Fields(), 0);
    uds.Clear();
    EXPECT_THAT(FieldNames<CUdsInstInfo>(uds, CUdsInstInfo::Fields(), false),
                ElementsAre("UdsField11", "ID2", "ID3", "ID4", "ID5", "RD2", "RD3", "RD4", "RD5"));
    CBioInstInfo bio;
    bio.CALDAT = std::string("05/JAN/2017");
    bio.Clear();
    EXPECT_TRUE(bio.CALDAT.IsEmpty());
}

TEST(InstInfo, CopiesByLevel)
{
    CInstInfo source;
    FillAll(source, 1);
    const CInstInfo copy(source);
    EXPECT_EQ(copy.PlainInt, 1);
    // The copy is a new object, so a field that copying leaves out shows as empty here, although
    // the source has it filled.
    EXPECT_THAT(FieldNames<CInstInfo>(copy, CInstInfo::Fields(), true), ElementsAre("Field29"));
    EXPECT_THAT(FieldNames<CUdsInstInfo>(copy, CUdsInstInfo::Fields(), true),
                ElementsAre("UdsField11", "ID2", "ID3", "ID4", "ID5", "RD2", "RD3", "RD4", "RD5"));
    EXPECT_THAT(DifferentFields<CBioInstInfo>(copy, source, CBioInstInfo::Fields()), IsEmpty());
    EXPECT_EQ(copy.CALDAT.GetText(), source.CALDAT.GetText());

    // The base level's assignment copies the base level alone.
    CInstInfo target;
    CBioInstInfo& base = target;
    base = static_cast<const CBioInstInfo&>(source);
    EXPECT_THAT(DifferentFields<CBioInstInfo>(target, source, CBioInstInfo::Fields()), IsEmpty());
    // The upper levels of the target still look like a fresh record, with Field33 at its default.
    EXPECT_THAT(FieldNames<CUdsInstInfo>(target, CUdsInstInfo::Fields(), false), IsEmpty());
    EXPECT_THAT(FieldNames<CInstInfo>(target, CInstInfo::Fields(), false), ElementsAre("Field33"));

    CInstInfo kept;
    // Seed 50 puts every table field 49 numbers away from the source, so a field that assignment
    // leaves out keeps its old value and shows up as different.
    FillAll(kept, 50);
    kept = source;
    EXPECT_THAT(DifferentFields<CInstInfo>(kept, source, CInstInfo::Fields()), ElementsAre("Field29"));
    EXPECT_THAT(DifferentFields<CUdsInstInfo>(kept, source, CUdsInstInfo::Fields()),
                ElementsAre("UdsField11", "ID2", "ID3", "ID4", "ID5", "RD2", "RD3", "RD4", "RD5"));
    CInstInfo& alias = kept;
    kept = alias;
    EXPECT_EQ(kept.PlainInt, 1);
}

TEST(InstInfo, FileNameAndLetters)
{
    // The name is the small letter, the test number in five digits, an underscore, the curve
    // number in three, the units letter, the status letter and a last character: V, 123, 7, MM and
    // AM give v, 00123, _, 007, d, a, 0. A test number of 0 or an empty curve number drops its
    // digits, but the underscore stays.
    const struct {
        char letter;
        int test;
        int curve; // 0: empty
        const char* units;
        const char* status;
        const char* name;
    } cases[] = {{'V', 123, 7, "MM", "AM", "v00123_007da0.uds"},
                 {'V', 123, 0, "MM", "AM", "v00123_da0.uds"},
                 {'V', 0, 7, "MM", "AM", "v_007da0.uds"},
                 {'B', 99999, 999, "G'S", "CM", "b99999_999ac0.uds"},
                 {'t', 5, 12, "NWT", "QX", "t00005_012fq0.uds"}};
    for (const auto& c : cases) {
        CInstInfo inst;
        if (c.curve)
            inst.SetCURNO(CWInt(c.curve));
        inst.SetYUNITS(CWString(c.units));
        inst.SetDASTAT(CWString(c.status));
        EXPECT_EQ(inst.BuildUdsFileName(c.letter, CWInt(c.test)).GetValue(), c.name);
        // The name is both answered and kept in the record, so building it changes the record.
        EXPECT_EQ(inst.UdsFileName.GetValue(), c.name);
    }
    // The whole code decides, not its first letter: NWT gives f but NWM gives t. Case counts too,
    // as g's gives the underscore while G'S gave a in the names above.
    const std::pair<const char*, char> units[] = {{"NWT", 'f'}, {"NWM", 't'}, {"K", '_'}, {"g's", '_'},
                                                  {"MM", 'd'},  {"DEG", 'd'}, {"LXF", 't'}, {"E", '_'}};
    for (const auto& [code, letter] : units)
        EXPECT_EQ(CInstInfo::UnitsLetter(CWString(code)), letter) << code;
    // The letter is not always the first of the code: NX gives f. An unknown code such as ZZ gives
    // the underscore.
    const std::pair<const char*, char> statuses[] = {{"ABC", 'a'}, {"AB", 'a'}, {"CM", 'c'}, {"QX", 'q'},
                                                     {"SC", 's'},  {"NX", 'f'}, {"ZZ", '_'}};
    for (const auto& [code, letter] : statuses)
        EXPECT_EQ(CInstInfo::StatusLetter(CWString(code)), letter) << code;
    // The values sit at the edges of the bands: 14.99 is still 0 and 15 is already a. Exactly 1000
    // belongs to neither neighbour and gives the underscore, while 1000.1 gives g.
    const std::pair<double, char> bands[] = {{14.99, '0'}, {15, 'a'}, {59.9, 'b'}, {99, 'c'}, {299, 'd'},
                                             {499, 'e'},   {999.9, 'f'}, {1000, '_'}, {1000.1, 'g'}};
    for (const auto& [value, letter] : bands)
        EXPECT_EQ(CInstInfo::ValueBandLetter(CWDouble(value)), letter) << value;
    // A null value gives 0, as small values do, but a NaN gives the underscore, so the two must
    // not be treated alike.
    EXPECT_EQ(CInstInfo::ValueBandLetter(CWDouble()), '0');
    CWDouble nan;
    nan.SetValue(std::nan(""));
    EXPECT_EQ(CInstInfo::ValueBandLetter(nan), '_');
}
