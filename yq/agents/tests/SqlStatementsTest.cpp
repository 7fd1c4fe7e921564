// The SQL statements: full texts of a sample, the form of every statement, holding twins and binds.
#include "yq/agents/SqlBiodb.h"
#include "yq/agents/SqlCatalogue.h"
#include "yq/agents/SqlComdb.h"
#include "yq/agents/SqlTcadb.h"
#include "yq/agents/SqlVehdb.h"
#include "yq/agents/SqlZorvadb.h"

#include "platform/base/StringWarnings.h"
#include "yq/agents/tests/SqlText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using yq::test::SelectedColumns;

using testing::HasSubstr;
using testing::ThrowsMessage;

// Checks the SQL statement texts in two ways. A sample is compared whole, character for character,
// while the loops over the catalogue work out from each statement's name what its table, binds and
// holding twin must be and compare that with the text. NamedTable splits the name and
// ExpectedBinds builds on it; Binds and SelectedColumns read the same facts back out of the text.
// The last two tests pin the builders that make their text from arguments, for the code tables and
// for TCADB. The tests share no changing state, so they can run in any order.
struct SText {
    const char* name;
    // A reference, so the table holds no copy: the string is read when the test runs, not while
    // the globals are still being constructed.
    const std::string& text;
    const char* expected;
};

