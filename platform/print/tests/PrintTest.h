// What the device tests share: the application they draw in, where ink lies on a picture, PDF pages read back, picture files.
#pragma once

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::print::test {

// The test program's application, made on first use; it lives until the process ends.
inline QGuiApplication& GuiApplication()
{
    static int argc = 1;
    static char name[] = "PrintTest";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    return *application;
}

// The smallest rectangle holding every pixel darker than the threshold (all
// channels), within the area; empty when there is none. Right and bottom lie outside.
struct Ink {
    int left{0}, top{0}, right{0}, bottom{0};
    bool Empty() const { return right <= left || bottom <= top; }
};

inline bool Dark(QRgb p, int threshold = 160)
{
    return qRed(p) < threshold && qGreen(p) < threshold && qBlue(p) < threshold;
}

inline Ink FindInk(const QImage& image, QRect area = QRect(), int threshold = 160)
{
    if (area.isNull())
        area = image.rect();
    Ink ink{area.right() + 1, area.bottom() + 1, area.left(), area.top()};
    bool any = false;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Dark(image.pixel(x, y), threshold)) {
                any = true;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    return any ? ink : Ink{};
}

// Runs of dark and light pixels along a row from x0 to x1: lengths, first run dark.
inline std::vector<int> Runs(const QImage& image, int y, int x0, int x1)
{
    std::vector<int> runs;
    bool dark = true;
    int length = 0;
    for (int x = x0; x < x1; ++x) {
        const bool d = Dark(image.pixel(x, y));
        if (d == dark) {
            ++length;
        } else {
            runs.push_back(length);
            dark = d;
            length = 1;
        }
    }
    runs.push_back(length);
    return runs;
}

// The pages of a PDF file and their sizes in points, as its page objects state them.
struct PdfPage {
    double width{0};
    double height{0};
};

inline std::vector<PdfPage> ReadPdfPages(const std::filesystem::path& file)
{
    const std::string text = ReadFileText(file);
    std::vector<PdfPage> pages;
    const QString q = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    auto it = page.globalMatch(q);
    while (it.hasNext()) {
        const auto m = it.next();
        // The page's own dictionary: from the "<<" before the match to the ">>" after it.
        const qsizetype start = q.lastIndexOf(QStringLiteral("<<"), m.capturedStart());
        const qsizetype end = q.indexOf(QStringLiteral(">>"), m.capturedEnd());
        const auto b = box.match(q.mid(start, end - start));
        PdfPage p;
        if (b.hasMatch()) {
            p.width = b.captured(3).toDouble() - b.captured(1).toDouble();
            p.height = b.captured(4).toDouble() - b.captured(2).toDouble();
        }
        pages.push_back(p);
    }
    return pages;
}

// Where pictures of pages go: $YQ_PICTURE_DIR, or else "yq-pictures" of the temporary folder.
inline std::filesystem::path PictureFolder()
{
    const char* folder = std::getenv("YQ_PICTURE_DIR");
    const std::filesystem::path dir = folder != nullptr && *folder != '\0'
                                          ? std::filesystem::path(folder)
                                          : std::filesystem::temp_directory_path() / "yq-pictures";
    std::filesystem::create_directories(dir);
    return dir;
}

// Copies the pictures of a printout's first pages (at most `most`) into the picture folder as <name>-<n>.png, n
// from 1; answers how many it copied.
inline int SavePagePictures(const std::vector<std::filesystem::path>& pages, const std::string& name,
                            std::size_t most = 3)
{
    const std::size_t count = std::min(most, pages.size());
    for (std::size_t page = 0; page < count; ++page)
        std::filesystem::copy_file(pages[page], PictureFolder() / (name + "-" + std::to_string(page + 1) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    return static_cast<int>(count);
}

} // namespace platform::print::test
