// Resource ids of the Jervaine program.
#pragma once

#include "platform/ui/WinDefs.h"

namespace jervaine {

// Menu, accelerators, toolbar, icon and document string of the main frame; the selection bar's template.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_SELECTION_BAR = 128;
inline constexpr int IDD_ANKLE_RESULTS = 136;
inline constexpr int IDD_AXIS_BAR = 138;

// "Ankle Results": initial angles, peaks and times of peak, the test group, copy.
inline constexpr int IDC_INITIAL_LX = 1000;
inline constexpr int IDC_INITIAL_LY = 1001;
inline constexpr int IDC_INITIAL_LZ = 1002;
inline constexpr int IDC_INITIAL_RX = 1005;
inline constexpr int IDC_INITIAL_RY = 1006;
inline constexpr int IDC_INITIAL_RZ = 1007;
inline constexpr int IDC_TEST_NUMBER = 1025;
inline constexpr int IDC_REFERENCE = 1026;
inline constexpr int IDC_VEHICLE_NUMBER = 1027;
inline constexpr int IDC_OCCUPANT_LOCATION = 1028;
inline constexpr int IDC_OCCUPANT_TYPE = 1029;
inline constexpr int IDC_DUMMY_SIZE = 1030;
// Peak values 1031 to 1035 (left) and 1041 to 1045 (right), their times 1036 to 1040 and 1046 to 1050.
inline constexpr int IDC_LEFT_MAX_Y = 1031;
inline constexpr int IDC_LEFT_MAX_X = 1032;
inline constexpr int IDC_LEFT_MIN_X = 1033;
inline constexpr int IDC_LEFT_MAX_Z = 1034;
inline constexpr int IDC_LEFT_MIN_Z = 1035;
inline constexpr int IDC_TIME_OFFSET = 5;   // time of peak = value + 5
inline constexpr int IDC_RIGHT_OFFSET = 10; // right foot = left foot + 10
inline constexpr int IDC_COPY = 1080;
inline constexpr int IDC_INCLUDE_LABELS = 1081;

// The selection bar and the axis bar.
inline constexpr int IDC_PLOT_TYPE = 1071;
inline constexpr int IDC_PLOT_TYPE_LABEL = 1072;
inline constexpr int IDC_AXIS_X = 1073;
inline constexpr int IDC_AXIS_Z = 1074;
inline constexpr int IDC_AXIS_Y = 1075;
inline constexpr int IDC_VEHICLE = 1076;
inline constexpr int IDC_VEHICLE_LABEL = 1077;
inline constexpr int IDC_OCCUPANT_LABEL = 1078;
inline constexpr int IDC_OCCUPANT = 1079;
inline constexpr int IDW_AXIS_BAR = 59398; // beside AFX_IDW_DIALOGBAR

// The chart, a child of the view.
inline constexpr int IDC_CHART = 1;

// Commands.
inline constexpr int ID_ERROR_MESSAGES = 32804;
inline constexpr int ID_ANGLE_RESULTS = 32806;
inline constexpr int ID_COPY_PLOT = 32808;
inline constexpr int ID_COPY_DATA = 32809;
inline constexpr int ID_TEST_SPECIFICATION = 32812;
inline constexpr int ID_UDS_SPECIFICATION = 32813;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32815;
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32816;
inline constexpr int ID_SAVE_GRAPH = 32818;
inline constexpr int ID_PRINT_GRAPH = 32820;

// Posted to the main frame (wParam the plot kind to select): refill the selection bar.
inline constexpr platform::ui::UINT WM_REFILL_SELECTION_BAR = platform::ui::WM_APP;

// Registers the program's menu, toolbar, accelerators, strings and dialog templates (once).
void AddJervaineResources();

} // namespace jervaine