// In each schema: single texts and twins, statements built from a select list,
// statements with an order, media items, TRACK and the code tables.
const SText kTexts[] = {
    {"SQL_VEHDB_BAR", yq::SQL_VEHDB_BAR,
     "SELECT TSTNO, BARRIG, BARRIGD, BARSHP, BARSHPD, BARANG, BARDIA, BARCOM, SECURITY FROM VEHDB.BAR "
     "WHERE TSTNO=:TSTNO<int>"},
    {"SQL_VEHDB_H_BAR", yq::SQL_VEHDB_H_BAR,
     "SELECT TSTNO, BARRIG, BARRIGD, BARSHP, BARSHPD, BARANG, BARDIA, BARCOM FROM VEHDB.H_BAR "
     "WHERE TSTNO=:TSTNO<int>"},
    {"SQL_VEHDB_REST", yq::SQL_VEHDB_REST,
     "SELECT TSTNO, VEHNO, OCCLOC, OCCLOCD, RSTNO, RSTTYP, RSTTYPD, RSTMNT, RSTMNTD, DEPLOY, DEPLOYD, RSTCOM, "
     "SECURITY FROM VEHDB.REST WHERE TSTNO=:TSTNO<int>"},
    {"SQL_VEHDB_H_OCC", yq::SQL_VEHDB_H_OCC,
     "SELECT TSTNO, VEHNO, OCCLOC, OCCLOCD, OCCTYP, OCCTYPD, OCCAGE, OCCSEX, OCCSEXD, OCCHT, OCCWT, MTHCAL, "
     "MTHCALD, DUMSIZ, DUMSIZD, DUMMAN, DUMMOD, DUMDSC, HH, HW, HR, HS, CD, CS, AD, HD, KD, HB, NB, CB, KB, "
     "SEPOSN, SEPOSND, CNTRH1, CNTRH1D, CNTRH2, CNTRH2D, CNTRC1, CNTRC1D, CNTRC2, CNTRC2D, CNTRL1, CNTRL1D, "
     "CNTRL2, CNTRL2D, HIC, T1, T2, CLIP3M, LFEM, RFEM, CSI, LBELT, SBELT, TTI, PELVG, OCCCOM FROM VEHDB.H_OCC "
     "WHERE TSTNO=:TSTNO<int>"},
    {"SQL_VEHDB_INTRUSION", yq::SQL_VEHDB_INTRUSION,
     "SELECT TSTNO, VEHNO, IPNO, IPLOC, IPLOCD, IPCOM, IPCOMD, BIX, BIY, BIZ, AIX, AIY, AIZ, TSTREF, SECURITY "
     "FROM VEHDB.INTRUSION WHERE TSTNO=:TSTNO<int>"},
    {"SQL_VEHDB_TRACK", yq::SQL_VEHDB_TRACK,
     "SELECT TSTNO, TSTPRF, TSTREF, STATUS, COTR, COTRPROXY, QCDATE, DATALOADDATE, DATARCPTDATE, DATACOMMENT, "
     "PAPERREPORTEXISTS, ELECREPORTEXISTS, ELECREPTTSTNO, ELECREPTCOMMENT, HARDFILMEXISTS, ELECVIDEOEXISTS, "
     "ELECVIDEOTSTNO, ELECVIDEOCOMMENT, PHOTOEXISTS, PHOTOTSTNO, PHOTOCOMMENT FROM VEHDB.TRACK "
     "WHERE TSTNO=:TSTNO<int>"},
    {"SQL_VEHDB_VIDEO", yq::SQL_VEHDB_VIDEO,
     "SELECT VIDEOTSTNO, CAMNO, VSCFACTOR, VIEWDESC, ORIG_FILENAME, ORIG_CDLABEL, COMMENTS, FILENAME, FILESIZE, "
     "MIMETYPE, SECURITY, ELECVIDEOLOADDATE FROM VEHDB.VIDEOS WHERE VIDEOTSTNO=:VIDEOTSTNO<int> AND "
     "CAMNO=:CAMNO<int> ORDER BY VIDEOTSTNO, CAMNO"},
    {"SQL_BIODB_GAGE", yq::SQL_BIODB_GAGE,
     "SELECT TSTNO, BANDNO, GAGENO, GAGDIS, CURNO, GAGCOM, SECURITY FROM BIODB.GAGE WHERE TSTNO=:TSTNO<int> "
     "ORDER BY BANDNO, GAGENO"},
    {"SQL_BIODB_H_GAGE", yq::SQL_BIODB_H_GAGE,
     "SELECT TSTNO, BANDNO, GAGENO, GAGDIS, CURNO, GAGCOM FROM BIODB.H_GAGE WHERE TSTNO=:TSTNO<int> "
     "ORDER BY BANDNO, GAGENO"},
    {"SQL_BIODB_BOCC", yq::SQL_BIODB_BOCC,
     "SELECT TSTNO, BOCCLOC, BOCCLOCD, BOCCSEX, BOCCSEXD, BSEPOSN, BSEPOSND, OCCAGE, OCCWT, BCOMPWT, FRCTRB, "
     "RBFRCT, OCCREF, NOTEST, DTEDTH, CSEDTH, CADAPP, BEDCON, CADAN, AORPRE, CERPRE, PULPRE, BMC, BMCLOC, "
     "BMCUNITS, BMCMETHOD, BMCCOM, BOCCOM, SECURITY FROM BIODB.BOCC WHERE TSTNO=:TSTNO<int>"},
    {"SQL_BIODB_H_REST", yq::SQL_BIODB_H_REST,
     "SELECT TSTNO, RSTNO, RSTTYP, RSTTYPD, RSTMNT, RSTMNTD, DEPLOY, DEPLOYD, RSTCOM FROM BIODB.H_REST "
     "WHERE TSTNO=:TSTNO<int> ORDER BY RSTNO"},
    {"SQL_BIODB_TEST", yq::SQL_BIODB_TEST,
     "SELECT TSTNO, VERNO, TITLE, TSTOBJ, TSTDAT, TSTPRF, TSTPRFD, CONNO, TSTREF, TSTCFN, TSTCFND, TEMP, RECTYP, "
     "RECTYPD, LINK, LINKD, CLSSPD, IMPANG, TOTCRV, OCCTYP, OCCTYPD, TSTCOM, SECURITY FROM BIODB.TEST "
     "WHERE TSTNO=:TSTNO<int>"},
    {"SQL_BIODB_PHOTOS", yq::SQL_BIODB_PHOTOS,
     "SELECT PHOTOTSTNO, PHOTONO, ORIG_FILENAME, ORIG_CDLABEL, COMMENTS, FILENAME, FILESIZE, MIMETYPE, SECURITY, "
     "PHOTOLOADDATE FROM BIODB.PHOTOS WHERE PHOTOTSTNO=:PHOTOTSTNO<int> ORDER BY PHOTOTSTNO, PHOTONO"},
    {"SQL_COMDB_TEST", yq::SQL_COMDB_TEST,
     "SELECT TSTNO, VERNO, TITLE, TSTOBJ, TSTDAT, TSTPRF, TSTPRFD, CONNO, TSTREF, TSTTYP, TSTTYPD, TEMP, TOTCRV, "
     "TSTCOM FROM COMDB.TEST WHERE TSTNO=:TSTNO<int>"},
    {"SQL_COMDB_H_CONF", yq::SQL_COMDB_H_CONF,
     "SELECT TSTNO, VEHNO, CMPNO, CNFNO, TSTDEV, TSTDEVD, DEVSPD, DEVCOM, CONFIG, CONFIGD, CMPSPD, CNTANG, "
     "CNTLOC1, CNTLOC2, CNTCOM, CNFCOM FROM COMDB.H_CONF WHERE TSTNO=:TSTNO<int> ORDER BY VEHNO, CMPNO, CNFNO"},
    {"SQL_COMDB_REPORT", yq::SQL_COMDB_REPORT,
     "SELECT REPTTSTNO, REPNO, ORIG_CDLABEL, ORIG_FILENAME, FILENAME, TOTALPAGES, FILESIZE, MIMETYPE, SECURITY, "
     "ELECREPTLOADDATE FROM COMDB.REPORTS WHERE REPTTSTNO=:REPTTSTNO<int> AND REPNO=:REPNO<int> "
     "ORDER BY REPTTSTNO, REPNO"},
    {"SQL_ZORVADB_AIRDEP", yq::SQL_ZORVADB_AIRDEP,
     "SELECT AIRDEP, AIRDEPD, REFERENCE, AIRDEP_COMMENT FROM ZORVADB.AIRDEP ORDER BY AIRDEP"},
    {"SQL_ZORVADB_OCCLOC", yq::SQL_ZORVADB_OCCLOC,
     "SELECT OCCLOC, OCCLOCD, REFERENCE, OCCLOC_COMMENT FROM ZORVADB.OCCLOC ORDER BY OCCLOC"},
    {"SQL_ZORVADB_FILTERCLASS", yq::SQL_ZORVADB_FILTERCLASS,
     "SELECT SENATT, UNITS, SENTYP, CLASS FROM ZORVADB.FILTERCLASS ORDER BY SENATT, UNITS, SENTYP"},
};

