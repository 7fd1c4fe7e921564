// The 2-D charts on QCustomPlot: plot areas per axis group, curves reduced per pixel column, bars, contours, lines and markers.
#include "platform/chart/Plot2D.h"

#include "platform/chart/Contour.h"
#include "platform/chart/LabelPlacement.h"
#include "platform/chart/LevelLegend.h"
#include "platform/chart/Qcp.h"
#include "platform/chart/Reduction.h"
#include "platform/chart/Ticks.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace platform::chart {

namespace {

using platform::ui::FromQString;
using platform::ui::ToQString;

// Turns a chart model into a live QCustomPlot and keeps its drawing in step with zoom and size.
// Show rebuilds the layout, the curves and the drawing layers, then computes the home ranges and
// applies them, which replots. Each layout pass triggers Reduce, which refills the line curves
// with points thinned for the current pixels, and the layers then call back to paint contours,
// reference lines, markers and the cursor. The areas, curves and layers built by Show refer to one
// another by pointer, so they are torn down and rebuilt together.
constexpr double kInf = std::numeric_limits<double>::infinity();

// A COLORREF keeps red in its lowest byte, the reverse of Qt's usual RGB order: 0x00FF8000 becomes
// red 0, green 128, blue 255.
QColor Colour(COLORREF c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

Qt::PenStyle DashOf(LineStyle::Dash dash)
{
    switch (dash) {
    case LineStyle::Dash::None: return Qt::NoPen;
    case LineStyle::Dash::Dash: return Qt::DashLine;
    case LineStyle::Dash::Dot: return Qt::DotLine;
    case LineStyle::Dash::DashDot: return Qt::DashDotLine;
    case LineStyle::Dash::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Dash::Solid: break;
    }
    // Solid lands here, and so does a value outside the enumeration, so an unknown dash still
    // gives a visible line.
    return Qt::SolidLine;
}

QPen PenOf(COLORREF colour, int lineType)
{
    const LineStyle style = LineStyleOf(lineType);
    QPen pen(Colour(colour));
    pen.setWidthF(style.width);
    pen.setStyle(DashOf(style.dash));
    return pen;
}

QCPScatterStyle ScatterOf(const Symbol& symbol, const QColor& colour)
{
    using S = Symbol::Shape;
    QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssNone;
    switch (symbol.shape) {
    case S::None: return QCPScatterStyle();
    case S::Plus: shape = QCPScatterStyle::ssPlus; break;
    case S::Cross: shape = QCPScatterStyle::ssCross; break;
    case S::Circle: shape = QCPScatterStyle::ssCircle; break;
    case S::Square: shape = QCPScatterStyle::ssSquare; break;
    case S::Diamond: shape = QCPScatterStyle::ssDiamond; break;
    case S::UpTriangle: shape = QCPScatterStyle::ssTriangle; break;
    case S::DownTriangle: shape = QCPScatterStyle::ssTriangleInverted; break;
    }
    // An unfilled symbol gets no brush rather than a background-coloured one, so the line through
    // the point stays visible inside it.
    return QCPScatterStyle(shape, QPen(colour, 1.2), symbol.filled ? QBrush(colour) : QBrush(Qt::NoBrush), symbol.size);
}

// Ticks at round steps for the pixels the axis has.
class CTicker : public QCPAxisTicker {
public:
    explicit CTicker(QCPAxis* axis) : m_axis(axis) {}

protected:
    double getTickStep(const QCPRange& range) override
    {
        // Ticks are placed before the plot lays its areas out, so the size
        // comes from the whole plot: its width, or its height shared by the areas.
        const QRect v = m_axis->parentPlot()->viewport();
        // At least one area is assumed, as the count divides the height below.
        const int areas = std::max(m_axis->parentPlot()->axisRectCount(), 1);
        // The height is shared evenly and then scaled by 8/5, so a vertical axis reports more
        // pixels than it has: a plot 600 high with two areas gives 480 / 2 * 8 / 5 = 384. The
        // arithmetic is in integers, from left to right.
        const int pixels = m_axis->orientation() == Qt::Horizontal ? v.width() - 100 : (v.height() - 120) / areas * 8 / 5;
        const double step = TickStep(range.lower, range.upper, pixels);
        // When no positive step comes back, the library's own choice is used, since a zero step
        // could not advance along the axis.
        return step > 0 ? step : QCPAxisTicker::getTickStep(range);
    }
    // No minor ticks: the base class would otherwise choose a number of them for each step.
    int getSubTickCount(double) override { return 0; }

private:
    QCPAxis* m_axis;
};

// The texts at the points of a bar chart. A text wider than its point's share
// of the axis goes on two lines, so that neighbouring texts do not run together.
class CPointLabelTicker : public QCPAxisTickerText {
public:
    explicit CPointLabelTicker(QCPAxis* axis) : m_axis(axis) {}

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override
    {
        const QString text = QCPAxisTickerText::getTickLabel(tick, locale, formatChar, precision);
        // As for the ticks, the share comes from the whole plot's width: the areas are not laid out yet.
        const double share = (m_axis->parentPlot()->viewport().width() - 100) / std::max(m_axis->range().size(), 1.0);
        // Texts that already hold a line break are left alone. With 10 points in a plot 900 wide
        // the share is 800 / 10 = 80 pixels, so a text of up to 74 stays on one line; zooming in
        // makes the share larger and can bring a broken text back to one line.
        if (text.contains(QLatin1Char('\n')) || QFontMetrics(m_axis->tickLabelFont()).horizontalAdvance(text) + 6 <= share)
            return text;
        return ToQString(BreakAtMiddleBlank(FromQString(text)));
    }

private:
    QCPAxis* m_axis;
};

// A plot that zooms by the dragged rectangle, places the cursor on a click and
// goes home on a double click.
class CChartPlot : public QCustomPlot {
public:
    CChartPlot(QWidget* parent, std::function<void(QPointF)> click, std::function<void()> home)
        : QCustomPlot(parent), m_click(std::move(click)), m_home(std::move(home))
    {
    }

protected:
    void processRectZoom(QRect rect, QMouseEvent* event) override
    {
        // A drag under 4 pixels in both directions is taken as a click and moves the cursor
        // instead of zooming into a sliver of the range. A rectangle 2 wide and 50 high still
        // zooms.
        if (rect.width() < 4 && rect.height() < 4) {
            m_click(event->position());
            return;
        }
        QCustomPlot::processRectZoom(rect, event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QCustomPlot::mouseDoubleClickEvent(event);
        m_home();
    }

private:
    std::function<void(QPointF)> m_click;
    std::function<void()> m_home;
};

// One plot area with its axes, which belong to the axis rect. The map is ordered by model index,
// so y.begin() is the area's own left axis and the overlaid right axes follow it; it is never
// empty once the area is in m_areas.
struct Area {
    QCPAxisRect* rect{nullptr};
    QCPAxis* x{nullptr};
    std::map<int, QCPAxis*> y; // by the model's axis index
    int firstAxis{0};
    // Moved down when legend rows are inserted above the area.
    int row{0}; // in the plot's layout
};

// Ties a plottable to the series it shows. The plot owns the plottable and Show clears both
// together, so the pointer is valid for as long as the entry is in m_curves.
struct Curve {
    QCPAbstractPlottable* plottable{nullptr};
    std::size_t series{0};
    // Tells Reduce which class to cast the plottable to: QCPGraph when set, QCPCurve when neither
    // this nor bars is set.
    bool graph{false};
    bool bars{false};
    // Points left after the latest reduction; stays 0 for bars, which Reduce passes over.
    std::size_t drawn{0};
};

} // namespace

class CPlot2D::CImpl {
public:
    explicit CImpl(QWidget* parent)
        : m_plot(new CChartPlot(
              parent, [this](QPointF p) { PlaceCursor(p.x(), p.y()); }, [this] { ResetZoom(); }))
    {
        m_plot->setInteractions(QCP::iRangeZoom);
        m_plot->setSelectionRectMode(QCP::srmZoom);
        m_plot->setAntialiasedElements(QCP::aeNone);
        // These two layers enclose the curves: what is on chartBack is painted over the grid but
        // under the curves, what is on chartFront over the curves. Show puts its layers there by
        // name, so they must exist first.
        m_plot->addLayer("chartBack", m_plot->layer("main"), QCustomPlot::limBelow);
        m_plot->addLayer("chartFront", m_plot->layer("main"), QCustomPlot::limAbove);
        // The signal comes after the axis rects have their final size and before the curves are
        // painted, so the reduction can use true pixel sizes and its result appears in the same
        // replot.
        QObject::connect(m_plot, &QCustomPlot::afterLayout, m_plot, [this] { Reduce(); });
    }

    void Show(std::shared_ptr<const ChartModel> shown, const ViewOptions& options);
    void ResetZoom();
    bool PlaceCursor(double px, double py);
    void Reduce();
    void DrawAnnotations(QCPPainter* painter, const Area& area, bool front) const;
    void DrawContour(QCPPainter* painter, const Area& area) const;

    // Parented to the widget given to the constructor; nothing in this class deletes it.
    CChartPlot* m_plot;
    // The chart's own model, shared: the curves are not copied for drawing.
    std::shared_ptr<const ChartModel> m_model{std::make_shared<const ChartModel>()};
    ViewOptions m_options;
    std::vector<Area> m_areas;
    std::vector<Curve> m_curves;
    // Owned here. Each captures a pointer to an element of m_areas, so Show deletes them before it
    // clears that vector.
    std::vector<QCPLayerable*> m_layers;
    QCPMarginGroup* m_margins{nullptr};
    // Bands and level lines are traced once per Show in data coordinates and turned into pixels at
    // each drawing, so a zoom needs no new tracing.
    std::vector<BandPolygon> m_bands;
    std::vector<LevelSegment> m_levelLines;
    // Indices into the model's series and their points; a negative curve means no cursor.
    // DrawAnnotations reads the point without a check of its own, so Show drops a cursor that the
    // new model has no point for.
    CursorPoint m_cursor;
    std::function<void(CursorPoint)> m_cursorHandler;
    // Home ranges: X, and each axis of the model.
    QCPRange m_homeX;
    // Indexed by model axis, not by area, as an overlaid axis has a range of its own.
    std::vector<QCPRange> m_homeY;

private:
    int AreaOfAxis(int axis) const;
    QCPAxis* AxisOf(int axis) const;
    void ComputeHomeRanges();
};

namespace {

// A layer of the plot area that calls back into the chart to draw.
class CAreaLayer : public QCPLayerable {
public:
    // The base constructor enters the object into the named layer, where objects are drawn in the
    // order they were added.
    CAreaLayer(QCustomPlot* plot, const QString& layer, QCPAxisRect* rect, std::function<void(QCPPainter*)> draw)
        : QCPLayerable(plot, layer), m_rect(rect), m_draw(std::move(draw))
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(true); }
    // The colour scale stands in the margin outside the axis rect and would be cut away by the
    // normal clipping, so it asks for the whole viewport.
    QRect clipRect() const override { return m_clip ? m_rect->rect() : mParentPlot->viewport(); }
    void draw(QCPPainter* painter) override { m_draw(painter); }

public:
    void setClipToAxisRect(bool clip) { m_clip = clip; }

private:
    bool m_clip{true};
    QCPAxisRect* m_rect;
    std::function<void(QCPPainter*)> m_draw;
};

void StyleAxis(QCPAxis* axis, const ChartModel& model, const ViewOptions& options)
{
    const QColor fore = Colour(model.graphFore);
    const QColor text = Colour(model.deskFore);
    axis->setBasePen(QPen(fore));
    axis->setTickPen(QPen(fore));
    axis->setSubTickPen(QPen(fore));
    axis->setTickLabelColor(text);
    axis->setLabelColor(text);
    QColor grid = fore;
    grid.setAlpha(70);
    axis->grid()->setPen(QPen(grid, 1, Qt::DotLine));
    // Without a pen of its own the zero line is drawn as an ordinary grid line.
    axis->grid()->setZeroLinePen(Qt::NoPen);
    axis->setNumberFormat(QString(QChar(options.numberFormat)));
    axis->setNumberPrecision(options.numberPrecision);
    // Every axis needs its own ticker because the ticker holds the axis it measures. Show replaces
    // this one on the X axis when the points have texts.
    axis->setTicker(QSharedPointer<QCPAxisTicker>(new CTicker(axis)));
}

bool IsBars(int method)
{
    return method == METHOD_BARS || method == METHOD_STACKED_BARS || method == METHOD_GROUPED_BARS;
}

// Widens a range that starts at +infinity and -infinity. NaN and infinite values are ignored, so a
// range that met no finite value keeps low above high, which Padded recognises as empty.
void Grow(double& low, double& high, double v)
{
    if (std::isfinite(v)) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
}

// Makes a usable axis range from collected limits: an empty one becomes 0 to 1, and a single value
// gets a tenth of itself on each side (5 gives 4.5 to 5.5, 0 gives -1 to 1). Otherwise pad is a
// fraction of the span: 0 to 10 with 0.05 gives -0.5 to 10.5.
QCPRange Padded(double low, double high, double pad)
{
    if (!(low <= high))
        return QCPRange(0, 1);
    if (low == high) {
        const double d = low == 0 ? 1.0 : std::abs(low) * 0.1;
        return QCPRange(low - d, high + d);
    }
    const double d = (high - low) * pad;
    return QCPRange(low - d, high + d);
}

} // namespace

int CPlot2D::CImpl::AreaOfAxis(int axis) const
{
    for (std::size_t a = 0; a < m_areas.size(); ++a)
        if (m_areas[a].y.count(axis) != 0)
            return static_cast<int>(a);
    // An axis found in no area falls back to the first one. AxisOf indexes m_areas with this
    // result, so there must be at least one area, which Show ensures before it uses either.
    return 0;
}

QCPAxis* CPlot2D::CImpl::AxisOf(int axis) const
{
    const Area& area = m_areas[static_cast<std::size_t>(AreaOfAxis(axis))];
    const auto it = area.y.find(axis);
    return it != area.y.end() ? it->second : area.y.begin()->second;
}

void CPlot2D::CImpl::Show(std::shared_ptr<const ChartModel> shown, const ViewOptions& options)
{
    // Every area needs a vertical axis: a model without one gets a plain one.
    if (shown->axes.empty()) {
        // The caller's model is shared and const, so the axis is added to a copy.
        auto withAxis = std::make_shared<ChartModel>(*shown);
        withAxis->axes.push_back({});
        shown = std::move(withAxis);
    }
    m_model = std::move(shown);
    const ChartModel& model = *m_model;
    m_options = options;
    // The cursor stays on its point while the chart is refilled (as when a
    // view labels the point the cursor reached).
    if (m_cursor.curve >= static_cast<int>(model.series.size()) ||
        (m_cursor.curve >= 0 && m_cursor.point >= static_cast<int>(model.series[static_cast<std::size_t>(m_cursor.curve)].x.size())))
        m_cursor = {};
    // The order matters: the plottables refer to axes, and the layers to the axis rects and to
    // m_areas, so both go before the areas are forgotten and the layout deletes the rects.
    m_plot->clearPlottables();
    m_plot->clearItems();
    for (QCPLayerable* layer : m_layers)
        delete layer;
    m_layers.clear();
    m_curves.clear();
    m_areas.clear();
    m_plot->plotLayout()->clear();
    delete m_margins;
    // Shared by the rects of all areas, so that their left and right edges line up however wide
    // each area's numbers are.
    m_margins = new QCPMarginGroup(m_plot);
    m_plot->setBackground(QBrush(Colour(model.deskBack)));

    QCPLayoutGrid* layout = m_plot->plotLayout();
    int row = 0;
    const auto addText = [&](const std::string& text, int points, bool bold, QColor colour) {
        auto* element = new QCPTextElement(m_plot, ToQString(text), QFont("DejaVu Sans", points, bold ? QFont::Bold : QFont::Normal));
        element->setTextColor(colour);
        layout->addElement(row, 0, element);
        // The stretch factor must be positive; a tiny one leaves the row at the height its text
        // needs and gives the rest to the plot areas.
        layout->setRowStretchFactor(row, 0.001);
        ++row;
    };
    const QColor text = Colour(model.deskFore);
    if (!model.title.empty())
        addText(model.title, 12, true, text);
    if (!model.subtitle.empty())
        addText(model.subtitle, 10, false, text);
    for (const std::string& extra : model.extraTitles) {
        // An extra title goes through the marker text parser, which supplies the bold flag along
        // with the text to show.
        const MarkerText t = ParseMarkerText(extra);
        addText(t.text, 10, t.bold, text);
    }
    if (!model.error.empty())
        addText(model.error, 9, false, QColor(200, 0, 0));

    // One plot area per axis and the axes drawn over it.
    for (std::size_t k = 0; k < m_model->axes.size(); ++k) {
        const AxisModel& axis = m_model->axes[k];
        // The first axis opens an area even when it is marked as an overlay, so m_areas.back() in
        // the other branch has an element.
        if (k == 0 || !axis.overlaysPrevious) {
            Area area;
            area.rect = new QCPAxisRect(m_plot, true);
            layout->addElement(row, 0, area.rect);
            // The model's heights are relative: an area with 2 gets about twice the room of one
            // with 1.
            layout->setRowStretchFactor(row, axis.height);
            area.row = row;
            ++row;
            // On the bottom layer, so that what stands behind the curves is drawn over the area's background.
            area.rect->setLayer("background");
            area.rect->setBackground(QBrush(Colour(model.graphBack)));
            area.rect->setMarginGroup(QCP::msLeft | QCP::msRight, m_margins);
            area.x = area.rect->axis(QCPAxis::atBottom);
            area.y[static_cast<int>(k)] = area.rect->axis(QCPAxis::atLeft);
            area.firstAxis = static_cast<int>(k);
            m_areas.push_back(std::move(area));
        } else {
            Area& area = m_areas.back();
            // The first overlay takes the right axis every rect is created with, which is hidden
            // until now; further overlays add more axes outside it.
            QCPAxis* right = area.y.size() == 1 ? area.rect->axis(QCPAxis::atRight) : area.rect->addAxis(QCPAxis::atRight);
            right->setVisible(true);
            area.y[static_cast<int>(k)] = right;
        }
    }
    for (std::size_t a = 0; a < m_areas.size(); ++a) {
        Area& area = m_areas[a];
        const bool last = a + 1 == m_areas.size();
        StyleAxis(area.x, model, options);
        area.x->grid()->setVisible(model.verticalGrid);
        // The areas share one X range, so the numbers and the X label stand under the lowest area
        // only.
        area.x->setTickLabels(last);
        if (last)
            area.x->setLabel(ToQString(model.xLabel));
        if (!model.pointLabels.empty()) {
            auto ticker = QSharedPointer<CPointLabelTicker>::create(area.x);
            // Texts stand at 1, 2, 3 and so on, which matches the home range of 0.5 to n + 0.5 set
            // in ComputeHomeRanges.
            for (std::size_t i = 0; i < model.pointLabels.size(); ++i)
                ticker->addTick(static_cast<double>(i + 1), ToQString(model.pointLabels[i]));
            area.x->setTicker(ticker);
            area.x->grid()->setVisible(false);
        }
        QList<QCPAxis*> zoomAxes{area.x};
        for (const auto& [index, axis] : area.y) {
            StyleAxis(axis, model, options);
            // Overlaid axes have other tick steps, and a second set of horizontal lines would not
            // match the first.
            axis->grid()->setVisible(model.horizontalGrid && index == area.firstAxis);
            axis->setLabel(ToQString(m_model->axes[static_cast<std::size_t>(index)].label));
            zoomAxes.push_back(axis);
        }
        // With the overlaid axes included, curves on left and right axes keep their place relative
        // to each other when the user zooms.
        area.rect->setRangeZoomAxes(zoomAxes);
        QCPAxis* x = area.x;
        // A zoom in one area is carried to the others. Setting a range emits this signal again
        // from the other axis; the comparison ends the exchange once all ranges are equal.
        QObject::connect(x, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), m_plot, [this, x](const QCPRange& r) {
            for (Area& other : m_areas)
                if (other.x != x && other.x->range() != r)
                    other.x->setRange(r);
        });
    }

