// The channel rules of the automatic criteria: one row per signal slot saying which instrumentation records may fill
// it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace yq {
class CInstrumentation;
}

// A list of whole codes, any of which a record's code may equal.
using YqCodes = std::span<const char* const>;

// One row of a criterion's table. A record fits the row when every test of
// the row holds; all comparisons are exact, case-sensitive and over the whole
// code unless the row names a first letter. A criterion lists its rows in the
// order it examines them; a record is offered to every row (YqBelvantis::AddChannel).
//
// Rows are aggregates meant for designated initialisers; an unset member
// gives the usual rule:
//   {.slot = 1, .attachments = kHead, .sensorType = "AC", .axisLetter = 'Y',
//    .warning = "{SENATT}, {AXIS} axis"}
struct YqChannelRule {
    // How CHSTAT is tested.
    enum class EChannelStatus {
        kNotRedundant, // anything but exactly "R" (also empty)
        kAny,          // not tested
        kExactly,      // equals channelStatus
        kStartsWith,   // begins with channelStatus
    };
    // The struck side a row belongs to; side-independent criteria use kAny only.
    enum class ESide { kAny, kLeft, kRight };
    // What a fitting record does to a slot that already holds a signal.
    enum class EDuplicate {
        kKeepFirst, // the signal stays; the warning (when the row has one) is written
        kReplace,   // the record is loaded again, so the last fitting record wins
    };

    static constexpr const char* kUsableStatuses[] = {"AM", "CM"};
    static constexpr const char* kQuestionableStatuses[] = {"QD", "CQ"};

    int slot{0};
    // SENATT equals one of them; empty: not tested.
    YqCodes attachments{};
    // SENTYP equals it; nullptr: not tested.
    const char* sensorType{nullptr};
    // YUNITS equals it; nullptr: not tested.
    const char* units{nullptr};
    // The first letter of AXIS; 0: any letter.
    char axisLetter{0};
    // AXIS equals one of them (the letter is then not looked at); empty: by the letter.
    YqCodes axisCodes{};
    // AXIS must not be empty.
    bool axisRequired{true};
    // DASTAT codes always accepted, and those accepted only when questionable data is allowed.
    YqCodes usableStatuses{kUsableStatuses};
    YqCodes questionableStatuses{kQuestionableStatuses};
    EChannelStatus channelStatusRule{EChannelStatus::kNotRedundant};
    const char* channelStatus{nullptr};
    ESide side{ESide::kAny};
    EDuplicate duplicate{EDuplicate::kKeepFirst};
    // The text after "Multiple signals found for " (kKeepFirst only); nullptr: no warning.
    // Fields: {SENATT}, {AXIS} (first letter of AXIS, a blank when it is empty),
    // {AXISCODE} (the whole AXIS), {CHSTAT}, {CHSTAT1} (its first letter, a
    // blank when empty), {YUNITS}, {CURNO}.
    const char* warning{nullptr};
};

// The rows of a three-axis criterion: the row given for X in slot 0, Y in
// slot 1 and Z in slot 2 (the first letter of AXIS decides).
constexpr std::array<YqChannelRule, 3> YqThreeAxisRules(YqChannelRule row)
{
    std::array<YqChannelRule, 3> rows{row, row, row};
    for (int i = 0; i < 3; ++i) {
        rows[static_cast<std::size_t>(i)].slot = i;
        rows[static_cast<std::size_t>(i)].axisLetter = "XYZ"[i];
    }
    return rows;
}

// Whether the record fits the row, with questionable data allowed or not and
// the struck side left or right. The slot is not looked at.
bool YqChannelFits(const YqChannelRule& rule, const yq::CInstrumentation& record, bool questionableAllowed,
                   bool leftSide);

// The row's warning template with the record's fields put in.
std::string YqChannelWarning(const char* warning, const yq::CInstrumentation& record);

// Whether the code is one of the codes.
bool YqIsOneOf(const std::string& code, YqCodes codes);