TEST(SqlStatementsTest, SampleStatementsHaveTheirFullTexts)
{
    for (const SText& c : kTexts) {
        // The comparison below sits on one line for the whole table, so the trace is what tells
        // which statement failed.
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT, so one run reports each differing statement instead of
        // stopping at the first. The expected side is a plain C string, which std::string compares
        // by content.
        EXPECT_EQ(c.text, c.expected);
    }
}

// The bind names in text order.
std::vector<std::string> Binds(const std::string& statement)
{
    std::vector<std::string> binds;
    // Group 1 is the bind's name and group 2 its type: ":CAMNO<int>" gives CAMNO and int. The name
    // part takes capital letters alone, so a bind with a digit or an underscore in its name would
    // not match and would be missing from the list.
    static const std::regex bind(":([A-Z]+)<([a-z]+)>");
    // The default-constructed iterator marks the end. The matches point into the statement, which
    // the caller keeps alive during the loop.
    for (std::sregex_iterator it(statement.begin(), statement.end(), bind), end; it != end; ++it) {
        // A failure here is recorded but does not leave the function, so the caller still gets the
        // whole list.
        EXPECT_EQ((*it)[2], "int") << statement;
        // Each bind is compared with the column of its own name.
        YQ_STRING_RESTRICT_BEGIN
        EXPECT_THAT(statement, HasSubstr(" " + (*it)[1].str() + "=:" + (*it)[1].str() + "<"));
        YQ_STRING_RESTRICT_END
        binds.push_back((*it)[1]);
    }
    // A statement without binds gives an empty list, which is what ExpectedBinds answers for the
    // code tables.
    return binds;
}

// The schema and table that the name of a statement says it reads: SQL_VEHDB_PHOTO reads VEHDB.PHOTOS.
std::pair<std::string, std::string> NamedTable(std::string_view name)
{
    // Drops "SQL_". The name must have at least four characters, since remove_prefix past the end
    // is undefined.
    name.remove_prefix(4);
    // Splitting at the first underscore leaves later ones in the table part: SQL_VEHDB_H_BAR would
    // give VEHDB and H_BAR.
    const std::size_t underscore = name.find('_');
    std::string table(name.substr(underscore + 1));
    // The names for a single item and for the list read the same table, so the singular gets its
    // plural here. The comparison is with the whole table part, so PHOTOS stays as it is.
    if (table == "PHOTO" || table == "REPORT" || table == "VIDEO")
        table += "S";
    return {std::string(name.substr(0, underscore)), table};
}

