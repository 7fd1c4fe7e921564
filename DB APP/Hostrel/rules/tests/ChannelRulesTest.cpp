// The dummy channel rules, the prefilter bands, the load-cell counts and the instrumentation group on record fixtures.
#include "DB APP/Hostrel/rules/ChannelRules.h"
#include "DB APP/Hostrel/rules/Verification.h"

#include "DB APP/Hostrel/rules/tests/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace hostrel;
using hostrel::test::Barrier;
using hostrel::test::MakeTest;
using hostrel::test::Record;
using hostrel::test::Vehicle;
using testing::ElementsAre;
using Channel = std::shared_ptr<yq::veh::CInstrumentation>;

// A vehicle channel that raises nothing by itself: a global accelerometer of vehicle 1 on no occupant, at 56 km/h.
Channel Chan(int curve, hostrel::test::Fields more = {})
{
    // The defaults are tuned to pass the group's rules: SENLOC "NA" avoids the occupant lookup,
    // the global axis fits an attachment that is not on a dummy, the first point lies before the
    // last, and INIVEL equals the default speed of Instrumentation. A changed default can add
    // findings to many cases.
    auto channel = Record<yq::veh::CInstrumentation>({{"CURNO", curve}, {"VEHNO", 1}, {"SENLOC", "NA"},
                                                      {"SENATT", "VECG"}, {"SENTYP", "AC"}, {"AXIS", "XG"},
                                                      {"XUNITS", "SEC"}, {"YUNITS", "G'S"}, {"PREFIL", 3000},
                                                      {"NFP", -100}, {"NLP", 1999}, {"DELT", 0.0001}, {"INIVEL", 56.0},
                                                      {"CHSTAT", "P"}, {"DASTAT", "AM"}});
    // The overrides are set after the defaults, so a field named in both keeps the caller's value.
    // A case thus names only what it changes.
    for (const auto& [code, value] : more)
        yq::GetColumn<yq::veh::CInstrumentation>(code).Set(*channel, value);
    return channel;
}

// Each channel goes through both rule sets, whatever dummy it would belong to. An empty
// expectation asserts that a set stays silent, including its heading.
TEST(ChannelRulesTest, HybridIIIAndEuroSidRules)
{
    // The first four members fill the channel; hybrid and eurosid are the complete expected
    // outputs and not fragments.
    struct SCase {
        const char* attachment;
        const char* type;
        const char* axis;
        const char* comment;
        std::string hybrid;
        std::string eurosid;
    };
    // The heading comes once before the first finding and is part of each non-empty Hybrid III
    // expectation.
    const std::string h3 = "Verify -- Hybrid3: \n";
    // Near misses stand beside the hits: FMR with axis ZG is reported while "fmr" with "z" passes,
    // and TIBL is reported while TBLU passes. The comment naming both foot and tibia expects the
    // foot finding alone, which pins down which of the two wins.
    const SCase cases[] = {
        {"FMR", "LC", "ZG", "", h3 + "Sensor Attachment: FMR\nFemur Channels should have Z axis not ZG\n", ""},
        {"fmr", "LC", "z", "", "", ""},
        {"FMRL", "LC", "XL", "", "", ""},
        {"KNEL", "DS", "XG", "", "", ""},
        {"KNEL", "DS", "YG", "", h3 + "Sensor Attachment: KNEL - Knee Displacement should have X Axis not: YG\n", ""},
        {"TIBL", "LC", "XL", "",
         h3 + "Sensor Attachment for Tiba Load Cells: TIBL - Use TBLU, TBLL, TBRU, or TBRL instead\n", ""},
        {"TBLU", "LC", "XL", "", "", ""},
        {"FOTL", "AC", "XL", "", h3 + "Sensor Attachment: FOTL - Use FTLR, FTLF, FTRR, or FTRF instead\n", ""},
        {"ANKL", "AC", "XL", "LEFT FOOT AND TIBIA",
         h3 + "Sensor Attachment: ANKL - Check inscom, signal appears to be foot data\n", ""},
        {"ANKL", "AC", "XL", "left tibia",
         h3 + "Sensor Attachment: ANKL - Check inscom, signal appears to be tibia data.\n", ""},
        {"ABDOMEN", "LC", "YL", "", "",
         "Verify -- Euro SID: \nSensor Attachment: ABDOMEN - Use ESAF, ESAM, ESAR instead\n"},
        {"ABDO", "AC", "YL", "", "", ""},
    };
    for (const SCase& c : cases) {
        // The trace shows attachment, type and axis. The two ANKL cases print the same trace and
        // can be told apart only by their expected text.
        SCOPED_TRACE(std::string(c.attachment) + " " + c.type + " " + c.axis);
        const auto channel = Chan(1, {{"SENATT", c.attachment}, {"SENTYP", c.type}, {"AXIS", c.axis},
                                      {"INSCOM", c.comment}});
        // Each rule set gets its own stream, so that output of one cannot satisfy the expectation
        // of the other.
        std::ostringstream hybrid;
        VerifyHybridIIIChannel(channel, hybrid);
        EXPECT_EQ(hybrid.str(), c.hybrid);
        std::ostringstream eurosid;
        VerifyEuroSidChannel(channel, eurosid);
        EXPECT_EQ(eurosid.str(), c.eurosid);
    }
}

