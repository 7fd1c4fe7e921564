// Resource ids of the Nestovar program.
#pragma once

namespace nestovar {

// The main frame's menu, toolbar, accelerators, icon and document string.
inline constexpr int IDR_MAINFRAME = 128;

// Dialog templates.
inline constexpr int IDD_COMMENTS = 131;

// Comments dialog.
inline constexpr int IDC_COMMENTS = 1001;

// Commands: the menu's and the toolbar's specification commands.
inline constexpr int ID_UDS_SPECIFICATION = 32771;
inline constexpr int ID_TEST_SPECIFICATION = 32772;
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32773;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32774;
inline constexpr int ID_ADD_COMMENTS = 32775;

// The update hint of a newly built report: the view opens the print preview.
inline constexpr long HINT_NEW_REPORT = 100;

} // namespace nestovar
