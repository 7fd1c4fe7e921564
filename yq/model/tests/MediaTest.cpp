// Media records, code-table rows, filter classes and the value list.
#include "yq/model/Photos.h"
#include "yq/model/Reports.h"
#include "yq/model/Videos.h"
#include "yq/model/zorvadb/Codes.h"
#include "yq/model/zorvadb/FilterClass.h"
#include "yq/model/zorvadb/Values.h"

#include "yq/model/tests/ColumnChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using yq::test::ExpectDefaults;
using yq::test::ExpectRoundTrip;
using S = std::string;

// Exercises the photo, report and video records, then the code-table rows and the list that
// carries them. The media tests create a record, change it through its setters and empty it again,
// watching the database, test number and security level it holds besides its columns. Column order
// is compared as one string of codes, so moving a column in a record's list fails here.
TEST(MediaTest, NewRecordsAndTheirColumns)
{
    {
        SCOPED_TRACE("CPhotos");
        ExpectDefaults<yq::CPhotos>({{"MIMETYPE", S("image/jpeg")}, {"SECURITY", S("PRIVATE")}});
        ExpectRoundTrip<yq::CPhotos>();
        EXPECT_EQ(yq::test::Codes<yq::CPhotos>(), "PHOTOTSTNO PHOTONO ORIG_FILENAME ORIG_CDLABEL COMMENTS "
                                                  "FILENAME FILESIZE MIMETYPE SECURITY PHOTOLOADDATE");
    }
    {
        SCOPED_TRACE("CReports");
        ExpectDefaults<yq::CReports>({{"MIMETYPE", S("application/pdf")}, {"SECURITY", S("PRIVATE")}});
        ExpectRoundTrip<yq::CReports>();
        EXPECT_EQ(yq::test::Codes<yq::CReports>(), "REPTTSTNO REPNO ORIG_CDLABEL ORIG_FILENAME FILENAME "
                                                   "TOTALPAGES FILESIZE MIMETYPE SECURITY ELECREPTLOADDATE");
    }
    {
        SCOPED_TRACE("CVideos");
        ExpectDefaults<yq::CVideos>({{"MIMETYPE", S("video/msvideo")}, {"SECURITY", S("PRIVATE")}});
        ExpectRoundTrip<yq::CVideos>();
        EXPECT_EQ(yq::test::Codes<yq::CVideos>(),
                  "VIDEOTSTNO CAMNO VSCFACTOR VIEWDESC ORIG_FILENAME ORIG_CDLABEL COMMENTS FILENAME FILESIZE "
                  "MIMETYPE SECURITY ELECVIDEOLOADDATE");
    }
    // A new record already belongs to the vehicle database, code 256, but has no test number: the
    // number reads 0 and its padded text is empty, not "00000".
    const yq::CVideos video;
    EXPECT_EQ(video.GetDatabase().GetDatabase(), 256);
    EXPECT_EQ(video.GetTestNumber(), 0);
    EXPECT_EQ(video.GetTestNumberPadded(), "");
}

TEST(MediaTest, SecurityDatabaseAndTestNumberSetters)
{
    yq::CReports report;
    report.SetSECURITY("PUBLIC");
    EXPECT_EQ(report.GetSECURITY(), "PUBLIC");
    // Starting from PUBLIC makes the drop visible: the lower-case text is not refused, it turns
    // the record private.
    report.SetSECURITY("public");
    EXPECT_EQ(report.GetSECURITY(), "PRIVATE");

    // Leaving the default 256 first shows that the unknown code 3 really resets the record and
    // does not just keep what was there.
    report.SetDatabase(16);
    EXPECT_EQ(report.GetDatabase().GetName(), "comdb");
    report.SetDatabase(3);  // an unknown code gives a new vehicle database
    EXPECT_EQ(report.GetDatabase().GetDatabase(), 256);

    report.SetTestNumber(42);
    EXPECT_EQ(report.GetTestNumberPadded(), "00042");
    // The failed call also drops the earlier 42, leaving 0 and an empty text. CTestNumber by
    // itself keeps its previous number when it refuses one.
    EXPECT_THAT([&] { report.SetTestNumber(0); },
                testing::ThrowsMessage<std::out_of_range>(
                    testing::StrEq("Test Number: 0 is out of range.  Range 1 to 99999")));
    EXPECT_EQ(report.GetTestNumber(), 0);
    EXPECT_EQ(report.GetTestNumberPadded(), "");
}

