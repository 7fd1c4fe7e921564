// Resource ids of Opralind.
#pragma once

namespace opralind {

inline constexpr int IDC_RATING_GRID = 234322;
// The private notification that the ticks of the rating grid changed (sent, not posted).
inline constexpr unsigned WM_COLLECT_PLOT_POINTS = 0x0190;

// Hints of the document's updates.
inline constexpr long HINT_BATCH_LOADED = 120;
inline constexpr long HINT_PLOT_POINTS = 130;

// The rating grid's context menu.
inline constexpr int ID_GRID_CLEAR_SELECTION = 1000;
inline constexpr int ID_GRID_TAB_COPY_ROW = 1001;
inline constexpr int ID_GRID_TAB_COPY_ALL = 1002;
inline constexpr int ID_GRID_TAB_COPY_ALL_HEADINGS = 1003;
inline constexpr int ID_GRID_HTML_COPY_ROW = 1005;
inline constexpr int ID_GRID_HTML_COPY_ALL = 1006;
inline constexpr int ID_GRID_HTML_COPY_ALL_HEADINGS = 1007;
inline constexpr int ID_GRID_CLEAR_PLOTS = 1009;
inline constexpr int ID_GRID_SELECT_ALL_PLOTS = 1010;

} // namespace opralind
