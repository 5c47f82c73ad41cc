// What the back net, the element ids and the walks of a representation ask
// of the elements below its scope. The B-rep classes, polygon volumes and
// faces, multi-points and multi-polylines implement it beside their element
// base; elements that do not are "other" and walked alone.
#ifndef KXM_COMP_REP_BACK_NET_NODE_H
#define KXM_COMP_REP_BACK_NET_NODE_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepScopeRUH.h"
#include "mox_utility/base/KxuException.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mox {

class KxmCompRepBackNet;
class KxmCompRepScope;
class KxmElement;
class KxmObject;

// The element classes the walks tell apart. The first seven are the
// back-net kinds, in the order of the back net's lists.
enum KxmCompRepElementKind : int32_t {
    KXM_COMP_REP_VOLUME = 0,
    KXM_COMP_REP_SHELL = 1,
    KXM_COMP_REP_FACE = 2,
    KXM_COMP_REP_TSURFACE = 3,
    KXM_COMP_REP_LOOP = 4,
    KXM_COMP_REP_EDGE = 5,
    KXM_COMP_REP_VERTEX = 6,
    KXM_COMP_REP_TFACE,
    KXM_COMP_REP_TEDGE,
    KXM_COMP_REP_TVERTEX,
    KXM_COMP_REP_SURFACE,
    KXM_COMP_REP_UVGEOM,
    KXM_COMP_REP_CURVE,
    KXM_COMP_REP_POINT,
    KXM_COMP_REP_POLYGON_VOLUME,
    KXM_COMP_REP_POLYGON_FACE,
    KXM_COMP_REP_MULTI_POINT,
    KXM_COMP_REP_MULTI_POLYLINE,
    KXM_COMP_REP_OTHER
};

constexpr int32_t KXM_COMP_REP_BACK_NET_KIND_COUNT = 7;

constexpr bool KxmIsBackNetKind(KxmCompRepElementKind eKind)
{
    return eKind >= KXM_COMP_REP_VOLUME && eKind < KXM_COMP_REP_BACK_NET_KIND_COUNT;
}

class KxmCompRepBackNetNode {
public:
    virtual ~KxmCompRepBackNetNode();

    virtual KxmCompRepElementKind GetCompRepElementKind() const = 0;
    // The back-net hook of the seven back-net kinds; null for the others.
    virtual KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse();
    // The scope the element belongs to: through its back-net hook when
    // attached, else its owner-scope hook, else the element above it.
    virtual KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const = 0;
    // The elements directly below, in the order the B-rep visitor walks them
    // (a volume's shells, a face's loops and trimmed surface, ...); a polygon
    // volume's faces.
    virtual void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const;
    // A user of a shared element (face of a trimmed surface, trimmed edge,
    // trimmed face, trimmed vertex): the shared element, null when detached.
    virtual KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const;
    // The user after this one in the shared element's ring, the first after
    // the last. Fails "m_pzPairRUH != NULL" for a detached user.
    virtual KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const;
    // A shared element: its users in ring order.
    virtual void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const;

    // The back net whose list holds the back-net hook; null when unattached.
    KxmCompRepBackNet* GetCompRepBackNet();

    // The node of an element, null when the element is none.
    static KxmCompRepBackNetNode* FromObject(KxmObject* pObject);
    static KxmCompRepElementKind GetKindOf(KxmObject* pObject);
    // Visits the element and, while fnVisit answers true, the elements below
    // it, depth first. An element that is no node is visited alone.
    static void WalkUpToDown(KxmElement* pElement, const std::function<bool(KxmElement*)>& fnVisit);
};

// Ring neighbours of a member hook, stepping over the ring's end node.
template <class TMemberRUH>
TMemberRUH* MogNextMemberAsRing(const TMemberRUH* pzMember)
{
    KXU_ASSERT(pzMember != NULL);
    const TMemberRUH* m_pzPairRUH = pzMember->IsAttached() ? pzMember : nullptr;
    KXU_ASSERT(m_pzPairRUH != NULL);
    TMemberRUH* pRUH = pzMember->GetNextRUH();
    if (pRUH != nullptr && pRUH->GetOwner() == nullptr)
        pRUH = pRUH->GetNextRUH();
    if (pRUH != nullptr && pRUH->GetOwner() == nullptr)
        pRUH = nullptr;
    KXU_ASSERT(pRUH != NULL);
    return pRUH;
}

template <class TMemberRUH>
TMemberRUH* MogPrevMemberAsRing(const TMemberRUH* pzMember)
{
    KXU_ASSERT(pzMember != NULL);
    const TMemberRUH* m_pzPairRUH = pzMember->IsAttached() ? pzMember : nullptr;
    KXU_ASSERT(m_pzPairRUH != NULL);
    TMemberRUH* pRUH = pzMember->GetPrevRUH();
    if (pRUH != nullptr && pRUH->GetOwner() == nullptr)
        pRUH = pRUH->GetPrevRUH();
    if (pRUH != nullptr && pRUH->GetOwner() == nullptr)
        pRUH = nullptr;
    KXU_ASSERT(pRUH != NULL);
    return pRUH;
}

} // namespace mox

#endif
