// What a run makes: written into a staging folder that the run holds open, and moved into place at its end, adding only what is not there yet.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {

// The run was interrupted by SIGINT, SIGTERM or SIGHUP while a CInterruption lived.
class CInterrupted : public std::runtime_error {
public:
    explicit CInterrupted(int signal);
    int GetSignal() const { return m_signal; }
    // Ends the process by its signal, as the signal would have ended it had the run not held it back.
    [[noreturn]] void EndProcess() const;

private:
    int m_signal;
};

// While one lives, SIGINT (Ctrl+C), SIGTERM and SIGHUP (the terminal closed)
// do not end the process at once: Check throws CInterrupted once one came, so
// that the run ends there as a failed run does, undoing what it did; between
// two checks nothing is cut in the middle. A wait for something outside the
// process (a server's answer) watches Notice beside it, so that a signal ends
// the wait too. Its end restores the handling it found.
class CInterruption {
public:
    CInterruption();
    ~CInterruption();
    CInterruption(const CInterruption&) = delete;
    CInterruption& operator=(const CInterruption&) = delete;

    static void Check();

    // A descriptor that is readable from the first signal on, to be polled
    // beside what a wait waits for; -1 where a signal interrupts nothing: no
    // CInterruption lives, or a CPastReturn does.
    static int Notice();

    // While one lives the run is past its point of no return (it has asked
    // a server to commit): a signal is still held back, but neither Check nor
    // a wait ends at it, so that the run goes on to its end and stands.
    class CPastReturn {
    public:
        CPastReturn();
        ~CPastReturn();
        CPastReturn(const CPastReturn&) = delete;
        CPastReturn& operator=(const CPastReturn&) = delete;
    };
};

// A run writes what goes at each of its targets into a staging folder
// (".NAME.staging-XXXXXX", the owner's alone) that Stage makes in the
// target's place: the target itself where it is a folder, else the nearest
// folder above it. So every move stays on the place's file system, a mount
// point included, and a place that cannot be written (read-only, not the
// user's) is refused before any work. The run adds only what is not there
// yet: a target that Stage takes as new, or one of the entries it names in a
// folder target, that exists already stops the run before any work, named.
// Place moves each staged entry into its place by one rename that replaces
// nothing. Until Keep, the end takes back what was placed, and of it only what
// the run made (what others wrote into a placed folder stays, with that
// folder), and removes the staging folders.
// The place and the staging folder are opened once, and every move is made in
// folders held open, so that no name that another user swaps in (in a folder
// that a group shares, say) redirects a write or a move; the run writes
// through no link. A link that is a folder target itself, or one above a
// target, is the user's way of naming the place and is followed where it is
// the user's or root's: the target's path is walked name by name (WalkPath),
// and another user's link anywhere on it stops the run, named.
// A staging folder is locked for its run's life and holds the run's record
// (".record", made in it by the run): the place, and, before the placing,
// everything staged and the names to be placed. The next run in the place
// takes back what a killed run placed, by the take-back a failed run uses,
// and removes its staging folder, before it looks at its own entries; an
// entry that is not all the killed run's own stays and is named where it
// refuses the run. A folder without the record, or one that a live run holds,
// is never removed; one that an earlier version of the tools left (holding
// "new" and "old") is told to the user. A run killed before its staging
// folder went counts as a failed one, but where it had come to Settle.
// Every function but Placed, Told and the end throws CFileError, whose text
// names the entry as the user named it, or CInterrupted.
class CMadeFiles {
public:
    // tell hears what the run leaves for the user to see to (a staging folder
    // of an earlier version); without it that goes untold.
    explicit CMadeFiles(std::function<void(const std::string&)> tell = {});
    CMadeFiles(const CMadeFiles&) = delete;
    CMadeFiles& operator=(const CMadeFiles&) = delete;
    ~CMadeFiles();

    // Where the run writes what belongs at the target: a path in a staging
    // folder whose folder exists, named through the place's path; the path
    // itself is the run's to make. Without entries the target is new: nothing
    // may be at its name. With entries it is a folder that may exist, and
    // those names in it are new. A relative target is taken from the working
    // folder at construction. The same place staged again shares the staging folder.
    std::filesystem::path Stage(const std::filesystem::path& target, const std::vector<std::string>& entries = {});

    // Makes the staging folder of a path that Stage answered the working
    // folder, and answers the path relative to it: what the run writes by
    // that path reaches the folder held open, whatever becomes of the names
    // above it. The working folder of the construction comes back at Keep and
    // at the end.
    std::filesystem::path Enter(const std::filesystem::path& staged);

    // The place, as the user named it, of a path at or below one that Stage
    // or Enter answered; any other path as it is.
    std::filesystem::path Placed(const std::filesystem::path& staged) const;
    // The message with the staged paths that it quotes as their places.
    std::string Told(std::string message) const;

    // Moves the staged entries into place. An entry that appeared at a place
    // since Stage (a link among them) stops it, and what it moved is taken
    // back. Placing again does nothing.
    void Place();

    // Places what is not placed yet; should the process be killed from here
    // on, what was placed stays: for a run whose outcome is decided elsewhere,
    // just before it asks for it (a server's COMMIT). Until Keep, a failure
    // still takes all back.
    void Settle();

    // The run completed: places what is not placed yet (an interruption that
    // came meanwhile takes all back and throws CInterrupted), and what was
    // placed stays. The staging folders are removed.
    void Keep();

    // Runs the work of the run. What it throws comes out as CFileError with
    // the text told as the user named the places, led by "Nothing was
    // changed: " unless the run was kept; CInterrupted as it is.
    void Run(const std::function<void()>& work);

private:
    struct SStaging;

    SStaging& StagingOf(const std::filesystem::path& staged) const;
    void RemoveStaleStagings(SStaging& staging, const std::string& named = {}) const;
    bool TakeBackAbove(int place, const struct stat& placeInfo, const std::filesystem::path& named) const;
    void Place(bool sync);
    void TakeBack();
    void Release();

    std::function<void(const std::string&)> m_tell;
    std::vector<std::unique_ptr<SStaging>> m_stagings;
    int m_home{-1};
    const SStaging* m_entered{nullptr}; // the last entered, which relative paths name
    bool m_inside{false};               // the working folder is its staging folder
    bool m_placed{false};
    bool m_kept{false};
};

} // namespace platform
