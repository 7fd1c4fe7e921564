// A run's files staged in a folder that it holds open and locks for its life, moved into place by renames that replace nothing.
#include "platform/base/MadeFiles.h"

#include "platform/base/FileHandle.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folder.h"
#include "platform/base/StringWarnings.h"
#include "platform/base/TempFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <regex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// ---- interruptions

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t g_signal = 0; // the first of them that came
int g_interruptions = 0;                 // the live CInterruption objects, all on the run's thread
int g_pastReturn = 0;                    // the live CPastReturn objects
int g_notice[2] = {-1, -1};              // a pipe that each signal writes a byte into
struct sigaction g_before[std::size(kSignals)];

extern "C" void NoteSignal(int signal)
{
    if (g_signal == 0)
        g_signal = signal;
    const int error = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(g_notice[1], &byte, 1);
    errno = error;
}

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

// ---- messages

std::string Quoted(const fs::path& path)
{
    YQ_STRING_RESTRICT_BEGIN
    return "\"" + (path.empty() ? std::string(".") : path.string()) + "\"";
    YQ_STRING_RESTRICT_END
}

CFileError Unchanged(const fs::path& where, const std::string& why)
{
    return CFileError("Nothing was changed: " + Quoted(where) + " " + why);
}

CFileError Link(const fs::path& where)
{
    return Unchanged(where, "is a link, and a run writes through no link");
}

CFileError InTheWay(const fs::path& where)
{
    return Unchanged(where, std::string("is in the way of a folder: ") + std::strerror(ENOTDIR));
}

CFileError Failed(const fs::path& where, const char* what, int error)
{
    return Unchanged(where, std::string(what) + ": " + std::strerror(error));
}

// ---- folders held open

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

const char* NameOf(const fs::path& path)
{
    return path.empty() ? "." : path.c_str();
}

bool IsStagingName(const std::string& name)
{
    static const std::regex kStaging(R"(\..+\.staging-[A-Za-z0-9]{6})");
    return std::regex_match(name, kStaging);
}

