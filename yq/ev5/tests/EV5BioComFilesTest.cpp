// Biomechanics and component EV5 files in both forms: round trips, files on disk, line ends, the hand-over of a read.
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "yq/ev5/tests/BioComSample.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing::ThrowsMessage;
using yq::test::ReadBack;
using yq::test::TestOf;
using yq::test::WithoutDate;
using yq::test::Written;

// Declared without a body, so a file class whose aggregate has no specialization here does not
// compile. A specialization gives the typed tests what differs between the two databases: samples,
// the number in them, the error text and the comparison.
template <class Test>
struct SDatabase;

template <>
struct SDatabase<yq::CBioTest> {
    using Other = yq::CComTest;
    static constexpr std::string_view kInvalid = "Invalid Biomechanics Test";
    // Must equal the number SampleBioTest sets, since an Extension text read without a caller's
    // number is expected to give it back.
    static constexpr int kNumber = 815;
    static std::vector<std::shared_ptr<yq::CBioTest>> Samples() { return {yq::test::SampleBioTest()}; }
    static void ExpectCarried(const yq::CBioTest& read, const yq::CBioTest& original, int number, bool extension)
    {
        yq::test::ExpectBioCarried(read, original, number, extension);
    }
};

template <>
struct SDatabase<yq::CComTest> {
    using Other = yq::CBioTest;
    static constexpr std::string_view kInvalid = "Invalid Component Test";
    static constexpr int kNumber = 4242;
    // A rollover test and one of another type.
    static std::vector<std::shared_ptr<yq::CComTest>> Samples()
    {
        // The rollover test comes first, so tests that take only front() run with a rollover
        // record and the long plain vehicle lines. NCAP takes the other branch of
        // ExpectComCarried, where the rollover record must come back null.
        return {yq::test::SampleComTest("ROV"), yq::test::SampleComTest("NCAP")};
    }
    static void ExpectCarried(const yq::CComTest& read, const yq::CComTest& original, int number, bool extension)
    {
        yq::test::ExpectComCarried(read, original, number, extension);
    }
};

// Expects bare LF, as Write gives it: "a\nb\n" becomes "a\r\nb\r\n", but a CR already there would
// be doubled.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// TestOf gives the aggregate type of the file class, and that type selects the SDatabase, so one
// test body serves both databases and both forms.
template <class File>
class EV5BioComFilesTest : public testing::Test {
protected:
    using Test = TestOf<File>;
    using Database = SDatabase<Test>;

    // The test number that records read from a sample's text get without one from the caller.
    static int NumberFromText() { return File().IsExtension() ? Database::kNumber : 0; }
    static bool IsExtension() { return File().IsExtension(); }
};

using FileClasses = testing::Types<yq::CEV5Bio, yq::CEV5BioExt, yq::CEV5Com, yq::CEV5ComExt>;
// Each TYPED_TEST below runs once per class in the list, with TypeParam as that class.
TYPED_TEST_SUITE(EV5BioComFilesTest, FileClasses);

// With the test number of the caller or, on the Extension test line, of the text.
TYPED_TEST(EV5BioComFilesTest, RoundTripsCarryEveryColumnOfTheirLines)
{
    using Database = typename TestFixture::Database;
    for (const auto& original : Database::Samples()) {
        const std::string text = Written<TypeParam>(original);
        // 321 differs from the 815 and 4242 inside the samples, so it can reach the records only
        // from the caller; for the Extension form this shows that it overrides the number in the
        // text.
        Database::ExpectCarried(*ReadBack<TypeParam>(text, 321), *original, 321, TestFixture::IsExtension());
        Database::ExpectCarried(*ReadBack<TypeParam>(text), *original, TestFixture::NumberFromText(),
                                TestFixture::IsExtension());
        // Writing what was read gives the first text again, although a plain read leaves the test
        // number 0. The date is left out because the two texts are written at different moments.
        EXPECT_EQ(WithoutDate(Written<TypeParam>(ReadBack<TypeParam>(text))), WithoutDate(text));
    }
}

