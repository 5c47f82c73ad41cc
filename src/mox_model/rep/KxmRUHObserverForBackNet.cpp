/*
 * Keeps an element's back net and its id in step with the topology links. OnPostAttach picks a
 * branch from the pair of element kinds, takes the scope from one side of the new link and brings
 * the other side into it. SetBackNetVisitor first walks down and moves elements into the scope's
 * lists; SetElementIdVisitor then walks down and draws ids from the scope's counter. That order
 * matters, because numbering depends on what the first walk moved.
 * MoveSharedElementIfOrphanedForMoxInternalUse handles the opposite case, a user leaving a shared
 * element.
 */
#include "mox_model/rep/KxmRUHObserverForBackNet.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <set>
#include <vector>

namespace mox {

namespace {

KxmCompRepBackNetNode* NodeOf(KxmObject* pObject)
{
    KxmCompRepBackNetNode* pNode = KxmCompRepBackNetNode::FromObject(pObject);
    KXU_ASSERT(pNode != NULL);
    return pNode;
}

// A scope derives from its back net, so comparing back net pointers tells whether an element
// already belongs to a scope.
KxmCompRepBackNet* BackNetOf(KxmCompRepScope* pScope)
{
    return pScope != nullptr ? static_cast<KxmCompRepBackNet*>(pScope) : nullptr;
}

// Moves the element into the back net; false when it is there already.
bool st_UpdateBackNet(KxmElement* pElement, KxmCompRepBackNet* pBackNet)
{
    return KXU_GUARD("st_UpdateBackNet", [&] {
        KxmCompRepBackNetNode* pNode = NodeOf(pElement);
        // Stopping here keeps a repeated call silent: no detach, no insert, and so no plug-in
        // calls or events.
        if (pNode->GetCompRepBackNet() == pBackNet)
            return false;
        KxmCompRepBackNetRUH* pRUH = pNode->GetCompRepBackNetRUHForMoxInternalUse();
        KXU_ASSERT(pRUH != NULL);
        // Leaving the old back net tells the plug-in and sends event 9.
        if (pRUH->IsAttached())
            pRUH->Detach(true);
        pBackNet->ModifyBackNetListForMoxInternalUse(pNode->GetCompRepElementKind()).Insert(nullptr, pRUH);
        return true;
    });
}

// Fills a scope's back net from an element downwards; the walk goes below
// an element only when the element was moved.
class SetBackNetVisitor {
public:
    explicit SetBackNetVisitor(KxmCompRepScope* pScope, std::set<const KxmElement*>* psetMoved = nullptr)
        : m_pBackNet(BackNetOf(pScope)), m_psetMoved(psetMoved)
    {
    }

    void VisitUpToDown(KxmElement* pElement)
    {
        KxmCompRepBackNetNode::WalkUpToDown(pElement, [&](KxmElement* p) { return OnVisit(p); });
    }
    uint64_t GetChangedCount() const { return m_nChangedCount; }

private:
    bool OnVisit(KxmElement* pElement)
    {
        const KxmCompRepElementKind eKind = KxmCompRepBackNetNode::GetKindOf(pElement);
        // Trimmed faces, edges and vertices have no list in the back net. They are passed through
        // so that the walk reaches the shared elements below them.
        if (!KxmIsBackNetKind(eKind))
            return true;
        return KXU_GUARD(VisitName(eKind), [&] {
            const bool bMoved = st_UpdateBackNet(pElement, m_pBackNet);
            if (bMoved) {
                ++m_nChangedCount;
                if (m_psetMoved != nullptr)
                    m_psetMoved->insert(pElement);
            }
            // An element already in place ends this branch of the walk. That also stops a second
            // visit when two paths lead to the same vertex or edge.
            return bMoved;
        });
    }

    static const char* VisitName(KxmCompRepElementKind eKind)
    {
        // The kind is the index, so the names must stand in the order of the enum values.
        static const char* const aacName[KXM_COMP_REP_BACK_NET_KIND_COUNT] = {
            "SetBackNetVisitor::OnVisitVolume",   "SetBackNetVisitor::OnVisitShell", "SetBackNetVisitor::OnVisitFace",
            "SetBackNetVisitor::OnVisitTSurface", "SetBackNetVisitor::OnVisitLoop",  "SetBackNetVisitor::OnVisitEdge",
            "SetBackNetVisitor::OnVisitVertex"};
        return aacName[eKind];
    }

