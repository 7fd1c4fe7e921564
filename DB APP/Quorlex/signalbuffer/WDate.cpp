// The typed date field: the date grammar, month names, the calendar test and the layouts it writes.
#include "DB APP/Quorlex/signalbuffer/WDate.h"

#include "DB APP/Quorlex/signalbuffer/WString.h"
#include "yq/model/TestNumber.h"

#include <ctime>
#include <string_view>

namespace quorlex {

namespace {

// Reads date texts into day, month and year numbers and writes them back in a few layouts. SetText
// splits the text, converts the parts, tests them against the calendar and only then formats; a
// text that fails is kept as typed with all three numbers at zero, the state Format takes to mean
// no date. The Set methods and ParseText store numbers without that test, and Check reports on
// them afterwards.
constexpr const char* kAbbrev[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Expects three capital letters; 0 means no such month.
int AbbrevNumber(const std::string& three)
{
    for (int m = 0; m < 12; ++m)
        if (three == kAbbrev[m])
            return m + 1;
    return 0;
}

} // namespace

// The record counts months from 0, hence the added 1. Only the numbers are set here; a text
// appears once Format runs.
CWDate::CWDate(const STimeRecord& time) : m_time(time), m_day(time[3]), m_month(time[4] + 1), m_year(time[5])
{
}

CWDate::CWDate(const CWDate& other) : m_text(other.m_text)
{
    // The numbers are read again from the text, not taken from the other object.
    ParseText(m_text);
}

CWDate& CWDate::operator=(std::string text)
{
    SetText(std::move(text), "MM/DD/YYYY");
    return *this;
}

CWDate& CWDate::Reformat(const char* layout)
{
    Format(layout);
    return *this;
}

CWDate& CWDate::operator=(const CWDate& other)
{
    if (&other != this) {
        m_text = other.m_text;
        // The empty date makes this one empty too, rather than leaving the old day, month and year.
        if (other.IsEmpty())
            Reset();
        else
            ParseText(m_text);
    }
    return *this;
}

void CWDate::Set(int day, int month, int year)
{
    // The text has no separators: 5, 3, 2024 gives 5MAR2024. A month outside 1 to 12 adds no
    // letters.
    m_text = std::to_string(day) + MonthAbbrev(month) + std::to_string(year);
    m_day = day;
    m_month = month;
    m_year = year;
    SyncTime();
}

void CWDate::Set(std::string day, std::string month, std::string year)
{
    // The day and year go into the text as passed, so "07" keeps its zero while m_day becomes 7.
    m_text = day + MonthAbbrevOf(month) + year;
    m_day = field::LeadingInt(day);
    m_month = MonthNumberOf(month);
    m_year = field::LeadingInt(year);
    SyncTime();
}

const std::string& CWDate::SetText(std::string text, const char* layout)
{
    if (text.empty()) {
        m_text.clear();
        return m_text;
    }
    std::string day, month, year;
    if (!SplitDate(text, day, month, year)) {
        m_text = text;
        m_day = m_month = m_year = 0;
        return m_text;
    }
    m_day = field::LeadingInt(day);
    m_month = MonthNumberOf(month);
    m_year = field::LeadingInt(year);
    // 2/30/2024 splits well but fails here, so the text stays 2/30/2024 and the numbers go to
    // zero.
    if (IsValidDate(m_day, m_month, m_year)) {
        Format(layout);
    } else {
        m_text = text;
        m_day = m_month = m_year = 0;
    }
    return m_text;
}

// Leaves m_text alone and tests nothing against the calendar. When the text does not split, the
// old numbers stay.
bool CWDate::ParseText(std::string text)
{
    std::string day, month, year;
    if (!SplitDate(std::move(text), day, month, year))
        return false;
    m_day = field::LeadingInt(day);
    m_month = MonthNumberOf(month);
    m_year = field::LeadingInt(year);
    return true;
}

bool CWDate::SplitDate(std::string text, std::string& day, std::string& month, std::string& year)
{
    CWString copy(std::move(text));
    copy.Trim();
    if (copy.Length() == 0)
        return false;
    copy.CollapseBlanks();
    for (char separator : {'-', '/'}) {
        copy.Split(separator, false, false);
        if (copy.PartCount() == 3) {
            const std::string& a = copy.Part(0);
            const std::string& b = copy.Part(1);
            const std::string& c = copy.Part(2);
            // The shape of the parts decides their order: 5-MAR-2024 has a three-character month
            // in the middle, 2024-03-05 starts with a four-character year, and anything else is
            // read month first, so 3/5/2024 is 5 March.
            if (b.size() == 3) {
                day = a, month = b, year = c;
            } else if (a.size() == 4) {
                year = a, month = b, day = c;
            } else {
                month = a, day = b, year = c;
            }
            return true;
        }
    }
    copy.Split(' ', false, false);
    if (copy.PartCount() == 3) {
        year = copy.Part(0);
        month = copy.Part(1);
        day = copy.Part(2);
        return true;
    }
    return false;
}

// For 5 March 2024, "MM/DD/YYYY" gives 05/MAR/2024, "DD-MMM-YYYY" gives 2024/03/05 and "DD Month
// YYYY" gives 05 March 2024. A null or unknown layout leaves the text as it is.
const std::string& CWDate::Format(const char* layout)
{
    const std::string_view name = layout ? layout : "";
    if (m_day == 0 && m_month == 0 && m_year == 0)
        return m_text;
    // The layout names are keys, not pictures of the text they give.
    if (name == "MM/DD/YYYY" || name == "MM-DD-YYYY")
        m_text = DayText(m_day) + "/" + MonthAbbrev(m_month) + "/" + YearText(m_year);
    else if (name == "DD-MMM-YYYY" || name == "DD/MMM/YYYY")
        m_text = YearText(m_year) + "/" + MonthDigits(m_month) + "/" + DayText(m_day);
    else if (name == "DD Month YYYY")
        m_text = DayText(m_day) + " " + MonthName(m_month) + " " + YearText(m_year);
    return m_text;
}

// Zero numbers fail the test, so a date that was never read gets the message too.
std::string CWDate::Check()
{
    m_errorText = IsValidDate(m_day, m_month, m_year) ? std::string()
                                                      : m_text + " is not a correct expression of a date.";
    return m_errorText;
}

bool CWDate::IsValidDate(int day, int month, int year)
{
    if (day < 1 || month < 1 || month > 12)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) {
        // By this rule 2000 is a leap year and 1900 is not.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return day <= (leap ? 29 : 28);
    }
    // The first test has limited the month to 1 to 12, so the index stays inside the table.
    return day <= kDays[month - 1];
}

// Answers 1 when the first date is later, -1 when it is earlier and 0 when they are equal. Years
// are compared as stored, so 24 counts as earlier than 1999.
int CWDate::Compare(int day1, int month1, int year1, int day2, int month2, int year2)
{
    if (year1 != year2)
        return year1 > year2 ? 1 : -1;
    if (month1 != month2)
        return month1 > month2 ? 1 : -1;
    if (day1 != day2)
        return day1 > day2 ? 1 : -1;
    return 0;
}

CWDate::STimeRecord* CWDate::SyncTime()
{
    m_time[3] = m_day;
    // Months count from 0 in the record, the reverse of the step in the constructor.
    m_time[4] = m_month - 1;
    m_time[5] = m_year;
    return &m_time;
}

CWDate::STimestamp* CWDate::AsTimestamp()
{
    // Starting from an empty stamp leaves no time of day from an earlier call. The pointer
    // returned is to a member, so the next call overwrites what it shows.
    m_timestamp = STimestamp{};
    m_timestamp.year = static_cast<std::int16_t>(m_year);
    m_timestamp.month = static_cast<std::uint16_t>(m_month);
    m_timestamp.day = static_cast<std::uint16_t>(m_day);
    return &m_timestamp;
}

std::string CWDate::DayText(int day)
{
    if (day < 1 || day > 31)
        return {};
    return yq::ZeroPadded(day, 2);
}

std::string CWDate::MonthDigits(int month)
{
    if (month < 1 || month > 12)
        return {};
    return yq::ZeroPadded(month, 2);
}

std::string CWDate::MonthAbbrev(int month)
{
    return month >= 1 && month <= 12 ? kAbbrev[month - 1] : "";
}

std::string CWDate::MonthName(int month)
{
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

// Widens two-digit years in the text only: 24 is written 2024 and 70 is written 1970, while m_year
// keeps the short number. Negative years and years from 100 up are written unchanged.
std::string CWDate::YearText(int year)
{
    if (year >= 0 && year <= 69)
        return std::to_string(year + 2000);
    if (year >= 70 && year <= 99)
        return std::to_string(year + 1900);
    return std::to_string(year);
}

// A number is returned without a range test, so 13 comes back as 13 and is left to IsValidDate.
// Names count by their first three letters in either case, so "march" gives 3.
int CWDate::MonthNumberOf(std::string month)
{
    if (field::IsIntegerText(month))
        return field::LeadingInt(month);
    const std::string text = Upper(field::TrimBlanksTabs(month));
    return text.size() >= 3 ? AbbrevNumber(text.substr(0, 3)) : 0;
}

std::string CWDate::MonthAbbrevOf(std::string month)
{
    if (field::IsIntegerText(month))
        return MonthAbbrev(field::LeadingInt(month.substr(0, 3)));
    const std::string three = Upper(month.substr(0, 3));
    return AbbrevNumber(three) ? three : std::string();
}

std::string CWDate::MonthDigitsOf(std::string month)
{
    // Digits come back as they are, without padding, and so does an empty text.
    if (month.find_first_not_of("0123456789") == std::string::npos)
        return month;
    if (month.size() >= 3) {
        static const struct {
            char first;
            const char* last;
            const char* digits;
        } kRows[] = {{'A', "PR", "04"}, {'A', "UG", "08"}, {'D', "EC", "12"}, {'F', "EB", "02"},
                     {'J', "AN", "01"}, {'J', "UL", "07"}, {'J', "UN", "06"}, {'M', "AR", "03"},
                     {'M', "AY", "05"}, {'N', "OV", "11"}, {'O', "CT", "10"}, {'S', "EP", "09"}};
        // Rows match on the first letter and the last two, in capitals: MAR gives 03, while MARCH
        // ends in CH and falls through to 00.
        const std::string last = month.substr(month.size() - 2);
        for (const auto& row : kRows)
            if (month[0] == row.first && last == row.last)
                return row.digits;
    }
    return "00";
}

std::string CWDate::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own structure and returns null on failure, which gives an
    // empty text here.
    if (!::localtime_r(&now, &local))
        return {};
    // tm_mon counts from 0 and tm_year from 1900. Nothing is padded, so 5 March 2024 gives
    // 3/5/2024, the month-first order SplitDate expects.
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
}

} // namespace quorlex
