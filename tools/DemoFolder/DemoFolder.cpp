// DemoFolder: the demo's folder made where missing and told by its identity, where no other user can change what its path leads to or put a link in it.
#include "platform/base/CommandLine.h"
#include "platform/base/PathWalk.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: DemoFolder FOLDER\n"
    "Makes FOLDER where it is missing, and prints its device and inode (\"DEVICE INODE\") where\n"
    "no user but root and you could change where its path leads or what it holds: it is yours\n"
    "and written by nobody else; every folder on its way is written by none but root and you,\n"
    "or is sticky and root's (like /tmp) with the name in it root's or yours; every link on its\n"
    "way is root's or yours. Otherwise it says why, changes nothing and ends with status 1.\n";

std::string Quoted(const std::string& path)
{
    return "\"" + (path.empty() ? std::string(".") : path) + "\"";
}

// Why the name looked up in the folder could lead the folder typed elsewhere than its user means.
std::string Fault(const std::string& typed, const platform::SPathStep& step)
{
    const uid_t me = ::geteuid();
    const auto ours = [me](uid_t user) { return user == 0 || user == me; };
    const struct stat& folder = step.folderInfo;
    const std::string in = Quoted(typed) + (step.last ? " lies in " : " is reached through ") + Quoted(step.folderShown);
    if (!ours(folder.st_uid))
        return in + ", which belongs to " + platform::UserText(folder.st_uid) +
               ", who could put a link or a folder of his at a name on its way";
    const bool shared = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool sticky = (folder.st_mode & S_ISVTX) != 0 && folder.st_uid == 0;
    if (shared && !sticky)
        return in + ", which may be written by users other than its owner, who could put a link or a folder of "
                    "theirs at a name on its way";
    if (step.entry == nullptr || ours(step.entry->st_uid))
        return {};
    const std::string owner = platform::UserText(step.entry->st_uid);
    if (S_ISLNK(step.entry->st_mode))
        return Quoted(typed) +
               (step.shown == typed ? std::string(" is a link of ") : " is reached through the link " + Quoted(step.shown) + " of ") +
               owner + ", who may change where it leads";
    if (shared)
        return Quoted(typed) + (step.last ? std::string(" belongs to ") : " lies in " + Quoted(step.shown) + ", which belongs to ") +
               owner + " and lies in " + Quoted(step.folderShown) + ", where any user may make a folder";
    return {};
}

// Why the walk did not reach the folder, where it stopped without a rule's fault.
std::string Unreached(const std::string& typed, const platform::SPathWalk& walked)
{
    if (walked.reading)
        return Quoted(typed) + " cannot be reached: the link " + Quoted(walked.at) + " cannot be followed: " +
               std::strerror(walked.error);
    if (walked.error == ENOENT && !walked.link.empty())
        return Quoted(typed) + " is reached through the link " + Quoted(walked.link) + ", which leads to nothing";
    if (walked.error == ENOTDIR)
        return Quoted(typed) + " cannot be reached: " + Quoted(walked.at) + " is no folder";
    return Quoted(typed) + " cannot be reached: " + Quoted(walked.at) + ": " + std::strerror(walked.error);
}

// Why the folder reached is not one the demo may write into; empty where it is.
std::string Unfit(const std::string& typed, const struct stat& info)
{
    if (!S_ISDIR(info.st_mode))
        return Quoted(typed) + " is no folder";
    if (info.st_uid != ::geteuid())
        return Quoted(typed) + " belongs to " + platform::UserText(info.st_uid) + ", not to " +
               platform::UserText(::geteuid()) + " who runs the demo; its owner could put a link where the demo writes";
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return Quoted(typed) + " may be written by users other than its owner, who could put a link where the demo writes";
    return {};
}

// The folder's identity, or why it cannot be the demo's.
std::string Check(const std::string& typed, std::string& identity)
{
    const platform::FPathRule rule = [&](const platform::SPathStep& step) { return Fault(typed, step); };
    // First judged as it is, so that a refusal changes nothing; then its missing levels made and judged again.
    platform::SPathWalk walked = platform::WalkPath(typed, rule, platform::EPathTail::Missing);
    if (walked.Found() && !walked.missing.empty()) {
        for (const std::string& name : walked.missing)
            if (name == "..")
                return Quoted(typed) + " cannot be made: \"..\" follows a folder that is not there";
        walked = platform::WalkPath(typed, rule, platform::EPathTail::Made);
    }
    if (!walked.fault.empty())
        return walked.fault;
    if (!walked.Found())
        return Unreached(typed, walked);
    if (std::string why = Unfit(typed, walked.info); !why.empty())
        return why;
    identity = std::to_string(walked.info.st_dev) + " " + std::to_string(walked.info.st_ino);
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> folders;
    const platform::COptions options = platform::COptions("DemoFolder", kUsage).Operands(folders);
    if (const std::optional<int> status = options.Parse(std::vector<std::string>(argv + 1, argv + argc)))
        return *status;
    if (folders.size() != 1 || folders.front().empty())
        return options.Fail(folders.size() > 1 ? "more than one folder given" : "no folder given");
    std::string identity;
    if (const std::string why = Check(folders.front(), identity); !why.empty()) {
        std::cerr << "DemoFolder: " << why << '\n';
        return 1;
    }
    std::cout << identity << '\n';
    return 0;
}
