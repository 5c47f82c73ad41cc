/*
 * Keeps a face linked to the trimmed faces above it, the loops and trimmed surface below it, and
 * the back net of its scope. The links live in hook members, and most methods check their
 * arguments, fetch the other side's hook and let Insert or Detach do the linking. Scope queries go
 * upward through the back net, the owner scope or the trimmed faces; the collecting methods list
 * direct neighbours only. The archive methods and the plug-in calls follow one common test for
 * whether the back-net link is archived, except on deletion, where the plug-in is told regardless.
 */
#include "mox_model/brep/KxmBrepFace.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmBrepFace, KxmCompRepChildElement)

KxmBrepFace::KxmBrepFace()
    : KxmCompRepChildElement(),
      m_zTFaceListRUH(this),
      m_zLoopListRUH(this),
      m_zTSurfaceRUH(this),
      m_zBackNetRUH(this),
      m_iModifyCount(0),
      m_iOverallModifyCount(0),
      m_iTrimStatus(0),
      m_iCreateStatus(0),
      m_aiUserValue{0, 0},
      m_pMeshData(nullptr)
{
}

KxmBrepFace::~KxmBrepFace()
{
    if (m_pMeshData != nullptr) {
        // The member is cleared before the plug-in is called, so nothing reached from that call
        // can find the mesh through this face again.
        void* pMeshData = m_pMeshData;
        m_pMeshData = nullptr;
        // An exception that leaves a destructor ends the program, so a failing plug-in is only
        // logged and the hooks are still taken down afterwards.
        try {
            GetObjectPlugin()->OnFreeMeshData(pMeshData);
        } catch (...) {
            KxuErrorLog::ErrorClear("KxmBrepFace::~KxmBrepFace", 0, "unexpected exception", __FILE__, __LINE__);
        }
    }
    // Then the members in reverse order: back net, trimmed surface, loops,
    // trimmed faces.
}

void KxmBrepFace::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepFace::SerializeContents", [&] {
        KxmCompRepChildElement::SerializeContents(ar);
        // Only the two counters pass through here. Trim status, create status, user values and the
        // mesh pointer are not archived by the face, so loading leaves them as they are.
        MogSerializeModifyCounters(ar, m_iModifyCount, m_iOverallModifyCount);
    });
}

void KxmBrepFace::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepFace::SerializeRelations", [&] {
        KxmCompRepChildElement::SerializeRelations(ar);
        // This order is the archive layout for both directions. The back net stands last and is
        // conditional: reading it from a file of schema 49, which has none, would consume data
        // that belongs to something else.
        m_zTFaceListRUH.Serialize(ar);
        m_zLoopListRUH.Serialize(ar);
        m_zTSurfaceRUH.Serialize(ar);
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepFace)))
            m_zBackNetRUH.Serialize(ar);
    });
}

void KxmBrepFace::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepFace::OnPostSerialize", [&] {
        KxmCompRepChildElement::OnPostSerialize(ar);
        // The same test as in SerializeRelations, so a face from a file below schema 50 is not
        // announced to the plug-in here.
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepFace)))
            GetObjectPlugin()->OnPostAttachFaceToCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

void KxmBrepFace::OnPreDeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmBrepFace::OnPreDeleteThisWithoutThrowEvent", [&] {
        KxmCompRepChildElement::OnPreDeleteThisWithoutThrowEvent();
        // There is no back-net test on this side: the plug-in gets the call even for a face that
        // is in no back net, and has to cope with that.
        GetObjectPlugin()->OnPreDetachFaceFromCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

