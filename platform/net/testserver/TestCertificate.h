// Certificates made at run time for tests: a private authority and a server certificate it signs.
#pragma once

#include <memory>
#include <string>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace platform::net {

// A fresh authority (P-256 key, valid from an hour ago for a day) and a server
// certificate it signs for the given names: IP addresses ("127.0.0.1") or host
// names ("localhost"). Throws std::runtime_error when OpenSSL fails.
class CTestCertificate {
public:
    explicit CTestCertificate(const std::vector<std::string>& names);
    ~CTestCertificate();

    X509* GetCertificate() const { return m_certificate.get(); }
    EVP_PKEY* GetKey() const { return m_key.get(); }
    // The authority's certificate in PEM form, for a client to trust.
    const std::string& GetAuthorityPem() const { return m_authorityPem; }

private:
    struct CDeleter {
        void operator()(X509* x) const;
        void operator()(EVP_PKEY* key) const;
    };
    std::unique_ptr<EVP_PKEY, CDeleter> m_key;
    std::unique_ptr<X509, CDeleter> m_certificate;
    std::string m_authorityPem;
};

} // namespace platform::net
