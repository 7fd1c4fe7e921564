// The Opralind document: the batch of vehicle tests, their occupants in order, the exclusion messages and the
// occupants ticked for the chart.
#pragma once

#include "platform/ui/Document.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace yq {
class CVehicleTest;
namespace veh {
class COccupant;
}
} // namespace yq
namespace yqres {
class CBatchTestNumbers;
}

namespace opralind {

class COpralindDoc : public platform::ui::CDocument {
public:
    using Tests = std::vector<std::shared_ptr<yq::CVehicleTest>>;
    using Occupants = std::vector<std::shared_ptr<yq::veh::COccupant>>;
    using PlotPoints = std::vector<std::pair<double, double>>;

    COpralindDoc();
    ~COpralindDoc() override;

    // File Open: the batch dialog for the vehicle database; Cancel keeps everything.
    void OnFileOpen();
    void OnPageMarginSetup();
    bool HasTests() const;
    void ShowTestSpecification();
    void ShowErrorMessages();
    void ResetBatch();

    const std::shared_ptr<yqres::CBatchTestNumbers>& GetBatchDialog() const { return m_batchDialog; }
    const Tests& GetTests() const { return m_tests; }
    const Occupants& GetOccupants() const { return m_occupants; }
    std::vector<std::string>& GetMessages() { return m_messages; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    PlotPoints& GetPlotPoints() { return m_plotPoints; }
    const PlotPoints& GetPlotPoints() const { return m_plotPoints; }
    int GetDatabaseCode() const { return m_databaseCode; }
    // The chart the lower pane shows; 0 when there is none.
    std::uint64_t GetChart() const { return m_chart; }
    void SetChart(std::uint64_t chart) { m_chart = chart; }
    // Destroys the chart, if there is one; the handle becomes 0.
    void DestroyChart();
    void GetPageMargins(int& left, int& right, int& top, int& bottom) const;

    const double m_nullData{DBL_EPSILON};
    const std::string m_chartTitle{"Opralind System"};
    const std::string m_verticalLabel{"HIC 36"};
    const std::string m_horizontalLabel{"Chest G"};

private:
    std::uint64_t m_chart{0};
    std::vector<std::string> m_messages;
    std::shared_ptr<yqres::CBatchTestNumbers> m_batchDialog;
    Tests m_tests;
    Occupants m_occupants;
    PlotPoints m_plotPoints;
    int m_databaseCode{2};
    // Off: the dialog opens with the profile's margins; nothing sets it.
    bool m_marginDefaults{false};
    int m_margins[4]{0, 0, 0, 0};
};

} // namespace opralind
