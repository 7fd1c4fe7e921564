// The biomechanics and component records: defaults, column lists, aliases, owned parts and public members.
#include "yq/model/bio/Anthropometric.h"
#include "yq/model/bio/BiologicalOccupant.h"
#include "yq/model/bio/ChestBandGauge.h"
#include "yq/model/bio/ChestBandOccupant.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/bio/Instrumentation.h"
#include "yq/model/bio/OccupantInjury.h"
#include "yq/model/bio/Restraint.h"
#include "yq/model/bio/RibBending.h"
#include "yq/model/bio/Test.h"
#include "yq/model/com/Component.h"
#include "yq/model/com/Configuration.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/com/Rollover.h"
#include "yq/model/com/Test.h"
#include "yq/model/com/Vehicle.h"

#include "yq/model/tests/ColumnChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace {

using yq::ColumnValue;
using testing::StrEq;
using testing::ThrowsMessage;

// The text a new biomechanics record gives for SECURITY; spelling out std::string makes the
// expected value text rather than a character pointer.
const ColumnValue kPrivate = std::string("PRIVATE");

// A new record holds the zero of every column but those given, and the database of that code.
template <class R>
void ExpectNew(int databaseCode, const std::map<std::string, ColumnValue>& expected)
{
    // Adds the record type to any failure below, including those raised inside the helper, since
    // all types share these lines.
    SCOPED_TRACE(typeid(R).name());
    yq::test::ExpectDefaults<R>(expected);
    // The first GetDatabase() returns the record's database part and the second that part's
    // numeric code.
    EXPECT_EQ(R().GetDatabase().GetDatabase(), databaseCode);
}

// A wrong code in any constructor, or a changed default in any list, fails here for the type
// concerned.
TEST(BioComRecordsTest, NewRecordsAreEmptyInTheirDatabase)
{
    // Names only the column whose default is not zero; ExpectNew takes all others to be zero or
    // empty.
    const std::map<std::string, ColumnValue> privateOnly = {{"SECURITY", kPrivate}};
    ExpectNew<yq::bio::CTest>(4, privateOnly);
    ExpectNew<yq::bio::CAnthropometric>(4, privateOnly);
    ExpectNew<yq::bio::CBiologicalOccupant>(4, privateOnly);
    ExpectNew<yq::bio::CDummyOccupant>(4, privateOnly);
    ExpectNew<yq::bio::CChestBandOccupant>(4, privateOnly);
    ExpectNew<yq::bio::CChestBandGauge>(4, privateOnly);
    ExpectNew<yq::bio::COccupantInjury>(4, privateOnly);
    ExpectNew<yq::bio::CRestraint>(4, privateOnly);
    ExpectNew<yq::bio::CRibBending>(4, privateOnly);
    ExpectNew<yq::bio::CInstrumentation>(4, privateOnly);
    // The map is empty because these lists have no SECURITY column, even where the record owns a
    // level.
    ExpectNew<yq::com::CTest>(16, {});
    ExpectNew<yq::com::CVehicle>(16, {});
    ExpectNew<yq::com::CComponent>(16, {});
    ExpectNew<yq::com::CConfiguration>(16, {});
    ExpectNew<yq::com::CInstrumentation>(16, {});
    // VEHNO is the one rollover column with a default other than zero.
    ExpectNew<yq::com::CRollover>(16, {{"VEHNO", 1}});

    // The occupants' vehicle number is no column of theirs and keeps the base's default.
    EXPECT_EQ(yq::bio::CDummyOccupant().GetVEHNO(), 1);
    // A curve number of 0 is padded to three digits.
    EXPECT_EQ(yq::bio::CChestBandGauge().GetCurveNumberPadded(), "000");
    // Component records own a security level without having the column; the vehicle owns none.
    EXPECT_EQ(yq::com::CComponent().GetSecurity().GetLevel(), 2);
    // The getter works although the lookup on the next line finds no such column, so the level is
    // present but unlisted.
    EXPECT_EQ(yq::com::CInstrumentation().GetSECURITY(), "PRIVATE");
    EXPECT_EQ(yq::FindColumn<yq::com::CInstrumentation>("SECURITY"), nullptr);
    // Checked when the tests are compiled, so a breach stops the build instead of failing a run.
    static_assert(!std::is_base_of_v<yq::CRecordSecurity, yq::com::CVehicle>);
}

