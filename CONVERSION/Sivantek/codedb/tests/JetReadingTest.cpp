// Reading the Jet code database: damaged data pages, rows and long values refused before libmdb reads them, files
// lacking pages their structures name, the reading process and its answer, and Jet 3 rows as libmdb reads them.
#include "CONVERSION/Sivantek/codedb/ChildProcess.h"
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"
#include "CONVERSION/Sivantek/codedb/JetFileReader.h"
#include "CONVERSION/Sivantek/codedb/JetPageChecks.h"
#include "tools/codedb/CodeDatabaseWriter.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <span>
#include <thread>
#include <unistd.h>

namespace {

using namespace sivantek;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Bytes = std::vector<std::uint8_t>;
using Row = std::vector<std::optional<std::string>>;

constexpr std::size_t kPage = 4096;

// A damage done to the tool's file, and the text it must give.
struct SDamage {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* error;
};

std::uint32_t Get16(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0] | at[1] << 8);
}

void Put16(std::uint8_t* at, std::uint32_t v)
{
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t v)
{
    Put16(at, v & 0xFFFF);
    Put16(at + 2, v >> 16);
}

// The tool's file with MAKE (its comment a memo of 300 characters) and MODEL: page 3 MAKE's definition, page 4
// its data page, page 6 MODEL's data page. The helpers find a row and, in MAKE's rows of four variable values,
// the offsets table (the end of the last value, then each value's start from the last column to the first).
class JetReadingTest : public testing::Test {
protected:
    JetReadingTest()
    {
        yq::tools::SCodeTable make{"MAKE", yq::tools::CodeTableColumns("MAKE"), {}};
        make.rows = {Row{"05", "CHEVROLET", "VEHDB", std::string(300, 'c')}, Row{"07", "FORD", "VEHDB", std::nullopt}};
        yq::tools::SCodeTable model{"MODEL", yq::tools::CodeTableColumns("MODEL"), {}};
        model.rows = {Row{"05", "0501", "CAMARO", "VEHDB", std::nullopt}};
        yq::tools::WriteJetCodeDatabase(m_file, {make, model});
        m_good = platform::ReadFileBytes(m_file, kMaxJetFileBytes);
    }

    static std::uint8_t* RowCount(Bytes& b, std::size_t page) { return b.data() + page * kPage + 12; }
    static std::uint8_t* RowOffset(Bytes& b, std::size_t page, std::size_t row) { return RowCount(b, page) + 2 + 2 * row; }
    static std::uint8_t* RowAt(Bytes& b, std::size_t page, std::size_t row)
    {
        return b.data() + page * kPage + (Get16(RowOffset(b, page, row)) & 0x1FFF);
    }
    static std::size_t RowSize(Bytes& b, std::size_t page, std::size_t row)
    {
        const std::size_t end = row == 0 ? kPage : Get16(RowOffset(b, page, row - 1)) & 0x1FFF;
        return end - (Get16(RowOffset(b, page, row)) & 0x1FFF);
    }
    // A row's entry of its offsets table for value i (the last: the end of the last value).
    static std::uint8_t* ValueOffset(Bytes& b, std::size_t page, std::size_t row, std::size_t i)
    {
        return RowAt(b, page, row) + RowSize(b, page, row) - 1 - 2 - 2 * (i + 1);
    }
    // MAKE's first row: the entry of its offsets table for value i (4: the end of the last value), and a value.
    static std::uint8_t* MakeOffset(Bytes& b, std::size_t i) { return ValueOffset(b, 4, 0, i); }
    static std::uint8_t* MakeValue(Bytes& b, std::size_t i) { return RowAt(b, 4, 0) + Get16(MakeOffset(b, i)); }

    std::vector<CCodeRecord> ListMake(const Bytes& bytes) const
    {
        return OpenJetCodeDatabase(bytes)->Run(CodeTableStatement("MAKE", ""));
    }

