// PBKDF2-HMAC-SHA-256 and the SCRAM ClientKey, on libsodium's HMAC.
#include "platform/db/Scram.h"

#include <sodium.h>

#include <array>
#include <charconv>
#include <vector>

namespace platform::db {

namespace {

using CDigest = std::array<unsigned char, crypto_auth_hmacsha256_BYTES>;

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

} // namespace

std::optional<std::string> ScramClientKey(std::string_view password, std::string_view iterationsAndSalt)
{
    const std::size_t colon = iterationsAndSalt.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    int iterations = 0;
    const auto [end, ec] = std::from_chars(iterationsAndSalt.data(), iterationsAndSalt.data() + colon, iterations);
    if (ec != std::errc() || end != iterationsAndSalt.data() + colon || iterations < 1 || iterations > 10000000)
        return std::nullopt;
    const std::string_view saltText = iterationsAndSalt.substr(colon + 1);
    std::vector<unsigned char> salt(saltText.size() + 4);
    std::size_t saltLength = 0;
    if (sodium_base642bin(salt.data(), salt.size(), saltText.data(), saltText.size(), nullptr, &saltLength, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        saltLength == 0)
        return std::nullopt;
    // Hi(password, salt, i): U1 = HMAC(password, salt + INT(1)), Ui = HMAC(password, Ui-1), XOR of all.
    salt.resize(saltLength);
    for (unsigned char b : {0, 0, 0, 1})
        salt.push_back(b);
    const auto* key = reinterpret_cast<const unsigned char*>(password.data());
    CDigest u = Hmac(key, password.size(), salt.data(), salt.size());
    CDigest salted = u;
    for (int i = 1; i < iterations; ++i) {
        u = Hmac(key, password.size(), u.data(), u.size());
        for (std::size_t j = 0; j < u.size(); ++j)
            salted[j] ^= u[j];
    }
    static constexpr unsigned char kClientKey[] = {'C', 'l', 'i', 'e', 'n', 't', ' ', 'K', 'e', 'y'};
    CDigest clientKey = Hmac(salted.data(), salted.size(), kClientKey, sizeof kClientKey);
    char text[sodium_base64_ENCODED_LEN(crypto_auth_hmacsha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(text, sizeof text, clientKey.data(), clientKey.size(), sodium_base64_VARIANT_ORIGINAL);
    sodium_memzero(salted.data(), salted.size());
    sodium_memzero(clientKey.data(), clientKey.size());
    sodium_memzero(u.data(), u.size());
    return std::string(text);
}

} // namespace platform::db
