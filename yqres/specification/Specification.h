// The test specification dialog: a loaded test's records as tables, one record type at a time.
#pragma once

#include "platform/ui/ToolTip.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yqres/common/ResizeDlg.h"
#include "yqres/specification/SpecificationGrid.h"
#include "yqres/specification/SpecificationRows.h"
#include "yqres/specification/SpecificationTests.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace yqres {

template <class T>
struct SRecordButton;

// A program gives the dialog its data agent (optional: only media files need
// it) and the test or tests of one database, then runs it modally. The record
// and media buttons form one radio group; a click on one empties the grid and
// builds that button's table. With two or more tests the spin button steps
// through them, keeping the checked table where the next test has its data.
// Nothing here throws to the caller: a record that is missing gives an empty
// table, and a test without its test record shows its other tables with an
// empty test-number cell.
class CSpecification : public CResizeDlg {
public:
    explicit CSpecification(platform::ui::CWnd* parent = nullptr);
    ~CSpecification() override;

    void SetDataAgent(std::shared_ptr<yq::CDataAgent> agent) { m_agent = std::move(agent); }
    // Each keeps the test or the list (empty entries left out) and sets the kind: 4, 16 or 256.
    void SetBioTest(const std::shared_ptr<yq::CBioTest>& test);
    void SetComTest(const std::shared_ptr<yq::CComTest>& test);
    void SetVehicleTest(const std::shared_ptr<yq::CVehicleTest>& test);
    void SetBioTest(const std::vector<std::shared_ptr<yq::CBioTest>>& tests);
    void SetComTest(const std::vector<std::shared_ptr<yq::CComTest>>& tests);
    void SetVehicleTest(const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests);
    void SetBioTests(const std::vector<std::shared_ptr<yq::CBioTest>>& tests) { SetBioTest(tests); }
    void SetVehicleTests(const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests) { SetVehicleTest(tests); }
    void SetBioTestList(const std::vector<std::shared_ptr<yq::CBioTest>>& tests) { SetBioTest(tests); }
    void SetComTestList(const std::vector<std::shared_ptr<yq::CComTest>>& tests) { SetComTest(tests); }
    void SetVehicleTestList(const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests) { SetVehicleTest(tests); }

    // 4 biomechanics, 16 component, 256 vehicle (the default).
    int GetKind() const { return m_kind; }
    // The shown test's number; 0 before it is shown and for a test without its test record.
    int GetTestNumber() const { return m_testNumber; }
    std::shared_ptr<yq::CDataAgent> GetDataAgent() const { return m_agent; }
    // The shown test of each database (empty when there is none).
    std::shared_ptr<yq::CBioTest> GetBioTest() const { return m_bioTests.Current(); }
    std::shared_ptr<yq::CComTest> GetComTest() const { return m_comTests.Current(); }
    std::shared_ptr<yq::CVehicleTest> GetVehicleTest() const { return m_vehicleTests.Current(); }
    // The shown test's padded number; empty when the test holds no test record.
    std::string GetTestNumberPadded() const;
    CSpecificationGrid& GetGrid() { return m_grid; }
    const CSpecificationGrid& GetGrid() const { return m_grid; }
    platform::ui::CPPToolTip& GetToolTip() { return m_toolTip; }

    // The tests of the kind and the place of the one shown (from 0).
    std::size_t GetTestCount() const;
    std::size_t GetTestIndex() const;
    // Shows that test of the list; false for an index outside it.
    bool ShowTest(std::size_t index);

    // Empties the grid and builds the table of the checked button, for the kind.
    void Refresh();
    void RefreshBiomechanics();
    void RefreshComponent();
    void RefreshVehicle();

    // ----- The row model the tables share -----
    // Four columns: descriptions, codes, values, definitions; widths 0, 25, 125, 0.
    void SetColumnsWithDefinitions();
    // Three columns (media and intrusion tables), widths left to the table.
    void SetColumns();
    // Widths 0, titles, values, 0; row 0 with the test's number; "Values" over column 2.
    void BeginTable(int titlesWidth, int valuesWidth);
    // The next row: its description (column 0) and code (column 1).
    void AddRow(const std::string& description, const std::string& code);
    // Into the current row's value or definition column of the record being written.
    void SetValue(const std::string& text);
    void SetDefinition(const std::string& text);
    // Codes and values share the grid's width in proportion to their widths.
    void FitValueColumns();
    // The size as an unsigned 32-bit number and " bytes".
    static std::string FormatSize(int size);
    static bool IsDataStatusQD(const std::string& status);
    static bool IsDataStatusCFOrMN(const std::string& status);
    static bool IsDataStatusNO(const std::string& status);
    // The background of a channel's cells by its status (QD yellow, CF or MN red, NO green, else white).
    static platform::grid::COLORREF DataStatusColour(const std::string& status);

