// A stand-in web service on loopback for tests, over cpp-httplib.
#include "platform/net/testserver/TestServer.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/testserver/TestCertificate.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace platform::net {

// Runs a small web server on its own thread and answers requests from a table that the test fills.
// Start sets up the certificate, the handlers and the port, then launches the listener; Serve
// looks up the request's target and plays the answer, including its fault. The mutex guards the
// answers, the recorded targets and the stop flag, which the test's thread and the server's
// threads share. Faulty answers may block a server thread until the stop flag is set, so the
// destructor must raise it before it stops the server and joins the listener.
struct CTestServer::CState {
    bool m_https{true};
    platform::test::STempDir m_folder{"yq-testserver"};
    std::filesystem::path m_authorityFile;
    std::unique_ptr<httplib::Server> m_server;
    int m_port{0};
    std::thread m_listener;
    // Set by the listener thread when its loop returns, so that Start does not wait forever for a
    // server that never gets running.
    std::atomic<bool> m_listenEnded{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    // Goes from false to true once, in the destructor, and is not reset.
    bool m_stopping{false};
    std::map<std::string, CTestAnswer> m_answers;
    std::vector<std::string> m_targets;

    void Start(const CTestServerOptions& options);
    void Serve(const httplib::Request& request, httplib::Response& response);
    void WaitForStop()
    {
        std::unique_lock lock(m_mutex);
        // The predicate covers a stop that came before the wait began as well as spurious wakeups.
        m_stopped.wait(lock, [this] { return m_stopping; });
    }
    // Waits the time or until the server stops; false when it stops.
    bool Pause(std::chrono::milliseconds time)
    {
        std::unique_lock lock(m_mutex);
        // wait_for returns the predicate's value, which is true when stopping, hence the negation.
        return !m_stopped.wait_for(lock, time, [this] { return m_stopping; });
    }
};

void CTestServer::CState::Serve(const httplib::Request& request, httplib::Response& response)
{
    std::optional<CTestAnswer> found;
    {
        // Held for the lookup alone. The answer is copied out, so an answer that blocks below does
        // not keep SetAnswer, GetTargets or the destructor from taking the mutex.
        std::lock_guard lock(m_mutex);
        // Recorded before the lookup, so requests that end in 404 count too.
        m_targets.push_back(request.target);
        if (const auto it = m_answers.find(request.target); it != m_answers.end())
            found = it->second;
    }
    if (!found) {
        response.status = 404;
        response.set_content("No answer set for " + request.target, "text/plain");
        return;
    }
    const CTestAnswer answer = std::move(*found);
    if (answer.m_fault == EAnswerFault::NoAnswer) {
        // The client sees silence while the server lives; the status below is set only once the
        // server is stopping.
        WaitForStop();
        response.status = 503;
        return;
    }

    response.status = answer.m_status;
    for (const auto& [name, value] : answer.m_headers)
        response.set_header(name, value);
    // An ordinary answer leaves the Content-Length to the library; the other branch takes over
    // when the length is set, left out, or the body is to go wrong.
    if (answer.m_fault == EAnswerFault::None && !answer.m_contentLength && !answer.m_omitContentLength) {
        response.set_content(answer.m_body, answer.m_contentType);
    } else {
        // The Content-Length field is ours and the body goes out as it stands,
        // so that both can disagree.
        if (!answer.m_omitContentLength)
            response.set_header("Content-Length",
                                answer.m_contentLength.value_or(std::to_string(answer.m_body.size())));
        // Copied for the lambda, which runs after Serve has returned and its local answer is gone.
        const EAnswerFault fault = answer.m_fault;
        const std::string body = answer.m_body;
        const std::chrono::milliseconds interval = answer.m_trickleInterval;
        response.set_content_provider(answer.m_contentType,
                                      [this, fault, body, interval](std::size_t offset, httplib::DataSink& sink) {
                                          if (fault == EAnswerFault::Trickle) {
                                              // The offset counts the bytes sent so far: each call
                                              // sends one, and for a body of 100 the call with
                                              // offset 100 ends the answer.
                                              if (offset >= body.size()) {
                                                  sink.done();
                                                  return true;
                                              }
                                              // When the server stops, Pause gives false, which
                                              // ends the answer early instead of dripping on
                                              // through the shutdown.
                                              return Pause(interval) && sink.write(body.data() + offset, 1);
                                          }
                                          if (fault == EAnswerFault::None) {
                                              sink.write(body.data(), body.size());
                                              sink.done();
                                              return true;
                                          }
                                          // KeepOpen sends everything; CutConnection and StallBody
                                          // send half, so 8 of 16 bytes, and differ in that the
                                          // cut does not wait for the stop.
                                          const bool whole = fault == EAnswerFault::KeepOpen;
                                          sink.write(body.data(), whole ? body.size() : body.size() / 2);
                                          if (fault != EAnswerFault::CutConnection)
                                              WaitForStop();
                                          return false; // drops the connection
                                      });
    }
}

CTestServer::CTestServer(CTestServerOptions options) : m_state(std::make_unique<CState>())
{
    CState& s = *m_state;
    s.m_https = options.m_https;
    // A failed start takes the state and its folder with it.
    s.Start(options);
}

void CTestServer::CState::Start(const CTestServerOptions& options)
{
    if (m_https) {
        const CTestCertificate certificate(options.m_certificateNames);
        m_authorityFile = m_folder.path / "authority.pem";
        // Only the authority's certificate reaches the disk, for the client to trust; the server's
        // key is handed over in memory.
        WriteFileAtomic(m_authorityFile, certificate.GetAuthorityPem());
        m_server = std::make_unique<httplib::SSLServer>(certificate.GetCertificate(), certificate.GetKey());
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    if (!m_server->is_valid())
        throw std::runtime_error("Test server: the server could not be set up");
    // Limits to a second how long an idle connection can occupy a server thread and so hold up the
    // shutdown.
    m_server->set_keep_alive_timeout(1);
    // The server names a type for every body; an answer that is to have none
    // loses it here, the last step before the headers go out.
    m_server->set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // Runs after Serve, which has released the mutex by then; holding it across both would
        // deadlock, as std::mutex cannot be locked twice by one thread.
        std::lock_guard lock(m_mutex);
        if (const auto it = m_answers.find(request.target); it != m_answers.end() && it->second.m_contentType.empty())
            response.headers.erase("Content-Type");
    });
    // The pattern lets every GET through to Serve, which compares the full target, query included,
    // where the library's own routing looks at the path.
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    // The last throw before the listener starts. A throw after that would destroy a joinable
    // std::thread and so terminate the process.
    if (m_port <= 0)
        throw std::runtime_error("Test server: no free port on 127.0.0.1");
    // The socket listens already; connections wait in its queue until the
    // thread accepts them. Stopping works only once the loop runs.
    m_listener = std::thread([this] {
        m_server->listen_after_bind();
        m_listenEnded = true;
    });
    // Returning only once the loop runs lets even a server destroyed at once be stopped properly.
    while (!m_server->is_running() && !m_listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CTestServer::~CTestServer()
{
    CState& s = *m_state;
    {
        // The flag is set under the mutex so that a thread between its check and its wait cannot
        // miss the wakeup.
        std::lock_guard lock(s.m_mutex);
        s.m_stopping = true;
    }
    // Frees the threads held by NoAnswer, StallBody, KeepOpen or Trickle; without it the join
    // below could wait for them forever.
    s.m_stopped.notify_all();
    if (s.m_listener.joinable()) {
        s.m_server->stop();
        s.m_listener.join();
    }
}

std::string CTestServer::GetBaseAddress() const
{
    // Uses the numeric address, which the default certificate names.
    return std::string(m_state->m_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_state->m_port);
}

int CTestServer::GetPort() const { return m_state->m_port; }

const std::filesystem::path& CTestServer::GetAuthorityFile() const { return m_state->m_authorityFile; }

void CTestServer::SetAnswer(const std::string& target, CTestAnswer answer)
{
    std::lock_guard lock(m_state->m_mutex);
    // Setting a target again replaces its answer for later requests; one already being served
    // keeps its copy.
    m_state->m_answers[target] = std::move(answer);
}

std::vector<std::string> CTestServer::GetTargets() const
{
    std::lock_guard lock(m_state->m_mutex);
    // The copy is made under the lock, so the caller can read it while further requests arrive.
    return m_state->m_targets;
}

} // namespace platform::net
