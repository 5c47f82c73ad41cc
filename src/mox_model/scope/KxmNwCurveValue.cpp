/*
 * Holds a single NW_CURVE record, following the same scheme as the surface holder with the curve
 * calls of the library. A new value is first built in full, by copying or by reading the archive,
 * and then goes through Attach, which frees the old record. MakeCopy and Detach both give the
 * caller a record to free, but only Detach empties the holder.
 */
#include "mox_model/scope/KxmNwCurveValue.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogNurbsArchive.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

namespace mox {

namespace {

NW_CURVE* st_Copy(const NW_CURVE* pzCurve)
{
    if (pzCurve == nullptr) {
        return nullptr;
    }
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr) {
        KXU_THROW("nwCpyNbs");
    }
    return pzCopy;
}

} // namespace

// The pointer is already null from its member initializer, so the assignment starts from an empty
// holder.
KxmNwCurveValue::KxmNwCurveValue(const KxmNwCurveValue& other)
{
    *this = other;
}

KxmNwCurveValue::~KxmNwCurveValue()
{
    nwFreNbs(&m_pzCurve);
}

KxmNwCurveValue& KxmNwCurveValue::operator=(const KxmNwCurveValue& other)
{
    return KXU_GUARD("KxmNwCurveValue::operator=", [&]() -> KxmNwCurveValue& {
        if (this != &other) {
            Attach(other.MakeCopy());
        }
        return *this;
    });
}

KxmNwCurveValue& KxmNwCurveValue::operator=(const NW_CURVE* pzCurve)
{
    return KXU_GUARD("KxmNwCurveValue::operator=", [&]() -> KxmNwCurveValue& {
        // Copying the held record onto itself would free the very record the caller's pointer
        // names.
        if (pzCurve != m_pzCurve) {
            Attach(st_Copy(pzCurve));
        }
        return *this;
    });
}

void KxmNwCurveValue::Attach(NW_CURVE* pzCurve)
{
    KXU_GUARD("KxmNwCurveValue::Attach", [&] {
        if (pzCurve == m_pzCurve) {
            return;
        }
        NW_CURVE* pzOld = m_pzCurve;
        m_pzCurve = nullptr;
        if (nwFreNbs(&pzOld) != 0) {
            // The caller gave the curve away on entry and must not free it, so it is freed here
            // when the exchange fails.
            nwFreNbs(&pzCurve);
            KXU_THROW("nwFreNbs");
        }
        m_pzCurve = pzCurve;
    });
}

NW_CURVE* KxmNwCurveValue::Detach()
{
    return KXU_GUARD("KxmNwCurveValue::Detach", [&]() -> NW_CURVE* {
        NW_CURVE* pzCurve = m_pzCurve;
        m_pzCurve = nullptr;
        if (pzCurve != nullptr) {
            // The record may outlive the object that owned this holder, so it must not keep a
            // pointer to it.
            nwSetChangeOwner(pzCurve, nullptr);
            nwSetChangeFlag(pzCurve, 1);
        }
        return pzCurve;
    });
}

NW_CURVE* KxmNwCurveValue::MakeCopy() const
{
    return KXU_GUARD("KxmNwCurveValue::MakeCopy", [&] { return st_Copy(m_pzCurve); });
}

void KxmNwCurveValue::SetDirty(bool bDirty)
{
    if (m_pzCurve != nullptr) {
        nwSetChangeFlag(m_pzCurve, bDirty ? 1 : 0);
    }
}

void KxmNwCurveValue::SetOwner(void* pOwner)
{
    if (m_pzCurve != nullptr) {
        nwSetChangeOwner(m_pzCurve, pOwner);
    }
}

KxmArchive& operator<<(KxmArchive& ar, const KxmNwCurveValue& value)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmNwCurveValue& value)", [&]() -> KxmArchive& {
        // The flag byte lets the reader know whether a curve record follows.
        ar.WriteByte(value.m_pzCurve != nullptr ? 1 : 0);
        if (value.m_pzCurve != nullptr) {
            MogSerializeNwCurve(ar, value.m_pzCurve);
        }
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmNwCurveValue& value)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmNwCurveValue& value)", [&]() -> KxmArchive& {
        if (ar.ReadByte() == 1) {
            value.Attach(MogDeserializeNwCurve(ar, false));
        }
        return ar;
    });
}

} // namespace mox
