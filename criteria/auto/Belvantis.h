// The base of the automatic criteria: settings, signal slots, the channel matcher, columns, colours, messages, queries
// and command lines.
#pragma once

#include "criteria/auto/ChannelRule.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class YqInjuryCriteria;

namespace yq {
class CBioTest;
class CDataAgent;
class CDirectory;
class CInstrumentation;
class CNSignal;
class CVehicleTest;
} // namespace yq

// A Windows colour value, 0x00BBGGRR.
using COLORREF = std::uint32_t;

// The signal query of one slot in the form a database runs: the test number,
// and for the vehicle database the vehicle number and the occupant location,
// are bind variables (:TSTNO<int>, :VEHNO<int>, :SENLOC<varchar_long>) whose
// values follow in the order they stand in the text.
struct YqSignalStatement {
    std::string text;
    std::vector<std::variant<int, std::string>> values;
};

// The value and the limit a result cell is coloured by (YqBelvantis::GetLimitColour).
struct YqColouring {
    double value;
    std::optional<double> limit;
};

// One result column of an automatic criterion C, in one table per class: its
// title, how its text is made, and, for a column coloured against a limit,
// the value and limit it is coloured by (none: white). Cells are white until
// the criterion is computed.
template <class C>
struct YqResultColumn {
    const char* title;
    std::function<std::string(const C&)> text;
    std::function<std::optional<YqColouring>(const C&)> colour{};
};

// The colouring of a criterion's headline: its value against its reference.
template <class C>
std::optional<YqColouring> YqHeadlineColour(const C& c)
{
    return YqColouring{c.GetValue(), c.GetReferenceValue()};
}

// An automatic criterion computes one injury criterion for one occupant of a
// loaded test: it finds the channels among the test's instrumentation
// records by its table of channel rules, loads them through the data agent
// into its signal slots, runs its embedded computations and answers columns,
// colours, values, messages, signal queries and the command line of an
// external criterion program.
//
// The owner calls, per test: Reset, the setters, then ComputeVehicleTest or
// ComputeBioTest; then reads. Problems end up in the message list, each
// opened by the criterion's name; nothing is thrown to the owner except what
// the biomechanics test model throws for a test without its test record
// (PrepareBioTest) and allocation failures.
//
// A reference value (IARV) is known only when the computation that chose it
// succeeded and it is not 0 (no limit). An unknown one gives white cells, an
// empty reference cell, GetCriticalValue 0 and no "/CRITICAL_VALUE" argument;
// a known one is passed on whatever its value, 1.0 included.
//
// For a criterion of its own, a class gives: its channel rules
// (GetChannelRules), ComputeTvr, GetValue, GetReferenceValue,
// GetCommandArguments (mostly StandardArguments), WriteSignalCondition and
// Reset; its constructor sets the signal count, program name, units,
// criterion name and its table of result columns (SetResultColumns), which
// gives the titles, texts and colours of columns 5 on. ComputeTvr clears the
// criterion's results before it runs, so that a failed run never shows the
// values of an earlier one.
class YqBelvantis {
public:
    static constexpr COLORREF kWhite = 0xFFFFFF;
    static constexpr COLORREF kGreen = 0x00AA00;
    static constexpr COLORREF kYellow = 0x00FFFF;
    static constexpr COLORREF kRed = 0x0000FF;
    // Columns 0 to 4 are test number, vehicle number, occupant location, occupant type and dummy size.
    static constexpr int kFirstResultColumn = 5;

    virtual ~YqBelvantis();
    YqBelvantis(const YqBelvantis&) = delete;
    YqBelvantis& operator=(const YqBelvantis&) = delete;

    // ---- computing
    // PrepareVehicleTest, then every instrumentation record of the occupant's
    // vehicle and location (exact SENLOC) to AddVehicleChannel in list order,
    // then ComputeTvr; answers the computed flag. False at once without an agent or a test.
    virtual bool ComputeVehicleTest(yq::CDataAgent* agent, yq::CVehicleTest* test);
    // The same with PrepareBioTest and every record of the biomechanics test.
    virtual bool ComputeBioTest(yq::CDataAgent* agent, yq::CBioTest* test);
    // Runs the computations on the slots; answers the computed flag. The base
    // only adds "Class <name> Did not overload ComputeTvr() - send email to <address>".
    virtual bool ComputeTvr();
    // Keeps the exclude-questionable flag, the option flag, the texts and
    // titles set by the constructor, the UDS folder, the database kind and the
    // production flag; clears everything else.
    virtual void Reset();

