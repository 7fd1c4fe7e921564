// The database layer's error: a code in the numbering the suite reacts to, the message,
// the statement and the variable concerned.
#pragma once

#include <stdexcept>
#include <string>

namespace platform::db {

// Codes of log-on results and errors. The numbers are the ones the programs have
// always reacted to; engine errors without a counterpart carry kUnclassified.
inline constexpr int kUnclassified = 0;
inline constexpr int kUniqueViolation = 1;
inline constexpr int kBusy = 54;
inline constexpr int kInvalidStatement = 900;
inline constexpr int kInvalidIdentifier = 904;
inline constexpr int kInconsistentTypes = 932;
inline constexpr int kNameInUse = 955;
inline constexpr int kTableMissing = 942;
inline constexpr int kFetchOutOfSequence = 1002;
inline constexpr int kNotInSelectList = 1007;
inline constexpr int kNotAllBound = 1008;
inline constexpr int kBadCredentials = 1017;
inline constexpr int kInsufficientPrivileges = 1031;
inline constexpr int kIllegalVariable = 1036;
inline constexpr int kLogonDenied = 1045;
inline constexpr int kNullNotAllowed = 1400;
inline constexpr int kValueOutOfRange = 1438;
inline constexpr int kIntegerOverflow = 1455;
inline constexpr int kInvalidNumber = 1722;
inline constexpr int kBadDateText = 1861;
inline constexpr int kAccountExists = 1920;
inline constexpr int kLostConnection = 3113;
inline constexpr int kNotConnected = 3114;
inline constexpr int kProcedureMissing = 6550;
inline constexpr int kServiceUnreachable = 12560;
inline constexpr int kValueTooLong = 12899;
inline constexpr int kPasswordExpired = 28001;
inline constexpr int kPasswordExpiring = 28002;

// what() is the message; the statement is the text as the caller gave it (empty
// when the error belongs to no statement); the variable names the bind variable
// or column concerned, with what was given or asked.
class CDbError : public std::runtime_error {
public:
    CDbError(int code, const std::string& message, std::string statement = {}, std::string variable = {})
        : std::runtime_error(message), m_code(code), m_statement(std::move(statement)),
          m_variable(std::move(variable))
    {
    }

    int GetCode() const { return m_code; }
    std::string GetMessage() const { return what(); }
    const std::string& GetStatement() const { return m_statement; }
    const std::string& GetVariable() const { return m_variable; }

private:
    int m_code{kUnclassified};
    std::string m_statement;
    std::string m_variable;
};

} // namespace platform::db
