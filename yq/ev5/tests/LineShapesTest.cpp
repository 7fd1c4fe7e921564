// The shapes of lines that the EV5, EV5 Extension and IP5 readers meet: what each gives, and that none costs more
// than the records it keeps, whatever the length of its lines or the number of their "|".
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/ev5/IP5File.h"
#include "yq/ev5/tests/RecordSample.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/tests/HeapBytes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr std::size_t kLong = std::size_t{4} << 20;
constexpr int kChannels = 5000;

// What the lines and fields of a text may cost beside the records read from
// it, with room for the heap's own pages: a line is read in place, a field
// copied only into its record.
constexpr std::uint64_t kLinesKiB = 1024;

// A shape of text with what its read gives: the message of a failure, or the
// channels and the length of the test title read; and at most how much the
// records read keep.
struct SShape {
    const char* name;
    std::string text;
    std::string message; // empty: the read succeeds
    std::size_t channels;
    std::size_t title;
    std::uint64_t keptKiB;
};

// The files of a database, the pipes of their test and channel lines, and
// the plain reader's prefix of the messages of the test line.
struct SVehicle {
    using TestType = yq::CVehicleTest;
    using PlainFile = yq::CEV5Veh;
    using ExtensionFile = yq::CEV5VehExt;
    static int TestPipes(bool extension) { return extension ? 31 : 19; }
    static int ChannelPipes(bool extension) { return extension ? 44 : 19; }
    static constexpr const char* kTestPrefix = "Vehicle: Test Table: Test Number: 0 ";
};

struct SBiomechanics {
    using TestType = yq::CBioTest;
    using PlainFile = yq::CEV5Bio;
    using ExtensionFile = yq::CEV5BioExt;
    static int TestPipes(bool extension) { return extension ? 21 : 15; }
    static int ChannelPipes(bool extension) { return extension ? 43 : 18; }
    static constexpr const char* kTestPrefix = "Biomechanics: Test Table: ";
};

struct SComponent {
    using TestType = yq::CComTest;
    using PlainFile = yq::CEV5Com;
    using ExtensionFile = yq::CEV5ComExt;
    static int TestPipes(bool extension) { return extension ? 13 : 10; }
    static int ChannelPipes(bool extension) { return extension ? 44 : 20; }
    static constexpr const char* kTestPrefix = "Component: Test Table: Test Number: 0 ";
};

// A test of that many channels whose title has that length (0: the title of a filled record).
template <class Test>
std::shared_ptr<Test> MakeTest(int channels, std::size_t title)
{
    using TestRecord = typename std::remove_cvref_t<decltype(std::declval<Test>().GetTest())>::element_type;
    using Channel = typename std::remove_cvref_t<decltype(std::declval<Test>().GetInstrumentationList())>::value_type::
        element_type;
    auto test = std::make_shared<Test>();
    auto record = yq::test::Filled<TestRecord>(1);
    if (title > 0)
        record->SetTITLE(std::string(title, 'T'));
    test->SetTest(record);
    for (int n = 0; n < channels; ++n)
        test->AddInstrumentation(yq::test::Filled<Channel>(100 + n));
    return test;
}

// The text with the lines put in after its first line.
std::string WithLinesAfterTheFirst(const std::string& text, const std::string& lines)
{
    const std::size_t second = text.find('\n') + 1;
    return text.substr(0, second) + lines + text.substr(second);
}

template <class Database, class File>
std::vector<SShape> Shapes(bool extension)
{
    using Test = typename Database::TestType;
    const std::string test = yq::test::Written<File>(MakeTest<Test>(2, 0));
    const std::string testPipes = std::to_string(Database::TestPipes(extension));
    const std::string channelPipes = std::to_string(Database::ChannelPipes(extension));
    const std::size_t title = MakeTest<Test>(0, 0)->GetTest()->GetTITLE().size();
    const std::string bars(kLong, '|');
    return {
        {"a long line of | as the test line", "----- TEST -----\n" + bars + "\n----- END -----\n",
         "Test pipe count is " + std::to_string(kLong) + " and not " + testPipes + ".", 0, 0, 0},
        {"a long line of | among the channels",
         test.substr(0, test.find("----- END -----")) + "----- INSTRUMENTATION -----\n" + bars + "\n",
         "Instrumentation pipe count is " + std::to_string(kLong) + " and not " + channelPipes + ".", 0, 0, 0},
        {"a long line without | as the test line", "----- TEST -----\n" + std::string(kLong, 'x'),
         "Test pipe count is 0 and not " + testPipes + ".", 0, 0, 0},
        {"a long line of zeros between the sections", WithLinesAfterTheFirst(test, std::string(kLong, '\0') + "\n"),
         "", 2, title, 0},
        {"many short lines between the sections",
         WithLinesAfterTheFirst(test, yq::test::Repeated("#\n\n|\n", kLong / 5)), "", 2, title, 0},
        // A channel record keeps about 1.3 KiB: its columns and its texts.
        {"channels", yq::test::Written<File>(MakeTest<Test>(kChannels, 0)), "", kChannels, title, 2 * kChannels},
        // The record's copy of the text and the one it is made from.
        {"a test line with a long text", yq::test::Written<File>(MakeTest<Test>(2, kLong)), "", 2, kLong,
         2 * kLong >> 10},
        // The message shows the start of the field only.
        {"a test line with a long date",
         "----- TEST -----\n" +
             yq::test::NumberedLine(Database::TestPipes(extension) + 1, {{extension ? 4 : 3, std::string(kLong, 'D')}}),
         (extension ? "" : Database::kTestPrefix) + ("Invalid Date: " + std::string(64, 'D')) +
             "... Valid EV5 Date Format is \"DD/MMM/CCYY\"",
         0, 0, 0},
    };
}

