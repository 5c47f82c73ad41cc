/*
 * Ties a polygon face to its volume through a hook, m_zVolumeRUH, whose partner on the other side
 * knows the volume. The owner scope and the comp-rep scope are not stored in the face but asked of
 * the volume on each call, so both are null while the hook has no partner. The group index travels
 * with the contents, the hook with the relations.
 */
#include "mox_model/polygon/KxmPolygonFace.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmPolygonFace, KxmElement)

KxmPolygonFace::KxmPolygonFace() : KxmElement(), m_zVolumeRUH(this), m_nPolygonGroupIndex(0) {}

// The hook's own destructor leaves the ring quietly.
KxmPolygonFace::~KxmPolygonFace() = default;

void KxmPolygonFace::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmPolygonFace::SerializeContents", [&] {
        KxmElement::SerializeContents(ar);
        // Both directions must keep the base part first and the index after it, or stored data no
        // longer lines up.
        if (ar.IsStoring())
            ar.WriteCompactSize(m_nPolygonGroupIndex);
        else
            m_nPolygonGroupIndex = ar.ReadCompactSize();
    });
}

void KxmPolygonFace::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmPolygonFace::SerializeRelations", [&] {
        KxmElement::SerializeRelations(ar);
        // The volume's list record carries the membership; the hook needs its
        // index so that the list can name it.
        m_zVolumeRUH.Serialize(ar);
    });
}

bool KxmPolygonFace::CanHavePersistId() const
{
    return true;
}

KxmSmartPtr<KxmElementOwnerScope> KxmPolygonFace::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmPolygonFace::GetElementOwner", [&] {
        KxmPolygonVolume* pVolume = GetPolygonVolumePointer();
        return pVolume != nullptr ? pVolume->GetElementOwnerScope() : KxmSmartPtr<KxmElementOwnerScope>();
    });
}

void KxmPolygonFace::OnDeleteElement()
{
    KXU_GUARD("KxmPolygonFace::OnDeleteElement", [&] {
        // Leaving the volume releases the reference it held.
        const KxmSmartPtr<KxmPolygonFace> pzSelf(this);
        // This may drop the last outside reference; pzSelf keeps the face alive for the base call
        // that follows.
        m_zVolumeRUH.Detach(true);
        KxmElement::OnDeleteElement();
    });
}

KxmCompRepElementKind KxmPolygonFace::GetCompRepElementKind() const
{
    return KXM_COMP_REP_POLYGON_FACE;
}

KxmSmartPtr<KxmCompRepScope> KxmPolygonFace::FindBelongingCompRepScope() const
{
    KxmPolygonVolume* pVolume = GetPolygonVolumePointer();
    return pVolume != nullptr ? pVolume->FindBelongingCompRepScope() : KxmSmartPtr<KxmCompRepScope>();
}

// No volume pointer is cached, so the answer follows the hook as soon as it is attached or
// detached.
KxmPolygonVolume* KxmPolygonFace::GetPolygonVolumePointer() const
{
    const KxmPolygonVolumeFaceListRUH* pRing = m_zVolumeRUH.GetPairRUH();
    return pRing != nullptr ? pRing->GetOwner() : nullptr;
}

} // namespace mox
