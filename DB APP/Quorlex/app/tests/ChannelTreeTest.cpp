// The channel trees as plain nodes: the check rules on a table of trees, and the three database layouts with their labels.
#include "DB APP/Quorlex/app/ChannelTree.h"
#include "DB APP/Quorlex/app/CheckStates.h"

#include "tools/samplearchive/SampleTests.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/tca/TcaData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace quorlex;
using testing::ElementsAre;
using testing::ElementsAreArray;
using yq::tools::Record;

// One line per item, indented by depth: "text [state] #data" (the data only where it is not 0).
void Dump(const std::vector<CTreeNode>& nodes, int depth, std::vector<std::string>& lines)
{
    for (const CTreeNode& node : nodes) {
        std::string line = std::string(2 * depth, ' ') + node.text + " [" + std::to_string(node.state) + "]";
        // A channel at position 0 therefore prints no number, as the first crash-avoidance channel
        // below shows.
        if (node.data != 0)
            line += " #" + std::to_string(node.data);
        lines.push_back(line);
        Dump(node.children, depth + 1, lines);
    }
}

std::vector<std::string> Dump(const std::vector<CTreeNode>& nodes)
{
    std::vector<std::string> lines;
    Dump(nodes, 0, lines);
    return lines;
}

// A tree written as nested nodes: N(state, data, {children}).
CTreeNode N(int state, std::uintptr_t data = 0, std::vector<CTreeNode> children = {})
{
    // N takes the state first, but the node is filled in the order text, data, state, children.
    // The text is made from the data, so N(1, 5) is called "n5".
    return CTreeNode{"n" + std::to_string(data), data, state, std::move(children)};
}

// The states in display order, depth first.
void States(const std::vector<CTreeNode>& nodes, std::vector<int>& states)
{
    // A parent comes before its children and these before its next sibling; the expected lists
    // below are written in this order.
    for (const CTreeNode& node : nodes) {
        states.push_back(node.state);
        States(node.children, states);
    }
}

std::vector<int> States(const std::vector<CTreeNode>& nodes)
{
    std::vector<int> states;
    States(nodes, states);
    return states;
}

// The item of the tree with that data.
CTreeNode* Find(std::vector<CTreeNode>& nodes, std::uintptr_t data)
{
    // Returns the first match depth first, so the data must be unique within a tree. The pointer
    // refers into the nested vectors and holds only while they are not resized.
    for (CTreeNode& node : nodes) {
        if (node.data == data)
            return &node;
        if (CTreeNode* found = Find(node.children, data))
            return found;
    }
    return nullptr;
}

