// The interface of the pipe-separated test text files (EV5 and IP5): reading, writing and their error text.
#pragma once

#include <exception>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace yq {

// Read, Write, ReadFile and WriteFile never throw: a failure keeps its message
// as the error text (until a later failure replaces it) and answers false, and
// leaves the object, its aggregate and the caller's text as they were.
// WriteStream lets its failures pass as exceptions.
class CEVBase {
public:
    virtual ~CEVBase() = default;

    // Parses a whole file text, with LF, CR LF or CR line ends.
    virtual bool Read(const std::string& text) = 0;
    // Replaces text by the whole file, lines ended by LF.
    virtual bool Write(std::string& text) = 0;
    // Writes the whole file onto the stream, lines ended by LF.
    virtual std::ostream& WriteStream(std::ostream& out) = 0;

    // Read of the whole file; one larger than CFile::kMaxTextBytes is refused
    // with a message that names it, before it is read. A failure of Read names
    // the file too: "Failure to parse the file: <file> for reading.", a line
    // feed and Read's own text.
    bool ReadFile(const std::filesystem::path& file);
    // The text of Write with CR LF line ends, through a temporary file renamed
    // over the target: the target is untouched unless the whole file was written.
    bool WriteFile(const std::filesystem::path& file);

    // The message of the latest failure of Read, Write, ReadFile or WriteFile.
    const std::string& GetErrorText() const { return m_errorText; }

protected:
    CEVBase() = default;
    CEVBase(const CEVBase&) = default;
    CEVBase& operator=(const CEVBase&) = default;

    // Runs step; an exception becomes the error text and the answer false.
    template <class Step>
    bool Guard(Step&& step) noexcept
    {
        try {
            step();
            return true;
        } catch (const std::exception& e) {
            SetErrorText(e.what());
        } catch (...) {
            SetErrorText("Unknown failure");
        }
        return false;
    }

private:
    void SetErrorText(const char* text) noexcept;

    std::string m_errorText;
};

} // namespace yq
