// The HTTP(S) session against a stand-in service on loopback: answers, faulty answers, certificates, timeouts.
#include "platform/net/HttpSession.h"
#include "platform/net/testserver/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

using namespace platform::net;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Drives a CHttpSession against a CTestServer in the same process and compares what comes back
// with what was set. A typical test starts a server, sets answers by target, and builds a session
// through the helpers, whose settings trust that server's own authority. Get yields status and
// headers, while a fault in the body surfaces later, from ReadBody, so the two are checked apart.
// FailureOf turns an expected exception into a number and a text to compare. The server's list of
// targets shows from the other side which requests really arrived.
CHttpSettings TrustingSettings(const CTestServer& server)
{
    CHttpSettings settings;
    settings.m_caFile = server.GetAuthorityFile();
    // Short, because the tests with a silent server have to sit through this wait.
    settings.m_receiveTimeout = std::chrono::seconds(1);
    return settings;
}

// Takes the settings by value so that a test can change its own copy first, such as a body limit
// or a timeout, and still reach the server by its base address.
CHttpSession SessionFor(const CTestServer& server, CHttpSettings settings)
{
    return CHttpSession(*ParseUrl(server.GetBaseAddress()), std::move(settings));
}

CHttpSession SessionFor(const CTestServer& server) { return SessionFor(server, TrustingSettings(server)); }

// The error number and text of a call that must fail with CInternetException.
template <class F>
std::pair<int, std::string> FailureOf(F&& call)
{
    // Any other exception type passes through and fails the test under its own name.
    try {
        call();
    } catch (const CInternetException& e) {
        return {e.GetErrorNumber(), e.what()};
    }
    // ADD_FAILURE rather than FAIL, since FAIL returns without a value and this function must
    // return one. The zero and empty text then fail the caller's comparisons too.
    ADD_FAILURE() << "no CInternetException";
    return {0, ""};
}

