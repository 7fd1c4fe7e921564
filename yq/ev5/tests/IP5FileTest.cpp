// IP5 intrusion texts: both line forms read, the short form written, the lines passed over, and the failures.
#include "yq/ev5/IP5File.h"

#include "yq/ev5/EV5.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using testing::ThrowsMessage;

// Cuts from the date mark through the end of its line, so "A\n# Date: <x>\nB" becomes "A\nB" and a
// comparison holds on any day. The text must contain a date line.
std::string WithoutDate(const std::string& text)
{
    const auto date = text.find("# Date: ");
    return text.substr(0, date) + text.substr(text.find('\n', date) + 1);
}

TEST(IP5FileTest, ReadsShortAndLongLinesAndPassesOverTheRest)
{
    yq::CIP5File file;
    // The number of "|" picks the form: nine make the short line, with TSTREF last, ten the long
    // one, with TSTREF second. The repeated marker inside the section is passed over. The closing
    // "1|2|3" would fail on its pipe count, so the read succeeds only because nothing after the
    // END marker is parsed.
    ASSERT_TRUE(file.Read("# Source: Intrusion Data\r\n"
                          "# Date: <01/02/2003>\r\n"
                          "\r\n"
                          "----- INTRUSION -----\r\n"
                          "1|3|LTOE|-12.5|300|.25|-10|301|0.5|4711-R\r\n"
                          "# a comment between records\n"
                          "\n"
                          "anything|4711-L|2|4|RTOE| 1|2.|3|4|5|6\n"
                          "----- INTRUSION -----\n"
                          "||||||||||\n"
                          "----- END -----\n"
                          "1|2|3\n"));
    const auto& list = file.GetIntrusions();
    ASSERT_EQ(list.size(), 3u);
    const yq::veh::CIntrusion& shortForm = *list[0];
    EXPECT_EQ(shortForm.GetVEHNO(), 1);
    EXPECT_EQ(shortForm.GetIPNO(), 3);
    EXPECT_EQ(shortForm.GetIPLOC(), "LTOE");
    EXPECT_EQ(shortForm.GetBIX(), -12.5);
    EXPECT_EQ(shortForm.GetBIY(), 300.0);
    EXPECT_EQ(shortForm.GetBIZ(), 0.25);
    EXPECT_EQ(shortForm.GetAIX(), -10.0);
    EXPECT_EQ(shortForm.GetAIY(), 301.0);
    EXPECT_EQ(shortForm.GetAIZ(), 0.5);
    // The line ended in "\r\n", so an exact match also shows that the carriage return stays out of
    // the last field.
    EXPECT_EQ(shortForm.GetTSTREF(), "4711-R");
    // Neither form has a field for the test number, and the digits of TSTREF are not taken for
    // one.
    EXPECT_EQ(shortForm.GetTestNumber(), 0);
    const yq::veh::CIntrusion& longForm = *list[1];
    EXPECT_EQ(longForm.GetTSTREF(), "4711-L");
    EXPECT_EQ(longForm.GetVEHNO(), 2);
    EXPECT_EQ(longForm.GetIPNO(), 4);
    EXPECT_EQ(longForm.GetIPLOC(), "RTOE");
    // The field is " 1": blanks before a number are skipped, and "2." in the next one needs no
    // digit after its point.
    EXPECT_EQ(longForm.GetBIX(), 1.0);
    EXPECT_EQ(longForm.GetBIY(), 2.0);
    EXPECT_EQ(longForm.GetAIZ(), 6.0);
    // Empty fields are 0 and empty texts.
    EXPECT_EQ(list[2]->GetVEHNO(), 0);
    EXPECT_EQ(list[2]->GetBIX(), 0.0);
    EXPECT_EQ(list[2]->GetTSTREF(), "");

    // A second read appends.
    ASSERT_TRUE(file.Read("1|3|LTOE|1|2|3|4|5|6|R"));
    // Three from the first read and one more. The added line had no section marker before it and
    // no line end after it, so neither is required.
    EXPECT_EQ(file.GetIntrusions().size(), 4u);
}

