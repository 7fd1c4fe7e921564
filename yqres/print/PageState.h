// One drawing state of a printed page, and the text, fill and line flags that page operations take.
#pragma once

#include "platform/base/Rect.h"
#include "platform/print/DC.h"

#include <string>

// Text flags; several may be combined.
inline constexpr unsigned PT_BOLD = 0x0001;
inline constexpr unsigned PT_ITALIC = 0x0002;
inline constexpr unsigned PT_UNDERLINE = 0x0004;
inline constexpr unsigned PT_STRIKEOUT = 0x0008;
inline constexpr unsigned PT_FRAMED = 0x0010;   // framed and shaded with the fill flags
inline constexpr unsigned PT_LEFT = 0x0020;     // also whenever neither centre nor right is set
inline constexpr unsigned PT_RIGHT = 0x0040;
inline constexpr unsigned PT_CENTER = 0x0080;   // wins over PT_RIGHT
inline constexpr unsigned PT_EXPANDTABS = 0x0100;
inline constexpr unsigned PT_SINGLELINE = 0x0200; // without it text wraps at word breaks
inline constexpr unsigned PT_NOCLIP = 0x0400;
inline constexpr unsigned PT_VCENTER = 0x0800;  // with PT_SINGLELINE
inline constexpr unsigned PT_KEEP = 0xFFFF;     // as an argument: keep the current flags

// Fill flags: the first set bit in the order 1, 2, 4, 8 decides.
inline constexpr unsigned FILL_NONE = 0;
inline constexpr unsigned FILL_GRAY = 1;
inline constexpr unsigned FILL_LIGHTGRAY = 2;
inline constexpr unsigned FILL_DARKGRAY = 4;
inline constexpr unsigned FILL_BLACK = 8;

// Line flags: the first set bit in the order 2, 1, 0x10, 0x20 decides; boxes honour only dashed and dotted.
inline constexpr unsigned LINE_SOLID = 0;
inline constexpr unsigned LINE_DOTTED = 1;
inline constexpr unsigned LINE_DASHED = 2;
inline constexpr unsigned LINE_DASHDOT = 0x10;
inline constexpr unsigned LINE_DASHDOTDOT = 0x20;

// A state is copied whole; copying is how the page's stack saves and restores it.
struct CPageState {
    platform::print::CDC* dc{nullptr}; // not owned
    int left{0};
    int top{0};
    int right{0};  // also the right limit of text placed by row and column
    int bottom{0}; // also the bottom limit
    int fontSize{10}; // points
    std::string text; // of the output in progress; for a picture, its file name
    unsigned textFlags{PT_NOCLIP | PT_LEFT};
    unsigned fillFlags{FILL_NONE};
    unsigned lineFlags{LINE_SOLID};
    std::string fontName{"Times New Roman"};
    int pageWidth{0};
    int pageHeight{0};
    int lastRight{0}; // right edge of the last text output
    platform::CRect textRect{}; // the last text output as laid out; its bottom is the next free row
    platform::print::TEXTMETRIC* metrics{nullptr}; // the page's one record, shared by all states
};
