// A run's files staged in a folder that it holds open and locks for its life, moved into place by renames that replace nothing.
#include "platform/base/MadeFiles.h"

#include "platform/base/FileHandle.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folder.h"
#include "platform/base/PathWalk.h"
#include "platform/base/StringWarnings.h"
#include "platform/base/TempFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <regex>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <unordered_map>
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

bool IsStagingName(const std::string& name)
{
    static const std::regex kStaging(R"(\..+\.staging-[A-Za-z0-9]{6})");
    return std::regex_match(name, kStaging);
}

// A folder that an earlier version of the tools staged in: the staged tree
// "new" and the files it moved aside to replace them, "old".
bool IsEarlierStaging(int folder)
{
    if (SortedFolderNames(folder) != std::vector<std::string>{"new", "old"})
        return false;
    struct stat info {};
    return ::fstatat(folder, "new", &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode) &&
           ::fstatat(folder, "old", &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

// An entry as a take-back tells the run's own from others': kind, owner,
// inode, and birth time where the file system keeps one, so that what is made
// later under an inode number that the run's entry had is not taken for it.
struct SEntry {
    mode_t mode{0};
    uid_t owner{0};
    dev_t device{0};
    ino_t inode{0};
    std::uint64_t born{0}; // nanoseconds; 0 where unknown
};

std::optional<SEntry> EntryAt(int folder, const std::string& name)
{
    SEntry entry;
    struct statx info {};
    if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                STATX_TYPE | STATX_UID | STATX_INO | STATX_BTIME, &info) == 0) {
        entry.mode = info.stx_mode;
        entry.owner = info.stx_uid;
        entry.device = makedev(info.stx_dev_major, info.stx_dev_minor);
        entry.inode = info.stx_ino;
        if ((info.stx_mask & STATX_BTIME) != 0)
            entry.born = static_cast<std::uint64_t>(info.stx_btime.tv_sec) * 1000000000u + info.stx_btime.tv_nsec;
        return entry;
    }
    struct stat old {};
    if (errno != ENOSYS || ::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    entry.mode = old.st_mode;
    entry.owner = old.st_uid;
    entry.device = old.st_dev;
    entry.inode = old.st_ino;
    return entry;
}

// What Place found staged: each inode's birth time.
using CMade = std::unordered_map<ino_t, std::uint64_t>;

// ---- the record in a staging folder

// The file that a run makes in its staging folder, which only the user may
// enter, so that a run's own staging folder is known by it: the place and the
// folder in it that stands for the place; then, on disk before the placing
// moves a name, the inodes of everything staged and the names to be placed;
// "settled" once what was placed stays whatever comes. A name is its length
// and its bytes, so that any byte may be in it.
//   yq staging record 1 / place DEV INO / content LENGTH NAME
//   made COUNT / INO BORN ... / placing COUNT / LENGTH NAME ... / settled
constexpr const char* kRecord = ".record";
constexpr std::string_view kRecordHeader = "yq staging record 1\n";
constexpr std::string_view kSettled = "settled\n";
constexpr std::size_t kRecordLimit = std::size_t(1) << 28; // far beyond any run's

std::string RecordName(const std::string& name)
{
    return std::to_string(name.size()) + " " + name + "\n";
}

// The text added to the end of the record, synced where asked; false with
// errno where not all of it is there, and then the record is as it was.
bool Append(int record, std::string_view text, bool sync)
{
    const off_t before = ::lseek(record, 0, SEEK_END);
    int error = before < 0 ? errno : 0;
    for (std::string_view rest = text; error == 0 && !rest.empty();) {
        const ssize_t n = ::write(record, rest.data(), rest.size());
        if (n > 0)
            rest.remove_prefix(static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            error = n == 0 ? ENOSPC : errno;
    }
    if (error == 0 && sync && ::fsync(record) != 0)
        error = errno;
    if (error == 0)
        return true;
    if (before >= 0)
        (void)!::ftruncate(record, before);
    errno = error;
    return false;
}

// What a killed run's record says: its place, and what it may have placed.
struct SRecord {
    std::uint64_t placeDevice{0};
    std::uint64_t placeInode{0};
    std::string content;
    CMade made;
    std::vector<std::string> placing;
    bool settled{false};
};

// The record's text read a word, a number or a name at a time; a read that
// does not find what it reads answers false.
class CRecordText {
public:
    explicit CRecordText(std::string_view text) : m_rest(text) {}
    bool AtEnd() const { return m_rest.empty(); }
    bool Word(std::string_view word)
    {
        if (m_rest.substr(0, word.size()) != word)
            return false;
        m_rest.remove_prefix(word.size());
        return true;
    }
    // A number ended by the character.
    template <class T>
    bool Number(T& value, char end)
    {
        std::uint64_t number = 0;
        const char* const last = m_rest.data() + m_rest.size();
        const auto [at, error] = std::from_chars(m_rest.data(), last, number);
        if (error != std::errc() || at == last || *at != end)
            return false;
        value = static_cast<T>(number);
        m_rest.remove_prefix(static_cast<std::size_t>(at - m_rest.data()) + 1);
        return true;
    }
    bool Name(std::string& name)
    {
        std::size_t size = 0;
        if (!Number(size, ' ') || m_rest.size() <= size || m_rest[size] != '\n')
            return false;
        name.assign(m_rest.substr(0, size));
        m_rest.remove_prefix(size + 1);
        return true;
    }

private:
    std::string_view m_rest;
};

// The record of the staging folder: a file of the user's in it, read through
// the folder's descriptor. A placing that the run's end cut short had moved no
// name yet and counts for nothing. None where the folder holds no record.
std::optional<SRecord> ReadRecord(int staging)
{
    const CFileHandle file(::openat(staging, kRecord, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        static_cast<std::size_t>(info.st_size) > kRecordLimit)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(file.Get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    CRecordText read(text);
    SRecord record;
    if (!read.Word(kRecordHeader) || !read.Word("place ") || !read.Number(record.placeDevice, ' ') ||
        !read.Number(record.placeInode, '\n') || !read.Word("content ") || !read.Name(record.content))
        return std::nullopt;
    while (!read.AtEnd()) {
        if (read.Word(kSettled)) {
            record.settled = true;
            continue;
        }
        std::size_t count = 0;
        CMade made;
        std::vector<std::string> placing;
        bool whole = read.Word("made ") && read.Number(count, '\n');
        for (std::size_t i = 0; whole && i < count; ++i) {
            ino_t inode = 0;
            std::uint64_t born = 0;
            whole = read.Number(inode, ' ') && read.Number(born, '\n');
            made[inode] = born;
        }
        whole = whole && read.Word("placing ") && read.Number(count, '\n');
        for (std::size_t i = 0; whole && i < count; ++i)
            whole = read.Name(placing.emplace_back());
        if (!whole)
            break;
        record.made.merge(made);
        record.placing.insert(record.placing.end(), placing.begin(), placing.end());
    }
    return record;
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

// The path without its last count names: the place of a target whose names from there on are missing.
fs::path PlaceOf(const fs::path& named, std::size_t count)
{
    std::vector<fs::path> names(named.begin(), named.end());
    fs::path place;
    for (std::size_t i = 0; i + count < names.size(); ++i)
        place /= names[i];
    return place;
}

// The name of the folder in a staging folder that stands for its place; never the record's.
std::string ContentName(const fs::path& place)
{
    const std::string name = place.filename().string();
    return name.empty() || name == "." || name == ".." || name == kRecord ? std::string("here") : name.substr(0, 64);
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
// A staging folder that a killed run left is one too, made from its record.
struct CMadeFiles::SStaging {
    fs::path place;      // as the user named it; empty for the working folder
    std::string name;    // of the staging folder in the place
    std::string content; // of the folder in it that stands for the place
    CFileHandle placeFolder;
    CFileHandle stagingFolder; // locked while the run lives
    CFileHandle contentFolder;
    CFileHandle record;        // the staging folder's record, open to be added to
    struct stat placeInfo {};
    struct stat stagingInfo {};
    CMade made;                                       // everything that Place found staged
    std::vector<std::string> placing;                 // the names that Place moves into the place
    std::vector<std::string> placed;                  // the names moved into the place
    std::vector<std::string> aside;                   // what a killed run had moved into it to take back
    std::vector<std::string> kept;                    // others' entries that a take-back could not put back
    std::vector<std::pair<std::string, std::string>> untaken; // what killed runs placed here that stays, and why
    int taken{0};

    fs::path Prefix() const { return Joined(place, name); }
    fs::path Where(const std::string& entry) const { return Joined(place, entry); }
    // Made by the run: one of everything that Place found staged, and the user's.
    bool IsOwn(const SEntry& entry) const
    {
        const auto found = made.find(entry.inode);
        return entry.device == stagingInfo.st_dev && found != made.end() && found->second == entry.born &&
               entry.owner == ::geteuid();
    }
    void TakeBack();
    void Release(bool sync);
};

CMadeFiles::CMadeFiles(std::function<void(const std::string&)> tell)
    : m_tell(std::move(tell)), m_home(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC))
{
}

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
    // target itself too), else the nearest folder above the target. A link
    // anywhere on the way is followed only where it is the user's or root's.
    // A new target is looked for in its folder, where a killed run may have
    // placed it: what stands at its name refuses the run only once the stale
    // stagings there went.
    const fs::path last = named.filename();
    const bool inFolder = entries.empty() && !last.empty() && last != "." && last != "..";
    const fs::path walkedPath = inFolder ? named.parent_path() : named;
    const SPathWalk walked = WalkPath(walkedPath, [&](const SPathStep& step) -> std::string {
        if (step.entry == nullptr || !S_ISLNK(step.entry->st_mode))
            return {};
        if (step.last && entries.empty() && !inFolder)
            return Link(named).what();
        if (step.entry->st_uid != ::geteuid() && step.entry->st_uid != 0)
            return Unchanged(step.shown, "is another user's link, which a run does not follow").what();
        return {};
    }, EPathTail::Missing, m_home);
    if (!walked.fault.empty())
        throw CFileError(walked.fault);
    if (walked.error == ENOENT && !walked.link.empty())
        throw Unchanged(walked.link, "is a link to nothing");
    if (walked.error == ENOTDIR)
        throw InTheWay(walked.at);
    if (walked.error != 0)
        throw Failed(walked.at, "cannot be opened", walked.error);
    const fs::path place = PlaceOf(walkedPath, walked.missing.size());
    fs::path missing; // from the place to the target, made by the run
    for (const std::string& name : walked.missing) {
        if (name == "." || name == "..")
            throw Failed(Joined(place, missing / name), "cannot be made", ENOENT);
        missing /= name;
    }
    if (inFolder)
        missing /= last;
    if (missing.empty() && entries.empty())
        throw Unchanged(named, "exists already");
    if (missing.empty() && !S_ISDIR(walked.info.st_mode))
        throw InTheWay(named);
    // The place as the walk found it, never looked up by its name again.
    CFileHandle opened(::openat(walked.handle.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened)
        throw Failed(place, "cannot be opened", errno);
    const struct stat& placeInfo = walked.info;
    // What a killed run made above the place went: the place is another now.
    if (TakeBackAbove(opened.Get(), placeInfo, place))
        return Stage(target, entries);
    // What must be new in the place: the entries of a folder target there, or the new target itself.
    std::vector<std::string> fresh = missing.empty() ? entries : std::vector<std::string>{};
    if (entries.empty() && missing.parent_path().empty())
        fresh.push_back(missing.string());
    const auto refuseWhatIsThere = [&](const SStaging& s) {
        for (const std::string& entry : fresh) {
            const fs::path shown = entries.empty() ? named : named / entry;
            struct stat info {};
            if (::fstatat(s.placeFolder.Get(), entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT)
                    throw Failed(shown, "cannot be read", errno);
                continue;
            }
            if (S_ISLNK(info.st_mode))
                throw Link(shown);
            std::string why = "exists already";
            for (const auto& [untaken, because] : s.untaken)
                if (untaken == entry)
                    why += ": " + because;
            throw Unchanged(shown, why);
        }
    };
    SStaging* staging = nullptr;
    for (const auto& s : m_stagings)
        if (s->placeInfo.st_dev == placeInfo.st_dev && s->placeInfo.st_ino == placeInfo.st_ino)
            staging = s.get();
    if (staging != nullptr) {
        refuseWhatIsThere(*staging);
    } else {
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
                RemoveStaleStagings(*made);
            refuseWhatIsThere(*made);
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
            staging = m_stagings.emplace_back(std::move(made)).get();
            // The record, which makes the folder known as a run's staging folder.
            staging->record = CFileHandle(::openat(staging->stagingFolder.Get(), kRecord,
                                                   O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            const std::string header = std::string(kRecordHeader) + "place " + std::to_string(placeInfo.st_dev) + " " +
                                       std::to_string(placeInfo.st_ino) + "\ncontent " + RecordName(staging->content);
            if (!staging->record || !Append(staging->record.Get(), header, false))
                throw Failed(place, "cannot be written", errno);
        }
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

// Staging folders of runs that no longer live: the user's own, the owner's
// alone, locked by no run and holding a record of this place. What the run
// placed is taken back (unless it was to stay), by the take-back of a failed
// run, and the folder goes; a name that stays is noted for the refusal. A
// folder without a record stays; one of an earlier version is told. With
// named, only those named so (".NAME.staging-").
void CMadeFiles::RemoveStaleStagings(SStaging& staging, const std::string& named) const
{
    const int place = staging.placeFolder.Get();
    for (const std::string& name : SortedFolderNames(place)) {
        if (!IsStagingName(name) || name.rfind(named, 0) != 0)
            continue;
        SStaging stale;
        stale.place = staging.place;
        stale.name = name;
        stale.stagingFolder = CFileHandle(::openat(place, name.c_str(), kFolderFlags));
        const int folder = stale.stagingFolder.Get();
        if (!stale.stagingFolder || ::fstat(folder, &stale.stagingInfo) != 0 ||
            stale.stagingInfo.st_uid != ::geteuid() || (stale.stagingInfo.st_mode & 077) != 0)
            continue;
        if (::flock(folder, LOCK_EX | LOCK_NB) != 0)
            continue; // a live run holds it
        const std::optional<SRecord> record = ReadRecord(folder);
        if (!record) {
            if (m_tell && IsEarlierStaging(folder))
                m_tell(Quoted(stale.Prefix()) +
                       " was left by an earlier version of the tools and stays: where that run was killed while it "
                       "placed its files, its folders \"new\" and \"old\" may hold files of yours that it replaced; "
                       "move back what you need, then remove the folder");
            continue;
        }
        // One moved here from another place: its names are not this place's.
        if (record->placeDevice != staging.placeInfo.st_dev || record->placeInode != staging.placeInfo.st_ino)
            continue;
        stale.placeFolder = CFileHandle(::dup(place));
        if (!stale.placeFolder)
            continue;
        stale.content = record->content;
        stale.made = record->made;
        if (!record->settled)
            stale.placed = record->placing;
        for (const std::string& entry : SortedFolderNames(folder))
            if (entry.rfind("taken-", 0) == 0 && entry != stale.content)
                stale.aside.push_back(entry);
        stale.TakeBack();
        // A name still staged was never placed.
        const CFileHandle content(::openat(folder, stale.content.c_str(), kFolderFlags));
        for (const std::string& entry : record->settled ? std::vector<std::string>{} : record->placing) {
            const std::optional<SEntry> there = EntryAt(place, entry);
            if ((content && EntryAt(content.Get(), entry)) || !there)
                continue;
            staging.untaken.emplace_back(entry, stale.IsOwn(*there)
                                                    ? "a run that was killed placed it, and not all of it could be taken back"
                                                    : "a run that was killed placed an entry there, which another has replaced since");
        }
        stale.Release(false);
    }
}

// The folders above the place, along the path that names it, that a killed
// run may have made and placed: its staging folder, named after the folder it
// placed, is in the folder above that, on the same file system. Each of the
// user's own is looked at, up to the first that is not or a mount point; true
// where one went with what the run placed. placeInfo is the place's.
bool CMadeFiles::TakeBackAbove(int place, const struct stat& placeInfo, const fs::path& named) const
{
    int folder = place;
    CFileHandle held; // the folder looked at, once it is one above the place
    struct stat info = placeInfo;
    for (fs::path path = named;; path = path.parent_path()) {
        const fs::path name = path.filename();
        if (info.st_uid != ::geteuid() || name.empty() || name == "." || name == "..")
            return false;
        // Above it by the name, not through a link.
        SStaging above;
        above.place = path.parent_path();
        above.placeFolder = CFileHandle(::openat(folder, "..", kFolderFlags));
        struct stat there {};
        if (!above.placeFolder || ::fstat(above.placeFolder.Get(), &above.placeInfo) != 0 ||
            above.placeInfo.st_dev != info.st_dev ||
            ::fstatat(above.placeFolder.Get(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
            there.st_dev != info.st_dev || there.st_ino != info.st_ino)
            return false;
        const std::string stem = "." + ContentName(name) + ".staging-";
        const std::vector<std::string> names = SortedFolderNames(above.placeFolder.Get());
        if (std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(stem, 0) == 0; })) {
            const CPlaceLock lock(above.placeFolder.Get());
            if (lock.IsLocked())
                RemoveStaleStagings(above, stem);
            struct stat now {};
            if (::fstat(folder, &now) == 0 && now.st_nlink == 0)
                return true;
        }
        held = std::move(above.placeFolder);
        folder = held.Get();
        info = above.placeInfo;
    }
}

void CMadeFiles::Place()
{
    Place(true);
}

// With sync, the new names last once Place answers; else Release makes them last with the staging folders' end.
void CMadeFiles::Place(bool sync)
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
        const auto unreadable = [&](int error) { throw Failed(s->place, "cannot be read", error); };
        // The names in the folder, and all below them; the content folder's are those to be placed.
        const std::function<void(int, const std::vector<std::string>&)> collect =
            [&](int folder, const std::vector<std::string>& names) {
                for (const std::string& name : names) {
                    const std::optional<SEntry> entry = EntryAt(folder, name);
                    if (!entry)
                        throw Failed(s->place, "cannot be read", errno);
                    s->made[entry->inode] = entry->born;
                    if (S_ISDIR(entry->mode)) {
                        const CFileHandle inner(::openat(folder, name.c_str(), kFolderFlags));
                        if (!inner)
                            throw Failed(s->place, "cannot be read", errno);
                        collect(inner.Get(), SortedFolderNames(inner.Get(), unreadable));
                    }
                }
            };
        s->placing = SortedFolderNames(s->contentFolder.Get(), unreadable);
        collect(s->contentFolder.Get(), s->placing);
    }
    m_placed = true;
    try {
        // What is placed, in each record before its first move: the next run takes back by it what a killed one placed.
        for (const auto& s : m_stagings) {
            std::string text = "made " + std::to_string(s->made.size()) + "\n";
            for (const auto& [inode, born] : s->made)
                text += std::to_string(inode) + " " + std::to_string(born) + "\n";
            text += "placing " + std::to_string(s->placing.size()) + "\n";
            for (const std::string& name : s->placing)
                text += RecordName(name);
            if (!Append(s->record.Get(), text, true))
                throw Failed(s->place, "cannot be written", errno);
        }
        for (const auto& s : m_stagings) {
            const int content = s->contentFolder.Get();
            const int place = s->placeFolder.Get();
            for (const std::string& name : s->placing) {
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
    if (sync)
        for (const auto& s : m_stagings)
            ::fsync(s->placeFolder.Get());
}

void CMadeFiles::Settle()
{
    Place();
    for (const auto& s : m_stagings)
        if (!Append(s->record.Get(), kSettled, true))
            throw Failed(s->place, "cannot be written", errno);
}

// What was placed taken back, and of it only what the run made: a name is
// first moved into the staging folder, and what it holds then is removed only
// if it is the run's own; anything else goes back, a folder that holds what
// others wrote into it too. What a killed run had moved into its staging
// folder goes where it is the run's own, else stays there.
void CMadeFiles::SStaging::TakeBack()
{
    const int own = stagingFolder.Get();
    const std::function<void(int, const std::string&)> remove = [&](int folder, const std::string& name) {
        const std::optional<SEntry> entry = EntryAt(folder, name);
        if (!entry || !IsOwn(*entry))
            return;
        if (S_ISDIR(entry->mode)) {
            const CFileHandle inner(::openat(folder, name.c_str(), kFolderFlags));
            struct stat opened {};
            if (inner && ::fstat(inner.Get(), &opened) == 0 && opened.st_ino == entry->inode)
                for (const std::string& entry : SortedFolderNames(inner.Get()))
                    remove(inner.Get(), entry);
        }
        // A name that nothing in the staging folder has: the run alone writes there.
        std::string moved;
        struct stat there {};
        do
            moved = "taken-" + std::to_string(++taken);
        while (::fstatat(own, moved.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0);
        if (::renameat(folder, name.c_str(), own, moved.c_str()) != 0)
            return;
        struct stat got {};
        if (::fstatat(own, moved.c_str(), &got, AT_SYMLINK_NOFOLLOW) == 0 && got.st_dev == entry->device &&
            got.st_ino == entry->inode && ::unlinkat(own, moved.c_str(), S_ISDIR(got.st_mode) ? AT_REMOVEDIR : 0) == 0)
            return;
        if (::renameat2(own, moved.c_str(), folder, name.c_str(), RENAME_NOREPLACE) != 0)
            kept.push_back(moved);
    };
    for (auto name = placed.rbegin(); name != placed.rend(); ++name)
        remove(placeFolder.Get(), *name);
    placed.clear();
    for (const std::string& name : aside) {
        remove(own, name);
        struct stat info {};
        if (::fstatat(own, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            kept.push_back(name);
    }
    aside.clear();
}

void CMadeFiles::TakeBack()
{
    for (auto s = m_stagings.rbegin(); s != m_stagings.rend(); ++s)
        (*s)->TakeBack();
    m_placed = false;
}

void CMadeFiles::Keep()
{
    if (!m_placed) {
        Place(false);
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

// The staging folder emptied and removed, its record last, so that a run
// killed meanwhile is taken back by the next; with sync, once that is on disk.
// Others' entries that a take-back could not put back keep it.
void CMadeFiles::SStaging::Release(bool sync)
{
    if (!stagingFolder)
        return;
    std::vector<std::string> keep = kept;
    keep.emplace_back(kRecord);
    EmptyFolder(stagingFolder.Get(), keep);
    ::unlinkat(stagingFolder.Get(), kRecord, 0);
    if (kept.empty())
        RemoveEmptyFolder(placeFolder.Get(), name, stagingInfo);
    if (sync)
        ::fsync(placeFolder.Get());
    record = CFileHandle();
    contentFolder = CFileHandle();
    stagingFolder = CFileHandle();
    placeFolder = CFileHandle();
}

// The staging folders go, and their locks with them; the places stay known, so that Placed still answers.
void CMadeFiles::Release()
{
    if (m_inside && m_home >= 0)
        ::fchdir(m_home);
    m_inside = false;
    for (const auto& s : m_stagings)
        s->Release(m_kept);
}

} // namespace platform
