// A signal while a run's interruption lives ends the run's call on a PostgreSQL server that waits (on a lock that
// another session holds, on a server that never answers the log-on): the call is cancelled and throws CInterrupted.
#include "TestDatabase.h"
#include "Waits.h"

#include "platform/base/MadeFiles.h"
#include "platform/db/Admin.h"
#include "platform/db/Statement.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace platform::db;
using platform::db::test::CTestDatabase;
using Clock = std::chrono::steady_clock;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

class InterruptedCallTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = CTestDatabase::Unavailable(Backend::Postgres); !why.empty())
            GTEST_SKIP() << why;
        m_db.emplace(Backend::Postgres);
        CStatement(m_db->Admin(), "CREATE TABLE held (n integer)").Execute();
        CStatement(m_db->Admin(), "INSERT INTO held VALUES (1)").Execute();
        m_db->Admin().Commit();
        Logon(m_holder);
        Logon(m_caller);
    }

    void Logon(CConnection& connection) { m_db->Logon(connection, Env("YQ_TEST_PGUSER"), Env("YQ_TEST_PGPASSWORD")); }

    // Sends the signal to the process once ready answers true (from a thread of its own, as a signal comes at any
    // moment), and lets the holder go once the call ended, or after the time given; answers when the signal went.
    std::future<Clock::time_point> SignalWhen(std::function<bool()> ready, int signal, const std::atomic<bool>& ended,
                                              std::chrono::milliseconds hold = std::chrono::seconds(4))
    {
        return std::async(std::launch::async, [this, ready = std::move(ready), signal, &ended, hold] {
            for (int i = 0; i < 2000 && !ready(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const Clock::time_point sent = Clock::now();
            ::kill(::getpid(), signal);
            while (!ended && Clock::now() - sent < hold)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            m_holder.Rollback();
            return sent;
        });
    }

    bool CallerWaits() { return platform::db::test::LockWaits(m_db->Admin()) > 0; }

    std::optional<CTestDatabase> m_db;
    CConnection m_holder; // holds the lock that the caller waits for
    CConnection m_caller;
};

// A query, a change within the connection's transaction and an administration call that wait on a lock, and a
// log-on that waits for a server that never answers: each ends at the signal, within a second or two, with the
// interrupted run's text; the transaction then still rolls back. A call after the signal is stopped unsent.
TEST_F(InterruptedCallTest, ASignalEndsTheCallThatWaits)
{
    const platform::db::test::CSilentPort silent;
    CServiceDirectory services;
    services.AddText("[SILENT]\nbackend = postgresql\nhost = 127.0.0.1\nport = " + std::to_string(silent.GetPort()) +
                         "\ndbname = x\nsslrootcert = " + Env("YQ_TEST_PGSSLROOTCERT") + "\n",
                     {}, "the silent port's services");
    const struct {
        const char* name;
        int signal;
        const char* signalName;
        std::function<void()> hold; // by the holder
        std::function<void()> call; // by the caller, which waits
        std::function<bool()> waits;
    } cases[] = {
        {"a query", SIGINT, "SIGINT", [&] { CStatement(m_holder, "LOCK TABLE held IN ACCESS EXCLUSIVE MODE").Execute(); },
         [&] { CStatement(m_caller, "SELECT COUNT(*) FROM held").Execute(); }, [&] { return CallerWaits(); }},
        {"a change", SIGTERM, "SIGTERM", [&] { CStatement(m_holder, "UPDATE held SET n = 2").Execute(); },
         [&] { CStatement(m_caller, "UPDATE held SET n = 3").Execute(); }, [&] { return CallerWaits(); }},
        {"an administration call", SIGHUP, "SIGHUP", [&] { CStatement(m_holder, "CREATE SCHEMA waited").Execute(); },
         [&] { CreateSchema(m_caller, {"WAITED", {}}); }, [&] { return CallerWaits(); }},
        {"a log-on", SIGTERM, "SIGTERM", [] {},
         [&] {
             CConnection connection;
             connection.Logon(Env("YQ_TEST_PGUSER"), Env("YQ_TEST_PGPASSWORD"), "SILENT", services);
         },
         [&] { return silent.IsCalled(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold();
        const std::string says = std::string("Nothing was changed: the run was interrupted (") + c.signalName + ")";
        {
            const platform::CInterruption interruption;
            std::atomic<bool> ended{false};
            std::future<Clock::time_point> signalled = SignalWhen(c.waits, c.signal, ended);
            std::string said;
            try {
                c.call();
            } catch (const std::exception& e) {
                said = e.what();
            }
            const Clock::time_point end = Clock::now();
            ended = true;
            const Clock::time_point sent = signalled.get();
            EXPECT_EQ(said, says);
            EXPECT_LT(end - sent, std::chrono::seconds(2));
            // What the connection began rolls back; a call after the signal is not sent.
            EXPECT_NO_THROW(m_caller.Rollback());
            EXPECT_THROW(CStatement(m_caller, "SELECT 1").Execute(), platform::CInterrupted);
        }
        CStatement after(m_caller, "SELECT n FROM held");
        ASSERT_TRUE(after.Fetch());
        EXPECT_EQ(after.GetInt(0), 1);
        m_caller.Rollback();
    }
}

// Past the point of no return the same wait goes on to its end: the call completes once the lock goes.
TEST_F(InterruptedCallTest, PastItsPointOfNoReturnTheRunWaitsToTheEnd)
{
    CStatement(m_holder, "LOCK TABLE held IN ACCESS EXCLUSIVE MODE").Execute();
    const platform::CInterruption interruption;
    const platform::CInterruption::CPastReturn past;
    const std::atomic<bool> ended{false};
    std::future<Clock::time_point> signalled =
        SignalWhen([&] { return CallerWaits(); }, SIGTERM, ended, std::chrono::seconds(1));
    CStatement st(m_caller, "SELECT n FROM held");
    EXPECT_NO_THROW(st.Execute());
    EXPECT_GE(Clock::now() - signalled.get(), std::chrono::seconds(1));
    ASSERT_TRUE(st.Fetch());
    EXPECT_EQ(st.GetInt(0), 1);
    EXPECT_NO_THROW(platform::CInterruption::Check());
}

} // namespace