// Guards against two codes that share one storage place, which a test of a single column would not
// notice.
TEST(BioComRecordsTest, EveryColumnKeepsItsOwnValue)
{
    // The record types are template arguments, so a new record is covered only once it is added
    // here.
    yq::test::ExpectRoundTrip<yq::bio::CTest, yq::bio::CAnthropometric, yq::bio::CBiologicalOccupant,
                              yq::bio::CDummyOccupant, yq::bio::CChestBandOccupant, yq::bio::CChestBandGauge,
                              yq::bio::COccupantInjury, yq::bio::CRestraint, yq::bio::CRibBending,
                              yq::bio::CInstrumentation, yq::com::CTest, yq::com::CVehicle, yq::com::CComponent,
                              yq::com::CConfiguration, yq::com::CInstrumentation, yq::com::CRollover>();
}

// Pins the number and order of the columns, so that a row added, dropped or moved by accident
// shows up.
TEST(BioComRecordsTest, ColumnListsFollowTheTableRows)
{
    // The checks further down pick entries by index, for instance 9 for bio::CInstrumentation and
    // 14 for com::CInstrumentation, so a new entry belongs at the end or those indices must move.
    const struct {
        const char* name;
        std::size_t size;
        std::string codes;
    } lists[] = {
        {"bio::CTest", 23, yq::test::Codes<yq::bio::CTest>()},
        {"bio::CAnthropometric", 40, yq::test::Codes<yq::bio::CAnthropometric>()},
        {"bio::CBiologicalOccupant", 29, yq::test::Codes<yq::bio::CBiologicalOccupant>()},
        {"bio::CDummyOccupant", 32, yq::test::Codes<yq::bio::CDummyOccupant>()},
        {"bio::CChestBandOccupant", 14, yq::test::Codes<yq::bio::CChestBandOccupant>()},
        {"bio::CChestBandGauge", 7, yq::test::Codes<yq::bio::CChestBandGauge>()},
        {"bio::COccupantInjury", 15, yq::test::Codes<yq::bio::COccupantInjury>()},
        {"bio::CRestraint", 10, yq::test::Codes<yq::bio::CRestraint>()},
        {"bio::CRibBending", 13, yq::test::Codes<yq::bio::CRibBending>()},
        {"bio::CInstrumentation", 40, yq::test::Codes<yq::bio::CInstrumentation>()},
        {"com::CTest", 14, yq::test::Codes<yq::com::CTest>()},
        {"com::CVehicle", 21, yq::test::Codes<yq::com::CVehicle>()},
        {"com::CComponent", 17, yq::test::Codes<yq::com::CComponent>()},
        {"com::CConfiguration", 16, yq::test::Codes<yq::com::CConfiguration>()},
        {"com::CInstrumentation", 40, yq::test::Codes<yq::com::CInstrumentation>()},
        {"com::CRollover", 58, yq::test::Codes<yq::com::CRollover>()},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        // The codes are joined by single spaces, so the count is the spaces plus one: 12 spaces in
        // the RIB list make 13 columns.
        EXPECT_EQ(static_cast<std::size_t>(std::count(list.codes.begin(), list.codes.end(), ' ') + 1), list.size);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test.
        EXPECT_EQ(list.codes.rfind("TSTNO", 0), 0u);
    }
    // Spelled out in full because a swap of two columns would leave the count at 40.
    EXPECT_EQ(lists[9].codes,
              "TSTNO CURNO SENTYP SENTYPD SENLOC SENLOCD SENATT SENATTD AXIS AXISD XUNITS XUNITSD YUNITS YUNITSD "
              "PREFIL PREMAX PREMIN INSMAN CALDAT INSRAT CHLMAX INIVEL NFP NLP DELT DASTAT DASTATD SCFCTR CHSTAT "
              "CHSTATD INSCOM XTYPE YTYPE SIGNALNAME SIGCREDATE SIGREVDATE SCALEHISTORY BIAS BIASHISTORY SECURITY");
    // In the component list SENATT follows SENTYPD directly, without the SENLOC pair. Dropping
    // that pair and SECURITY and adding VEHNO, CMPNO and CNFNO keeps the count at 40.
    EXPECT_EQ(lists[14].codes.rfind("TSTNO VEHNO CMPNO CNFNO CURNO SENTYP SENTYPD SENATT SENATTD AXIS ", 0), 0u);
    EXPECT_EQ(lists[0].codes,
              "TSTNO VERNO TITLE TSTOBJ TSTDAT TSTPRF TSTPRFD CONNO TSTREF TSTCFN TSTCFND TEMP RECTYP RECTYPD "
              "LINK LINKD CLSSPD IMPANG TOTCRV OCCTYP OCCTYPD TSTCOM SECURITY");
    EXPECT_EQ(lists[11].codes,
              "TSTNO VEHNO MAKE MAKED MODEL MODELD YEAR ZORVANO BODY BODYD VIN CRTEST CRTESTD VEHCOM VIMFNO LOAD "
              "ENGINE ENGDSP TRANSM FUEL EQUIP");
    EXPECT_EQ(lists[5].codes, "TSTNO BANDNO GAGENO GAGDIS CURNO GAGCOM SECURITY");
    // Positions count from 0, so the 58th and last column is at 57.
    EXPECT_EQ(yq::com::CRollover::Columns()[8].GetCode(), "TRACK");
    EXPECT_EQ(yq::com::CRollover::Columns()[57].GetCode(), "STAR");
    // The byte 0x92 must match exactly; the escape ends before the s, which is not a hexadecimal
    // digit. Saving the description in another encoding would break this.
    EXPECT_EQ(yq::GetColumn<yq::bio::CDummyOccupant>("PELVG").GetDescription(), "Pelvic G\x92s");
    // AIS is kept as text, so code that needs a number has to convert it.
    EXPECT_EQ(yq::GetColumn<yq::bio::COccupantInjury>("AIS").GetType(), yq::EColumnType::Text);
    EXPECT_EQ(yq::GetColumn<yq::bio::CTest>("CLSSPD").GetType(), yq::EColumnType::Double);
}

