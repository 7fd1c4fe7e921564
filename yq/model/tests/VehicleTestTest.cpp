// The vehicle test aggregate: records, counts, finders, forwarders, test number and copies.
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

// The make doubles as a label where two vehicles share a number and a test must tell which one it
// got.
std::shared_ptr<yq::veh::CVehicle> Vehicle(int vehno, const std::string& make = "32")
{
    auto vehicle = std::make_shared<yq::veh::CVehicle>();
    vehicle->SetVEHNO(vehno);
    vehicle->SetMAKE(make);
    return vehicle;
}

// The location is text and is kept as given, so 01 with a trailing blank and 01 are different
// places for the finders.
std::shared_ptr<yq::veh::COccupant> Occupant(int vehno, const std::string& location)
{
    auto occupant = std::make_shared<yq::veh::COccupant>();
    occupant->SetVEHNO(vehno);
    occupant->SetOCCLOC(location);
    return occupant;
}

std::shared_ptr<yq::veh::CRestraint> Restraint(int vehno, const std::string& location, int rstno)
{
    auto restraint = std::make_shared<yq::veh::CRestraint>();
    restraint->SetVEHNO(vehno);
    restraint->SetOCCLOC(location);
    restraint->SetRSTNO(rstno);
    return restraint;
}

std::shared_ptr<yq::veh::CInstrumentation> Channel(int curno)
{
    auto channel = std::make_shared<yq::veh::CInstrumentation>();
    channel->SetCURNO(curno);
    return channel;
}

// The number is part of the text, so this fits only a call with test number 123.
const char kLoadFailure[] = "Failure to load test number: 123\r\n"
                            "Please check:\r\n"
                            "1. If TRACK.STATUS (PRODUCTION/HOLDING) consists with info in INST/H_INST table.\r\n"
                            "2. If UDS files exist.\r\n";

TEST(VehicleTestTest, WithoutTestRecord)
{
    yq::CVehicleTest test;
    EXPECT_EQ(test.GetDatabase()->GetDatabase(), 256);
    EXPECT_EQ(test.GetTest(), nullptr);
    EXPECT_EQ(test.GetTrack(), nullptr);
    EXPECT_EQ(test.GetBarrier(), nullptr);
    EXPECT_TRUE(test.GetMessage().empty());
    // The exception's whole text is compared, not just its type.
    const auto invalid = ThrowsMessage<std::logic_error>(StrEq("Invalid Vehicle Test"));
    EXPECT_THAT([&] { test.GetTITLE(); }, invalid);
    EXPECT_THAT([&] { test.SetTEMP(20); }, invalid);
    EXPECT_THAT([&] { test.GetTSTDAT(); }, invalid);
    EXPECT_THAT([&] { test.GetVehicleCount(); }, invalid);
    EXPECT_THAT([&] { test.GetTestNumber(); }, invalid);
    EXPECT_THAT([&] { test.GetTestNumberPadded(); }, invalid);

    // Without a record, setting the number reports by its result and the message, where the
    // getters above throw.
    EXPECT_FALSE(test.SetTestNumber(123));
    EXPECT_EQ(test.GetMessage(), kLoadFailure);

    // Adding works without a record: the lists belong to the aggregate, and only the counts live
    // in the record.
    test.AddVehicle(Vehicle(1));
    test.AddInstrumentation(Channel(1));
    ASSERT_EQ(test.GetVehicles().size(), 1u);
}

TEST(VehicleTestTest, CountsFollowTheLists)
{
    yq::CVehicleTest test;
    test.AddVehicle(Vehicle(9));  // before the test record: not counted, not even later
    auto record = std::make_shared<yq::veh::CTest>();
    test.SetTest(record);
    EXPECT_EQ(test.GetVehicleCount(), 0);

    test.AddVehicle(Vehicle(1));
    test.AddVehicle(Vehicle(2));
    // Three, not two: each add writes the length of the whole list into the record instead of
    // raising the old count by one. The list holds vehicles 9, 1 and 2.
    EXPECT_EQ(record->GetVehicleCount(), 3);
    test.SetVehicles({Vehicle(1), Vehicle(2)});
    EXPECT_EQ(test.GetVehicleCount(), 2);

    test.SetInstrumentation({Channel(1), Channel(2), Channel(3)});
    EXPECT_EQ(record->GetTOTCRV(), 3);
    // A count set by hand lasts only until its list changes. The 40 is gone after the empty list
    // and two adds, which leave 2.
    test.SetTOTCRV(40);
    test.SetInstrumentation({});
    test.AddInstrumentation(Channel(1));
    test.AddInstrumentation(Channel(2));
    EXPECT_EQ(test.GetTOTCRV(), 2);

    test.AddOccupant(Occupant(1, "01"));
    EXPECT_EQ(test.GetOccupantCount(), 1);
    test.SetOccupants({});
    EXPECT_EQ(test.GetOccupantCount(), 0);

    // Occupants are not touched from here on, so the 5 must survive. Restraints, intrusions and
    // photos have no effect on any of the three counts.
    test.SetOccupantCount(5);
    test.AddRestraint(Restraint(1, "01", 1));
    test.SetIntrusions({std::make_shared<yq::veh::CIntrusion>()});
    test.SetPhotos({std::make_shared<yq::CPhotos>()});
    EXPECT_EQ(test.GetOccupantCount(), 5);
    EXPECT_EQ(test.GetVehicleCount(), 2);
    EXPECT_EQ(test.GetTOTCRV(), 2);
    EXPECT_EQ(test.GetIntrusions().size(), 1u);
    EXPECT_EQ(test.GetPhotos().size(), 1u);
}

