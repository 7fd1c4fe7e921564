// Texts at the user-interface edge: the libraries' Windows-1252 strings to Qt's Unicode and back.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform::ui {

QString ToQString(std::string_view cp1252);
// A character that Windows-1252 lacks becomes "?".
std::string FromQString(const QString& text);

} // namespace platform::ui