    // The curves' names under the plot; with several plot areas each area's own under it, so that the names
    // of one area are not taken for another's.
    std::vector<QCPLegend*> legends(m_areas.size(), nullptr);
    // A named curve goes into its own area's legend only, not into the plot's first.
    m_plot->setAutoAddPlottableToLegend(false);
    if (model.legend && !options.hideLegend && !m_areas.empty()) {
        const auto addLegend = [&](int at) {
            auto* legend = new QCPLegend;
            layout->addElement(at, 0, legend);
            layout->setRowStretchFactor(at, 0.001);
            legend->setLayer("legend");
            legend->setFillOrder(QCPLegend::foColumnsFirst);
            // Four names to a row, then a new row.
            legend->setWrap(4);
            legend->setBrush(QBrush(Colour(model.deskBack)));
            legend->setBorderPen(Qt::NoPen);
            legend->setTextColor(text);
            legend->setMargins(QMargins(7, 2, 7, 4));
            return legend;
        };
        if (m_areas.size() == 1) {
            legends.front() = addLegend(row);
        } else {
            // From the bottom up, because an inserted row shifts what lies below it while the
            // stored rows of the areas above stay right. Areas at rows 1, 2 and 3 end at 1, 3 and
            // 5 with their legends at 2, 4 and 6, hence the correction by the area's index below.
            for (std::size_t a = m_areas.size(); a-- > 0;) {
                layout->insertRow(m_areas[a].row + 1);
                legends[a] = addLegend(m_areas[a].row + 1);
            }
            for (std::size_t a = 0; a < m_areas.size(); ++a)
                m_areas[a].row += static_cast<int>(a);
            row += static_cast<int>(m_areas.size()) - 1;
        }
        ++row;
    }

