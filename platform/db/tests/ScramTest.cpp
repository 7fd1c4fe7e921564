// The client's SCRAM-SHA-256 proof: the example exchange of RFC 7677, and the
// stored "iterations:salt" texts it refuses.
#include "platform/db/Scram.h"

#include <gtest/gtest.h>

namespace {

using platform::db::ScramClientProof;

TEST(ScramClientProof, MatchesTheExampleExchange)
{
    // The proof of the client's final message there is the one over its AuthMessage.
    const char* const authMessage =
        "n=user,r=rOprNGfwEbeRWgbNEkqO,r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,"
        "s=W22ZaJ0SNY7soEsUEjb6gQ==,i=4096,c=biws,r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0";
    EXPECT_EQ(ScramClientProof("pencil", "4096:W22ZaJ0SNY7soEsUEjb6gQ==", authMessage),
              "dHzbZapWIk4jUhN+Ute9ytag9zjfMHgsqmmiz7AndVQ=");
    EXPECT_NE(ScramClientProof("pencil", "4096:W22ZaJ0SNY7soEsUEjb6gQ==", "another message"),
              "dHzbZapWIk4jUhN+Ute9ytag9zjfMHgsqmmiz7AndVQ=");
}

TEST(ScramClientProof, RefusesMalformedIterationsAndSalt)
{
    for (const char* stored : {"", "4096", ":c2FsdA==", "0:c2FsdA==", "-1:c2FsdA==", "4096x:c2FsdA==",
                               "10000001:c2FsdA==", "4096:", "4096:not base64!"}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(ScramClientProof("pencil", stored, "nonce"), std::nullopt);
    }
}

} // namespace
