// What the page tests share: the application, a 300-pixels-an-inch page device of 2400 by 3000 pixels, and pages over it.
#pragma once

#include "yqres/print/Page.h"

#include "platform/print/ImageDC.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

#include <memory>

class PageFixture : public testing::Test {
protected:
    void SetUp() override { platform::print::test::GuiApplication(); }

    // A new device and a page over its whole drawing rectangle.
    CPage& MakePage(int mapMode = platform::print::MM_ANISOTROPIC, int width = 2400, int height = 3000, int dpi = 300)
    {
        m_page.reset();
        m_dc = std::make_unique<platform::print::CImageDC>(width, height, dpi, true);
        m_page = std::make_unique<CPage>(platform::CRect(0, 0, width, height), m_dc.get(), mapMode);
        return *m_page;
    }
    platform::print::CImageDC& Dc() { return *m_dc; }

    std::unique_ptr<platform::print::CImageDC> m_dc;
    std::unique_ptr<CPage> m_page;
};
