// The launch command of a criterion's program.
#include "DB APP/Tavrimo/evaluation/LaunchCommand.h"

#include "criteria/auto/Belvantis.h"
#include "yq/model/Directory.h"

namespace tavrimo {

SLaunchCommand BuildLaunchCommand(YqBelvantis& criterion, const yq::CDirectory& archive, int testType, int testNumber)
{
    // A directory of its own, so that the archive's stays as it is.
    yq::CDirectory directory;
    directory.SetMode(archive.GetMode());
    directory.SetRoot(archive.GetRoot());
    directory.SetDriveMap(archive.GetDriveMap());
    directory.SetDatabase(testType);
    directory.SetTestNumber(testNumber);
    criterion.SetArchiveUdsFolder(directory);
    return {criterion.GetProgramName(), criterion.GetCommandArguments(0)};
}

} // namespace tavrimo
