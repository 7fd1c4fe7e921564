// Vehicle EV5 texts that cannot be read or written: their messages, and the aggregate left as it was.
#include "yq/ev5/EV5Veh.h"

#include "yq/ev5/tests/VehicleSample.h"
#include "yq/model/BioTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using testing::ThrowsMessage;
using yq::test::Lines;
using yq::test::NumberedLine;

// The date, field 3, is emptied because its index would not read as a date.
const std::string kTest = "----- TEST -----\n" + NumberedLine(20, {{3, ""}}) + "\n";
const std::string kTestExt = "----- TEST -----\n" + NumberedLine(32, {{4, ""}}) + "\n";

// A read is all or nothing. The aggregate's own records are kept aside first, so that the checks
// can tell the same object from an equal one.
TEST(EV5VehErrorsTest, ReadingReplacesTheAggregateOnlyWhenTheWholeTextWasRead)
{
    const auto test = yq::test::SampleTest(3);
    const auto record = test->GetTest();
    const auto channel = test->GetInstrumentationList()[0];
    yq::CEV5Veh file;
    file.SetTest(test);
    // Valid on its own; the failing text below is this one with a bad section added, so the TEST
    // and RESTRAINT lines have been passed before the failure comes.
    const std::string good = kTest + Lines("RESTRAINT", NumberedLine(7));
    // 43 fields hold only 42 pipes, one short of an occupant line.
    EXPECT_FALSE(file.Read(good + Lines("OCCUPANT", NumberedLine(43))));
    EXPECT_EQ(test->GetTest(), record);
    EXPECT_EQ(test->GetTITLE(), " TITLE 1 ");
    EXPECT_EQ(test->GetRestraints().size(), 4u);
    EXPECT_EQ(test->GetInstrumentationList()[0], channel);

    // Success replaces every record; nothing of the earlier test stays.
    ASSERT_TRUE(file.Read(good));
    EXPECT_NE(test->GetTest(), record);
    EXPECT_EQ(test->GetTITLE(), "1");
    EXPECT_EQ(test->GetRestraints().size(), 1u);
    EXPECT_TRUE(test->GetVehicles().empty());
    EXPECT_EQ(test->GetBarrier(), nullptr);
    EXPECT_TRUE(test->GetInstrumentationList().empty());
    // A second read of the same text does not double the lists.
    ASSERT_TRUE(file.Read(good));
    EXPECT_EQ(test->GetRestraints().size(), 1u);
    // The error text stays after a success.
    EXPECT_EQ(file.GetErrorText(), "Occupant pipe count is 42 and not 43.");
}

// A biomechanics test given to the vehicle reader counts as no test at all: GetTest returns null,
// and reading and writing fail with the same message.
TEST(EV5VehErrorsTest, WithoutAVehicleTest)
{
    for (const bool bio : {false, true}) {
        SCOPED_TRACE(bio ? "a biomechanics test" : "no test");
        yq::CEV5Veh file;
        if (bio)
            file.SetTest(std::make_shared<yq::CBioTest>());
        EXPECT_EQ(file.GetTest(), nullptr);
        EXPECT_FALSE(file.Read(kTest));
        EXPECT_EQ(file.GetErrorText(), "Invalid Vehicle Test");
        // A marker value: Write must not touch the caller's string when it fails.
        std::string text = "kept";
        file.SetTest(nullptr);
        EXPECT_FALSE(file.Write(text));
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(file.GetErrorText(), "Invalid Vehicle Test");
        std::ostringstream out;
        // WriteStream has no result to return, so it throws what Write would have left in the
        // error text, and it does so before putting anything into the stream.
        EXPECT_THAT([&] { file.WriteStream(out); }, ThrowsMessage<std::logic_error>("Invalid Vehicle Test"));
        EXPECT_EQ(out.str(), "");
    }
    // One operation takes the aggregate of any database.
    const std::unique_ptr<yq::CEV5> any = std::make_unique<yq::CEV5VehExt>();
    const std::shared_ptr<yq::CTestType> test = std::make_shared<yq::CVehicleTest>();
    // Called through the base class with the general test type; the vehicle form finds out by
    // itself that the test is one of its own.
    any->SetTest(test);
    EXPECT_EQ(any->GetTest(), test);
    EXPECT_TRUE(any->IsExtension());
    EXPECT_EQ(any->GetFileExtension(), "e5x");
}

TEST(EV5VehErrorsTest, WritingNeedsATestRecordAndTextsTheLinesCanCarry)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    // A restraint alone is not enough: without the test record the aggregate cannot be written.
    test->AddRestraint(std::make_shared<yq::veh::CRestraint>());
    yq::CEV5Veh file;
    file.SetTest(test);
    std::string text = "kept";
    EXPECT_FALSE(file.Write(text));
    EXPECT_EQ(file.GetErrorText(), "Invalid Vehicle Test");
    EXPECT_EQ(text, "kept");

    // A record without barrier, vehicles, occupants, restraints or channels
    // writes the TEST section alone.
    test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(std::make_shared<yq::veh::CTest>());
    file.SetTest(test);
    ASSERT_TRUE(file.Write(text));
    // Skips past the first marker line, and with it the header whose date changes daily. The line
    // that follows shows the defaults of an untouched record.
    EXPECT_EQ(text.substr(text.find("-----\n") + 6),
              "----- TEST -----\n" + std::string("V5||||OTH|||DEV|VTB|UNK|UNK|0|DDA|UMB|0|0|0|0|0|\n") +
                  "----- END -----\n");

    // A pipe would split the column into two fields and a line break would cut the record in two,
    // so the reader would see other columns than were written.
    for (const char* value : {"a|b", "line\nbreak", "carriage\rreturn"}) {
        SCOPED_TRACE(value);
        auto occupant = std::make_shared<yq::veh::COccupant>();
        occupant->SetDUMMAN(value);
        // Replaces the list, so the occupant of the round before is gone.
        test->SetOccupants({occupant});
        for (const bool extension : {false, true}) {
            std::unique_ptr<yq::CEV5Veh> writer =
                extension ? std::make_unique<yq::CEV5VehExt>() : std::make_unique<yq::CEV5Veh>();
            writer->SetTest(test);
            const std::string message =
                "Vehicle: Occupant Table: Column DUMMAN holds a \"|\" or a line break, which the file cannot carry.";
            text = "kept";
            // The bad column lies beyond the TEST section, yet neither the string nor the stream
            // below receives a part of the text.
            EXPECT_FALSE(writer->Write(text));
            EXPECT_EQ(writer->GetErrorText(), message);
            EXPECT_EQ(text, "kept");
            std::ostringstream out;
            EXPECT_THAT([&] { writer->WriteStream(out); }, ThrowsMessage<std::logic_error>(message));
            EXPECT_EQ(out.str(), "");
        }
    }
}

} // namespace
