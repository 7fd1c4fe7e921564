// Lumbrisk's evaluation of a batch's load-cell curves and the text of its result list.
#include "DB APP/Lumbrisk/evaluation/LumbriskEvaluation.h"

#include "criteria/compute/Hip.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <locale>
#include <ostream>
#include <sstream>

namespace local_app {

namespace {

// Bias, CFC 600 and, for an inverted curve, the factor -1: the processing a
// window's copy repeats so that it equals the processed curve.
void Prepare(yq::CNSignal& signal)
{
    // The bias removal throws on a curve without samples, so an unread curve ends here and
    // EvaluateCurve turns the error into its row's comment.
    signal.RemoveBias();
    signal.FilterCfc(kLumbriskFilterClass);
}

// What EvaluateWindow hands back: the impulse is the lowest value of the integrated cut, start and
// finish are X values of the processed copy.
struct SWindow {
    double impulse{0.0};
    double start{0.0};
    double finish{0.0};
};

// Uses up the copy: it is processed like the listed curve, searched, cut and integrated, so each
// window needs a copy of its own. For a -6000 triangle at 10 kHz and threshold -4600 the cut holds
// samples 199 to 692 and the impulse is about -168.9.
SWindow EvaluateWindow(yq::CNSignal& copy, bool inverted, double minimumForce, double threshold)
{
    Prepare(copy);
    // The minimum force comes from the already inverted curve. Without the same factor here the
    // search would look for a negative pulse in a positive one.
    if (inverted)
        copy.Scale(-1.0);
    SWindow w;
    // The search takes the first sample's X where a walk stops at the first sample.
    if (!YqHIP::ValueAtTime(copy, WindowThreshold(minimumForce, threshold), w.start, w.finish))
        throw std::logic_error("X or Y data is empty.");
    // The cut comes before the integration, so that the running area begins at the window's start.
    // The sample at the finish is left out: a window from x48 to x50 keeps two samples, too few
    // for Integrate, which then throws.
    copy.Truncate(w.start, w.finish);
    copy.Integrate();
    double maximum = 0.0, timeOfMaximum = 0.0, timeOfMinimum = 0.0;
    // Takes the lowest point of the running integral as the impulse, not its last value. The
    // maximum and both times are only there because the call needs them.
    if (!copy.GetYPeaks(w.impulse, timeOfMinimum, maximum, timeOfMaximum))
        throw std::logic_error("X or Y data is empty.");
    return w;
}

// Formats in the classic locale, so the decimal sign is a point whatever the program's locale. The
// stream's default of six significant digits turns -176.4891234 into -176.489 and 0.00001 into
// 1e-05.
std::string Number(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

} // namespace

// The order must match RowCells. "Start" and "Finish" occur twice, each pair belonging to the
// impulse title before it, so a title alone does not identify a column.
std::vector<std::string> ColumnTitles()
{
    return {"TSTNO",       "CURNO", "SENLOC", "SENATT",      "FMin",  "TMin",    "Impulse 25%",
            "Start",       "Finish", "Impulse 35%", "Start", "Finish", "COMMENTS"};
}

bool IsLoadCellSensor(const std::string& sensorType)
{
    return sensorType == kLoadCellSensor;
}

int LoadedTestNumber(const yq::CVehicleTest& test)
{
    if (test.GetTest())
        return test.GetTestNumber();
    return test.GetTrack() ? test.GetTrack()->GetTestNumber() : 0;
}

CurveList LoadLoadCellCurves(yq::CDataAgent& agent, const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests)
{
    CurveList curves;
    for (const auto& test : tests) {
        if (!test)
            continue;
        // Taken once per test, as it is needed both to ask the agent and to label a curve that
        // cannot be read.
        const int testNumber = LoadedTestNumber(*test);
        for (const auto& instrument : test->GetInstrumentationList()) {
            if (!instrument || !IsLoadCellSensor(instrument->GetSENTYP()))
                continue;
            auto curve = std::make_shared<yq::CNSignal>();
            // The agent finds the curve's file by its test number, which the test alone does not set.
            agent.SetVehicleTest(test);
            // The steps run in this order and stop at the first failure; whichever fails, the
            // instrument gets the substitute curve below.
            if (!agent.SetTestNumber(testNumber) || !agent.SetCurveNumber(instrument->GetCURNO()) ||
                !agent.ReadCurve(*curve)) {
                // A new signal drops whatever the failed read put into the first one. Having no
                // samples, it later fails in the bias removal and so gets its error row.
                curve = std::make_shared<yq::CNSignal>();
                curve->SetTestNumber(testNumber);
                curve->SetCurveNumber(instrument->GetCURNO());
                curve->SetSensorLocation(instrument->GetSENLOC());
                // As the agent's header names the attachment: by its description where there is one.
                curve->SetSensorAttachment(instrument->GetSENATTD().empty() ? instrument->GetSENATT()
                                                                            : instrument->GetSENATTD());
            }
            curves.push_back(curve);
        }
    }
    return curves;
}

namespace {

// "601", "601 and 602", "601, 602 and 603".
std::string NumberList(const std::vector<int>& numbers)
{
    std::string text;
    // The separator goes before each number but the first. With three numbers, i = 1 gives ", "
    // because 2 is not the size, and i = 2 gives " and ".
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
    return text;
}

// "Test 601 has ...", "Tests 601 and 602 have ..." as a line of its own; nothing for no test.
std::string TestsLine(const std::vector<int>& numbers, const char* one, const char* many, const char* rest)
{
    if (numbers.empty())
        return {};
    // The verb comes in with its leading blank, or as an empty text where the rest already fits
    // one test and several.
    return std::string(numbers.size() == 1 ? "Test " : "Tests ") + NumberList(numbers) +
           (numbers.size() == 1 ? one : many) + rest + "\n";
}

} // namespace

std::string NoLoadCellText(const std::vector<int>& chosen, const std::vector<std::shared_ptr<yq::CVehicleTest>>& loaded)
{
    std::vector<int> withoutChannels, withoutLoadCells, numbers;
    for (const auto& test : loaded) {
        if (!test)
            continue;
        const auto& channels = test->GetInstrumentationList();
        // A single load cell in one loaded test settles it: the result is empty even if other
        // tests of the batch have none.
        if (std::any_of(channels.begin(), channels.end(),
                        [](const auto& channel) { return channel && IsLoadCellSensor(channel->GetSENTYP()); }))
            return {};
        const int number = LoadedTestNumber(*test);
        numbers.push_back(number);
        (channels.empty() ? withoutChannels : withoutLoadCells).push_back(number);
    }
    std::vector<int> notLoaded;
    for (const int number : chosen)
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            notLoaded.push_back(number);
    std::string text = TestsLine(withoutLoadCells, " has", " have", " no load-cell curves (sensor type LC).") +
                       TestsLine(withoutChannels, " has", " have", " no channels.") +
                       TestsLine(notLoaded, "", "", " could not be loaded.");
    // Each sentence ends with a line feed and the last one is dropped. The check is needed because
    // pop_back on an empty string is undefined.
    if (!text.empty())
        text.pop_back();
    return text;
}

double WindowThreshold(double minimumForce, double threshold)
{
    // A minimum of -6000 keeps the threshold -4600. A minimum of exactly -4600 gives 0, and the
    // window then spans the whole negative pulse.
    return minimumForce < threshold ? threshold : 0.0;
}

CData EvaluateCurve(yq::CNSignal& curve, yq::CNSignal& original35, yq::CNSignal& original25)
{
    CData row;
    row.m_testNumber = curve.GetTestNumber();
    row.m_curveNumber = curve.GetCurveNumber();
    row.m_sensorLocation = curve.GetSensorLocation();
    row.m_sensorAttachment = curve.GetSensorAttachment();
    // Declared outside the try block so that the error text can still tell that the curve had been
    // inverted before the failure.
    bool inverted = false;
    try {
        Prepare(curve);
        double minimum = 0.0, timeOfMinimum = 0.0, maximum = 0.0, timeOfMaximum = 0.0;
        curve.GetYPeaks(minimum, timeOfMinimum, maximum, timeOfMaximum);
        // Strictly greater, so peaks of +5000 and -5000 leave the curve as it is.
        if (std::abs(maximum) > std::abs(minimum)) {
            curve.Scale(-1.0);
            inverted = true;
            // The factor -1 swaps the roles of the two peaks, so they are read again; the windows
            // need the minimum of the inverted curve.
            curve.GetYPeaks(minimum, timeOfMinimum, maximum, timeOfMaximum);
        }
        const SWindow w35 = EvaluateWindow(original35, inverted, minimum, kThreshold35);
        const SWindow w25 = EvaluateWindow(original25, inverted, minimum, kThreshold25);
        row.m_minimumForce = minimum;
        row.m_timeOfMinimum = timeOfMinimum;
        row.m_impulse25 = w25.impulse;
        row.m_start25 = w25.start;
        row.m_finish25 = w25.finish;
        row.m_impulse35 = w35.impulse;
        row.m_start35 = w35.start;
        row.m_finish35 = w35.finish;
        row.m_comment = inverted ? "Signal was inverted" : "";
    } catch (const std::exception& e) {
        // A new row instead of the one begun, so that its numbers are 0 whatever step failed.
        CData failed;
        failed.m_testNumber = row.m_testNumber;
        failed.m_curveNumber = row.m_curveNumber;
        failed.m_sensorLocation = row.m_sensorLocation;
        failed.m_sensorAttachment = row.m_sensorAttachment;
        failed.m_comment = std::string(inverted ? "Signal was inverted -- ERROR: " : "ERROR: ") + e.what();
        return failed;
    }
    return row;
}

RowList EvaluateCurves(const CurveList& curves)
{
    // Both working copies of every curve are taken before the first curve is processed.
    std::vector<yq::CNSignal> copies35, copies25;
    copies35.reserve(curves.size());
    copies25.reserve(curves.size());
    for (const auto& curve : curves) {
        // A null entry gets an empty signal in both lists, which keeps index i the same curve in
        // all three.
        copies35.push_back(curve ? *curve : yq::CNSignal());
        copies25.push_back(curve ? *curve : yq::CNSignal());
    }
    RowList rows;
    rows.reserve(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        yq::CNSignal empty;
        yq::CNSignal& curve = curves[i] ? *curves[i] : empty;
        rows.push_back(EvaluateCurve(curve, copies35[i], copies25[i]));
    }
    return rows;
}

// Must give the cells in the order of ColumnTitles, with the 25 % window before the 35 % one.
std::vector<std::string> RowCells(const CData& row)
{
    return {std::to_string(row.m_testNumber), std::to_string(row.m_curveNumber), row.m_sensorLocation,
            row.m_sensorAttachment,           Number(row.m_minimumForce),        Number(row.m_timeOfMinimum),
            Number(row.m_impulse25),          Number(row.m_start25),             Number(row.m_finish25),
            Number(row.m_impulse35),          Number(row.m_start35),             Number(row.m_finish35),
            row.m_comment};
}

void WriteListText(std::ostream& out, const std::vector<std::string>& headings,
                   const std::vector<std::vector<std::string>>& lines)
{
    for (const std::string& heading : headings)
        out << heading << '\t';
    out << "\r\n";
    for (const auto& line : lines) {
        for (const std::string& cell : line)
            out << cell << '\t';
        out << "\r\n";
    }
}

std::string ListText(const std::vector<std::string>& headings, const RowList& rows)
{
    std::vector<std::vector<std::string>> lines;
    lines.reserve(rows.size());
    for (const CData& row : rows)
        lines.push_back(RowCells(row));
    std::ostringstream out;
    WriteListText(out, headings, lines);
    return out.str();
}

std::string AsciiFileName(const std::string& fileName)
{
    std::string name = fileName;
    // Removed before the dot is replaced. The other way round "v04711.uds" would become
    // "v04711_uds.txt" instead of "v04711.txt".
    if (const auto uds = name.find(".uds"); uds != std::string::npos)
        name.erase(uds, 4);
    // Only the first dot left is changed: "a.b.c.uds" is "a.b.c" by now and ends as "a_b.c.txt".
    if (const auto dot = name.find('.'); dot != std::string::npos)
        name[dot] = '_';
    return name + ".txt";
}

} // namespace local_app
