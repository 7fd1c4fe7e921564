// The grid of the batch selection dialog: one row per occupant, a check box that decides whether it is processed.
#pragma once

#include "platform/grid/UGCtrl.h"

#include <string>

namespace yqres {

// Columns: 0 check box, 1 TSTNO, 2 VEHNO, 3 OCCLOC, 4 OCCLOCD; 1 to 4 read-only.
// The dialog fills the rows and reads the cells; the grid keeps no data of its own.
class CBatchSelectionGrid : public platform::grid::CUGCtrl {
public:
    static constexpr int kCheckCol = 0;
    static constexpr int kTestNumberCol = 1;
    static constexpr int kVehicleNumberCol = 2;
    static constexpr int kLocationCol = 3;
    static constexpr int kLocationDescriptionCol = 4;
    static constexpr int kColumnCount = 5;

    CBatchSelectionGrid();
    ~CBatchSelectionGrid() override;

    void OnSetup() override;
    int OnHint(int col, long row, int section, std::string* text) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    void OnSetFocus(int section) override;

    // Appends a row with the check box set or clear; answers its row number.
    long AppendOccupantRow(bool checked, const std::string& testNumber, const std::string& vehicleNumber,
                           const std::string& location, const std::string& locationDescription);
    bool IsChecked(long row) const;
    void SetChecked(long row, bool checked);
    // The TSTNO and VEHNO columns as whole decimal numbers, 0 when they are none.
    int GetTestNumber(long row) const;
    int GetVehicleNumber(long row) const;
    std::string GetLocation(long row) const { return QuickGetText(kLocationCol, row); }
};

// A whole decimal integer with an optional sign; 0 for any other text.
int WholeNumber(const std::string& text);

} // namespace yqres
