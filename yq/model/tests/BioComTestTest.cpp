// The biomechanics and component test aggregates: empty aggregates, test number, forwarders, finders and assignment.
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// What an aggregate without a test record does: the empty parts, the database,
// and the forwarders that refuse with the aggregate's text.
template <class A>
void ExpectWithoutTestRecord(int code, const char* title, const char* invalid)
{
    // The title goes into the trace because both aggregates run this same body, so a failure says
    // which one it came from.
    SCOPED_TRACE(title);
    A test;
    // The database object is there from construction: GetDatabase is dereferenced here although no
    // record has been set.
    EXPECT_EQ(test.GetDatabase()->GetDatabase(), code);
    EXPECT_EQ(test.GetDatabase()->GetTitle(), title);
    EXPECT_EQ(test.GetTest(), nullptr);
    EXPECT_EQ(test.GetTrack(), nullptr);
    EXPECT_TRUE(test.GetInstrumentationList().empty());
    EXPECT_TRUE(test.GetPhotos().empty());
    // One matcher serves all the refusals. It calls the lambda it is given and compares the whole
    // text of the exception, so each forwarder has to refuse with exactly the same words.
    const auto refused = ThrowsMessage<std::logic_error>(StrEq(invalid));
    EXPECT_THAT([&] { test.GetTITLE(); }, refused);
    EXPECT_THAT([&] { test.SetTSTREF("R1"); }, refused);
    EXPECT_THAT([&] { test.GetTSTDAT(); }, refused);
    EXPECT_THAT([&] { test.GetTestNumber(); }, refused);
    EXPECT_THAT([&] { test.GetTestNumberPadded(); }, refused);
    EXPECT_THAT([&] { test.SetTestNumber(5); }, refused);
    // A refusal travels in the exception alone; the aggregate's own message stays empty after six
    // of them.
    EXPECT_TRUE(test.GetMessage().empty());
}

TEST(BioComTestTest, WithoutTestRecord)
{
    ExpectWithoutTestRecord<yq::CBioTest>(4, "Biomechanics Database", "Invalid Biomechanics Test");
    ExpectWithoutTestRecord<yq::CComTest>(16, "Component Database", "Invalid Component Test");
    // These parts differ between the two aggregates, so they are checked here and not in the
    // shared template.
    yq::CBioTest bio;
    EXPECT_EQ(bio.GetDummyOccupant(), nullptr);
    EXPECT_TRUE(bio.GetChestBandGauges().empty());
    EXPECT_TRUE(bio.GetRibBendings().empty());
    yq::CComTest com;
    EXPECT_EQ(com.GetRollover(), nullptr);
    EXPECT_TRUE(com.GetConfigurations().empty());
}

// Both aggregates drop a test number out of range and keep the record's number.
template <class A, class Record>
void ExpectTestNumberKept(const char* name)
{
    SCOPED_TRACE(name);
    A test;
    // The record is held here as well as in the aggregate, so that a value written through a
    // forwarder can be read back directly from the record.
    auto record = std::make_shared<Record>();
    test.SetTest(record);
    test.SetTestNumber(42);
    // Zero, the first number with six digits and a negative one. Each is dropped without an
    // exception, unlike the call on an aggregate without a record, which throws even for the valid
    // number 5. After each attempt 42 is still there and pads to five digits as "00042".
    for (int bad : {0, 100000, -7}) {
        EXPECT_NO_THROW(test.SetTestNumber(bad));
        EXPECT_EQ(test.GetTestNumber(), 42);
        EXPECT_EQ(test.GetTestNumberPadded(), "00042");
    }
    EXPECT_TRUE(test.GetMessage().empty());
    test.SetTITLE("sled");
    EXPECT_EQ(record->GetTITLE(), "sled");
    // The addresses are compared, not the texts: the getter has to return a reference to the
    // record's own string, so a copy would fail here.
    EXPECT_EQ(&test.GetTITLE(), &record->GetTITLE());
}

