// The web data agent: test lists, tests, single curves, filter classes and media addresses from the web data service.
#pragma once

#include "yq/agents/DataAgent.h"
#include "yq/agents/DecompressDownload.h"
#include "yq/agents/WebStatusTexts.h"

#include "platform/net/HttpSession.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class CProfile;
}

namespace yq {

// Where the web data service is and how the agent speaks to it.
struct CWebSettings {
    // Scheme and host, with the port where it is not the scheme's own
    // ("https://data.example.org:8443"). Plain http only when the address says http.
    std::string m_baseAddress;
    // Body size limit, timeouts and the authorities trusted for the certificate.
    platform::net::CHttpSettings m_http;
    // Where Vostrane is and how long it may take.
    CInflateSettings m_inflate;

    // The section "WebService" of the profile: "Address", "AuthorityFile" (a
    // PEM file; empty: the system's authorities), "MaxAnswerMB",
    // "ConnectTimeout", "ReceiveTimeout" and "RequestTimeout" (seconds),
    // "LowSpeedBytes" (a second) over "LowSpeedTime" (seconds), and
    // "MaxInflatedMB". Each value comes from the user's profile, else the
    // machine-wide one, else the default above.
    static CWebSettings FromProfile(const platform::CProfile& profile);
};

// Speaks the service's protocol: one GET exchange at a time over one session,
// the status, content type and length of every answer checked and its body
// taken only when it arrived whole and within the size limit. Test lists and
// test information come compressed and are inflated through Vostrane
// (DecompressDownload). The protocol steps throw std::logic_error with the
// texts the user sees; the data agent operations turn them into the error
// text as the interface says. Use: construct, SetWorkFilePath, Connect, then
// the interface operations.
class CDataAgentWeb : public CDataAgent {
public:
    static constexpr const char* kTextType = "TEXT/PLAIN";
    static constexpr const char* kUdsType = "APPLICATION/X-VND.ZORVA.UDS1992";

    explicit CDataAgentWeb(CWebSettings settings = {});
    ~CDataAgentWeb() override;

    // Parses the base address and opens the session with the service; throws
    // "URL is empty or does not contain a known internet service type" or
    // "Unknown internet service type". Until it succeeds every request fails
    // with "File Pointer is Null".
    void Connect();

    // The held test of the caller's database, then filled from the service's
    // test information and copied into the caller's aggregate. A failure:
    // "Failure to load for test: " + number + LF + the reason.
    bool LoadTest(CTestType& test) override;
    // The same without a caller's aggregate. A failure: "Failure to load test
    // number: " + number + ". " + LF + the reason.
    bool LoadDatabaseTest(int databaseCode) override;
    // The list of the database becomes the downloaded rows that its filter
    // admits, each test (for the vehicle list each vehicle of a test) once. A
    // failure leaves every list as it was. Rows that cannot be read are left
    // out and counted (GetSkippedListRows).
    bool LoadTestList(int databaseCode) override;
    // The service has no code tables: false, the error text untouched.
    bool LoadCodes(int codeTable, int databaseCode) override;
    // Kind 3 downloads the filter classes into the response text; the value
    // list stays empty. Any other kind: "Invalid value or values is not supported."
    bool CreateValues(int valueKind) override;
    // The media location becomes the service's address of the photo, report or video.
    void LoadMedia(int databaseCode, int mediaKind, int testNumber, int sequenceNumber) override;
    // Downloads the current curve of the current database's test as a UDS
    // image, named after the held test's channel record when there is one.
    void LoadBioCurve(CUDSFile& file) override;
    void LoadComCurve(CUDSFile& file) override;
    void LoadVehCurve(CUDSFile& file) override;

    // Hands the text of a notification of the session to the status listener, if any.
    virtual void OnStatusCallback(std::uint32_t context, std::uint32_t statusCode, const CInternetStatusData* data);
    void SetStatusListener(std::function<void(const std::string&)> listener) { m_statusListener = std::move(listener); }

    // The work file path through which compressed answers are inflated, a
    // path text of the program read through the drive map; empty: the private
    // temporary folder's. See DecompressDownload.
    void SetWorkFilePath(const std::string& path, const platform::CDriveMap& drives = {})
    {
        m_workFilePath = path;
        m_workDrives = drives;
    }
    const std::string& GetWorkFilePath() const { return m_workFilePath; }
    const std::string& GetBaseAddress() const { return m_settings.m_baseAddress; }
    const CWebSettings& GetSettings() const { return m_settings; }
    // The body of the last answer read, bytes unchanged.
    const std::string& GetResponseText() const { return m_responseText; }

private:
    struct SRequest {
        std::string m_path;
        std::optional<platform::net::CHttpResponse> m_response;
    };

    // One exchange: the steps in their order. expectedType nullptr: the type is not checked.
    void Exchange(const std::string& path, const char* expectedType);
    void OpenRequest(const std::string& path);
    void SendRequest();
    void QueryRawHeaders();
    void CheckStatusCode();
    void CheckContentType(const std::string& expectedType);
    std::uint64_t ContentLength();
    void ReadBody(std::uint64_t length);
    const platform::net::CHttpResponse& Response() const;
    platform::net::CHttpResponse& Response();

    void RequestTestInformation();
    void RequestCurve();
    void LoadTestInformation();
    template <class Test>
    void DownloadCurve(const std::shared_ptr<Test>& held, CUDSFile& file);
    void NameDownloadedCurve(CUDSFile& file) const;
    std::string Inflated() const;

    CWebSettings m_settings;
    std::unique_ptr<platform::net::CHttpSession> m_connection;
    std::optional<SRequest> m_request;
    std::string m_responseText;
    std::string m_workFilePath;
    platform::CDriveMap m_workDrives;
    std::function<void(const std::string&)> m_statusListener;
};

} // namespace yq