    // Curves and bars.
    std::map<int, QCPBars*> stackTop;
    // Both maps are keyed by the model's axis, so bars are stacked or set side by side only with
    // bars of the same axis.
    std::map<int, QCPBarsGroup*> groups;
    for (std::size_t s = 0; s < m_model->series.size(); ++s) {
        const Series& series = m_model->series[s];
        // An axis number beyond the last one means the last axis; ComputeHomeRanges limits it the
        // same way, so the range belongs to the axis the curve is drawn on.
        const int axisIndex = std::min<int>(series.axis, static_cast<int>(m_model->axes.size()) - 1);
        Area& area = m_areas[static_cast<std::size_t>(AreaOfAxis(axisIndex))];
        QCPAxis* yAxis = AxisOf(axisIndex);
        const QColor colour = Colour(series.colour);
        Curve curve;
        curve.series = s;
        if (IsBars(series.method)) {
            auto* bars = new QCPBars(area.x, yAxis);
            QVector<double> keys, values;
            for (std::size_t i = 0; i < series.x.size(); ++i)
                if (std::isfinite(series.x[i]) && std::isfinite(series.y[i]))
                    keys.push_back(series.x[i]), values.push_back(series.y[i]);
            // Bars get their data here once and for all, unlike the line curves, which wait for
            // Reduce.
            bars->setData(keys, values, true);
            bars->setBrush(QBrush(colour));
            bars->setPen(QPen(colour.darker(130)));
            const bool overlay = m_model->axes[static_cast<std::size_t>(axisIndex)].overlaysPrevious;
            const bool underOverlay = area.y.size() > 1 && !overlay;
            // Widths are in units of X, where neighbouring points are 1 apart. A bar on an
            // overlaid axis is narrow and the one on the area's first axis fills its place, so
            // both can be seen.
            bars->setWidth(overlay ? 0.4 : underOverlay ? 1.0 : 0.7);
            if (series.method == METHOD_STACKED_BARS) {
                if (QCPBars* top = stackTop[axisIndex])
                    bars->moveAbove(top);
                stackTop[axisIndex] = bars;
            } else {
                const AxisModel& a = m_model->axes[static_cast<std::size_t>(axisIndex)];
                if (a.curveCount > 1) {
                    QCPBarsGroup*& group = groups[axisIndex];
                    if (group == nullptr)
                        group = new QCPBarsGroup(m_plot);
                    // Replaces the width chosen above, so that the group together takes about 0.7:
                    // three curves get 0.23 each.
                    bars->setWidth(0.7 / a.curveCount);
                    bars->setBarsGroup(group);
                }
            }
            curve.plottable = bars;
            curve.bars = true;
        } else {
            // A QCPGraph orders its data by X and would tangle a curve that runs backwards, such
            // as a closed loop; those go to a QCPCurve, which joins the points in the order of a
            // separate parameter.
            const bool sorted = IsNonDecreasing(series.x);
            QPen pen = PenOf(series.colour, series.lineType);
            const bool points = series.method == METHOD_POINTS || series.method == METHOD_LINES_POINTS;
            Symbol symbol = SymbolOf(series.pointType);
            // A method that shows points needs something to draw. Without this fallback a series
            // of points only, whose type has no symbol, would be invisible.
            if (points && symbol.shape == Symbol::Shape::None)
                symbol = SymbolOf(4);
            if (sorted) {
                QCPGraph* graph = m_plot->addGraph(area.x, yAxis);
                // Reduce already thins the data to the pixels, so the library's own sampling is
                // not wanted on top. The graph stays empty until the first layout.
                graph->setAdaptiveSampling(false);
                graph->setPen(pen);
                graph->setLineStyle(series.method == METHOD_POINTS ? QCPGraph::lsNone : QCPGraph::lsLine);
                graph->setScatterStyle(ScatterOf(symbol, colour));
                curve.plottable = graph;
                curve.graph = true;
            } else {
                auto* line = new QCPCurve(area.x, yAxis);
                line->setPen(pen);
                line->setLineStyle(series.method == METHOD_POINTS ? QCPCurve::lsNone : QCPCurve::lsLine);
                line->setScatterStyle(ScatterOf(symbol, colour));
                curve.plottable = line;
            }
        }
        curve.plottable->setName(ToQString(series.label));
        QCPLegend* legend = legends[static_cast<std::size_t>(AreaOfAxis(axisIndex))];
        // The pointer is null when legends are off, and a series without a name gets no entry.
        if (legend != nullptr && !series.label.empty())
            curve.plottable->addToLegend(legend);
        // One entry per series in the model's order; DrawnPointCounts relies on this for the order
        // of its result.
        m_curves.push_back(curve);
    }