// Decides by the end of the name. A plural does not end with its singular, so the order within
// each pair of tests is free. The order inside a returned list is not: the caller compares it with
// the binds in text order, the test number before the item number.
std::vector<std::string> ExpectedBinds(std::string_view name)
{
    // Code tables are read whole, without a WHERE clause. This has to come before the final
    // return, which would otherwise ask them for TSTNO.
    if (NamedTable(name).first == "ZORVADB")
        return {};
    if (name.ends_with("PHOTOS"))
        return {"PHOTOTSTNO"};
    if (name.ends_with("PHOTO"))
        return {"PHOTOTSTNO", "PHOTONO"};
    if (name.ends_with("REPORTS"))
        return {"REPTTSTNO"};
    if (name.ends_with("REPORT"))
        return {"REPTTSTNO", "REPNO"};
    if (name.ends_with("VIDEOS"))
        return {"VIDEOTSTNO"};
    if (name.ends_with("VIDEO"))
        return {"VIDEOTSTNO", "CAMNO"};
    // What is left are the tables selected by test number alone, TRACK and INTRUSION among them.
    return {"TSTNO"};
}

// Takes the name as the rule and the text as what is tested: the table, the clause after it, the
// select list and the binds must each agree with the name.
TEST(SqlStatementsTest, EveryStatementSelectsFromTheTableOfItsName)
{
    // Used with regex_match, so the whole piece must fit. A comma without a space, as in "A,B",
    // leaves both columns in one piece from SelectedColumns and fails here, as does a stray blank
    // or a lower-case letter.
    static const std::regex column("[A-Z][A-Z0-9_]*");
    std::set<std::string_view> names;
    for (const yq::SSqlStatement& s : yq::SqlCatalogue()) {
        SCOPED_TRACE(std::string(s.name));
        // The second part of insert's answer is false when the name is already in the set.
        EXPECT_TRUE(names.insert(s.name).second) << "listed twice";
        const std::string& text = *s.text;
        const auto [schema, table] = NamedTable(s.name);
        // ASSERT, because SelectedColumns skips the length of "SELECT " without looking at it. It
        // ends the whole test, so later catalogue entries are then not checked.
        ASSERT_TRUE(text.starts_with("SELECT "));
        const std::string from = " FROM " + schema + "." + table;
        const std::size_t at = text.find(from);
        // The position is used in the arithmetic below, which npos would spoil.
        ASSERT_NE(at, std::string::npos) << text;
        // The named table must follow the first " FROM ", which is also where SelectedColumns
        // stops. This rules out a nested SELECT in the column list.
        EXPECT_EQ(at, text.find(" FROM "));
        const std::string rest = text.substr(at + from.size());
        // Also catches a table whose name merely begins with the expected one: for VEHDB.BAR, a
        // text reading VEHDB.BARX would leave "X" here, which starts neither clause.
        EXPECT_TRUE(rest.empty() || rest.starts_with(" WHERE ") || rest.starts_with(" ORDER BY ")) << rest;
        EXPECT_FALSE(text.ends_with(";"));
        const std::vector<std::string> columns = SelectedColumns(text);
        for (const std::string& c : columns)
            EXPECT_TRUE(std::regex_match(c, column)) << "[" << c << "]";
        // The set drops repeats, so the sizes agree when no column is named twice.
        EXPECT_EQ(std::set<std::string>(columns.begin(), columns.end()).size(), columns.size()) << "a column twice";
        // Comparing the vectors covers the names, their number and their order at once.
        EXPECT_EQ(Binds(text), ExpectedBinds(s.name));

        const bool selectsSecurity = std::find(columns.begin(), columns.end(), "SECURITY") != columns.end();
        const bool media = table == "PHOTOS" || table == "REPORTS" || table == "VIDEOS";
        // SECURITY is absent from the COMDB data tables, but the COMDB media tables may select it,
        // as SQL_COMDB_REPORT does.
        if (schema == "COMDB" && !media) {
            EXPECT_FALSE(selectsSecurity);
        }
        // SECURITY must be the last column here, not just present: the test of the twins cuts it
        // out by searching for ", SECURITY FROM ". The media lists may have further columns after
        // it, and TRACK has no such column.
        if ((schema == "VEHDB" || schema == "BIODB") && !media && table != "TRACK") {
            EXPECT_EQ(columns.back(), "SECURITY");
        }
    }
}

