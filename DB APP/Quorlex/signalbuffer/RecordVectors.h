// The record vectors of the signal buffer model: the records of one kind in the order added, with a current record.
#pragma once

#include "DB APP/Quorlex/signalbuffer/DetailInfo.h"
#include "DB APP/Quorlex/signalbuffer/InstInfo.h"
#include "DB APP/Quorlex/signalbuffer/OccInfo.h"
#include "DB APP/Quorlex/signalbuffer/VehInfo.h"

#include <vector>

namespace quorlex {

// Copy leaves the current index as it was; Current() answers no record when the index lies
// outside the list, so per-record operations never reach past it.
template <class R>
class CRecordVector {
public:
    CRecordVector() = default;
    CRecordVector(const CRecordVector& other) { CRecordVector::Copy(other); }
    virtual ~CRecordVector() = default;
    virtual CRecordVector& operator=(const CRecordVector& other)
    {
        if (&other != this)
            Copy(other);
        return *this;
    }
    // The list becomes copies of the other's records, in order; a vector given itself keeps its own.
    virtual void Copy(const CRecordVector& other)
    {
        if (&other == this)
            return;
        m_records.clear();
        for (const R& record : other.m_records)
            m_records.push_back(R(record));
    }
    // An index inside the list becomes current; any other leaves none.
    void SetCurrent(int index) { m_current = index >= 0 && index < Count() ? index : -1; }
    int GetCurrent() const { return m_current; }
    R* Current() { return m_current >= 0 && m_current < Count() ? &m_records[static_cast<std::size_t>(m_current)] : nullptr; }
    const R* Current() const { return const_cast<CRecordVector*>(this)->Current(); }
    std::vector<R>& Records() { return m_records; }
    const std::vector<R>& Records() const { return m_records; }
    int Count() const { return static_cast<int>(m_records.size()); }

private:
    std::vector<R> m_records;
    int m_current{-1};
};

class COccVector : public CRecordVector<COccInfo> {};
class COcciVector : public CRecordVector<COcciInfo> {};
class CRestVector : public CRecordVector<CRestInfo> {};
class CGaugeVector : public CRecordVector<CGaugeInfo> {};
class CChbdVector : public CRecordVector<CChbdInfo> {};
class CRibVector : public CRecordVector<CRibInfo> {};
class CCompVector : public CRecordVector<CCompInfo> {};
class CConfVector : public CRecordVector<CConfInfo> {};
class CAnthVector : public CRecordVector<CAnthInfo> {};
class CBoccVector : public CRecordVector<CBoccInfo> {};
class CBarVector : public CRecordVector<CBarInfo> {};

// Forwarders of the instrument setters to the current record (none: nothing happens), each
// passing a copy of its argument.
#define QX_INST_FORWARDER(name, type, cover)                                                                         \
    void Set##name(type value)                                                                                       \
    {                                                                                                                \
        if (CInstInfo* record = Current()) {                                                                         \
            type copy(value);                                                                                        \
            record->Set##name(copy);                                                                                 \
        }                                                                                                            \
    }

class CInstVector : public CRecordVector<CInstInfo> {
public:
    // The position of the record of the curve number: the position the number predicts first,
    // then backward when that record's number is larger, then forward; -1 when none has it
    // (also for an empty list or a number below 1).
    int FindByCurveNumber(int curveNumber) const;

    QX_BIOINST_FIELDS(QX_INST_FORWARDER)
    QX_UDSINST_FIELDS(QX_INST_FORWARDER)
    QX_INST_FIELDS(QX_INST_FORWARDER)
};

// Forwarders of the vehicle setters to the current record, SetVehicle followed by the field's name.
#define QX_VEH_FORWARDER(name, type, cover)                                                                          \
    void SetVehicle##name(type value)                                                                                \
    {                                                                                                                \
        if (CVehInfo* record = Current())                                                                            \
            record->Set##name(value);                                                                                \
    }

class CVehVector : public CRecordVector<CVehInfo> {
public:
    QX_BASEVEH_FIELDS(QX_VEH_FORWARDER, QX_VEH_FORWARDER)
    QX_VEH_FIELDS(QX_VEH_FORWARDER)
};

// The intrusion records: no current record; a copy makes the list equal to the other's.
class CIntrVector {
public:
    CIntrVector() = default;
    CIntrVector(const CIntrVector& other) { CIntrVector::Copy(other); }
    virtual ~CIntrVector() = default;
    virtual CIntrVector& operator=(const CIntrVector& other);
    virtual void Copy(const CIntrVector& other);
    std::vector<CIntrInfo>& Records() { return m_records; }
    const std::vector<CIntrInfo>& Records() const { return m_records; }

private:
    std::vector<CIntrInfo> m_records;
};

} // namespace quorlex
