// The automatic criterion base: settings, the walk over a test's records, slots, messages, colours and texts.
#include "criteria/auto/Belvantis.h"

#include "criteria/compute/InjuryCriteria.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <exception>
#include <iterator>
#include <locale>
#include <sstream>

namespace {

// One text for all criteria, created at the first call, so it exists whatever the order in which
// other static objects are set up.
std::string& SupportAddress()
{
    static std::string address;
    return address;
}

// A folder text with a separator at its end: the one it has, else "/" for a
// folder written with "/" only, else "\".
std::string WithSeparator(const std::string& folder)
{
    // An empty folder stays empty; a separator alone would turn a relative file name into one at
    // the root.
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/')
        return folder;
    const bool slashes = folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
    return folder + (slashes ? '/' : '\\');
}

// Texts and queries must not follow the user's locale: a grouped 12,345 or a decimal comma would
// break a query or an argument.
std::ostringstream ClassicStream()
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

} // namespace

YqBelvantis::YqBelvantis(int criterionId) : m_criterionId(criterionId) {}

YqBelvantis::~YqBelvantis() = default;

// Clears what belongs to one test and its result. Criterion id, names, units, signal count, UDS
// folder and the choice on questionable data stay.
void YqBelvantis::Reset()
{
    m_vehicleNumber = 1;
    m_testNumber = 0;
    m_occupantLocation = "01";
    m_computed = false;
    m_truncateMinSet = false;
    m_truncateMaxSet = false;
    m_truncateMin = 0.0;
    m_truncateMax = 0.0;
    // Leaves no slots at all, not empty ones; the Prepare methods size them again.
    m_signals.clear();
    m_messages.clear();
}

void YqBelvantis::SetSupportAddress(const std::string& address) { SupportAddress() = address; }

// The flag is kept apart from the value because 0.0 is a possible limit and cannot stand for "not
// set".
void YqBelvantis::SetTruncateMin(const double& t)
{
    m_truncateMin = t;
    m_truncateMinSet = true;
}

void YqBelvantis::SetTruncateMax(const double& t)
{
    m_truncateMax = t;
    m_truncateMaxSet = true;
}

void YqBelvantis::SetUdsFolder(const std::string& folder) { m_udsFolder = WithSeparator(folder); }

void YqBelvantis::SetArchiveUdsFolder(yq::CDirectory& directory)
{
    const std::string folder = directory.GetUdsPath().string();
    // Asks the directory for the file of each loaded signal that has a name; nothing returned is
    // kept, and only the folder enters the settings.
    for (const std::shared_ptr<yq::CNSignal>& signal : m_signals)
        if (signal && !signal->GetFileName().empty())
            directory.GetUdsFilePath(signal->GetFileName());
    SetUdsFolder(folder);
}

// Takes over settings, signals and the computed flag, but not the messages. A null or identical
// source changes nothing.
void YqBelvantis::CopySettings(const std::shared_ptr<YqBelvantis>& from)
{
    if (!from || from.get() == this)
        return;
    const YqBelvantis& f = *from;
    m_truncateMinSet = f.m_truncateMinSet;
    m_truncateMaxSet = f.m_truncateMaxSet;
    m_truncateMin = f.m_truncateMin;
    m_truncateMax = f.m_truncateMax;
    m_testNumber = f.m_testNumber;
    m_vehicleNumber = f.m_vehicleNumber;
    m_occupantLocation = f.m_occupantLocation;
    m_occupantType = f.m_occupantType;
    m_dummySize = f.m_dummySize;
    m_criterionId = f.m_criterionId;
    m_excludeQuestionable = f.m_excludeQuestionable;
    m_computed = f.m_computed;
    m_udsFolder = f.m_udsFolder;
    m_signalCount = f.m_signalCount;
    m_programName = f.m_programName;
    m_units = f.m_units;
    m_unitsDescription = f.m_unitsDescription;
    m_criterionName = f.m_criterionName;
    // The pointers are copied, not the signals, so both criteria then refer to the same signal
    // objects.
    m_signals = f.m_signals;
}

// ---- finding the signals