    KxmCompRepBackNet* m_pBackNet;
    std::set<const KxmElement*>* m_psetMoved;
    uint64_t m_nChangedCount = 0;
};

bool st_SetBackNetUpToDown(KxmCompRepScope* pScope, KxmElement* pElement)
{
    return KXU_GUARD("st_SetBackNetUpToDown", [&] {
        if (pScope == nullptr)
            return false;
        // When the element itself is in place, the caller does not number. Without this test an
        // element that has an id would get a new one on a repeated call.
        if (NodeOf(pElement)->GetCompRepBackNet() == BackNetOf(pScope))
            return false;
        SetBackNetVisitor zVisitor(pScope);
        zVisitor.VisitUpToDown(pElement);
        return true;
    });
}

// For trimmed faces, edges and vertices, which are not in the back net.
bool st_SetBackNetOfChildren(KxmCompRepScope* pScope, KxmElement* pElement,
                             std::set<const KxmElement*>* psetMoved = nullptr)
{
    return KXU_GUARD("st_SetBackNetOfChildren", [&] {
        if (pScope == nullptr)
            return false;
        SetBackNetVisitor zVisitor(pScope, psetMoved);
        zVisitor.VisitUpToDown(pElement);
        return zVisitor.GetChangedCount() > 0;
    });
}

// True when every user of a shared vertex, edge or face belongs to this very
// scope; any other element is its own.
bool st_IsParentElementOwnerSame(KxmCompRepScope* pScope, KxmElement* pElement)
{
    return KXU_GUARD("st_IsParentElementOwnerSame", [&] {
        const KxmCompRepElementKind eKind = KxmCompRepBackNetNode::GetKindOf(pElement);
        if (eKind != KXM_COMP_REP_VERTEX && eKind != KXM_COMP_REP_EDGE && eKind != KXM_COMP_REP_FACE)
            return true;
        std::vector<KxmSmartPtr<KxmElement>> vzUsers;
        NodeOf(pElement)->CollectUsersForMoxInternalUse(vzUsers);
        for (const KxmSmartPtr<KxmElement>& pzUser : vzUsers) {
            // A user that has no scope yet gives null here, which differs from pScope, so it
            // counts as foreign and the shared element keeps its id. With no users at all the
            // answer is true.
            if (NodeOf(pzUser.Get())->FindBelongingCompRepScope().Get() != pScope)
                return false;
        }
        return true;
    });
}

typedef void (*SetElementIdFunc)(KxmCompRepScope* pScope, KxmElement* pElement);

// Numbers an element and what lies below it in one of two modes. First-time numbering stops at an
// element that has an id. Renumbering replaces ids, so it cannot use them to see where it has been
// and keeps a set of visited elements instead. An edge whose start and end meet in one vertex
// would otherwise draw two ids for that vertex.
class SetElementIdVisitor {
public:
    // With psetMoved, renumbering touches only the back-net elements that
    // came from elsewhere; those already in the scope keep their ids, and
    // so does everything below them.
    SetElementIdVisitor(SetElementIdFunc pfnCallback, KxmCompRepScope* pScope, bool bRenumbering,
                        const std::set<const KxmElement*>* psetMoved = nullptr)
        : m_pfnCallback(pfnCallback), m_pzCompRepScope(pScope), m_bRenumbering(bRenumbering), m_psetMoved(psetMoved)
    {
    }

    void DoOperation(KxmElement* pElement)
    {
        // Checks the scope before the walk begins, so a null scope throws while the ids are still
        // as they were.
        OnPreOperation();
        KxmCompRepBackNetNode::WalkUpToDown(pElement, [&](KxmElement* p) { return OnElementOperation(p); });
        m_setVisited.clear();
    }

private:
    void OnPreOperation()
    {
        KXU_GUARD("SetElementIdVisitor::OnPreOperation", [&] {
            KXU_ASSERT(m_pzCompRepScope);
            m_setVisited.clear();
        });
    }

