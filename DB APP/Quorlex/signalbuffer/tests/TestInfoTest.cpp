// Tests of the test header levels: which level Clear empties and which Copy an assignment runs.
#include "DB APP/Quorlex/signalbuffer/TestInfo.h"

#include "FieldHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quorlex;
using namespace quorlex::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The header is a chain of classes with one field table per level. The explicit template argument
// makes the helper treat `t` as that base class, and the offsets give the levels different seeds.
void FillAll(CTestInfo& t, int seed)
{
    FillFields<CSwgTestInfo>(t, CSwgTestInfo::Fields(), seed);
    FillFields<CBioTestInfo>(t, CBioTestInfo::Fields(), seed + 100);
    FillFields<CVehTestInfo>(t, CVehTestInfo::Fields(), seed + 200);
    FillFields<CTestInfo>(t, CTestInfo::Fields(), seed + 300);
}

// Names the fields that have a value, level by level from the lowest up. The prefix tells equal
// field names apart, and the order is what the front and back checks below rely on.
std::vector<std::string> Filled(const CTestInfo& t)
{
    std::vector<std::string> names;
    for (const auto& n : FieldNames<CSwgTestInfo>(t, CSwgTestInfo::Fields(), false))
        names.push_back("Swg." + n);
    for (const auto& n : FieldNames<CBioTestInfo>(t, CBioTestInfo::Fields(), false))
        names.push_back("Bio." + n);
    for (const auto& n : FieldNames<CVehTestInfo>(t, CVehTestInfo::Fields(), false))
        names.push_back("Veh." + n);
    for (const auto& n : FieldNames<CTestInfo>(t, CTestInfo::Fields(), false))
        names.push_back("Test." + n);
    return names;
}

} // namespace

TEST(TestInfo, ANewHeaderIsEmpty)
{
    // Together the four levels have 8 + 10 + 20 + 16 = 54 fields.
    EXPECT_EQ(CSwgTestInfo::Fields().size(), 8u);
    EXPECT_EQ(CBioTestInfo::Fields().size(), 10u);
    EXPECT_EQ(CVehTestInfo::Fields().size(), 20u);
    EXPECT_EQ(CTestInfo::Fields().size(), 16u);
    const CTestInfo t;
    EXPECT_THAT(Filled(t), IsEmpty());
    // The number text is padded zeros even though TSTNO has no value, so the text can't tell a
    // missing number from 0.
    EXPECT_EQ(t.TestNumberText(), "00000");
    EXPECT_TRUE(t.TSTDAT.IsEmpty());
}

TEST(TestInfo, ClearEmptiesOneLevel)
{
    CTestInfo t;
    FillAll(t, 0);
    t.Clear();
    std::vector<std::string> kept = Filled(t);
    // The 16 fields of the top level are gone, the 38 of the levels below remain. Emptying a whole
    // header therefore takes a Clear for each level.
    EXPECT_EQ(kept.size(), 8u + 10 + 20);
    EXPECT_EQ(kept.front(), "Swg.SwgText");
    EXPECT_EQ(kept.back(), "Veh.ExtraText2");

    // The same rule one level lower: Clear of CBioTestInfo empties its own ten fields and leaves
    // the eight beneath it.
    CBioTestInfo bio;
    FillFields<CSwgTestInfo>(bio, CSwgTestInfo::Fields(), 0);
    FillFields<CBioTestInfo>(bio, CBioTestInfo::Fields(), 50);
    bio.Clear();
    EXPECT_THAT(FieldNames<CBioTestInfo>(bio, CBioTestInfo::Fields(), false), IsEmpty());
    EXPECT_EQ(FieldNames<CSwgTestInfo>(bio, CSwgTestInfo::Fields(), false).size(), 8u);

    CVehTestInfo veh;
    // This text is a plain member outside the table, and Clear passes it over.
    veh.VehPlainText = "stays";
    veh.Clear();
    EXPECT_EQ(veh.VehPlainText, "stays");
}

