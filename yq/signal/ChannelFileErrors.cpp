// The texts that name a channel file in its reader's failures.
#include "yq/signal/ChannelFileErrors.h"

#include "platform/base/FileIO.h"

#include <exception>
#include <stdexcept>

namespace yq {

std::string TooManyPointsText(std::size_t limit)
{
    return "The data hold more than " + std::to_string(limit) + " points.";
}

void ReadNamingFile(const std::string& shownPath, std::size_t limit, const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::length_error&) {
        throw std::logic_error("Failure to read file: " + shownPath + " holds more than " + std::to_string(limit) +
                               " points.");
    } catch (const platform::CFileError&) {
        throw;
    } catch (const std::exception& e) {
        throw std::logic_error("Failure to parse the file: " + shownPath + " for reading.\n" + e.what());
    }
}

} // namespace yq
