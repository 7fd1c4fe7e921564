// The automatic criteria of one computation: the run on the filled slots, the known reference, the coloured column and
// the usual command line.
#pragma once

#include "criteria/auto/Belvantis.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// What one criterion of one computation is.
struct SYqComputedSetup {
    int criterionId;
    int signalCount;
    const char* programName;
    const char* units;
    const char* unitsDescription;
    const char* criterionName;
    std::span<const YqChannelRule> rules;
    // The program's option after the files: the filter class the computation uses.
    const char* filterOption;
};

// Every slot must hold a signal; then the truncation limits go to the
// computation, which starts from its reset, Run runs it and its messages
// follow. A class gives its table of columns, colouring with ResultColouring. The criterion is computed when the computation succeeded, and its
// reference is known then. An exception from the computation becomes the
// criterion's error and the run counts as failed. The base is YqBelvantis or
// the side-impact base.
template <class TBase, class TComputation>
class YqAutoComputedCriteria : public TBase {
public:
    void Reset() override
    {
        TBase::Reset();
        m_computation.Reset();
    }
    bool ComputeTvr() override
    {
        // A failed run shows nothing of an earlier one.
        m_computation.Reset();
        if (!this->BeginCompute())
            return false;
        this->PassTruncation(m_computation);
        const std::optional<bool> succeeded = this->RunGuarded([this] { return Run(); });
        if (!succeeded) {
            // The exception is the row's error; nothing of the broken run shows.
            m_computation.Reset();
            this->SetComputed(false);
            return false;
        }
        this->SetComputed(*succeeded);
        this->TakeMessages(m_computation);
        return this->IsComputed();
    }
    double GetValue() const override { return m_computation.GetResult(); }
    std::optional<double> GetReferenceValue() const override
    {
        return YqBelvantis::KnownReference(this->IsComputed(), m_computation.GetIarv());
    }
    bool IsReady() const override { return true; }
    // The files, the filter class and the known reference.
    std::vector<std::string> GetCommandArguments(int) const override
    {
        return this->StandardArguments({m_setup->filterOption});
    }

protected:
    explicit YqAutoComputedCriteria(const SYqComputedSetup& setup) : TBase(setup.criterionId), m_setup(&setup)
    {
        YqAutoComputedCriteria::Reset();
        this->SetSignalCount(setup.signalCount);
        this->SetProgramName(setup.programName);
        this->SetUnits(setup.units);
        this->SetUnitsDescription(setup.unitsDescription);
        this->SetCriterionName(setup.criterionName);
    }

    // The colouring of a class's coloured column: the computation's result against the reference.
    static std::optional<YqColouring> ResultColouring(const YqAutoComputedCriteria& c)
    {
        return YqColouring{c.m_computation.GetResult(), c.GetReferenceValue()};
    }

    // Runs the computation on the slots; true when it succeeded.
    virtual bool Run() = 0;
    std::span<const YqChannelRule> GetChannelRules() const override { return m_setup->rules; }

    TComputation m_computation;

private:
    const SYqComputedSetup* m_setup;
};