TEST(HttpSession, AnswerWithBody)
{
    CTestServer server;
    // The explicit length is needed because a plain C string would end at the zero after UDS. The
    // 13 bytes are the 12 written ones and the literal's own terminator, so zeros, bytes above
    // 0x7F and a line break must all survive the transfer.
    const std::string bytes("UDS\0\x80\xff\r\n end", 13);
    server.SetAnswer("/database/QWT/transfer.aspx?DATABASE=vehdb&FORMAT=DFL",
                     CTestAnswer().ContentType("text/plain; charset=windows-1252").Body(bytes));
    server.SetAnswer("/empty", CTestAnswer().ContentType("ERROR"));
    CHttpSession session = SessionFor(server);

    const CHttpResponse answer = session.Get("/database/QWT/transfer.aspx?DATABASE=vehdb&FORMAT=DFL");
    EXPECT_EQ(answer.GetStatusCode(), 200);
    EXPECT_EQ(answer.GetContentType(), "text/plain; charset=windows-1252");
    EXPECT_EQ(answer.GetContentLength(), bytes.size());
    EXPECT_EQ(answer.ReadBody(), bytes);
    EXPECT_THAT(answer.GetRawHeaders(), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(answer.GetRawHeaders(), testing::EndsWith("\r\n\r\n"));

    // The same session serves the next exchange.
    const CHttpResponse empty = session.Get("/empty");
    EXPECT_EQ(empty.GetContentType(), "ERROR");
    // A length of zero is a value here, unlike the missing length in
    // MissingContentLengthIsReported.
    EXPECT_EQ(empty.GetContentLength(), 0u);
    EXPECT_EQ(empty.ReadBody(), "");
    EXPECT_THAT(server.GetTargets(),
                testing::ElementsAre("/database/QWT/transfer.aspx?DATABASE=vehdb&FORMAT=DFL", "/empty"));
}

TEST(HttpSession, StatusesOtherThan200ComeBackAsTheyAre)
{
    CTestServer server;
    server.SetAnswer("/500", CTestAnswer().Status(500).Body("broken"));
    // A redirect, even to the same service, is the caller's to judge; an
    // https exchange never turns into http.
    server.SetAnswer("/moved", CTestAnswer().Status(302).Header(
                                "Location", "http://127.0.0.1:" + std::to_string(server.GetPort()) + "/500"));
    CHttpSession session = SessionFor(server);

    // No answer is set for this target, so the server's own 404 text comes back, and it is read
    // like any other body.
    const CHttpResponse notFound = session.Get("/nothing/here?X=1");
    EXPECT_EQ(notFound.GetStatusCode(), 404);
    EXPECT_THAT(notFound.ReadBody(), HasSubstr("No answer set"));
    const CHttpResponse failed = session.Get("/500");
    EXPECT_EQ(failed.GetStatusCode(), 500);
    EXPECT_EQ(failed.ReadBody(), "broken");
    const CHttpResponse moved = session.Get("/moved");
    EXPECT_EQ(moved.GetStatusCode(), 302);
    EXPECT_THAT(moved.GetHeaders().GetValue("location"), testing::Optional(HasSubstr("http://")));
    // Three requests for three calls: following the redirect would have added a second "/500" as
    // the fourth.
    EXPECT_EQ(server.GetTargets().size(), 3u);
}

TEST(HttpSession, BodiesThatDoNotArriveWholeAreErrors)
{
    struct Case {
        const char* name;
        CTestAnswer answer;
        std::uint64_t maxBody;
        int errorNumber;
        const char* text;
    };
    const std::string body = "0123456789abcdef";
    // The body has 16 bytes. A declared 100 therefore ends 84 short and a declared 10 is overrun,
    // while the cut connection delivers 16 / 2 = 8 bytes. The memory case sets the limit to
    // UINT64_MAX so that the limit cannot refuse the answer first.
    const Case cases[] = {
        {"shorter than its Content-Length", CTestAnswer().Body(body).ContentLength("100"), 1000, 18,
         "ended after 16 of its 100 bytes"},
        {"longer than its Content-Length", CTestAnswer().Body(body).ContentLength("10"), 1000, 8,
         "longer than its Content-Length of 10 bytes"},
        {"Content-Length far above the limit", CTestAnswer().Body(body).ContentLength("99999999999999"), 1000, 63,
         "answer of 99999999999999 bytes exceeds the limit of 1000 bytes"},
        {"no Content-Length and above the limit", CTestAnswer().Body(body).OmitContentLength(), 10, 63,
         "exceeds the limit of 10 bytes"},
        {"Content-Length beyond what memory holds", CTestAnswer().Body(body).ContentLength("9223372036854775807"),
         UINT64_MAX, 27, "answer of 9223372036854775807 bytes does not fit in memory"},
        {"Content-Length not a number", CTestAnswer().Body(body).ContentLength("16x"), 1000, 8,
         "Content-Length is not a valid number"},
        {"Content-Length with a sign", CTestAnswer().Body(body).ContentLength("+16"), 1000, 8,
         "Content-Length is not a valid number"},
        {"connection cut in the middle", CTestAnswer().Body(body).Fault(EAnswerFault::CutConnection), 1000, 18,
         "ended after 8 of its 16 bytes"},
    };
    CTestServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the previous case's answer, so one server does for the whole table; the session
        // is built anew because the limit is part of its settings.
        server.SetAnswer("/fault", c.answer);
        CHttpSettings settings = TrustingSettings(server);
        settings.m_maxBodyBytes = c.maxBody;
        CHttpSession session = SessionFor(server, settings);
        const CHttpResponse answer = session.Get("/fault");
        // The status and headers arrived; only the body is refused.
        EXPECT_EQ(answer.GetStatusCode(), 200);
        // The type a CTestAnswer carries unless told otherwise.
        EXPECT_EQ(answer.GetContentType(), "TEXT/PLAIN");
        // Only ReadBody is inside the lambda: an exception from Get above would escape and fail
        // the test, which pins down where the error is raised.
        const auto [number, text] = FailureOf([&] { answer.ReadBody(); });
        EXPECT_EQ(number, c.errorNumber);
        EXPECT_THAT(text, HasSubstr(c.text));
    }
}

TEST(HttpSession, MissingContentLengthIsReported)
{
    CTestServer server;
    server.SetAnswer("/list", CTestAnswer().Body("1|2|3\n").OmitContentLength());
    // An empty type makes the server drop the Content-Type field before sending, so the client
    // must report it as missing and not as an empty string.
    server.SetAnswer("/untyped", CTestAnswer().ContentType("").Body("x"));
    CHttpSession session = SessionFor(server);

    const CHttpResponse answer = session.Get("/list");
    EXPECT_EQ(answer.GetContentLength(), std::nullopt);
    EXPECT_EQ(answer.ReadBody(), "1|2|3\n");
    EXPECT_EQ(session.Get("/untyped").GetContentType(), std::nullopt);
}

