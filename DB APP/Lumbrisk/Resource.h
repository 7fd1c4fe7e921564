// The resource ids of the Lumbrisk program: its frame, commands and the update hint of an evaluation.
#pragma once

namespace lumbrisk {

// Menu, accelerators, toolbar, icon and document string of the main frame.
inline constexpr int IDR_MAINFRAME = 128;

// Commands.
inline constexpr int ID_TOOL_UDS_SPECIFICATION = 32772;
inline constexpr int ID_TOOL_TEST_SPECIFICATION = 32773;
inline constexpr int ID_FILE_SAVE_ASCII = 32774;
inline constexpr int ID_FILE_SAVE_LIST_VIEW = 32775;
inline constexpr int ID_FILE_SAVE_UDS = 32776;
inline constexpr int ID_EDIT_COPY_DATA = 32778;
inline constexpr int ID_VIEW_UDS_SPECIFICATION = 32782;
inline constexpr int ID_VIEW_TEST_SPECIFICATION = 32783;
inline constexpr int ID_VIEW_ERROR_MESSAGES = 32784;

// Registers the program's menu, toolbar, accelerators and strings (once).
void AddLumbriskResources();

} // namespace lumbrisk