    bool OnElementOperation(KxmElement* pElement)
    {
        return KXU_GUARD("SetElementIdVisitor::OnElementOperation", [&] {
            if (!m_bRenumbering) {
                // An element with an id has been numbered with all below it.
                if (pElement->GetElementId() >= 0)
                    return false;
                m_pfnCallback(m_pzCompRepScope, pElement);
                return true;
            }
            if (!m_setVisited.insert(pElement).second)
                return false;
            // Trimmed elements do not enter the moved set, so just the back net kinds are tested
            // against it. For a trimmed edge put back in its loop the set is empty: the walk
            // passes the trimmed edge and stops at its edge.
            if (m_psetMoved != nullptr && KxmIsBackNetKind(KxmCompRepBackNetNode::GetKindOf(pElement)) &&
                m_psetMoved->count(pElement) == 0)
                return false;
            // A shared element still used from another scope keeps its id.
            if (st_IsParentElementOwnerSame(m_pzCompRepScope, pElement))
                m_pfnCallback(m_pzCompRepScope, pElement);
            // The walk goes on even below a shared element that kept its id; an element below it
            // is judged by its own users.
            return true;
        });
    }

    SetElementIdFunc m_pfnCallback;
    KxmCompRepScope* m_pzCompRepScope;
    bool m_bRenumbering;
    const std::set<const KxmElement*>* m_psetMoved;
    std::set<const KxmElement*> m_setVisited;
};

KxmCompRepScope* ScopeOf(KxmElement* pElement)
{
    return NodeOf(pElement)->FindBelongingCompRepScope().Get();
}

void ChainCompRepScope(const char* acName, KxmCompRepScope* pScope, KxmElement* pElement)
{
    KXU_GUARD(acName, [&] {
        if (st_SetBackNetUpToDown(pScope, pElement))
            KxmRUHObserverForBackNet::SetElementId(pScope, pElement);
    });
}

} // namespace

// The five entries of this group take the same path and differ only in the name they hand to the
// guard.
void KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndVolume(KxmCompRepScope* pScope, KxmElement* pVolume)
{
    ChainCompRepScope("KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndVolume", pScope, pVolume);
}

void KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndFace(KxmCompRepScope* pScope, KxmElement* pFace)
{
    ChainCompRepScope("KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndFace", pScope, pFace);
}

void KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndTSurface(KxmCompRepScope* pScope, KxmElement* pTSurface)
{
    ChainCompRepScope("KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndTSurface", pScope, pTSurface);
}

void KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndEdge(KxmCompRepScope* pScope, KxmElement* pEdge)
{
    ChainCompRepScope("KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndEdge", pScope, pEdge);
}

void KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndVertex(KxmCompRepScope* pScope, KxmElement* pVertex)
{
    ChainCompRepScope("KxmRUHObserverForBackNet::OnPostChainCompRepScopeAndVertex", pScope, pVertex);
}

void KxmRUHObserverForBackNet::OnPostAttach(KxmElement* pUpper, KxmElement* pLower)
{
    KXU_GUARD("KxmRUHObserverForBackNet::OnPostAttach", [&] {
        // The base handler gets each link, including pairs that match no branch below, such as a
        // vertex and its point.
        KxmRUHObserverForEfcBackNet::OnPostAttach(pUpper, pLower);
        const KxmCompRepElementKind eUpper = KxmCompRepBackNetNode::GetKindOf(pUpper);
        const KxmCompRepElementKind eLower = KxmCompRepBackNetNode::GetKindOf(pLower);
        // Structure below an element joins the scope of the element above;
        // a shared element joins the scope of the user that has just come.
        if ((eUpper == KXM_COMP_REP_VOLUME && eLower == KXM_COMP_REP_SHELL) ||
            (eUpper == KXM_COMP_REP_FACE && eLower == KXM_COMP_REP_LOOP)) {
            // The parent may itself be without a scope. Then nothing happens now, and the walk
            // that starts when the parent joins a scope picks this element up.
            KxmCompRepScope* pScope = ScopeOf(pUpper);
            if (pScope != nullptr && st_SetBackNetUpToDown(pScope, pLower))
                SetElementId(pScope, pLower);
        } else if ((eUpper == KXM_COMP_REP_SHELL && eLower == KXM_COMP_REP_TFACE) ||
                   (eUpper == KXM_COMP_REP_LOOP && eLower == KXM_COMP_REP_TEDGE) ||
                   (eUpper == KXM_COMP_REP_EDGE && eLower == KXM_COMP_REP_TVERTEX)) {
            KxmCompRepScope* pScope = ScopeOf(pUpper);
            if (pScope != nullptr) {
                // A use put back within its own scope renumbers nothing
                // that never left it.
                std::set<const KxmElement*> setMoved;
                st_SetBackNetOfChildren(pScope, pLower, &setMoved);
                // A trimmed element with id 0 was numbered before, so it selects renumbering,
                // limited to setMoved. One with -1 is new and selects first-time numbering, which
                // ignores the set. The back net must be filled first, or the set would be empty
                // and no moved element would be renumbered.
                SetElementIdVisitor zVisitor(&KxmRUHObserverForBackNet::SetElementIdImpl, pScope,
                                             pLower->GetElementId() >= 0, &setMoved);
                zVisitor.DoOperation(pLower);
            }
        } else if (eUpper == KXM_COMP_REP_TSURFACE && eLower == KXM_COMP_REP_FACE) {
            // From here to the trimmed vertices the list owner is the shared element and the new
            // member its user. The roles turn round: the scope comes from the lower side and the
            // upper one is moved.
            if (KxmCompRepScope* pScope = ScopeOf(pLower))
                OnPostChainCompRepScopeAndTSurface(pScope, pUpper);
        } else if (eUpper == KXM_COMP_REP_FACE && eLower == KXM_COMP_REP_TFACE) {
            if (KxmCompRepScope* pScope = ScopeOf(pLower))
                OnPostChainCompRepScopeAndFace(pScope, pUpper);
        } else if (eUpper == KXM_COMP_REP_EDGE && eLower == KXM_COMP_REP_TEDGE) {
            if (KxmCompRepScope* pScope = ScopeOf(pLower))
                OnPostChainCompRepScopeAndEdge(pScope, pUpper);
        } else if (eUpper == KXM_COMP_REP_VERTEX && eLower == KXM_COMP_REP_TVERTEX) {
            if (KxmCompRepScope* pScope = ScopeOf(pLower))
                OnPostChainCompRepScopeAndVertex(pScope, pUpper);
        } else if (eUpper == KXM_COMP_REP_POLYGON_VOLUME && eLower == KXM_COMP_REP_POLYGON_FACE) {
            KxmCompRepChildElement* pVolume = MogDynamicCastImpl<KxmCompRepChildElement>(pUpper);
            // Polygon faces do not enter the back net, so the scope comes straight from the
            // volume. Without one the face gets no id until the volume joins a scope and
            // SetElementId walks over its faces.
            KxmCompRepScope* pScope = pVolume != nullptr ? pVolume->GetOwnerCompRepScopePointer() : nullptr;
            if (pScope != nullptr) {
                const int32_t iId = pScope->MakeNewElementIdForMoxInternalUse();
                pLower->PrepareChange();
                pLower->SetElementIdForMoxInternalUse(iId);
            }
        }
    });
}

void KxmRUHObserverForBackNet::OnPostAttach(KxmCompRepScope* pScope, KxmElement* pChild)
{
    KXU_GUARD("KxmRUHObserverForBackNet::OnPostAttach", [&] {
        KxmRUHObserverForEfcBackNet::OnPostAttach(pScope, pChild);
        // Kinds with a back net go through the chain entries, which number only after a move.
        // Multi points, multi polylines and polygon volumes have none and are numbered on each
        // call; other kinds get nothing.
        switch (KxmCompRepBackNetNode::GetKindOf(pChild)) {
        case KXM_COMP_REP_VERTEX: OnPostChainCompRepScopeAndVertex(pScope, pChild); break;
        case KXM_COMP_REP_EDGE: OnPostChainCompRepScopeAndEdge(pScope, pChild); break;
        case KXM_COMP_REP_TSURFACE: OnPostChainCompRepScopeAndTSurface(pScope, pChild); break;
        case KXM_COMP_REP_FACE: OnPostChainCompRepScopeAndFace(pScope, pChild); break;
        case KXM_COMP_REP_VOLUME: OnPostChainCompRepScopeAndVolume(pScope, pChild); break;
        case KXM_COMP_REP_MULTI_POINT:
        case KXM_COMP_REP_MULTI_POLYLINE: SetElementIdImpl(pScope, pChild); break;
        case KXM_COMP_REP_POLYGON_VOLUME: SetElementId(pScope, pChild); break;
        default: break;
        }
    });
}

void KxmRUHObserverForBackNet::SetElementId(KxmCompRepScope* pScope, KxmElement* pElement)
{
    KXU_GUARD("KxmRUHObserverForBackNet::SetElementId", [&] {
        KXU_ASSERT(pElement != NULL);
        // The id of the top element alone chooses the mode for the whole walk. A shell marked 0
        // that moves to another scope renumbers its subtree; one at -1 numbers it for the first
        // time.
        SetElementIdVisitor zVisitor(&KxmRUHObserverForBackNet::SetElementIdImpl, pScope,
                                     pElement->GetElementId() >= 0);
        zVisitor.DoOperation(pElement);
    });
}

void KxmRUHObserverForBackNet::SetElementIdImpl(KxmCompRepScope* pScope, KxmElement* pElement)
{
    KXU_GUARD("KxmRUHObserverForBackNet::SetElementIdImpl", [&] {
        KXU_ASSERT(pScope != NULL);
        KXU_ASSERT(pElement != NULL);
        const bool bOwnId = pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmCompRepChildElement)) ||
                            KxmCompRepBackNetNode::GetKindOf(pElement) == KXM_COMP_REP_POLYGON_FACE;
        if (bOwnId) {
            const int32_t iId = pScope->MakeNewElementIdForMoxInternalUse();
            pElement->PrepareChange();
            pElement->SetElementIdForMoxInternalUse(iId);
        } else {
            // Marked as processed; such elements have no id of their own.
            pElement->PrepareChange();
            // 0 rather than -1 matters: first-time numbering stops at ids of 0 or more and so does
            // not process the element again.
            pElement->SetElementIdForMoxInternalUse(0);
        }
    });
}

