// Tests of the signal buffer: record kinds, current records, the linking fields, file names, and copying and clearing the whole buffer.
#include "DB APP/Quorlex/signalbuffer/SigBuffer.h"

#include <gtest/gtest.h>

using namespace quorlex;

// Kinds run from 1 to 13. Each has its own list of records and its own current index, where -1
// means that no record is current.
TEST(SigBuffer, KindsAndCurrentRecords)
{
    CSigBuffer b;
    for (int kind = 1; kind <= 13; ++kind) {
        EXPECT_EQ(b.GetRecordCount(kind), 0) << kind;
        EXPECT_EQ(b.GetCurrent(kind), -1) << kind;
    }
    // An unknown kind answers -1, a known but empty one 0. GetCurrent gives -1 in both cases and
    // so can't tell them apart.
    EXPECT_EQ(b.GetRecordCount(14), -1);
    EXPECT_EQ(b.GetRecordCount(0), -1);
    EXPECT_EQ(b.GetCurrent(0), -1);
    // AddRecord makes the new record current, so after two calls the index is 1.
    b.AddRecord(2);
    b.AddRecord(2);
    EXPECT_EQ(b.GetRecordCount(2), 2);
    EXPECT_EQ(b.GetCurrent(2), 1);
    // With two records the valid indexes are 0 and 1. Index 2 deselects the record; the former
    // index 1 does not stay.
    b.SetCurrent(2, 2);
    EXPECT_EQ(b.GetCurrent(2), -1);
    b.SetCurrent(2, 0);
    EXPECT_EQ(b.GetCurrent(2), 0);
    // Calls with an unknown kind have to pass without effect or exception.
    b.AddRecord(0);
    b.AddRecord(14);
    b.SetRecordCount(14, 3);
    b.ClearKind(2);
    EXPECT_EQ(b.GetRecordCount(2), 0);
    EXPECT_EQ(b.GetCurrent(2), -1);

    // Setting the count makes three records but selects none of them, unlike AddRecord.
    b.SetRecordCount(1, 3);
    EXPECT_EQ(b.GetRecordCount(1), 3);
    EXPECT_EQ(b.GetCurrent(1), -1);
    b.SetCurrent(1, 2);
    // Shrinking from three records to one would leave the current index 2 pointing past the end,
    // so it falls back to -1.
    b.SetRecordCount(1, 1);
    EXPECT_EQ(b.GetRecordCount(1), 1);
    EXPECT_EQ(b.GetCurrent(1), -1);
    b.SetRecordCount(1, -2); // refused
    EXPECT_EQ(b.GetRecordCount(1), 1);
    b.AddRecord(4);
    // Kind 4 is the vehicle list, reached through the base class CVehVector; a new vehicle starts
    // with PlainInt at -1.
    EXPECT_EQ(b.CVehVector::Records()[0].PlainInt, -1);
}

