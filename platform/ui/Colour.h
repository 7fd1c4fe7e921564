// Colours at the user-interface edge: the system's 0x00BBGGRR values to Qt's and back.
#pragma once

#include "platform/ui/WinDefs.h"

#include <QColor>

namespace platform::ui {

inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline COLORREF FromQColor(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

} // namespace platform::ui