// Builds each twin from the current statement by two replacements and compares the result whole,
// so a column added to one of the two texts but not to the other fails here.
TEST(SqlStatementsTest, HoldingTwinsReadTheHTablesWithoutSecurity)
{
    // TRACK, INTRUSION, the media and the code tables are read in both modes.
    static const std::set<std::string> alone = {"TRACK", "INTRUSION", "PHOTOS", "REPORTS", "VIDEOS"};
    for (const yq::SSqlStatement& s : yq::SqlCatalogue()) {
        SCOPED_TRACE(std::string(s.name));
        const auto [schema, table] = NamedTable(s.name);
        // These entries must have no twin at all. The continue keeps the null pointer away from
        // the lines that dereference it.
        if (schema == "ZORVADB" || alone.count(table)) {
            EXPECT_EQ(s.holding, nullptr);
            continue;
        }
        ASSERT_NE(s.holding, nullptr);
        EXPECT_EQ(s.holdingName, "SQL_" + schema + "_H_" + table);
        // A copy, since the replacements below change it and the catalogue's text must stay as it
        // is.
        std::string expected = *s.text;
        const std::string from = " FROM " + schema + "." + table;
        // Turns " FROM VEHDB.BAR" into " FROM VEHDB.H_BAR" and leaves the clauses after it alone.
        // If the table were not found, replace would throw out_of_range and the test would fail.
        expected.replace(expected.find(from), from.size(), " FROM " + schema + ".H_" + table);
        // Ten is the length of ", SECURITY", so the " FROM " that anchors the search stays in the
        // text. COMDB is left out because its statements here have no such column, and replace
        // would throw on the npos.
        if (schema != "COMDB")
            expected.replace(expected.find(", SECURITY FROM "), 10, "");
        EXPECT_EQ(*s.holding, expected);
        // The twin must take the same binds in the same order as the current statement.
        EXPECT_EQ(Binds(*s.holding), ExpectedBinds(s.name));
    }
}

TEST(SqlStatementsTest, CodeTableStatementsFollowTheRuleAndItsTwoExceptions)
{
    // The plain rule: the code, the code with D added, REFERENCE, and the code with _COMMENT
    // added. False leaves out the order.
    EXPECT_EQ(yq::SqlCodeTable("AIRDEP", false),
              "SELECT AIRDEP, AIRDEPD, REFERENCE, AIRDEP_COMMENT FROM ZORVADB.AIRDEP");
    // The D is added even to a name that already ends in one, which gives BMCMETHODD.
    EXPECT_EQ(yq::SqlCodeTable("BMCMETHOD", true),
              "SELECT BMCMETHOD, BMCMETHODD, REFERENCE, BMCMETHOD_COMMENT FROM ZORVADB.BMCMETHOD ORDER BY BMCMETHOD");
    // First exception: MAKE stands before the code in the list and also leads the order.
    EXPECT_EQ(yq::SqlCodeTable("MODEL", true),
              "SELECT MAKE, MODEL, MODELD, REFERENCE, MODEL_COMMENT FROM ZORVADB.MODEL ORDER BY MAKE, MODEL");
    // Second exception: two more columns follow the comment. The order, checked next, is still by
    // UNITS alone.
    EXPECT_EQ(yq::SqlCodeTable("UNITS", false),
              "SELECT UNITS, UNITSD, REFERENCE, UNITS_COMMENT, MEASUR, MEASUREMENT_TYPE FROM ZORVADB.UNITS");
    EXPECT_EQ(yq::SqlCodeTable("UNITS", true), yq::SqlCodeTable("UNITS", false) + " ORDER BY UNITS");
    // Holds for each listed table without spelling out its columns: the unordered text ends at the
    // table's name, and the ordered one is the same text with the order added.
    for (std::string_view table : yq::ZORVADB_CODE_TABLES) {
        SCOPED_TRACE(std::string(table));
        const std::string unordered = yq::SqlCodeTable(table, false);
        EXPECT_TRUE(unordered.ends_with(" FROM ZORVADB." + std::string(table)));
        EXPECT_TRUE(yq::SqlCodeTable(table, true).starts_with(unordered + " ORDER BY "));
    }
    // Only the catalogue's names reach a statement, in their exact form.
    for (const char* outside : {"", "airdep", "AIRDEP ", "AIRDEP; DROP TABLE X", "FILTERCLASS"})
        EXPECT_THAT([&] { yq::SqlCodeTable(outside, true); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("No code table")));
}

