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

const std::string kTest = "----- TEST -----\n" + NumberedLine(20, {{3, ""}}) + "\n";
const std::string kTestExt = "----- TEST -----\n" + NumberedLine(32, {{4, ""}}) + "\n";

TEST(EV5VehErrorsTest, MalformedTextsFailWithTheirMessage)
{
    const struct {
        const char* name;
        bool extension;
        std::string text;
        std::string message;
    } cases[] = {
        {"empty text", false, "", "Source is empty"},
        {"no test section", false, "----- EV5 -----\n" + Lines("RESTRAINT", NumberedLine(7)),
         "The EV5 file has an invalid TEST section."},
        {"end line only", false, "----- END -----\n", "The EV5 file has an invalid TEST section."},
        {"test marker before a marker", false, "----- TEST -----\n----- END -----\n" + kTest,
         "The EV5 file has an invalid TEST section."},
        {"test marker at the end", false, "----- TEST -----\n", "Test pipe count is 0 and not 19."},
        {"comment as the test line", false, "----- TEST -----\n# comment\n", "Test pipe count is 0 and not 19."},
        {"test pipes", false, Lines("TEST", NumberedLine(19)), "Test pipe count is 18 and not 19."},
        {"plain text, extension file", true, kTest, "Test pipe count is 19 and not 31."},
        {"extension text, plain file", false, kTestExt, "Test pipe count is 31 and not 19."},
        {"vehicle pipes", false, kTest + Lines("VEHICLE", NumberedLine(79)),
         "Vehicle pipe count is 78 and not 79 or 80."},
        {"extension vehicle pipes", true, kTestExt + Lines("VEHICLE", NumberedLine(93)),
         "Vehicle pipe count is 92 and not 90 or 91."},
        {"barrier pipes", false, kTest + Lines("BARRIER", "R|FLB|0|0"), "Barrier pipe count is 3 and not 4."},
        {"extension barrier pipes", true, kTestExt + Lines("BARRIER", "R|FLB|0|0"),
         "Barrier pipe count is 3 and not 6."},
        {"occupant pipes", false, kTest + Lines("OCCUPANT", NumberedLine(43)), "Occupant pipe count is 42 and not 43."},
        {"extension occupant pipes", true, kTestExt + Lines("OCCUPANT", NumberedLine(63)),
         "Occupant pipe count is 62 and not 63."},
        {"blank line in a list", false, kTest + Lines("OCCUPANT", NumberedLine(44) + "\n"),
         "Occupant pipe count is 0 and not 43."},
        {"restraint pipes", false, kTest + Lines("RESTRAINT", NumberedLine(8)), "Restraint pipe count is 7 and not 6."},
        {"extension restraint pipes", true, kTestExt + Lines("RESTRAINT", NumberedLine(7)),
         "Restraint pipe count is 6 and not 10."},
        {"channel pipes", false, kTest + Lines("INSTRUMENTATION", NumberedLine(21)),
         "Instrumentation pipe count is 20 and not 19."},
        {"extension channel pipes", true, kTestExt + Lines("INSTRUMENTATION", NumberedLine(44)),
         "Instrumentation pipe count is 43 and not 44."},
        {"a pipe in a text", false, kTest + Lines("BARRIER", "R|F|LB|0|0|"), "Barrier pipe count is 5 and not 4."},
        {"bad test number", false, Lines("TEST", NumberedLine(20, {{3, ""}, {11, "2l"}})),
         "Vehicle: Test Table: Test Number: 0 Failure to convert the value: 2l"},
        {"bad test date", false, Lines("TEST", NumberedLine(20, {{3, "05/MRZ/2010"}})),
         "Vehicle: Test Table: Test Number: 0 Invalid Date: 05/MRZ/2010 Valid EV5 Date Format is \"DD/MMM/CCYY\""},
        {"bad extension test date", true, Lines("TEST", NumberedLine(32, {{4, "5/MAR/2010"}})),
         "Invalid Date: 5/MAR/2010 Valid EV5 Date Format is \"DD/MMM/CCYY\""},
        {"bad vehicle year", false, kTest + Lines("VEHICLE", NumberedLine(80, {{0, "3"}, {3, "19X9"}})),
         "Vehicle: Vehicle Table: Vehicle Number: 3 Failure to convert the value: 19X9"},
        {"bad vehicle number", false, kTest + Lines("VEHICLE", NumberedLine(80, {{0, "1.5"}})),
         "Vehicle: Vehicle Table: Vehicle Number: 1 Failure to convert the value: 15"},
        {"bad barrier angle", false, kTest + Lines("BARRIER", "R|FLB|9O|0|"),
         "Vehicle: Barrier Table: Test Number: 0 Failure to convert the value: 9O"},
        {"bad occupant age", false, kTest + Lines("OCCUPANT", NumberedLine(44, {{0, "1"}, {3, "12A"}})),
         "Vehicle: Occupant Table: Vehicle Number: 1 Failure to convert the value: 12A"},
        {"bad extension occupant age", true, kTestExt + Lines("OCCUPANT", NumberedLine(64, {{5, "12A"}})),
         "Failure to convert the value: 12A"},
        {"bad occupant double", false, kTest + Lines("OCCUPANT", NumberedLine(44, {{33, "1,5"}})),
         "Vehicle: Occupant Table: Vehicle Number: 0 Failure to convert the value: 1,5"},
        {"bad restraint number", false, kTest + Lines("RESTRAINT", "1|01|x|3PT|BP|NA|"),
         "Vehicle: Restraint Table: Restraint Number: 1 Failure to convert the value: x"},
        {"curve number 0", false, kTest + Lines("INSTRUMENTATION", NumberedLine(20, {{1, "0"}, {10, ""}})),
         "Vehicle: Instrumentation Table: Curve Number: 0 Curve Number: 0 is out of range."},
        {"extension curve number 1000", true, kTestExt + Lines("INSTRUMENTATION", NumberedLine(45, {{1, "1000"}})),
         "Curve Number: 1000 is out of range."},
        {"bad calibration date", false,
         kTest + Lines("INSTRUMENTATION", NumberedLine(20, {{1, "7"}, {10, "01/FEB/10/"}})),
         "Vehicle: Instrumentation Table: Curve Number: 7 Invalid Date: 01/FEB/10/ Valid EV5 Date Format is "
         "\"DD/MMM/CCYY\""},
        {"test number out of range in the line", true, Lines("TEST", NumberedLine(32, {{0, "100000"}, {4, ""}})),
         "Test Number: 100000 is out of range.  Range 1 to 99999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.extension)
            yq::test::ExpectReadFails<yq::CEV5VehExt>(c.text, c.message);
        else
            yq::test::ExpectReadFails<yq::CEV5Veh>(c.text, c.message);
    }
}

TEST(EV5VehErrorsTest, ReadingReplacesTheAggregateOnlyWhenTheWholeTextWasRead)
{
    const auto test = yq::test::SampleTest(3);
    const auto record = test->GetTest();
    const auto channel = test->GetInstrumentationList()[0];
    yq::CEV5Veh file;
    file.SetTest(test);
    const std::string good = kTest + Lines("RESTRAINT", NumberedLine(7));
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
        std::string text = "kept";
        file.SetTest(nullptr);
        EXPECT_FALSE(file.Write(text));
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(file.GetErrorText(), "Invalid Vehicle Test");
        std::ostringstream out;
        EXPECT_THAT([&] { file.WriteStream(out); }, ThrowsMessage<std::logic_error>("Invalid Vehicle Test"));
        EXPECT_EQ(out.str(), "");
    }
    // One operation takes the aggregate of any database.
    const std::unique_ptr<yq::CEV5> any = std::make_unique<yq::CEV5VehExt>();
    const std::shared_ptr<yq::CTestType> test = std::make_shared<yq::CVehicleTest>();
    any->SetTest(test);
    EXPECT_EQ(any->GetTest(), test);
    EXPECT_TRUE(any->IsExtension());
    EXPECT_EQ(any->GetFileExtension(), "e5x");
}

TEST(EV5VehErrorsTest, WritingNeedsATestRecordAndTextsTheLinesCanCarry)
{
    auto test = std::make_shared<yq::CVehicleTest>();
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
    EXPECT_EQ(text.substr(text.find("-----\n") + 6),
              "----- TEST -----\n" + std::string("V5||||OTH|||DEV|VTB|UNK|UNK|0|DDA|UMB|0|0|0|0|0|\n") +
                  "----- END -----\n");

    for (const char* value : {"a|b", "line\nbreak", "carriage\rreturn"}) {
        SCOPED_TRACE(value);
        auto occupant = std::make_shared<yq::veh::COccupant>();
        occupant->SetDUMMAN(value);
        test->SetOccupants({occupant});
        for (const bool extension : {false, true}) {
            std::unique_ptr<yq::CEV5Veh> writer =
                extension ? std::make_unique<yq::CEV5VehExt>() : std::make_unique<yq::CEV5Veh>();
            writer->SetTest(test);
            const std::string message =
                "Vehicle: Occupant Table: Column DUMMAN holds a \"|\" or a line break, which the file cannot carry.";
            text = "kept";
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
