// The grid of the test specification dialog.
#pragma once

#include "platform/grid/UGCtrl.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace yqres {

class CSpecification;

// The dialog attaches it to its placeholder and fills it with tables; the grid
// keeps a copy of the shown test and knows its dialog (not owned).
class CSpecificationGrid : public platform::grid::CUGCtrl {
public:
    // Column positions of the tables.
    static constexpr int kDescriptionCol = 0;
    static constexpr int kCodeCol = 1;
    static constexpr int kValueCol = 2;
    static constexpr int kDefinitionCol = 3;

    CSpecificationGrid() = default;

    // Each keeps the test and makes its kind the grid's (4, 16, 256); the other two stay.
    void SetBioTest(std::shared_ptr<yq::CBioTest> test);
    void SetComTest(std::shared_ptr<yq::CComTest> test);
    void SetVehicleTest(std::shared_ptr<yq::CVehicleTest> test);
    void SetSpecification(CSpecification* specification) { m_specification = specification; }

    // 0 until a test is given.
    int GetKind() const { return m_kind; }
    CSpecification* GetSpecification() const { return m_specification; }
    std::shared_ptr<yq::CBioTest> GetBioTest() const { return m_bioTest; }
    std::shared_ptr<yq::CComTest> GetComTest() const { return m_comTest; }
    std::shared_ptr<yq::CVehicleTest> GetVehicleTest() const { return m_vehicleTest; }

    // Context menu ids: the grid copies, and the vehicle test's record extracts.
    static constexpr int kClearCopy = 1000;
    static constexpr int kCopyAll = 1001;
    static constexpr int kCopyTitlesValues = 1002;
    static constexpr int kCopyAllPivot = 1003;
    static constexpr int kCopyTitlesValuesPivot = 1004;
    static constexpr int kCopyInformation = 1020;
    static constexpr int kTrackInformation = 1021;
    static constexpr int kTestInformation = 1022;
    static constexpr int kBarrierInformation = 1023;
    static constexpr int kInstrumentationInformation = 1024;
    static constexpr int kOccupantInformation = 1025;
    static constexpr int kRestraintInformation = 1026;
    static constexpr int kVehicleInformation = 1027;

    // Font, print margins, the side heading, hints and the context menu.
    void OnSetup() override;
    // Over a media number (row 1 coded CAMNO, REPNO or PHOTONO) posts the
    // number to the dialog (WM_OPEN_MEDIA); 0 when the cell holds no number.
    void OnCellDoubleClick(int col, long row);
    // The menu of the cell area for the test of the grid's kind; empty elsewhere.
    void BuildContextMenu(int col, long row, int section);
    // Puts the command's text on the clipboard; an empty text leaves it as it was.
    void HandleContextCommand(int col, long row, int section, int id);
    // The description over a code, the definition (or the value) over a value.
    bool GetHintText(int col, long row, int section, std::string* text) const;
    // Numbers by value for the numeric data types, texts by their bytes; missing cells last.
    static int CompareCells(const platform::grid::CUGCell* first, const platform::grid::CUGCell* second, int flags);

    // The text of a menu command (empty for an id that has none for the kind).
    std::string GetCommandText(int id) const;

    // The grid's cells as TAB-separated lines ended by LF (the heading row is never copied).
    void CopyAll(std::ostream& out) const;
    void CopyTitlesValues(std::ostream& out) const;
    void CopyAllPivot(std::ostream& out) const;
    void CopyTitlesValuesPivot(std::ostream& out) const;
    // The vehicle test's records: a header line and a line per record, nothing without them.
    void CopyTrackInformation(std::ostream& out) const;
    void CopyTestInformation(std::ostream& out) const;
    void CopyBarrierInformation(std::ostream& out) const;
    void CopyInstrumentationInformation(std::ostream& out) const;
    void CopyOccupantInformation(std::ostream& out) const;
    void CopyRestraintInformation(std::ostream& out) const;
    void CopyVehicleInformation(std::ostream& out) const;
    // The seven extracts in the menu's order of the report, each followed by an empty line but the last.
    void CopyInformation(std::ostream& out) const;

protected:
    void OnDClicked(int col, long row, const QRect& rect, const QPoint& point, bool processed) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* text) override;
    int OnSortEvaluate(const platform::grid::CUGCell* first, const platform::grid::CUGCell* second,
                       int flags) override;
    platform::grid::COLORREF OnGetDefBackColor(int section) override;

private:
    // Whether the grid holds the test of its kind.
    bool HasTest() const;

    CSpecification* m_specification{nullptr};
    int m_kind{0};
    std::shared_ptr<yq::CBioTest> m_bioTest;
    std::shared_ptr<yq::CComTest> m_comTest;
    std::shared_ptr<yq::CVehicleTest> m_vehicleTest;
};

} // namespace yqres
