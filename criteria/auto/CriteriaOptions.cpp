// The registered editor of the criteria's options.
#include "criteria/auto/CriteriaOptions.h"

#include <utility>

namespace {

std::shared_ptr<YqOptionsEditor>& Editor()
{
    static std::shared_ptr<YqOptionsEditor> editor;
    return editor;
}

} // namespace

void YqSetOptionsEditor(std::shared_ptr<YqOptionsEditor> editor) { Editor() = std::move(editor); }

YqOptionsEditor* YqGetOptionsEditor() { return Editor().get(); }