TEST(VehicleTestTest, TestNumberAndForwarders)
{
    yq::CVehicleTest test;
    auto record = std::make_shared<yq::veh::CTest>();
    auto vehicle = Vehicle(1);
    test.SetTest(record);
    test.AddVehicle(vehicle);

    EXPECT_TRUE(test.SetTestNumber(42));
    EXPECT_EQ(test.GetTestNumber(), 42);
    EXPECT_EQ(test.GetTestNumberPadded(), "00042");
    // The number goes to the test record only; vehicles in the list keep their own.
    EXPECT_EQ(vehicle->GetTestNumber(), 0);

    // A refused number changes nothing but the message, so the record still has 42.
    EXPECT_FALSE(test.SetTestNumber(0));
    EXPECT_EQ(test.GetMessage(), "Test Number: 0 is out of range.  Range 1 to 99999");
    EXPECT_EQ(record->GetTestNumber(), 42);
    // Success does not clear the message, so a caller must go by the result and not by whether the
    // message is empty.
    EXPECT_TRUE(test.SetTestNumber(43));
    EXPECT_EQ(test.GetMessage(), "Test Number: 0 is out of range.  Range 1 to 99999");

    std::tm date{};
    date.tm_mday = 5;
    // Months in std::tm count from 0 and years from 1900, so this is 5 March 2009.
    date.tm_mon = 2;
    date.tm_year = 109;
    test.SetTITLE("NCAP frontal");
    test.SetTSTDAT(date);
    test.SetCLSSPD(56.456);
    test.SetIMPANG(-5);
    EXPECT_EQ(record->GetTITLE(), "NCAP frontal");
    // The getter hands out the record's own string by reference, so it is valid only as long as
    // that record and sees later changes to it.
    EXPECT_EQ(&test.GetTITLE(), &record->GetTITLE());
    EXPECT_EQ(test.GetTSTDAT().tm_year, 109);
    EXPECT_EQ(test.GetCLSSPD(), 56.456);
    EXPECT_EQ(test.GetIMPANG(), -5);
    EXPECT_EQ(test.GetVERNO(), "V5");
}

TEST(VehicleTestTest, FindersHitTheFirstMatchAndNameWhatTheyMiss)
{
    yq::CVehicleTest test;
    auto first = Vehicle(1, "first");
    // The empty pointer comes first on purpose: the finder has to step over it to reach the
    // others. Two vehicles have number 1, and the earlier one wins.
    test.SetVehicles({nullptr, Vehicle(2), first, Vehicle(1, "second")});
    // Location 01 with a blank stands before the exact 01, so index 2 as the hit shows that blanks
    // are not trimmed in the search.
    test.SetOccupants({Occupant(1, "01 "), Occupant(2, "01"), Occupant(1, "01"), Occupant(1, "02")});
    test.SetRestraints({Restraint(1, "01", 2), Restraint(1, "02", 1), Restraint(1, "01", 1)});
    test.SetInstrumentation({Channel(5), Channel(7), Channel(7)});

    EXPECT_EQ(test.GetVehicle(1), first);
    EXPECT_EQ(test.GetOccupant(1, "01"), test.GetOccupants()[2]);
    EXPECT_EQ(test.GetOccupant(1, "02"), test.GetOccupants()[3]);
    // All three keys must match: entry 0 fails on the restraint number and entry 1 on the
    // location, which leaves entry 2.
    EXPECT_EQ(test.GetRestraint(1, "01", 1), test.GetRestraints()[2]);
    EXPECT_EQ(test.GetInstrumentation(7), test.GetInstrumentationList()[1]);

    // The messages are compared to the letter, so any change of wording in a finder shows up here.
    // Location 1 does not find 01, since locations are compared as text and not as numbers.
    const struct {
        const char* name;
        std::function<void()> find;
        const char* message;
    } misses[] = {
        {"vehicle", [&] { test.GetVehicle(3); }, "Vehicle Number: 3 could not be found in the Vehicle object."},
        {"negative vehicle", [&] { test.GetVehicle(-1); },
         "Vehicle Number: -1 could not be found in the Vehicle object."},
        {"occupant", [&] { test.GetOccupant(2, "02"); },
         "Vehicle Number: 2 and Occupant Location: 02 could not be found in the Occupant object."},
        {"occupant case", [&] { test.GetOccupant(1, "1"); },
         "Vehicle Number: 1 and Occupant Location: 1 could not be found in the Occupant object."},
        {"restraint", [&] { test.GetRestraint(1, "02", 2); },
         "Vehicle Number: 1 and Occupant Location: 02 and Restraint Number: 2 could not be found in the "
         "Occupant object."},
        {"curve", [&] { test.GetInstrumentation(6); },
         "Curve Number: 6 could not be found in the Intrumentation."},
    };
    for (const auto& m : misses) {
        SCOPED_TRACE(m.name);
        EXPECT_THAT(m.find, ThrowsMessage<std::logic_error>(StrEq(m.message)));
    }
    // The finders report by exception alone and leave the message as it was; only TryGetVehicle
    // stores the text.
    EXPECT_TRUE(test.GetMessage().empty());
}

