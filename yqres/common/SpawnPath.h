// The spawn-path option: the folder from which the programs start the external criterion programs and tools.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ToolTip.h"

#include <string>

namespace yqres {

// Dialog 3040. The constructor reads the folder from the application's
// profile ("Setting", "SpawnPath", default "J:\WIN32APP\DAVAVUR\"); where that
// text names a drive that has no folder on this machine, the folder of the
// running program stands instead. OK accepts an existing folder only, ends it
// with a separator, keeps it and writes it to the profile; Cancel keeps the
// folder as it was. Refusals are message boxes and keep the dialog open.
class CSpawnPath : public platform::ui::CDialog {
public:
    explicit CSpawnPath(platform::ui::CWnd* parent = nullptr);

    const std::string& GetSpawnPath() const { return m_spawnPath; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnBrowse();
    // The folder text checked as the data agents' folder holder checks it; false after a message.
    bool IsExistingFolder(const std::string& folder);

    std::string m_section{"Setting"};
    std::string m_key{"SpawnPath"};
    std::string m_spawnPath;
    platform::ui::CPPToolTip m_toolTip;
};

} // namespace yqres
