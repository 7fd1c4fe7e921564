// Tests of the record vectors: current record, copies, the curve-number search and the forwarders.
#include "DB APP/Quorlex/signalbuffer/RecordVectors.h"

#include <gtest/gtest.h>

using namespace quorlex;

namespace {

// Checks lists of records that remember a current record by index. The index is a plain number
// beside the records: it can outlive them when the list shrinks, so it has to be checked again at
// each use. The forwarding setters write to the current record and do nothing without one. Curves
// builds a list from curve numbers and leaves it without a current record, so a test must call
// SetCurrent before a setter has effect.
CInstVector Curves(std::initializer_list<int> curnos)
{
    CInstVector v;
    for (int c : curnos) {
        CInstInfo inst;
        inst.SetCURNO(CWInt(c));
        v.Records().push_back(inst);
    }
    return v;
}

} // namespace

TEST(RecordVectors, CurrentRecordAndCopies)
{
    COccVector v;
    EXPECT_EQ(v.GetCurrent(), -1);
    v.Records().resize(4);
    v.SetCurrent(3);
    EXPECT_EQ(v.GetCurrent(), 3);
    // Index 4 is one past the four records. A bad index does not leave the old choice of 3 in
    // place but ends with no current record.
    v.SetCurrent(4);
    EXPECT_EQ(v.GetCurrent(), -1);
    v.SetCurrent(-3);
    EXPECT_EQ(v.GetCurrent(), -1);

    COccVector three;
    three.Records().resize(3);
    three.Records()[1].SetOCCLOC(CWString("02"));
    COccVector five;
    five.Records().resize(5);
    five.SetCurrent(4);
    // Assignment replaces the records but not the index: 4 was valid for five records and names
    // nothing among three.
    five = three;
    EXPECT_EQ(five.Count(), 3);
    EXPECT_EQ(five.Records()[1].OCCLOC.GetValue(), "02");
    EXPECT_EQ(five.GetCurrent(), 4); // left as it was
    EXPECT_EQ(five.Current(), nullptr); // but it names no record any more
    three.SetCurrent(2);
    // The copy constructor differs from assignment: the new list starts without a current record,
    // although the source has record 2 chosen.
    const COccVector copy(three);
    EXPECT_EQ(copy.GetCurrent(), -1);
    EXPECT_EQ(copy.Count(), 3);
    COccVector& alias = three;
    three = alias;
    EXPECT_EQ(three.Count(), 3);
    three.Copy(three);
    EXPECT_EQ(three.Count(), 3);

    CIntrVector intr;
    intr.Records().resize(5);
    CIntrVector shorter;
    shorter.Records().resize(2);
    shorter.Records()[1].IPNO = 7;
    // Assignment has to shrink the target as well as grow it: five records become two here, and
    // two become four below.
    intr = shorter;
    ASSERT_EQ(intr.Records().size(), 2u);
    EXPECT_EQ(intr.Records()[1].IPNO, 7);
    CIntrVector longer(intr);
    longer.Records().resize(4);
    intr = longer;
    EXPECT_EQ(intr.Records().size(), 4u);
}

TEST(RecordVectors, FindByCurveNumber)
{
    // The expected results are positions from 0, not curve numbers. In 5, 1, 2, 3 the search for 5
    // answers -1 although it stands first, while 1 at the end of 2, 3, 1 is found at 2, so a plain
    // scan from the start would not pass. Numbers below 1 answer -1.
    const struct {
        CInstVector list;
        int curve;
        int position;
    } cases[] = {
        {Curves({1, 2, 3, 4, 5}), 3, 2}, {Curves({1, 2, 3, 4, 5}), 9, -1}, {Curves({1, 2, 4, 9}), 9, 3},
        {Curves({1, 2, 4, 9}), 4, 2},    {Curves({2, 3, 1}), 1, 2},         {Curves({5, 1, 2, 3}), 5, -1},
        {Curves({}), 1, -1},             {Curves({1, 2}), 0, -1},           {Curves({1, 2}), -4, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.list.FindByCurveNumber(c.curve), c.position) << c.curve;
}

TEST(RecordVectors, ForwardersActOnTheCurrentRecordOnly)
{
    CInstVector v = Curves({1, 2});
    v.SetCURNO(CWInt(7)); // no current record: nothing changes
    EXPECT_EQ(v.Records()[0].CURNO.GetValue(), 1);
    v.SetCurrent(1);
    v.SetCURNO(CWInt(7));
    EXPECT_EQ(v.Records()[1].GetCURNO().GetValue(), 7);
    // The setter for Field29 must not touch the file name, which is a separate text of the record.
    v.SetField29(CWString("f29"));
    EXPECT_EQ(v.Records()[1].Field29.GetValue(), "f29");
    EXPECT_EQ(v.Records()[1].UdsFileName.GetValue(), "");
    v.SetBANDNO(CWInt(3));
    v.SetINSMAN(CWString("maker"));
    v.SetCALDAT(CWDate(5, 1, 2017));
    EXPECT_EQ(v.Records()[1].BANDNO.GetValue(), 3);
    EXPECT_EQ(v.Records()[1].INSMAN.GetValue(), "maker");
    v.Records().resize(1); // the current index now names no record
    // Index 1 is still stored but only record 0 is left, so the setter must change nothing rather
    // than write past the end or fall back to the first record.
    v.SetCURNO(CWInt(9));
    EXPECT_EQ(v.Records()[0].CURNO.GetValue(), 1);

    CVehVector vehicles;
    // With no records at all the call has no effect, and it is not held back for later: record 0
    // still has a null number at the end.
    vehicles.SetVehicleVEHNO(CWInt(1));
    vehicles.Records().resize(2);
    vehicles.SetCurrent(1);
    vehicles.SetVehicleVEHNO(CWInt(2));
    // The year is not stored as given: 98 becomes 1998.
    vehicles.SetVehicleYEAR(CWInt(98));
    vehicles.SetVehicleExtraText4(CWString("x"));
    vehicles.SetVehicleVEHOR(CWInt(3));
    EXPECT_EQ(vehicles.Records()[1].VEHNO.GetValue(), 2);
    EXPECT_EQ(vehicles.Records()[1].YEAR.GetValue(), 1998);
    EXPECT_EQ(vehicles.Records()[1].ExtraText4.GetValue(), "x");
    EXPECT_EQ(vehicles.Records()[1].VEHOR.GetValue(), 3);
    EXPECT_TRUE(vehicles.Records()[0].VEHNO.IsNull());
}