    // Each damage done to the good file refuses it when it is opened, with its error after the damaged file's
    // text: as the file, named by its path, and as bytes of no file, not named.
    void ExpectDamaged(std::span<const SDamage> cases) const
    {
        for (const SDamage& c : cases) {
            SCOPED_TRACE(c.name);
            Bytes bytes = m_good;
            c.damage(bytes);
            platform::WriteFileAtomic(m_file, bytes.data(), bytes.size());
            EXPECT_THAT([&] { OpenCodeDatabase(m_file); },
                        ThrowsMessage<CCodeDatabaseError>("The Jet database file " + m_file.string() + " is damaged: " +
                                                          c.error));
            EXPECT_THAT([&] { OpenJetCodeDatabase(bytes); },
                        ThrowsMessage<CCodeDatabaseError>(std::string(kJetFileDamaged) + c.error));
        }
    }

    platform::test::STempDir m_temporary{"jetreading"};
    std::filesystem::path m_file{m_temporary.path / "zcodes.mdb"};
    Bytes m_good;
};

// What libmdb would read outside a page or a row, or follow without end, refused with the damaged file's message.
TEST_F(JetReadingTest, DamagedRowsAndLongValuesAreRefused)
{
    const SDamage cases[] = {
        {"row count beyond its page", [](Bytes& b) { Put16(RowCount(b, 4), 0x0800); },
         "ZORVADB_MAKE has a data page whose row offsets lie outside it"},
        {"row offset past its page", [](Bytes& b) { Put16(RowOffset(b, 4, 1), 0x1FF0); },
         "ZORVADB_MAKE has a data page whose row offsets lie outside it"},
        {"column count beyond the row", [](Bytes& b) { Put16(RowAt(b, 4, 0), 0xFFFF); },
         "ZORVADB_MAKE has a row shorter than its null mask"},
        {"no null bits for its columns", [](Bytes& b) { Put16(RowAt(b, 4, 0), 0); },
         "ZORVADB_MAKE has a row whose null mask leaves out a column"},
        {"variable count beyond the row", [](Bytes& b) { Put16(RowAt(b, 4, 1) + RowSize(b, 4, 1) - 3, 0x4000); },
         "ZORVADB_MAKE has a row whose table of value offsets lies outside it"},
        {"value offset past the row", [](Bytes& b) { Put16(MakeOffset(b, 1), 0x0FFF); },
         "ZORVADB_MAKE has a row whose values lie outside it"},
        {"value offsets backwards", [](Bytes& b) { Put16(MakeOffset(b, 2), Get16(MakeOffset(b, 1)) - 1); },
         "ZORVADB_MAKE has a row whose values lie outside it"},
        {"memo shorter than its header", [](Bytes& b) { Put16(MakeOffset(b, 3), Get16(MakeOffset(b, 4)) - 4); },
         "ZORVADB_MAKE has a long value shorter than its header"},
        {"memo on a missing page",
         [](Bytes& b) {
             Put32(MakeValue(b, 3), 600);
             Put32(MakeValue(b, 3) + 4, 0x7F00);
         },
         "ZORVADB_MAKE has a long value on a page the file does not have"},
        {"memo in a missing row",
         [](Bytes& b) {
             Put32(MakeValue(b, 3), 0x40000000 | 600);
             Put32(MakeValue(b, 3) + 4, 1 << 8 | 200);
         },
         "ZORVADB_MAKE has a long value in a row its page does not have"},
        {"memo rows in a loop", // MODEL's row made to point at itself
         [](Bytes& b) {
             Put32(MakeValue(b, 3), 600);
             Put32(MakeValue(b, 3) + 4, 6 << 8);
             Put32(RowAt(b, 6, 0), 6 << 8);
         },
         "ZORVADB_MAKE has a long value whose rows form a loop"},
        {"memo of an unknown kind", [](Bytes& b) { Put32(MakeValue(b, 3), 0x01000000); },
         "ZORVADB_MAKE has a long value of an unknown kind"},
        {"column of a kind not listed", [](Bytes& b) { b[3 * kPage + 63 + 25] = 0x0B; },
         "The column MAKED of the table ZORVADB_MAKE holds values of a kind a code listing does not read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = m_good;
        c.damage(bytes);
        EXPECT_THAT([&] { ListMake(bytes); }, ThrowsMessage<CCodeDatabaseError>(HasSubstr(c.error)));
        // The reader itself refuses the same, before libmdb reads the rows.
        EXPECT_THAT([&] { CJetFileReader(bytes).Run(CodeTableStatement("MAKE", "")); },
                    ThrowsMessage<CCodeDatabaseError>(HasSubstr(c.error)));
    }
    // The catalogue's own rows are checked the same way, when the file is opened.
    Bytes catalogue = m_good;
    Put16(RowAt(catalogue, 7, 0), 0xFFFF);
    EXPECT_THAT([&] { OpenJetCodeDatabase(catalogue); },
                ThrowsMessage<CCodeDatabaseError>(HasSubstr("MSysObjects has a row shorter than its null mask")));
    EXPECT_THAT(ListMake(m_good), ElementsAre(CCodeRecord{"05", "CHEVROLET", std::string(300, 'c')},
                                              CCodeRecord{"07", "FORD", std::nullopt}));
}

// Damage in any code table refuses the file when it is opened, before anything is listed from it, and the
// text names the file: MODEL damaged where libmdb would read it without fault, and MAKE sound, its null
// comment a null. Columns of no kind or no name come of a damaged definition, not of a table without them.
TEST_F(JetReadingTest, ADamagedCodeTableRefusesTheFileByItsName)
{
    const SDamage cases[] = {
        {"a MODEL row's values past the row", [](Bytes& b) { Put16(ValueOffset(b, 6, 0, 1), 0x0FFF); },
         "the table ZORVADB_MODEL has a row whose values lie outside it."},
        {"a MODEL column of kind 0", [](Bytes& b) { b[5 * kPage + 63 + 25 * 2] = 0; },
         "the table ZORVADB_MODEL has a column of no kind a Jet file has."},
        {"a MAKE column named by nothing", [](Bytes& b) { Put16(b.data() + 3 * kPage + 63 + 25 * 4, 0); },
         "the table ZORVADB_MAKE has a column without a name."},
        // Columns libmdb cannot read after the checks come of damage too.
        {"more MAKE columns than a row takes", [](Bytes& b) { Put16(b.data() + 3 * kPage + 45, 0x0FFF); },
         "the columns of the table ZORVADB_MAKE cannot be read."},
    };
    ExpectDamaged(cases);
    platform::WriteFileAtomic(m_file, m_good.data(), m_good.size());
    EXPECT_THAT(OpenCodeDatabase(m_file)->Run(CodeTableStatement("MAKE", "")),
                ElementsAre(CCodeRecord{"05", "CHEVROLET", std::string(300, 'c')}, CCodeRecord{"07", "FORD", std::nullopt}));
}

// A file shorter than its structures claim is damaged, whatever it lacks: the tool's sample cut at every page
// boundary (the catalogue's rows come last), and each structure that names a page the small file does not have
// (it has 8): a page map's bit, a page of a map of pages, a definition's next page, a catalogue entry.
TEST_F(JetReadingTest, AFileLackingPagesItsStructuresNameIsDamaged)
{
    const std::string named = "The Jet database file " + m_file.string() + " is damaged: ";
    yq::tools::WriteJetCodeDatabase(m_file, yq::tools::SampleCodeTables());
    const Bytes sample = platform::ReadFileBytes(m_file, kMaxJetFileBytes);
    ASSERT_GT(sample.size(), 8 * kPage);
    for (std::size_t size = 3 * kPage; size < sample.size(); size += kPage) {
        SCOPED_TRACE(size);
        platform::WriteFileAtomic(m_file, sample.data(), size);
        EXPECT_THAT([&] { OpenCodeDatabase(m_file); }, ThrowsMessage<CCodeDatabaseError>(testing::StartsWith(named)));
    }

    // Page 1 holds the page maps: the catalogue's in rows 0 and 1, MAKE's (its data from page 4) in rows 2 and 3.
    const SDamage cases[] = {
        {"cut before the catalogue's rows", [](Bytes& b) { b.resize(7 * kPage); },
         "the table MSysObjects has a page map naming a page the file does not have."},
        {"MAKE's usage map with a bit for page 14", [](Bytes& b) { RowAt(b, 1, 2)[6] |= 0x04; },
         "the table ZORVADB_MAKE has a page map naming a page the file does not have."},
        {"MAKE's free-space map with a bit for page 14", [](Bytes& b) { RowAt(b, 1, 3)[6] |= 0x04; },
         "the table ZORVADB_MAKE has a page map naming a page the file does not have."},
        {"MAKE's usage map a map of pages, its page (page 4) with bits past the end",
         [](Bytes& b) {
             std::uint8_t* map = RowAt(b, 1, 2);
             std::fill(map, map + RowSize(b, 1, 2), 0);
             map[0] = 1;
             Put32(map + 1, 4);
         },
         "the table ZORVADB_MAKE has a page map naming a page the file does not have."},
        {"MAKE's definition continued on page 0x7F", [](Bytes& b) { Put32(b.data() + 3 * kPage + 4, 0x7F); },
         "the table ZORVADB_MAKE has a definition continued on a page the file does not have."},
        {"the catalogue's own entry on page 9", [](Bytes& b) { *(RowAt(b, 7, 0) + Get16(ValueOffset(b, 7, 0, 0))) = '9'; },
         "the table MSysObjects has no definition page."},
    };
    ExpectDamaged(cases);
}

// A row offset's top bits are flags: the nulls of a row flagged as looked up elsewhere are read from the row
// itself, as libmdb reads its values, not from past its page.
TEST_F(JetReadingTest, FlaggedRowOffsetsAreReadWithoutTheirFlags)
{
    Bytes bytes = m_good;
    Put16(RowOffset(bytes, 4, 1), Get16(RowOffset(bytes, 4, 1)) | 0x8000);
    EXPECT_THAT(ListMake(bytes), ElementsAre(CCodeRecord{"05", "CHEVROLET", std::string(300, 'c')},
                                             CCodeRecord{"07", "FORD", std::nullopt}));
}

// The reading process: its answer, and every other end of it (a fault, an exit, an exception, no end in time,
// too long an answer) as nothing, the child killed when it must be.
TEST(ChildProcessTest, AnswersOrNothing)
{
    EXPECT_EQ(RunInChildProcess([] { return std::string("answer\0ed", 9); }, 100, 10s), std::string("answer\0ed", 9));
    EXPECT_EQ(RunInChildProcess([] { return std::string(); }, 0, 10s), "");
    const struct {
        const char* name;
        std::function<std::string()> work;
    } cases[] = {
        {"fault", []() -> std::string { std::abort(); }},
        {"signal", []() -> std::string {
             std::raise(SIGKILL);
             return "never";
         }},
        {"exit without an answer", []() -> std::string { ::_exit(0); }},
        {"exception", []() -> std::string { throw std::runtime_error("no"); }},
        {"too long", [] { return std::string(101, 'x'); }},
        {"too long to wait for", [] {
             std::this_thread::sleep_for(30s);
             return std::string("late");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(RunInChildProcess(c.work, 100, 300ms), std::nullopt);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
}

// The parent's side: a reading's records and errors come through; a child that ends otherwise, or answers
// bytes of no answer's form, gives the damaged file's message.
TEST(ChildProcessTest, JetReadingsInAChild)
{
    const std::vector<CCodeRecord> records{{"05", std::nullopt, ""}, {std::string("\0\1", 2), "x", "caf\xe9"}};
    EXPECT_EQ(ReadJetInChild([&] { return records; }, 1000, 10s, "the table X"), records);
    EXPECT_THAT([] { ReadJetInChild([]() -> std::vector<CCodeRecord> { throw CCodeDatabaseError("no table"); }, 1000, 10s, "x"); },
                ThrowsMessage<CCodeDatabaseError>("no table"));
    for (const auto& read : std::vector<std::function<std::vector<CCodeRecord>()>>{
             []() -> std::vector<CCodeRecord> { std::abort(); }, [&] { return records; }}) {
        EXPECT_THAT([&] { ReadJetInChild(read, 10, 10s, "the table ZORVADB_MAKE"); },
                    ThrowsMessage<CCodeDatabaseError>(
                        "The Jet database file is damaged: libmdb failed while reading the table ZORVADB_MAKE."));
    }
    const std::string answer = EncodeJetAnswer(records);
    EXPECT_EQ(DecodeJetAnswer(answer), records);
    for (const std::string& bad : {std::string(), std::string("X"), answer.substr(0, answer.size() - 1),
                                   answer.substr(0, 3), std::string("R\2"), std::string("R\1\377\377\377\377"),
                                   "E" + std::string(5000, 'e')})
        EXPECT_EQ(DecodeJetAnswer(bad), std::nullopt) << bad.size();
}

// Jet 3 rows as libmdb reads them: single-byte counts and offsets, and a jump byte for each 256 bytes of the row
// naming the first value past them.
TEST(JetPageChecksTest, Jet3RowsWithAndWithoutJumps)
{
    const SJetPageForm form{2048, 8, true, 0, 0};
    const std::vector<SJetColumn> columns{{kJetText, 0, false, 0, 0, 0, true}, {kJetText, 0, false, 1, 0, 1, true}};
    // A file of the header page and one data page of the table defined on page 5, holding the row.
    const auto file = [&](const Bytes& row) {
        Bytes b(2 * 2048, 0);
        std::uint8_t* page = b.data() + 2048;
        page[0] = 1;
        Put32(page + 4, 5);
        Put16(page + 8, 1);
        Put16(page + 10, static_cast<std::uint32_t>(2048 - row.size()));
        std::copy(row.begin(), row.end(), page + 2048 - row.size());
        return b;
    };
    const auto check = [&](const Bytes& row) { CheckJetDataPages(file(row), form, 5, true, columns, "T"); };
    // Count 2, "AB", "CDE", the table (end 6, then the starts 3 and 1), the variable count 2, the null mask.
    const Bytes small{2, 'A', 'B', 'C', 'D', 'E', 6, 3, 1, 2, 0x03};
    EXPECT_NO_THROW(check(small));
    Bytes damaged = small;
    damaged[9] = 9; // more variable values than the row has room for
    EXPECT_THAT([&] { check(damaged); }, ThrowsMessage<CCodeDatabaseError>(HasSubstr("table of value offsets")));
    damaged = small;
    damaged[7] = 7; // the second value ends before it starts
    EXPECT_THAT([&] { check(damaged); }, ThrowsMessage<CCodeDatabaseError>(HasSubstr("values lie outside it")));
    // Count 2, 280 bytes and "yz": the second value starts at 281, so the jump byte names it (value 1).
    Bytes jumped(281, 'x');
    jumped[0] = 2;
    const Bytes tail{'y', 'z', 283 - 256, 281 - 256, 1, 1, 2, 0x03};
    jumped.insert(jumped.end(), tail.begin(), tail.end());
    EXPECT_NO_THROW(check(jumped));
    jumped[285] = 100; // the first value's start, with a jump before it: past the table
    jumped[286] = 0;
    EXPECT_THAT([&] { check(jumped); }, ThrowsMessage<CCodeDatabaseError>(HasSubstr("values lie outside it")));
}

} // namespace
