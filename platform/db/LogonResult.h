// The outcome of a log-on or a password change: code, message and whether a session exists.
#pragma once

#include "platform/db/DbError.h"

#include <string>

namespace platform::db {

// Code 0: done. kBadCredentials, kServiceUnreachable, kPasswordExpired: refused,
// no session. kPasswordExpiring: a warning; the session exists. Other codes: refused
// for another reason (the message says which). The message never holds a password.
class CLogonResult {
public:
    CLogonResult() = default;
    CLogonResult(int code, std::string message, bool session)
        : m_code(code), m_message(std::move(message)), m_session(session)
    {
    }

    int GetCode() const { return m_code; }
    const std::string& GetMessage() const { return m_message; }
    bool HasSession() const { return m_session; }
    bool IsOk() const { return m_code == 0; }

private:
    int m_code{0};
    std::string m_message;
    bool m_session{false};
};

} // namespace platform::db
