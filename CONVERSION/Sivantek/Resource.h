// Resource ids of Sivantek.
#pragma once

namespace sivantek {

inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDD_SIVANTEK_DIALOG = 102;
inline constexpr int IDC_CLEAR_ENTRY = 3;
inline constexpr int IDC_QUICK_SEARCH = 1000;
inline constexpr int IDC_CODE_LIST = 1001;

} // namespace sivantek
