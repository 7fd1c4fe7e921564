// A fresh test database of one back end with the test schemas, and a database agent set up to log on to it as a reader.
#pragma once

#include "yq/agents/DataAgentOtl.h"

#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/sampledb/SampleDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace yq::test {

class CAgentDatabaseTest : public testing::TestWithParam<platform::db::Backend> {
protected:
    static constexpr const char* kPassword = "Reader-pw1";

    void SetUp() override
    {
        using platform::db::test::CTestDatabase;
        if (const std::string why = CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        m_db = std::make_unique<CTestDatabase>(GetParam());
        tools::CreateTestSchemas(m_db->Admin());
        m_user = m_db->AddAccount("reader", kPassword);
        tools::GrantTestSchemas(m_db->Admin(), m_user);
        m_agent.SetServiceDirectory(m_db->Services());
        m_agent.SetTnsName("TESTDB");
    }

    // The agent logged on as the reader.
    void Logon() { ASSERT_TRUE(m_agent.Logon(m_user, kPassword)) << m_agent.GetErrorText(); }

    // A statement run and committed as the administrator.
    void Run(const std::string& sql)
    {
        platform::db::CStatement(m_db->Admin(), sql).Execute();
        m_db->Admin().Commit();
    }

    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::string m_user;
    CDataAgentOtl m_agent;
};

} // namespace yq::test