TEST(BioComTestTest, TestNumberAndForwarders)
{
    ExpectTestNumberKept<yq::CBioTest, yq::bio::CTest>("bio");
    ExpectTestNumberKept<yq::CComTest, yq::com::CTest>("com");

    yq::CBioTest bio;
    bio.SetTest(std::make_shared<yq::bio::CTest>());
    bio.SetCLSSPD(48.5);
    bio.SetOCCTYP("H3");
    bio.SetIMPANG(90);
    EXPECT_EQ(bio.GetCLSSPD(), 48.5);
    // Written through the aggregate but read from the record, which shows that the setter reaches
    // the record.
    EXPECT_EQ(bio.GetTest()->GetOCCTYP(), "H3");
    EXPECT_EQ(bio.GetIMPANG(), 90);

    yq::CComTest com;
    com.SetTest(std::make_shared<yq::com::CTest>());
    com.SetTSTTYP("ROV");
    com.SetTOTCRV(12);
    EXPECT_EQ(com.GetTest()->GetTSTTYP(), "ROV");
    EXPECT_EQ(com.GetTOTCRV(), 12);
}

// Builds a channel for the finder test; the text in SENATT tells apart two channels that have the
// same curve number.
std::shared_ptr<yq::bio::CInstrumentation> BioChannel(int curno, const std::string& senatt = {})
{
    auto channel = std::make_shared<yq::bio::CInstrumentation>();
    channel->SetCURNO(curno);
    channel->SetSENATT(senatt);
    return channel;
}

TEST(BioComTestTest, BioFindersDifferInTheirErrorOnly)
{
    yq::CBioTest test;
    // Both finders use the same text for a miss, but the types lie in different branches of the
    // standard hierarchy: std::range_error is a run-time error, std::out_of_range a logic error. A
    // caller's handler for one does not catch the other.
    EXPECT_THAT([&] { test.GetInstrumentation(1); },
                ThrowsMessage<std::range_error>(StrEq("Curve Number: 1 was not found")));
    EXPECT_THAT([&] { test.HasInstrumentation(1); },
                ThrowsMessage<std::out_of_range>(StrEq("Curve Number: 1 was not found")));

    // The null entry comes first, so a finder has to step over it before it reaches any match.
    // Curve 3 stands at index 1 and again at index 3, and the earlier one has to win.
    test.SetInstrumentation({nullptr, BioChannel(3, "first"), BioChannel(7), BioChannel(3, "second")});
    EXPECT_EQ(test.GetInstrumentation(3)->GetSENATT(), "first");
    // HasInstrumentation returns a reference to the element inside the aggregate's list, hence the
    // comparison of addresses with index 1.
    EXPECT_EQ(&test.HasInstrumentation(3), &test.GetInstrumentationList()[1]);
    EXPECT_EQ(test.HasInstrumentation(7), test.GetInstrumentation(7));
    // A number of four digits shows that the message writes it without a thousands separator.
    EXPECT_THAT([&] { test.GetInstrumentation(1234); },
                ThrowsMessage<std::range_error>(StrEq("Curve Number: 1234 was not found")));
    // The run-time error passes a handler that catches logic errors only.
    bool caughtAsLogicError = false;
    // The inner handler swallows a logic error and sets the flag, so a wrong type would fail
    // twice: nothing would leave the block, and the flag would be true.
    EXPECT_THROW(
        {
            try {
                test.GetInstrumentation(0);
            } catch (const std::logic_error&) {
                caughtAsLogicError = true;
            }
        },
        std::runtime_error);
    EXPECT_FALSE(caughtAsLogicError);
}