    // Contour bands and lines, reference lines, markers and the cursor, per area.
    if (m_model->contour)
        m_bands = TraceBands(ContourView(*m_model->contour), m_model->contourLevels.levels),
        m_levelLines = m_model->contourLevels.lines ? TraceLevels(ContourView(*m_model->contour), m_model->contourLevels.levels)
                                                   : std::vector<LevelSegment>{};
    else
        m_bands.clear(), m_levelLines.clear();
    if (m_model->contour && m_model->contourLevels.legend && !m_areas.empty()) {
        // Room for the colour scale at the right of the plot area.
        QCPAxisRect* rect = m_areas.front().rect;
        // The right margin leaves automatic sizing and is fixed at 80 pixels; the scale uses a
        // strip of 70 that starts 10 beyond the rect. The zeros for the other sides are
        // recalculated at layout.
        rect->setAutoMargins(QCP::msLeft | QCP::msTop | QCP::msBottom);
        rect->setMargins(QMargins(0, 0, 80, 0));
        auto* scale = new CAreaLayer(m_plot, "chartFront", rect, [this, rect](QCPPainter* p) {
            const QRect r = rect->rect();
            DrawLevelLegend(*p, QRect(r.right() + 10, r.top(), 70, r.height()), m_model->contourLevels, *m_model);
        });
        scale->setClipToAxisRect(false);
        m_layers.push_back(scale);
    }
    for (std::size_t a = 0; a < m_areas.size(); ++a) {
        const Area* area = &m_areas[a];
        // The contour belongs to the first area. It is added before the annotations of the same
        // layer, so that lines set behind the curves are still painted over the filled bands.
        if (m_model->contour && a == 0)
            m_layers.push_back(new CAreaLayer(m_plot, "chartBack", area->rect, [this, area](QCPPainter* p) { DrawContour(p, *area); }));
        // The captured pointer holds because m_areas is complete by now and does not change until
        // the next Show, which deletes the layers first.
        m_layers.push_back(new CAreaLayer(m_plot, "chartBack", area->rect,
                                          [this, area](QCPPainter* p) { DrawAnnotations(p, *area, false); }));
        m_layers.push_back(new CAreaLayer(m_plot, "chartFront", area->rect,
                                          [this, area](QCPPainter* p) { DrawAnnotations(p, *area, true); }));
    }
    // Needs m_areas, and ResetZoom needs its result. The replot at the end of ResetZoom also
    // brings the first Reduce, so every Show returns the view to its home ranges with the curves
    // filled.
    ComputeHomeRanges();
    ResetZoom();
}

