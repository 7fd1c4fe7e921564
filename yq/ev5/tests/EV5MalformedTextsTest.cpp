// Texts that the EV5 readers cannot read: each database's table of cases with their messages, run by one typed test
// over the three readers, plain and Extension, as texts and as files; nothing of a failed read reaches the test.
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/ev5/tests/RecordSample.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using yq::test::Lines;
using yq::test::NumberedLine;

// One unreadable text with the reader it is meant for and the full error text expected. Both typed
// tests below take their cases from these rows, so a new row is checked as a text and as a file at
// once.
struct SMalformed {
    // Shown in the trace of a failure, which is the only way to tell which row of a table broke.
    const char* name;
    // Chooses the reader, not the form of the text: some rows hand one form's text to the other
    // form's reader on purpose.
    bool extension;
    int testNumber; // given to the reader; 0: none
    // The complete input, from the first marker on. An empty text is a case of its own.
    std::string text;
    // Compared as a whole, not searched for, so prefix, spacing and the order of the numbers in it
    // all count. When read from a file, it follows a first line that names the file.
    std::string message;
};

// The type parameter for one database. The typed tests ask three things of it: the reader types
// Plain and Extension, and a static Cases that returns the rows.
struct SVehicleReaders {
    using Plain = yq::CEV5Veh;
    using Extension = yq::CEV5VehExt;
    // The rows fall into three groups: texts without a usable test section, lines with a wrong
    // number of pipes, and lines with the right number but one field that cannot be read. The last
    // group must keep the exact pipe count, or the count message would come first and hide the
    // value message.
    static std::vector<SMalformed> Cases()
    {
        // A test line that reads without error, so that the section added after it causes the
        // failure. It has 20 fields and therefore 19 pipes. Field 3 is the date and is emptied,
        // since its index "3" is no date.
        const std::string kTest = "----- TEST -----\n" + NumberedLine(20, {{3, ""}}) + "\n";
        // The Extension's counterpart has 32 fields and 31 pipes, with the date at index 4 because
        // the test number stands in front. Handing either constant to the other reader gives the
        // two cases of swapped forms.
        const std::string kTestExt = "----- TEST -----\n" + NumberedLine(32, {{4, ""}}) + "\n";
        // A message counts pipes, one fewer than the fields: NumberedLine(19) gives 18 and not 19.
        // Whole-number fields drop their points before conversion, so a vehicle number "1.5" is
        // reported as 15. The long year "1." with 70 twos and ".x" is likewise shown as 1, 63 twos
        // and "...", which is 64 characters after the point is gone. A field with a comma is shown
        // as it stands. Plain value messages begin with database, table and record number, while
        // the Extension's have the bare message.
        return {
            {"empty text", false, 0, "", "Source is empty"},
            {"no test section", false, 0, "----- EV5 -----\n" + Lines("RESTRAINT", NumberedLine(7)),
             "The EV5 file has an invalid TEST section."},
            {"end line only", false, 0, "----- END -----\n", "The EV5 file has an invalid TEST section."},
            {"test marker before a marker", false, 0, "----- TEST -----\n----- END -----\n" + kTest,
             "The EV5 file has an invalid TEST section."},
            {"test marker at the end", false, 0, "----- TEST -----\n", "Test pipe count is 0 and not 19."},
            {"comment as the test line", false, 0, "----- TEST -----\n# comment\n", "Test pipe count is 0 and not 19."},
            {"test pipes", false, 0, Lines("TEST", NumberedLine(19)), "Test pipe count is 18 and not 19."},
            {"plain text, extension file", true, 0, kTest, "Test pipe count is 19 and not 31."},
            {"extension text, plain file", false, 0, kTestExt, "Test pipe count is 31 and not 19."},
            {"vehicle pipes", false, 0, kTest + Lines("VEHICLE", NumberedLine(79)),
             "Vehicle pipe count is 78 and not 79 or 80."},
            {"extension vehicle pipes", true, 0, kTestExt + Lines("VEHICLE", NumberedLine(93)),
             "Vehicle pipe count is 92 and not 90 or 91."},
            {"barrier pipes", false, 0, kTest + Lines("BARRIER", "R|FLB|0|0"), "Barrier pipe count is 3 and not 4."},
            {"extension barrier pipes", true, 0, kTestExt + Lines("BARRIER", "R|FLB|0|0"),
             "Barrier pipe count is 3 and not 6."},
            {"occupant pipes", false, 0, kTest + Lines("OCCUPANT", NumberedLine(43)), "Occupant pipe count is 42 and not 43."},
            {"extension occupant pipes", true, 0, kTestExt + Lines("OCCUPANT", NumberedLine(63)),
             "Occupant pipe count is 62 and not 63."},
            {"blank line in a list", false, 0, kTest + Lines("OCCUPANT", NumberedLine(44) + "\n"),
             "Occupant pipe count is 0 and not 43."},
            {"restraint pipes", false, 0, kTest + Lines("RESTRAINT", NumberedLine(8)), "Restraint pipe count is 7 and not 6."},
            {"extension restraint pipes", true, 0, kTestExt + Lines("RESTRAINT", NumberedLine(7)),
             "Restraint pipe count is 6 and not 10."},
            {"channel pipes", false, 0, kTest + Lines("INSTRUMENTATION", NumberedLine(21)),
             "Instrumentation pipe count is 20 and not 19."},
            {"extension channel pipes", true, 0, kTestExt + Lines("INSTRUMENTATION", NumberedLine(44)),
             "Instrumentation pipe count is 43 and not 44."},
            {"a pipe in a text", false, 0, kTest + Lines("BARRIER", "R|F|LB|0|0|"), "Barrier pipe count is 5 and not 4."},
            {"bad test number", false, 0, Lines("TEST", NumberedLine(20, {{3, ""}, {11, "2l"}})),
             "Vehicle: Test Table: Test Number: 0 Failure to convert the value: 2l"},
            {"bad test date", false, 0, Lines("TEST", NumberedLine(20, {{3, "05/MRZ/2010"}})),
             "Vehicle: Test Table: Test Number: 0 Invalid Date: 05/MRZ/2010 Valid EV5 Date Format is \"DD/MMM/CCYY\""},
            {"bad extension test date", true, 0, Lines("TEST", NumberedLine(32, {{4, "5/MAR/2010"}})),
             "Invalid Date: 5/MAR/2010 Valid EV5 Date Format is \"DD/MMM/CCYY\""},
            {"bad vehicle year", false, 0, kTest + Lines("VEHICLE", NumberedLine(80, {{0, "3"}, {3, "19X9"}})),
             "Vehicle: Vehicle Table: Vehicle Number: 3 Failure to convert the value: 19X9"},
            {"bad vehicle number", false, 0, kTest + Lines("VEHICLE", NumberedLine(80, {{0, "1.5"}})),
             "Vehicle: Vehicle Table: Vehicle Number: 1 Failure to convert the value: 15"},
            {"bad barrier angle", false, 0, kTest + Lines("BARRIER", "R|FLB|9O|0|"),
             "Vehicle: Barrier Table: Test Number: 0 Failure to convert the value: 9O"},
            {"bad occupant age", false, 0, kTest + Lines("OCCUPANT", NumberedLine(44, {{0, "1"}, {3, "12A"}})),
             "Vehicle: Occupant Table: Vehicle Number: 1 Failure to convert the value: 12A"},
            {"bad extension occupant age", true, 0, kTestExt + Lines("OCCUPANT", NumberedLine(64, {{5, "12A"}})),
             "Failure to convert the value: 12A"},
            {"bad occupant double", false, 0, kTest + Lines("OCCUPANT", NumberedLine(44, {{33, "1,5"}})),
             "Vehicle: Occupant Table: Vehicle Number: 0 Failure to convert the value: 1,5"},
            {"bad restraint number", false, 0, kTest + Lines("RESTRAINT", "1|01|x|3PT|BP|NA|"),
             "Vehicle: Restraint Table: Restraint Number: 1 Failure to convert the value: x"},
            {"curve number 0", false, 0, kTest + Lines("INSTRUMENTATION", NumberedLine(20, {{1, "0"}, {10, ""}})),
             "Vehicle: Instrumentation Table: Curve Number: 0 Curve Number: 0 is out of range."},
            {"extension curve number 1000", true, 0, kTestExt + Lines("INSTRUMENTATION", NumberedLine(45, {{1, "1000"}})),
             "Curve Number: 1000 is out of range."},
            {"bad calibration date", false, 0,
             kTest + Lines("INSTRUMENTATION", NumberedLine(20, {{1, "7"}, {10, "01/FEB/10/"}})),
             "Vehicle: Instrumentation Table: Curve Number: 7 Invalid Date: 01/FEB/10/ Valid EV5 Date Format is "
             "\"DD/MMM/CCYY\""},
            {"test number out of range in the line", true, 0, Lines("TEST", NumberedLine(32, {{0, "100000"}, {4, ""}})),
             "Test Number: 100000 is out of range.  Range 1 to 99999"},
            // A message shows at most 64 characters of the field, the rest as "...".
            {"bad vehicle year of 64 characters", false, 0,
             kTest + Lines("VEHICLE", NumberedLine(80, {{0, "3"}, {3, std::string(64, 'X')}})),
             "Vehicle: Vehicle Table: Vehicle Number: 3 Failure to convert the value: " + std::string(64, 'X')},
            {"long bad vehicle year", false, 0,
             kTest + Lines("VEHICLE", NumberedLine(80, {{0, "3"}, {3, std::string(65, 'X')}})),
             "Vehicle: Vehicle Table: Vehicle Number: 3 Failure to convert the value: " + std::string(64, 'X') + "..."},
            {"long vehicle year with points", false, 0,
             kTest + Lines("VEHICLE", NumberedLine(80, {{0, "3"}, {3, "1." + std::string(70, '2') + ".x"}})),
             "Vehicle: Vehicle Table: Vehicle Number: 3 Failure to convert the value: 1" + std::string(63, '2') +
                 "..."},
            {"long bad occupant double", false, 0,
             kTest + Lines("OCCUPANT", NumberedLine(44, {{33, std::string(99, '1') + ","}})),
             "Vehicle: Occupant Table: Vehicle Number: 0 Failure to convert the value: " + std::string(64, '1') + "..."},
            {"long bad test date", false, 0, Lines("TEST", NumberedLine(20, {{3, " " + std::string(100, 'D')}})),
             "Vehicle: Test Table: Test Number: 0 Invalid Date: " + std::string(64, 'D') +
                 "... Valid EV5 Date Format is \"DD/MMM/CCYY\""},
        };
    }
};

