// A device that draws into a picture in memory, at a resolution of its own.
#pragma once

#include "platform/print/DC.h"

#include <QImage>

#include <filesystem>
#include <memory>

namespace platform::print {

// A white picture of the given pixels, measured as a device of `dpi` pixels an
// inch; with `printing`, it answers as a printer does (IsPrinting, the printer
// technology), so that a page drawn on it takes the printer's paths.
class CImageDC : public CDC {
public:
    CImageDC(int widthPixels, int heightPixels, int dpi = 96, bool printing = false);
    ~CImageDC() override;

    // The picture as drawn so far.
    const QImage& GetImage();
    // Writes the picture as a PNG file (through a temporary file). Throws platform::CFileError.
    void SavePng(const std::filesystem::path& file);

protected:
    QPainter* OutputPainter() override;

private:
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
};

} // namespace platform::print