void CPlot2D::CImpl::ComputeHomeRanges()
{
    const bool bars = m_model->IsBarChart() || !m_model->pointLabels.empty();
    double xLow = kInf, xHigh = -kInf;
    std::vector<double> yLow(m_model->axes.size(), kInf), yHigh(m_model->axes.size(), -kInf);
    std::size_t points = m_model->pointLabels.size();
    // Stacked bars reach the sum of their values.
    std::map<std::pair<int, std::size_t>, double> stackUp, stackDown;
    for (const Series& s : m_model->series) {
        const auto axis = static_cast<std::size_t>(std::min<int>(s.axis, static_cast<int>(m_model->axes.size()) - 1));
        points = std::max(points, s.x.size());
        for (std::size_t i = 0; i < s.x.size(); ++i) {
            // A point without a finite value is not drawn, so its X must not widen the range
            // either.
            if (!std::isfinite(s.y[i]))
                continue;
            Grow(xLow, xHigh, s.x[i]);
            double top = s.y[i];
            if (s.method == METHOD_STACKED_BARS) {
                // Positive and negative values are summed apart for each axis and point: 3, -1 and
                // 2 at one point reach from -1 up to 5.
                double& sum = (s.y[i] >= 0 ? stackUp : stackDown)[{static_cast<int>(axis), i}];
                sum += s.y[i];
                top = sum;
            }
            Grow(yLow[axis], yHigh[axis], top);
            // Bars grow from zero, so zero has to be inside the range whatever the values are.
            if (IsBars(s.method))
                Grow(yLow[axis], yHigh[axis], 0.0);
        }
    }
    if (m_model->contour)
        for (std::size_t i = 0; i < m_model->contour->x.size(); ++i) {
            Grow(xLow, xHigh, m_model->contour->x[i]);
            // Axis 0, as the contour is drawn in the first area on its first axis.
            Grow(yLow[0], yHigh[0], m_model->contour->y[i]);
        }
    for (const RefLine& line : m_model->lines) {
        if (line.horizontal)
            for (const Area& area : m_areas)
                Grow(yLow[static_cast<std::size_t>(area.firstAxis)], yHigh[static_cast<std::size_t>(area.firstAxis)], line.position);
        else
            Grow(xLow, xHigh, line.position);
    }
    // Markers stand inside the ranges too.
    for (const Marker& m : m_model->markers) {
        if (!std::isfinite(m.x) || !std::isfinite(m.y))
            continue;
        Grow(xLow, xHigh, m.x);
        const auto axis = static_cast<std::size_t>(std::clamp<int>(m.axis, 0, static_cast<int>(m_model->axes.size()) - 1));
        Grow(yLow[axis], yHigh[axis], m.y);
    }
    if (bars) {
        // Half a place is left on each side for the width of the outer bars: five points give 0.5
        // to 5.5.
        m_homeX = QCPRange(0.5, static_cast<double>(std::max<std::size_t>(points, 1)) + 0.5);
    } else {
        // No padding along X, so curves run from edge to edge.
        m_homeX = Padded(xLow, xHigh, 0.0);
    }
    // Each limit set in the model replaces its own end only; the other end still comes from the
    // data.
    if (m_model->xRange.min)
        m_homeX.lower = *m_model->xRange.min;
    if (m_model->xRange.max)
        m_homeX.upper = *m_model->xRange.max;
    m_homeY.clear();
    for (std::size_t k = 0; k < m_model->axes.size(); ++k) {
        QCPRange r = Padded(yLow[k], yHigh[k], m_model->contour ? 0.0 : 0.05);
        // Takes back the padding below zero, so that bars stand on the axis: 0 to 10 was padded to
        // -0.5 to 10.5 and becomes 0 to 10.5. An axis without data still has an infinite low and
        // is left out.
        if (bars && yLow[k] >= 0 && std::isfinite(yLow[k]))
            r.lower = 0;
        if (m_model->axes[k].range.min)
            r.lower = *m_model->axes[k].range.min;
        if (m_model->axes[k].range.max)
            r.upper = *m_model->axes[k].range.max;
        // One fixed limit can lie beyond the data. With a minimum of 20 and data up to 10 the
        // range would be 20 to 10.5; it becomes 18 to 22 instead, around the lower limit.
        if (!(r.lower < r.upper))
            r = Padded(r.lower, r.lower, 0);
        m_homeY.push_back(r);
    }
}

