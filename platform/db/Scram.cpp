// PBKDF2-HMAC-SHA-256, the SCRAM ClientKey and the ClientProof, on libsodium's HMAC and SHA-256.
#include "platform/db/Scram.h"

#include <sodium.h>

#include <array>
#include <charconv>
#include <vector>

namespace platform::db {

namespace {

using CDigest = std::array<unsigned char, crypto_auth_hmacsha256_BYTES>;

// Uses the init, update and final calls because they take a key of any length, which a password
// needs; the one-shot call expects a fixed key size. The state is wiped since it is derived from
// the key.
CDigest Hmac(const unsigned char* key, std::size_t keyLength, const unsigned char* data, std::size_t length)
{
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, key, keyLength);
    crypto_auth_hmacsha256_update(&state, data, length);
    CDigest out;
    crypto_auth_hmacsha256_final(&state, out.data());
    sodium_memzero(&state, sizeof state);
    return out;
}

// The ClientKey of the password; empty when the text is not "iterations:salt".
std::optional<CDigest> ClientKey(std::string_view password, std::string_view iterationsAndSalt)
{
    const std::size_t colon = iterationsAndSalt.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    int iterations = 0;
    const auto [end, ec] = std::from_chars(iterationsAndSalt.data(), iterationsAndSalt.data() + colon, iterations);
    // The comparison of end refuses trailing characters such as "4096x". The upper limit bounds
    // the work, as each iteration costs one HMAC.
    if (ec != std::errc() || end != iterationsAndSalt.data() + colon || iterations < 1 || iterations > 10000000)
        return std::nullopt;
    const std::string_view saltText = iterationsAndSalt.substr(colon + 1);
    // Decoded base64 is shorter than its text, so the buffer is large enough, and the 4 extra
    // bytes leave room for the block number appended below.
    std::vector<unsigned char> salt(saltText.size() + 4);
    std::size_t saltLength = 0;
    if (sodium_base642bin(salt.data(), salt.size(), saltText.data(), saltText.size(), nullptr, &saltLength, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        saltLength == 0)
        return std::nullopt;
    // Hi(password, salt, i): U1 = HMAC(password, salt + INT(1)), Ui = HMAC(password, Ui-1), XOR of all.
    salt.resize(saltLength);
    // The block number 1 as four bytes, high byte first. One block is enough because the wanted
    // key is exactly one digest long.
    for (unsigned char b : {0, 0, 0, 1})
        salt.push_back(b);
    const auto* key = reinterpret_cast<const unsigned char*>(password.data());
    CDigest u = Hmac(key, password.size(), salt.data(), salt.size());
    CDigest salted = u;
    // Starts at 1 because U1 is already in salted: 4096 iterations mean 4095 rounds here, and 1
    // means none.
    for (int i = 1; i < iterations; ++i) {
        u = Hmac(key, password.size(), u.data(), u.size());
        for (std::size_t j = 0; j < u.size(); ++j)
            salted[j] ^= u[j];
    }
    // Spelled as single characters so that sizeof gives 10; a string literal would add its closing
    // zero to the HMAC input.
    static constexpr unsigned char kClientKey[] = {'C', 'l', 'i', 'e', 'n', 't', ' ', 'K', 'e', 'y'};
    const CDigest clientKey = Hmac(salted.data(), salted.size(), kClientKey, sizeof kClientKey);
    sodium_memzero(salted.data(), salted.size());
    sodium_memzero(u.data(), u.size());
    return clientKey;
}

} // namespace

// The proof is ClientKey XOR HMAC(SHA-256(ClientKey), message). A server that stores only the hash
// can compute the same HMAC, XOR it out and hash the recovered key to compare, so message must
// match the server's byte for byte.
std::optional<std::string> ScramClientProof(std::string_view password, std::string_view iterationsAndSalt,
                                            std::string_view message)
{
    std::optional<CDigest> clientKey = ClientKey(password, iterationsAndSalt);
    if (!clientKey)
        return std::nullopt;
    // storedKey has the size of an HMAC digest but receives a SHA-256 hash, so the two sizes must
    // agree.
    static_assert(crypto_hash_sha256_BYTES == crypto_auth_hmacsha256_BYTES);
    CDigest storedKey;
    crypto_hash_sha256(storedKey.data(), clientKey->data(), clientKey->size());
    CDigest proof = Hmac(storedKey.data(), storedKey.size(), reinterpret_cast<const unsigned char*>(message.data()),
                         message.size());
    // Until here proof holds the plain HMAC, the client signature; the XOR turns it into the proof
    // in place.
    for (std::size_t j = 0; j < proof.size(); ++j)
        proof[j] ^= (*clientKey)[j];
    // The length includes the closing zero: 32 bytes become 44 characters plus 1. The std::string
    // built at the end relies on that zero.
    char text[sodium_base64_ENCODED_LEN(crypto_auth_hmacsha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(text, sizeof text, proof.data(), proof.size(), sodium_base64_VARIANT_ORIGINAL);
    sodium_memzero(clientKey->data(), clientKey->size());
    sodium_memzero(storedKey.data(), storedKey.size());
    return std::string(text);
}

} // namespace platform::db