// The biomechanics readers have the most sections, and their messages use other names than the
// markers: "BIO OCCUPANT" is reported as Biological Occupant, "ANTHROPOMETRY" as Anthropometric
// and "CHEST BAND" as Chest Band Occupant.
struct SBiomechanicsReaders {
    using Plain = yq::CEV5Bio;
    using Extension = yq::CEV5BioExt;
    // Anthropometry, chest band and gauge lines have the same pipe count in both forms: 37, 11 and
    // 4. Their plain and Extension rows therefore expect the same numbers, while the other
    // sections differ, for example 4 against 7 for restraints.
    static std::vector<SMalformed> Cases()
    {
        // 16 fields, hence the 15 pipes that the messages ask for, with the date at index 3
        // emptied.
        const std::string kTest = "----- TEST -----\n" + NumberedLine(16, {{3, ""}}) + "\n";
        // 22 fields and 21 pipes; the date has moved to index 4.
        const std::string kTestExt = "----- TEST -----\n" + NumberedLine(22, {{4, ""}}) + "\n";
        // Wordings that look like slips are what the readers give and are compared exactly. The
        // rib count message reads "Rib Bending" in the plain form and "RibBending" in the
        // Extension. Stature and foot breadth end with their column, but foot length, the next
        // field, does not. An empty curve number counts as 0 and is out of range: in the gauge
        // line "5|1|2||g" field 3 is empty, so the plain message names chest band 5 and curve
        // number 0.
        return {
            {"empty text", false, 0, "", "Source is empty"},
            {"no test section", true, 0, Lines("RESTRAINT", NumberedLine(8)), "The EV5 file has an invalid TEST section."},
            {"test marker at the end", false, 0, "----- TEST -----", "Test pipe count is 0 and not 15."},
            {"test pipes", false, 0, Lines("TEST", NumberedLine(15)), "Test pipe count is 14 and not 15."},
            {"plain text, extension file", true, 0, kTest, "Test pipe count is 15 and not 21."},
            {"extension text, plain file", false, 0, kTestExt, "Test pipe count is 21 and not 15."},
            {"biological occupant pipes", false, 0, kTest + Lines("BIO OCCUPANT", NumberedLine(25)),
             "Biological Occupant pipe count is 24 and not 23."},
            {"extension biological occupant pipes", true, 0, kTestExt + Lines("BIO OCCUPANT", NumberedLine(24)),
             "Biological Occupant pipe count is 23 and not 26."},
            {"dummy occupant pipes", false, 0, kTest + Lines("DUMMY OCCUPANT", NumberedLine(24)),
             "Dummy Occupant pipe count is 23 and not 24."},
            {"extension dummy occupant pipes", true, 0, kTestExt + Lines("DUMMY OCCUPANT", NumberedLine(43)),
             "Dummy Occupant pipe count is 42 and not 41."},
            {"anthropometry marker at the end", false, 0, kTest + "----- ANTHROPOMETRY -----",
             "Anthropometric pipe count is 0 and not 37."},
            {"extension anthropometry pipes", true, 0, kTestExt + Lines("ANTHROPOMETRY", NumberedLine(39)),
             "Anthropometric pipe count is 38 and not 37."},
            {"restraint pipes", false, 0, kTest + Lines("RESTRAINT", NumberedLine(6)), "Restraint pipe count is 5 and not 4."},
            {"extension restraint pipes", true, 0, kTestExt + Lines("RESTRAINT", NumberedLine(5)),
             "Restraint pipe count is 4 and not 7."},
            {"rib pipes", false, 0, kTest + Lines("RIB", NumberedLine(11)), "Rib Bending pipe count is 10 and not 9."},
            {"extension rib pipes", true, 0, kTestExt + Lines("RIB", NumberedLine(10)),
             "RibBending pipe count is 9 and not 10."},
            {"injury pipes", false, 0, kTest + Lines("OCCUPANT INJURY", NumberedLine(9)),
             "Occupant Injury pipe count is 8 and not 7."},
            {"extension injury pipes", true, 0, kTestExt + Lines("OCCUPANT INJURY", NumberedLine(12)),
             "Occupant Injury pipe count is 11 and not 12."},
            {"channel pipes", false, 0, kTest + Lines("INSTRUMENTATION", NumberedLine(20)),
             "Instrumentation pipe count is 19 and not 18."},
            {"extension channel pipes", true, 0, kTestExt + Lines("INSTRUMENTATION", NumberedLine(45)),
             "Instrumentation pipe count is 44 and not 43."},
            {"chest band pipes", false, 0, kTest + Lines("CHEST BAND", NumberedLine(11)),
             "Chest Band Occupant pipe count is 10 and not 11."},
            {"extension chest band pipes", true, 0, kTestExt + Lines("CHEST BAND", NumberedLine(13)),
             "Chest Band Occupant pipe count is 12 and not 11."},
            {"gauge pipes", false, 0, kTest + Lines("CHEST BAND GAUGE", NumberedLine(6)),
             "Chest Band Gauge pipe count is 5 and not 4."},
            {"extension gauge pipes", true, 0, kTestExt + Lines("CHEST BAND GAUGE", "1|2|3|4"),
             "Chest Band Gauge pipe count is 3 and not 4."},
            {"bad temperature", false, 0, Lines("TEST", NumberedLine(16, {{3, ""}, {8, "2O"}})),
             "Biomechanics: Test Table: Failure to convert the value: 2O"},
            {"bad test date", false, 0, Lines("TEST", NumberedLine(16, {{3, "5/MAR/2010"}})),
             "Biomechanics: Test Table: Invalid Date: 5/MAR/2010 Valid EV5 Date Format is \"DD/MMM/CCYY\""},
            {"bad extension test date", true, 0, Lines("TEST", NumberedLine(22, {{4, "5/MAR/2010"}})),
             "Invalid Date: 5/MAR/2010 Valid EV5 Date Format is \"DD/MMM/CCYY\""},
            {"bad occupant age", false, 0, kTest + Lines("BIO OCCUPANT", NumberedLine(24, {{3, "x"}, {10, ""}})),
             "Biomechanics: Biological Occupant Table: Failure to convert the value: x"},
            {"bad HIC", false, 0, kTest + Lines("DUMMY OCCUPANT", NumberedLine(25, {{3, "x"}})),
             "Biomechanics: Dummy Occupant Table: Failure to convert the value: x"},
            {"bad extension HIC", true, 0, kTestExt + Lines("DUMMY OCCUPANT", NumberedLine(42, {{6, "x"}})),
             "Failure to convert the value: x"},
            {"bad stature", false, 0, kTest + Lines("ANTHROPOMETRY", NumberedLine(38, {{0, "x"}})),
             "Biomechanics: Anthropometric Table: Failure to convert the value: x Column: STATUR"},
            {"bad foot breadth", false, 0, kTest + Lines("ANTHROPOMETRY", NumberedLine(38, {{12, "x"}})),
             "Biomechanics: Anthropometric Table: Failure to convert the value: x Column: FOOTBD"},
            {"bad foot length", false, 0, kTest + Lines("ANTHROPOMETRY", NumberedLine(38, {{13, "x"}})),
             "Biomechanics: Anthropometric Table: Failure to convert the value: x"},
            {"bad extension stature", true, 0, kTestExt + Lines("ANTHROPOMETRY", NumberedLine(38, {{0, "x"}})),
             "Failure to convert the value: x"},
            {"bad restraint number", false, 0, kTest + Lines("RESTRAINT", "1.5|3PT|01|NA|"),
             "Biomechanics: Restraint Table: Restraint Number: 0 Failure to convert the value: 15"},
            {"bad rib inertia", false, 0, kTest + Lines("RIB", NumberedLine(10, {{0, "4"}, {2, "x"}})),
             "Biomechanics: Rib Bending Table: Rib Number: 4 Failure to convert the value: x"},
            {"bad AIS90", false, 0, kTest + Lines("OCCUPANT INJURY", NumberedLine(8, {{0, "3"}, {6, "x"}})),
             "Biomechanics: Occupant Injury Table: Injury Number: 3 Failure to convert the value: x"},
            {"empty curve number", false, 0, kTest + Lines("INSTRUMENTATION", NumberedLine(19, {{0, ""}, {9, ""}})),
             "Biomechanics: Instrumentation Table: Curve Number: 0 Curve Number: 0 is out of range."},
            {"bad chest depth", false, 0, kTest + Lines("CHEST BAND", NumberedLine(12, {{0, "2"}, {1, "x"}})),
             "Biomechanics: Chest Band Occupant Table: Chest Band Number: 2 Failure to convert the value: x"},
            {"empty gauge curve number", false, 0, kTest + Lines("CHEST BAND GAUGE", "5|1|2||g"),
             "Biomechanics: Chest Band Gauge Table: Chest Band Number: 5 Curve Number: 0 is out of range."},
            {"empty extension gauge curve number", true, 0, kTestExt + Lines("CHEST BAND GAUGE", "5|1|2||g"),
             "Curve Number: 0 is out of range."},
        };
    }
};