TEST(ChannelRulesTest, PrefilterBandsAndLoadCellCounts)
{
    // The values 91 and 109 are the innermost accepted neighbours of the refused 90 and 110 below,
    // so the band around 100 excludes its limits. In the same way 1701 passes and 1700 does not.
    for (const int accepted : {100, 300, 1000, 1650, 2000, 91, 109, 1701})
        EXPECT_TRUE(IsRecognizedPrefilter(accepted)) << accepted;
    // Mostly the limits of the bands, with 500 lying between two of them. Zero and -5 are refused
    // here too, although the instrumentation group reports such values before it asks this
    // function.
    for (const int refused : {110, 320, 1700, 90, 280, 980, 1020, 1630, 500, 0, -5})
        EXPECT_FALSE(IsRecognizedPrefilter(refused)) << refused;
    // The accepted counts are single values and not ranges, which is why 35 and 37 on both sides
    // of 36 are refused below.
    for (const int count : {0, 6, 36, 128, 134, 144, 528})
        EXPECT_TRUE(IsAcceptedBarrierLoadCellCount(count)) << count;
    for (const int count : {35, 1, 37, 527})
        EXPECT_FALSE(IsAcceptedBarrierLoadCellCount(count)) << count;
    // The vehicle list differs from the barrier list: 6 and 36 are fine for a barrier and refused
    // for a vehicle.
    for (const int count : {0, 5, 8, 132})
        EXPECT_TRUE(IsAcceptedVehicleLoadCellCount(count)) << count;
    for (const int count : {1, 6, 36})
        EXPECT_FALSE(IsAcceptedVehicleLoadCellCount(count)) << count;
}

// The group's section of a test of these columns with vehicle 1 (speed, crab), an H3 driver, a barrier, and the channels.
std::vector<std::string> Instrumentation(std::vector<Channel> channels, double speed = 56, int crab = 0, int angle = 0,
                                         bool barrier = true)
{
    // The closing speed follows the vehicle speed, so one argument moves both. A null barrier
    // stands for a test without one, which the cases on vehicle 0 need.
    auto test = MakeTest({{"IMPANG", angle}, {"CLSSPD", speed}}, {Vehicle(1, speed, crab)},
                         barrier ? Barrier("R", "FLB") : nullptr);
    // Location 01 holds an H3 and 02 an E2. A case picks the dummy rules through SENLOC alone, and
    // a location on vehicle 0 finds no occupant.
    test->AddOccupant(Record<yq::veh::COccupant>({{"VEHNO", 1}, {"OCCLOC", "01"}, {"OCCTYP", "H3"}}));
    test->AddOccupant(Record<yq::veh::COccupant>({{"VEHNO", 1}, {"OCCLOC", "02"}, {"OCCTYP", "E2"}}));
    // Channels are added in the order of the case, and the expected texts list their findings in
    // that order.
    for (const auto& channel : channels)
        test->AddInstrumentation(channel);
    // No agent is passed: the instrumentation group works on the records and does not use it.
    CVerification verification(test);
    // False exactly when the group appended its section.
    const bool answer = verification.VerifyInstrumentationRecords();
    // Checked in the helper, so each test that goes through it also covers the link between the
    // answer and the appended section.
    EXPECT_EQ(answer, verification.GetReportTexts().empty());
    return verification.GetReportTexts();
}

std::string Section(const std::string& findings)
{
    // Repeats the title and the closing line break of the group. The expected findings bring their
    // own blank line, which is why those of a single channel end in two line breaks.
    return "Verify - Instrumentation Record(s): \n\n" + findings + "\n";
}