template <class File>
void ExpectShapes(const std::vector<SShape>& shapes)
{
    using Test = typename File::TestType;
    for (const SShape& c : shapes) {
        SCOPED_TRACE(c.name);
        File file;
        auto test = std::make_shared<Test>();
        file.SetTest(test);
        ASSERT_EQ(file.Read(c.text), c.message.empty()) << file.GetErrorText();
        if (!c.message.empty()) {
            EXPECT_EQ(file.GetErrorText(), c.message);
        } else {
            EXPECT_EQ(test->GetInstrumentationList().size(), c.channels);
            ASSERT_NE(test->GetTest(), nullptr);
            EXPECT_EQ(test->GetTest()->GetTITLE().size(), c.title);
        }
        if (!yq::test::HeapIsCounted())
            continue;
        const std::uint64_t growth = yq::test::PeakGrowthKiB([&] {
            File measured;
            measured.SetTest(std::make_shared<Test>());
            if (measured.Read(c.text) != c.message.empty())
                ::_exit(2);
        }, true);
        EXPECT_LT(growth, c.keptKiB + kLinesKiB);
    }
}

template <class Database>
class LineShapesTest : public testing::Test {};

class DatabaseNames {
public:
    template <class T>
    static std::string GetName(int)
    {
        if constexpr (std::is_same_v<T, SVehicle>)
            return "Vehicle";
        else if constexpr (std::is_same_v<T, SBiomechanics>)
            return "Biomechanics";
        else
            return "Component";
    }
};

using Databases = testing::Types<SVehicle, SBiomechanics, SComponent>;
TYPED_TEST_SUITE(LineShapesTest, Databases, DatabaseNames);

TYPED_TEST(LineShapesTest, EachCostsWhatItsRecordsKeep)
{
    {
        SCOPED_TRACE("EV5");
        ExpectShapes<typename TypeParam::PlainFile>(Shapes<TypeParam, typename TypeParam::PlainFile>(false));
    }
    {
        SCOPED_TRACE("EV5 Extension");
        ExpectShapes<typename TypeParam::ExtensionFile>(Shapes<TypeParam, typename TypeParam::ExtensionFile>(true));
    }
}

std::string IntrusionLine(int n, std::size_t location)
{
    return "1|" + std::to_string(n) + "|" + (location > 0 ? std::string(location, 'L') : "LTOE") +
           "|1.5|2|3|4|5|6|T-" + std::to_string(n) + "\n";
}

TEST(IP5LineShapesTest, EachCostsWhatItsPointsKeep)
{
    constexpr int kPoints = 20000;
    const std::string head = "# Source: Intrusion Data\n----- INTRUSION -----\n";
    std::string points;
    for (int n = 0; n < kPoints; ++n)
        points += IntrusionLine(n, 0);
    const struct {
        const char* name;
        std::string text;
        std::string message;
        std::size_t points;
        std::size_t location; // of the first point
        std::uint64_t keptKiB;
    } cases[] = {
        {"a long line of |", head + std::string(kLong, '|') + "\n",
         "Intrusion pipe count is " + std::to_string(kLong) + " and not 9 or 10.", 0, 0, 0},
        {"a long line without |", head + IntrusionLine(1, 0) + std::string(kLong, 'x'),
         "Intrusion pipe count is 0 and not 9 or 10.", 0, 0, 0},
        {"many short lines", head + yq::test::Repeated("#\n\n", kLong / 3) + IntrusionLine(1, 0), "", 1, 4, 0},
        // A point keeps about half a KiB.
        {"points", head + points + "----- END -----\n", "", kPoints, 4, kPoints},
        {"a point with a long text", head + IntrusionLine(1, kLong), "", 1, kLong, 2 * kLong >> 10},
        // The message shows the start of the field only.
        {"a point with a long number", head + "1|2|LTOE|" + std::string(kLong, 'x') + "|2|3|4|5|6|T\n",
         "Failure to convert the value: " + std::string(64, 'x') + "...", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        yq::CIP5File file;
        ASSERT_EQ(file.Read(c.text), c.message.empty()) << file.GetErrorText();
        if (!c.message.empty()) {
            EXPECT_EQ(file.GetErrorText(), c.message);
        }
        ASSERT_EQ(file.GetIntrusions().size(), c.points);
        if (c.points > 0) {
            EXPECT_EQ(file.GetIntrusions().front()->GetIPLOC().size(), c.location);
        }
        if (!yq::test::HeapIsCounted())
            continue;
        const std::uint64_t growth = yq::test::PeakGrowthKiB([&] {
            yq::CIP5File measured;
            if (measured.Read(c.text) != c.message.empty())
                ::_exit(2);
        }, true);
        EXPECT_LT(growth, c.keptKiB + kLinesKiB);
    }
}

} // namespace
