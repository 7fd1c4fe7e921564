// Print jobs on a worker thread: the printer is chosen on the user-interface thread, the worker prints its own copy on its own device.
#pragma once

#include "platform/print/DevMode.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform::print {

class CDC;

// One job on a worker thread. The job is a function that owns everything it
// prints (capture copies, never references to what the user-interface thread
// keeps: the user may change or close it while the job runs). It gets a printer
// device of its own and answers the thread's exit code; the printer's last
// error, if any, is kept beside it.
//
// Start runs `choose` first, here on the calling (user-interface) thread: that
// is where the print dialog belongs. When it answers false (the user cancelled)
// no thread starts and the answer is null, as the worker of the system answers
// 1 for a cancelled dialog. When the job has ended, `finished` (if given) runs
// on the user-interface thread with the exit code and the printer's error, so
// that a failure can be shown there.
//
// The application waits for running jobs before it quits; WaitForAll waits too.
class CPrintThread {
public:
    using Chooser = std::function<bool(DEVMODE& settings)>;
    using Job = std::function<int(CDC& printer)>;
    using Finished = std::function<void(int exitCode, const std::string& error)>;

    static std::shared_ptr<CPrintThread> Start(const Chooser& choose, Job job, Finished finished = {});
    // Starts with these settings, without asking.
    static std::shared_ptr<CPrintThread> Start(const DEVMODE& settings, Job job, Finished finished = {});
    // Waits for every job started and not yet waited for.
    static void WaitForAll();

    CPrintThread(const CPrintThread&) = delete;
    CPrintThread& operator=(const CPrintThread&) = delete;
    ~CPrintThread();

    // Waits for the job to end; answers its exit code.
    int Wait();
    bool IsRunning() const;
    // The printer's error of the job, empty when it printed.
    std::string GetError() const;
    std::thread::id GetThreadId() const;

private:
    CPrintThread() = default;
    void Run(DEVMODE settings, Job job, Finished finished);

    mutable std::mutex m_mutex;
    std::mutex m_joinMutex;
    std::thread m_thread;
    std::thread::id m_id;
    bool m_running{true};
    int m_exitCode{0};
    std::string m_error;
};

} // namespace platform::print