uint8_t KxmBrepFace::GetObjectTypeCode() const
{
    return 6;
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepFace::GetElementOwnerScope() const
{
    // Null when the search finds no scope, as for a new face that nothing uses yet.
    return KXU_GUARD("KxmBrepFace::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

void KxmBrepFace::OnDeleteElement()
{
    KXU_GUARD("KxmBrepFace::OnDeleteElement", [&] {
        // Loops below the face go first, then its uses; the back net is left with notifications
        // before the base class does its own part.
        m_zLoopListRUH.DeleteAllMembers();
        m_zTFaceListRUH.DeleteAllMembers();
        m_zBackNetRUH.Detach(true);
        KxmCompRepChildElement::OnDeleteElement();
    });
}

bool KxmBrepFace::IsBrepElement() const
{
    return true;
}

KxmCompRepElementKind KxmBrepFace::GetCompRepElementKind() const
{
    return KXM_COMP_REP_FACE;
}

KxmCompRepBackNetRUH* KxmBrepFace::GetCompRepBackNetRUHForMoxInternalUse()
{
    return &m_zBackNetRUH;
}

KxmSmartPtr<KxmCompRepScope> KxmBrepFace::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepFace::FindBelongingCompRepScope", [&] {
        // The trimmed faces are asked in list order. If the face has neither back net nor owner
        // scope, and its first trimmed face finds no scope but the second finds one, the second
        // one's scope is the answer.
        return MogFindScopeOfSharedElement(m_zBackNetRUH, GetOwnerCompRepScopePointer(), m_zTFaceListRUH);
    });
}

void KxmBrepFace::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    // Results are appended, so what the caller already has in the vector stays. Loops come before
    // the trimmed surface.
    for (const KxmSmartPtr<KxmBrepLoop>& pzLoop : m_zLoopListRUH.CollectMembers())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pzLoop));
    // The pair of this hook is the face list inside the trimmed surface; its owner is the surface
    // itself. Without a surface the pair is null and nothing is added.
    if (const KxmBrepTSurfaceFaceListRUH* pList = m_zTSurfaceRUH.GetPairRUH())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pList->GetOwner()));
}

void KxmBrepFace::CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const
{
    for (const KxmSmartPtr<KxmBrepTFace>& pzTFace : m_zTFaceListRUH.CollectMembers())
        vzUsers.push_back(KxmSmartPtr<KxmElement>(pzTFace));
}

KxmSmartPtr<KxmElement> KxmBrepFace::GetSharedElementForMoxInternalUse() const
{
    const KxmBrepTSurfaceFaceListRUH* pList = m_zTSurfaceRUH.GetPairRUH();
    return pList != nullptr ? KxmSmartPtr<KxmElement>(pList->GetOwner()) : KxmSmartPtr<KxmElement>();
}

KxmSmartPtr<KxmElement> KxmBrepFace::GetNextUserAsRingForMoxInternalUse() const
{
    // The step is made along the trimmed surface's list of faces, from hook to hook, and the hook
    // found is then turned into its owning face.
    return KXU_GUARD("KxmBrepFace::GetNextUserAsRingForMoxInternalUse",
                     [&] { return KxmSmartPtr<KxmElement>(MogNextMemberAsRing(&m_zTSurfaceRUH)->GetOwner()); });
}

void KxmBrepFace::InsertLoop(const KxmSmartPtr<KxmBrepLoop>& pzPos, const KxmSmartPtr<KxmBrepLoop>& pzLoop)
{
    KXU_GUARD("KxmBrepFace::InsertLoop", [&] {
        KXU_ASSERT(!pzLoop.IsNull());
        KxmBrepLoopFaceRUH* pzPosRUH = pzPos.IsNull() ? nullptr : &pzPos->GetFaceRUHForMoxInternalUse();
        // The loop type is not checked here, unlike in AddInnerLoop and SetOuterLoop. If several
        // loops of type 0 end up in the ring, GetOuterLoop answers the first of them.
        m_zLoopListRUH.Insert(pzPosRUH, &pzLoop->GetFaceRUHForMoxInternalUse());
    });
}

void KxmBrepFace::AddInnerLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop)
{
    KXU_GUARD("KxmBrepFace::AddInnerLoop", [&] {
        KXU_ASSERT(!pzLoop.IsNull());
        KXU_ASSERT(pzLoop->IsInner());
        m_zLoopListRUH.Insert(nullptr, &pzLoop->GetFaceRUHForMoxInternalUse());
    });
}