TEST(TestInfo, CopiesThroughTheLevels)
{
    CTestInfo source;
    FillAll(source, 0);
    source.PlainText = "plain";
    const CTestInfo copy(source);
    // Everything but the SWG level's text, date and plain text, which no Copy carries.
    EXPECT_THAT(FieldNames<CSwgTestInfo>(copy, CSwgTestInfo::Fields(), true), ElementsAre("SwgText", "SwgDate"));
    EXPECT_EQ(copy.PlainText, "");
    EXPECT_THAT(DifferentFields<CBioTestInfo>(copy, source, CBioTestInfo::Fields()), IsEmpty());
    EXPECT_THAT(DifferentFields<CVehTestInfo>(copy, source, CVehTestInfo::Fields()), IsEmpty());
    EXPECT_THAT(DifferentFields<CTestInfo>(copy, source, CTestInfo::Fields()), IsEmpty());
    EXPECT_EQ(copy.TSTDAT.GetDay(), source.TSTDAT.GetDay());

    // An assignment through a base level runs that level's Copy only.
    CTestInfo target;
    // The type of the reference, not of the object, decides which assignment runs.
    CSwgTestInfo& swg = target;
    swg = static_cast<const CSwgTestInfo&>(source);
    // Six is the eight fields of the lowest level less the two that are not copied; the levels
    // above stay empty.
    EXPECT_EQ(Filled(target).size(), 6u);
    CTestInfo bioTarget;
    CBioTestInfo& bio = bioTarget;
    bio = static_cast<const CBioTestInfo&>(source);
    // A level's Copy includes those beneath it, so the ten fields of this level join the six.
    EXPECT_EQ(Filled(bioTarget).size(), 6u + 10);
    CTestInfo vehTarget;
    CVehTestInfo& veh = vehTarget;
    veh = static_cast<const CVehTestInfo&>(source);
    EXPECT_EQ(Filled(vehTarget).size(), 6u + 10 + 20);

    // A field without a value empties the target's.
    CTestInfo withTemp;
    withTemp.SetTEMP(CWInt(21));
    // Assigning an empty header is thus a way to drop the copied values of the levels, which Clear
    // alone does not do.
    withTemp = CTestInfo();
    EXPECT_TRUE(withTemp.TEMP.IsNull());
    CTestInfo& alias = source;
    source = alias;
    // After the self-assignment all 54 fields have values, even the two that Copy does not carry.
    EXPECT_EQ(Filled(source).size(), 8u + 10 + 20 + 16);
}

TEST(TestInfo, SettersAndTheTestNumberText)
{
    CTestInfo t;
    t.SetTSTPRF(CWString("ABC"));
    t.SetTSTPRFD(CWString("Performer"));
    EXPECT_EQ(t.TSTPRF.GetValue(), "ABC");
    EXPECT_EQ(t.TSTPRFD.GetValue(), "Performer");
    // Five characters are a minimum: 123456 is not cut, and the zeros go in front of the sign, so
    // -12 becomes 00-12.
    const std::pair<int, const char*> numbers[] = {{7, "00007"}, {12345, "12345"}, {123456, "123456"}, {-12, "00-12"}};
    for (const auto& [number, text] : numbers) {
        t.SetTSTNO(CWInt(number));
        EXPECT_EQ(t.TestNumberText(), text);
        EXPECT_EQ(t.TSTNO.GetValue(), number);
    }
    // The addresses are compared because these return the members themselves; writing through them
    // changes TSTNO and VERNO.
    EXPECT_EQ(&t.IntFieldRef(), &t.TSTNO);
    EXPECT_EQ(&t.TextFieldRef(), &t.VERNO);
    // The qualified call writes the field of the CBioTestInfo level.
    t.CBioTestInfo::SetOCCTYP(CWString("H3"));
    EXPECT_EQ(t.CBioTestInfo::OCCTYP.GetValue(), "H3");
}
