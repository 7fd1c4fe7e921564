// Pieces that the statements of the three test schemas share: select lists of TRACK and the media tables, filters.
#pragma once

#include <string>

// The pieces are inline variables: every file that includes this header before
// it builds its statements finds them built, whatever the order of the files.
namespace yq {

// TRACK, the same 21 columns in every schema.
inline const std::string SQL_TRACK_SELECT =
    "SELECT TSTNO, TSTPRF, TSTREF, STATUS, COTR, COTRPROXY, QCDATE, DATALOADDATE, DATARCPTDATE, "
    "DATACOMMENT, PAPERREPORTEXISTS, ELECREPORTEXISTS, ELECREPTTSTNO, ELECREPTCOMMENT, HARDFILMEXISTS, "
    "ELECVIDEOEXISTS, ELECVIDEOTSTNO, ELECVIDEOCOMMENT, PHOTOEXISTS, PHOTOTSTNO, PHOTOCOMMENT";

inline const std::string SQL_PHOTO_SELECT =
    "SELECT PHOTOTSTNO, PHOTONO, ORIG_FILENAME, ORIG_CDLABEL, COMMENTS, FILENAME, FILESIZE, MIMETYPE, "
    "SECURITY, PHOTOLOADDATE";

inline const std::string SQL_REPORT_SELECT =
    "SELECT REPTTSTNO, REPNO, ORIG_CDLABEL, ORIG_FILENAME, FILENAME, TOTALPAGES, FILESIZE, MIMETYPE, "
    "SECURITY, ELECREPTLOADDATE";

inline const std::string SQL_VIDEO_SELECT =
    "SELECT VIDEOTSTNO, CAMNO, VSCFACTOR, VIEWDESC, ORIG_FILENAME, ORIG_CDLABEL, COMMENTS, FILENAME, "
    "FILESIZE, MIMETYPE, SECURITY, ELECVIDEOLOADDATE";

// The rows of one test.
inline const std::string SQL_TEST_FILTER = " WHERE TSTNO=:TSTNO<int>";

// The last column of a production statement; its holding twin goes without it.
inline const std::string SQL_SECURITY_COLUMN = ", SECURITY";

// Filters and orders of the media tables: all items of a test, or one item.
inline const std::string SQL_PHOTOS_FILTER = " WHERE PHOTOTSTNO=:PHOTOTSTNO<int> ORDER BY PHOTOTSTNO, PHOTONO";
inline const std::string SQL_PHOTO_FILTER =
    " WHERE PHOTOTSTNO=:PHOTOTSTNO<int> AND PHOTONO=:PHOTONO<int> ORDER BY PHOTOTSTNO, PHOTONO";
inline const std::string SQL_REPORTS_FILTER = " WHERE REPTTSTNO=:REPTTSTNO<int> ORDER BY REPTTSTNO, REPNO";
inline const std::string SQL_REPORT_FILTER =
    " WHERE REPTTSTNO=:REPTTSTNO<int> AND REPNO=:REPNO<int> ORDER BY REPTTSTNO, REPNO";
inline const std::string SQL_VIDEOS_FILTER = " WHERE VIDEOTSTNO=:VIDEOTSTNO<int> ORDER BY VIDEOTSTNO, CAMNO";
inline const std::string SQL_VIDEO_FILTER =
    " WHERE VIDEOTSTNO=:VIDEOTSTNO<int> AND CAMNO=:CAMNO<int> ORDER BY VIDEOTSTNO, CAMNO";

} // namespace yq
