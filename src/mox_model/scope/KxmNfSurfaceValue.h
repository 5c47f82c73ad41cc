// The owner of one NURBS surface record inside a B-rep geometry holder: deep
// copies on assignment, hands the record over on Detach, archives it, and
// sets the record's change header through which the NURBS library reports
// the first change of the record to the owning object.
#ifndef KXM_NF_SURFACE_VALUE_H
#define KXM_NF_SURFACE_VALUE_H

#include "nurbs/zb/zb_types.h"

namespace mox {

class KxmArchive;

class KxmNfSurfaceValue {
public:
    KxmNfSurfaceValue() = default;
    KxmNfSurfaceValue(const KxmNfSurfaceValue& other);
    ~KxmNfSurfaceValue();

    // Deep copies; the old record goes only after the copy exists.
    KxmNfSurfaceValue& operator=(const KxmNfSurfaceValue& other);
    KxmNfSurfaceValue& operator=(const NF_SURFACE* pzSurface);

    // Takes ownership; the new record's change header is left as it is.
    void Attach(NF_SURFACE* pzSurface);
    // Gives the record away silenced (owner null, notified flag 1); null when empty.
    NF_SURFACE* Detach();
    // A deep copy owned by the caller, null when empty.
    NF_SURFACE* MakeCopy() const;

    // Arms (false) or silences (true) the change report; nothing when empty.
    void SetDirty(bool bDirty);
    void SetOwner(void* pOwner);

    NF_SURFACE* Get() const { return m_pzSurface; }
    bool IsEmpty() const { return m_pzSurface == nullptr; }

    // A byte 1 and the surface record, or the byte 0 when empty.
    friend KxmArchive& operator<<(KxmArchive& ar, const KxmNfSurfaceValue& value);
    // Any byte but 1 leaves the holder as it is.
    friend KxmArchive& operator>>(KxmArchive& ar, KxmNfSurfaceValue& value);

private:
    NF_SURFACE* m_pzSurface = nullptr;
};

} // namespace mox

#endif