void CPlot2D::CImpl::ResetZoom()
{
    for (Area& area : m_areas) {
        area.x->setRange(m_homeX);
        for (const auto& [index, axis] : area.y)
            axis->setRange(m_homeY[static_cast<std::size_t>(index)]);
    }
    // One replot after all ranges are set; its layout pass runs Reduce for the new ranges.
    m_plot->replot();
}

// Starts from the model's full series each time, so detail dropped at one zoom comes back at the
// next.
void CPlot2D::CImpl::Reduce()
{
    for (Curve& curve : m_curves) {
        if (curve.bars)
            continue;
        const Series& s = m_model->series[curve.series];
        QCPAxis* x = curve.plottable->keyAxis();
        QCPAxis* y = curve.plottable->valueAxis();
        const QRect r = x->axisRect()->rect();
        // The sizes are held at 1 or more, as the rect can be empty when the plot is very small.
        const ReducedCurve reduced = ReduceForDrawing(s.x, s.y, x->range().lower, x->range().upper, y->range().lower,
                                                      y->range().upper, std::max(r.width(), 1), std::max(r.height(), 1));
        const QVector<double> keys(reduced.x.begin(), reduced.x.end());
        const QVector<double> values(reduced.y.begin(), reduced.y.end());
        if (curve.graph) {
            static_cast<QCPGraph*>(curve.plottable)->setData(keys, values, true);
        } else {
            // The running index serves as the curve's parameter, which keeps the points in the
            // order of the series although X goes back and forth.
            QVector<double> order(keys.size());
            for (int i = 0; i < order.size(); ++i)
                order[i] = i;
            static_cast<QCPCurve*>(curve.plottable)->setData(order, keys, values, true);
        }
        curve.drawn = reduced.x.size();
    }
}