TEST(VehicleTestTest, TryGetVehicleCopiesOrKeepsTheMessage)
{
    yq::CVehicleTest test;
    test.AddVehicle(Vehicle(1, "12"));
    yq::veh::CVehicle vehicle;
    ASSERT_TRUE(test.TryGetVehicle(1, vehicle));
    EXPECT_EQ(vehicle.GetMAKE(), "12");
    // The caller's vehicle is a copy, so changing it leaves the one in the list at PRIVATE.
    vehicle.SetSECURITY("PUBLIC");
    EXPECT_EQ(test.GetVehicle(1)->GetSECURITY(), "PRIVATE");

    yq::veh::CVehicle untouched;
    untouched.SetMAKE("77");
    // A miss returns false instead of throwing, leaves the output vehicle unchanged and stores the
    // text that GetVehicle would throw.
    EXPECT_FALSE(test.TryGetVehicle(4, untouched));
    EXPECT_EQ(untouched.GetMAKE(), "77");
    EXPECT_EQ(test.GetMessage(), "Vehicle Number: 4 could not be found in the Vehicle object.");
}

TEST(VehicleTestTest, BarrierRefusesAnEmptyPointer)
{
    yq::CVehicleTest test;
    auto barrier = std::make_shared<yq::veh::CBarrier>();
    test.SetBarrier(barrier);
    EXPECT_THAT([&] { test.SetBarrier(nullptr); },
                ThrowsMessage<std::invalid_argument>(StrEq("barrier is pointer is invalid")));
    // The refused call leaves the earlier barrier in place. The track differs: it accepts an empty
    // pointer, which removes it.
    EXPECT_EQ(test.GetBarrier(), barrier);
    auto track = std::make_shared<yq::CTrack>();
    test.SetTrack(track);
    EXPECT_EQ(test.GetTrack(), track);
    test.SetTrack(nullptr);
    EXPECT_EQ(test.GetTrack(), nullptr);
}

// A copy holds the same records and database as its source, in lists of its own.
TEST(VehicleTestTest, CopiesShareRecordsButNotLists)
{
    yq::CVehicleTest source;
    source.SetTest(std::make_shared<yq::veh::CTest>());
    source.AddVehicle(Vehicle(1));
    source.SetMessage("old");
    yq::CVehicleTest copy;
    copy = source;
    EXPECT_EQ(copy.GetMessage(), "old");
    EXPECT_EQ(copy.GetTest(), source.GetTest());

    // The add reaches only the copy's list, but it writes its length of 2 into the test record
    // that both share. The source then reports 2 vehicles with 1 in its list.
    copy.AddVehicle(Vehicle(2));
    EXPECT_EQ(source.GetVehicles().size(), 1u);
    EXPECT_EQ(copy.GetVehicles().size(), 2u);
    EXPECT_EQ(source.GetVehicleCount(), 2);  // one test record, kept by the copy's add

    copy.GetVehicles()[0]->SetMAKE("44");
    EXPECT_EQ(source.GetVehicle(1)->GetMAKE(), "44");

    // The database object is shared as well, so changing the test type through the copy changes it
    // for the source.
    copy.SetTestType(4);
    EXPECT_EQ(source.GetDatabase()->GetDatabase(), 4);
}

} // namespace
