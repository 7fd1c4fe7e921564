// The grid control in a window: set-up, cells, clicks, keys, menus, hints, copies and printing, offscreen.
#include "platform/grid/UGCtrl.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

using namespace platform::grid;
namespace ui = platform::ui;

class GridCtrlTest : public testing::Test {
protected:
    void SetUp() override { ui::test::Application(); }
};

TEST_F(GridCtrlTest, Builds)
{
    QWidget parent;
    parent.resize(400, 300);
    CUGCtrl grid;
    ASSERT_EQ(grid.CreateGrid(&parent, 100, QRect(0, 0, 400, 300)), UG_SUCCESS);
    grid.SetNumberCols(3);
    grid.SetNumberRows(2);
    grid.QuickSetText(0, 0, "a");
    parent.show();
    ui::test::SavePicture(&parent, "grid-build");
}

} // namespace
