// An options editor for the tests of the criteria: it keeps what it was shown and answers as the test says.
#pragma once

#include "criteria/auto/CriteriaOptions.h"

#include <functional>
#include <memory>

namespace criteria::autotest {

// Each Edit notes the options it was shown, applies the test's change to
// them and answers the test's answer. It changes them also when it answers
// false, so that a test sees a criterion keep its options on a Cancel.
class CScriptedEditor : public YqOptionsEditor {
public:
    bool answer{true};
    int shown{0};
    YqSideOptions side;
    YqTtiOptions tti;
    YqVcOptions vc;
    YqNijOptions nij;
    YqNeck208Options neck;
    YqTibiaIndexOptions tibiaIndex;
    YqHipOptions hip;
    std::function<void(YqSideOptions&)> changeSide{[](YqSideOptions&) {}};
    std::function<void(YqTtiOptions&)> changeTti{[](YqTtiOptions&) {}};
    std::function<void(YqVcOptions&)> changeVc{[](YqVcOptions&) {}};
    std::function<void(YqNijOptions&)> changeNij{[](YqNijOptions&) {}};
    std::function<void(YqNeck208Options&)> changeNeck{[](YqNeck208Options&) {}};
    std::function<void(YqTibiaIndexOptions&)> changeTibiaIndex{[](YqTibiaIndexOptions&) {}};
    std::function<void(YqHipOptions&)> changeHip{[](YqHipOptions&) {}};

    bool Edit(YqSideOptions& s) override { return Show(s, side, changeSide); }
    bool Edit(YqSideOptions& s, YqTtiOptions& t) override
    {
        Show(s, side, changeSide);
        --shown;
        return Show(t, tti, changeTti);
    }
    bool Edit(YqSideOptions& s, YqVcOptions& v) override
    {
        Show(s, side, changeSide);
        --shown;
        return Show(v, vc, changeVc);
    }
    bool Edit(YqNijOptions& n) override { return Show(n, nij, changeNij); }
    bool Edit(YqNeck208Options& n) override { return Show(n, neck, changeNeck); }
    bool Edit(YqTibiaIndexOptions& t) override { return Show(t, tibiaIndex, changeTibiaIndex); }
    bool Edit(YqHipOptions& h) override { return Show(h, hip, changeHip); }

private:
    template <class T>
    bool Show(T& options, T& seen, const std::function<void(T&)>& change)
    {
        ++shown;
        seen = options;
        change(options);
        return answer;
    }
};

// The editor registered for one test, and none afterwards.
class CRegisteredEditor {
public:
    CRegisteredEditor() { YqSetOptionsEditor(m_editor); }
    ~CRegisteredEditor() { YqSetOptionsEditor(nullptr); }
    CRegisteredEditor(const CRegisteredEditor&) = delete;
    CRegisteredEditor& operator=(const CRegisteredEditor&) = delete;
    CScriptedEditor* operator->() const { return m_editor.get(); }

private:
    std::shared_ptr<CScriptedEditor> m_editor{std::make_shared<CScriptedEditor>()};
};

} // namespace criteria::autotest
