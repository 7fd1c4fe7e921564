// Log-on values that wipe themselves.
#include "yqres/selection/LoginValues.h"

namespace yqres {

// A move copies and wipes the source: a short text moved out would leave its bytes behind.
CLoginValues::CLoginValues(CLoginValues&& other) : CLoginValues(static_cast<const CLoginValues&>(other))
{
    other.Clear();
}

CLoginValues& CLoginValues::operator=(const CLoginValues& other)
{
    if (this != &other) {
        Clear();
        user = other.user;
        password = other.password;
        service = other.service;
    }
    return *this;
}

CLoginValues& CLoginValues::operator=(CLoginValues&& other)
{
    if (this != &other) {
        *this = static_cast<const CLoginValues&>(other);
        other.Clear();
    }
    return *this;
}

void CLoginValues::Clear()
{
    WipeText(user);
    WipeText(password);
    WipeText(service);
}

} // namespace yqres