    // ----- Table engines (SpecificationEngines.h) -----
    // One record: row 0 and the table's rows in columns 0 to 3, fitted to the width.
    template <class R>
    void FillRecordTable(const std::shared_ptr<R>& record, const SSpecTable<R>& table);
    // A list: a value and a definition column per record, the first two columns locked.
    template <class R>
    void FillListTable(const std::vector<std::shared_ptr<R>>& list, const SSpecTable<R>& table);
    // A list: one value column per record, every row from the table (3-column set).
    template <class R>
    void FillColumnTable(const std::vector<std::shared_ptr<R>>& list, const SSpecTable<R>& table);

    // ----- Media and EV5 -----
    // Opens the test's media record of that number, of the checked media
    // button's kind, through the agent's location: a web address, or the
    // existing file that the record names, with the desktop's opener.
    // Answers whether the opener was started; a refusal or failure is shown.
    bool OnOpenMedia(int sequenceNumber);
    // Asks for a file name and saves the shown test as EV5 there.
    void OnSaveEv5();
    // The shown test as EV5 through a temporary file renamed over the file (an
    // empty file without a test); a failure is shown and leaves no partial file.
    bool SaveEv5(const std::filesystem::path& file);
    // 4, 16 or 256 for the checked media button, 0 for none.
    int GetCheckedMediaKind() const;
    // The FILENAME of the shown test's media record of that kind and number; empty for none.
    std::string GetMediaFileName(int mediaKind, int sequenceNumber) const;

    // ----- Tables -----
    void FillTrackTableA();
    void FillTrackTableB();
    void FillTrackTableC();
    void FillTestTableA();
    void FillTestTableB();
    void FillTestTableC();
    void FillVehicleTable();
    void FillOccupantTable();
    void FillInstrumentationTableA();
    void FillInstrumentationTableB();
    void FillInstrumentationTableC();
    void FillPhotoTableA();
    void FillReportTableA();
    void FillVideoTableA();
    void FillPhotoTableB();
    void FillReportTableB();
    void FillVideoTableB();
    void FillPhotoTableC();
    void FillReportTableC();
    void FillVideoTableC();
    void FillBarrierTable();
    void FillIntrusionTable();
    void FillRestraintTableA();
    void FillRestraintTableC();
    void FillBiologicalOccupantTable();
    void FillDummyOccupantTable();
    void FillOccupantInjuryTable();
    void FillAnthropometricTable();
    void FillChestBandOccupantTable();
    void FillChestBandGaugeTable();
    void FillRibBendingTable();
    void FillComponentTable();
    void FillConfigurationTable();
    void FillComVehicleTable();

protected:
    bool OnInitDialog() override;

private:
    void SetKind(int kind) { m_kind = kind; }
    void MoveGroup(int groupBox, std::span<const int> buttons);
    void InitResizing();
    void AnchorControls();
    void ShowStepper();
    void OnStep(int position);
    void EnableSaveAndGrid(bool enable);
    // Shows the test of the kind: buttons enabled by its data, checkId checked
    // when enabled (else "Test"), the table built.
    bool DisplayTest(int checkId);
    template <class T>
    bool Display(const std::shared_ptr<T>& test, std::span<const SRecordButton<T>> buttons, int testButton,
                 int checkId);
    template <class T>
    void RefreshTables(std::span<const SRecordButton<T>> buttons, bool columnSetPerTable);
    void ApplyColumnSet(bool threeColumns);
    // The checked record or media button of the kind, 0 for none.
    int GetCheckedButton() const;

    int m_testNumber{0};
    int m_kind{256};
    std::shared_ptr<yq::CDataAgent> m_agent;
    CSpecificationTests<yq::CBioTest> m_bioTests;
    CSpecificationTests<yq::CComTest> m_comTests;
    CSpecificationTests<yq::CVehicleTest> m_vehicleTests;
    CSpecificationGrid m_grid;
    platform::ui::CPPToolTip m_toolTip;
    // The row being written and the columns of the record being written.
    long m_row{0};
    int m_valueCol{CSpecificationGrid::kValueCol};
    int m_definitionCol{CSpecificationGrid::kDefinitionCol};
};

} // namespace yqres
