// Resource ids of the Farzenko program: the frame's menu, toolbar and bands, and the messages between frame and view.
#pragma once

#include "DB APP/Farzenko/document/Resource.h"
#include "platform/ui/WinDefs.h"

namespace farzenko {

inline constexpr int IDR_MAINFRAME = 128;

// The dialog bars of the rebar (bands 1 to 5).
inline constexpr int IDD_PLOT_TYPE_BAR = 128;
inline constexpr int IDD_SENSOR_BAR = 135;
inline constexpr int IDD_REGION_BAR = 133;
inline constexpr int IDD_TIME_SHIFT_BAR = 134;
inline constexpr int IDD_ACCELEROMETER_BAR = 103;

inline constexpr int IDC_PLOT_TYPE = 1000;
inline constexpr int IDC_DISPLACEMENT_SENSOR = 1021;
inline constexpr int IDC_CHANGE_DISPLACEMENT = 1022;
inline constexpr int IDC_APPLY_TIME_SHIFT = 1023;
inline constexpr int IDC_TIME_SHIFT = 1024;
inline constexpr int IDC_SELECT_ACCELEROMETERS = 1028;

// The band numbers the view asks the frame to show or hide.
inline constexpr int kSensorBand = 2;
inline constexpr int kRegionBand = 3;
inline constexpr int kTimeShiftBand = 4;
inline constexpr int kAccelerometerBand = 5;

inline constexpr int ID_SAVE_ASCII = 32774;
inline constexpr int ID_SAVE_GRAPH = 32775;
inline constexpr int ID_SAVE_UDS = 32776;
inline constexpr int ID_PRINT_CHART = 32777;
inline constexpr int ID_COPY_DATA = 32778;
inline constexpr int ID_COPY_PLOT = 32779;
inline constexpr int ID_CUSTOMIZE_GRAPH = 32781;
inline constexpr int ID_ERROR_MESSAGES = 32784;

// View to frame. They carry values only (ids, band and curve numbers, the
// time shift's bits); the lists are read from the document when handled.
inline constexpr platform::ui::UINT WM_FILL_PLOT_TYPES = platform::ui::WM_APP;        // -
inline constexpr platform::ui::UINT WM_SHOW_BAND = platform::ui::WM_APP + 1;          // band
inline constexpr platform::ui::UINT WM_HIDE_BAND = platform::ui::WM_APP + 2;          // band
inline constexpr platform::ui::UINT WM_FILL_SENSORS = platform::ui::WM_APP + 3;       // -, current curve
inline constexpr platform::ui::UINT WM_SET_TIME_SHIFT = platform::ui::WM_APP + 4;     // shift (s) as bits
inline constexpr platform::ui::UINT WM_SHOW_TIME_SHIFT = platform::ui::WM_APP + 5;    // shift (s) as bits
// Frame to view.
inline constexpr platform::ui::UINT WM_SELECT_PLOT = platform::ui::WM_APP;            // plot id
inline constexpr platform::ui::UINT WM_SELECT_SENSOR = platform::ui::WM_APP + 1;      // curve number
inline constexpr platform::ui::UINT WM_CHANGE_REGION = platform::ui::WM_APP + 2;      // -
inline constexpr platform::ui::UINT WM_APPLY_TIME_SHIFT = platform::ui::WM_APP + 3;   // shift (s) as bits
inline constexpr platform::ui::UINT WM_SELECT_ACCELEROMETERS = platform::ui::WM_APP + 4; // -

// Registers the menu, toolbar, accelerators, strings and bars (once).
void AddFarzenkoResources();

} // namespace farzenko