TEST(HttpSession, ABodyAtTheLimitIsReceivedIntoOneBufferWithinTheLimit)
{
    // A declared body into one buffer of its length; one of unknown length never
    // past the limit. TakeBody hands the buffer itself to the reader.
    constexpr std::size_t kLimit = 3 << 20;
    // 3 << 20 is 3145728 bytes, far more than a std::string keeps inside itself, so the body lies
    // in a heap buffer whose address can be followed below.
    const std::string body(kLimit, 'u');
    CTestServer server;
    server.SetAnswer("/declared", CTestAnswer().Body(body));
    server.SetAnswer("/undeclared", CTestAnswer().Body(body).OmitContentLength());
    CHttpSettings settings = TrustingSettings(server);
    settings.m_maxBodyBytes = kLimit;
    CHttpSession session = SessionFor(server, settings);
    for (const char* target : {"/declared", "/undeclared"}) {
        SCOPED_TRACE(target);
        CHttpResponse answer = session.Get(target);
        const std::string& received = answer.ReadBody();
        // Stops at a mismatch, and the capacity checks below then speak of a body known to be
        // complete.
        ASSERT_EQ(received, body);
        if (target == std::string("/declared"))
            EXPECT_EQ(received.capacity(), kLimit);
        else
            EXPECT_LE(received.capacity(), kLimit);
        // Noted before TakeBody, since afterwards the response no longer holds this buffer.
        const char* const buffer = received.data();
        const std::string taken = answer.TakeBody();
        // Equal addresses prove that the buffer moved; a copy would have its own.
        EXPECT_EQ(taken.data(), buffer);
        // Reading after the take gives an empty body and no exception.
        EXPECT_EQ(answer.ReadBody(), "");
    }
}

