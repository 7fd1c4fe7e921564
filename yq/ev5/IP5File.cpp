// Reading and writing the lines of the IP5 intrusion file, laid out from the intrusion record's column list.
#include "yq/ev5/IP5File.h"

#include "platform/base/NumberText.h"
#include "yq/ev5/EV5.h"
#include "yq/ev5/LineCursor.h"
#include "yq/ev5/LineLayout.h"
#include "yq/model/PipeText.h"
#include "yq/signal/StringToInt.h"

#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace yq {

namespace {

using Line = CLineLayout<veh::CIntrusion>;

// The written form; the read long form has an ignored field in front and TSTREF second.
const Line& ShortLine()
{
    // Built once, on first use. Ten fields remain, VEHNO to TSTREF, so a line of this form has
    // nine pipes.
    static const Line line = Line().WithoutDescriptions().Without({"IPCOM"});
    return line;
}

const Line& LongLine()
{
    // Starts from a copy of the short form: TSTREF moves to the front, then one gap goes before
    // it. That makes eleven fields and ten pipes: ignored|TSTREF|VEHNO|IPNO and so on.
    static const Line line = Line(ShortLine()).MoveBefore("TSTREF", "VEHNO").GapsBefore("TSTREF", 1);
    return line;
}

[[noreturn]] void FailConversion(std::string_view text)
{
    throw std::logic_error("Failure to convert the value: " + ShownField(text));
}

std::shared_ptr<veh::CIntrusion> ReadLine(const Line& layout, const std::vector<std::string_view>& fields)
{
    static constexpr SFieldConversions kConversions{
        [](std::string_view text, const std::string&) { return CIP5File::StringToInt(text); }, &CIP5File::ToDouble,
        nullptr};
    auto record = std::make_shared<veh::CIntrusion>();
    // Layout and text fields run in step by index, so the caller must pass a layout whose pipe
    // count matches the line. The gap of the long form is skipped but still uses up its index.
    const auto& layoutFields = layout.GetFields();
    for (std::size_t i = 0; i < layoutFields.size(); ++i)
        if (layoutFields[i].role == Line::ERole::Column)
            Line::StoreValue(layoutFields[i], fields[i], *record, kConversions);
    return record;
}

} // namespace

int CIP5File::StringToInt(std::string_view text)
{
    const std::string_view rest = TrimmedLeft(text);
    if (rest.empty())
        return 0;
    if (const auto value = TryStringToInt(rest))
        return *value;
    FailConversion(rest);
}

double CIP5File::ToDouble(std::string_view text)
{
    const std::string_view rest = TrimmedLeft(text);
    if (rest.empty())
        return 0.0;
    if (const auto value = platform::ParseDecimal(rest))
        return *value;
    FailConversion(rest);
}

bool CIP5File::Read(const std::string& text)
{
    return Guard([&] {
        if (text.empty())
            throw std::logic_error("Source is empty");
        List read;
        std::vector<std::string_view> fields;
        // The step over the line end sits in the loop header so that continue runs it too; without
        // it the cursor would stay at the line end and TakeLine would return empty lines forever.
        for (CLineCursor cursor(text); !cursor.AtEnd(); cursor.StepOverLineEnd()) {
            const std::string_view line = cursor.TakeLine();
            // The match is exact: an END line with a trailing blank is taken for a record and
            // fails with a pipe count of 0.
            if (line == kEnd)
                break;
            if (line.empty() || line.front() == '#' || line == kIntrusion)
                continue;
            fields.clear();
            // No more fields than the long form has are cut out of a line.
            const std::size_t pipes = SplitPipeFields(line, fields, LongLine().GetPipes());
            if (pipes != ShortLine().GetPipes() && pipes != LongLine().GetPipes())
                throw std::logic_error("Intrusion pipe count is " + std::to_string(pipes) + " and not 9 or 10.");
            // The pipe count alone picks the form: 9 is short, 10 is long.
            read.push_back(ReadLine(pipes == ShortLine().GetPipes() ? ShortLine() : LongLine(), fields));
        }
        // Reached only when every line was read. Reading the same text twice therefore doubles its
        // records.
        m_intrusions.insert(m_intrusions.end(), read.begin(), read.end());
    });
}

bool CIP5File::Write(std::string& text)
{
    return Guard([&] {
        std::string whole = Text();
        text.swap(whole);
    });
}

std::ostream& CIP5File::WriteStream(std::ostream& out)
{
    // The text is complete before the first byte goes out, so a record that fails to format leaves
    // the stream untouched.
    const std::string whole = Text();
    return out.write(whole.data(), static_cast<std::streamsize>(whole.size()));
}

std::string CIP5File::Text() const
{
    std::string out;
    AppendLine(out, {kSource});
    AppendLine(out, {kDate, CEV5::GetDateText(), kDateClose});
    AppendLine(out, {kIntrusion});
    for (const auto& record : m_intrusions) {
        // Null entries are skipped; the header and END lines are written even for an empty list.
        if (record) {
            ShortLine().AppendLine(out, *record, "Intrusion: ");
            out += CEV5::kLineEnd;
        }
    }
    AppendLine(out, {kEnd});
    return out;
}

} // namespace yq
