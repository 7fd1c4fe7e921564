// Tests of the crash-avoidance code tables and the names of the channel files.
#include "yq/tca/TcaCodes.h"

#include "yq/tca/TcaData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace yq;
using namespace yq::tca;

// Takes the name apart by changing one source field after another: t and five digits for the test,
// three characters for TSTCFN, then year, make, model and body of a vehicle in 4, 3, 2 and 2
// characters.
TEST(TcaNames, UdsFileNameOfTheTest)
{
    CTcaData data;
    data.SetTestNumber(123);
    data.EnsureTestInfo().TSTCFN = "FCW";
    // Without a vehicle the name still has its full length: year 0000 and the letters mmmMMbb hold
    // the places.
    EXPECT_EQ(data.BuildUdsFileName(), "t00123FCW0000mmmMMbb.uds");
    CTcaVehInfo v;
    v.YEAR = 2015;
    v.MAKE = "AB";
    v.MODEL = "C";
    v.BODY = "4D";
    data.GetVehicles().push_back(v);
    data.GetVehicles().push_back(CTcaVehInfo());
    // Short codes are filled up with zeros on the left, so AB becomes 0AB and C becomes 0C. The
    // second, blank vehicle has no influence; the name is taken from the first.
    EXPECT_EQ(data.BuildUdsFileName(), "t00123FCW20150AB0C4D.uds");
    // The built name is also kept in the container.
    EXPECT_EQ(data.GetUdsFileName(), "t00123FCW20150AB0C4D.uds");
    EXPECT_EQ(data.GetVehicles()[0].MAKE, "AB"); // fitted on copies

    data.GetVehicles()[0].YEAR = 98;
    data.GetVehicles()[0].MAKE = "ABCD";
    data.GetTestInfo()->TSTCFN = "FC";
    // Year 98 is filled up to 0098 and ABCD is cut to ABC. A TSTCFN that isn't three characters
    // long is not fitted but replaced by three underscores, as FCWX below shows for a longer one.
    EXPECT_EQ(data.BuildUdsFileName(), "t00123___0098ABC0C4D.uds");
    data.GetTestInfo()->TSTCFN = "FCWX";
    data.SetTestNumber(0);
    // Number 0 drops the t and the digits altogether instead of giving t00000; 100000 does the
    // same, as it needs more than five digits.
    EXPECT_EQ(data.BuildUdsFileName(), "___0098ABC0C4D.uds");
    data.SetTestNumber(100000);
    EXPECT_EQ(data.BuildUdsFileName(), "___0098ABC0C4D.uds");
}

TEST(TcaNames, SignalNameLeavesTheRecordsCodes)
{
    CTcaInstInfo inst;
    inst.SUBTYP = "A";
    inst.DEPVAR = "XY";
    inst.CHANTYP = "HDW";
    inst.YUNITS = "M";
    inst.CURNO = 7;
    // The codes are padded on the left, A to _A and M to __m, and DEPVAR and YUNITS are turned to
    // lower case. The checks below make sure that this happens in the name only.
    EXPECT_EQ(inst.BuildSignalName(123), "t00123_AxyHDW__m.007");
    EXPECT_EQ(inst.SIGNALNAME, "t00123_AxyHDW__m.007");
    EXPECT_EQ(inst.SUBTYP, "A");
    EXPECT_EQ(inst.YUNITS, "M");
    EXPECT_EQ(inst.DEPVAR, "XY");

    inst.CURNO = 1234;
    // A curve number above 999 is not cut, so the name grows from 20 to 21 characters.
    EXPECT_EQ(inst.BuildSignalName(123), "t00123_AxyHDW__m.1234");
    // Without a valid test number the names start with the codes, and positions 6 to 15 cover other characters.
    inst.CURNO = 10;
    // The padding before A has moved to position 0 and comes out as a zero, while the zeros of 010
    // have moved to 11 and 13 and come out as underscores.
    EXPECT_EQ(inst.BuildSignalName(0), "0AxyHDW__m._1_");

    CTcaData data;
    data.SetTestNumber(5);
    data.GetInsts().push_back(inst);
    data.GetInsts()[0].YUNITS = "G'S";
    data.BuildSignalNames();
    // A unit of three characters needs no padding; only its case changes.
    EXPECT_EQ(data.GetInsts()[0].SIGNALNAME, "t00005_AxyHDWg's.010");
    EXPECT_EQ(data.SignalNameOf(0), "t00005_AxyHDWg's.010");
    // An index behind the last channel gives an empty name.
    EXPECT_EQ(data.SignalNameOf(1), "");
}

