// The typed date field of the signal buffer model: a date text with its day, month and year, read in several layouts and written in a few.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorlex {

// A text that is no date is never an error: SetText keeps it with day, month
// and year 0, and Check reports it. February 29 counts only in leap years of the
// calendar (1900 and 2100 are none).
class CWDate {
public:
    // The broken-down calendar time: second, minute, hour, day, month 0 to 11, full year,
    // weekday, day of the year, daylight-saving flag.
    using STimeRecord = std::array<int, 9>;
    struct STimestamp {
        std::int16_t year{0};
        std::uint16_t month{0}, day{0}, hour{0}, minute{0}, second{0};
        std::uint32_t fraction{0};
    };
    struct SDateRecord {
        std::int16_t year{0};
        std::uint16_t month{0}, day{0};
    };

    CWDate() = default;
    explicit CWDate(const STimeRecord& time);
    CWDate(const CWDate& other);
    CWDate(std::string day, std::string month, std::string year) { Set(std::move(day), std::move(month), std::move(year)); }
    CWDate(const char* day, const char* month, const char* year)
        : CWDate(std::string(day ? day : ""), std::string(month ? month : ""), std::string(year ? year : ""))
    {
    }
    CWDate(int day, int month, int year) { Set(day, month, year); }
    CWDate(int day, std::string month, int year) { Set(day, MonthNumberOf(std::move(month)), year); }
    explicit CWDate(const SDateRecord& date) { Set(date.day, date.month, date.year); }
    ~CWDate() = default;

    // SetText with the layout "MM/DD/YYYY" (which writes 05/JAN/2017).
    CWDate& operator=(std::string text);
    CWDate& Reformat(const char* layout);
    // The other's text, and day, month and year read from it (kept when it does not split);
    // the empty date makes this one empty.
    CWDate& operator=(const CWDate& other);
    bool operator<(const CWDate& other) const { return CompareTo(other) < 0; }
    bool operator>(const CWDate& other) const { return CompareTo(other) > 0; }
    bool operator==(const CWDate& other) const { return CompareTo(other) == 0; }
    bool operator!=(const CWDate& other) const { return CompareTo(other) != 0; }

    // Back to the empty date: no text; day, month and year 0.
    void Reset()
    {
        m_text.clear();
        m_day = m_month = m_year = 0;
    }
    // The text of the parts without separators (5JAN2017); no calendar test.
    void Set(int day, int month, int year);
    void Set(std::string day, std::string month, std::string year);
    const std::string& SetText(std::string text, const char* layout);
    bool ParseText(std::string text);
    static bool SplitDate(std::string text, std::string& day, std::string& month, std::string& year);
    // Rebuilds the text in the named layout; an unknown name changes nothing.
    const std::string& Format(const char* layout);
    std::string Check();
    static bool IsValidDate(int day, int month, int year);
    static int Compare(int day1, int month1, int year1, int day2, int month2, int year2);
    STimeRecord* SyncTime();
    STimestamp* AsTimestamp();
    static std::string DayText(int day);
    static std::string MonthDigits(int month);
    static std::string MonthAbbrev(int month);
    static std::string MonthName(int month);
    // 0 to 69 as 20xx, 70 to 99 as 19xx: this field's own pivot.
    static std::string YearText(int year);
    static int MonthNumberOf(std::string month);
    static std::string MonthAbbrevOf(std::string month);
    static std::string MonthDigitsOf(std::string month);
    // The local date as M/D/YYYY.
    static std::string Today();

    const std::string& GetText() const { return m_text; }
    int GetDay() const { return m_day; }
    int GetMonth() const { return m_month; }
    int GetYear() const { return m_year; }
    const STimeRecord& GetTimeRecord() const { return m_time; }
    const std::string& GetErrorText() const { return m_errorText; }
    bool IsEmpty() const { return m_day == 0 && m_month == 0 && m_year == 0 && m_text.empty(); }

private:
    int CompareTo(const CWDate& other) const
    {
        return Compare(m_day, m_month, m_year, other.m_day, other.m_month, other.m_year);
    }

    STimeRecord m_time{};
    std::string m_text;
    int m_day{0};
    int m_month{0};
    int m_year{0};
    STimestamp m_timestamp;
    std::string m_errorText;
};

} // namespace quorlex
