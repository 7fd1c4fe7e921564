// Resource ids of Tavrimo's evaluation windows.
#pragma once

#include "platform/ui/WinDefs.h"

namespace tavrimo {

inline constexpr int IDD_INJURY_DETAILS = 143;
inline constexpr int IDC_INJURY_DETAILS_GRID = 1024;
// The values grid, a child of the view.
inline constexpr int IDC_VALUES_GRID = 234322;

// The values grid's popup menu.
inline constexpr int ID_GRID_INJURY_DETAILS = 1000;
inline constexpr int ID_GRID_LAUNCH_APPLICATION = 1001;
inline constexpr int ID_GRID_SEPARATOR = 1002;
inline constexpr int ID_GRID_CLEAR_COPY = 1003;
inline constexpr int ID_GRID_COPY_TITLES_VALUES = 1004;
inline constexpr int ID_GRID_COPY_VALUES = 1005;

// The details grid's popup menu.
inline constexpr int ID_DETAILS_CLEAR_COPY = 1000;
inline constexpr int ID_DETAILS_COPY_BOTH = 1001;
inline constexpr int ID_DETAILS_COPY_VALUES = 1002;

// Sent by the values grid to the view: start the program of criterion wParam (1-based).
inline constexpr platform::ui::UINT WM_LAUNCH_CRITERION_PROGRAM = platform::ui::WM_APP + 1;

} // namespace tavrimo
