// The part of the EV5 files that the three databases share: markers, test number, aggregate, header lines, conversions.
#pragma once

#include "yq/model/TestNumber.h"
#include "yq/model/TestType.h"

#include <ctime>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace yq {

// A bare CEV5 serves callers that need only the conversions and date texts
// (which are static and use nothing of the object). The conversions throw
// std::logic_error with the text the user sees, which shows the field as
// ShownField does.
class CEV5 {
public:
    static constexpr std::string_view kSourcePlain = "# Source: EV5";
    static constexpr std::string_view kSourceExtension = "# Source: EV5 Extension";
    static constexpr std::string_view kDateExtension = "# Date: ";
    static constexpr std::string_view kDatePlain = "# Date: <";
    static constexpr std::string_view kDatePlainClose = ">";
    static constexpr std::string_view kBeginPlain = "----- EV5 -----";
    static constexpr std::string_view kBeginExtension = "----- EV5 Extension -----";
    static constexpr std::string_view kTest = "----- TEST -----";
    static constexpr std::string_view kVehicle = "----- VEHICLE -----";
    static constexpr std::string_view kBarrier = "----- BARRIER -----";
    static constexpr std::string_view kOccupant = "----- OCCUPANT -----";
    static constexpr std::string_view kRestraint = "----- RESTRAINT -----";
    static constexpr std::string_view kInstrumentation = "----- INSTRUMENTATION -----";
    static constexpr std::string_view kBioOccupant = "----- BIO OCCUPANT -----";
    static constexpr std::string_view kDummyOccupant = "----- DUMMY OCCUPANT -----";
    static constexpr std::string_view kAnthropometry = "----- ANTHROPOMETRY -----";
    static constexpr std::string_view kRib = "----- RIB -----";
    static constexpr std::string_view kOccupantInjury = "----- OCCUPANT INJURY -----";
    static constexpr std::string_view kChestBand = "----- CHEST BAND -----";
    static constexpr std::string_view kChestBandGauge = "----- CHEST BAND GAUGE -----";
    static constexpr std::string_view kComponent = "----- COMPONENT -----";
    static constexpr std::string_view kRollover = "----- ROLLOVER -----";
    static constexpr std::string_view kConfiguration = "----- CONFIGURATION -----";
    static constexpr std::string_view kEnd = "----- END -----";
    static constexpr char kSeparator = '|';
    static constexpr char kLineEnd = '\n';

    // A plain EV5 object with test number 0 and no aggregate.
    CEV5() = default;
    virtual ~CEV5() = default;
    CEV5(const CEV5&) = default;
    CEV5& operator=(const CEV5&) = default;

    // The number that reading gives every record it creates: 1 to 99999, else
    // std::out_of_range and the number stays as it was.
    void SetTestNumber(int n);
    // 0 until set.
    int GetTestNumber() const { return m_testNumber.GetTestNumber(); }

    // The aggregate that reading fills and writing writes, shared with the
    // caller; one operation for the files of all three databases. An aggregate
    // of another database counts as none: reading and writing then fail with
    // the file's "Invalid ... Test".
    void SetTest(const std::shared_ptr<CTestType>& test) { m_test = test; }
    std::shared_ptr<CTestType> GetTest() const { return m_test; }

    // Whether this is the Extension form (extension "e5x") or the plain one ("ev5").
    bool IsExtension() const { return m_extension; }
    std::string_view GetFileExtension() const { return m_extension ? "e5x" : "ev5"; }

    // A field as an int: white space around it is removed; the empty text is
    // 0; a whole decimal number in the range of int, whose points may group
    // its digits by threes or end it ("1.000" is 1000, "12." is 12). Else
    // "Failure to convert the value: " and the text without its points: a
    // point elsewhere ("1.5", "12.0") is refused, never read as a fraction.
    static int ToInt(std::string_view text);
    // As ToInt; a failure names the column when one is given.
    static int ToIntColumn(std::string_view text, const std::string& column);
    // As ToInt, but a text that is no such number gives nothing.
    static std::optional<int> TryToInt(std::string_view text);
    // A field as a double: white space around it removed; the empty text is
    // 0.0; a decimal number ("12." and "." included) or nan, inf, infinity.
    static double ToDouble(std::string_view text);
    // A field as a date: empty gives the unset date (all members 0);
    // DD/MMM/CCYY or DD/MMM/YY (years below 60 in the 2000s), separators not
    // examined, month JAN to DEC or JLY in upper case.
    static std::tm CheckDate(std::string_view text);
    // DD/MMM/CCYY in upper case (years before 1000 with leading zeros, so
    // that they read back); empty without a date, for the unset date and for
    // a month outside 0 to 11.
    static std::string FormatDate(const std::tm* date);
    // Today as MM/DD/CCYY and as DD/MONTH/CCYY (17/DECEMBER/2017); "00/00/0000"
    // when the clock cannot be read.
    static std::string GetDateText();
    static std::string GetExtensionDateText();
    // "-" (a marker line) and "#" (a comment line) end a list section.
    static bool IsSectionEnd(char c) { return c == '-' || c == '#'; }

protected:
    explicit CEV5(bool extension) : m_extension(extension) {}

    // The source, date and begin lines of this form, and the end line.
    void AppendHeader(std::string& out) const;
    static void AppendEnd(std::string& out);

private:
    CTestNumber m_testNumber;
    std::shared_ptr<CTestType> m_test;
    bool m_extension{false};
};

// Appends the parts and the line end.
void AppendLine(std::string& out, std::initializer_list<std::string_view> parts);

// The text without its leading blanks, tabs and CRs.
std::string_view TrimmedLeft(std::string_view text);
// A field as the failure messages of the conversions show it: whole up to 64
// characters, a longer one by its first 64 and "...", so that a message stays
// a line, however long the field.
std::string ShownField(std::string_view text);

} // namespace yq