// Staging folders of runs that no longer live: the user's own, the owner's
// alone, holding at most one folder (what the run staged), and locked by no run.
void RemoveStaleStagings(int place)
{
    for (const std::string& name : SortedFolderNames(place)) {
        if (!IsStagingName(name))
            continue;
        CFileHandle folder(::openat(place, name.c_str(), kFolderFlags));
        struct stat info {};
        if (!folder || ::fstat(folder.Get(), &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
            continue;
        const std::vector<std::string> inside = SortedFolderNames(folder.Get());
        struct stat only {};
        if (inside.size() > 1 ||
            (inside.size() == 1 && (::fstatat(folder.Get(), inside.front().c_str(), &only, AT_SYMLINK_NOFOLLOW) != 0 ||
                                    !S_ISDIR(only.st_mode))))
            continue;
        if (::flock(folder.Get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a live run holds it
        EmptyFolder(folder.Get());
        RemoveEmptyFolder(place, name, info);
    }
}

// The place locked while stale staging folders go and a new one is made and
// locked, so that no run takes another's folder for a stale one. Where the file
// system has no such locks, nothing is removed.
class CPlaceLock {
public:
    explicit CPlaceLock(int place) : m_place(place)
    {
        int rc = 0;
        while ((rc = ::flock(m_place, LOCK_EX)) != 0 && errno == EINTR) {
        }
        m_locked = rc == 0;
    }
    CPlaceLock(const CPlaceLock&) = delete;
    CPlaceLock& operator=(const CPlaceLock&) = delete;
    ~CPlaceLock()
    {
        if (m_locked)
            ::flock(m_place, LOCK_UN);
    }
    bool IsLocked() const { return m_locked; }

private:
    int m_place;
    bool m_locked{false};
};

// The folders of the relative path made below the folder, each new or the run's own, never through a link.
CFileHandle MakeFolders(int folder, const fs::path& relative, const fs::path& where)
{
    CFileHandle at(::dup(folder));
    for (const fs::path& part : relative) {
        if (::mkdirat(at.Get(), part.c_str(), 0777) != 0 && errno != EEXIST)
            throw Failed(where, "cannot be written", errno);
        CFileHandle inner(::openat(at.Get(), part.c_str(), kFolderFlags));
        if (!inner)
            throw Failed(where, "cannot be written", errno);
        at = std::move(inner);
    }
    return at;
}

// A target without trailing separators, so that it names one entry of one folder.
fs::path Trimmed(const fs::path& target)
{
    fs::path path = target;
    while (path.has_relative_path() && path.filename().empty())
        path = path.parent_path();
    return path;
}

// The name of the folder in a staging folder that stands for its place.
std::string ContentName(const fs::path& place)
{
    const std::string name = place.filename().string();
    return name.empty() || name == "." || name == ".." ? std::string("here") : name.substr(0, 64);
}

// A path below a folder, relative to it; empty when it is not below it.
fs::path Below(const fs::path& path, const fs::path& folder)
{
    const fs::path relative = path.lexically_relative(folder);
    return relative.empty() || *relative.begin() == ".." ? fs::path() : relative;
}

fs::path Joined(const fs::path& folder, const fs::path& relative)
{
    if (relative.empty() || relative == ".")
        return folder;
    return folder.empty() ? relative : folder / relative;
}

void Replace(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

CInterrupted::CInterrupted(int signal)
    : std::runtime_error(std::string("Nothing was changed: the run was interrupted (") + SignalName(signal) + ")"),
      m_signal(signal)
{
}

void CInterrupted::EndProcess() const
{
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(m_signal, &fallback, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, m_signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(m_signal);
    std::_Exit(128 + m_signal);
}

CInterruption::CInterruption()
{
    if (g_interruptions++ > 0)
        return;
    g_signal = 0;
    // Never read: it stays readable once a signal wrote into it, and a full pipe only drops bytes.
    if (::pipe2(g_notice, O_CLOEXEC | O_NONBLOCK) != 0)
        g_notice[0] = g_notice[1] = -1;
    struct sigaction note {};
    note.sa_handler = NoteSignal;
    sigemptyset(&note.sa_mask);
    note.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &note, &g_before[i]);
        // A signal ignored when the run began (nohup, a background job) stays ignored.
        if (g_before[i].sa_handler == SIG_IGN)
            ::sigaction(kSignals[i], &g_before[i], nullptr);
    }
}

CInterruption::~CInterruption()
{
    if (--g_interruptions > 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_before[i], nullptr);
    for (int& end : g_notice) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void CInterruption::Check()
{
    if (g_signal != 0 && g_interruptions > 0 && g_pastReturn == 0)
        throw CInterrupted(g_signal);
}

int CInterruption::Notice()
{
    return g_interruptions > 0 && g_pastReturn == 0 ? g_notice[0] : -1;
}

CInterruption::CPastReturn::CPastReturn()
{
    ++g_pastReturn;
}

CInterruption::CPastReturn::~CPastReturn()
{
    --g_pastReturn;
}

// One place and its staging folder, which holds the folder that stands for the
// place: what the run puts into the place is staged in it.
struct CMadeFiles::SStaging {
    fs::path place;      // as the user named it; empty for the working folder
    std::string name;    // of the staging folder in the place
    std::string content; // of the folder in it that stands for the place
    CFileHandle placeFolder;
    CFileHandle stagingFolder; // locked while the run lives
    CFileHandle contentFolder;
    struct stat placeInfo {};
    struct stat stagingInfo {};
    std::unordered_set<ino_t> made;                   // everything that Place found staged
    std::vector<std::string> placed;                  // the names moved into the place
    std::vector<std::string> kept;                    // others' entries that a take-back could not put back
    int taken{0};

    fs::path Prefix() const { return Joined(place, name); }
    fs::path Where(const std::string& entry) const { return Joined(place, entry); }
};

CMadeFiles::CMadeFiles() : m_home(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

CMadeFiles::~CMadeFiles()
{
    if (!m_kept)
        TakeBack();
    Release();
    if (m_home >= 0)
        ::close(m_home);
}

fs::path CMadeFiles::Stage(const fs::path& target, const std::vector<std::string>& entries)
{
    CInterruption::Check();
    const fs::path named = Trimmed(target);
    if (named.empty())
        throw Unchanged(target, "names no file or folder");
    // The place: a folder target that is there (through a link that is the
    // target itself too), else the nearest folder above the target.
    fs::path place = named;
    fs::path missing; // from the place to the target, made by the run
    CFileHandle opened;
    for (;;) {
        opened = CFileHandle(::openat(m_home, NameOf(place), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const int error = errno;
        struct stat info {};
        const bool exists = ::fstatat(m_home, NameOf(place), &info, AT_SYMLINK_NOFOLLOW) == 0;
        if (missing.empty() && entries.empty() && (opened || exists))
            throw exists && S_ISLNK(info.st_mode) ? Link(named) : Unchanged(named, "exists already");
        // A link that is the target names the place as the user's own link does, not another user's.
        if (opened && missing.empty() && exists && S_ISLNK(info.st_mode) && info.st_uid != ::geteuid() && info.st_uid != 0)
            throw Unchanged(named, "is another user's link, which a run does not follow");
        if (opened)
            break;
        if (exists && S_ISLNK(info.st_mode) && error == ENOENT)
            throw Unchanged(place, "is a link to nothing");
        if (exists && error == ENOTDIR)
            throw InTheWay(place);
        if (exists || (error != ENOENT && error != ENOTDIR))
            throw Failed(place, "cannot be opened", error);
        const fs::path name = place.filename();
        if (name.empty() || name == "." || name == "..")
            throw Failed(place, "cannot be made", ENOENT);
        missing = missing.empty() ? name : name / missing;
        place = place.parent_path();
    }
    if (missing.empty()) {
        for (const std::string& entry : entries) {
            struct stat info {};
            if (::fstatat(opened.Get(), entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
                throw S_ISLNK(info.st_mode) ? Link(named / entry) : Unchanged(named / entry, "exists already");
            if (errno != ENOENT)
                throw Failed(named / entry, "cannot be read", errno);
        }
    }

    struct stat placeInfo {};
    if (::fstat(opened.Get(), &placeInfo) != 0)
        throw Failed(place, "cannot be opened", errno);
    SStaging* staging = nullptr;
    for (const auto& s : m_stagings)
        if (s->placeInfo.st_dev == placeInfo.st_dev && s->placeInfo.st_ino == placeInfo.st_ino)
            staging = s.get();
    if (staging == nullptr) {
        auto made = std::make_unique<SStaging>();
        made->place = place;
        made->content = ContentName(place);
        made->placeInfo = placeInfo;
        made->placeFolder = std::move(opened);
        const int placeFolder = made->placeFolder.Get();
        const std::string stem = ContentName(missing.empty() ? named : fs::path(*missing.begin()));
        {
            const CPlaceLock lock(placeFolder);
            if (lock.IsLocked())
                RemoveStaleStagings(placeFolder);
            SMadeFolder folder = MakePrivateFolder(placeFolder, [&](const std::string& suffix) {
                return "." + stem + ".staging-" + suffix;
            });
            if (folder.error != 0)
                throw Failed(place, "cannot be written", folder.error);
            if (!folder.handle)
                throw Unchanged(place, "was changed by another while the run made its staging folder");
            made->name = std::move(folder.name);
            made->stagingFolder = std::move(folder.handle);
            made->stagingInfo = folder.info;
            ::flock(made->stagingFolder.Get(), LOCK_EX | LOCK_NB);
        }
        staging = m_stagings.emplace_back(std::move(made)).get();
        if (::mkdirat(staging->stagingFolder.Get(), staging->content.c_str(), 0777) != 0)
            throw Failed(place, "cannot be written", errno);
    }
    if (!missing.empty()) {
        const CFileHandle content(::openat(staging->stagingFolder.Get(), staging->content.c_str(), kFolderFlags));
        if (!content)
            throw Failed(place, "cannot be written", errno);
        MakeFolders(content.Get(), missing.parent_path(), place);
    }
    return Joined(staging->Prefix() / staging->content, missing);
}

CMadeFiles::SStaging& CMadeFiles::StagingOf(const fs::path& staged) const
{
    for (const auto& s : m_stagings)
        if (!Below(staged, s->Prefix()).empty())
            return *s;
    throw std::invalid_argument("No path that CMadeFiles staged: " + staged.string());
}

fs::path CMadeFiles::Enter(const fs::path& staged)
{
    SStaging& staging = StagingOf(staged);
    CInterruption::Check();
    if (::fchdir(staging.stagingFolder.Get()) != 0)
        throw Failed(staging.place, "cannot be written", errno);
    m_entered = &staging;
    m_inside = true;
    return Below(staged, staging.Prefix());
}

fs::path CMadeFiles::Placed(const fs::path& staged) const
{
    for (const auto& s : m_stagings)
        if (const fs::path relative = Below(staged, s->Prefix() / s->content); !relative.empty())
            return Joined(s->place, relative);
    if (m_entered != nullptr && staged.is_relative())
        if (const fs::path relative = Below(staged, m_entered->content); !relative.empty())
            return Joined(m_entered->place, relative);
    return staged;
}

std::string CMadeFiles::Told(std::string message) const
{
    // A staging folder and the folder in it that stands for its place, also
    // one that another object staged within this run's: the place itself.
    static const std::regex kNested(R"(/\.[^/"\[\] ]+\.staging-[A-Za-z0-9]{6}/[^/"\[\] ]+)");
    static const std::regex kLeading(R"((^|["\[( '])\.[^/"\[\] ]+\.staging-[A-Za-z0-9]{6}/[^/"\[\] ]+/?)");
    message = std::regex_replace(message, kNested, "");
    message = std::regex_replace(message, kLeading, "$1");
    // Paths relative to the staging folder that the run entered.
    if (m_entered != nullptr) {
        const std::string place = m_entered->place.string();
        for (const char* before : {"\"", "[", "(", " ", "'"}) {
            Replace(message, before + m_entered->content + "/", before + (place.empty() ? place : place + "/"));
            Replace(message, before + m_entered->content + "\"", before + Quoted(m_entered->place).substr(1));
        }
        if (message.rfind(m_entered->content + "/", 0) == 0)
            message.replace(0, m_entered->content.size() + 1, place.empty() ? place : place + "/");
    }
    return message;
}

void CMadeFiles::Place()
{
    if (m_placed)
        return;
    CInterruption::Check();
    // Everything staged, so that a take-back knows the run's own entries from those of others.
    for (const auto& s : m_stagings) {
        s->contentFolder = CFileHandle(::openat(s->stagingFolder.Get(), s->content.c_str(), kFolderFlags));
        if (!s->contentFolder)
            throw Failed(s->place, "cannot be read", errno);
        s->made.clear();
        const std::function<void(int)> collect = [&](int folder) {
            for (const std::string& name : SortedFolderNames(folder, [&](int error) { throw Failed(s->place, "cannot be read", error); })) {
                struct stat info {};
                if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                    throw Failed(s->place, "cannot be read", errno);
                s->made.insert(info.st_ino);
                if (S_ISDIR(info.st_mode)) {
                    const CFileHandle inner(::openat(folder, name.c_str(), kFolderFlags));
                    if (!inner)
                        throw Failed(s->place, "cannot be read", errno);
                    collect(inner.Get());
                }
            }
        };
        collect(s->contentFolder.Get());
    }
    m_placed = true;
    try {
        for (const auto& s : m_stagings) {
            const int content = s->contentFolder.Get();
            const int place = s->placeFolder.Get();
            for (const std::string& name : SortedFolderNames(content, [&](int error) { throw Failed(s->place, "cannot be read", error); })) {
                struct stat mine {};
                if (::fstatat(content, name.c_str(), &mine, AT_SYMLINK_NOFOLLOW) != 0)
                    throw Failed(s->Where(name), "cannot be moved into place", errno);
                int rc = ::renameat2(content, name.c_str(), place, name.c_str(), RENAME_NOREPLACE);
                if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
                    // A file system without such a rename: a file is linked in, which
                    // replaces nothing either; a folder renamed where nothing is.
                    struct stat theirs {};
                    if (!S_ISDIR(mine.st_mode)) {
                        rc = ::linkat(content, name.c_str(), place, name.c_str(), 0);
                        if (rc == 0)
                            ::unlinkat(content, name.c_str(), 0);
                    } else if (::fstatat(place, name.c_str(), &theirs, AT_SYMLINK_NOFOLLOW) == 0) {
                        errno = EEXIST;
                    } else {
                        rc = ::renameat(content, name.c_str(), place, name.c_str());
                    }
                }
                if (rc == 0) {
                    s->placed.push_back(name);
                    continue;
                }
                const int error = errno;
                struct stat theirs {};
                if (error == EEXIST || error == ENOTEMPTY) {
                    if (::fstatat(place, name.c_str(), &theirs, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(theirs.st_mode))
                        throw Link(s->Where(name));
                    throw Unchanged(s->Where(name), "was made by another while the run placed its files");
                }
                throw Failed(s->Where(name), "cannot be moved into place", error);
            }
        }
    } catch (...) {
        TakeBack();
        throw;
    }
    // The new names last only once their folders are on disk too.
    for (const auto& s : m_stagings)
        ::fsync(s->placeFolder.Get());
}

// What was placed taken back, and of it only what the run made: a name is
// first moved into the staging folder, and what it holds then is removed only
// if it is the run's own; anything else goes back, a folder that holds what
// others wrote into it too.
void CMadeFiles::TakeBack()
{
    for (auto s = m_stagings.rbegin(); s != m_stagings.rend(); ++s) {
        SStaging& staging = **s;
        const int aside = staging.stagingFolder.Get();
        const std::function<void(int, const std::string&)> remove = [&](int folder, const std::string& name) {
            struct stat info {};
            if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                info.st_dev != staging.stagingInfo.st_dev || staging.made.count(info.st_ino) == 0)
                return;
            if (S_ISDIR(info.st_mode)) {
                const CFileHandle inner(::openat(folder, name.c_str(), kFolderFlags));
                struct stat opened {};
                if (inner && ::fstat(inner.Get(), &opened) == 0 && opened.st_ino == info.st_ino)
                    for (const std::string& entry : SortedFolderNames(inner.Get()))
                        remove(inner.Get(), entry);
            }
            const std::string taken = "taken-" + std::to_string(++staging.taken);
            if (::renameat(folder, name.c_str(), aside, taken.c_str()) != 0)
                return;
            struct stat got {};
            if (::fstatat(aside, taken.c_str(), &got, AT_SYMLINK_NOFOLLOW) == 0 && got.st_dev == info.st_dev &&
                got.st_ino == info.st_ino && ::unlinkat(aside, taken.c_str(), S_ISDIR(got.st_mode) ? AT_REMOVEDIR : 0) == 0)
                return;
            if (::renameat2(aside, taken.c_str(), folder, name.c_str(), RENAME_NOREPLACE) != 0)
                staging.kept.push_back(taken);
        };
        for (auto name = staging.placed.rbegin(); name != staging.placed.rend(); ++name)
            remove(staging.placeFolder.Get(), *name);
        staging.placed.clear();
    }
    m_placed = false;
}

void CMadeFiles::Keep()
{
    if (!m_placed) {
        Place();
        try {
            CInterruption::Check();
        } catch (...) {
            TakeBack();
            throw;
        }
    }
    m_kept = true;
    Release();
}

void CMadeFiles::Run(const std::function<void()>& work)
{
    try {
        work();
    } catch (const CInterrupted&) {
        throw;
    } catch (const std::exception& e) {
        std::string text = Told(e.what());
        constexpr std::string_view kUnchanged = "Nothing was changed: ";
        if (!m_kept && text.rfind(kUnchanged, 0) != 0)
            text.insert(0, kUnchanged);
        throw CFileError(text);
    }
}

// The staging folders go, and their locks with them; the places stay known, so that Placed still answers.
void CMadeFiles::Release()
{
    if (m_inside && m_home >= 0)
        ::fchdir(m_home);
    m_inside = false;
    for (const auto& s : m_stagings) {
        if (!s->stagingFolder)
            continue;
        EmptyFolder(s->stagingFolder.Get(), s->kept);
        if (s->kept.empty())
            RemoveEmptyFolder(s->placeFolder.Get(), s->name, s->stagingInfo);
        s->contentFolder = CFileHandle();
        s->stagingFolder = CFileHandle();
        s->placeFolder = CFileHandle();
    }
}

} // namespace platform
