// The Summary dialog: per test of the batch its channels, their data status and how its signals meet the other tests'.
#pragma once

#include "DB APP/Gilvarro/app/SummaryGrid.h"
#include "yqres/common/ResizeDlg.h"

#include <memory>
#include <vector>

namespace yq {
class CBioTest;
class CComTest;
class CVehicleTest;
} // namespace yq

namespace gilvarro {

// Dialog 129, resizable: the grid (1000) and OK. Exactly one of the setters
// hands over the tests and the database; without one the grid stays empty.
class CSummary : public CResizeDlg {
public:
    explicit CSummary(platform::ui::CWnd* parent = nullptr);
    ~CSummary() override;

    void SetBioTests(std::vector<std::shared_ptr<yq::CBioTest>> tests);
    void SetComTests(std::vector<std::shared_ptr<yq::CComTest>> tests);
    void SetVehTests(std::vector<std::shared_ptr<yq::CVehicleTest>> tests);
    int GetDatabaseCode() const { return m_databaseCode; }

    CSummaryGrid& GetGrid() { return m_grid; }

protected:
    bool OnInitDialog() override;
    void OnSize(platform::ui::UINT type, int cx, int cy) override;

private:
    template <class Test>
    void FillRows(const std::vector<std::shared_ptr<Test>>& tests);

    int m_databaseCode{2};
    CSummaryGrid m_grid;
    std::vector<std::shared_ptr<yq::CBioTest>> m_bioTests;
    std::vector<std::shared_ptr<yq::CComTest>> m_comTests;
    std::vector<std::shared_ptr<yq::CVehicleTest>> m_vehTests;
};

} // namespace gilvarro
