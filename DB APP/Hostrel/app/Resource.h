// Resource ids of the Hostrel program.
#pragma once

namespace hostrel {

// The main frame's menu, toolbar, accelerators, icon and document string.
inline constexpr int IDR_MAINFRAME = 128;
// The in-place container's menu and accelerators.
inline constexpr int IDR_CNTR_INPLACE = 6;

// "Failed to initialize" box of the start-up.
inline constexpr int IDP_OLE_INIT_FAILED = 100;

// Commands: the specification commands of the menu and of the toolbar.
inline constexpr int ID_TEST_SPECIFICATION = 32771;
inline constexpr int ID_UDS_SPECIFICATION = 32773;
inline constexpr int ID_UDS_SPECIFICATION_BUTTON = 32774;
inline constexpr int ID_TEST_SPECIFICATION_BUTTON = 32775;
// Esc and Alt+Enter of the container.
inline constexpr int ID_CANCEL_EDIT_CNTR = 32768;
inline constexpr int ID_OLE_EDIT_PROPERTIES = 57860;

// The update hint of a newly built report.
inline constexpr long HINT_REPORT_BUILT = 1;

} // namespace hostrel
