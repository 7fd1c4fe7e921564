// Worker print jobs: started after the choice on the user-interface thread, told back to it when they end, waited for before the application quits.
#include "platform/print/PrintThread.h"

#include "platform/print/PrinterDC.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <vector>

namespace platform::print {

namespace {

// Runs print jobs on threads of their own and keeps a list of them until they are joined. Start
// puts a job on the list before its thread begins; that share keeps the object alive while Run
// uses it through a plain pointer, even if the caller drops the answer. g_jobsMutex guards the
// list and the quit flag, while a job's own mutex guards its result.
std::mutex g_jobsMutex;
std::vector<std::shared_ptr<CPrintThread>> g_jobs;
bool g_waitsAtQuit = false;

} // namespace

std::shared_ptr<CPrintThread> CPrintThread::Start(const Chooser& choose, Job job, Finished finished)
{
    DEVMODE settings;
    GetPrinterDeviceDefaults(settings);
    if (choose && !choose(settings))
        return nullptr;
    return Start(settings, std::move(job), std::move(finished));
}

std::shared_ptr<CPrintThread> CPrintThread::Start(const DEVMODE& settings, Job job, Finished finished)
{
    std::shared_ptr<CPrintThread> thread(new CPrintThread);
    {
        std::lock_guard lock(g_jobsMutex);
        // Jobs that have ended are joined and let go here, so that none piles up.
        std::erase_if(g_jobs, [](const std::shared_ptr<CPrintThread>& j) {
            // A job that no longer counts as running may still be leaving Run; the join waits for
            // that last stretch before the object can go.
            if (j->IsRunning())
                return false;
            j->Wait();
            return true;
        });
        g_jobs.push_back(thread);
        if (!g_waitsAtQuit && QCoreApplication::instance() != nullptr) {
            QCoreApplication* app = QCoreApplication::instance();
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { CPrintThread::WaitForAll(); });
            g_waitsAtQuit = true;
        }
    }
    thread->m_thread = std::thread(&CPrintThread::Run, thread.get(), settings, std::move(job), std::move(finished));
    thread->m_id = thread->m_thread.get_id();
    return thread;
}

void CPrintThread::WaitForAll()
{
    std::vector<std::shared_ptr<CPrintThread>> jobs;
    {
        std::lock_guard lock(g_jobsMutex);
        // Taken out under the lock but waited for without it, so that a running job can itself
        // call Start.
        jobs.swap(g_jobs);
    }
    for (const auto& job : jobs)
        job->Wait();
}

CPrintThread::~CPrintThread()
{
    // A thread cannot join itself, so there it is detached; destroying a joinable std::thread
    // would end the program.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    else if (m_thread.joinable())
        m_thread.detach();
}

void CPrintThread::Run(DEVMODE settings, Job job, Finished finished)
{
    int exitCode = 0;
    std::string error;
    try {
        CPrinterDC printer(settings);
        exitCode = job(printer);
        error = printer.GetPrintError();
    } catch (const std::exception& e) {
        exitCode = -1;
        error = e.what();
    }
    {
        std::lock_guard lock(m_mutex);
        m_exitCode = exitCode;
        m_error = error;
        m_running = false;
    }
    if (finished) {
        // Queued to the thread the application object lives on, with copies captured, since Run
        // may have returned by then.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [finished = std::move(finished), exitCode, error] { finished(exitCode, error); },
                Qt::QueuedConnection);
    }
}

int CPrintThread::Wait()
{
    {
        // One waiter at a time joins; a later one finds the thread no longer joinable and just
        // reads the code.
        std::lock_guard join(m_joinMutex);
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }
    std::lock_guard lock(m_mutex);
    return m_exitCode;
}

bool CPrintThread::IsRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

std::string CPrintThread::GetError() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

std::thread::id CPrintThread::GetThreadId() const
{
    return m_id;
}

} // namespace platform::print
