// The charts by handle: a table of the live charts, so that a stale handle never reaches a freed chart.
#include "platform/chart/ChartApi.h"

#include <QCoreApplication>

#include <map>
#include <memory>

namespace platform::chart {

namespace {

// Keeps the live charts in one table that owns them, and turns a call by handle into a call on the
// chart object found there. A handle enters the table in ChartCreate. It leaves in ChartDestroy,
// in Find when the chart's window turns out to be gone, or when the application ends. The other
// calls look the handle up first, so one without a chart gets a plain answer: false, 0, an empty
// string, or -1 from ChartCustomize. The table has no lock, so calls belong on the thread that
// owns the windows.
std::map<HCHART, std::unique_ptr<CChart>>& Charts()
{
    static std::map<HCHART, std::unique_ptr<CChart>> charts;
    return charts;
}

// Charts still alive when the application ends go with it, while Qt is still there to free their windows.
void DestroyAllCharts()
{
    // The map is moved out before its charts are destroyed, so code that runs while their windows
    // close meets an empty table, not one being torn down.
    auto charts = std::move(Charts());
    Charts().clear();
}

// A lookup can also remove: an entry whose window is gone is erased here, so even IsChart may free
// a chart object.
CChart* Find(HCHART handle)
{
    auto& charts = Charts();
    const auto it = charts.find(handle);
    if (it == charts.end())
        return nullptr;
    if (it->second->GetWidget() == nullptr) {
        // The parent took the window with it: the chart object goes now.
        charts.erase(it);
        return nullptr;
    }
    return it->second.get();
}

} // namespace

// Handles count up from 1 and are not given out again, so an old handle cannot come to mean a
// newer chart. A failed creation answers 0 and uses up no number.
HCHART ChartCreate(int objectType, unsigned, const ChartRect& rect, platform::ui::CWnd* parent, int id)
{
    static HCHART next = 1;
    if (parent == nullptr)
        return 0;
    // The static initialiser registers the cleanup once, on the first call that has a parent,
    // however many charts follow.
    static const bool cleanup = [] {
        qAddPostRoutine(DestroyAllCharts);
        return true;
    }();
    (void)cleanup;
    std::unique_ptr<CChart> chart;
    try {
        chart = std::make_unique<CChart>(objectType, rect, *parent, id);
    } catch (const std::exception&) {
        return 0;
    }
    const HCHART handle = next++;
    // The handle goes into the chart before the table takes ownership, because the local pointer
    // is empty after the move.
    chart->m_handle = handle;
    Charts()[handle] = std::move(chart);
    return handle;
}

void ChartDestroy(HCHART handle)
{
    // For an unknown handle extract would give an empty node, whose mapped() must not be used.
    // This check rules that out, and it also ends the call when Find has just erased a chart
    // without a window.
    if (Find(handle) == nullptr)
        return;
    // Out of the table first, so that nothing the window's end sets off finds it.
    auto node = Charts().extract(handle);
    node.mapped().reset();
}

bool IsChart(HCHART handle)
{
    return Find(handle) != nullptr;
}

// The table keeps ownership. The pointer holds until ChartDestroy or until a later lookup finds
// the window gone, so look it up again instead of storing it.
CChart* ChartFromHandle(HCHART handle)
{
    return Find(handle);
}

bool ChartSetInt(HCHART h, int property, int value)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetInt(property, value);
}

// A 0 can be the property's value or mean that there is no chart; IsChart tells the two apart.
int ChartGetInt(HCHART h, int property)
{
    CChart* c = Find(h);
    return c != nullptr ? c->GetInt(property) : 0;
}

bool ChartSetText(HCHART h, int property, const std::string& text)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetText(property, text);
}

std::string ChartGetText(HCHART h, int property)
{
    CChart* c = Find(h);
    return c != nullptr ? c->Properties().GetText(property) : std::string{};
}

bool ChartSetArray(HCHART h, int property, std::span<const double> values)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetDoubles(property, values);
}

bool ChartSetArray(HCHART h, int property, std::span<const float> values)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetDoubles(property, values);
}

bool ChartSetArray(HCHART h, int property, std::span<const int> values)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetInts(property, values);
}

