// A path followed name by name through descriptors opened without following links, each judged by a caller's rule.
#include "platform/base/PathWalk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Resolves a path one name at a time, holding a descriptor of the current folder and looking the
// next name up relative to it. The names still to come wait in a queue; a link puts the names of
// its target at the front of that queue. Beside the descriptors runs a text form of the position,
// used for messages and answers, which does not decide what is opened. The caller's rule is asked
// about a looked-up name before the walk follows, enters or creates it. The end of the file turns
// user ids into text for messages.
constexpr int kMaxLinks = 40; // as the kernel follows them
// With O_PATH and O_NOFOLLOW together a link is opened as itself, so it can be examined and read
// through its own descriptor.
constexpr int kEntryFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
// Used for "/", "." and "..", where the name itself is no link; anything but a folder is refused
// at the open.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The names of a path, empty ones (from "//" or a trailing "/") left out.
std::deque<std::string> PathNames(std::string_view path)
{
    std::deque<std::string> names;
    std::size_t from = 0;
    // Runs once more when from equals the size, which finds nothing and ends the loop. "a//b/"
    // gives a and b; an empty path gives no names.
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        if (slash > from)
            names.emplace_back(path.substr(from, slash - from));
        from = slash + 1;
    }
    return names;
}

// A path as the walk names what it holds: from "/" or from the folder it
// started in, each name marked where it is a link that stands for its target,
// after which ".." cannot be taken off as text.
class CShownPath {
public:
    explicit CShownPath(bool absolute) : m_absolute(absolute) {}

    void Down(const std::string& name, bool link = false) { m_names.emplace_back(name, link); }
    // Takes the last name off only where the text allows it: "a/b" becomes "a", but a link "l"
    // becomes "l/.." because its target's parent lies elsewhere. An empty relative path becomes
    // "..", while "/" stays as it is.
    void Up()
    {
        if (!m_names.empty() && !m_names.back().second && m_names.back().first != "..")
            m_names.pop_back();
        else if (!m_absolute || !m_names.empty())
            m_names.emplace_back("..", false);
    }
    void Root()
    {
        m_absolute = true;
        m_names.clear();
    }
    std::string Text() const
    {
        std::string text = m_absolute ? "/" : "";
        for (std::size_t i = 0; i < m_names.size(); ++i)
            text += (i == 0 ? "" : "/") + m_names[i].first;
        return text;
    }
    // Avoids a doubled slash below "/" and a leading slash below the empty starting folder, which
    // would turn a relative path into an absolute one.
    std::string Below(const std::string& name) const
    {
        const std::string text = Text();
        return text.empty() || text == "/" ? text + name : text + "/" + name;
    }

private:
    bool m_absolute;
    std::vector<std::pair<std::string, bool>> m_names;
};

// The names of a link being walked: how many are still to come, the link as
// shown, and how the folder is shown once they are all walked (the link's
// path, which names what they lead to).
struct SLinkNames {
    // Counted down as a name is taken from the queue; at 0 the link is finished and leaves the
    // stack.
    std::size_t left;
    std::string link;
    CShownPath after;
};

// A folder that the walk holds.
struct SHeld {
    CFileHandle handle;
    struct stat info {};
};

// Takes over the descriptor and reads the folder's data from it. A failed open and a failed fstat
// both give nullopt, so callers need a single check.
std::optional<SHeld> Held(CFileHandle handle)
{
    SHeld held{std::move(handle), {}};
    if (!held.handle || ::fstat(held.handle.Get(), &held.info) != 0)
        return std::nullopt;
    return held;
}

} // namespace

