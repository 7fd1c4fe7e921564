// What a test's modal hook checks before it answers a run: that the run is the dialog it was written for.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"

#include <gtest/gtest.h>

namespace platform::ui::test {

// The run's dialog when it is the dialog of the template id (any dialog for id 0); otherwise a test failure that
// names the window that came instead (a message box with its text, or another dialog) and nullptr, so that a hook
// never answers a message box or another dialog as its own. A run the hook leaves open is ended by the driver.
inline CDialog* ExpectDialog(CModalRun& run, int templateId = 0)
{
    CDialog* dialog = run.GetDialog();
    if (dialog == nullptr) {
        ADD_FAILURE() << "a message box \"" << run.GetCaption() << "\" came where the hook expected a dialog: "
                      << run.GetText();
        return nullptr;
    }
    if (templateId != 0 && dialog->GetTemplate().id != templateId) {
        ADD_FAILURE() << "dialog " << dialog->GetTemplate().id << " \"" << run.GetCaption()
                      << "\" came where the hook expected dialog " << templateId;
        return nullptr;
    }
    return dialog;
}

} // namespace platform::ui::test