bool YqBelvantis::ComputeVehicleTest(yq::CDataAgent* agent, yq::CVehicleTest* test)
{
    if (!agent || !test)
        return false;
    // Comes first because it sizes the slots and may fill in the vehicle and occupant that the
    // filter below compares. Its return value is not looked at, so a failed preparation still goes
    // on to the records.
    PrepareVehicleTest(*test);
    for (const auto& record : test->GetInstrumentationList()) {
        if (record && record->GetVEHNO() == m_vehicleNumber && record->GetSENLOC() == m_occupantLocation)
            AddVehicleChannel(*record, agent);
    }
    // The answer is the computed flag and not this return value, so an override has to set the
    // flag itself.
    ComputeTvr();
    return m_computed;
}

bool YqBelvantis::ComputeBioTest(yq::CDataAgent* agent, yq::CBioTest* test)
{
    if (!agent || !test)
        return false;
    PrepareBioTest(*test);
    // A biomechanics test is not filtered by vehicle or occupant; each record that is not null is
    // offered to the rules.
    for (const auto& record : test->GetInstrumentationList())
        if (record)
            AddVehicleChannel(*record, agent);
    ComputeTvr();
    return m_computed;
}

void YqBelvantis::SizeSlots(int count)
{
    // Clearing first drops the signals of an earlier test; a resize alone would keep them in the
    // slots that remain.
    m_signals.clear();
    m_signals.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

bool YqBelvantis::PrepareVehicleTest(yq::CVehicleTest& test)
{
    SizeSlots(m_signalCount);
    try {
        // Without a chosen vehicle or location, the occupant is taken from the test only if it has
        // exactly one vehicle and one occupant. Otherwise the method ends here, leaving the slots
        // sized and the occupant data unchanged.
        if (m_vehicleNumber <= 0 || m_occupantLocation.empty()) {
            const auto& occupants = test.GetOccupants();
            if (test.GetVehicles().size() != 1 || occupants.size() != 1 || !occupants.front())
                return false;
            m_vehicleNumber = 1;
            m_occupantLocation = occupants.front()->GetLocation();
        }
        const auto occupant = test.GetOccupant(m_vehicleNumber, m_occupantLocation);
        m_occupantType = occupant->GetOCCTYP();
        m_dummySize = occupant->GetDUMSIZ();
    } catch (const std::exception& e) {
        AddMessage(e.what());
    }
    return false;
}

bool YqBelvantis::PrepareBioTest(yq::CBioTest& test)
{
    SizeSlots(m_signalCount);
    m_occupantType = test.GetOCCTYP();
    m_dummySize = test.GetDummySize();
    return false;
}

// The step that derived classes override to follow what gets loaded; the base just applies the
// rows of GetChannelRules.
bool YqBelvantis::AddVehicleChannel(const yq::CInstrumentation& record, yq::CDataAgent* agent)
{
    return AddChannel(GetChannelRules(), record, agent);
}

// Offers one record to every rule, so it can fill several slots. The return value tells of the
// last load tried and is false when there was none.
bool YqBelvantis::AddChannel(std::span<const YqChannelRule> rules, const yq::CInstrumentation& record,
                             yq::CDataAgent* agent)
{
    // The setting excludes questionable data while YqChannelFits takes the opposite sense, hence
    // the negation.
    const bool questionable = !m_excludeQuestionable;
    const bool left = IsLeftSideForChannels();
    bool loaded = false;
    for (const YqChannelRule& rule : rules) {
        // The slot is checked before the fit, so a row for a slot beyond the current size is
        // passed over.
        if (rule.slot < 0 || static_cast<std::size_t>(rule.slot) >= m_signals.size() ||
            !YqChannelFits(rule, record, questionable, left))
            continue;
        // With kKeepFirst a filled slot keeps its signal and the record yields at most a warning.
        // Any other duplicate setting falls through, and the later record replaces the earlier
        // one.
        if (HasSignal(static_cast<std::size_t>(rule.slot)) && rule.duplicate == YqChannelRule::EDuplicate::kKeepFirst) {
            if (rule.warning)
                AddMultipleSignalsWarning(YqChannelWarning(rule.warning, record));
            continue;
        }
        loaded = LoadSignal(record.GetCURNO(), rule.slot, agent, record.GetSIGNALNAME());
    }
    return loaded;
}

bool YqBelvantis::LoadSignal(int curveNumber, int slot, yq::CDataAgent* agent, const std::string& signalName)
{
    if (!agent || slot < 0 || static_cast<std::size_t>(slot) >= m_signals.size())
        return false;
    // The new signal is loaded aside and enters the slot only on success, so a failed load leaves
    // the slot's former content in place.
    auto signal = std::make_shared<yq::CNSignal>();
    if (!agent->LoadCurveSignal(curveNumber, signal.get())) {
        AddMessage(agent->GetErrorText());
        return false;
    }
    // The file arguments and GetFileNameText read this name later.
    signal->SetFileName(signalName);
    m_signals[static_cast<std::size_t>(slot)] = std::move(signal);
    return true;
}

// Both slots then point to one signal object, so a change made through one shows in the other.
// Sharing an empty slot empties the target.
void YqBelvantis::ShareSignal(std::size_t from, std::size_t to)
{
    if (from < m_signals.size() && to < m_signals.size())
        m_signals[to] = m_signals[from];
}

// Gives null for an empty slot as well as for a number out of range, so callers check HasSignal
// before they dereference it.
std::shared_ptr<yq::CNSignal> YqBelvantis::GetSignal(std::size_t slot) const
{
    return slot < m_signals.size() ? m_signals[slot] : nullptr;
}

bool YqBelvantis::HasSignal(std::size_t slot) const { return slot < m_signals.size() && m_signals[slot]; }

// True when there are no slots at all, as after Reset, so it says something only once the slots
// are sized.
bool YqBelvantis::HasAllSignals() const
{
    for (const auto& s : m_signals)
        if (!s)
            return false;
    return true;
}

// Counts filled slots, so a signal shared between two slots counts twice.
int YqBelvantis::CountSignals() const
{
    int count = 0;
    for (const auto& s : m_signals)
        count += s ? 1 : 0;
    return count;
}

bool YqBelvantis::IsAcceptedDastat(const std::string& dastat) const
{
    return YqIsOneOf(dastat, YqChannelRule::kUsableStatuses) ||
           (!m_excludeQuestionable && YqIsOneOf(dastat, YqChannelRule::kQuestionableStatuses));
}

// ---- computing

bool YqBelvantis::ComputeTvr()
{
    // Reached when a derived class has no computation of its own; it leaves a message with the
    // class's criterion name.
    AddMessage("Class " + m_criterionName + " Did not overload ComputeTvr() - send email to " + SupportAddress());
    return false;
}

// Sets the computed flag before anything is computed and withdraws it only for missing signals, so
// a computation that fails later has to clear it itself.
bool YqBelvantis::BeginCompute()
{
    m_computed = true;
    if (!HasAllSignals()) {
        AddSignalCountError();
        m_computed = false;
        return false;
    }
    return true;
}

// Passes on just the limits that were set; for the others the computation keeps its own state.
void YqBelvantis::PassTruncation(YqInjuryCriteria& computation) const
{
    if (m_truncateMinSet)
        computation.SetTruncateMin(m_truncateMin);
    if (m_truncateMaxSet)
        computation.SetTruncateMax(m_truncateMax);
}

// Tells three outcomes apart: true or false as returned by the run, and no value when it threw.
// Callers have to test for a value first, because an optional holding false still counts as true
// in a condition.
std::optional<bool> YqBelvantis::RunGuarded(const std::function<bool()>& run)
{
    try {
        return run();
    } catch (const std::exception& e) {
        AddError(e.what());
    } catch (...) {
        AddError("Unexpected Error");
    }
    return std::nullopt;
}

// An IARV of 0 means that there is no limit to compare with, so it is turned into no value.
std::optional<double> YqBelvantis::KnownReference(bool chosen, double iarv)
{
    if (!chosen || iarv == 0.0)
        return std::nullopt;
    return iarv;
}

// ---- messages

void YqBelvantis::AddError(const std::string& text) { AddMessage(m_criterionName + " - " + text); }

void YqBelvantis::AddSignalCountError()
{
    // With seven of nine channels loaded the text reads "found 7 signals / UDS files, need 9".
    AddMessage(m_criterionName + " - Error test: " + std::to_string(m_testNumber) + ",  found " +
               std::to_string(CountSignals()) + " signals / UDS files, need " + std::to_string(m_signalCount));
}

void YqBelvantis::AddMultipleSignalsWarning(const std::string& what)
{
    AddMessage("Warning " + m_criterionName + " - Multiple signals found for " + what);
}

void YqBelvantis::TakeMessages(YqInjuryCriteria& computation)
{
    const auto& messages = computation.GetMessages();
    // The texts have to be copied before the computation is cleared. Clearing it keeps a second
    // run from handing over the same messages again.
    m_messages.insert(m_messages.end(), messages.begin(), messages.end());
    computation.ClearMessages();
}

// ---- colours and texts

COLORREF YqBelvantis::GetLimitColour(double value, double limit)
{
    // Without a limit there is no share, and the division below would be by zero.
    if (limit == 0.0)
        return kWhite;
    // The share is a percentage of the limit: 35 against 50 gives 70, which is green. A value
    // whose sign is opposite to the limit's gives a negative share and ends up white.
    const double share = value / limit * 100.0;
    // Beyond the range of int the share is far past either end.
    if (!(share < 2147483647.0))
        return share > 0.0 ? kRed : kWhite;
    // The fraction is cut off, so 79.9 counts as 79 and is still green, and 0.9 counts as 0 and is
    // white. A share below the range of int is replaced by 0, since converting it would be
    // undefined.
    const int p = share > -2147483648.0 ? static_cast<int>(share) : 0;
    if (p >= 100)
        return kRed;
    if (p >= 80)
        return kYellow;
    if (p >= 1)
        return kGreen;
    return kWhite;
}

COLORREF YqBelvantis::GetLimitColour(double value, const std::optional<double>& limit)
{
    return limit ? GetLimitColour(value, *limit) : kWhite;
}

// Turns a column number into an index after the identity columns, and gives null for those and for
// numbers past the end.
const YqBelvantis::SResultColumn* YqBelvantis::ResultColumn(int column) const
{
    if (column < kFirstResultColumn || column - kFirstResultColumn >= static_cast<int>(m_resultColumns.size()))
        return nullptr;
    return &m_resultColumns[static_cast<std::size_t>(column - kFirstResultColumn)];
}

void YqBelvantis::GetColumnColour(int column, COLORREF& colour) const
{
    // White is set first, so the caller gets a defined colour on every way out.
    colour = kWhite;
    const SResultColumn* c = ResultColumn(column);
    if (!m_computed || !c || !c->colour)
        return;
    if (const std::optional<YqColouring> colouring = c->colour(*this))
        colour = GetLimitColour(colouring->value, colouring->limit);
}

// Does not ask whether the criterion is computed; the column's own text function decides, so a
// column can show text beforehand.
std::string YqBelvantis::GetColumnText(int column) const
{
    if (column < kFirstResultColumn)
        return GetIdentityText(column);
    const SResultColumn* c = ResultColumn(column);
    return c ? c->text(*this) : std::string();
}

std::string YqBelvantis::GetColumnTitle(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return {};
    return m_columnTitles[static_cast<std::size_t>(column)];
}

void YqBelvantis::WriteValue(std::ostream& out, double value) const
{
    // Zero is treated as no result, so a computed value of exactly 0 also leaves the cell blank.
    if (!m_computed || value == 0.0)
        return;
    // Six significant digits, not decimals: 1234.5678 is written as 1234.57.
    out.precision(6);
    out << value;
}

std::string YqBelvantis::ValueText(double value) const
{
    std::ostringstream out = ClassicStream();
    WriteValue(out, value);
    return out.str();
}

std::string YqBelvantis::ReferenceText(const std::optional<double>& reference) const
{
    // Goes through ValueText, so a known reference also stays blank until the criterion is
    // computed.
    return reference ? ValueText(*reference) : std::string();
}

// Unlike ValueText it writes zero and does not depend on the computed flag, because it serves the
// command line.
std::string YqBelvantis::NumberText(double value)
{
    std::ostringstream out = ClassicStream();
    out << value;
    return out.str();
}

std::string YqBelvantis::GetIdentityText(int column) const
{
    switch (column) {
    case 0:
        return std::to_string(m_testNumber);
    case 1:
        return std::to_string(m_vehicleNumber);
    case 2:
        return m_occupantLocation;
    case 3:
        return m_occupantType;
    case 4:
        return m_dummySize;
    default:
        return {};
    }
}

std::string YqBelvantis::GetFileNameText(std::size_t slot) const
{
    return HasSignal(slot) ? m_signals[slot]->GetFileName() : std::string();
}

// ---- program and command line

std::string YqBelvantis::GetProgramPath(const std::string& folder) const
{
    // With an empty folder the path is the program name alone.
    return WithSeparator(folder) + m_programName;
}

std::vector<std::string> YqBelvantis::GetCommandArguments(int) const { return {}; }

// Joins the same arguments that GetCommandArguments gives, with one space between them and none at
// either end.
std::string YqBelvantis::GetCommandLine(int column) const
{
    std::string text;
    for (const std::string& argument : GetCommandArguments(column)) {
        if (!text.empty())
            text += ' ';
        text += argument;
    }
    return text;
}

void YqBelvantis::AddFileArgument(std::vector<std::string>& arguments, std::size_t slot) const
{
    if (HasSignal(slot))
        arguments.push_back(m_udsFolder + m_signals[slot]->GetFileName());
}

void YqBelvantis::AddFileArguments(std::vector<std::string>& arguments) const
{
    // The files follow the order of the slots; an empty slot leaves no gap or placeholder.
    for (std::size_t slot = 0; slot < m_signals.size(); ++slot)
        AddFileArgument(arguments, slot);
}

void YqBelvantis::AddCriticalValueArgument(std::vector<std::string>& arguments) const
{
    if (const auto reference = GetReferenceValue())
        arguments.push_back("/CRITICAL_VALUE" + NumberText(*reference));
}

// Fixes the order: files first, then the criterion's own options, then the critical value.
std::vector<std::string> YqBelvantis::StandardArguments(std::vector<std::string> options) const
{
    std::vector<std::string> arguments;
    AddFileArguments(arguments);
    arguments.insert(arguments.end(), std::make_move_iterator(options.begin()), std::make_move_iterator(options.end()));
    AddCriticalValueArgument(arguments);
    return arguments;
}

// ---- signal queries

bool YqBelvantis::WriteSignalCondition(std::ostream&, int) const { return false; }

void YqBelvantis::WriteAxisPattern(std::ostream& out, int index)
{
    static const char* const patterns[] = {"X_", "Y_", "Z_"};
    // An index outside 0 to 2 writes an empty pattern, which keeps the statement well formed.
    out << " and axis like '" << (index >= 0 && index < 3 ? patterns[index] : "") << "' ";
}

// The same setting governs IsAcceptedDastat, so a change to the accepted statuses concerns both
// places.
std::ostream& YqBelvantis::WriteDastatClause(std::ostream& out) const
{
    return out << (m_excludeQuestionable ? " and dastat in ('AM', 'CM') " : " and dastat in ('AM', 'CM', 'QD') ");
}

std::string YqBelvantis::GetDatabaseName() const
{
    switch (m_databaseKind) {
    case 0:
        return "VEHDB";
    case 1:
        return "BIODB";
    case 2:
        return "COMDB";
    default:
        return {};
    }
}

// The prefix is put directly before INST, so production 0 reads the table H_INST.
std::string YqBelvantis::GetTablePrefix() const { return m_production == 0 ? "H_" : ""; }

// Builds both forms of the query, so that they differ just in how the test, vehicle and location
// values are written.
YqSignalStatement YqBelvantis::BuildSignalQuery(int index, bool bound) const
{
    std::ostringstream condition = ClassicStream();
    // A criterion without a condition gives an empty statement, not a query over the whole test.
    if (!WriteSignalCondition(condition, index))
        return {};
    YqSignalStatement statement;
    std::ostringstream out = ClassicStream();
    out << "SELECT signalName FROM " << GetDatabaseName() << "." << GetTablePrefix() << "INST " << GetSignalQueryWhere()
        << "TSTNO=";
    // The values are added in the order of their placeholders, TSTNO, VEHNO, SENLOC; a new
    // placeholder needs its value at the matching place.
    if (bound) {
        out << ":TSTNO<int>";
        statement.values.emplace_back(m_testNumber);
    } else {
        out << m_testNumber;
    }
    // Vehicle and occupant restrict the query for database kind 0 only, just as ComputeBioTest
    // does not filter by them.
    if (m_databaseKind == 0) {
        if (bound) {
            out << " and vehno=:VEHNO<int> and SenLoc=:SENLOC<varchar_long> ";
            statement.values.emplace_back(m_vehicleNumber);
            statement.values.emplace_back(m_occupantLocation);
        } else {
            out << " and vehno=" << m_vehicleNumber << " and SenLoc='" << m_occupantLocation << "' ";
        }
    }
    // The condition texts begin with "and", so they have to come after the TSTNO comparison.
    out << condition.str();
    WriteDastatClause(out);
    statement.text = out.str();
    return statement;
}

// Gives the text with the values written in, and an empty text when the criterion has no condition
// for the index.
std::string YqBelvantis::GetSignalQuery(int index) const { return BuildSignalQuery(index, false).text; }

YqSignalStatement YqBelvantis::GetSignalStatement(int index) const { return BuildSignalQuery(index, true); }
