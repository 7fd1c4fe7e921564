// Command ids of Dremholt's document.
#pragma once

inline constexpr int ID_COPY_DATA = 145;
inline constexpr int ID_OPTIONS = 154;
inline constexpr int ID_BARRIER_LAYOUT = 156;
inline constexpr int ID_COPY_MARKERS = 32791; // Ctrl+Shift+L