// States: 1 is unchecked, 2 checked, 3 partly checked and 4 crossed, for a channel without data. A
// click sets the item and what lies below it, then works out the ancestors from their children.
TEST(CheckStates, AClickOnAStateImageSetsTheSubtreeAndTheAncestors)
{
    // Vehicle 100 > location 10 > attachments 11 (channels 1, 2) and 12 (channel 3, crossed channel 4).
    const auto tree = [] {
        // A lambda, so that each case starts from a fresh tree and no click carries over to the
        // next case.
        return std::vector<CTreeNode>{
            N(1, 100, {N(1, 10, {N(1, 11, {N(1, 1), N(1, 2)}), N(1, 12, {N(1, 3), N(4, 4)})})}), N(1, 200, {N(1, 5)})};
    };
    struct SCase {
        const char* name;
        // The items to click, named by their data and clicked in this order.
        std::vector<std::uintptr_t> clicks;
        // The result of the last click only; those of earlier clicks are overwritten.
        bool lastChanges;
        std::vector<int> states; // 100, 10, 11, 1, 2, 12, 3, 4, 200, 5
        // Channels only: checking vehicle 100 gives 1, 2 and 3 but neither 100 nor its groups.
        std::vector<int> checked;
    };
    // Clicking channel 1 makes 11 partly checked from {2, 1}, then 10 from {3, 1}, then 100 from
    // {3}. Clicking group 12 leaves it at 2 beside crossed channel 4, because only the ancestors
    // are recomputed, while clicking channel 3 gives the same children but 12 becomes 3. In the
    // case {1, 10} the first click brings 10 to 3, and a click on a partly checked group goes to
    // 1, not to 2.
    const SCase cases[] = {
        {"one channel makes its groups partly checked", {1}, true, {3, 3, 3, 2, 1, 1, 1, 4, 1, 1}, {1}},
        {"both channels check their group", {1, 2}, true, {3, 3, 2, 2, 2, 1, 1, 4, 1, 1}, {1, 2}},
        {"a group checks its channels but the crossed one", {12}, true, {3, 3, 1, 1, 1, 2, 2, 4, 1, 1}, {3}},
        {"a crossed channel beside a checked one is a partly checked group", {3}, true, {3, 3, 1, 1, 1, 3, 2, 4, 1, 1}, {3}},
        {"a click on a crossed channel does nothing", {4}, false, {1, 1, 1, 1, 1, 1, 1, 4, 1, 1}, {}},
        {"a partly checked group unchecks", {1, 10}, true, {1, 1, 1, 1, 1, 1, 1, 4, 1, 1}, {}},
        {"the vehicle checks everything", {100}, true, {2, 2, 2, 2, 2, 2, 2, 4, 1, 1}, {1, 2, 3}},
        {"the first root item's own children decide nothing above it", {5}, true, {1, 1, 1, 1, 1, 1, 1, 4, 2, 2}, {5}},
        {"checked numbers come in tree order whatever the order of clicks", {5, 3, 2, 1}, true,
         {3, 3, 2, 2, 2, 3, 2, 4, 2, 2}, {1, 2, 3, 5}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CTreeNode> nodes = tree();
        // The adapter works on the vector itself, so the clicks show in nodes and the pointers
        // from Find serve as its item handles.
        CNodeTree adapter(nodes);
        bool changed = false;
        for (const std::uintptr_t data : c.clicks)
            changed = ClickCheckState(adapter, Find(nodes, data));
        EXPECT_EQ(changed, c.lastChanges);
        EXPECT_THAT(States(nodes), ElementsAreArray(c.states));
        EXPECT_THAT(CollectCheckedNumbers(adapter), ElementsAreArray(c.checked));
    }
}

// Feeds UpdateParentState every kind of child mix and checks two levels above the child.
TEST(CheckStates, AGroupTakesItsStateFromItsChildren)
{
    struct SCase {
        std::vector<int> children;
        int group;
    };
    // All children 2 give 2, and all 4 give 4. Children of 1 and 4 alone give 1. A 2 beside
    // anything else, or any 3, gives 3. Mixed pairs appear in both orders because the position of
    // a child must not matter.
    for (const SCase& c : {SCase{{2, 2}, 2}, SCase{{1, 1}, 1}, SCase{{4}, 4}, SCase{{1, 4}, 1}, SCase{{4, 1}, 1},
                           SCase{{2, 4}, 3}, SCase{{4, 2}, 3}, SCase{{2, 1}, 3}, SCase{{1, 3}, 3}, SCase{{2, 3, 2}, 3}}) {
        SCOPED_TRACE(testing::PrintToString(c.children));
        std::vector<CTreeNode> group;
        for (std::size_t i = 0; i < c.children.size(); ++i)
            group.push_back(N(c.children[i], i + 1));
        std::vector<CTreeNode> nodes{N(1, 100, {N(1, 50, std::move(group))})};
        CNodeTree adapter(nodes);
        // The first child only tells where to start; the rule reads all children of its parent.
        // With {1, 3} the start item is unchecked, yet the group becomes 3 because of its sibling.
        UpdateParentState(adapter, &nodes[0].children[0].children[0]);
        EXPECT_EQ(nodes[0].children[0].state, c.group);
        // The root has the group as its only child, so each of the four states passes up
        // unchanged.
        EXPECT_EQ(nodes[0].state, c.group == 2 ? 2 : c.group == 3 ? 3 : c.group == 4 ? 4 : 1);
    }
}

TEST(CheckStates, GroupsOfUnavailableChildrenBecomeUnavailableButTopLevelItemsStay)
{
    std::vector<CTreeNode> nodes{N(1, 100, {N(1, 10, {N(4, 1), N(4, 2)}), N(1, 20, {N(1, 30, {N(4, 3)})})}),
                                 N(1, 200, {N(1, 40, {N(4, 5), N(1, 6)})})};
    CNodeTree adapter(nodes);
    // Groups have to be settled from the bottom up: 30 becomes 4 from channel 3, then 20 from 30,
    // and 100 from 10 and 20. Group 40 keeps 1 because channel 6 has data, and so does 200.
    MarkUnavailableGroups(adapter, adapter.Root());
    // 100 has only unavailable groups; 200 has a channel with data.
    EXPECT_THAT(States(nodes), ElementsAre(4, 4, 4, 4, 4, 4, 4, 1, 1, 4, 1));
    // Once marked, a group refuses clicks just as a crossed channel does.
    EXPECT_FALSE(ClickCheckState(adapter, Find(nodes, 10)));
    EXPECT_FALSE(ClickCheckState(adapter, Find(nodes, 100)));
    // The click runs down through 40 to channel 6; channel 5 stays crossed, so 6 is the only
    // number collected.
    EXPECT_TRUE(ClickCheckState(adapter, Find(nodes, 200)));
    EXPECT_THAT(States(nodes), ElementsAre(4, 4, 4, 4, 4, 4, 4, 2, 2, 4, 2));
    EXPECT_THAT(CollectCheckedNumbers(adapter), ElementsAre(6));
    // The top level is never changed by the rule.
    std::vector<CTreeNode> alone{N(4, 1), N(1, 2)};
    // Root items without children, in contrast to 100 above, which became 4 through its groups. A
    // crossed channel at the top has no group to pass its state to.
    std::vector<CTreeNode> only{N(4, 1)};
    CNodeTree a(alone), o(only);
    MarkUnavailableGroups(a, a.Root());
    MarkUnavailableGroups(o, o.Root());
    EXPECT_THAT(States(alone), ElementsAre(4, 1));
    EXPECT_THAT(States(only), ElementsAre(4));
}

// ---- the layouts

std::shared_ptr<yq::veh::CInstrumentation> VehChannel(int curno, int vehno, const char* senloc, const char* senatt,
                                                      const char* yunits, const char* axis, const char* dastat = "",
                                                      const char* chstat = "")
{
    // Every description is its code followed by " D", so the dumped labels show which of the two
    // the tree used.
    return Record<yq::veh::CInstrumentation>(
        9, {{"CURNO", curno}, {"VEHNO", vehno}, {"SENLOC", std::string(senloc)}, {"SENLOCD", std::string(senloc) + " D"},
            {"SENATT", std::string(senatt)}, {"SENATTD", std::string(senatt) + " D"}, {"YUNITS", std::string(yunits)},
            {"YUNITSD", std::string(yunits) + " D"}, {"AXIS", std::string(axis)}, {"AXISD", std::string(axis) + " D"},
            {"DASTAT", std::string(dastat)}, {"CHSTAT", std::string(chstat)}});
}

TEST(ChannelTree, VehicleTreeGroupsByVehicleLocationAndAttachment)
{
    yq::CVehicleTest test;
    // MODELD is left empty on purpose: with descriptions on, the make changes from 71 to ALDERA,
    // but the model stays 05.
    test.AddVehicle(Record<yq::veh::CVehicle>(
        9, {{"VEHNO", 1}, {"YEAR", 2009}, {"MAKE", std::string("71")}, {"MAKED", std::string("ALDERA")},
            {"MODEL", std::string("05")}, {"MODELD", std::string("")}}));
    // Vehicle 2 has no record; both vehicles have a driver seat.
    for (const auto& channel :
         {VehChannel(7, 2, "01", "HEAD", "G'S", "XG"), VehChannel(3, 1, "01", "HEAD", "G'S", "ZG"),
          VehChannel(1, 1, "01", "HEAD", "G'S", "XG"), VehChannel(4, 1, "01", "CHST", "MM", "NA", "", "R"),
          VehChannel(5, 1, "OT", "SILL", "G'S", "", "NO"), VehChannel(9, 0, "NA", "LCA1", "NWT", "XG", "", "R"),
          VehChannel(8, 0, "NA", "LCA2", "NWT", "XG", "NO")})
        test.AddInstrumentation(channel);
    // The channels were added out of order, yet the vehicles come as 0, 1, 2 and CHST before HEAD.
    // Vehicle 0 is shown as the barrier, and its channels hang directly under it with the
    // attachment as label. Location OT gets no level, so SILL sits right below the vehicle. An
    // axis of NA or an empty one is left out of the label. DASTAT NO gives state 4 and the "NO
    // SIGNAL" text; CHSTAT R adds the redundant suffix.
    EXPECT_THAT(Dump(BuildVehicleTree(test, false)),
                ElementsAre("BARRIER [1]", "  LCA1-REDUNDANT [1] #9", "  NO SIGNAL # 8 - LCA2 [4] #8",
                            "2009 71 05 [1]", "  01 [1]", "    CHST [1]", "      MM-Redundant [1] #4", "    HEAD [1]",
                            "      G'S XG [1] #1", "      G'S ZG [1] #3", "  SILL [1]", "    NO SIGNAL # 5 - G'S [4] #5",
                            "VEHICLE 2 [1]", "  01 [1]", "    HEAD [1]", "      G'S XG [1] #7"));
    // With descriptions: where there is one; the model has none, so its code stays.
    EXPECT_THAT(Dump(BuildVehicleTree(test, true)),
                ElementsAre("BARRIER [1]", "  LCA1 D-REDUNDANT [1] #9", "  NO SIGNAL # 8 - LCA2 D [4] #8",
                            "2009 ALDERA 05 [1]", "  01 D [1]", "    CHST D [1]", "      MM D-Redundant [1] #4",
                            "    HEAD D [1]", "      G'S D XG D [1] #1", "      G'S D ZG D [1] #3", "  SILL D [1]",
                            "    NO SIGNAL # 5 - G'S D [4] #5", "VEHICLE 2 [1]", "  01 D [1]", "    HEAD D [1]",
                            "      G'S D XG D [1] #7"));
}

TEST(ChannelTree, ComponentTreeGivesEachVehicleItsOwnComponentsAndSkipsTheEmptyLevels)
{
    using yq::com::CInstrumentation;
    yq::CComTest test;
    // Only vehicle 1, its component 1 and that component's configuration 1 have records; other
    // numbers have to appear as placeholders.
    test.AddVehicle(Record<yq::com::CVehicle>(9, {{"VEHNO", 1}, {"YEAR", 2015}, {"MAKE", std::string("FORD")},
                                                  {"MODEL", std::string("FOCUS")}}));
    test.AddComponent(Record<yq::com::CComponent>(9, {{"VEHNO", 1}, {"CMPNO", 1}, {"CMPTYP", std::string("IP")},
                                                      {"CMPTYPD", std::string("INSTRUMENT PANEL")},
                                                      {"CMPNT", std::string("KB")}}));
    test.AddConfiguration(Record<yq::com::CConfiguration>(
        9, {{"VEHNO", 1}, {"CMPNO", 1}, {"CNFNO", 1}, {"TSTDEV", std::string("HF")},
            {"TSTDEVD", std::string("FREE MOTION HEADFORM")}}));
    const auto channel = [](int curno, int vehno, int cmpno, int cnfno, const char* sentyp, const char* senatt,
                            const char* dastat = "") {
        // Sensor type, attachment, units and axis get no description here, so their codes appear
        // although the tree is built with descriptions.
        return Record<CInstrumentation>(9, {{"CURNO", curno}, {"VEHNO", vehno}, {"CMPNO", cmpno}, {"CNFNO", cnfno},
                                            {"SENTYP", std::string(sentyp)}, {"SENATT", std::string(senatt)},
                                            {"YUNITS", std::string("G'S")}, {"AXIS", std::string("XG")},
                                            {"DASTAT", std::string(dastat)}});
    };
    // Channel 1 has a record at each level. Channel 2 names component 1 as well, but of vehicle 2,
    // and must not be put under vehicle 1's component. Channel 3 has sensor type OT and channel 5
    // has NA, so that level is skipped. Channel 4 has component and configuration 0, which drops
    // both levels.
    for (const auto& c : {channel(1, 1, 1, 1, "AC", "HEAD"), channel(2, 2, 1, 2, "AC", "HEAD"),
                          channel(3, 1, 1, 1, "OT", "SLED"), channel(4, 1, 0, 0, "AC", "BODY", "NO"),
                          channel(5, 0, 0, 0, "NA", "SLED")})
        test.AddInstrumentation(c);
    // Vehicle 0 is a "NO VEHICLE" item here, not a barrier as in the vehicle tree. The component
    // label joins description and CMPNT, as in "INSTRUMENT PANEL - KB".
    EXPECT_THAT(Dump(BuildComTree(test, true)),
                ElementsAre("NO VEHICLE # 0 [1]", "  SLED [1]", "    G'S XG [1] #5", "2015 FORD FOCUS [1]", "  AC [1]",
                            "    BODY [1]", "      NO SIGNAL # 4 - G'S XG [4] #4", "  INSTRUMENT PANEL - KB [1]",
                            "    FREE MOTION HEADFORM [1]", "      AC [1]", "        HEAD [1]", "          G'S XG [1] #1",
                            "      SLED [1]", "        G'S XG [1] #3", "NO VEHICLE # 2 [1]", "  NO COMPONENT # 1 [1]",
                            "    NO CONFIGURATION # 2 [1]", "      AC [1]", "        HEAD [1]", "          G'S XG [1] #2"));
}

TEST(ChannelTree, BiomechanicsTreeHangsTheAttachmentsUnderTheOccupantType)
{
    using yq::bio::CInstrumentation;
    yq::CBioTest test;
    const auto channel = [](int curno, const char* senatt, const char* yunits, const char* axis) {
        // YUNITSD is "UNITS" for every channel, so it would stand out in a label; the tree keeps
        // the YUNITS code even with descriptions on.
        return Record<CInstrumentation>(9, {{"CURNO", curno}, {"SENATT", std::string(senatt)},
                                            {"SENATTD", std::string("D ") + senatt}, {"YUNITS", std::string(yunits)},
                                            {"YUNITSD", std::string("UNITS")}, {"AXIS", std::string(axis)}});
    };
    // Added as 2, 1, 3 to show the sorting: CHST comes before HEAD, and within HEAD the XG channel
    // before YG.
    for (const auto& c : {channel(2, "HEAD", "G'S", "YG"), channel(1, "HEAD", "G'S", "XG"), channel(3, "CHST", "MM", "")})
        test.AddInstrumentation(c);
    // Without a test record.
    EXPECT_THAT(Dump(BuildBioTree(test, true)),
                ElementsAre("UNKNOW OCCUPANT TYPE [1]", "  D CHST [1]", "    MM [1] #3", "  D HEAD [1]",
                            "    G'S XG [1] #1", "    G'S YG [1] #2"));
    // With a test record the root is named after the occupant type, by description or by code as
    // the flag asks.
    test.SetTest(Record<yq::bio::CTest>(9, {{"OCCTYP", std::string("H3")}, {"OCCTYPD", std::string("HYBRID III")}}));
    EXPECT_EQ(BuildBioTree(test, true).front().text, "HYBRID III");
    EXPECT_EQ(BuildBioTree(test, false).front().text, "H3");
}

TEST(ChannelTree, ATestWithoutChannelsShowsOneUnavailableItem)
{
    // The single item has state 4, so it cannot be checked, and data 0, so the dump shows no
    // number.
    for (const auto& nodes : {BuildVehicleTree(yq::CVehicleTest(), true), BuildComTree(yq::CComTest(), true),
                              BuildBioTree(yq::CBioTest(), true)})
        EXPECT_THAT(Dump(nodes), ElementsAre("Signal data or TRACK.STATUS? [4]"));
}

// Crash-avoidance channels by vehicle, sub-type and channel type, each group once and sorted; positions as item data.
TEST(ChannelTree, CrashAvoidanceChannelsHangUnderVehicleSubTypeAndChannelType)
{
    yq::CTcaData data;
    // Without data the item carries 1, not the test number; its state 4 keeps that 1 from being
    // collected as a channel.
    EXPECT_THAT(Dump(BuildTcaTree(data, 1234)), ElementsAre("No TCA data found. [4] #1"));

    // Captures data by reference, so each call appends to the container that the tree is built
    // from.
    const auto vehicle = [&](int number, int year, const char* make, const char* model) {
        yq::CTcaVehInfo v;
        v.VEHNO = number;
        v.YEAR = year;
        v.MAKED = make;
        v.MODELD = model;
        data.GetVehicles().push_back(v);
    };
    vehicle(1, 2022, "ALDERA", "SERENO");
    vehicle(0, 2000, "NONE", "SUCH"); // vehicle 0 is no vehicle
    vehicle(2, 2019, "KOVANT", "TRAMA");
    // The order of the calls fixes the positions, which count from 0: curve 5 is added fifth and
    // gets position 4.
    const auto channel = [&](int vehicleNumber, int curve, const char* subtype, const char* type, const char* units,
                             const char* dastat = "AM") {
        yq::CTcaInstInfo c;
        c.VEHNO = vehicleNumber;
        c.CURNO = curve;
        c.SUBTYPD = subtype;
        c.CHANTYPD = type;
        c.YUNITSD = units;
        c.DASTAT = dastat;
        data.GetInsts().push_back(c);
    };
    channel(1, 1, "Subject vehicle", "Speed", "METERS/SECOND");
    channel(1, 2, "Subject vehicle", "Range", "METERS");
    channel(1, 3, "Radar", "Range", "METERS", "NO");
    // Empty sub-type and channel type still get a level each, with a placeholder name, unlike the
    // levels skipped in the other trees.
    channel(2, 4, "", "", "METERS/SECOND");
    channel(1, 5, "Subject vehicle", "Speed", "KILOMETER/HOUR");
    channel(7, 6, "Subject vehicle", "Speed", "METERS/SECOND"); // of no listed vehicle
    // The vehicle items carry the test number as data and the channels their position. Radar is
    // listed first although added third, and Range before Speed. Curves 1 and 5 share one Speed
    // group. The channel of vehicle 7 does not appear, since no vehicle with that number is
    // listed.
    EXPECT_THAT(Dump(BuildTcaTree(data, 1234)),
                ElementsAre("2022 ALDERA SERENO [1] #1234",
                            "  Radar [1]",
                            "    Range [1]",
                            "      NO TCA curve # NO -  [4] #2",
                            "  Subject vehicle [1]",
                            "    Range [1]",
                            "      Curve 2: METERS [1] #1",
                            "    Speed [1]",
                            "      Curve 1: METERS/SECOND [1]", // position 0
                            "      Curve 5: KILOMETER/HOUR [1] #4",
                            "2019 KOVANT TRAMA [1] #1234",
                            "  No Sub-Type [1]",
                            "    No channel Type [1]",
                            "      Curve 4: METERS/SECOND [1] #3"));
}

// The sample archive's frontal test: every channel in the tree once, under its own vehicle and seat.
TEST(ChannelTree, TheSampleFrontalTestListsEveryChannelOnce)
{
    const yq::tools::SSampleTest sample = yq::tools::VehicleTest(101);
    // The cast to a reference throws when the sample is not a vehicle test, which fails the test
    // at once.
    const auto& test = dynamic_cast<const yq::CVehicleTest&>(*sample.records);
    std::vector<CTreeNode> nodes = BuildVehicleTree(test, true);
    CNodeTree adapter(nodes);
    // Clicking every root checks all channels that have data, so the collected numbers show what
    // the whole tree holds.
    for (CTreeNode& root : nodes)
        ASSERT_TRUE(ClickCheckState(adapter, &root)) << root.text;
    std::vector<int> numbers = CollectCheckedNumbers(adapter);
    std::vector<int> expected;
    // Channels with DASTAT NO are crossed and stay unchecked, so they are left out of the expected
    // numbers too.
    for (const auto& channel : test.GetInstrumentationList())
        if (channel->GetDASTAT() != "NO")
            expected.push_back(channel->GetCURNO());
    // Tree order differs from record order, so both lists are sorted. Sorting keeps duplicates: a
    // channel listed twice would make the lists differ in length.
    std::sort(numbers.begin(), numbers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(numbers, expected);
    // Two empty lists would also be equal, so the sample must really yield channels.
    EXPECT_FALSE(numbers.empty());
}

} // namespace
