// Messages of the signal buffer model and the container that merges them.
#include "DB APP/Quorlex/signalbuffer/ErrorContainer.h"

namespace quorlex {

// Keeps an ordered list of two-text messages and merges such lists at the front or the end. Each
// change to the list also sets m_count to its size, because the text getters and PrependTo rely on
// that count rather than on the vector. Merges copy the source first, so a container can be merged
// into itself.
void ErrorMessage::Clear()
{
    m_primaryText.clear();
    m_secondaryText.clear();
}

void Swap(ErrorMessage& a, ErrorMessage& b)
{
    const ErrorMessage keep = a;
    a = b;
    b = keep;
}

ESErrorContainer::ESErrorContainer(const ESErrorContainer& other)
{
    for (const ErrorMessage& m : other.m_messages)
        AddMessage(m);
}

int ESErrorContainer::AddMessage(const ErrorMessage& message)
{
    m_messages.push_back(message);
    m_count = static_cast<int>(m_messages.size());
    return m_count;
}

int ESErrorContainer::AddMessage(std::string primary, std::string secondary)
{
    return AddMessage(ErrorMessage(std::move(primary), std::move(secondary)));
}

void ESErrorContainer::InsertMessages(const std::vector<ErrorMessage>& source)
{
    // Copied first: the source may be this container's own list.
    const std::vector<ErrorMessage> copies = source;
    // The block goes in as a whole and keeps its order: A, B put before C gives A, B, C.
    m_messages.insert(m_messages.begin(), copies.begin(), copies.end());
    m_count = static_cast<int>(m_messages.size());
}

void ESErrorContainer::InsertMessages(const ESErrorContainer& source)
{
    InsertMessages(source.m_messages);
}

void ESErrorContainer::InsertMessages(const std::vector<ErrorMessage>* source)
{
    if (source)
        InsertMessages(*source);
}

int ESErrorContainer::AppendMessages(const ESErrorContainer& source)
{
    const std::vector<ErrorMessage> copies = source.m_messages;
    for (const ErrorMessage& m : copies)
        AddMessage(m);
    // The number added, not the new total: a container of two appended to itself holds four and
    // answers 2.
    return static_cast<int>(copies.size());
}

void ESErrorContainer::AppendMessages(const std::vector<ErrorMessage>* source)
{
    if (!source)
        return;
    const std::vector<ErrorMessage> copies = *source;
    for (const ErrorMessage& m : copies)
        AddMessage(m);
}

void ESErrorContainer::PrependTo(ESErrorContainer& other) const
{
    // An empty target stays empty, so messages held here do not reach it by this call.
    if (other.m_count > 0)
        other.InsertMessages(m_messages);
}

const char* ESErrorContainer::GetPrimaryText(int index) const
{
    // The pointer belongs to the stored message and must not be used after the list changes.
    return index >= 0 && index < m_count ? m_messages[static_cast<std::size_t>(index)].GetPrimaryText() : "";
}

const char* ESErrorContainer::GetSecondaryText(int index) const
{
    return index >= 0 && index < m_count ? m_messages[static_cast<std::size_t>(index)].GetSecondaryText() : "";
}

void ESErrorContainer::Clear()
{
    m_messages.clear();
    m_count = 0;
}

ESErrorContainer& ESErrorContainer::operator+=(const ESErrorContainer& other)
{
    // Adding a container to itself doubles its messages.
    AppendMessages(other);
    return *this;
}

ESErrorContainer& ESErrorContainer::operator=(const ESErrorContainer& other)
{
    if (&other != this) {
        const std::vector<ErrorMessage> copies = other.m_messages;
        Clear();
        for (const ErrorMessage& m : copies)
            AddMessage(m);
    }
    return *this;
}

} // namespace quorlex