TEST(MediaTest, ClearKeepsOnlyTheLoadDate)
{
    // The month counts from 0 and the year from 1900, so this is 5 March 2009.
    std::tm loaded{};
    loaded.tm_mday = 5;
    loaded.tm_mon = 2;
    loaded.tm_year = 109;

    yq::CVideos video;
    video.SetDatabase(4);
    video.SetTestNumber(7);
    video.SetCAMNO(3);
    video.SetFILESIZE(1000);
    video.SetORIG_FILENAME("a.avi");
    video.SetORIG_CDLABEL("CD1");
    video.SetFILENAME("b.avi");
    video.SetSECURITY("PUBLIC");
    video.SetVSCFACTOR(2.5);
    video.SetVIEWDESC("left");
    video.SetCOMMENTS("high speed");
    video.SetELECVIDEOLOADDATE(loaded);
    video.Clear();
    // Clear is not a return to a new record: the MIME type becomes empty instead of
    // "video/msvideo", while security and database do go back to PRIVATE and 256.
    yq::test::ExpectColumns(video, {{"ELECVIDEOLOADDATE", loaded}, {"SECURITY", S("PRIVATE")}});
    EXPECT_EQ(video.GetMIMETYPE(), "");
    EXPECT_EQ(video.GetDatabase().GetDatabase(), 256);
    EXPECT_EQ(video.GetTestNumberPadded(), "");

    yq::CPhotos photo;
    photo.SetCOMMENTS("front");
    photo.SetPHOTONO(2);
    // Called through the base class, Clear must still empty the photo's number and comments,
    // because callers may hold just the base type.
    static_cast<yq::CElectricMediaBase&>(photo).Clear();
    EXPECT_EQ(photo.GetCOMMENTS(), "");
    EXPECT_EQ(photo.GetPHOTONO(), 0);
    EXPECT_EQ(photo.GetMIMETYPE(), "");

    yq::CReports report;
    report.SetTOTALPAGES(12);
    report.Clear();
    EXPECT_EQ(report.GetTOTALPAGES(), 0);
}

TEST(CodeTablesTest, RowsAndValueList)
{
    ExpectDefaults<yq::zorvadb::CCodes>({});
    ExpectDefaults<yq::zorvadb::CFilterClass>({});
    ExpectRoundTrip<yq::zorvadb::CCodes, yq::zorvadb::CFilterClass>();
    EXPECT_EQ(yq::test::Codes<yq::zorvadb::CFilterClass>(), "SENATT UNITS SENTYP CLASS");

    yq::zorvadb::CCodes code;
    // If no column had this mixed-case code, the loop would set nothing and the check below would
    // fail.
    for (const auto& column : yq::zorvadb::CCodes::Columns())
        if (column.GetCode() == "Reference")
            column.SetText(code, "49 CFR 572");
    EXPECT_EQ(code.GetReference(), "49 CFR 572");
    EXPECT_EQ(code.GetExtra1(), "");

    yq::zorvadb::CValues values;
    EXPECT_TRUE(values.GetValues().empty());
    auto row = std::make_shared<yq::zorvadb::CFilterClass>();
    row->SetSENATT("HDCG");
    row->SetCLASS("1000");
    yq::zorvadb::CValues::List list{row};
    values.SetValues(list);
    // Emptying the caller's list must not empty the stored one. The size is asserted, so a failure
    // stops the test before element 0 is read.
    list.clear();
    ASSERT_EQ(values.GetValues().size(), 1u);
    EXPECT_EQ(values.GetValues()[0]->GetCLASS(), "1000");
}

} // namespace
