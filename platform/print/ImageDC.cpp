// Drawing into a picture in memory.
#include "platform/print/ImageDC.h"

#include "platform/base/FileIO.h"

#include <QBuffer>
#include <QPainter>

namespace platform::print {

namespace {

// Backs a drawing device with a picture in memory. The capabilities are clamped to at least one
// pixel each way and go to the base first; the picture then takes its size from them, so the two
// agree. A painter is opened when output is first asked for and closed whenever the picture is
// read, and later drawing opens another on the same picture.
CDeviceCaps ImageCaps(int width, int height, int dpi, bool printing)
{
    CDeviceCaps caps;
    caps.technology = printing ? DT_RASPRINTER : DT_RASDISPLAY;
    caps.horzRes = caps.physicalWidth = std::max(1, width);
    caps.vertRes = caps.physicalHeight = std::max(1, height);
    caps.logPixelsX = caps.logPixelsY = dpi > 0 ? dpi : 96;
    return caps;
}

} // namespace

CImageDC::CImageDC(int widthPixels, int heightPixels, int dpi, bool printing)
    : CDC(ImageCaps(widthPixels, heightPixels, dpi, printing)),
      m_image(GetCaps().horzRes, GetCaps().vertRes, QImage::Format_RGB32)
{
    m_bPrinting = printing;
    m_image.fill(Qt::white);
    // PNG stores dots per metre: 96 / 0.0254 + 0.5 truncates to 3780.
    const int dotsPerMeter = static_cast<int>(GetCaps().logPixelsX / 0.0254 + 0.5);
    m_image.setDotsPerMeterX(dotsPerMeter);
    m_image.setDotsPerMeterY(dotsPerMeter);
}

CImageDC::~CImageDC() = default;

QPainter* CImageDC::OutputPainter()
{
    if (m_painter == nullptr)
        m_painter = std::make_unique<QPainter>(&m_image);
    return m_painter.get();
}

const QImage& CImageDC::GetImage()
{
    // Finish what was painted before the picture is read.
    m_painter.reset();
    return m_image;
}

void CImageDC::SavePng(const std::filesystem::path& file)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means a failure here leaves the file untouched.
    if (!GetImage().save(&buffer, "PNG"))
        throw CFileError("Cannot make the picture " + file.string());
    WriteFileAtomic(file, png.constData(), static_cast<std::size_t>(png.size()));
}

} // namespace platform::print