TEST(TcaCodes, TestAndChannelTypeNames)
{
    // Codes are matched whole: B and BM are different tests, and an unknown or empty code gives an
    // empty name.
    const std::pair<const char*, const char*> tests[] = {
        {"A", "Amber Test"}, {"B", "Blind Spot Detection Test"}, {"BM", "BEAM Test"},
        {"C", "Crash Imminent Braking Test"}, {"D", "Dynamic Rollover Test"}, {"DB", "Dynamic Brake Support Test"},
        {"FCW", "FORWARD COLLISION WARNING PERFORMANCE TEST"}, {"H", "High/Low Beam Switching Test"},
        {"LDW", "LANE DEPARTURE WARNING PERFORMANCE TEST"}, {"X", ""}, {"", ""}};
    for (const auto& [code, name] : tests)
        EXPECT_EQ(CTcaTestInfo::TestTypeName(code), name) << code;

    // ADX has a name but DX has none, and LTV has one but LTX has none, so neither a shared ending
    // nor a shared beginning is enough for a match.
    const std::pair<const char*, const char*> channels[] = {
        {"LTV", "SV Lateral Velocity"}, {"DX", ""}, {"VQ", "Yaw Rate"}, {"", ""}, {"ADX", "Audial Sensor"},
        {"A", "Accelerator Pedal Position"}, {"HDW", "Head Way"}, {"SVA", "SV Acceleration"},
        {"SWA", "Steering Wheel Angle"}, {"SVL", "SV Lateral  Position"}, {"SVS", "Forward Velocity"},
        {"PVS", "POV Speed"}, {"VPL", "Velocity Perpendicular to Left Lane"},
        {"VPR", "Velocity Perpendicular to Right Lane"}, {"VT", "Vetical Acceleration"}, {"T", "Time"},
        {"RRM", "Raw CAN Message Output (Data Flag)"}, {"LTX", ""}, {"Z", ""}};
    for (const auto& [code, name] : channels) {
        CTcaInstInfo inst;
        inst.CHANTYP = code;
        EXPECT_EQ(inst.ChannelTypeName(), name) << code;
    }
}

TEST(TcaCodes, UnitsTable)
{
    std::string name = "before";
    std::string code = "GXY";
    // GXY isn't the table's own spelling, yet it finds the entry named G'S; the odd codes below, G
    // and GABC among them, do not.
    EXPECT_EQ(LookUpUnit(code, name), "ACCELERATION");
    EXPECT_EQ(name, "G'S");
    code = "MM";
    EXPECT_EQ(LookUpUnit(code, name), "DISPLACEMENT");
    EXPECT_EQ(name, "MILLIMETERS");
    for (const char* odd : {"G", "GABC", "QQQ"}) {
        // Reset for each code, to show that a failed lookup leaves the caller's name as it was.
        name = "kept";
        code = odd;
        EXPECT_EQ(LookUpUnit(code, name), "") << odd;
        EXPECT_EQ(name, "kept");
    }
    code = "   ";
    EXPECT_EQ(LookUpUnit(code, name), "DIMENSIONLESS");
    // A blank code counts as dimensionless, and the caller's code is rewritten to NON while the
    // name is emptied.
    EXPECT_EQ(code, "NON");
    EXPECT_EQ(name, "");
    code = " KPH ";
    EXPECT_EQ(LookUpUnit(code, name), "VELOCITY");
    // The blanks around the code are removed in the caller's string too.
    EXPECT_EQ(code, "KPH");
    // This variant doesn't trim, so the leading blank alone makes the lookup fail.
    EXPECT_EQ(LookUpUnitAsGiven(" KPH", name), "");
    EXPECT_EQ(LookUpUnitAsGiven("NSC", name), "IMPULSE");
    EXPECT_EQ(name, "NEWTON-SECONDS");
}

TEST(TcaCodes, Letters)
{
    // Codes with the same first letter can differ: CEN gives t but CMS gives d, and MPH gives v
    // but MPI gives s. Unknown codes and the empty one give an underscore.
    const std::pair<const char*, char> dimensions[] = {
        {"", '_'}, {"MM", 'd'}, {"G'S", 'a'}, {"CEN", 't'}, {"CMS", 'd'}, {"DEC", 'n'}, {"DP2", 'a'},
        {"KPG", 'g'}, {"LBS", 'f'}, {"MPH", 'v'}, {"MPI", 's'}, {"MS2", 'a'}, {"NWM", 't'}, {"PIA", 'p'},
        {"PST", 's'}, {"RPM", 'c'}, {"SEC", 't'}, {"V", 'v'}, {"X", '_'}, {"DQ", '_'}};
    for (const auto& [code, letter] : dimensions)
        EXPECT_EQ(DimensionLetter(code), letter) << code;
    // The longer code must not be taken for the shorter: CMX gives a, CM gives c.
    const std::pair<const char*, char> statuses[] = {{"A", 'a'}, {"AM", 'a'}, {"CMX", 'a'}, {"CM", 'c'},
                                                     {"CF", 'f'}, {"MX", 'f'}, {"NO", 'f'}, {"QA", 'q'},
                                                     {"SC", 's'}, {"SF", 'f'}, {"SX", '_'}, {"ZZ", '_'}};
    for (const auto& [code, letter] : statuses)
        EXPECT_EQ(StatusLetter(code), letter) << code;
    // The limits differ in which side they belong to: 1000 is still f, while 15 is already a.
    EXPECT_EQ(RangeLetter(1000), 'f');
    EXPECT_EQ(RangeLetter(1001), 'g');
    EXPECT_EQ(RangeLetter(14.999), '0');
    EXPECT_EQ(RangeLetter(15), 'a');
    EXPECT_EQ(RangeLetter(299.5), 'd');
    // Each ordered comparison with a NaN is false, so it belongs to no range and needs an answer
    // of its own.
    EXPECT_EQ(RangeLetter(std::nan("")), '_');
}