bool KxmRUHObserverForBackNet::MoveSharedElementIfOrphanedForMoxInternalUse(KxmElement* pUser, KxmElement* pShared)
{
    return KXU_GUARD("MoveSharedElementIfOrphaned", [&] {
        KxmCompRepBackNetNode* pUserNode = NodeOf(pUser);
        // The user's links must still be in place at this point, since both its scope and the next
        // user are found through them.
        const KxmSmartPtr<KxmCompRepScope> pzHome = pUserNode->FindBelongingCompRepScope();
        if (pzHome.IsNull())
            return false;
        if (NodeOf(pShared)->GetCompRepBackNet() != BackNetOf(pzHome.Get()))
            return false;
        KxmSmartPtr<KxmCompRepScope> pzFirstOther;
        // A ring that never comes back to the user would be walked for ever.
        std::set<const KxmElement*> setSeen;
        KxmSmartPtr<KxmElement> pzCurrent = pUserNode->GetNextUserAsRingForMoxInternalUse();
        while (true) {
            KxmElement* pCurrent = pzCurrent.Get();
            KXU_ASSERT(pCurrent != NULL);
            if (pCurrent == pUser) {
                // Back at the start without meeting a user in the home scope. If the user was
                // alone, or the others have no scope, nothing moves but the answer is still true.
                // A move changes the back net only; no ids are given here.
                if (!pzFirstOther.IsNull())
                    st_SetBackNetUpToDown(pzFirstOther.Get(), pShared);
                return true;
            }
            KXU_ASSERT(setSeen.insert(pCurrent).second);
            KxmCompRepBackNetNode* pCurrentNode = NodeOf(pCurrent);
            const KxmSmartPtr<KxmCompRepScope> pzScope = pCurrentNode->FindBelongingCompRepScope();
            if (pzScope.Get() == pzHome.Get())
                return false;
            // The walk cannot stop at the first foreign scope, since a later user may still be at
            // home. With a leaving user in A followed by users in B, C and A, B is noted, then the
            // last one ends the walk with no move.
            if (!pzScope.IsNull() && pzFirstOther.IsNull())
                pzFirstOther = pzScope;
            pzCurrent = pCurrentNode->GetNextUserAsRingForMoxInternalUse();
        }
    });
}

} // namespace mox
