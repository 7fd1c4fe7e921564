// Tests of the occupant, restraint, barrier, intrusion and detail records: fields, Clear and Copy with their skip lists.
#include "DB APP/Quorlex/signalbuffer/DetailInfo.h"
#include "DB APP/Quorlex/signalbuffer/OccInfo.h"

#include "FieldHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quorlex;
using namespace quorlex::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every typed-field record: new empty, Clear and Copy walk its table, a copy carries what Copy covers.
template <class R>
void CheckRecord(std::size_t fieldCount, const std::vector<std::string>& skipped)
{
    // The field count is pinned, so a field added to or dropped from the table shows up here as
    // well as in the record.
    const FieldTable<R>& table = R::Fields();
    EXPECT_EQ(table.size(), fieldCount);
    // The list is compared element by element, so `skipped` must name the fields in table order,
    // and the same list has to hold for Clear and for Copy.
    EXPECT_EQ(Uncovered(table, kCleared), skipped);
    EXPECT_EQ(Uncovered(table, kCopied), skipped);
    const R fresh;
    EXPECT_THAT(FieldNames(fresh, table, false), IsEmpty());

    R filled;
    FillFields(filled, table, 0);
    EXPECT_THAT(FieldNames(filled, table, true), IsEmpty());
    R cleared(filled);
    cleared = filled;
    // Neither the copy constructor nor the assignment brings the skipped fields over. They are
    // filled again here, otherwise they would be empty after Clear whether or not it touched them.
    FillFields(cleared, table, 0);
    cleared.Clear();
    EXPECT_EQ(FieldNames(cleared, table, false), skipped); // the skipped fields keep their values

    R target;
    // Seed 100 instead of 0 makes the target's values differ from the source's, so a field that
    // Copy passes over is reported as different.
    FillFields(target, table, 100);
    target.Copy(filled);
    EXPECT_EQ(DifferentFields(target, filled, table), skipped); // the target keeps its own there
    const R constructed(filled);
    EXPECT_EQ(FieldNames(constructed, table, true), skipped); // empty there in a copy-constructed record
    R assigned;
    assigned = filled;
    EXPECT_EQ(DifferentFields(assigned, filled, table), skipped);
    // Through the reference the record is assigned to itself. The skipped fields must come out
    // filled too, though an assignment from another record would not bring them.
    R& alias = filled;
    filled = alias;
    EXPECT_THAT(FieldNames(filled, table, true), IsEmpty());

    // An empty field copied over a filled one empties it.
    R emptySource;
    R full;
    FillFields(full, table, 7);
    full.Copy(emptySource);
    EXPECT_EQ(FieldNames(full, table, false), skipped);
}

} // namespace

TEST(Records, OccupantRestraintBarrier)
{
    CheckRecord<COccInfo>(72, {"Field4", "HICDTUP"});
    CheckRecord<CRestInfo>(11, {});
    CheckRecord<CBarInfo>(7, {});
    // Index 69 is zero-based, the 70th entry; it pins the order of the table, not just its size.
    EXPECT_EQ(COccInfo::Fields()[69].name, std::string("AIS"));
    // An integer field without a value answers 99999999, not 0.
    EXPECT_EQ(COccInfo().VEHNO.GetValue(), 99999999);

    // The plain texts stand outside the field table: Clear leaves PlainText1 alone, and Copy
    // neither overwrites it with the source's empty text nor brings PlainText2.
    CRestInfo rest;
    rest.PlainText1 = "kept";
    rest.Clear();
    CRestInfo source;
    source.PlainText2 = "not copied";
    rest.Copy(source);
    EXPECT_EQ(rest.PlainText1, "kept");
    EXPECT_EQ(rest.PlainText2, "");
    EXPECT_EQ(CRestInfo(source).PlainText2, "");
    // The same setter names reach different fields by record: SetInt1 writes VEHNO here, but CNFNO
    // in CConfInfo and CURNO in CGaugeInfo.
    rest.SetInt1(CWInt(4));
    rest.SetText1(CWString("03"));
    EXPECT_EQ(rest.VEHNO.GetValue(), 4);
    EXPECT_EQ(rest.OCCLOC.GetValue(), "03");
    CBarInfo bar;
    bar.PlainText4 = "kept";
    bar.Clear();
    EXPECT_EQ(bar.PlainText4, "kept");
}

TEST(Records, Intrusion)
{
    CIntrInfo fresh;
    // The intrusion record holds plain numbers and texts, so a new one has zeros where the typed
    // records have fields without a value.
    EXPECT_EQ(fresh.BIX + fresh.AIZ + fresh.TSTNO, 0);
    EXPECT_EQ(fresh.IPLOC, "");
    CIntrInfo point;
    point.TSTNO = 1;
    point.VEHNO = 2;
    point.IPNO = 3;
    point.IPLOC = "dash";
    point.BIX = 4;
    point.AIZ = 9;
    point.TSTREF = "ref";
    // No skip list applies here: the copy carries even the plain text TSTREF.
    const CIntrInfo copy(point);
    EXPECT_EQ(copy.IPLOC, "dash");
    EXPECT_EQ(copy.AIZ, 9);
    EXPECT_EQ(copy.TSTREF, "ref");
    CIntrInfo& alias = point;
    point = alias;
    EXPECT_EQ(point.BIX, 4);
    point.Clear();
    EXPECT_EQ(point.BIX, 0);
    EXPECT_EQ(point.AIZ, 0);
    EXPECT_EQ(point.IPLOC, "");
}

TEST(Records, ComponentAndBiomechanicsDetails)
{
    CheckRecord<CCompInfo>(16, {});
    CheckRecord<CConfInfo>(15, {});
    CheckRecord<CRibInfo>(11, {});
    CheckRecord<COcciInfo>(13, {});
    CheckRecord<CGaugeInfo>(5, {});
    CheckRecord<CChbdInfo>(12, {});
    CheckRecord<CBoccInfo>(27, {});
    CheckRecord<CAnthInfo>(38, {});
    EXPECT_EQ(COcciInfo::Fields()[9].name, std::string("AIS"));

    CBoccInfo bocc;
    bocc.DTEDTH = CWDate(3, 4, 2001);
    bocc.Clear();
    EXPECT_TRUE(bocc.DTEDTH.IsEmpty());
    CCompInfo comp;
    comp.CMPWGT = CWDouble(12.5);
    // Copy takes over the missing value as well, so an empty source removes the 12.5.
    comp.Copy(CCompInfo());
    EXPECT_TRUE(comp.CMPWGT.IsNull());
    CConfInfo conf;
    conf.SetLeadingIntField(CWInt(1));
    conf.SetCMPNO(CWInt(2));
    conf.SetInt1(CWInt(3));
    // One number checks three setters: 1 * 100 + 2 * 10 + 3 = 123 comes out when the values landed
    // in VEHNO, CMPNO and CNFNO in that order.
    EXPECT_EQ(conf.VEHNO.GetValue() * 100 + conf.CMPNO.GetValue() * 10 + conf.CNFNO.GetValue(), 123);
    CGaugeInfo gauge;
    gauge.SetInt1(CWInt(7));
    EXPECT_EQ(gauge.CURNO.GetValue(), 7);
}
