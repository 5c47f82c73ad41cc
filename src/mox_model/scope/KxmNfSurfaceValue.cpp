/*
 * Holds a single NF_SURFACE record and pairs the NURBS library's copy and free calls around it.
 * Both assignments make a deep copy first and hand it to Attach, where a held record is exchanged
 * for another; the archive reader ends in Attach too. Detach lets a record leave without being
 * freed. A failed copy or exchange is thrown inside KXU_GUARD.
 */
#include "mox_model/scope/KxmNfSurfaceValue.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogNurbsArchive.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

namespace mox {

namespace {

NF_SURFACE* st_Copy(const NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr) {
        return nullptr;
    }
    NF_SURFACE* pzCopy = nullptr;
    // A zero status with no record also counts as failure, so a null result from st_Copy means the
    // source was null.
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr) {
        KXU_THROW("nfCpyNbf");
    }
    return pzCopy;
}

} // namespace

KxmNfSurfaceValue::KxmNfSurfaceValue(const KxmNfSurfaceValue& other)
{
    *this = other;
}

KxmNfSurfaceValue::~KxmNfSurfaceValue()
{
    // The status is dropped, because an exception leaving a destructor would end the program.
    nfFreNbf(&m_pzSurface);
}

KxmNfSurfaceValue& KxmNfSurfaceValue::operator=(const KxmNfSurfaceValue& other)
{
    return KXU_GUARD("KxmNfSurfaceValue::operator=", [&]() -> KxmNfSurfaceValue& {
        if (this != &other) {
            Attach(other.MakeCopy());
        }
        return *this;
    });
}

KxmNfSurfaceValue& KxmNfSurfaceValue::operator=(const NF_SURFACE* pzSurface)
{
    return KXU_GUARD("KxmNfSurfaceValue::operator=", [&]() -> KxmNfSurfaceValue& {
        // Without this test the held record would be replaced by its own copy, and pointers
        // obtained from Get would dangle.
        if (pzSurface != m_pzSurface) {
            Attach(st_Copy(pzSurface));
        }
        return *this;
    });
}

void KxmNfSurfaceValue::Attach(NF_SURFACE* pzSurface)
{
    KXU_GUARD("KxmNfSurfaceValue::Attach", [&] {
        if (pzSurface == m_pzSurface) {
            return;
        }
        NF_SURFACE* pzOld = m_pzSurface;
        // Cleared before the free, so a failing free leaves an empty holder.
        m_pzSurface = nullptr;
        if (nfFreNbf(&pzOld) != 0) {
            // Ownership passed with the call, so the incoming record is released here before
            // throwing.
            nfFreNbf(&pzSurface);
            KXU_THROW("nfFreNbf");
        }
        m_pzSurface = pzSurface;
    });
}

NF_SURFACE* KxmNfSurfaceValue::Detach()
{
    return KXU_GUARD("KxmNfSurfaceValue::Detach", [&]() -> NF_SURFACE* {
        NF_SURFACE* pzSurface = m_pzSurface;
        m_pzSurface = nullptr;
        if (pzSurface != nullptr) {
            nfSetChangeOwner(pzSurface, nullptr);
            nfSetChangeFlag(pzSurface, 1);
        }
        return pzSurface;
    });
}

NF_SURFACE* KxmNfSurfaceValue::MakeCopy() const
{
    return KXU_GUARD("KxmNfSurfaceValue::MakeCopy", [&] { return st_Copy(m_pzSurface); });
}

void KxmNfSurfaceValue::SetDirty(bool bDirty)
{
    if (m_pzSurface != nullptr) {
        nfSetChangeFlag(m_pzSurface, bDirty ? 1 : 0);
    }
}

void KxmNfSurfaceValue::SetOwner(void* pOwner)
{
    if (m_pzSurface != nullptr) {
        nfSetChangeOwner(m_pzSurface, pOwner);
    }
}

KxmArchive& operator<<(KxmArchive& ar, const KxmNfSurfaceValue& value)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmNfSurfaceValue& value)", [&]() -> KxmArchive& {
        ar.WriteByte(value.m_pzSurface != nullptr ? 1 : 0);
        if (value.m_pzSurface != nullptr) {
            MogSerializeNfSurface(ar, value.m_pzSurface);
        }
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmNfSurfaceValue& value)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmNfSurfaceValue& value)", [&]() -> KxmArchive& {
        if (ar.ReadByte() == 1) {
            // The record is read before Attach runs, so a read that throws keeps the old one.
            value.Attach(MogDeserializeNfSurface(ar, false));
        }
        return ar;
    });
}

} // namespace mox