TEST(HttpSession, SilentServerTimesOut)
{
    CTestServer server;
    server.SetAnswer("/never", CTestAnswer().Fault(EAnswerFault::NoAnswer));
    // Sends 32 of the 64 bytes and then nothing, so Get succeeds and the timeout falls to
    // ReadBody.
    server.SetAnswer("/stalls", CTestAnswer().Body(std::string(64, 'x')).Fault(EAnswerFault::StallBody));
    CHttpSession session = SessionFor(server);

    const auto start = std::chrono::steady_clock::now();
    const auto [number, text] = FailureOf([&] { session.Get("/never"); });
    EXPECT_EQ(number, 28);
    EXPECT_THAT(text, HasSubstr("Error: (28) "));
    const CHttpResponse stalled = session.Get("/stalls");
    EXPECT_EQ(stalled.GetStatusCode(), 200);
    EXPECT_EQ(FailureOf([&] { stalled.ReadBody(); }).first, 28);
    // Two waits of about a second each are expected; 8 s leaves room for a slow machine yet
    // catches a client that hangs on.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

// A server that sends a byte now and then is given up by the lowest rate or by the
// exchange's deadline, whichever comes first, with a message that says which.
TEST(HttpSession, TricklingServerIsGivenUpWithinItsDeadline)
{
    CTestServer server;
    // One byte every 200 ms is about 5 bytes a second, so the 100 bytes would take some 20 s.
    server.SetAnswer("/trickle", CTestAnswer().Body(std::string(100, 'x')).Trickle(std::chrono::milliseconds(200)));
    // At about 5 bytes a second the first case falls below its 100 and is given up for its rate,
    // long before the 30 s deadline. The second stays above its 1, so the deadline of 1 s ends it.
    const struct {
        const char* name;
        long lowSpeedBytes;
        std::chrono::seconds requestTimeout;
        const char* message;
    } cases[] = {
        {"too slow", 100, std::chrono::seconds(30), "Error: (28) The server sent fewer than 100 bytes a second for 1 s"},
        {"too long", 1, std::chrono::seconds(1), "Error: (28) The exchange did not end within 1 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHttpSettings settings = TrustingSettings(server);
        // Keeps the receive timeout out of the way, so that one of the two limits under test must
        // be what ends the exchange.
        settings.m_receiveTimeout = std::chrono::seconds(60);
        settings.m_lowSpeedBytes = c.lowSpeedBytes;
        settings.m_lowSpeedTime = std::chrono::seconds(1);
        settings.m_requestTimeout = c.requestTimeout;
        CHttpSession session = SessionFor(server, settings);
        const auto start = std::chrono::steady_clock::now();
        const CHttpResponse answer = session.Get("/trickle");
        EXPECT_EQ(answer.GetStatusCode(), 200);
        const auto [number, text] = FailureOf([&] { answer.ReadBody(); });
        const auto taken = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(number, 28);
        EXPECT_THAT(text, HasSubstr(c.message));
        // The lower bound shows that the client did wait for its limit, with 100 ms of tolerance;
        // the upper one lies far below the 20 s of the whole body.
        EXPECT_GE(taken, std::chrono::milliseconds(900));
        EXPECT_LT(taken, std::chrono::milliseconds(3000));
    }
}

TEST(HttpSession, WholeBodyCountsWhenTheServerKeepsTheConnection)
{
    CTestServer server;
    server.SetAnswer("/held", CTestAnswer().Body("complete").Fault(EAnswerFault::KeepOpen));
    CHttpSettings settings = TrustingSettings(server);
    // Far above the 5 s allowed below, so a client that waited for the connection to close, and
    // not just for the 8 declared bytes, would be caught by the clock.
    settings.m_receiveTimeout = std::chrono::seconds(30);
    CHttpSession session = SessionFor(server, settings);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session.Get("/held").ReadBody(), "complete");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(HttpSession, CertificateIsAlwaysChecked)
{
    // A certificate for another name, from an authority the client trusts.
    CTestServer otherName(CTestServerOptions().CertificateNames({"data.example.org"}));
    otherName.SetAnswer("/", CTestAnswer().Body("x"));
    const auto [number, text] = FailureOf([&] { SessionFor(otherName).Get("/"); });
    EXPECT_EQ(number, 60);
    EXPECT_THAT(text, HasSubstr("127.0.0.1"));

    // The right name, from an authority the client does not know.
    CTestServer unknownAuthority;
    // Names no authority file, so the test authority, made fresh for this server, is unknown to
    // the client.
    CHttpSettings systemStore;
    systemStore.m_receiveTimeout = std::chrono::seconds(1);
    EXPECT_EQ(FailureOf([&] { SessionFor(unknownAuthority, systemStore).Get("/"); }).first, 60);

    // The right name by host name, from the trusted authority.
    CTestServer trusted;
    trusted.SetAnswer("/", CTestAnswer().Body("ok"));
    CHttpSession byName(*ParseUrl("https://localhost:" + std::to_string(trusted.GetPort())),
                        TrustingSettings(trusted));
    EXPECT_EQ(byName.Get("/").ReadBody(), "ok");

    // Nothing reached the servers whose certificate was refused.
    EXPECT_TRUE(otherName.GetTargets().empty());
    EXPECT_TRUE(unknownAuthority.GetTargets().empty());
}

TEST(HttpSession, PlainHttpOnlyWhenTheAddressSaysHttp)
{
    CTestServer plain(CTestServerOptions().PlainHttp());
    plain.SetAnswer("/", CTestAnswer().Body("plain"));
    // A plain server has no authority file, so the helper's settings carry an empty path here, and
    // the exchange must work regardless.
    EXPECT_EQ(SessionFor(plain).Get("/").ReadBody(), "plain");

    // An https address to a plain service fails; it does not fall back to http.
    CHttpSession secure(*ParseUrl("https://127.0.0.1:" + std::to_string(plain.GetPort())), CHttpSettings{});
    EXPECT_EQ(FailureOf([&] { secure.Get("/"); }).first, 35);
    // The one request is the plain one above; the failed https attempt never got as far as a
    // request.
    EXPECT_EQ(plain.GetTargets().size(), 1u);

    // ParseUrl accepts ftp as EService::Other, so dereferencing its result holds and the exception
    // comes from the session's constructor.
    EXPECT_THROW(CHttpSession(*ParseUrl("ftp://127.0.0.1/"), CHttpSettings{}), std::invalid_argument);
}

TEST(HttpSession, NoServerIsAnError)
{
    int port = 0;
    {
        CTestServer gone;
        // Read while the server lives; leaving the block closes its socket, which yields a port
        // number where nothing listens any more.
        port = gone.GetPort();
    }
    CHttpSession session(*ParseUrl("https://127.0.0.1:" + std::to_string(port)), CHttpSettings{});
    const auto [number, text] = FailureOf([&] { session.Get("/"); });
    EXPECT_EQ(number, 7);
    EXPECT_THAT(text, HasSubstr("Error: (7) "));
}

TEST(HttpSession, RequestPathMustStayOnTheServer)
{
    CTestServer server;
    CHttpSession session = SessionFor(server);
    for (const char* path : {"", "database/QWT", "@other.example/x", "/a b", "/a\tb", "/a\x01", "/a#b", "/\xe9"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(session.Get(path), std::invalid_argument);
    }
    // The refusal comes before any request is sent.
    EXPECT_TRUE(server.GetTargets().empty());
}

TEST(HttpSession, ErrorTextCarriesNumberAndMessage)
{
    EXPECT_STREQ(CInternetException(28, "Timed out").what(), "Error: (28) Timed out");
    EXPECT_STREQ(CInternetException(7, "").what(), "Error: (7) CInternet Exception: No Message");
    const CInternetException longText(8, std::string(5000, 'x'));
    // what() cuts the message to 1024 characters after the prefix of 11, which makes 1035 in all,
    // while GetErrorMessage keeps the full 5000.
    EXPECT_EQ(std::string(longText.what()).size(), std::string("Error: (8) ").size() + 1024);
    EXPECT_EQ(longText.GetErrorMessage().size(), 5000u);
}

} // namespace