// Read from a file, a failure names the file before the reader's text.
TEST(IP5FileTest, FailuresLeaveTheListAsItWas)
{
    const platform::test::STempDir folder("ip5malformed");
    const std::filesystem::path path = folder.path / "V00123.ip5";
    // The failing lines follow a good one, whose record is not kept either.
    const std::string good = "2|3|LTOE|1|2|3|4|5|6|R\n";
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"empty", "", "Source is empty"},
        {"pipes", good + "1|3|LTOE|1|2|3|4|5|R\n", "Intrusion pipe count is 8 and not 9 or 10."},
        {"other marker", good + "----- INTRUSIONS -----\n", "Intrusion pipe count is 0 and not 9 or 10."},
        {"int with a trailing blank", good + "1 |3|LTOE|1|2|3|4|5|6|R\n", "Failure to convert the value: 1 "},
        {"int with a point", good + "1.0|3|LTOE|1|2|3|4|5|6|R\n", "Failure to convert the value: 1.0"},
        {"double", good + "1|3|LTOE|1|2|3|4|5|6,5|R\n", "Failure to convert the value: 6,5"},
        {"double alone point", good + "1|3|LTOE|.|2|3|4|5|6|R\n", "Failure to convert the value: ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        yq::CIP5File file;
        // One record is in place beforehand, so the size of 1 after each failure shows both that
        // the old record stays and that the good line ahead of the bad one was not added.
        ASSERT_TRUE(file.Read("1|3|LTOE|1|2|3|4|5|6|R\n"));
        EXPECT_FALSE(file.Read(c.text));
        EXPECT_EQ(file.GetErrorText(), c.message);
        EXPECT_EQ(file.GetIntrusions().size(), 1u);
        platform::WriteFileAtomic(path, c.text);
        EXPECT_FALSE(file.ReadFile(path));
        EXPECT_EQ(file.GetErrorText(), "Failure to parse the file: " + path.string() + " for reading.\n" + c.message);
        EXPECT_EQ(file.GetIntrusions().size(), 1u);
    }
    // Blanks, tabs and carriage returns are skipped only in front of a number; behind it they
    // fail, as the case "1 " shows. A field of blanks alone gives 0, like an empty one.
    EXPECT_EQ(yq::CIP5File::StringToInt(" \t\r-12"), -12);
    EXPECT_EQ(yq::CIP5File::StringToInt(" "), 0);
    EXPECT_EQ(yq::CIP5File::ToDouble("\t1e3"), 1000.0);
    // The message quotes the field without its leading blank.
    EXPECT_THAT([] { yq::CIP5File::ToDouble(" x"); },
                ThrowsMessage<std::logic_error>("Failure to convert the value: x"));
}

TEST(IP5FileTest, WritesTheShortLines)
{
    yq::CIP5File empty;
    std::string text;
    ASSERT_TRUE(empty.Write(text));
    EXPECT_EQ(text, "# Source: Intrusion Data\n# Date: <" + yq::CEV5::GetDateText() +
                        ">\n----- INTRUSION -----\n----- END -----\n");

    auto point = std::make_shared<yq::veh::CIntrusion>();
    point->SetVEHNO(1);
    point->SetIPNO(3);
    point->SetIPLOC("LTOE");
    point->SetIPLOCD("not in the file");
    point->SetBIX(-12.5);
    point->SetBIY(300);
    point->SetBIZ(1234.5678);
    // The sum is not the double nearest to 0.3, so the writer must give all 17 digits for the
    // reader to get the same value back.
    point->SetAIX(0.1 + 0.2);
    point->SetTSTREF("4711-R");
    yq::CIP5File file;
    // The null entry gets no line, and the point listed twice gets two.
    file.SetIntrusions({point, nullptr, point});
    EXPECT_EQ(file.GetIntrusions()[0], point);
    ASSERT_TRUE(file.Write(text));
    const std::string line = "1|3|LTOE|-12.5|300|1234.5678|0.30000000000000004|0|0|4711-R\n";
    EXPECT_EQ(WithoutDate(text),
              "# Source: Intrusion Data\n----- INTRUSION -----\n" + line + line + "----- END -----\n");
    std::ostringstream out;
    file.WriteStream(out);
    EXPECT_EQ(out.str(), text);

    yq::CIP5File back;
    ASSERT_TRUE(back.Read(text));
    ASSERT_EQ(back.GetIntrusions().size(), 2u);
    EXPECT_EQ(back.GetIntrusions()[1]->GetAIX(), 0.1 + 0.2);
    EXPECT_EQ(back.GetIntrusions()[1]->GetBIZ(), 1234.5678);

    // The list shares the record, so this change reaches the file without another SetIntrusions.
    // Written out, the extra "|" would make ten, the count of the long form.
    point->SetIPLOC("L|TOE");
    // A marker value: a failed write must leave the caller's text untouched.
    text = "kept";
    EXPECT_FALSE(file.Write(text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(file.GetErrorText(),
              "Intrusion: Column IPLOC holds a \"|\" or a line break, which the file cannot carry.");
}

} // namespace
