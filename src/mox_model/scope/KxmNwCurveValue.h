// The owner of one NURBS curve record inside a B-rep geometry holder: deep
// copies on assignment, hands the record over on Detach, archives it, and
// sets the record's change header through which the NURBS library reports
// the first change of the record to the owning object.
#ifndef KXM_NW_CURVE_VALUE_H
#define KXM_NW_CURVE_VALUE_H

#include "nurbs/zb/zb_types.h"

namespace mox {

class KxmArchive;

class KxmNwCurveValue {
public:
    KxmNwCurveValue() = default;
    KxmNwCurveValue(const KxmNwCurveValue& other);
    ~KxmNwCurveValue();

    // Deep copies; the old record goes only after the copy exists.
    KxmNwCurveValue& operator=(const KxmNwCurveValue& other);
    KxmNwCurveValue& operator=(const NW_CURVE* pzCurve);

    // Takes ownership; the new record's change header is left as it is.
    void Attach(NW_CURVE* pzCurve);
    // Gives the record away silenced (owner null, notified flag 1); null when empty.
    NW_CURVE* Detach();
    // A deep copy owned by the caller, null when empty.
    NW_CURVE* MakeCopy() const;

    // Arms (false) or silences (true) the change report; nothing when empty.
    void SetDirty(bool bDirty);
    void SetOwner(void* pOwner);

    NW_CURVE* Get() const { return m_pzCurve; }
    bool IsEmpty() const { return m_pzCurve == nullptr; }

    // A byte 1 and the curve record, or the byte 0 when empty.
    friend KxmArchive& operator<<(KxmArchive& ar, const KxmNwCurveValue& value);
    // Any byte but 1 leaves the holder as it is.
    friend KxmArchive& operator>>(KxmArchive& ar, KxmNwCurveValue& value);

private:
    NW_CURVE* m_pzCurve = nullptr;
};

} // namespace mox

#endif
