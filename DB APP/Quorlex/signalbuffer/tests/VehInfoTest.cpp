// Tests of the vehicle records: the two classes' Clear and Copy, the description fields they pass over, and the year setter.
#include "DB APP/Quorlex/signalbuffer/VehInfo.h"

#include "FieldHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quorlex;
using namespace quorlex::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fields of CVehInfo that its Clear and Copy both pass over. The names stand in table order,
// because the tests compare the lists element by element.
const std::vector<std::string> kDescriptions = {"ENGINED", "TRANSMD", "STRSEPD", "COLMECD",
                                                "MODINDD", "BMPENGD", "SILENGD", "APLENGD"};

// Fills the fields of both classes. The second seed is shifted by 100 so that the two tables don't
// start from the same one.
void FillAll(CVehInfo& v, int seed)
{
    FillFields<CBaseVeh>(v, CBaseVeh::Fields(), seed);
    FillFields<CVehInfo>(v, CVehInfo::Fields(), seed + 100);
}

} // namespace

TEST(VehInfo, ANewRecordIsEmpty)
{
    // The 95 fields are the sum of both tables; a field moved from one class to the other does not
    // change it.
    EXPECT_EQ(CBaseVeh::Fields().size() + CVehInfo::Fields().size(), 95u);
    const CVehInfo v;
    EXPECT_THAT(FieldNames<CBaseVeh>(v, CBaseVeh::Fields(), false), IsEmpty());
    EXPECT_THAT(FieldNames<CVehInfo>(v, CVehInfo::Fields(), false), IsEmpty());
    EXPECT_EQ(v.PlainInt, -1);
    EXPECT_TRUE(v.TextList.empty());
    // The uncovered names of the derived class and of the base are separate lists, as each class
    // has its own table.
    EXPECT_EQ(Uncovered(CVehInfo::Fields(), kBoth), kDescriptions);
    EXPECT_THAT(Uncovered(CBaseVeh::Fields(), kBoth), ElementsAre("ExtraText2", "ExtraText3"));
}

TEST(VehInfo, ClearByClass)
{
    CVehInfo v;
    FillAll(v, 0);
    // The plain members stand outside the tables, so they are set by hand to see which Clear
    // resets them.
    v.PlainText1 = v.PlainText2 = v.PlainText3 = "p";
    v.PlainInt = 5;
    // Clear of CVehInfo does not call the base's: it empties its own fields and PlainText3, and
    // VEHNO and the other base fields keep their values.
    v.Clear();
    EXPECT_EQ(FieldNames<CVehInfo>(v, CVehInfo::Fields(), false), kDescriptions);
    EXPECT_THAT(FieldNames<CBaseVeh>(v, CBaseVeh::Fields(), true), IsEmpty()); // VEHNO to VIN untouched
    EXPECT_EQ(v.PlainText3, "");
    // The base part needs this qualified call. It also sets PlainInt back to -1 and empties
    // PlainText1.
    v.CBaseVeh::Clear();
    EXPECT_THAT(FieldNames<CBaseVeh>(v, CBaseVeh::Fields(), false), ElementsAre("ExtraText2", "ExtraText3"));
    EXPECT_EQ(v.PlainInt, -1);
    EXPECT_EQ(v.PlainText1, "");
    // PlainText2 survives both calls, as do the descriptions and two extra texts, so a record
    // cleared twice is not like a new one.
    EXPECT_EQ(v.PlainText2, "p");
}

TEST(VehInfo, CopyByClass)
{
    CVehInfo source;
    FillAll(source, 0);
    source.PlainInt = 9;
    CVehInfo target;
    FillAll(target, 500);
    // Unlike Clear, Copy of the derived class also takes the base fields. Seed 500 gives the
    // target other values, so what it keeps shows as a difference.
    target.Copy(source);
    EXPECT_EQ(DifferentFields<CVehInfo>(target, source, CVehInfo::Fields()), kDescriptions);
    EXPECT_THAT(DifferentFields<CBaseVeh>(target, source, CBaseVeh::Fields()), ElementsAre("ExtraText2", "ExtraText3"));
    EXPECT_EQ(target.PlainInt, 9);
    const CVehInfo copy(source);
    // In a copy-constructed record the descriptions are empty, since there was no earlier value to
    // keep.
    EXPECT_EQ(FieldNames<CVehInfo>(copy, CVehInfo::Fields(), true), kDescriptions);
    EXPECT_EQ(copy.PlainInt, 9);

    // Assigned as a base record, only the base fields come.
    CVehInfo baseOnly;
    CBaseVeh& base = baseOnly;
    // The cast and the base reference select the assignment of CBaseVeh, which leaves the fields
    // of CVehInfo as they were.
    base = static_cast<const CBaseVeh&>(source);
    EXPECT_THAT(FieldNames<CVehInfo>(baseOnly, CVehInfo::Fields(), false), IsEmpty());
    EXPECT_THAT(FieldNames<CBaseVeh>(baseOnly, CBaseVeh::Fields(), true), ElementsAre("ExtraText2", "ExtraText3"));
    base = baseOnly; // also from itself
    EXPECT_EQ(baseOnly.VEHNO.GetValue(), source.VEHNO.GetValue());
    CVehInfo& alias = target;
    target = alias;
    EXPECT_EQ(target.VEHNO.GetValue(), source.VEHNO.GetValue());
}

TEST(VehInfo, SettersAndTheYear)
{
    // Years from 1 to 49 get 2000 added and 50 to 99 get 1900, so 49 becomes 2049 and 50 becomes
    // 1950. 0, 100, four-digit and negative years stay, and a missing year stays missing and reads
    // 99999999.
    const struct {
        CWInt in;
        int stored;
    } years[] = {{CWInt(1), 2001}, {CWInt(49), 2049}, {CWInt(50), 1950}, {CWInt(99), 1999}, {CWInt(0), 0},
                 {CWInt(100), 100}, {CWInt(1998), 1998}, {CWInt(-5), -5}, {CWInt(), 99999999}};
    for (const auto& y : years) {
        CVehInfo v;
        v.SetYEAR(y.in);
        EXPECT_EQ(v.YEAR.GetValue(), y.stored);
    }
    CVehInfo ranged;
    ranged.SetYEAR(CWInt(5, 0, 99));
    // Both start at 1, so a 0 afterwards was written by GetRange.
    int lo = 1, hi = 1;
    ranged.YEAR.GetRange(lo, hi);
    EXPECT_EQ(hi, 0); // widened years lose their range
    // This year needs no widening and is taken over with its range.
    ranged.SetYEAR(CWInt(1998, 1900, 2100));
    ranged.YEAR.GetRange(lo, hi);
    EXPECT_EQ(hi, 2100);
    CVehInfo v;
    // Code and description are separate fields: setting TRANSMD does not fill TRANSM.
    v.SetTRANSMD(CWString("Automatic"));
    EXPECT_EQ(v.TRANSMD.GetValue(), "Automatic");
    EXPECT_EQ(v.TRANSM.GetValue(), "");
    v.SetAX21(CWInt(21));
    v.SetENGDSP(CWDouble(2.4));
    EXPECT_EQ(v.AX21.GetValue(), 21);
    EXPECT_EQ(v.ENGDSP.GetValue(), 2.4);
}
