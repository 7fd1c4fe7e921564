// Resource ids of the Kelvadra program.
#pragma once

#include "platform/ui/WinDefs.h"

namespace kelvadra {

// Menu, accelerators, toolbar, icon and document string of the main frame; the "Plot Type" bar's template.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_PLOT_TYPE_BAR = 128;
inline constexpr int IDC_PLOT_TYPE = 1000;

// The charts, children of the view.
inline constexpr int IDC_XY_CHART = 1;
inline constexpr int IDC_BAR_CHART = 1001;

// Commands.
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32772;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32773;
inline constexpr int ID_SAVE_ASCII = 32774;
inline constexpr int ID_SAVE_GRAPH = 32775;
inline constexpr int ID_SAVE_UDS = 32776;
inline constexpr int ID_PRINT_GRAPH = 32777;
inline constexpr int ID_COPY_DATA = 32778;
inline constexpr int ID_COPY_PLOT = 32779;
inline constexpr int ID_PATH_OPTIONS = 32780;
inline constexpr int ID_CUSTOMIZE_GRAPH = 32781;
inline constexpr int ID_UDS_SPECIFICATION = 32782;
inline constexpr int ID_TEST_SPECIFICATION = 32783;
inline constexpr int ID_ERROR_MESSAGES = 32784;

// Posted to the main frame (wParam the current plot kind): refill the "Plot Type" list from the document.
inline constexpr platform::ui::UINT WM_FILL_PLOT_TYPES = platform::ui::WM_APP;
// Posted to the view (wParam the plot kind): make that plot current and draw it.
inline constexpr platform::ui::UINT WM_PLOT_SELECTED = platform::ui::WM_APP;

// The document's hints to its views.
inline constexpr platform::ui::LPARAM kHintOpened = 1;
inline constexpr platform::ui::LPARAM kHintPlotComputed = 100;

// Registers the program's menu, toolbar, accelerators, strings and the bar's template (once).
void AddKelvadraResources();

} // namespace kelvadra
