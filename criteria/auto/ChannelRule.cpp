// The channel rules of the automatic criteria: whether a record fits a row, and the row's warning text.
#include "criteria/auto/ChannelRule.h"

#include "yq/model/Instrumentation.h"

#include <string_view>

// An empty list matches nothing. Callers for which an empty list means "not tested" must check for
// that first, as is done for attachments and axisCodes; a row with empty usableStatuses gets no
// status accepted through that list.
bool YqIsOneOf(const std::string& code, YqCodes codes)
{
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

namespace {

bool ChannelStatusFits(const YqChannelRule& rule, const std::string& status)
{
    using EStatus = YqChannelRule::EChannelStatus;
    switch (rule.channelStatusRule) {
    case EStatus::kNotRedundant:
        return status != "R";
    case EStatus::kAny:
        return true;
    case EStatus::kExactly:
        // Comparing a std::string with a null pointer is undefined, so the pointer is tested
        // first; a row without channelStatus then fits no record.
        return rule.channelStatus && status == rule.channelStatus;
    case EStatus::kStartsWith:
        return rule.channelStatus && status.starts_with(rule.channelStatus);
    }
    return false;
}

bool AxisFits(const YqChannelRule& rule, const std::string& axis)
{
    // An empty axis fits only a row that neither requires nor names one: axisRequired false with
    // axisLetter 'X' still refuses it. Returning here also keeps front() below off an empty
    // string.
    if (axis.empty())
        return !rule.axisRequired && rule.axisLetter == 0 && rule.axisCodes.empty();
    if (!rule.axisCodes.empty())
        return YqIsOneOf(axis, rule.axisCodes);
    return rule.axisLetter == 0 || axis.front() == rule.axisLetter;
}

std::string FirstLetter(const std::string& code) { return code.empty() ? std::string(" ") : code.substr(0, 1); }

} // namespace

bool YqChannelFits(const YqChannelRule& rule, const yq::CInstrumentation& record, bool questionableAllowed,
                   bool leftSide)
{
    using ESide = YqChannelRule::ESide;
    if ((rule.side == ESide::kLeft && !leftSide) || (rule.side == ESide::kRight && leftSide))
        return false;
    if (!rule.attachments.empty() && !YqIsOneOf(record.GetSENATT(), rule.attachments))
        return false;
    if (rule.sensorType && record.GetSENTYP() != rule.sensorType)
        return false;
    if (rule.units && record.GetYUNITS() != rule.units)
        return false;
    const std::string& dastat = record.GetDASTAT();
    // The questionable list counts only when the caller allows it; a status in neither list
    // refuses the record.
    if (!YqIsOneOf(dastat, rule.usableStatuses) &&
        !(questionableAllowed && YqIsOneOf(dastat, rule.questionableStatuses)))
        return false;
    return ChannelStatusFits(rule, record.GetCHSTAT()) && AxisFits(rule, record.GetAXIS());
}

std::string YqChannelWarning(const char* warning, const yq::CInstrumentation& record)
{
    struct SField {
        std::string_view name;
        std::string value;
    };
    // The closing brace is part of each name, so {CHSTAT} cannot match the start of {CHSTAT1} and
    // the order of entries does not matter.
    const SField fields[] = {
        {"{SENATT}", record.GetSENATT()},
        {"{AXISCODE}", record.GetAXIS()},
        {"{AXIS}", FirstLetter(record.GetAXIS())},
        {"{CHSTAT1}", FirstLetter(record.GetCHSTAT())},
        {"{CHSTAT}", record.GetCHSTAT()},
        {"{YUNITS}", record.GetYUNITS()},
        {"{CURNO}", std::to_string(record.GetCURNO())},
    };
    std::string text;
    // Scans the template once, left to right, so braces inside an inserted value are not expanded
    // again. With SENATT "HEAD" and AXIS "YL", "{SENATT}, {AXIS} axis" gives "HEAD, Y axis". A
    // null template gives an empty text.
    for (std::string_view rest = warning ? warning : ""; !rest.empty();) {
        const SField* hit = nullptr;
        if (rest.front() == '{')
            for (const SField& f : fields)
                if (rest.starts_with(f.name)) {
                    hit = &f;
                    break;
                }
        if (hit) {
            text += hit->value;
            rest.remove_prefix(hit->name.size());
        } else {
            // An unknown field is copied as it stands, one character per pass.
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}
