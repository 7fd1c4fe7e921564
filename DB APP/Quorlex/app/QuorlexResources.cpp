// The menus of the Quorlex document and views.
#include "DB APP/Quorlex/app/Resource.h"

#include "platform/ui/Resources.h"

namespace quorlex {

void RegisterQuorlexResources()
{
    static const bool registered = [] {
        platform::ui::CResources::Get().AddMenu(
            IDR_TREE_MENU, {platform::ui::MenuPopup("TreeMenu", {{ID_UDS_SPECIFICATION, "&UDS Specification"},
                                                                 {ID_TEST_SPECIFICATION, "Test Specification"}})});
        return true;
    }();
    (void)registered;
}

} // namespace quorlex
