// Resource ids of Prastovel: menu, toolbar, dialog bar, commands, the chart and the message that fills the selectors.
#pragma once

#include "platform/ui/WinDefs.h"

namespace prastovel {

// Menu, accelerators, toolbar, icon and document string of the main frame; the dialog bar's template.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_DIALOG_BAR = 128;

// The dialog bar.
inline constexpr int IDC_PLOT_TYPE = 1000;
inline constexpr int IDC_PLOT_TYPE_LABEL = 1001;
inline constexpr int IDC_VEHICLE = 1002;
inline constexpr int IDC_VEHICLE_LABEL = 1003;
inline constexpr int IDC_SIDE_LABEL = 1004;
inline constexpr int IDC_SIDE = 1005;

// The chart window, a child of the view.
inline constexpr int IDC_CHART = 1001;

// Commands.
inline constexpr int ID_UDS_SPECIFICATION = 32771;
inline constexpr int ID_TEST_SPECIFICATION = 32772;
inline constexpr int ID_ERROR_MESSAGES = 32774;
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32775;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32776;
inline constexpr int ID_COPY_PLOT = 32777;
inline constexpr int ID_CUSTOMIZE_GRAPH = 32779;
inline constexpr int ID_SHOW_INTRUSION_POINTS = 32781;
inline constexpr int ID_PRINT_GRAPH = 32782;
inline constexpr int ID_SAVE_GRAPH = 32783;
inline constexpr int ID_COPY_DATA = 32784;
inline constexpr int ID_SAVE_IP5_FILE = 32786;
inline constexpr int ID_SAVE_DYNA_FILE = 32787;

// Posted by the document to the main frame after an open: fill the selectors.
inline constexpr platform::ui::UINT WM_FILL_SELECTORS = platform::ui::WM_APP;

// Registers the program's menu, toolbar, accelerators, strings and the dialog bar (once).
void AddPrastovelResources();

} // namespace prastovel
