// The chart's own customisation dialog: titles, ranges, line widths, colours, legend, grid and number format.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

namespace platform::chart {

inline constexpr int IDD_CHART_CUSTOMIZE = 3950;
inline constexpr int IDC_CHART_TITLE = 1001;
inline constexpr int IDC_CHART_SUBTITLE = 1002;
inline constexpr int IDC_CHART_XLABEL = 1003;
inline constexpr int IDC_CHART_YLABEL = 1004;
inline constexpr int IDC_CHART_XAUTO = 1010;
inline constexpr int IDC_CHART_XMIN = 1011;
inline constexpr int IDC_CHART_XMAX = 1012;
inline constexpr int IDC_CHART_YAUTO = 1020;
inline constexpr int IDC_CHART_YMIN = 1021;
inline constexpr int IDC_CHART_YMAX = 1022;
inline constexpr int IDC_CHART_LINES_AS_SET = 1030; // then thin, medium, thick
inline constexpr int IDC_CHART_WHITE = 1040;        // then black background
inline constexpr int IDC_CHART_LEGEND = 1050;
inline constexpr int IDC_CHART_GRID = 1051;
inline constexpr int IDC_CHART_FORMAT_GENERAL = 1060; // then fixed, exponent
inline constexpr int IDC_CHART_DECIMALS = 1063;

// The settings the dialog edits; the chart fills them from its properties and takes them back on OK.
struct ChartSettings {
    std::string title, subtitle, xLabel, yLabel;
    bool xAuto{true};
    double xMin{0}, xMax{1};
    bool yAuto{true};
    double yMin{0}, yMax{1};
    int lines{0};      // 0 as set, 1 thin, 2 medium, 3 thick
    int background{0}; // 0 white, 1 black
    bool legend{true};
    bool grid{true};
    int format{0}; // 0 general, 1 fixed, 2 exponent
    int decimals{6};
};

class CCustomizeDialog : public platform::ui::CDialog {
public:
    explicit CCustomizeDialog(ChartSettings settings, platform::ui::CWnd* parent = nullptr);

    const ChartSettings& GetSettings() const { return m_settings; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void EnableRanges();

    ChartSettings m_settings;
};

} // namespace platform::chart
