// The chart operations by handle, as the programs' views call them; a handle of no live chart does nothing and answers 0.
#pragma once

#include "platform/chart/Chart.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform::chart {

// Create: object type (300, 304, 312), window style (shown either way), the
// rectangle in the parent's client area, the parent window and the control
// id. Answers the handle, 0 when no chart was made.
HCHART ChartCreate(int objectType, unsigned style, const ChartRect& rect, platform::ui::CWnd* parent, int id);
// Destroys the chart and its window; 0 and stale handles are passed over.
void ChartDestroy(HCHART chart);
// Whether the handle names a live chart window.
bool IsChart(HCHART chart);
// The chart object (nullptr for a stale handle), for views that embed its window.
CChart* ChartFromHandle(HCHART chart);

bool ChartSetInt(HCHART chart, int property, int value);
int ChartGetInt(HCHART chart, int property);
bool ChartSetText(HCHART chart, int property, const std::string& text);
std::string ChartGetText(HCHART chart, int property);
// Arrays: the span is what the caller passes, so that no count can reach past
// it; an empty span empties the array.
bool ChartSetArray(HCHART chart, int property, std::span<const double> values);
bool ChartSetArray(HCHART chart, int property, std::span<const float> values);
bool ChartSetArray(HCHART chart, int property, std::span<const int> values);
bool ChartSetArray(HCHART chart, int property, std::span<const COLORREF> values);
bool ChartSetArray(HCHART chart, int property, std::span<const PolygonData> polygons);
// A text list: items each ended by a TAB, count of them.
bool ChartSetTextList(HCHART chart, int property, std::string_view items, int count);
bool ChartSetElement(HCHART chart, int property, int index, double value);
bool ChartSetElement(HCHART chart, int property, int index, int value);
bool ChartSetElement(HCHART chart, int property, int index, COLORREF value);
bool ChartSetElement(HCHART chart, int property, int index, const std::string& text);
bool ChartSetRun(HCHART chart, int property, int first, std::span<const double> values);
bool ChartSetRun(HCHART chart, int property, int first, std::span<const int> values);
bool ChartSetRun(HCHART chart, int property, int first, std::span<const COLORREF> values);
// A cell (curve, point) of an array of CurveCount x PointCount values.
bool ChartSetCell(HCHART chart, int property, int curve, int point, double value);
bool ChartGetCell(HCHART chart, int property, int curve, int point, double& value);

bool ChartRefresh(HCHART chart);  // 33
bool ChartRebuild(HCHART chart);  // 24
void ChartPrepare3D(HCHART chart); // 54
// A window message to the chart (WM_CHART_LAYOUT lays it out again); 0 for a stale handle.
platform::ui::LRESULT ChartSendMessage(HCHART chart, platform::ui::UINT message, platform::ui::WPARAM wParam = 0,
                                       platform::ui::LPARAM lParam = 0);

int ChartCustomize(HCHART chart);  // 25: -1 on failure
// 26: 1 saved, 0 on failure, IDCANCEL (2) when cancelled; why a file was not written goes into failure, where
// given, naming the file.
int ChartSave(HCHART chart, std::string* failure = nullptr);
bool ChartPrint(HCHART chart);     // 29: false on failure or cancel (the callers ignore it)
bool ChartCopyPicture(HCHART chart, int width, int height); // 36
// 39: false when the file cannot be written, with why in failure as for ChartSave.
bool ChartExportBitmap(HCHART chart, int width, int height, const std::filesystem::path& file,
                       std::string* failure = nullptr);

} // namespace platform::chart