void CPlot2D::CImpl::DrawContour(QCPPainter* painter, const Area& area) const
{
    QCPAxis* x = area.x;
    QCPAxis* y = area.y.begin()->second;
    const LevelSet& levels = m_model->contourLevels;
    const auto pixel = [&](const GridPoint& p) { return QPointF(x->coordToPixel(p.u), y->coordToPixel(p.v)); };
    if (levels.fill) {
        painter->setPen(Qt::NoPen);
        for (const BandPolygon& band : m_bands) {
            QPolygonF polygon;
            for (const GridPoint& p : band.points)
                polygon << pixel(p);
            // Bands beyond the last colour repeat it: with three colours, band 5 uses index 2.
            // With no colours the subtraction wraps to the largest number, but the index is not
            // used then and the band is grey.
            const std::size_t c = std::min<std::size_t>(static_cast<std::size_t>(band.band), levels.colours.size() - 1);
            const QColor colour = levels.colours.empty() ? QColor(Qt::gray) : Colour(levels.colours[c]);
            painter->setBrush(colour);
            // A hairline of the same colour closes the seams between neighbouring pieces.
            painter->setPen(QPen(colour, 1));
            painter->drawPolygon(polygon);
        }
    }
    if (!m_levelLines.empty()) {
        painter->setPen(QPen(Colour(m_model->graphFore), 1));
        for (const LevelSegment& s : m_levelLines)
            painter->drawLine(pixel(s.a), pixel(s.b));
    }
}