// The descriptor in from is used for a relative path and stays the caller's. A path without names,
// such as "", answers the starting folder itself without asking the rule.
SPathWalk WalkPath(const std::filesystem::path& path, const FPathRule& rule, EPathTail tail, int from, mode_t made)
{
    SPathWalk walk;
    const std::string& text = path.native();
    const bool absolute = !text.empty() && text.front() == '/';
    std::deque<std::string> names = PathNames(text);
    std::vector<SLinkNames> links; // innermost last
    int followed = 0;
    CShownPath shown(absolute);
    // Moves the whole answer out, so its result must be returned at once. For a refusal by the
    // rule the error is 0 and walk.fault, set beforehand, marks the failure.
    const auto fail = [&](int error, std::string at, std::string link, bool reading = false) {
        walk.error = error;
        walk.at = std::move(at);
        walk.link = std::move(link);
        walk.reading = reading;
        walk.handle = CFileHandle();
        return std::move(walk);
    };
    std::optional<SHeld> folder = Held(CFileHandle(absolute ? ::open("/", kFolderFlags) : ::openat(from, ".", kFolderFlags)));
    if (!folder)
        return fail(errno, shown.Text(), {});

    while (!names.empty()) {
        const std::string name = std::move(names.front());
        names.pop_front();
        // The link whose names this one is of, done with it where it is the last.
        std::optional<SLinkNames> ended;
        std::string owner;
        if (!links.empty()) {
            owner = links.back().link;
            // For a link to "a/b" the count goes from 2 to 0 when b is taken. The link is then
            // kept in ended, because b may itself be a link that puts a new entry on the stack.
            if (--links.back().left == 0) {
                ended = std::move(links.back());
                links.pop_back();
            }
        }
        bool pushed = false;
        if (name == "..") {
            // Asks the file system for the parent of the folder held, so after a link this is the
            // parent of the target and not of the link.
            folder = Held(CFileHandle(::openat(folder->handle.Get(), "..", kFolderFlags)));
            if (!folder)
                return fail(errno, shown.Below(name), owner);
            shown.Up();
        } else if (name != ".") {
            // Trailing "." names do not count: in "a/." the name a is already the last.
            const bool last = std::all_of(names.begin(), names.end(), [](const std::string& n) { return n == "."; });
            const std::string entryShown = shown.Below(name);
            const std::string folderShown = shown.Text();
            CFileHandle entry(::openat(folder->handle.Get(), name.c_str(), kEntryFlags));
            if (!entry && errno == ENOENT) {
                // The rule is asked with no entry before the name is reported missing or made, so
                // it can refuse the creation.
                const SPathStep step{folder->handle.Get(), folder->info, folderShown, name, nullptr, entryShown, last};
                if (std::string fault = rule(step); !fault.empty()) {
                    walk.fault = std::move(fault);
                    return fail(0, entryShown, owner);
                }
                // A missing name inside a link's target does not count as the path's own tail and
                // ends as ENOENT. If only a exists of "a/b/c", the walk stops with a held and
                // answers b and c.
                if (tail == EPathTail::Missing && owner.empty()) {
                    walk.missing.push_back(name);
                    walk.missing.insert(walk.missing.end(), names.begin(), names.end());
                    break;
                }
                if (tail != EPathTail::Made)
                    return fail(ENOENT, entryShown, owner);
                // EEXIST means that somebody else made the entry in between. Either way it is
                // opened and put to the rule again below, this time with its data.
                if (::mkdirat(folder->handle.Get(), name.c_str(), made) != 0 && errno != EEXIST)
                    return fail(errno, entryShown, owner);
                entry = CFileHandle(::openat(folder->handle.Get(), name.c_str(), kEntryFlags));
            }
            struct stat info {};
            if (!entry || ::fstat(entry.Get(), &info) != 0)
                return fail(errno, entryShown, owner);
            const SPathStep step{folder->handle.Get(), folder->info, folderShown, name, &info, entryShown, last};
            if (std::string fault = rule(step); !fault.empty()) {
                walk.fault = std::move(fault);
                return fail(0, entryShown, owner);
            }
            if (S_ISLNK(info.st_mode)) {
                std::string to(PATH_MAX, '\0');
                // The empty name makes readlinkat read the link behind the descriptor, the very
                // one the rule has judged, without looking its name up again.
                const ssize_t length = ::readlinkat(entry.Get(), "", to.data(), to.size());
                // A completely filled buffer may hold a shortened target, so it counts as too
                // long.
                if (length < 0 || std::size_t(length) == to.size())
                    return fail(length < 0 ? errno : ENAMETOOLONG, entryShown, owner, true);
                // The count runs over the whole walk, nested links included; the 41st link ends
                // it, which also stops links that lead in a circle.
                if (++followed > kMaxLinks)
                    return fail(ELOOP, entryShown, owner, true);
                to.resize(std::size_t(length));
                std::deque<std::string> more = PathNames(to);
                // A link that is the last name of another link leads to the same place as that
                // one, so it inherits the outer link's text.
                CShownPath after = ended ? std::move(ended->after) : shown;
                if (!ended)
                    after.Down(name, true);
                ended.reset();
                if (!to.empty() && to.front() == '/') {
                    folder = Held(CFileHandle(::open("/", kFolderFlags)));
                    if (!folder)
                        return fail(errno, "/", entryShown);
                    shown.Root();
                }
                if (more.empty()) {
                    shown = std::move(after); // "/" alone
                } else {
                    links.push_back({more.size(), entryShown, std::move(after)});
                    // With l leading to "a/b", the rest of "l/c" becomes a, b, c.
                    names.insert(names.begin(), more.begin(), more.end());
                    pushed = true;
                }
            } else if (S_ISDIR(info.st_mode)) {
                // The descriptor just examined becomes the folder held, so it is not opened a
                // second time.
                folder = SHeld{std::move(entry), info};
                shown.Down(name);
            } else if (!names.empty()) {
                return fail(ENOTDIR, entryShown, owner);
            } else {
                walk.handle = std::move(entry);
                walk.info = info;
                walk.shown = ended ? ended->after.Text() : entryShown;
                return walk;
            }
        }
        if (ended && !pushed)
            shown = std::move(ended->after);
    }
    // Reached when the path ends in a folder, or when a missing tail stopped the loop; the folder
    // held is then the answer.
    walk.handle = std::move(folder->handle);
    walk.info = folder->info;
    walk.shown = shown.Text();
    return walk;
}

std::string UserName(uid_t uid)
{
    passwd entry{};
    passwd* found = nullptr;
    // The strings of the entry lie in this buffer, so the name is copied into the result before
    // the buffer goes. A failed lookup and an unknown id both give an empty name.
    std::vector<char> buffer(16384);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_name == nullptr)
        return {};
    return found->pw_name;
}

std::string UserText(uid_t uid)
{
    const std::string name = UserName(uid);
    return name.empty() ? "the user id " + std::to_string(uid) : "the user " + name;
}

} // namespace platform
