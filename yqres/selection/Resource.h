// Resource ids of the dialog library's selection dialogs.
#pragma once

namespace yqres {

// The error and warning messages dialog.
inline constexpr int IDD_ERROR_DIALOG = 3019;
inline constexpr int IDC_ERROR_MESSAGES = 1132;

// The batch test selection dialog.
inline constexpr int IDD_BATCH_SELECTION = 3030;
inline constexpr int IDC_OCCUPANT_LOCATION = 1431;
inline constexpr int IDC_VEHICLE_NUMBER = 1432;
inline constexpr int IDC_VEHICLE_NUMBER_LABEL = 1433;
inline constexpr int IDC_OCCUPANT_LOCATION_LABEL = 1434;
inline constexpr int IDC_BATCH_DATABASE = 1435;
inline constexpr int IDC_BATCH_DATABASE_LABEL = 1436;
inline constexpr int IDC_BATCH_TEST_NUMBER = 1355;
inline constexpr int IDC_ADD_TEST_NUMBER = 1356;
inline constexpr int IDC_REMOVE_TEST_NUMBERS = 1357;
inline constexpr int IDC_CLEAR_WHOLE_LIST = 1358;
inline constexpr int IDC_WRITE_FILE = 1359;
inline constexpr int IDC_BATCH_TEST_NUMBER_LABEL = 1360;
inline constexpr int IDC_BATCH_GRID = 1361;
inline constexpr int IDC_READ_FILE = 1362;
inline constexpr int IDC_CHANGE_SOURCE = 1363;

} // namespace yqres
