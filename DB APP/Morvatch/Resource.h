// Resource ids of the Morvatch program: menu, toolbar, bands, setting dialogs and the messages between frame and view.
#pragma once

#include "platform/ui/WinDefs.h"

namespace morvatch {

inline constexpr int IDR_MAINFRAME = 128;

// The dialog bars of the rebar (bands 1 to 5).
inline constexpr int IDD_PLOT_BAR = 128;
inline constexpr int IDD_DISPLACEMENT_BAR = 129;
inline constexpr int IDD_FORCE_BAR = 131;
inline constexpr int IDD_WEIGHT_BAR = 132;
inline constexpr int IDD_CRITICAL_BAR = 103;

inline constexpr int IDC_PLOT_COMBO = 1001;
inline constexpr int IDC_PLOT_LABEL = 1002;
inline constexpr int IDC_SELECT_DISPLACEMENTS = 1004;
inline constexpr int IDC_SELECT_FORCES = 1005;
inline constexpr int IDC_SET_VEHICLE_WEIGHT = 1006;
inline constexpr int IDC_SET_CRITICAL_DISPLACEMENT = 1010;

// The band numbers of the setting bars.
inline constexpr int kDisplacementBand = 2;
inline constexpr int kForceBand = 3;
inline constexpr int kWeightBand = 4;
inline constexpr int kCriticalBand = 5;

// The setting dialogs.
inline constexpr int IDD_SELECT_SIGNALS = 130;
inline constexpr int IDC_SIGNAL_LIST = 1003;
inline constexpr int IDD_VEHICLE_WEIGHT = 133;
inline constexpr int IDC_VEHICLE_WEIGHT = 1007;
inline constexpr int IDC_WEIGHT_UNIT = 1008;
inline constexpr int IDD_CRITICAL_DISPLACEMENT = 134;
inline constexpr int IDC_CRITICAL_DISPLACEMENT = 1011;
inline constexpr int IDC_CRITICAL_UNIT = 1012;

// Commands.
inline constexpr int ID_UDS_SPECIFICATION = 32774;
inline constexpr int ID_TEST_SPECIFICATION = 32775;
inline constexpr int ID_ERROR_MESSAGES = 32776;
inline constexpr int ID_COPY_PLOT = 32778;
inline constexpr int ID_COPY_DATA = 32779;
inline constexpr int ID_CUSTOMIZE_GRAPH = 32780;
inline constexpr int ID_SAVE_ASCII = 32781;
inline constexpr int ID_SAVE_GRAPH = 32783;
inline constexpr int ID_SAVE_UDS = 32784;
inline constexpr int ID_PRINT_CHART = 32785;

// View to frame.
inline constexpr platform::ui::UINT WM_PLOT_LIST_READY = platform::ui::WM_APP; // -, plot kind
inline constexpr platform::ui::UINT WM_SHOW_BAND = platform::ui::WM_APP + 1;   // band
inline constexpr platform::ui::UINT WM_HIDE_BAND = platform::ui::WM_APP + 2;   // band
// Frame to view.
inline constexpr platform::ui::UINT WM_PLOT_CHOSEN = platform::ui::WM_APP;                   // plot kind
inline constexpr platform::ui::UINT WM_SELECT_DISPLACEMENTS = platform::ui::WM_APP + 1;      // -
inline constexpr platform::ui::UINT WM_SELECT_FORCES = platform::ui::WM_APP + 2;             // -
inline constexpr platform::ui::UINT WM_SET_VEHICLE_WEIGHT = platform::ui::WM_APP + 3;        // -
inline constexpr platform::ui::UINT WM_SET_CRITICAL_DISPLACEMENT = platform::ui::WM_APP + 4; // -

// Registers the menu, toolbar, accelerators, strings, bars and dialogs (once).
void AddMorvatchResources();

} // namespace morvatch
