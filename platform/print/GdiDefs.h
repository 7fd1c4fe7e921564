// The numbers drawing and printing code uses: device capabilities, mapping modes, text layout flags, pen and brush styles, stock objects, print answers.
#pragma once

namespace platform::print {

// GetDeviceCaps.
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;  // millimetres
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;   // pixels of the printable area
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int RASTERCAPS = 38;
// Pixels an inch across and, below, down; font sizes in points are worked out from the vertical
// one.
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int PHYSICALWIDTH = 110;  // pixels of the whole paper
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112; // pixels from the paper's edge to the printable area
inline constexpr int PHYSICALOFFSETY = 113;
// TECHNOLOGY answers.
inline constexpr int DT_RASDISPLAY = 1;
// A kind of device, not a DrawText format, although it shares the prefix and has the same value as
// DT_RIGHT.
inline constexpr int DT_RASPRINTER = 2;
// RASTERCAPS bits.
inline constexpr int RC_BITBLT = 0x0001;
// Single bits, to be combined with | and tested with &.
inline constexpr int RC_STRETCHBLT = 0x0800;
inline constexpr int RC_STRETCHDIB = 0x2000;

// Mapping modes.
inline constexpr int MM_TEXT = 1;
// From here to MM_TWIPS a logical unit has a fixed physical size and y grows upwards, unlike
// MM_TEXT, where a unit is a pixel and y grows downwards.
inline constexpr int MM_LOMETRIC = 2;
inline constexpr int MM_HIMETRIC = 3;
inline constexpr int MM_LOENGLISH = 4;
inline constexpr int MM_HIENGLISH = 5;
inline constexpr int MM_TWIPS = 6;
inline constexpr int MM_ISOTROPIC = 7;
// The scale comes from the window and viewport extents, separately for each axis.
inline constexpr int MM_ANISOTROPIC = 8;

// DrawText formats.
inline constexpr unsigned DT_TOP = 0x0000;
// Being 0, this cannot be tested with &; left is what remains when neither DT_CENTER nor DT_RIGHT
// is set.
inline constexpr unsigned DT_LEFT = 0x0000;
// DrawText tests this before DT_RIGHT, so it wins if both are given.
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
// This and DT_BOTTOM take effect only together with DT_SINGLELINE.
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_BOTTOM = 0x0008;
inline constexpr unsigned DT_WORDBREAK = 0x0010;
// Takes precedence over DT_WORDBREAK: the text is then never wrapped.
inline constexpr unsigned DT_SINGLELINE = 0x0020;
// Without this flag DrawText turns a tab into one blank.
inline constexpr unsigned DT_EXPANDTABS = 0x0040;
inline constexpr unsigned DT_TABSTOP = 0x0080;
inline constexpr unsigned DT_NOCLIP = 0x0100;
// Adds the font's external leading to the height of each line, the last one included.
inline constexpr unsigned DT_EXTERNALLEADING = 0x0200;
inline constexpr unsigned DT_CALCRECT = 0x0400;
inline constexpr unsigned DT_NOPREFIX = 0x0800;
inline constexpr unsigned DT_END_ELLIPSIS = 0x8000;

// TextOut alignment.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
// Contains the bit of TA_RIGHT, so a plain & test for right would also match centred text; mask
// with TA_CENTER and compare.
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;
// Contains the bit of TA_BOTTOM in the same way, and serves as the mask of the vertical field.
inline constexpr unsigned TA_BASELINE = 24;
// ExtTextOut options.
inline constexpr unsigned ETO_OPAQUE = 0x0002;
// Like ETO_OPAQUE, it needs a rectangle to act on.
inline constexpr unsigned ETO_CLIPPED = 0x0004;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
// Another name for the same object, so the two cannot be told apart by value.
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
inline constexpr int DEFAULT_GUI_FONT = 17;

// Font weights, pitch and family, character set, precision and quality.
inline constexpr int FW_DONTCARE = 0;
// Weights run from 100 to 900 when a Qt font is made, and FW_DONTCARE counts as this one.
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr int DEFAULT_PITCH = 0;
// Pitch takes the low two bits and family the high four of one byte, so they combine with |:
// FIXED_PITCH | FF_MODERN is 0x31.
inline constexpr int FIXED_PITCH = 1;
inline constexpr int VARIABLE_PITCH = 2;
inline constexpr int FF_DONTCARE = 0x00;
inline constexpr int FF_ROMAN = 0x10;
inline constexpr int FF_SWISS = 0x20;
inline constexpr int FF_MODERN = 0x30;
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int OUT_DEFAULT_PRECIS = 0;
inline constexpr int OUT_STROKE_PRECIS = 3;
inline constexpr int CLIP_DEFAULT_PRECIS = 0;
inline constexpr int CLIP_STROKE_PRECIS = 2;
inline constexpr int DEFAULT_QUALITY = 0;
inline constexpr int PROOF_QUALITY = 2;
// Size of the face name array; code reading a name must stop here at the latest.
inline constexpr int LF_FACESIZE = 32;

// Pictures.
inline constexpr unsigned DIB_RGB_COLORS = 0;
inline constexpr unsigned SRCCOPY = 0x00CC0020;

// Printer escapes.
inline constexpr int QUERYESCSUPPORT = 8;
inline constexpr int SET_BOUNDS = 4109;

// Print answers: a value above 0 is success.
inline constexpr int SP_ERROR = -1;

// Printer settings.
inline constexpr short DMORIENT_PORTRAIT = 1;
// PrinterCaps swaps the paper's width and height for this value; paper sizes themselves are stated
// upright.
inline constexpr short DMORIENT_LANDSCAPE = 2;
// Also the size PaperInches falls back to for a number it does not list.
inline constexpr short DMPAPER_LETTER = 1;
inline constexpr short DMPAPER_TABLOID = 3;
inline constexpr short DMPAPER_LEGAL = 5;
inline constexpr short DMPAPER_A3 = 8;
inline constexpr short DMPAPER_A4 = 9;

} // namespace platform::print
