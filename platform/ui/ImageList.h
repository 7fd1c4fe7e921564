// Image lists: rows of same-sized images that trees and lists draw by index, and the check-box state images.
#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/WinDefs.h"

#include <QPixmap>

#include <vector>

class QImage;
class QPainter;

namespace platform::ui {

// Drawing styles of CImageList::Draw.
inline constexpr UINT ILD_NORMAL = 0x0;
inline constexpr UINT ILD_TRANSPARENT = 0x1;
inline constexpr UINT ILD_BLEND50 = 0x4;

// An image list as MFC's CImageList: images of one size, by index from 0.
class CImageList {
public:
    CImageList() = default;

    // An empty list of images cx by cy pixels.
    bool Create(int cx, int cy);
    // The images of a strip cx pixels wide each, side by side; the mask
    // colour (CLR_NONE for none) becomes transparent. false for an empty strip
    // or a width that does not fit it.
    bool Create(const QImage& strip, int cx, COLORREF mask);
    // The images of a strip; answers the index of the first, -1 when it does not fit.
    int Add(const QImage& strip, COLORREF mask);
    int Add(const QPixmap& image);
    void DeleteImageList();
    bool IsEmpty() const { return m_images.empty(); }

    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    CSize GetImageSize() const { return m_size; }
    // The image; a null pixmap when the index is out of range.
    QPixmap GetImage(int index) const;
    // Draws the image with its top left corner at the point; false when the index is out of range.
    bool Draw(QPainter& painter, int index, CPoint point, UINT style = ILD_NORMAL) const;

    // The state images of check boxes, 16 by 16, by state image index: 0 none,
    // 1 an empty box, 2 a checked box, 3 a grey box with a grey check (partly
    // checked), 4 a box with a cross (unavailable), 5 a grey box with a grey cross.
    static CImageList CheckBoxStates();

private:
    CSize m_size{};
    std::vector<QPixmap> m_images;
};

} // namespace platform::ui