// Component tests are the only ones here with rollover and configuration sections. Their plain
// vehicle line may have two lengths, 8 or 15 pipes, where the Extension accepts 12 alone.
struct SComponentReaders {
    using Plain = yq::CEV5Com;
    using Extension = yq::CEV5ComExt;
    // Many count rows give a reader the length that is right for the other form. A component line
    // of 16 fields has the Extension's 15 pipes and fails in the plain reader, and one of 11
    // fields has the plain 10 and fails in the Extension. A reader that accepted either form would
    // be caught by these rows.
    static std::vector<SMalformed> Cases()
    {
        // 11 fields with the date at index 3 emptied, which gives the 10 pipes of a plain
        // component test line.
        const std::string kTest = "----- TEST -----\n" + NumberedLine(11, {{3, ""}}) + "\n";
        // 14 fields and 13 pipes, with the date at index 4. Rows that spoil the test line itself
        // build their own line instead of using these constants.
        const std::string kTestExt = "----- TEST -----\n" + NumberedLine(14, {{4, ""}}) + "\n";
        // The two rows with test number 77 show it in the prefix of the test and rollover tables;
        // without one the test table shows 0. A component number "1.5" fails as 15, with Component
        // Number 0 in the prefix. The Extension channel line empties fields 20, 40 and 41, which
        // are its dates CALDAT, SIGCREDATE and SIGREVDATE, so the curve number 1000 is left as the
        // value at fault.
        return {
            {"empty text", true, 0, "", "Source is empty"},
            {"no test section", false, 0, Lines("COMPONENT", NumberedLine(11)),
             "The EV5 file has an invalid TEST section."},
            {"test pipes", false, 0, Lines("TEST", NumberedLine(12)), "Test pipe count is 11 and not 10."},
            {"plain text, extension file", true, 0, kTest, "Test pipe count is 10 and not 13."},
            {"extension text, plain file", false, 0, kTestExt, "Test pipe count is 13 and not 10."},
            {"vehicle pipes", false, 0, kTest + Lines("VEHICLE", NumberedLine(15)),
             "Vehicle pipe count is 14 and not 8 or 15."},
            {"extension vehicle pipes", true, 0, kTestExt + Lines("VEHICLE", NumberedLine(16)),
             "Vehicle pipe count is 15 and not 12."},
            {"component pipes", false, 0, kTest + Lines("COMPONENT", NumberedLine(16)),
             "Component pipe count is 15 and not 10."},
            {"extension component pipes", true, 0, kTestExt + Lines("COMPONENT", NumberedLine(11)),
             "Component pipe count is 10 and not 15."},
            {"rollover pipes", false, 0, kTest + Lines("ROLLOVER", NumberedLine(55)),
             "Rollover pipe count is 54 and not 55."},
            {"extension rollover at the end", true, 0, kTestExt + "----- ROLLOVER -----",
             "Rollover pipe count is 0 and not 55."},
            {"configuration pipes", false, 0, kTest + Lines("CONFIGURATION", NumberedLine(15)),
             "Configuration pipe count is 14 and not 12."},
            {"extension configuration pipes", true, 0, kTestExt + Lines("CONFIGURATION", NumberedLine(13)),
             "Configuration pipe count is 12 and not 14."},
            {"channel pipes", false, 0, kTest + Lines("INSTRUMENTATION", NumberedLine(45)),
             "Instrumentation pipe count is 44 and not 20."},
            {"extension channel pipes", true, 0, kTestExt + Lines("INSTRUMENTATION", NumberedLine(21)),
             "Instrumentation pipe count is 20 and not 44."},
            {"bad temperature", false, 0, Lines("TEST", NumberedLine(11, {{3, ""}, {8, "2O"}})),
             "Component: Test Table: Test Number: 0 Failure to convert the value: 2O"},
            {"bad test date with a test number", false, 77, Lines("TEST", NumberedLine(11, {{3, "05/MAR/20100"}})),
             "Component: Test Table: Test Number: 77 Invalid Date: 05/MAR/20100 Valid EV5 Date Format is "
             "\"DD/MMM/CCYY\""},
            {"bad extension temperature", true, 0, Lines("TEST", NumberedLine(14, {{4, ""}, {11, "2O"}})),
             "Failure to convert the value: 2O"},
            {"bad vehicle year", false, 0, kTest + Lines("VEHICLE", NumberedLine(9, {{0, "2"}, {3, "19X9"}})),
             "Component: Vehicle Table: Vehicle Number: 2 Failure to convert the value: 19X9"},
            {"bad displacement", false, 0, kTest + Lines("VEHICLE", NumberedLine(16, {{0, "2"}, {12, "2,5"}})),
             "Component: Vehicle Table: Vehicle Number: 2 Failure to convert the value: 2,5"},
            {"component number with a fraction", false, 0, kTest + Lines("COMPONENT", NumberedLine(11, {{1, "1.5"}})),
             "Component: Component Table: Component Number: 0 Failure to convert the value: 15"},
            {"bad rollover pressure", false, 77, kTest + Lines("ROLLOVER", NumberedLine(56, {{2, "x"}})),
             "Component: Rollover Table: Test Number: 77 Failure to convert the value: x"},
            {"bad extension rollover pressure", true, 0, kTestExt + Lines("ROLLOVER", NumberedLine(56, {{2, "x"}})),
             "Failure to convert the value: x"},
            {"bad configuration angle", false, 0, kTest + Lines("CONFIGURATION", NumberedLine(13, {{2, "3"}, {8, "x"}})),
             "Component: Configuration Table: Configuration Number: 3 Failure to convert the value: x"},
            {"curve number 0", false, 0, kTest + Lines("INSTRUMENTATION", NumberedLine(21, {{3, "0"}, {11, ""}})),
             "Component: Instrumentation Table: Curve Number: 0 Curve Number: 0 is out of range."},
            {"extension curve number 1000", true, 0,
             kTestExt + Lines("INSTRUMENTATION", NumberedLine(45, {{3, "1000"}, {20, ""}, {40, ""}, {41, ""}})),
             "Curve Number: 1000 is out of range."},
        };
    }
};