bool KxmBrepFace::SetOuterLoop(const KxmSmartPtr<KxmBrepLoop>& pzOuterLoop)
{
    return KXU_GUARD("KxmBrepFace::SetOuterLoop", [&] {
        KXU_ASSERT(!pzOuterLoop.IsNull());
        KXU_ASSERT(pzOuterLoop->IsOuter());
        // This must run before GetFirstRUH below, or the position could be the hook of the loop
        // just detached. With loops O, A, B and a new outer loop N, O leaves, A becomes first and
        // N goes in front of it: N, A, B. Passing O itself takes it out and puts it back at the
        // front.
        RemoveOuterLoop();
        // In front of the first loop; a loop still in the ring stays put.
        m_zLoopListRUH.Insert(m_zLoopListRUH.GetFirstRUH(), &pzOuterLoop->GetFaceRUHForMoxInternalUse());
        return true;
    });
}

KxmSmartPtr<KxmBrepLoop> KxmBrepFace::GetOuterLoop() const
{
    return KXU_GUARD("KxmBrepFace::GetOuterLoop", [&] {
        for (const KxmSmartPtr<KxmBrepLoop>& pzLoop : m_zLoopListRUH.CollectMembers()) {
            if (pzLoop->IsOuter())
                return pzLoop;
        }
        // Reached when the face has no loops or none of them is of type 0.
        return KxmSmartPtr<KxmBrepLoop>();
    });
}

bool KxmBrepFace::IsSetOuterLoop() const
{
    return KXU_GUARD("KxmBrepFace::IsSetOuterLoop", [&] { return !GetOuterLoop().IsNull(); });
}

bool KxmBrepFace::IsSetLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop) const
{
    return KXU_GUARD("KxmBrepFace::IsSetLoop", [&] {
        KXU_ASSERT(!pzLoop.IsNull());
        return m_zLoopListRUH.IsMember(&pzLoop->GetFaceRUHForMoxInternalUse());
    });
}

void KxmBrepFace::RemoveLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop)
{
    KXU_GUARD("KxmBrepFace::RemoveLoop", [&] {
        // Covers null as well, because IsSetLoop asserts that first. A loop of another face is
        // refused instead of being detached from there.
        KXU_ASSERT(IsSetLoop(pzLoop));
        pzLoop->GetFaceRUHForMoxInternalUse().Detach(true);
    });
}

void KxmBrepFace::RemoveInnerLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop)
{
    KXU_GUARD("KxmBrepFace::RemoveInnerLoop", [&] {
        KXU_ASSERT(!pzLoop.IsNull());
        KXU_ASSERT(pzLoop->IsInner());
        RemoveLoop(pzLoop);
    });
}

bool KxmBrepFace::RemoveOuterLoop()
{
    return KXU_GUARD("KxmBrepFace::RemoveOuterLoop", [&] {
        // This local reference keeps the loop alive while RemoveLoop drops the one held by the
        // face.
        const KxmSmartPtr<KxmBrepLoop> pzOuter = GetOuterLoop();
        if (pzOuter.IsNull())
            return false;
        RemoveLoop(pzOuter);
        return true;
    });
}

void KxmBrepFace::RemoveAllLoop()
{
    // Needs no reference on the face itself, unlike RemoveAllTFace: the face holds its loops, so
    // this releases loops and not the face.
    KXU_GUARD("KxmBrepFace::RemoveAllLoop", [&] { m_zLoopListRUH.RemoveAll(true); });
}

void KxmBrepFace::SetFirstLoopAsRing(const KxmSmartPtr<KxmBrepLoop>& pzLoop)
{
    KXU_GUARD("KxmBrepFace::SetFirstLoopAsRing", [&] {
        KXU_ASSERT(IsSetLoop(pzLoop));
        m_zLoopListRUH.SetFirstAsRing(&pzLoop->GetFaceRUHForMoxInternalUse());
    });
}

void KxmBrepFace::AddTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    KXU_GUARD("KxmBrepFace::AddTFace", [&] { InsertTFace(KxmSmartPtr<KxmBrepTFace>(), pzTFace); });
}