// The setters and getters take a kind and work on that kind's current record. A kind whose record
// lacks the field ignores the setter, and its getter answers an empty field.
TEST(SigBuffer, LinkingSettersAndGetters)
{
    CSigBuffer b;
    // One record of each kind gives each kind a current record, so an empty answer in the loop
    // below means the field is missing, not the record.
    for (int kind = 1; kind <= 13; ++kind)
        b.AddRecord(kind);
    b.SetVEHNO(CWInt(3), 9);
    EXPECT_EQ(b.GetVEHNO(9).GetValue(), 3);
    EXPECT_TRUE(b.GetVEHNO(8).IsNull());
    EXPECT_EQ(b.GetVEHNO(8).GetValue(), 99999999);
    EXPECT_TRUE(b.GetVEHNO(1).IsNull()); // only kind 9 changed

    // A row tells which linking numbers a kind holds. The instruments, kind 1, hold all five,
    // while kinds 3 and 13 hold none of them.
    const struct {
        int kind;
        bool vehno, cmpno, cnfno, curno, bandno;
    } ints[] = {{1, true, true, true, true, true},     {2, true, false, false, false, false},
                {4, true, false, false, false, false}, {5, true, false, false, false, false},
                {6, false, false, false, true, true},  {7, false, false, false, false, true},
                {9, true, true, false, false, false},  {10, true, true, true, false, false},
                {3, false, false, false, false, false}, {13, false, false, false, false, false}};
    for (const auto& c : ints) {
        SCOPED_TRACE(c.kind);
        // The value shows both setter and kind: the tens start at 10 for VEHNO, 20 for CMPNO and
        // so on, and the kind is added. For kind 9 VEHNO becomes 10 + 9 = 19, which replaces the 3
        // set above.
        b.SetVEHNO(CWInt(10 + c.kind), c.kind);
        b.SetCMPNO(CWInt(20 + c.kind), c.kind);
        b.SetCNFNO(CWInt(30 + c.kind), c.kind);
        b.SetCURNO(CWInt(40 + c.kind), c.kind);
        b.SetBANDNO(CWInt(50 + c.kind), c.kind);
        EXPECT_EQ(b.GetVEHNO(c.kind).HasValue(), c.vehno);
        EXPECT_EQ(b.GetCMPNO(c.kind).HasValue(), c.cmpno);
        EXPECT_EQ(b.GetCNFNO(c.kind).HasValue(), c.cnfno);
        EXPECT_EQ(b.GetCURNO(c.kind).HasValue(), c.curno);
        EXPECT_EQ(b.GetBANDNO(c.kind).HasValue(), c.bandno);
        if (c.curno) {
            EXPECT_EQ(b.GetCURNO(c.kind).GetValue(), 40 + c.kind);
        }
    }
    // These three read the records directly, past the getters: 10 + 4 = 14 in the vehicle, 40 + 6
    // = 46 in the gauge and 30 + 10 = 40 in the kind 10 record.
    EXPECT_EQ(b.CVehVector::Records()[0].VEHNO.GetValue(), 14);
    EXPECT_EQ(b.CGaugeVector::Records()[0].CURNO.GetValue(), 46);
    EXPECT_EQ(b.CConfVector::Records()[0].CNFNO.GetValue(), 40);

    b.SetOCCTYP(CWString("H3"), 9);
    EXPECT_EQ(b.GetOCCTYP(9).GetValue(), "H3");
    // Kind 0 stands for the test header: the text goes to the OCCTYP of the CBioTestInfo base, and
    // no record is involved.
    b.SetOCCTYP(CWString("50"), 0);
    EXPECT_EQ(b.CBioTestInfo::OCCTYP.GetValue(), "50");
    EXPECT_EQ(b.GetOCCTYP(0).GetValue(), "50");
    b.SetOCCTYP(CWString("OT"), 2);
    EXPECT_EQ(b.GetOCCTYP(2).GetValue(), "OT");
    EXPECT_EQ(b.GetOCCLOC(1).GetValue(), "");
    b.SetOCCLOC(CWString("01"), 2);
    b.SetOCCLOC(CWString("02"), 5);
    EXPECT_EQ(b.GetOCCLOC(2).GetValue(), "01");
    EXPECT_EQ(b.GetOCCLOC(5).GetValue(), "02");
    b.SetAIS(CWString("3"), 2);
    b.SetAIS(CWString("4"), 3);
    EXPECT_EQ(b.GetAIS(2).GetValue(), "3");
    EXPECT_EQ(b.GetAIS(3).GetValue(), "4");
    EXPECT_EQ(b.GetAIS(4).GetValue(), "");

    // The getters share one scratch field per value kind.
    const CWInt& first = b.GetVEHNO(9);
    // This call overwrites the field that `first` refers to, so it now reads 20 from kind 10 and
    // no longer 19. A caller needing two values has to copy the first before asking for the
    // second.
    b.GetVEHNO(10);
    EXPECT_EQ(first.GetValue(), 20);

    // Without a current record nothing is set and the getter answers an empty field.
    b.SetCurrent(9, -1);
    b.SetVEHNO(CWInt(77), 9);
    EXPECT_TRUE(b.GetVEHNO(9).IsNull());
    // The record still has the 19 from the loop, so the 77 went nowhere.
    EXPECT_EQ(b.CCompVector::Records()[0].VEHNO.GetValue(), 19);
}

// The name joins the version letter, the test number padded to five digits and the curve number
// padded to three, here v, 00123 and 007, followed by letters for the other fields and the
// extension.
TEST(SigBuffer, UdsFileNames)
{
    CSigBuffer b;
    b.SetTSTNO(CWInt(123));
    b.SetVERNO(CWString("V5"));
    b.AddRecord(1);
    // The setters of CInstVector write to the current instrument, so AddRecord has to come first.
    b.CInstVector::SetCURNO(CWInt(7));
    b.CInstVector::SetYUNITS(CWString("MM"));
    b.CInstVector::SetDASTAT(CWString("AM"));
    EXPECT_EQ(b.GetUdsFileName().GetValue(), "v00123_007da0.uds");
    b.SetVERNO(CWString("X"));
    EXPECT_EQ(b.GetUdsFileName(0).GetValue(), "v00123_007da0.uds"); // kept once built
    // The argument is a position in the instrument list. Past its end the name is empty.
    EXPECT_EQ(b.GetUdsFileName(3).GetValue(), "");
    b.SetCurrent(1, -1);
    // Without an argument the current instrument is meant; with none selected the answer is empty,
    // though the record at position 0 has its name.
    EXPECT_EQ(b.GetUdsFileName().GetValue(), "");
    CSigBuffer noVersion;
    noVersion.SetTSTNO(CWInt(5));
    noVersion.AddRecord(1);
    // A missing version adds nothing, so the name starts with the digits, and the missing curve
    // number leaves no digits either.
    EXPECT_EQ(noVersion.GetUdsFileName(0).GetValue(), "00005__a0.uds");
}