TEST(BioComTestTest, ComFindersHitTheFirstMatchAndNameWhatTheyMiss)
{
    yq::CComTest test;
    const struct {
        const char* name;
        std::function<void()> find;
        const char* message;
    } misses[] = {
        {"vehicle", [&] { test.GetVehicle(4); }, "Vehicle Number: 4 was not found"},
        {"component", [&] { test.GetComponent(1, 2); }, "Vehicle Number - Component Number: 1 - 2 was not found"},
        {"configuration", [&] { test.GetConfiguration(1, 2, 3); },
         "Vehicle Number - Component Number - Configuration Number: 1 - 2 - 3 was not found"},
        {"curve", [&] { test.GetInstrumentation(9); }, "Curve Number: 9 was not found"},
    };
    // This loop has to run while the aggregate is still empty: the numbers it misses are the very
    // ones added further down and then found.
    for (const auto& m : misses) {
        SCOPED_TRACE(m.name);
        EXPECT_THAT(m.find, ThrowsMessage<std::range_error>(StrEq(m.message)));
    }

    const auto component = [](int vehno, int cmpno, const std::string& cmpnt) {
        auto r = std::make_shared<yq::com::CComponent>();
        r->SetVEHNO(vehno);
        r->SetCMPNO(cmpno);
        r->SetCMPNT(cmpnt);
        return r;
    };
    const auto configuration = [](int vehno, int cmpno, int cnfno) {
        auto r = std::make_shared<yq::com::CConfiguration>();
        r->SetVEHNO(vehno);
        r->SetCMPNO(cmpno);
        r->SetCNFNO(cnfno);
        return r;
    };
    auto vehicle = std::make_shared<yq::com::CVehicle>();
    vehicle->SetVEHNO(4);
    auto channel = std::make_shared<yq::com::CInstrumentation>();
    channel->SetCURNO(9);
    test.AddVehicle(vehicle);
    // Component 1 - 1 shares the vehicle number with the one sought, so matching on that alone
    // would return "seat". The two entries for 1 - 2 show that the earlier one is returned.
    test.AddComponent(component(1, 1, "seat"));
    test.AddComponent(component(1, 2, "first"));
    test.AddComponent(component(1, 2, "second"));
    // For 1 - 2 - 3 the first entry differs in the configuration number and the second in the
    // component number; index 2 is the one that agrees in all three.
    test.SetConfigurations({configuration(1, 2, 1), configuration(1, 3, 3), configuration(1, 2, 3)});
    test.AddInstrumentation(channel);

    EXPECT_EQ(test.GetVehicle(4), vehicle);
    EXPECT_EQ(test.GetComponent(1, 2)->GetCMPNT(), "first");
    EXPECT_EQ(test.GetConfiguration(1, 2, 3), test.GetConfigurations()[2]);
    EXPECT_EQ(test.GetInstrumentation(9), channel);
    // The numbers of an existing component, swapped: a finder that mixed up its arguments would
    // find 1 - 2 here instead of throwing.
    EXPECT_THAT([&] { test.GetComponent(2, 1); },
                ThrowsMessage<std::range_error>(StrEq("Vehicle Number - Component Number: 2 - 1 was not found")));
}

// Assignment shares the database and the records; the vehicle test takes the
// track and media too, the other two keep their own. Assign from a pointer is
// the same assignment.
template <class A, class Record>
void ExpectAssignment(const char* name, bool takesTrackAndMedia, bool throughPointer)
{
    SCOPED_TRACE(std::string(name) + (throughPointer ? " Assign" : " operator="));
    // Assign takes a shared pointer and operator= a reference, so the source lives in a shared
    // pointer and both ways read the same object.
    auto holder = std::make_shared<A>();
    A& source = *holder;
    auto record = std::make_shared<Record>();
    source.SetTest(record);
    source.SetTrack(std::make_shared<yq::CTrack>());
    source.SetPhotos({std::make_shared<yq::CPhotos>(), std::make_shared<yq::CPhotos>()});
    source.SetMessage("old");

    A target;
    auto ownTrack = std::make_shared<yq::CTrack>();
    target.SetTrack(ownTrack);
    // The source has two photos and no videos, the target one video and no photos. Media taken
    // over therefore give 2 and 0, media kept give 0 and 1, and the two outcomes cannot be
    // confused.
    target.SetVideos({std::make_shared<yq::CVideos>()});
    // The Assign call is compiled for a type that accepts it; for any other type the flag has no
    // effect and operator= is used.
    if constexpr (requires { target.Assign(holder); }) {
        if (throughPointer)
            target.Assign(holder);
        else
            target = source;
    } else {
        target = source;
    }
    EXPECT_EQ(target.GetTest(), record);
    EXPECT_EQ(target.GetMessage(), "old");
    EXPECT_EQ(target.GetDatabase(), source.GetDatabase());
    EXPECT_EQ(target.GetTrack(), takesTrackAndMedia ? source.GetTrack() : ownTrack);
    EXPECT_EQ(target.GetPhotos().size(), takesTrackAndMedia ? 2u : 0u);
    EXPECT_EQ(target.GetVideos().size(), takesTrackAndMedia ? 0u : 1u);

    // The record is shared, not cloned, so a title set through the target also changes the source.
    target.SetTITLE("seen by both");
    EXPECT_EQ(source.GetTITLE(), "seen by both");

    // Assigning an aggregate to itself has to leave its record in place.
    A& self = target;
    target = self;
    EXPECT_EQ(target.GetTest(), record);

    // Copy construction differs from assignment: the copy has the source's track for all three
    // aggregates, including the two whose assignment keeps the target's own.
    const A copy(source);
    EXPECT_EQ(copy.GetTrack(), source.GetTrack());
}

