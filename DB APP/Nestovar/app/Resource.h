// Resource ids of the Nestovar program.
#pragma once

namespace nestovar {

// Dialog templates.
inline constexpr int IDD_COMMENTS = 131;

// Comments dialog.
inline constexpr int IDC_COMMENTS = 1001;

// Commands.
inline constexpr int ID_ADD_COMMENTS = 32775;

} // namespace nestovar