bool ChartSetArray(HCHART h, int property, std::span<const COLORREF> values)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetInts(property, values);
}

bool ChartSetArray(HCHART h, int property, std::span<const PolygonData> polygons)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetPolygons(property, polygons);
}

bool ChartSetTextList(HCHART h, int property, std::string_view items, int count)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetTextList(property, items, count);
}

bool ChartSetElement(HCHART h, int property, int index, double value)
{
    CChart* c = Find(h);
    // The sign is tested before the cast, since -1 as std::size_t would become a huge index.
    return c != nullptr && index >= 0 && c->Properties().SetElement(property, static_cast<std::size_t>(index), value);
}

bool ChartSetElement(HCHART h, int property, int index, int value)
{
    CChart* c = Find(h);
    return c != nullptr && index >= 0 && c->Properties().SetElement(property, static_cast<std::size_t>(index), value);
}

bool ChartSetElement(HCHART h, int property, int index, COLORREF value)
{
    // The cast to int selects the int overload; without it this function would call itself.
    return ChartSetElement(h, property, index, static_cast<int>(value));
}

bool ChartSetElement(HCHART h, int property, int index, const std::string& text)
{
    CChart* c = Find(h);
    return c != nullptr && index >= 0 && c->Properties().SetElement(property, static_cast<std::size_t>(index), text);
}

bool ChartSetRun(HCHART h, int property, int first, std::span<const double> values)
{
    CChart* c = Find(h);
    return c != nullptr && first >= 0 && c->Properties().SetRun(property, static_cast<std::size_t>(first), values);
}

bool ChartSetRun(HCHART h, int property, int first, std::span<const int> values)
{
    CChart* c = Find(h);
    return c != nullptr && first >= 0 && c->Properties().SetRun(property, static_cast<std::size_t>(first), values);
}

bool ChartSetRun(HCHART h, int property, int first, std::span<const COLORREF> values)
{
    CChart* c = Find(h);
    return c != nullptr && first >= 0 && c->Properties().SetRun(property, static_cast<std::size_t>(first), values);
}

bool ChartSetCell(HCHART h, int property, int curve, int point, double value)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().SetCell(property, curve, point, value);
}

bool ChartGetCell(HCHART h, int property, int curve, int point, double& value)
{
    CChart* c = Find(h);
    return c != nullptr && c->Properties().GetCell(property, curve, point, value);
}

// False stands for a missing chart as well as for data that cannot be drawn; in the second case
// the chart's model holds the reason.
bool ChartRefresh(HCHART h)
{
    CChart* c = Find(h);
    return c != nullptr && c->Refresh();
}

bool ChartRebuild(HCHART h)
{
    CChart* c = Find(h);
    return c != nullptr && c->Rebuild();
}

void ChartPrepare3D(HCHART h)
{
    if (CChart* c = Find(h))
        c->Prepare3D();
}

platform::ui::LRESULT ChartSendMessage(HCHART h, platform::ui::UINT message, platform::ui::WPARAM wParam,
                                       platform::ui::LPARAM lParam)
{
    CChart* c = Find(h);
    return c != nullptr ? c->SendMessage(message, wParam, lParam) : 0;
}

int ChartCustomize(HCHART h)
{
    CChart* c = Find(h);
    return c != nullptr ? c->Customize() : -1;
}

// Without a chart the answer is 0 and failure is left as it was, so a caller that shows the text
// should start with an empty one.
int ChartSave(HCHART h, std::string* failure)
{
    CChart* c = Find(h);
    return c != nullptr ? c->SaveDialog(failure) : 0;
}

bool ChartPrint(HCHART h)
{
    CChart* c = Find(h);
    return c != nullptr && c->PrintDialog();
}

bool ChartCopyPicture(HCHART h, int width, int height)
{
    CChart* c = Find(h);
    return c != nullptr && c->CopyPicture(width, height);
}

bool ChartExportBitmap(HCHART h, int width, int height, const std::filesystem::path& file, std::string* failure)
{
    CChart* c = Find(h);
    return c != nullptr && c->ExportBitmap(width, height, file, failure);
}

} // namespace platform::chart
