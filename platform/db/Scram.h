// The client's side of the SCRAM-SHA-256 password proof, to show a PostgreSQL
// server's account functions that the password is known without sending it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::db {

// The ClientProof (base64) of the password for the stored "iterations:salt"
// (salt in base64), as the server's SCRAM verifier holds them, over the message:
// ClientKey XOR HMAC(StoredKey, message) with StoredKey = SHA-256(ClientKey).
// The server recovers the ClientKey from it with its StoredKey; whoever sees the
// proof learns nothing that holds for another message. Empty when the text is
// not of that form.
std::optional<std::string> ScramClientProof(std::string_view password, std::string_view iterationsAndSalt,
                                            std::string_view message);

} // namespace platform::db