void KxmBrepFace::InsertTFace(const KxmSmartPtr<KxmBrepTFace>& pzPos, const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    KXU_GUARD("KxmBrepFace::InsertTFace", [&] {
        KXU_ASSERT(!pzTFace.IsNull());
        // An isolated face has to leave its owner scope before it can get its first use.
        KXU_ASSERT(!IsIsolatedFace());
        KxmBrepTFaceFaceRUH* pzPosRUH = pzPos.IsNull() ? nullptr : &pzPos->GetFaceRUHForMoxInternalUse();
        m_zTFaceListRUH.Insert(pzPosRUH, &pzTFace->GetFaceRUHForMoxInternalUse());
    });
}

bool KxmBrepFace::IsSetTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) const
{
    return KXU_GUARD("KxmBrepFace::IsSetTFace", [&] {
        KXU_ASSERT(!pzTFace.IsNull());
        return m_zTFaceListRUH.IsMember(&pzTFace->GetFaceRUHForMoxInternalUse());
    });
}

// The trimmed face may hold the last reference on this face, so anything added after the Detach
// needs a reference of its own.
void KxmBrepFace::RemoveTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    KXU_GUARD("KxmBrepFace::RemoveTFace", [&] {
        KXU_ASSERT(IsSetTFace(pzTFace));
        // Prepares the trimmed face, updates the back net, detaches from the
        // ring side (releasing the face) and sends event 9 about both.
        pzTFace->GetFaceRUHForMoxInternalUse().Detach(true);
    });
}

void KxmBrepFace::RemoveAllTFace()
{
    KXU_GUARD("KxmBrepFace::RemoveAllTFace", [&] {
        // The last use may hold the last reference on the face.
        const KxmSmartPtr<KxmBrepFace> pzSelf(this);
        // The list being emptied is a member of this face and must outlive the call. The local
        // reference goes only after RemoveAll has returned, and the face may be destroyed at that
        // point.
        m_zTFaceListRUH.RemoveAll(true);
    });
}

void KxmBrepFace::SetFirstTFaceAsRing(const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    KXU_GUARD("KxmBrepFace::SetFirstTFaceAsRing", [&] {
        KXU_ASSERT(IsSetTFace(pzTFace));
        m_zTFaceListRUH.SetFirstAsRing(&pzTFace->GetFaceRUHForMoxInternalUse());
    });
}

void KxmBrepFace::SetModifyCountsForVuqInternalUse(int32_t iModify, int32_t iOverallModify)
{
    KXU_GUARD("KxmBrepFace::SetModifyCountsForVuqInternalUse", [&] {
        // The counts travel in mementos, so the change is announced while the old values are still
        // in place.
        PrepareChange();
        m_iModifyCount = iModify;
        m_iOverallModifyCount = iOverallModify;
    });
}

int32_t KxmBrepFace::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepFace::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepFace::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // The non-const overload returns a reference into the array, so the assignment writes the
    // member. Unlike the modify counts, a user value is set without PrepareChange.
    KXU_GUARD("KxmBrepFace::SetUserValueForVuqInternalUse", [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

void KxmBrepFace::RemoveFromTSurface()
{
    KXU_GUARD("KxmBrepFace::RemoveFromTSurface", [&] {
        // Announces both, tells the back net, unlinks, sends event 9 about
        // the trimmed surface, releases it, then event 9 about the face.
        m_zTSurfaceRUH.Detach(true);
    });
}

KxmSmartPtr<KxmBrepTSurface> KxmBrepFace::GetTSurface() const
{
    return m_zTSurfaceRUH.GetPair();
}

bool KxmBrepFace::IsIsolatedFace() const
{
    // Looks at the owner-scope hook only. A face placed by trimmed faces can be in a back net and
    // still answer false.
    return GetOwnerScopeRUHForMoxInternalUse().IsAttached();
}

KxmSmartPtr<KxmCompRep> KxmBrepFace::FindBelongingCompRep() const
{
    // Null when no scope is found, and also when the scope is unlinked or its owner is not a
    // comp-rep.
    return KXU_GUARD("KxmBrepFace::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

} // namespace mox