    // ---- options
    virtual bool HasOptions() const { return false; }
    // Shows the options dialog; true when the user confirmed.
    virtual bool ShowOptions() { return false; }
    // Settings and results of another criterion of the same class (the slots
    // are shared, not copied); messages, option flag, database kind,
    // production flag and the class's columns stay. An empty pointer changes nothing.
    virtual void CopySettings(const std::shared_ptr<YqBelvantis>& from);

    // ---- grid
    int GetColumnCount() const { return static_cast<int>(m_columnTitles.size()); }
    // Empty for an index outside the titles.
    std::string GetColumnTitle(int column) const;
    // White, unless the criterion is computed and the column's table entry
    // colours it against a limit.
    virtual void GetColumnColour(int column, COLORREF& colour) const;
    // Columns 0 to 4 the identification, then the table's texts; empty past them.
    virtual std::string GetColumnText(int column) const;
    // The texts of result cells: a value as WriteValue writes it, a known
    // reference (when computed), the file name of a slot's signal (empty for an empty slot).
    std::string ValueText(double value) const;
    std::string ReferenceText(const std::optional<double>& reference) const;
    std::string GetFileNameText(std::size_t slot) const;
    virtual double GetValue() const { return 0.0; }
    // The reference value when it is known (see the class comment).
    virtual std::optional<double> GetReferenceValue() const { return std::nullopt; }
    // The known reference value, else 0 (the value that colours nothing).
    double GetCriticalValue() const { return GetReferenceValue().value_or(0.0); }
    bool HasCriticalValue() const { return GetReferenceValue().has_value(); }
    virtual bool IsReady() const { return false; }
    virtual bool IsSideImpact() const { return false; }
    virtual bool IsFrontalImpact() const { return true; }

    // ---- external criterion program
    // The folder, a separator when it has none at its end, then the program name.
    virtual std::string GetProgramPath(const std::string& folder) const;
    // The program's arguments, one entry each: the UDS folder with the file
    // name of each filled slot (an empty slot is left out), then the options.
    // The column selects the signals where a criterion gives several programs' worth.
    virtual std::vector<std::string> GetCommandArguments(int column) const;
    // The arguments as one text, separated by blanks, for showing; programs are
    // started with GetCommandArguments.
    std::string GetCommandLine(int column) const;

    // ---- signal queries (built here, never run)
    // The SELECT text that lists the candidates of one slot, values written in; empty when the slot has none.
    std::string GetSignalQuery(int index) const;
    // The same with bind variables; an empty text when the slot has none.
    YqSignalStatement GetSignalStatement(int index) const;

    // ---- settings
    void SetTestNumber(int testNumber) { m_testNumber = testNumber; }
    void SetVehicleNumber(int vehicleNumber) { m_vehicleNumber = vehicleNumber; }
    void SetOccupantLocation(const std::string& location) { m_occupantLocation = location; }
    void SetTruncateMin(const double& t);
    void SetTruncateMax(const double& t);
    void SetExcludeQuestionable(bool exclude) { m_excludeQuestionable = exclude; }
    // An empty folder clears it; otherwise it is kept with a separator at its
    // end: one it has, else "/" for a folder written with "/" only, else "\".
    void SetUdsFolder(const std::string& folder);
    // The UDS folder becomes the test's folder of UDS files in the archive, a
    // folder of this machine (yq::CDirectory::GetUdsPath), once the file of
    // every signal there is found to stay on the archive's drive
    // (yq::CDirectory::GetUdsFilePath), so that the program is handed no file
    // that a link leads elsewhere from. Throws std::logic_error as they do;
    // the folder is then unchanged.
    void SetArchiveUdsFolder(yq::CDirectory& directory);
    // 0 vehicle, 1 biomechanics, 2 component database: the schema of the signal query.
    void SetDatabaseKind(int kind) { m_databaseKind = kind; }
    // 0: the query reads the holding tables ("H_"); otherwise the production tables.
    void SetProductionFlag(int production) { m_production = production; }
    // The address named in the message of a criterion without its own ComputeTvr.
    static void SetSupportAddress(const std::string& address);

