// Test text files read from and written to disk.
#include "yq/ev5/EVBase.h"

#include "platform/base/FileIO.h"
#include "yq/signal/ChannelFileErrors.h"
#include "yq/signal/File.h"

#include <exception>

namespace yq {

bool CEVBase::ReadFile(const std::filesystem::path& file)
{
    std::string text;
    // A test text file as the file agent reads it: one larger than any test's is refused before it is read.
    if (!Guard([&] { text = platform::ReadFileText(file, CFile::kMaxTextBytes); }))
        return false;
    if (Read(text))
        return true;
    // The reader's text says what is wrong; the user learns of which file.
    SetErrorText(ParseFailureText(file.string(), m_errorText).c_str());
    return false;
}

bool CEVBase::WriteFile(const std::filesystem::path& file)
{
    std::string text;
    if (!Write(text))
        return false;
    return Guard([&] { platform::WriteTextFileAtomic(file, text); });
}

void CEVBase::SetErrorText(const char* text) noexcept
{
    try {
        m_errorText = text;
    } catch (...) {
        // Out of memory for the message itself: the old text stays.
    }
}

} // namespace yq