TYPED_TEST(EV5BioComFilesTest, FilesAreWrittenWithCrLfThroughATemporaryFile)
{
    using Database = typename TestFixture::Database;
    const platform::test::STempDir temporary("ev5biocom");
    const std::filesystem::path& folder = temporary.path;
    const auto original = Database::Samples().front();
    TypeParam file;
    file.SetTest(original);
    const std::filesystem::path path = folder / ("test." + std::string(file.GetFileExtension()));
    ASSERT_TRUE(file.WriteFile(path)) << file.GetErrorText();
    std::string text;
    ASSERT_TRUE(file.Write(text));
    // Write gives LF while the file on disk holds CRLF, so the expected text is converted first.
    EXPECT_EQ(WithoutDate(platform::ReadFileText(path)), WithoutDate(WithCrLf(text)));

    TypeParam reader;
    auto test = std::make_shared<typename TestFixture::Test>();
    reader.SetTest(test);
    ASSERT_TRUE(reader.ReadFile(path)) << reader.GetErrorText();
    Database::ExpectCarried(*test, *original, TestFixture::NumberFromText(), file.IsExtension());

    // A write that fails leaves the file as it was, and a missing folder is not made.
    const std::string before = platform::ReadFileText(path);
    auto broken = Database::Samples().front();
    // A "|" in a text column makes AppendLine throw std::logic_error, which WriteFile turns into
    // false.
    broken->SetTITLE("a|b");
    file.SetTest(broken);
    EXPECT_FALSE(file.WriteFile(path));
    EXPECT_EQ(platform::ReadFileText(path), before);
    // The reader holds the complete test it has just read, so the missing folder is the only
    // reason left for this write to fail.
    EXPECT_FALSE(reader.WriteFile(folder / "missing" / "test.ev5"));
    EXPECT_THAT(reader.GetErrorText(), testing::HasSubstr("missing"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_FALSE(reader.ReadFile(folder / "none.ev5"));
    EXPECT_THAT(reader.GetErrorText(), testing::HasSubstr("none.ev5"));
}

TYPED_TEST(EV5BioComFilesTest, LineEndsLfCrLfAndCrReadAlike)
{
    using Database = typename TestFixture::Database;
    const auto original = Database::Samples().front();
    const std::string lf = Written<TypeParam>(original);
    std::string cr = lf;
    for (char& c : cr)
        c = c == '\n' ? '\r' : c;
    for (const std::string& text : {WithCrLf(lf), cr}) {
        const auto test = ReadBack<TypeParam>(text);
        Database::ExpectCarried(*test, *original, TestFixture::NumberFromText(), TestFixture::IsExtension());
    }
}

TYPED_TEST(EV5BioComFilesTest, ReadingHandsOverEveryRecordOnlyWhenTheWholeTextWasRead)
{
    using Database = typename TestFixture::Database;
    const auto original = Database::Samples().front();
    const std::string text = Written<TypeParam>(original);
    std::string failing = text;
    // The bad section goes right before the end marker, so the good sections, three
    // instrumentation records among them, come before the line that fails. "1|2" holds one pipe,
    // hence the count of 1 in the message.
    failing.insert(failing.find("----- END -----"), "----- INSTRUMENTATION -----\n1|2\n");

    // The caller's aggregate, with a test record, a track and a photo of its own.
    auto test = std::make_shared<typename TestFixture::Test>();
    test->SetTest(std::make_shared<typename decltype(test->GetTest())::element_type>());
    const auto record = test->GetTest();
    const auto track = std::make_shared<yq::CTrack>();
    test->SetTrack(track);
    test->SetPhotos({std::make_shared<yq::CPhotos>()});
    TypeParam file;
    file.SetTest(test);
    EXPECT_FALSE(file.Read(failing));
    EXPECT_THAT(file.GetErrorText(), testing::HasSubstr("Instrumentation pipe count is 1 and not"));
    EXPECT_EQ(test->GetTest(), record);
    EXPECT_TRUE(test->GetInstrumentationList().empty());

    // Success replaces every record, twice without doubling a list, and keeps the track and media.
    for (int pass = 0; pass < 2; ++pass) {
        // A read that appended to the lists would pass once and then find 4 and 6 records in place
        // of 2 and 3 on the second pass.
        ASSERT_TRUE(file.Read(text)) << file.GetErrorText();
        EXPECT_EQ(file.GetTest(), test);
        Database::ExpectCarried(*test, *original, TestFixture::NumberFromText(), file.IsExtension());
        EXPECT_EQ(test->GetTrack(), track);
        EXPECT_EQ(test->GetPhotos().size(), 1u);
    }
    // The stream writer writes the text of Write.
    std::ostringstream out;
    file.WriteStream(out);
    EXPECT_EQ(WithoutDate(out.str()), WithoutDate(Written<TypeParam>(test)));
}

TYPED_TEST(EV5BioComFilesTest, WithoutAnAggregateOfThisDatabase)
{
    using Database = typename TestFixture::Database;
    const std::string message(Database::kInvalid);
    const std::string text = Written<TypeParam>(Database::Samples().front());
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other ? "an aggregate of another database" : "no aggregate");
        TypeParam file;
        // SetTest takes an aggregate of the other database without complaint; it shows only as a
        // null GetTest and then as the same message as no aggregate at all.
        if (other)
            file.SetTest(std::make_shared<typename Database::Other>());
        EXPECT_EQ(file.GetTest(), nullptr);
        EXPECT_FALSE(file.Read(text));
        EXPECT_EQ(file.GetErrorText(), message);
        std::string kept = "kept";
        EXPECT_FALSE(file.Write(kept));
        EXPECT_EQ(kept, "kept");
        EXPECT_EQ(file.GetErrorText(), message);
        std::ostringstream out;
        // Write returns false and keeps the caller's string, whereas WriteStream throws the same
        // message, and must do so before the first character reaches the stream.
        EXPECT_THAT([&] { file.WriteStream(out); }, ThrowsMessage<std::logic_error>(message));
        EXPECT_EQ(out.str(), "");
    }
}

} // namespace
