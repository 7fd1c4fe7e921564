// The chart view: the checked channels drawn as one chart, made anew on every change.
#pragma once

#include "platform/ui/View.h"

#include <string>
#include <vector>

namespace quorlex {

class CQuorlexDoc;

// The right pane. Hint 100 replaces the chart by a new one loaded with the
// document's arrays and texts; hint 200 makes the table layout; any other
// hint removes the chart. The chart's handle lives in the document, where
// the main frame's chart commands find it.
class CPlotView : public platform::ui::CView {
public:
    CQuorlexDoc* GetDocument() const;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;

    void CreateChart();
    void LoadChartData();
    void CreateTableChart();
    void FillTableChart();
    void DestroyChart();

    // The table layout's numbers.
    std::vector<std::string> m_columnLetters;
    std::vector<std::string> m_rowLabels;
    double m_columnWidth{0.0};
    int m_columnCount{0};
    double m_rowHeight{0.0};
    int m_rowCount{0};

private:
    void MakeChart(unsigned style);
};

} // namespace quorlex
