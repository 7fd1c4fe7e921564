// Security levels and their two texts.
#include "yq/model/Security.h"

namespace yq {

namespace {

// Keeps level and text in step: the constructor and Set write both together. The text pointer
// targets one of two function-local statics, never the caller's string, so copies can share it.
const std::string& PublicText()
{
    static const std::string text{"PUBLIC"};
    return text;
}

const std::string& PrivateText()
{
    static const std::string text{"PRIVATE"};
    return text;
}

} // namespace

CSecurity::CSecurity() : m_level(kPrivate), m_text(&PrivateText()) {}

void CSecurity::Set(const std::string& value)
{
    if (value == PublicText()) {
        m_level = kPublic;
        m_text = &PublicText();
    } else {
        m_level = kPrivate;
        m_text = &PrivateText();
    }
}

} // namespace yq
