// Lumbrisk's evaluation without windows: reading a batch's load-cell curves, one result row per curve, the
// cells and text of the result list and the file name of a curve's X-Y file.
#pragma once

#include "DB APP/Lumbrisk/evaluation/LumbriskData.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace yq {
class CDataAgent;
class CNSignal;
class CVehicleTest;
} // namespace yq

namespace local_app {

using CurveList = std::vector<std::shared_ptr<yq::CNSignal>>;
using RowList = std::vector<CData>;

inline constexpr int kLumbriskTestTypes = 276;      // vehicle, component and biomechanics databases
inline constexpr const char* kLoadCellSensor = "LC"; // compared exactly
inline constexpr int kLumbriskFilterClass = 600;
inline constexpr double kThreshold25 = -4340.0;
inline constexpr double kThreshold35 = -4600.0;
inline constexpr int kEvaluationHint = 100;
inline constexpr int kColumnCount = 13;

// The 13 titles of the result list, in column order.
std::vector<std::string> ColumnTitles();

// Whether an instrument's sensor type names a load cell: exactly "LC".
bool IsLoadCellSensor(const std::string& sensorType);

// The number of a loaded test: its test record's, else its track's (a test
// loads without its TEST row); 0 without either.
int LoadedTestNumber(const yq::CVehicleTest& test);

// Every "LC" curve of the tests, tests in list order (empty entries passed
// over) and instruments in instrumentation order. A curve the agent cannot
// read is listed all the same, empty but for the test number, curve number,
// location and attachment of its instrument, so that its row tells the
// failure and whose it is.
CurveList LoadLoadCellCurves(yq::CDataAgent& agent, const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests);

// Why a batch of vehicle tests gives no curve to list, a sentence a line: the
// loaded tests without channels, those without a load cell among their
// channels, and the chosen numbers that no loaded test has (the test
// selection told why it could not load them). Empty when a loaded test has a
// load cell.
std::string NoLoadCellText(const std::vector<int>& chosen, const std::vector<std::shared_ptr<yq::CVehicleTest>>& loaded);

// One row per curve, in order. Each curve is processed in place (bias
// removed, filtered to CFC 600, inverted when its largest value outweighs its
// smallest); each window works on its own copy of the curve as it was before
// any curve was processed. An error ends that curve's evaluation: its row
// keeps the header texts, the eight values 0 and "ERROR: " (after "Signal was
// inverted -- " when it was inverted already) with the error's text. Nothing
// is thrown.
RowList EvaluateCurves(const CurveList& curves);

// The evaluation of one curve, processed in place; the originals are the
// curve as read, one copy per window (each is processed and cut in turn).
CData EvaluateCurve(yq::CNSignal& curve, yq::CNSignal& original35, yq::CNSignal& original25);

// The window's threshold: its own when the minimum force is strictly below it, else 0.
double WindowThreshold(double minimumForce, double threshold);

// The 13 cell texts of a row: numbers as a default output stream writes them.
std::vector<std::string> RowCells(const CData& row);

// The list as text: each heading and then each cell followed by a TAB, every
// line ended by CR LF.
void WriteListText(std::ostream& out, const std::vector<std::string>& headings,
                   const std::vector<std::vector<std::string>>& lines);
std::string ListText(const std::vector<std::string>& headings, const RowList& rows);

// A curve's X-Y file name: its first ".uds" removed (case kept), then its
// first "." made "_", then ".txt" added.
std::string AsciiFileName(const std::string& fileName);

} // namespace local_app
