// The client's side of the SCRAM-SHA-256 password proof, to show a PostgreSQL
// server's account functions that the password is known without sending it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::db {

// The ClientKey (base64) of the password for the stored "iterations:salt"
// (salt in base64), as the server's SCRAM verifier holds them. Empty when the
// text is not of that form.
std::optional<std::string> ScramClientKey(std::string_view password, std::string_view iterationsAndSalt);

} // namespace platform::db
