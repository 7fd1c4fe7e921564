// The read position in a test text: one line at a time, over LF, CR LF and CR line ends.
#pragma once

#include "yq/model/PipeText.h"

#include <string>
#include <string_view>

namespace yq {

// Points into the caller's text, which must outlive the cursor unchanged.
class CLineCursor {
public:
    explicit CLineCursor(const std::string& text) : m_position(text.cbegin()), m_end(text.cend()) {}

    bool AtEnd() const { return m_position == m_end; }
    // The character under the cursor; not at the end.
    char Peek() const { return *m_position; }

    // The line from here up to its line end, where the cursor then stands: a
    // view into the text, no copy.
    std::string_view TakeLine()
    {
        std::string_view line;
        m_position = GetLine(m_position, m_end, line);
        return line;
    }

    // Steps over the line end under the cursor (a CR LF pair is one line end);
    // never beyond the end of the text.
    void StepOverLineEnd()
    {
        if (m_position == m_end)
            return;
        if (*m_position++ == '\r' && m_position != m_end && *m_position == '\n')
            ++m_position;
    }

private:
    std::string::const_iterator m_position;
    std::string::const_iterator m_end;
};

} // namespace yq
