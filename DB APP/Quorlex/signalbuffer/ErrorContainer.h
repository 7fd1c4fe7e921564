// Messages of the signal buffer model: a message of a primary and a secondary text, and an ordered list of them.
#pragma once

#include <string>
#include <vector>

namespace quorlex {

class ErrorMessage {
public:
    ErrorMessage() = default;
    ErrorMessage(std::string primary, std::string secondary)
        : m_secondaryText(std::move(secondary)), m_primaryText(std::move(primary))
    {
    }
    virtual ~ErrorMessage() = default;
    ErrorMessage(const ErrorMessage&) = default;
    ErrorMessage& operator=(const ErrorMessage&) = default;

    void Clear();
    const char* GetPrimaryText() const { return m_primaryText.c_str(); }
    const char* GetSecondaryText() const { return m_secondaryText.c_str(); }
    void SetPrimaryText(const std::string& text) { m_primaryText = text; }
    void SetSecondaryText(const std::string& text) { m_secondaryText = text; }

private:
    std::string m_secondaryText;
    std::string m_primaryText;
};

// Exchanges both texts of the two messages.
void Swap(ErrorMessage& a, ErrorMessage& b);

// Stores, merges and hands out messages. A container given itself as the source
// of a merge works on a copy of its messages taken first.
class ESErrorContainer {
public:
    ESErrorContainer() = default;
    ESErrorContainer(const ESErrorContainer& other);
    virtual ~ESErrorContainer() = default;

    int GetCount() const { return m_count; }
    int AddMessage(const ErrorMessage& message);
    int AddMessage(std::string primary, std::string secondary);
    // Copies of the source's messages before those held.
    void InsertMessages(const ESErrorContainer& source);
    void InsertMessages(const std::vector<ErrorMessage>& source);
    void InsertMessages(const std::vector<ErrorMessage>* source);
    // Copies of the source's messages at the end; the first form answers their number.
    int AppendMessages(const ESErrorContainer& source);
    void AppendMessages(const std::vector<ErrorMessage>* source);
    // Copies of this container's messages before the other's, when the other holds any.
    void PrependTo(ESErrorContainer& other) const;
    // The texts of a message; "" outside the list.
    const char* GetPrimaryText(int index) const;
    const char* GetSecondaryText(int index) const;
    int GetLastIndex() const { return m_count - 1; }
    void Clear();
    ESErrorContainer& operator+=(const ESErrorContainer& other);
    ESErrorContainer& operator=(const ESErrorContainer& other);
    const std::vector<ErrorMessage>& GetMessages() const { return m_messages; }

private:
    int m_count{0};
    std::vector<ErrorMessage> m_messages;
};

} // namespace quorlex
