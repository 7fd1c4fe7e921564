// A click on a tree item's state image as the user makes it, for scripted runs and tests.
#pragma once

#include "platform/ui/TreeCtrl.h"

namespace platform::ui {

// Opens the item's parents, scrolls it into view and clicks its state image
// with the left button (a press and a release), so that the tree and its
// parent handle the click as the user's; false when the item shows no state image.
bool ClickStateImage(CTreeCtrl& tree, HTREEITEM item);

} // namespace platform::ui
