// The photo, report and video tables of the three databases: one column per record, headed by its sequence number, which row 1 holds for the grid's double-click.
#include "yqres/specification/SpecificationEngines.h"

#include "yq/model/Photos.h"
#include "yq/model/Reports.h"
#include "yq/model/Videos.h"

namespace yqres {

namespace {

// The record's own test number, not the dialog's.
template <class R>
std::string TestNumberOf(const R& media)
{
    return media.GetTestNumberPadded();
}
template <class R>
std::string FileSizeOf(const R& media)
{
    // A formatter is needed because the column holds a bare number; the rows below reach it
    // through their value member.
    return CSpecification::FormatSize(media.GetFILESIZE());
}
template <class R>
std::string HeadingOf(const R& media)
{
    // Record 3 is headed "# 3".
    return "# " + ToString(media.GetSequenceNumber());
}

// R has to be named at each call, since an array argument does not let the compiler deduce a
// span's element type. The span does not own the rows, so they must live as long as the table; the
// constexpr arrays below do.
template <class R>
constexpr SSpecTable<R> MediaTable(std::span<const SSpecRow<R>> rows, int titlesWidth)
{
    return {.rows = rows, .titlesWidth = titlesWidth, .valuesWidth = 130, .heading = HeadingOf<R>, .waitCursor = false};
}

using yq::CPhotos;
using yq::CReports;
using yq::CVideos;

// Rows with a value function show its result, and the others show the column named by their code.
constexpr SSpecRow<CPhotos> kPhotoRows[] = {
    {.code = "PHOTOTSTNO", .value = TestNumberOf<CPhotos>},
    {"PHOTONO"},
    {"ORIG_FILENAME"},
    {"ORIG_CDLABEL"},
    {"COMMENTS"},
    {"FILENAME"},
    {.code = "FILESIZE", .value = FileSizeOf<CPhotos>},
    {"MIMETYPE"},
    {"SECURITY"},
    {"PHOTOLOADDATE"},
};
// Built at compile time, so the table needs no set-up before the first fill.
constexpr SSpecTable<CPhotos> kPhotoTable = MediaTable<CPhotos>(kPhotoRows, 140);

constexpr SSpecRow<CReports> kReportRows[] = {
    {.code = "REPTTSTNO", .value = TestNumberOf<CReports>},
    {"REPNO"},
    {"ORIG_FILENAME"},
    {"ORIG_CDLABEL"},
    {"FILENAME"},
    {"TOTALPAGES"},
    {.code = "FILESIZE", .value = FileSizeOf<CReports>},
    {"MIMETYPE"},
    {"SECURITY"},
    {"ELECREPTLOADDATE"},
};
// Shares the widths of the photo table; just the rows and the record type differ.
constexpr SSpecTable<CReports> kReportTable = MediaTable<CReports>(kReportRows, 140);

constexpr SSpecRow<CVideos> kVideoRows[] = {
    {.code = "VIDEOTSTNO", .value = TestNumberOf<CVideos>},
    {"CAMNO"},
    {"VSCFACTOR"},
    {"VIEWDESC"},
    {"ORIG_FILENAME"},
    {"ORIG_CDLABEL"},
    {"COMMENTS"},
    {"FILENAME"},
    {.code = "FILESIZE", .value = FileSizeOf<CVideos>},
    {"MIMETYPE"},
    {"SECURITY"},
    {"ELECVIDEOLOADDATE"},
};
// Its titles are given 150, ten more than in the photo and report tables.
constexpr SSpecTable<CVideos> kVideoTable = MediaTable<CVideos>(kVideoRows, 150);

// The three databases show the same tables of their own test's lists.
template <class T>
void FillMedia(CSpecification& dialog, const std::shared_ptr<T>& test, int kind)
{
    // The callers pass on whatever their getter returns, so the check for no test is made once
    // here.
    if (!test)
        return;
    // Whatever is neither photo nor report ends in the video branch, so a further kind would need
    // a branch of its own before the last else.
    if (kind == yq::CDataAgent::kPhoto)
        dialog.FillColumnTable(test->GetPhotos(), kPhotoTable);
    else if (kind == yq::CDataAgent::kReport)
        dialog.FillColumnTable(test->GetReports(), kReportTable);
    else
        dialog.FillColumnTable(test->GetVideos(), kVideoTable);
}

} // namespace

// The suffix picks the test: A biomechanics, B component, C vehicle. T follows from the getter, so
// one template serves all nine methods as long as each test type offers the three list getters.
void CSpecification::FillPhotoTableA() { FillMedia(*this, GetBioTest(), yq::CDataAgent::kPhoto); }
void CSpecification::FillReportTableA() { FillMedia(*this, GetBioTest(), yq::CDataAgent::kReport); }
void CSpecification::FillVideoTableA() { FillMedia(*this, GetBioTest(), yq::CDataAgent::kVideo); }
void CSpecification::FillPhotoTableB() { FillMedia(*this, GetComTest(), yq::CDataAgent::kPhoto); }
void CSpecification::FillReportTableB() { FillMedia(*this, GetComTest(), yq::CDataAgent::kReport); }
void CSpecification::FillVideoTableB() { FillMedia(*this, GetComTest(), yq::CDataAgent::kVideo); }
void CSpecification::FillPhotoTableC() { FillMedia(*this, GetVehicleTest(), yq::CDataAgent::kPhoto); }
void CSpecification::FillReportTableC() { FillMedia(*this, GetVehicleTest(), yq::CDataAgent::kReport); }
void CSpecification::FillVideoTableC() { FillMedia(*this, GetVehicleTest(), yq::CDataAgent::kVideo); }

} // namespace yqres
