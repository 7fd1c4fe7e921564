// Fuzz target: any typed condition either is refused with a message or compiles to a fragment that,
// read by the statement parser, holds only the table's column names, the grammar's keywords and
// operators, and one bind variable per value.
#include "DB APP/Ruvenza/query/SqlCondition.h"
#include "yq/agents/TestDatabaseSchema.h"

#include "platform/db/SqlText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsKeyword(std::string_view word)
{
    for (std::string_view k : {"AND", "OR", "NOT", "LIKE", "IN", "BETWEEN", "IS", "NULL"})
        if (word == k)
            return true;
    return false;
}

bool IsColumn(const platform::db::CTableDef& table, std::string_view word)
{
    for (const platform::db::CColumnDef& c : table.columns)
        if (c.name == word)
            return true;
    return false;
}

// The statement parser takes these one character at a time.
bool IsOperatorOrPunctuation(std::string_view text)
{
    for (std::string_view p : {"=", "<", ">", "(", ")", ","})
        if (text == p)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const platform::db::CTableDef& table = *yq::FindTestTable("VEHDB", data[0] % 2 == 0 ? "INST" : "TEST");
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    ruvenza::CSqlCondition condition(table);
    if (!condition.Compile(text)) {
        if (condition.GetError().empty() || !condition.GetFragment().empty() || !condition.GetValues().empty())
            std::abort();
        return 0;
    }
    const platform::db::CSqlText sql(condition.GetFragment());
    if (sql.GetPlaceholders().size() != condition.GetValues().size())
        std::abort();
    using Kind = platform::db::CSqlText::Kind;
    for (const platform::db::CSqlText::CToken& token : sql.GetTokens()) {
        switch (token.kind) {
        case Kind::Space:
        case Kind::Placeholder:
            break;
        case Kind::Word:
            if (!IsKeyword(token.text) && !IsColumn(table, token.text))
                std::abort();
            break;
        case Kind::Punct:
            if (!IsOperatorOrPunctuation(token.text))
                std::abort();
            break;
        default:
            std::abort(); // a quoted name, a text or number literal, a comment
        }
    }
    return 0;
}
