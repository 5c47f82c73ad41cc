#include "mox_model/rep/KxmCompRepEquality.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmCompRepEquality, KxmObject)

KxmCompRepEquality::KxmCompRepEquality() : m_ruhCompRepList(this) {}

// The ring's destructor detaches the remaining members from the ring side.
KxmCompRepEquality::~KxmCompRepEquality() = default;

void KxmCompRepEquality::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmCompRepEquality::SerializeRelations", [&] {
        KxmObject::SerializeRelations(ar);
        m_ruhCompRepList.Serialize(ar);
    });
}

bool KxmCompRepEquality::IsDeletedObject() const
{
    return m_ruhCompRepList.IsEmpty();
}

KxmCompRep::EqualityRUH* KxmCompRepEquality::AddCompRepForMoxInternalUse(KxmCompRep::EqualityRUH* pzEqualityRUH)
{
    return KXU_GUARD("KxmCompRepEquality::AddCompRepForMoxInternalUse", [&] {
        // The ring checks the hook ("pzPairRUH != NULL") before anything changes.
        m_ruhCompRepList.Insert(nullptr, pzEqualityRUH);
        return pzEqualityRUH;
    });
}

} // namespace mox