    // ---- getters
    int GetCriterionId() const { return m_criterionId; }
    const std::string& GetCriterionName() const { return m_criterionName; }
    const std::string& GetUnits() const { return m_units; }
    const std::string& GetUnitsDescription() const { return m_unitsDescription; }
    const std::string& GetProgramName() const { return m_programName; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    int GetTestNumber() const { return m_testNumber; }
    int GetVehicleNumber() const { return m_vehicleNumber; }
    std::string GetOccupantLocation() const { return m_occupantLocation; }
    std::string GetOccupantType() const { return m_occupantType; }
    std::string GetDummySize() const { return m_dummySize; }
    const std::string& GetUdsFolder() const { return m_udsFolder; }
    bool GetExcludeQuestionable() const { return m_excludeQuestionable; }
    bool IsComputed() const { return m_computed; }
    bool GetOptionFlag() const { return m_optionFlag; }
    int GetSignalCount() const { return m_signalCount; }
    // The slot's signal; empty for an empty or missing slot.
    std::shared_ptr<yq::CNSignal> GetSignal(std::size_t slot) const;
    const std::vector<std::shared_ptr<yq::CNSignal>>& GetSignals() const { return m_signals; }
    bool HasSignal(std::size_t slot) const;
    // Whether every slot the computation needs holds a signal (the owner
    // exports a criterion's channels only then): here every slot, true also
    // when there are none.
    virtual bool HasAllSignals() const;
    int CountSignals() const;

    // The colour of a value against a limit: white for the limit 0; else
    // p = value / limit x 100 truncated: 1 to 79 green, 80 to 99 yellow, 100
    // and more red, 0 or less white. An unknown limit is white.
    static COLORREF GetLimitColour(double value, double limit);
    static COLORREF GetLimitColour(double value, const std::optional<double>& limit);
    // "AM" and "CM"; with questionable data allowed also "QD" and "CQ".
    bool IsAcceptedDastat(const std::string& dastat) const;

protected:
    explicit YqBelvantis(int criterionId);

    // ---- construction
    void SetSignalCount(int count) { m_signalCount = count; }
    void SetProgramName(const std::string& name) { m_programName = name; }
    void SetUnits(const std::string& units) { m_units = units; }
    void SetUnitsDescription(const std::string& description) { m_unitsDescription = description; }
    void SetCriterionName(const std::string& name) { m_criterionName = name; }
    void SetOptionFlag(bool flag) { m_optionFlag = flag; }
    // The five identification titles (the third the location's) followed by
    // the result columns of the table, which replaces any earlier one.
    template <class C>
    void SetResultColumns(const char* locationTitle, const std::vector<YqResultColumn<C>>& columns);

    // ---- finding the signals
    // Slots emptied and sized to the signal count; occupant type and dummy
    // size of the occupant at the vehicle and location, or of the test's only
    // occupant (vehicle number 1 and its location are then taken). A test
    // model failure becomes a message; answers false.
    virtual bool PrepareVehicleTest(yq::CVehicleTest& test);
    // Slots emptied and sized; occupant type and dummy size of the test. The
    // test model's exceptions pass through; answers false.
    virtual bool PrepareBioTest(yq::CBioTest& test);
    // Offers one record to the criterion's rows; answers the result of the last load it made.
    virtual bool AddVehicleChannel(const yq::CInstrumentation& record, yq::CDataAgent* agent);
    // The criterion's rows; none in the base.
    virtual std::span<const YqChannelRule> GetChannelRules() const { return {}; }
    // The struck side the rows are matched for; side criteria give theirs.
    virtual bool IsLeftSideForChannels() const { return true; }
    // The matcher: the record is offered to every row in order; for each row
    // it fits whose slot exists, a filled slot keeps its signal and gets the
    // row's warning (kKeepFirst) or is loaded again (kReplace), an empty slot
    // is loaded. Answers the result of the last load, false when none.
    bool AddChannel(std::span<const YqChannelRule> rules, const yq::CInstrumentation& record, yq::CDataAgent* agent);
    // A new signal of the curve, named signalName, into the slot; on failure
    // the agent's error text becomes a message and the slot is unchanged.
    bool LoadSignal(int curveNumber, int slot, yq::CDataAgent* agent, const std::string& signalName);
    // The slots emptied and sized to the count.
    void SizeSlots(int count);
    // One slot's signal given to another slot (both share it).
    void ShareSignal(std::size_t from, std::size_t to);

    // ---- computing
    // computed := true; with a slot empty: the signal-count error, computed false, false.
    bool BeginCompute();
    // The limits that were given, to the computation.
    void PassTruncation(YqInjuryCriteria& computation) const;
    // Runs a computation and answers what it answered. An exception it throws
    // becomes this criterion's error (its text, or "Unexpected Error") and
    // answers nothing; the caller then drops the computation's half-made results.
    std::optional<bool> RunGuarded(const std::function<bool()>& run);
    void SetComputed(bool computed) { m_computed = computed; }
    bool IsTruncateMinSet() const { return m_truncateMinSet; }
    bool IsTruncateMaxSet() const { return m_truncateMaxSet; }
    double GetTruncateMin() const { return m_truncateMin; }
    double GetTruncateMax() const { return m_truncateMax; }
    // The reference value when it was chosen by a successful computation and is not 0 (no limit).
    static std::optional<double> KnownReference(bool chosen, double iarv);

    // ---- messages
    void AddMessage(const std::string& text) { m_messages.push_back(text); }
    // name + " - " + text
    void AddError(const std::string& text);
    // name + " - Error test: " + test + ",  found " + filled + " signals / UDS files, need " + count
    void AddSignalCountError();
    // "Warning " + name + " - Multiple signals found for " + what
    void AddMultipleSignalsWarning(const std::string& what);
    // Moves the computation's messages to the end of this list.
    void TakeMessages(YqInjuryCriteria& computation);

    // ---- texts
    // With precision 6 in the "C" locale, when computed and not exactly 0; nothing otherwise.
    void WriteValue(std::ostream& out, double value) const;
    // Columns 0 to 4; empty for any other.
    std::string GetIdentityText(int column) const;
    // The default stream text of a number (six significant digits), "C" locale.
    static std::string NumberText(double value);

    // ---- command lines
    // The UDS folder and file name of the slot's signal; nothing for an empty slot.
    void AddFileArgument(std::vector<std::string>& arguments, std::size_t slot) const;
    void AddFileArguments(std::vector<std::string>& arguments) const;
    // "/CRITICAL_VALUE" with the known reference value; nothing when it is unknown.
    void AddCriticalValueArgument(std::vector<std::string>& arguments) const;
    // The files of every filled slot, the options, then the critical value argument.
    std::vector<std::string> StandardArguments(std::vector<std::string> options) const;

    // ---- signal queries
    // The criterion's condition of one slot after the frame (sensor attachment,
    // type, axis, status); false when the slot has no query. The frame adds
    // the data-status clause after it.
    virtual bool WriteSignalCondition(std::ostream& out, int index) const;
    // " and axis like 'X_' " for 0, 1, 2 (Y_, Z_); the pattern empty for any other index.
    static void WriteAxisPattern(std::ostream& out, int index);
    // The text between "INST " and the test number's "TSTNO=" in the query frame.
    virtual const char* GetSignalQueryWhere() const { return "WHERE "; }
    std::ostream& WriteDastatClause(std::ostream& out) const;
    std::string GetDatabaseName() const;
    std::string GetTablePrefix() const;

private:
    // A result column with the class of its criterion taken away.
    struct SResultColumn {
        std::function<std::string(const YqBelvantis&)> text;
        std::function<std::optional<YqColouring>(const YqBelvantis&)> colour;
    };

    YqSignalStatement BuildSignalQuery(int index, bool bound) const;
    const SResultColumn* ResultColumn(int column) const;

    bool m_truncateMinSet{false};
    bool m_truncateMaxSet{false};
    double m_truncateMin{0.0};
    double m_truncateMax{0.0};
    int m_testNumber{0};
    int m_vehicleNumber{1};
    std::string m_occupantLocation{"01"};
    std::string m_occupantType;
    std::string m_dummySize;
    int m_criterionId{0};
    std::vector<std::string> m_columnTitles;
    std::vector<SResultColumn> m_resultColumns;
    bool m_optionFlag{false};
    bool m_excludeQuestionable{true};
    bool m_computed{false};
    std::string m_udsFolder;
    std::vector<std::shared_ptr<yq::CNSignal>> m_signals;
    int m_databaseKind{0};
    int m_production{0};
    int m_signalCount{0};
    std::string m_programName;
    std::string m_units;
    std::string m_unitsDescription;
    std::string m_criterionName;
    std::vector<std::string> m_messages;
};

template <class C>
void YqBelvantis::SetResultColumns(const char* locationTitle, const std::vector<YqResultColumn<C>>& columns)
{
    m_columnTitles = {"Test #", "Vehicle #", locationTitle, "Occtyp", "Dumsiz"};
    m_resultColumns.clear();
    for (const YqResultColumn<C>& c : columns) {
        m_columnTitles.emplace_back(c.title);
        SResultColumn column;
        column.text = [text = c.text](const YqBelvantis& b) { return text(static_cast<const C&>(b)); };
        if (c.colour)
            column.colour = [colour = c.colour](const YqBelvantis& b) { return colour(static_cast<const C&>(b)); };
        m_resultColumns.push_back(std::move(column));
    }
}