// The occupant codes with a B or D prefix are other names for fields of a common base, so the test
// writes through one name and reads through the other, in both directions.
TEST(BioComRecordsTest, OccupantCodesReachTheBaseFields)
{
    yq::bio::CBiologicalOccupant cadaver;
    // Writes through the column list, while the lines after it use the named setters; all must
    // reach the same fields.
    yq::GetColumn<yq::bio::CBiologicalOccupant>("BOCCLOC").SetText(cadaver, "03");
    cadaver.SetBOCCSEX("F");
    cadaver.SetBSEPOSND("seated");
    cadaver.SetComment("embalmed");
    EXPECT_EQ(cadaver.GetLocation(), "03");
    EXPECT_EQ(cadaver.GetSex(), "F");
    EXPECT_EQ(cadaver.GetSeatPositionDescription(), "seated");
    EXPECT_EQ(cadaver.GetBOCCOM(), "embalmed");

    // The same base fields are reached here through the D codes.
    yq::bio::CDummyOccupant dummy;
    dummy.SetDOCCLOCD("driver");
    dummy.SetSeatPosition("MD");
    EXPECT_EQ(dummy.GetLocationDescription(), "driver");
    EXPECT_EQ(yq::GetColumn<yq::bio::CDummyOccupant>("DSEPOSN").GetText(dummy), "MD");
    // Setting the other fields leaves the vehicle number at its default.
    EXPECT_EQ(dummy.GetVEHNO(), 1);
}

TEST(BioComRecordsTest, ChannelNumbersAndPublicMembers)
{
    yq::bio::CChestBandGauge gauge;
    // 12 has two digits and gains one leading zero.
    gauge.SetCURNO(12);
    EXPECT_EQ(gauge.GetCurveNumberPadded(), "012");
    // 1000 would need a fourth digit. The call sits in a lambda because the matcher itself has to
    // run it to catch the exception.
    EXPECT_THAT([&] { gauge.SetCURNO(1000); },
                ThrowsMessage<std::out_of_range>(StrEq("Curve Number: 1000 is out of range.")));
    // The rejected number must not replace the earlier one.
    EXPECT_EQ(gauge.GetCURNO(), 12);

    // Readers write these members directly; the column list reaches the same members.
    yq::com::CVehicle vehicle;
    // The value is stored and read back without arithmetic, so an exact comparison of doubles
    // holds.
    vehicle.ENGDSP = 1.6;
    yq::GetColumn<yq::com::CVehicle>("FUEL").SetText(vehicle, "D");
    EXPECT_EQ(yq::GetColumn<yq::com::CVehicle>("ENGDSP").GetDouble(vehicle), 1.6);
    EXPECT_EQ(vehicle.FUEL, "D");

    // The rollover row keeps its test number apart from its unset base.
    yq::com::CRollover rollover;
    // Sets the member through its column; the base's number must stay 0, as checked below.
    yq::GetColumn<yq::com::CRollover>("TSTNO").SetInt(rollover, 123456);
    rollover.CGMOTION5 = 2.5;
    EXPECT_EQ(rollover.TSTNO, 123456);
    EXPECT_EQ(rollover.GetTestNumber(), 0);
    // Reads the last CG group through its column, so a mix-up among the similar numbered codes
    // would show.
    EXPECT_EQ(yq::GetColumn<yq::com::CRollover>("CGMOTION5").GetNumber(rollover), 2.5);
}

} // namespace