TEST(BioComTestTest, AssignmentKeepsOrTakesTrackAndMedia)
{
    for (const bool throughPointer : {false, true}) {
        ExpectAssignment<yq::CVehicleTest, yq::veh::CTest>("veh", true, throughPointer);
        ExpectAssignment<yq::CBioTest, yq::bio::CTest>("bio", false, throughPointer);
    }
    ExpectAssignment<yq::CComTest, yq::com::CTest>("com", false, false);

    yq::CBioTest bio;
    bio.AddRibBending(std::make_shared<yq::bio::CRibBending>());
    bio.SetDummyOccupant(std::make_shared<yq::bio::CDummyOccupant>());
    yq::CBioTest bioTarget;
    bioTarget = bio;
    // The lists hold shared pointers, so equality means the same objects in both aggregates, not
    // merely equal contents.
    EXPECT_EQ(bioTarget.GetRibBendings(), bio.GetRibBendings());
    EXPECT_EQ(bioTarget.GetDummyOccupant(), bio.GetDummyOccupant());

    yq::CComTest com;
    com.SetRollover(std::make_shared<yq::com::CRollover>());
    com.AddVehicle(std::make_shared<yq::com::CVehicle>());
    yq::CComTest comTarget;
    comTarget = com;
    EXPECT_EQ(comTarget.GetRollover(), com.GetRollover());
    EXPECT_EQ(comTarget.GetVehicles(), com.GetVehicles());

    const auto empty = ThrowsMessage<std::invalid_argument>(StrEq("No test to assign from."));
    EXPECT_THAT([&] { bioTarget.Assign(nullptr); }, empty);
    yq::CVehicleTest veh;
    EXPECT_THAT([&] { veh.Assign(nullptr); }, empty);
    // The qualified name calls the base class's Assign directly; it refuses a null pointer with
    // the same text.
    EXPECT_THAT([&] { veh.yq::CTestType::Assign(nullptr); }, empty);

    // The base part alone: the database object and the message.
    auto other = std::make_shared<yq::CVehicleTest>();
    other->SetMessage("from the other");
    veh.yq::CTestType::Assign(other);
    EXPECT_EQ(veh.GetDatabase(), other->GetDatabase());
    EXPECT_EQ(veh.GetMessage(), "from the other");
    // The refused null assignment above has left the target's parts untouched.
    EXPECT_EQ(bioTarget.GetDummyOccupant(), bio.GetDummyOccupant());
}

// The dummy size needs a dummy occupant and an occupant type that is no animal,
// cadaver or volunteer.
TEST(BioComTestTest, DummySize)
{
    struct SCase {
        const char* occupantType;
        bool withDummy;
        const char* size;
    };
    // CD, AN and HU give an empty size even with a dummy present. The lower-case "cd" gives "50",
    // so the comparison respects case.
    const SCase cases[] = {
        {"H3", true, "50"}, {"CD", true, ""}, {"AN", true, ""}, {"HU", true, ""},
        {"cd", true, "50"}, {"H3", false, ""}, {"CD", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.occupantType) + (c.withDummy ? " with dummy" : " without dummy"));
        yq::CBioTest test;
        test.SetTest(std::make_shared<yq::bio::CTest>());
        test.SetOCCTYP(c.occupantType);
        if (c.withDummy) {
            auto dummy = std::make_shared<yq::bio::CDummyOccupant>();
            dummy->SetDUMSIZ("50");
            test.SetDummyOccupant(dummy);
        }
        EXPECT_EQ(test.GetDummySize(), c.size);
    }

    // The dummy is looked at before the record: without one the size is empty and nothing is
    // thrown. Once a dummy is set, the occupant type is needed, and the missing record is refused.
    yq::CBioTest withoutRecord;
    EXPECT_EQ(withoutRecord.GetDummySize(), "");
    withoutRecord.SetDummyOccupant(std::make_shared<yq::bio::CDummyOccupant>());
    EXPECT_THAT([&] { withoutRecord.GetDummySize(); },
                ThrowsMessage<std::logic_error>(StrEq("Invalid Biomechanics Test")));
}

} // namespace
