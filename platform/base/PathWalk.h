// A path followed name by name as the kernel follows it, every name judged by what was opened, links only where a rule lets them.
#pragma once

#include "platform/base/FileHandle.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {

// One name of the path looked up in the folder that the walk holds.
struct SPathStep {
    int folder;                     // O_PATH descriptor of the folder held
    const struct stat& folderInfo;  // of that folder
    const std::string& folderShown; // that folder as the walk names it (empty: the folder it started from)
    const std::string& name;
    const struct stat* entry; // what the name holds, not followed (a link as itself); nullptr where nothing is
    const std::string& shown; // the entry as the walk names it
    bool last;                // no name follows it but "."
};

// A rule of the caller's: the text of why the path is refused at the step, or
// empty to go on. It sees every name looked up, a link before it is followed.
using FPathRule = std::function<std::string(const SPathStep&)>;

// What the walk does with names of the path (its own, not a link's) that are not there.
enum class EPathTail {
    Whole,   // each must be there
    Missing, // the first one missing and those after it are answered, below the deepest folder there
    Made,    // each is made (mkdirat in the folder held) and then walked like the rest
};

// What a walk answers: what the path names, or where it stopped and why.
struct SPathWalk {
    CFileHandle handle;               // O_PATH: what the path names, or (a tail missing) the deepest folder there
    struct stat info {};              // of it
    std::string shown;                // it as the walk names it
    std::vector<std::string> missing; // the path's names from the first one missing on, as they stand in it

    std::string fault; // the rule's text where it refused the path
    int error{0};      // else the errno of the step that failed
    std::string at;    // the entry at which it failed, as shown
    std::string link;  // the link whose names were being walked there, as shown; empty for the path's own names
    bool reading{false}; // the step that failed read or followed the link at "at" (ELOOP after 40 links)

    bool Found() const { return fault.empty() && error == 0; }
};

// Follows the path from the folder open as from (a relative path) or from
// "/" (an absolute one): "." is passed over; ".." is the held folder's own
// parent as the file system reads it (after a link, the parent of the link's
// target); every other name is opened with O_PATH | O_NOFOLLOW in the folder
// held and examined on that descriptor, the rule asked, and a folder is held
// in turn. A link the rule accepted is read from its own descriptor, and its
// names are walked before the rest (from "/" where it is absolute), at most 40
// links. No name is looked up again once examined, so what the path names is
// what was judged on the way, whatever another changes meanwhile. Where the
// path goes on below a name that is no folder, the error is ENOTDIR. A name
// of a link that is not there is ENOENT with the link named, in every tail
// mode but Made. Folders are made with the mode given (the umask applies).
// Names are shown as the path names them: the path's own names, and within a
// link's names the path that the walk took (the link's, then its names), so
// that each is a path that reaches the same entry. Never throws but for memory.
SPathWalk WalkPath(const std::filesystem::path& path, const FPathRule& rule, EPathTail tail = EPathTail::Whole,
                   int from = AT_FDCWD, mode_t made = 0755);

// The name of the operating-system user, empty where it has none.
std::string UserName(uid_t uid);
// The user as a rule's message names the owner of an entry: "the user NAME", else "the user id N".
std::string UserText(uid_t uid);

} // namespace platform