// Each case builds a test of its own and compares the whole section, so an unexpected extra
// finding fails as surely as a missing one.
TEST(InstrumentationGroupTest, ChannelFindings)
{
    // speed and crab belong to vehicle 1, angle is the impact angle of the test, and barrier says
    // whether a barrier record exists.
    struct SCase {
        const char* name;
        std::vector<Channel> channels;
        double speed;
        int crab;
        int angle;
        bool barrier;
        std::string findings; // empty: no section
    };
    // Most cases use curve 1 for the offending channel and therefore share this heading.
    const std::string c1 = "Verify - Curve Number: 1\n";
    // The velocity cases lie close to each tolerance: at speed 56 a channel with 56.005 passes the
    // limit of 0.01 and 56.02 fails. With crab 60 and speed 100 the X part is 50, so 49.8 misses
    // the limit of 0.1. Crab 30 gives 50 on Y, where -50.0 passes because signs are dropped.
    const SCase cases[] = {
        {"clean", {Chan(1, {{"INIVEL", 56.0}})}, 56, 0, 0, true, ""},
        {"frontal: half the tolerance", {Chan(1, {{"INIVEL", 56.005}})}, 56, 0, 0, true, ""},
        {"frontal: twice the tolerance", {Chan(1, {{"INIVEL", 56.02}})}, 56, 0, 180, true,
         c1 + "Sensor Attachment: VECG Axis: XG Inital Velocity (56.02) not the same as vehicle speed (56.00).\n\n"},
        {"frontal: Y and non-accelerometers are not checked",
         {Chan(1, {{"AXIS", "YG"}}), Chan(2, {{"SENTYP", "DS"}, {"INIVEL", 3.0}})}, 56, 0, 0, true, ""},
        {"side: the Y axis, with a leading blank", {Chan(1, {{"AXIS", "YG"}, {"INIVEL", 30.0}})}, 32, 0, 270, true,
         c1 + " Sensor Attachment: VECG Axis: YG Inital Velocity (30.00) not the same as vehicle speed (32.00).\n\n"},
        {"45 degrees: no velocity check", {Chan(1, {{"INIVEL", 10.0}})}, 56, 0, 45, true, ""},
        {"crab 60 at 100: 50 passes", {Chan(1, {{"INIVEL", 50.0}})}, 100, 60, 0, true, ""},
        {"crab 60 at 100: 49.8 fails", {Chan(1, {{"INIVEL", 49.8}})}, 100, 60, 0, true,
         c1 + " Sensor Attachment: VECG Axis: XG Inital Velocity: 49.80 not consistent with vehicle speed: 100.00 "
              "and crab angle: 60\n\n"},
        {"crab 30 at 100: sine on Y", {Chan(1, {{"AXIS", "YG"}, {"INIVEL", -50.0}})}, 100, 30, 90, true, ""},
        {"vehicle 0 without barrier, moving", {Chan(1, {{"VEHNO", 0}, {"SENATT", "OTHR"}, {"INIVEL", -1.5}})}, 56, 0, 0,
         false,
         c1 + "Vehicle Number = 0, but no Barrier record exists.\n"
              "Sensor Attachment: OTHR, Axis: XG Invital Velocity: -1.50 > 0 for channel not attached to a vehicle.\n\n"},
        {"vehicle 0 on location 01", {Chan(1, {{"VEHNO", 0}, {"SENLOC", "01"}, {"SENATT", "OTHR"}, {"INIVEL", 0.0}})}, 56, 0, 0, true,
         c1 + "Sensor Location: 01 / Vehicle Number: 0 does not have an occupant record.\n\n"},
        {"vehicle 2 missing", {Chan(1, {{"VEHNO", 2}})}, 56, 0, 0, true,
         c1 + "Vehicle Number: 2 does not have a vehicle record.\n\n"},
        {"points, time step, prefilter 0", {Chan(1, {{"NFP", 5}, {"NLP", 5}, {"DELT", 0.0}, {"PREFIL", 0}})}, 56, 0, 0,
         true,
         c1 + "Has incorrect Number First Point: 5 and Number Last Point: 5 values\n"
              "Has incorrect DELT: 0 value.\nHas incorrect PREFILTER: 0 value.\n\n"},
        {"prefilter 1700, negative step, minutes", {Chan(1, {{"PREFIL", 1700}, {"DELT", -0.0001}, {"XUNITS", "MIN"}})},
         56, 0, 0, true,
         c1 + "Has incorrect DELT: -0.0001 value.\nHas unrecognized PREFILTER: 1700 value.\n"
              "Sensor Attachment: VECG - Check X Units, expecting SEC for constant time step data.\n\n"},
        {"local vehicle axis; OTHR may be local", {Chan(1, {{"AXIS", "XL"}}), Chan(2, {{"SENATT", "OTHR"}, {"AXIS", "ZL"}})},
         56, 0, 0, true, c1 + "Sensor Attachment: VECG should have global not local axis: XL\n\n"},
        {"dummy channel: global axis, no location; volts may", {
             Chan(1, {{"SENATT", "HDCG"}, {"AXIS", "XG"}, {"SENLOC", "NA"}}),
             Chan(2, {{"SENATT", "HDCG"}, {"AXIS", "YL"}, {"SENLOC", "NA"}, {"YUNITS", "VOLT"}})},
         56, 0, 0, true,
         c1 + "Sensor Attachment: HDCG should have local not global axis: XG\n"
              "Sensor Attachment: HDCG should not have Sensor Location = NA.\n\n"},
        {"Hybrid III and ES-2 rules by the occupant's dummy", {
             Chan(1, {{"SENLOC", "01"}, {"SENATT", "FOTL"}, {"AXIS", "XL"}}),
             Chan(2, {{"SENLOC", "02"}, {"SENATT", "ABDO"}, {"SENTYP", "LC"}, {"AXIS", "YL"}}),
             Chan(3, {{"SENLOC", "02"}, {"SENATT", "FOTL"}, {"AXIS", "XL"}})},
         56, 0, 0, true,
         c1 + "Verify -- Hybrid3: \nSensor Attachment: FOTL - Use FTLR, FTLF, FTRR, or FTRF instead\n"
              "Verify - Curve Number: 2\nVerify -- Euro SID: \nSensor Attachment: ABDO - Use ESAF, ESAM, ESAR instead\n\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = Instrumentation(c.channels, c.speed, c.crab, c.angle, c.barrier);
        // No section is expected as an empty list of texts, not as a section with an empty body.
        if (c.findings.empty())
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_THAT(texts, ElementsAre(Section(c.findings)));
    }
    // A test without channels takes the early exit, whose text has another title and closing than
    // Section builds, so it is written out in full.
    auto empty = MakeTest({}, {});
    CVerification verification(empty);
    EXPECT_FALSE(verification.VerifyInstrumentationRecords()) << "the empty-list text is appended";
    EXPECT_THAT(verification.GetReportTexts(),
                ElementsAre("Verify - Instrumentation Record(s)\nInstrumentation Records must contain at least one record.\n"));
}

// Builds load cells that raise nothing but their count. Curve numbers run on across both loops and
// each attachment is distinct, as otherwise the similar-channel warning would join the section.
// Barrier cells rest at 0.0, because a moving channel on vehicle 0 is a finding; vehicle cells
// keep the default 56.
std::vector<Channel> LoadCells(int barrier, int vehicle)
{
    std::vector<Channel> cells;
    int curve = 0;
    for (int i = 0; i < barrier; ++i)
        cells.push_back(Chan(++curve, {{"VEHNO", 0}, {"SENATT", "LC" + std::to_string(100 + i)}, {"SENTYP", "LC"},
                                       {"INIVEL", 0.0}}));
    for (int i = 0; i < vehicle; ++i)
        cells.push_back(Chan(++curve, {{"SENATT", "LCV" + std::to_string(i)}, {"SENTYP", "LC"}}));
    return cells;
}

TEST(InstrumentationGroupTest, LoadCellCountsAndSimilarChannels)
{
    // Accepted counts leave no section at all. The second line mixes 6 barrier and 5 vehicle
    // cells: counted together, the 11 would fit neither list.
    EXPECT_TRUE(Instrumentation(LoadCells(36, 0)).empty());
    EXPECT_TRUE(Instrumentation(LoadCells(6, 5)).empty());
    EXPECT_THAT(Instrumentation(LoadCells(35, 0)),
                ElementsAre(Section("Questionable number of barrier Load Cell: 35 channels, expected "
                                    "0, 6, 36, 128, 134, 144, or 528\n\n")));
    // Six cells pass on a barrier but not on a vehicle, so this fails if the two counters are ever
    // swapped or merged.
    EXPECT_THAT(Instrumentation(LoadCells(0, 6)),
                ElementsAre(Section("Questionable number of vehicle Load Cell channels: 6, expected 0, 5, 8, 132\n"
                                    "Barrier load cells should have vehicle number equal to zero.\n\n")));

    // Pairs: equal curve numbers always; the same measurement on other curves; OTHR, ENGN and ET only as the later one.
    const auto pairs = Instrumentation({Chan(1), Chan(1, {{"AXIS", "YG"}}), Chan(3, {{"AXIS", "xg"}}),
                                        Chan(4, {{"SENATT", "ENGN"}}), Chan(5, {{"SENATT", "engn"}}),
                                        Chan(6, {{"SENTYP", "ET"}}), Chan(7, {{"SENTYP", "ET"}})});
    // The first two channels share curve 1 but not the axis and are still a pair. The second, on
    // YG, matches none of the later ones, so curve 1 appears once each with 3, 6 and 7. The pairs
    // 4 and 5 and 6 and 7 are absent because their earlier channel is passed over.
    EXPECT_THAT(pairs, ElementsAre(Section("Warning two similar channels: Curve Number: 1 and 1\n"
                                           "Warning two similar channels: Curve Number: 1 and 3\n"
                                           "Warning two similar channels: Curve Number: 1 and 6\n"
                                           "Warning two similar channels: Curve Number: 1 and 7\n"
                                           "Warning two similar channels: Curve Number: 3 and 6\n"
                                           "Warning two similar channels: Curve Number: 3 and 7\n")));
}

} // namespace
