// The program and arguments with which a criterion's own program is started for a test.
#pragma once

#include <string>
#include <vector>

class YqBelvantis;

namespace yq {
class CDirectory;
}

namespace tavrimo {

struct SLaunchCommand {
    // The program's name as the criterion gives it ("Jervaine.exe").
    std::string program;
    // One entry per argument: the test's UDS folder joined with each signal's file name, then the options.
    std::vector<std::string> arguments;
};

// The command of the criterion for the test: the criterion's UDS folder is set
// to the test's folder of UDS files in the archive (a folder of this machine,
// through the archive's root and drive map, which a new directory takes from
// archive) and stays so (YqBelvantis::SetArchiveUdsFolder). Throws
// std::logic_error (std::out_of_range for a test number outside 1 to 99999)
// when the folder cannot be named or a signal's file there leads out of the
// archive's drive; the criterion is then unchanged.
SLaunchCommand BuildLaunchCommand(YqBelvantis& criterion, const yq::CDirectory& archive, int testType, int testNumber);

} // namespace tavrimo
