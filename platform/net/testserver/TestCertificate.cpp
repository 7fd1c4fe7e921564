// Certificates made at run time for tests, with OpenSSL.
#include "platform/net/testserver/TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <stdexcept>

namespace platform::net {

namespace {

// Builds a throwaway authority and a server certificate signed by it, all in memory. The
// constructor makes the authority first, since the server certificate takes its issuer name and
// key identifier from it, and signs each certificate after its last extension is in place. The
// authority's certificate is then kept as PEM text, while its private key ends with the
// constructor. OpenSSL's results go through Check, which turns a failure into an exception.
void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("Test certificate: ") + what + " failed");
}

// The caller owns the key and must free it.
EVP_PKEY* NewKey()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key != nullptr, "key generation");
    return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX context;
    // The context tells "hash" whose public key to digest and "keyid" whose identifier to copy, so
    // issuer and subject must not be swapped.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_nconf_nid(nullptr, &context, nid, value.c_str());
    Check(extension != nullptr, "extension");
    const int rc = X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is freed in either case, and the result is checked
    // only afterwards so that a failure does not leak it.
    X509_EXTENSION_free(extension);
    Check(rc == 1, "adding an extension");
}

using CCertificate = std::unique_ptr<X509, decltype(&X509_free)>;

// A certificate for `key` named `commonName`; self-signed when issuer is null.
CCertificate NewCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer)
{
    CCertificate certificate(X509_new(), &X509_free);
    Check(certificate != nullptr, "X509_new");
    X509* c = certificate.get();
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "serial number");
    // ASN.1 integers are signed: a first byte of 0xFF becomes 0x7F.
    serial[0] &= 0x7F; // a positive number
    std::unique_ptr<BIGNUM, decltype(&BN_free)> number(BN_bin2bn(serial, sizeof serial, nullptr), &BN_free);
    const auto* name = reinterpret_cast<const unsigned char*>(commonName.c_str());
    // The chain stops at its first failure and its order matters: a self-signed certificate copies
    // its own subject as issuer, so the subject must be set before. Version 2 is how X.509 encodes
    // v3, which extensions require.
    Check(number && BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(c)) != nullptr &&
              X509_set_version(c, 2) == 1 && X509_gmtime_adj(X509_getm_notBefore(c), -3600) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600) != nullptr && X509_set_pubkey(c, key) == 1 &&
              X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC, name, -1, -1, 0) == 1 &&
              X509_set_issuer_name(c, X509_get_subject_name(issuer ? issuer : c)) == 1,
          "certificate fields");
    return certificate;
}

void Sign(X509* certificate, EVP_PKEY* key)
{
    // The signature covers the fields and extensions present now, so a later change would
    // invalidate it. X509_sign returns the signature's size, hence the test for more than zero.
    Check(X509_sign(certificate, key, EVP_sha256()) > 0, "signing");
}

std::string AlternativeNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const auto& name : names) {
        // 16 bytes hold an IPv6 address, the larger of the two.
        unsigned char address[16];
        const bool ip = ::inet_pton(AF_INET, name.c_str(), address) == 1 ||
                        ::inet_pton(AF_INET6, name.c_str(), address) == 1;
        if (!text.empty())
            text += ',';
        text += ip ? "IP:" : "DNS:";
        text += name;
    }
    return text;
}

} // namespace

void CTestCertificate::CDeleter::operator()(X509* x) const { X509_free(x); }
void CTestCertificate::CDeleter::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

CTestCertificate::CTestCertificate(const std::vector<std::string>& names)
{
    // names.front() below needs at least one name.
    Check(!names.empty(), "a certificate without names");
    std::unique_ptr<EVP_PKEY, CDeleter> authorityKey(NewKey());
    const CCertificate authority = NewCertificate(authorityKey.get(), "Test Authority", nullptr);
    AddExtension(authority.get(), authority.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(authority.get(), authority.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // Must be there before the server certificate's "keyid" extension, which copies this
    // identifier.
    AddExtension(authority.get(), authority.get(), NID_subject_key_identifier, "hash");
    Sign(authority.get(), authorityKey.get());

    m_key.reset(NewKey());
    // release() passes ownership from the helper's deleter type to the member's; both end in
    // X509_free.
    m_certificate.reset(NewCertificate(m_key.get(), names.front(), authority.get()).release());
    AddExtension(m_certificate.get(), authority.get(), NID_basic_constraints, "CA:FALSE");
    AddExtension(m_certificate.get(), authority.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(m_certificate.get(), authority.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(m_certificate.get(), authority.get(), NID_subject_alt_name, AlternativeNames(names));
    AddExtension(m_certificate.get(), authority.get(), NID_authority_key_identifier, "keyid");
    Sign(m_certificate.get(), authorityKey.get());

    BIO* pem = BIO_new(BIO_s_mem());
    Check(pem != nullptr, "BIO_new");
    const bool written = PEM_write_bio_X509(pem, authority.get()) == 1;
    char* data = nullptr;
    // data points into the BIO's own memory, so the text is copied out before BIO_free.
    const long size = BIO_get_mem_data(pem, &data);
    if (written && size > 0)
        m_authorityPem.assign(data, static_cast<std::size_t>(size));
    BIO_free(pem);
    // An empty text stands for either failure above; checking it after BIO_free keeps the
    // exception from leaking the BIO.
    Check(!m_authorityPem.empty(), "writing the authority's PEM");
}

CTestCertificate::~CTestCertificate() = default;

} // namespace platform::net