namespace {

// A vehicle test with two vehicles, three occupants and four instruments.
void FillVehicleTest(CSigBuffer& b)
{
    b.SetTSTNO(CWInt(4711));
    b.SetVERNO(CWString("V"));
    b.SetTITLE(CWString("Frontal"));
    b.CVehTestInfo::SetTSTTYP(CWString("NCA"));
    b.SetOCCTYP(CWString("H3"), 0);
    for (int v = 1; v <= 2; ++v) {
        // The setters that follow act on the record just added, because AddRecord makes it
        // current; the loops below rely on the same order.
        b.AddRecord(4);
        b.SetVEHNO(CWInt(v), 4);
        // The year setter widens two digits: 98 is stored as 1998, which the copy test checks.
        b.SetVehicleYEAR(CWInt(v == 1 ? 15 : 98));
        b.SetVehicleMAKE(CWString(v == 1 ? "AB" : "CD"));
    }
    for (int o = 1; o <= 3; ++o) {
        b.AddRecord(2);
        // The first two occupants sit in vehicle 1 at 01 and 03, the third in vehicle 2 at 01.
        b.SetVEHNO(CWInt(o == 3 ? 2 : 1), 2);
        b.SetOCCLOC(CWString(o == 2 ? "03" : "01"), 2);
    }
    for (int c = 1; c <= 4; ++c) {
        b.AddRecord(1);
        b.SetCURNO(CWInt(c), 1);
        // Curves 1 and 2 belong to vehicle 1, curves 3 and 4 to vehicle 2.
        b.SetVEHNO(CWInt(c <= 2 ? 1 : 2), 1);
    }
    CCurve curve;
    curve.AppendValue(1.5);
    b.AddCurve(1, curve);
    // The messages, the number format and the intrusions are set because a copy must not take them
    // and Clear must not remove them. The plain texts, in contrast, are copied and cleared.
    b.AddMessage("kept", "own");
    b.SetNUMFORM(CWString("SUN"));
    b.SetPlainTexts("a", "b");
    b.GetIntrusions().resize(2);
}

} // namespace

TEST(SigBuffer, CopyAndClearOfAVehicleTest)
{
    CSigBuffer source;
    FillVehicleTest(source);
    CSigBuffer copy(source);
    EXPECT_EQ(copy.GetRecordCount(4), 2);
    EXPECT_EQ(copy.GetRecordCount(2), 3);
    EXPECT_EQ(copy.GetRecordCount(1), 4);
    for (int kind : {1, 2, 4})
        EXPECT_EQ(copy.GetCurrent(kind), -1);
    EXPECT_EQ(copy.CVehVector::Records()[1].YEAR.GetValue(), 1998);
    EXPECT_EQ(copy.COccVector::Records()[1].OCCLOC.GetValue(), "03");
    // The result is a position, not a number: curves 1 to 4 stand at 0 to 3, so curve 3 is found
    // at 2.
    EXPECT_EQ(copy.FindByCurveNumber(3), 2);
    EXPECT_EQ(copy.GetCurveCount(1), 1);
    EXPECT_EQ(copy.GetValue(1, 0, 0), 1.5);
    EXPECT_EQ(copy.TITLE.GetValue(), "Frontal");
    EXPECT_EQ(copy.CVehTestInfo::TSTTYP.GetValue(), "NCA");
    EXPECT_EQ(copy.GetOCCTYP(0).GetValue(), "H3");
    EXPECT_EQ(copy.GetPlainText2(), "b");
    EXPECT_EQ(copy.GetCount(), 0);                       // its messages are its own
    EXPECT_EQ(copy.GetNUMFORM().GetValue(), "IEEE");     // and its UDS file information
    EXPECT_TRUE(copy.GetIntrusions().empty());           // the intrusions are not carried

    CSigBuffer assigned;
    // The source has no record of kind 13, so this one must vanish: an assignment replaces the
    // lists and does not add to them.
    assigned.AddRecord(13);
    assigned = source;
    EXPECT_EQ(assigned.GetRecordCount(13), 0);
    EXPECT_EQ(assigned.GetRecordCount(2), 3);

    // A buffer given itself keeps everything.
    source.Copy(source);
    // A Copy that emptied its target before reading would lose the records here, since source and
    // target are the same object.
    EXPECT_EQ(source.GetRecordCount(1), 4);
    EXPECT_EQ(source.GetCurveCount(1), 1);
    EXPECT_EQ(source.TITLE.GetValue(), "Frontal");
    CSigBuffer& alias = source;
    source = alias;
    EXPECT_EQ(source.GetRecordCount(4), 2);

    source.Clear();
    for (int kind = 1; kind <= 13; ++kind)
        EXPECT_EQ(source.GetRecordCount(kind), 0);
    EXPECT_EQ(source.GetCurveCount(1), 0);
    // TITLE and TSTNO belong to the header's top level, which Clear empties.
    EXPECT_TRUE(source.TITLE.GetValue().empty());
    EXPECT_TRUE(source.TSTNO.IsNull());
    EXPECT_EQ(source.GetOCCTYP(0).GetValue(), "H3");          // a lower level of the header stays
    EXPECT_EQ(source.CVehTestInfo::TSTTYP.GetValue(), "NCA");
    EXPECT_EQ(source.GetCount(), 1);                          // and so do the messages,
    EXPECT_EQ(source.GetNUMFORM().GetValue(), "SUN");         // the UDS file information
    EXPECT_EQ(source.GetIntrusions().size(), 2u);             // and the intrusions
    EXPECT_EQ(source.GetPlainText1(), "");
}