// An empty fixture, needed because googletest's typed tests take a class template with the type as
// its parameter. All data comes from the parameter, so no state passes from one test to another.
template <class Readers>
class EV5MalformedTextsTest : public testing::Test {};

// Gives the typed suites readable names. Without it googletest would number them, and a filter or
// a report would show 0, 1 and 2 instead of the database.
class ReaderNames {
public:
    // googletest calls this with each type of the list and its index. The index is not used, since
    // the type alone decides the name.
    template <class T>
    static std::string GetName(int)
    {
        // The last branch takes whatever is not matched above it. A further set of readers needs a
        // branch of its own before the else, or it would also be reported as "Component".
        if constexpr (std::is_same_v<T, SVehicleReaders>)
            return "Vehicle";
        else if constexpr (std::is_same_v<T, SBiomechanicsReaders>)
            return "Biomechanics";
        else
            return "Component";
    }
};

using Readers = testing::Types<SVehicleReaders, SBiomechanicsReaders, SComponentReaders>;
// Ties the fixture to the three sets of readers and must stand before the first TYPED_TEST of the
// suite. Each test below is then compiled and run once per set, so three databases need only two
// test bodies.
TYPED_TEST_SUITE(EV5MalformedTextsTest, Readers, ReaderNames);

// Reads each row straight from memory with the reader it names. This covers the parsing itself;
// the next test adds the path through a file.
TYPED_TEST(EV5MalformedTextsTest, FailWithTheirMessage)
{
    // Cases returns a fresh vector by value, which the range loop keeps alive until its end, so
    // the reference c stays valid throughout.
    for (const SMalformed& c : TypeParam::Cases()) {
        // Lives for one pass of the loop, so a failure inside the helper is reported with the name
        // of its own row only.
        SCOPED_TRACE(c.name);
        // The choice between the readers is made at run time, but both are template arguments, so
        // each branch has to name its type in full. The typename is required because the type
        // depends on TypeParam.
        if (c.extension)
            yq::test::ExpectReadFails<typename TypeParam::Extension>(c.text, c.message, c.testNumber);
        else
            yq::test::ExpectReadFails<typename TypeParam::Plain>(c.text, c.message, c.testNumber);
    }
}