// The second argument chooses the table, TEST for false and H_TEST for true. The texts are
// compared whole because these builders write " = " around the bind, a form that the Binds helper
// does not accept.
TEST(SqlStatementsTest, CrashAvoidanceStatementsReadTheTableOfTheTrackStatus)
{
    using yq::ETcaTable;
    EXPECT_EQ(yq::SqlTcadbColumns(ETcaTable::Test, false),
              "SELECT TSTNO, VERNO, TITLE, TSTOBJ, TSTDAT, TSTPRF, CONNO, TSTREF, TSTTYP, TSTCFN, RDSURF, RDCON, "
              "TEMP, TOTCRV, TSTCOM FROM TCADB.TEST WHERE TSTNO = :TSTNO<int>");
    EXPECT_EQ(yq::SqlTcadbDescriptions(ETcaTable::Test, true),
              "SELECT TSTPRFD, TSTTYPD, TSTCFND, RDSURFD, RDCOND FROM TCADB.H_TEST WHERE TSTNO = :TSTNO<int>");
    // The column list comes from the library's own constant, so this pins what stands around it.
    // The length of the list is checked at the end of the test.
    EXPECT_EQ(yq::SqlTcadbColumns(ETcaTable::Inst, true),
              "SELECT " + yq::TCA_INST_COLUMNS +
                  ", SIGNALNAME FROM TCADB.H_INST WHERE TSTNO = :TSTNO<int> ORDER BY CURNO");
    // The descriptions write their order in lower case and the columns in upper case. The
    // comparison is case-sensitive, so each spelling is fixed as it stands.
    EXPECT_EQ(yq::SqlTcadbDescriptions(ETcaTable::Inst, false),
              "SELECT SUBTYPD, CHANTYPD, DEPVARD, DASTATD, XUNITSD, YUNITSD FROM TCADB.INST "
              "WHERE TSTNO = :TSTNO<int> order by curno");
    EXPECT_EQ(yq::SqlTcadbColumns(ETcaTable::Veh, false),
              "SELECT " + yq::TCA_VEH_COLUMNS + " FROM TCADB.VEH WHERE TSTNO = :TSTNO<int> ORDER BY VEHNO");
    EXPECT_EQ(yq::SqlTcadbDescriptions(ETcaTable::Veh, true),
              "SELECT VEHTYPD, MAKED, MODELD, BODYD, TRANSMD FROM TCADB.H_VEH "
              "WHERE TSTNO = :TSTNO<int> order by vehno");
    // LBEAM has a single description column and, unlike INST and VEH, no order.
    EXPECT_EQ(yq::SqlTcadbDescriptions(ETcaTable::Lbeam, false),
              "SELECT DETCD FROM TCADB.LBEAM WHERE TSTNO = :TSTNO<int>");
    EXPECT_EQ(yq::SqlTcadbColumns(ETcaTable::Rollover, true),
              "SELECT TSTNO, RNO, ATRACK, FTRK, RTRK, WHBS, LWH, RWH, ANG, MTN, HCG, WGT, RHGH, TIP, RLLCOM "
              "FROM TCADB.H_ROLLOVER WHERE TSTNO = :TSTNO<int>");
    EXPECT_THAT(yq::SqlTcadbColumns(ETcaTable::Lbeam, false), HasSubstr(" ILLUM16,IDIGM, GLARE, LBEAM_COM FROM "));
    EXPECT_THAT(yq::SqlTcadbColumns(ETcaTable::Amber, false), HasSubstr(", AMBCOM FROM TCADB.AMBER WHERE"));
    // These two tables have no description list, so asking for one must throw rather than give a
    // SELECT without columns.
    for (ETcaTable none : {ETcaTable::Amber, ETcaTable::Rollover})
        EXPECT_THAT([&] { yq::SqlTcadbDescriptions(none, false); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("has no description columns")));

    // The column counts of the lists ("ILLUM16,IDIGM" holds two columns).
    const struct {
        const std::string& list;
        std::size_t columns;
    } counts[] = {{yq::TCA_TEST_COLUMNS, 15},  {yq::TCA_TEST_DESCRIPTIONS, 5}, {yq::TCA_INST_COLUMNS, 25},
                  {yq::TCA_INST_DESCRIPTIONS, 6}, {yq::TCA_VEH_COLUMNS, 19},   {yq::TCA_VEH_DESCRIPTIONS, 5},
                  {yq::TCA_LBEAM_COLUMNS, 40}, {yq::TCA_LBEAM_DESCRIPTIONS, 1}, {yq::TCA_AMBER_COLUMNS, 19},
                  {yq::TCA_ROLLOVER_COLUMNS, 15}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.list);
        // One more than the commas: the five TEST descriptions have four. Counting bare commas,
        // not ", ", is what makes "ILLUM16,IDIGM" count as two. The cast avoids comparing
        // std::count's signed result with an unsigned number.
        EXPECT_EQ(static_cast<std::size_t>(std::count(c.list.begin(), c.list.end(), ',')) + 1, c.columns);
    }
}

} // namespace
