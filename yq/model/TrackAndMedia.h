// The track record and the photo, report and video lists that every test aggregate holds.
#pragma once

#include "yq/model/Photos.h"
#include "yq/model/Reports.h"
#include "yq/model/Track.h"
#include "yq/model/Videos.h"

#include <memory>
#include <vector>

namespace yq {

// The lists are CTestType::List, spelled out so that an aggregate deriving from
// both bases sees one List. A base of its own, apart from CTestType, because the aggregates differ in
// whether assignment takes these members: the vehicle test's does, while the
// biomechanics and component tests keep their own track and media.
class CTrackAndMedia {
public:
    std::shared_ptr<CTrack> GetTrack() const { return m_track; }
    void SetTrack(const std::shared_ptr<CTrack>& track) { m_track = track; }

    std::vector<std::shared_ptr<CPhotos>>& GetPhotos() { return m_photos; }
    const std::vector<std::shared_ptr<CPhotos>>& GetPhotos() const { return m_photos; }
    void SetPhotos(const std::vector<std::shared_ptr<CPhotos>>& list) { m_photos = list; }
    std::vector<std::shared_ptr<CReports>>& GetReports() { return m_reports; }
    const std::vector<std::shared_ptr<CReports>>& GetReports() const { return m_reports; }
    void SetReports(const std::vector<std::shared_ptr<CReports>>& list) { m_reports = list; }
    std::vector<std::shared_ptr<CVideos>>& GetVideos() { return m_videos; }
    const std::vector<std::shared_ptr<CVideos>>& GetVideos() const { return m_videos; }
    void SetVideos(const std::vector<std::shared_ptr<CVideos>>& list) { m_videos = list; }

protected:
    CTrackAndMedia() = default;
    ~CTrackAndMedia() = default;
    CTrackAndMedia(const CTrackAndMedia&) = default;
    CTrackAndMedia& operator=(const CTrackAndMedia&) = default;

private:
    std::shared_ptr<CTrack> m_track;
    std::vector<std::shared_ptr<CPhotos>> m_photos;
    std::vector<std::shared_ptr<CReports>> m_reports;
    std::vector<std::shared_ptr<CVideos>> m_videos;
};

} // namespace yq