// Called twice per area, once for each layer. Reference lines and segments are drawn in the one
// call that matches linesInFront; markers, their texts and the cursor belong to the front call.
void CPlot2D::CImpl::DrawAnnotations(QCPPainter* painter, const Area& area, bool front) const
{
    const QRect rect = area.rect->rect();
    QCPAxis* x = area.x;
    QCPAxis* y0 = area.y.begin()->second;
    QFont font("DejaVu Sans", 8);
    // The base size is 8 points, so 150 percent gives 12.
    font.setPointSizeF(8.0 * m_model->markerTextPercent / 100.0);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    if (m_model->linesInFront == front) {
        for (const RefLine& line : m_model->lines) {
            painter->setPen(PenOf(line.colour, line.lineType));
            const MarkerText label = ParseMarkerText(line.text);
            if (line.horizontal) {
                const double py = y0->coordToPixel(line.position);
                painter->drawLine(QPointF(rect.left(), py), QPointF(rect.right(), py));
                if (!label.text.empty()) {
                    // The text needs a plain pen again, because the line's pen may be dashed or
                    // have no stroke at all.
                    painter->setPen(Colour(line.colour));
                    painter->drawText(QPointF(rect.left() + 3, py - 2), ToQString(label.text));
                }
            } else {
                const double px = x->coordToPixel(line.position);
                // Vertical lines run through every area, since all of them share the X range.
                painter->drawLine(QPointF(px, rect.top()), QPointF(px, rect.bottom()));
                if (!label.text.empty()) {
                    painter->setPen(Colour(line.colour));
                    painter->drawText(QPointF(px + 2, rect.top() + metrics.ascent() + 2), ToQString(label.text));
                }
            }
        }
        for (const Segment& s : m_model->segments) {
            // The address difference is the area's index, so the argument must be an element of
            // m_areas itself and not a copy.
            if (AreaOfAxis(s.axis) != static_cast<int>(&area - m_areas.data()))
                continue;
            QCPAxis* y = AxisOf(s.axis);
            painter->setPen(QPen(Colour(s.colour), 1.5));
            painter->drawLine(QPointF(x->coordToPixel(s.x1), y->coordToPixel(s.y1)),
                              QPointF(x->coordToPixel(s.x2), y->coordToPixel(s.y2)));
        }
    }
    if (!front)
        return;
    // Markers with their texts always stand in front of the data; a text
    // does not cover the texts drawn before it, and one that another marker
    // at (within 3 pixels of) the same point shows already (curves that start
    // at one point) is not shown again.
    std::vector<QRectF> placed;
    std::vector<std::pair<QPointF, std::string>> shown;
    for (const Marker& m : m_model->markers) {
        if (AreaOfAxis(m.axis) != static_cast<int>(&area - m_areas.data()))
            continue;
        QCPAxis* y = AxisOf(m.axis);
        const QPointF at(x->coordToPixel(m.x), y->coordToPixel(m.y));
        const QColor colour = Colour(m.colour);
        const Symbol symbol = SymbolOf(m.type);
        if (symbol.shape != Symbol::Shape::None) {
            const QCPScatterStyle style = ScatterOf(symbol, colour);
            style.applyTo(painter, QPen(colour));
            style.drawShape(painter, at);
        }
        const MarkerText label = ParseMarkerText(m.text);
        if (label.text.empty())
            continue;
        const bool again = std::any_of(shown.begin(), shown.end(), [&](const auto& s) {
            return s.second == label.text && std::abs(s.first.x() - at.x()) <= 3.0 && std::abs(s.first.y() - at.y()) <= 3.0;
        });
        if (again)
            continue;
        shown.emplace_back(at, label.text);
        QFont f = font;
        f.setBold(label.bold);
        painter->setFont(f);
        painter->setPen(colour);
        const QString t = ToQString(label.text);
        const QFontMetricsF fm(f);
        // Half the symbol and 3 pixels more: a symbol of size 8 keeps the text 7 pixels away. Zero
        // tells PlaceMarkerLabel that there is no symbol, and a centred text then stands on the
        // point.
        const double gap = symbol.shape == Symbol::Shape::None ? 0 : symbol.size / 2.0 + 3;
        const QRectF box = AvoidPlaced(PlaceMarkerLabel(at, QSizeF(fm.horizontalAdvance(t), fm.height()),
                                                        metrics.ascent(), gap, label.align, QRectF(rect)),
                                       placed, QRectF(rect));
        placed.push_back(box);
        // The box was placed with this same ascent, so the baseline falls where the placement
        // meant it to, for bold texts too.
        painter->drawText(QPointF(box.left(), box.top() + metrics.ascent()), t);
    }
    if (m_cursor.curve >= 0 && static_cast<std::size_t>(m_cursor.curve) < m_model->series.size()) {
        const Series& s = m_model->series[static_cast<std::size_t>(m_cursor.curve)];
        // The cursor appears in its series' area only. Nothing else follows in this call, so
        // returning is enough.
        if (AreaOfAxis(s.axis) != static_cast<int>(&area - m_areas.data()))
            return;
        QCPAxis* y = AxisOf(s.axis);
        const auto p = static_cast<std::size_t>(m_cursor.point);
        const QPointF at(x->coordToPixel(s.x[p]), y->coordToPixel(s.y[p]));
        painter->setPen(QPen(Colour(m_model->graphFore), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(at, 5, 5);
        const QString t = QString("%1, %2").arg(s.x[p], 0, 'g', 6).arg(s.y[p], 0, 'g', 6);
        // Room around the text for the frame; just the size is used, as the position comes from
        // PlaceCursorLabel.
        const QRectF box = QFontMetricsF(font).boundingRect(t).adjusted(-3, -2, 3, 2);
        const QRectF placed = PlaceCursorLabel(at, box.size(), QRectF(rect));
        painter->setFont(font);
        painter->setBrush(QColor(255, 255, 225));
        painter->drawRect(placed);
        painter->drawText(placed, Qt::AlignCenter, t);
    }
}

// Finds the data point nearest to a position in the plot's pixels and moves the cursor there. It
// searches the full series rather than the reduced points, so the index it stores is valid in the
// model.
bool CPlot2D::CImpl::PlaceCursor(double px, double py)
{
    // Distances are compared as squares, so this is a reach of 20 pixels. At equal distance the
    // point found first stays.
    double best = 20.0 * 20.0;
    CursorPoint found;
    for (const Curve& curve : m_curves) {
        const Series& s = m_model->series[curve.series];
        QCPAxis* x = curve.plottable->keyAxis();
        QCPAxis* y = curve.plottable->valueAxis();
        // Only curves of the area under the position count; a point just across the border of a
        // neighbouring area is not picked.
        if (!x->axisRect()->rect().contains(static_cast<int>(px), static_cast<int>(py)))
            continue;
        for (std::size_t i = 0; i < s.x.size(); ++i) {
            if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i]))
                continue;
            const double dx = x->coordToPixel(s.x[i]) - px;
            const double dy = y->coordToPixel(s.y[i]) - py;
            const double d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                found = {static_cast<int>(curve.series), static_cast<int>(i)};
            }
        }
    }
    // Nothing within reach: the old cursor stays and the handler is not called.
    if (found.curve < 0)
        return false;
    m_cursor = found;
    m_plot->replot();
    // Called last, when the cursor is stored and the loop over m_curves is over, so a handler may
    // call Show, which rebuilds that vector.
    if (m_cursorHandler)
        m_cursorHandler(found);
    return true;
}

CPlot2D::CPlot2D(QWidget* parent) : m_impl(std::make_unique<CImpl>(parent)) {}

CPlot2D::~CPlot2D() = default;

QCustomPlot* CPlot2D::Widget() const
{
    return m_impl->m_plot;
}

void CPlot2D::Show(std::shared_ptr<const ChartModel> model, const ViewOptions& options)
{
    m_impl->Show(std::move(model), options);
}

void CPlot2D::ResetZoom()
{
    m_impl->ResetZoom();
}

void CPlot2D::SetCursorHandler(std::function<void(CursorPoint)> handler)
{
    m_impl->m_cursorHandler = std::move(handler);
}

CursorPoint CPlot2D::GetCursor() const
{
    return m_impl->m_cursor;
}

bool CPlot2D::PlaceCursor(double x, double y)
{
    return m_impl->PlaceCursor(x, y);
}

void CPlot2D::Render(QPaintDevice& device, int width, int height, bool vector)
{
    QCPPainter painter(&device);
    if (vector) {
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
    }
    // Drawing lays the plot out for the given size, so Reduce runs again and the curves are
    // thinned for the output's pixels rather than the screen's.
    m_impl->m_plot->toPainter(&painter, width, height);
}

std::pair<double, double> CPlot2D::VisibleXRange() const
{
    if (m_impl->m_areas.empty())
        return {0.0, 0.0};
    // Any area would do, as their X ranges are kept equal. Before the first Show there is none,
    // and both ends are returned as 0.
    const QCPRange r = m_impl->m_areas.front().x->range();
    return {r.lower, r.upper};
}

std::vector<std::size_t> CPlot2D::DrawnPointCounts() const
{
    std::vector<std::size_t> counts;
    // A line curve reports what the latest layout left, which changes with zoom and size; bars are
    // not reduced and report the length of their series.
    for (const Curve& c : m_impl->m_curves)
        counts.push_back(c.bars ? m_impl->m_model->series[c.series].x.size() : c.drawn);
    return counts;
}

} // namespace platform::chart
