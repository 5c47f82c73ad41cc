// A group of representations of one component that show the same shape in
// different forms. It is not an element: one ring of the equal
// representations, each of which holds the group, so that the group dies
// with its last member.
#ifndef KXM_COMP_REP_EQUALITY_H
#define KXM_COMP_REP_EQUALITY_H

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"

#include <cstdint>

namespace mox {

class KxmArchive;

class KxmCompRepEquality : public KxmObject {
    KXM_DECLARE_DYNCREATE(KxmCompRepEquality)

    // Empty: counts as deleted until the first representation joins.
    KxmCompRepEquality();
    // Members still in the ring are let go without notification.
    ~KxmCompRepEquality() override;

    // The ring, as a using ring (hook references; memento: object references).
    void SerializeRelations(KxmArchive& ar) override;
    // True while the ring is empty.
    bool IsDeletedObject() const override;

    // Appends the representation's equality hook (it leaves another group
    // first; one already here stays where it is) and returns the same hook.
    // Only KxmCompRep::AddEqualCompRep calls it.
    KxmCompRep::EqualityRUH* AddCompRepForMoxInternalUse(KxmCompRep::EqualityRUH* pzEqualityRUH);

    const KxmCompRep::EqualityRing& GetCompRepRUHList() const { return m_ruhCompRepList; }
    uint64_t GetCompRepCount() const { return m_ruhCompRepList.GetSize(); }

private:
    KxmCompRep::EqualityRing m_ruhCompRepList;
};

using KxmCompRepEqualityPtr = KxmSmartPtr<KxmCompRepEquality>;

} // namespace mox

#endif
