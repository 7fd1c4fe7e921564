// The texts that name a data file in its reader's failures.
#include "yq/signal/ChannelFileErrors.h"

#include "platform/base/FileIO.h"

#include <exception>
#include <stdexcept>

namespace yq {

// Turns failures of reading a data file into messages that name the file, with ReadNamingFile
// running the caller's reader and rewording what it throws.
std::string TooManyPointsText(std::size_t limit)
{
    return "The data hold more than " + std::to_string(limit) + " points.";
}

std::string ParseFailureText(const std::string& shownPath, const std::string& readerText)
{
    return "Failure to parse the file: " + shownPath + " for reading.\n" + readerText;
}

void ReadNamingFile(const std::string& shownPath, std::size_t limit, const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::length_error&) {
        // std::length_error is itself a std::logic_error, so its handler stands ahead of the one
        // for std::exception, which would otherwise report it as a parse failure.
        throw std::logic_error("Failure to read file: " + shownPath + " holds more than " + std::to_string(limit) +
                               " points.");
    } catch (const platform::CFileError&) {
        // A bare throw passes on the same exception object, so callers can still catch the
        // platform type.
        throw;
    } catch (const std::exception& e) {
        throw std::logic_error(ParseFailureText(shownPath, e.what()));
    }
}

} // namespace yq
