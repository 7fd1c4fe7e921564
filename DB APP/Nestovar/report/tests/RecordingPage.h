// What the report tests share: a page that draws and records every text, line and box it is given, on a letter page of fixed metrics.
#pragma once

#include "yqres/print/Page.h"

#include "platform/print/ImageDC.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nestovar::test {

struct SText {
    double row{0};
    double column{0};
    unsigned flags{0};
    int size{0};
    std::string text;
    double next{0};  // the row the page answered
    double right{0}; // the right edge of what it printed
};
struct SLine {
    double y1{0}, x1{0}, y2{0}, x2{0};
    int pen{0};
    unsigned flags{0};
};
struct SBox {
    double top{0}, left{0}, bottom{0}, right{0};
    int pen{0};
    unsigned fill{0}, line{0};
};

// Draws as a page does, and keeps what it was asked to draw in inches.
class CRecordingPage : public CPage {
public:
    using CPage::CPage;
    using CPage::DrawBox;
    using CPage::DrawLine;
    using CPage::PrintRowText;

    double PrintRowText(double row, double column, unsigned flags, int size, std::string_view text) override
    {
        const double next = CPage::PrintRowText(row, column, flags, size, text);
        texts.push_back({row, column, flags, size, std::string(text), next, GetLastTextRight(true, false)});
        return next;
    }
    void DrawLine(double y1, double x1, double y2, double x2, int pen, unsigned flags) override
    {
        CPage::DrawLine(y1, x1, y2, x2, pen, flags);
        lines.push_back({y1, x1, y2, x2, pen, flags});
    }
    void DrawBox(double top, double left, double bottom, double right, int pen, unsigned fill,
                 unsigned line) override
    {
        CPage::DrawBox(top, left, bottom, right, pen, fill, line);
        boxes.push_back({top, left, bottom, right, pen, fill, line});
    }

    // The first text that is exactly this one.
    const SText* Find(std::string_view text) const
    {
        for (const SText& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    // The first text printed at this row (within a hundredth) and column.
    const SText* At(double row, double column) const
    {
        for (const SText& t : texts)
            if (std::abs(t.row - row) < 0.01 && std::abs(t.column - column) < 0.01)
                return &t;
        return nullptr;
    }
    // The text printed right after the given one (a label's value).
    const SText* After(std::string_view text) const
    {
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].text == text)
                return &texts[i + 1];
        return nullptr;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> all;
        for (const SText& t : texts)
            all.push_back(t.text);
        return all;
    }

    std::vector<SText> texts;
    std::vector<SLine> lines;
    std::vector<SBox> boxes;
};

// A letter page's printable area (8 by 10.5 inches) at 100 pixels an inch, as a
// printer with quarter-inch margins gives it, in the text mapping.
class ReportFixture : public testing::Test {
protected:
    void SetUp() override { platform::print::test::GuiApplication(); }

    std::shared_ptr<CRecordingPage> NewPage()
    {
        m_dcs.push_back(std::make_unique<platform::print::CImageDC>(800, 1050, 100, true));
        return std::make_shared<CRecordingPage>(platform::CRect(0, 0, 800, 1050), m_dcs.back().get(),
                                                platform::print::MM_TEXT);
    }
    // The device of the page made last.
    platform::print::CImageDC& Dc() { return *m_dcs.back(); }

    // Every page's device lives as long as the test.
    std::vector<std::unique_ptr<platform::print::CImageDC>> m_dcs;
};

} // namespace nestovar::test