// Read from a file, each text fails with the same message after the line that names the file.
template <class File>
void ExpectFileFails(const std::filesystem::path& path, const SMalformed& c)
{
    // Replaces the text of the previous row, since the caller passes the same path again for all
    // rows of one form.
    platform::WriteFileAtomic(path, c.text);
    // A new reader for each row, so that no error text, test or test number is left over from an
    // earlier failure.
    File file;
    // TestOf picks the kind of test that belongs to the reader, which lets one helper serve all
    // three databases. The pointer is kept here so that the test can be looked at after the read.
    const auto test = std::make_shared<yq::test::TestOf<File>>();
    file.SetTest(test);
    // 0 means that the row gives no number, so the setter is not called and the reader stays as it
    // was created.
    if (c.testNumber != 0)
        file.SetTestNumber(c.testNumber);
    EXPECT_FALSE(file.ReadFile(path));
    // The first line names the file and the reader's own message follows unchanged after the line
    // break. Comparing the whole text also shows that nothing else is added in between.
    EXPECT_EQ(file.GetErrorText(), "Failure to parse the file: " + path.string() + " for reading.\n" + c.message);
    // The test was created without a record and must still have none. This matters most for the
    // rows whose test line is fine and whose error comes in a later section: what was read up to
    // then must not reach the caller's test.
    EXPECT_EQ(test->GetTest(), nullptr);
}

// Runs the same rows as the test above through ReadFile, so the two ways of reading cannot drift
// apart in what they refuse or in how they say so.
TYPED_TEST(EV5MalformedTextsTest, FailAsFilesWithTheirMessageAfterTheFilesName)
{
    // Created once, before the loop, so all rows share one folder and each form keeps overwriting
    // a single file in it.
    const platform::test::STempDir folder("ev5malformed");
    for (const SMalformed& c : TypeParam::Cases()) {
        SCOPED_TRACE(c.name);
        // The reader is chosen by the row and each form gets its own file ending. The 123 in the
        // file name must not be taken for a test number: the expected messages still show Test
        // Number 0 where the row gives none.
        if (c.extension)
            ExpectFileFails<typename TypeParam::Extension>(folder.path / "V00123.e5x", c);
        else
            ExpectFileFails<typename TypeParam::Plain>(folder.path / "V00123.ev5", c);
    }
}

} // namespace
