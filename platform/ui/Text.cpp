// Windows-1252 strings to QString and back, through the code page table of platform/base.
#include "platform/ui/Text.h"

#include "platform/base/Cp1252.h"

#include <QList>

namespace platform::ui {

QString ToQString(std::string_view cp1252)
{
    QString text;
    text.reserve(static_cast<qsizetype>(cp1252.size()));
    // Every Windows-1252 character lies in the Basic Multilingual Plane.
    for (const char ch : cp1252)
        text += QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(ch))));
    return text;
}

std::string FromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t c : text.toUcs4()) {
        const int byte = UnicodeToCp1252(c);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

} // namespace platform::ui
