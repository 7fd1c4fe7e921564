// The numbers of the grid: colours, areas, alignment, cell types and data types, sort, print and fit options, keys.
#pragma once

#include "platform/base/Rect.h"
#include "platform/ui/WinDefs.h"

namespace platform::grid {

// Colours as the system keeps them: 0x00BBGGRR.
using platform::COLORREF;
using platform::GetBValue;
using platform::GetGValue;
using platform::GetRValue;
using platform::RGB;

// The system colours the grid stands on: cells (window), headings (button face),
// selection (highlight), grid lines.
inline constexpr COLORREF kWindowColour = 0xFFFFFF;
inline constexpr COLORREF kWindowTextColour = 0x000000;
inline constexpr COLORREF kButtonFaceColour = 0xF0F0F0;
inline constexpr COLORREF kHighlightColour = RGB(0, 120, 215);
inline constexpr COLORREF kHighlightTextColour = 0xFFFFFF;
inline constexpr COLORREF kGridLineColour = RGB(192, 192, 192);
inline constexpr COLORREF kHeadingLineColour = RGB(128, 128, 128);

// Answers of the grid's operations.
inline constexpr int UG_SUCCESS = 0;
inline constexpr int UG_ERROR = 1;

// Areas of the grid, as notifications name them.
inline constexpr int UG_GRID = 1;
inline constexpr int UG_TOPHEADING = 2;
inline constexpr int UG_SIDEHEADING = 3;
inline constexpr int UG_CORNERBUTTON = 4;

// Alignment codes, one across and one down or-ed together.
inline constexpr short UG_ALIGNLEFT = 1;
inline constexpr short UG_ALIGNRIGHT = 2;
inline constexpr short UG_ALIGNCENTER = 4;
inline constexpr short UG_ALIGNTOP = 8;
inline constexpr short UG_ALIGNBOTTOM = 16;
inline constexpr short UG_ALIGNVCENTER = 32;

// Data types of a cell's value; 2, 3 and 5 hold numbers.
inline constexpr int UGCELLDATA_STRING = 1;
inline constexpr int UGCELLDATA_NUMBER = 2;
inline constexpr int UGCELLDATA_BOOL = 3;
inline constexpr int UGCELLDATA_TIME = 4;
inline constexpr int UGCELLDATA_CURRENCY = 5;

// The cell types every grid has; AddCellType answers the numbers after these.
inline constexpr int UGCT_NORMAL = 0;
inline constexpr int UGCT_DROPLIST = 1;
inline constexpr int UGCT_CHECKBOX = 2;
inline constexpr int UGCT_ARROW = 3; // a heading with the sort direction's arrow
inline constexpr int UGCT_BAR = 4;   // the cell's number as a bar of coloured sections

// Extended styles (cell type ex) of the normal cell type and the sort arrow.
inline constexpr long UGCT_NORMALSINGLELINE = 0x40;
inline constexpr long UGCT_NORMALMULTILINE = 0x80;
inline constexpr long UGCT_NORMALELLIPSIS = 0x100;
inline constexpr long UGCT_SORTARROWUP = 0x10;   // ascending (the default)
inline constexpr long UGCT_SORTARROWDOWN = 0x20; // descending

// Notifications that cell types send to OnCellTypeNotify.
inline constexpr long UGCT_CHECKBOXSET = 1;   // param: the new state, 0 or 1
inline constexpr long UGCT_DROPLISTSELECT = 2; // param: the index of the chosen entry

// Sort directions; a comparison swaps its cells itself for descending.
inline constexpr int UG_SORT_ASCENDING = 1;
inline constexpr int UG_SORT_DESCENDING = 2;

// BestFit flags.
inline constexpr int UG_BESTFIT_TOPHEADINGS = 1;
inline constexpr int UG_BESTFIT_AVERAGE = 2;

// Print options; margins in millimetres.
inline constexpr int UG_PRINT_TOPHEADING = 1;
inline constexpr int UG_PRINT_SIDEHEADING = 2;
inline constexpr int UG_PRINT_LEFTMARGIN = 3;
inline constexpr int UG_PRINT_TOPMARGIN = 4;
inline constexpr int UG_PRINT_RIGHTMARGIN = 5;
inline constexpr int UG_PRINT_BOTTOMMARGIN = 6;
inline constexpr int UG_PRINT_LANDSCAPE = 7;

// Virtual keys that OnKeyDown reports.
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_PRIOR = 0x21;
inline constexpr unsigned VK_NEXT = 0x22;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_DELETE = 0x2E;

// Mouse-move key flags, as the windows layer has them.
using platform::ui::MK_LBUTTON;
using platform::ui::MK_RBUTTON;

} // namespace platform::grid
