// Resource ids of the Dremholt program: frame, bars, commands, icons and the messages between frame and view.
#pragma once

#include "platform/ui/WinDefs.h"

namespace dremholt {

inline constexpr int IDR_MAINFRAME = 128;  // menu, accelerators, main toolbar, program icon, document string
inline constexpr int IDR_ANIMATION = 139;  // the animation toolbar
inline constexpr int IDB_BAR_BACKGROUND = 140;

// Dialog bars, in band order 1, 3, 4, 5, 6.
inline constexpr int IDD_PLOT_TYPE_BAR = 128;
inline constexpr int IDD_ACCELEROMETER_BAR = 103;
inline constexpr int IDD_LOAD_CELL_BAR = 144;
inline constexpr int IDD_SENSOR_BAR = 150;
inline constexpr int IDD_TIME_SPAN_BAR = 151;

inline constexpr int IDC_PLOT_TYPE_LABEL = 1030;
inline constexpr int IDC_PLOT_TYPE = 1031;
inline constexpr int IDC_SELECT_ACCELEROMETERS = 1032;
inline constexpr int IDC_SELECT_LOAD_CELLS = 1033;
inline constexpr int IDC_DISPLACEMENT_SENSOR = 1034;
inline constexpr int IDC_CHANGE_TIME_SPAN = 1035;
inline constexpr int IDC_SENSOR_LABEL = 1036;

// Rebar bands.
inline constexpr int kBandMainToolBar = 0;
inline constexpr int kBandPlotType = 1;
inline constexpr int kBandAnimation = 2;
inline constexpr int kBandAccelerometers = 3;
inline constexpr int kBandLoadCells = 4;
inline constexpr int kBandSensor = 5;
inline constexpr int kBandTimeSpan = 6;

// Animation toolbar.
inline constexpr int ID_ANIMATION_BEGIN = 32773;
inline constexpr int ID_ANIMATION_PREVIOUS = 32774;
inline constexpr int ID_ANIMATION_RUN = 32775;
inline constexpr int ID_ANIMATION_NEXT = 32776;
inline constexpr int ID_ANIMATION_END = 32777;
inline constexpr int ID_ANIMATION_PROPERTIES = 32778;
inline constexpr int ID_ANIMATION_MOVIE = 32779;
inline constexpr int ID_ANIMATION_AVI = 32781;

inline constexpr int ID_EDIT_BARRIER_LAYOUT = 32788;
inline constexpr int ID_UDS_SPECIFICATION = 32795;
inline constexpr int ID_TEST_SPECIFICATION = 32796;
inline constexpr int ID_CUSTOMIZE_GRAPH = 32797;
inline constexpr int ID_SAVE_UDS = 32798;
inline constexpr int ID_SAVE_GRAPH = 32799;
inline constexpr int ID_SAVE_ASCII = 32800;
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32801;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32802;

// Icons of the animation tooltips, 162 (Begin) to 169 (AVI file).
inline constexpr int IDI_ANIMATION_FIRST = 162;

// The view to the frame: WM_APP fills the plot list from the document's
// catalogue, WM_SHOW_BAND and WM_HIDE_BAND a band (wParam), WM_FILL_SENSORS the
// displacement-sensor list with the sensor of lParam chosen. The frame to the
// view: WM_APP with the plot kind, then the four bar requests.
inline constexpr platform::ui::UINT WM_PLOT_LIST = platform::ui::WM_APP;
inline constexpr platform::ui::UINT WM_SHOW_BAND = platform::ui::WM_APP + 1;
inline constexpr platform::ui::UINT WM_HIDE_BAND = platform::ui::WM_APP + 2;
inline constexpr platform::ui::UINT WM_FILL_SENSORS = platform::ui::WM_APP + 3;
inline constexpr platform::ui::UINT WM_PLOT_KIND = platform::ui::WM_APP;
inline constexpr platform::ui::UINT WM_SELECT_ACCELEROMETERS = platform::ui::WM_APP + 1;
inline constexpr platform::ui::UINT WM_SELECT_LOAD_CELLS = platform::ui::WM_APP + 2;
inline constexpr platform::ui::UINT WM_DISPLACEMENT_SENSOR = platform::ui::WM_APP + 3;
inline constexpr platform::ui::UINT WM_TIME_SPAN = platform::ui::WM_APP + 4;

} // namespace dremholt
