/*
 * Keeps the links of a trimmed surface to its faces, its surface, its trimmed edges and the back
 * net of a representation. The methods check their arguments and then leave linking, notification
 * and reference counts to the link members. Faces hold this object and this object holds its
 * surface, so removing the last face can destroy both; trimmed-edge links hold nothing.
 * Serialization, deletion and the search for the owning scope all work over the same links. Work
 * that can fail runs inside a guard carrying the method's name.
 */
#include "mox_model/rep/KxmBrepTSurface.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/brep/KxmBrepElementFrame.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

// The second argument must name the actual base class; the runtime class defined here is the one
// passed to MogIsBackNetArchived below.
KXM_IMPLEMENT_DYNCREATE(KxmBrepTSurface, KxmCompRepChildElement)

KxmBrepTSurface::KxmBrepTSurface()
    : KxmCompRepChildElement(),
      m_zFaceListRUH(this),
      m_zSurfaceRUH(this),
      m_zBackNetRUH(this),
      m_iModifyNumber(0),
      m_iAllModifyNumber(0),
      m_zTEdgeListRUH(this),
      m_pMeshData(nullptr),
      m_iApproximationFlag(0),
      m_aiUserValue{0, 0}
{
}

// Only the mesh needs work of its own here, as the link members undo themselves when they are
// destroyed.
KxmBrepTSurface::~KxmBrepTSurface()
{
    if (m_pMeshData != nullptr) {
        // Cleared first, so that the plug-in sees the mesh exactly once.
        void* pMeshData = m_pMeshData;
        m_pMeshData = nullptr;
        // A destructor is noexcept by default, so an exception leaving it would end the program.
        // It is logged instead, and the members are still destroyed afterwards.
        try {
            GetObjectPlugin()->OnFreeMeshData(pMeshData);
        } catch (...) {
            KxuErrorLog::ErrorClear("KxmBrepTSurface::~KxmBrepTSurface", 0, "unexpected exception", __FILE__,
                                    __LINE__);
        }
    }
    // Then the members in reverse order: trimmed-edge list, back-net hook,
    // surface link (releasing the surface), face list.
}

// The helper lets the archive mode decide whether the counters travel. With 3 and 1000 set, a
// memento brings back 3 and 1000, while a plain archive leaves a new object at 0 and 0.
void KxmBrepTSurface::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTSurface::SerializeContents", [&] {
        KxmCompRepChildElement::SerializeContents(ar);
        MogSerializeModifyCounters(ar, m_iModifyNumber, m_iAllModifyNumber);
    });
}

// The order of these calls is the stream layout, the same for storing and loading. The optional
// parts depend on the archive and the class, never on this object's state, so a reader with the
// same mode takes the same branches as the writer.
void KxmBrepTSurface::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTSurface::SerializeRelations", [&] {
        KxmCompRepChildElement::SerializeRelations(ar);
        m_zFaceListRUH.Serialize(ar);
        m_zSurfaceRUH.Serialize(ar);
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepTSurface)))
            m_zBackNetRUH.Serialize(ar);
        // Files carry no trimmed-edge index.
        if (ar.IsMementoMode())
            m_zTEdgeListRUH.Serialize(ar);
    });
}

// Loading restores the back-net link without going through a normal attach, so the plug-in is told
// here. The condition has to match the one in SerializeRelations: where no link was archived there
// is no joining to announce.
void KxmBrepTSurface::OnPostSerialize(KxmArchive& ar)
{
    KXU_GUARD("KxmBrepTSurface::OnPostSerialize", [&] {
        KxmCompRepChildElement::OnPostSerialize(ar);
        if (MogIsBackNetArchived(ar, KXM_RUNTIME_CLASS(KxmBrepTSurface)))
            GetObjectPlugin()->OnPostAttachTSurfaceToCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

// Counterpart of the attach call in OnPostSerialize. The smart pointer handed to the plug-in needs
// a live object, so this has to run before destruction starts.
void KxmBrepTSurface::OnPreDeleteThisWithoutThrowEvent()
{
    KXU_GUARD("KxmBrepTSurface::OnPreDeleteThisWithoutThrowEvent", [&] {
        KxmCompRepChildElement::OnPreDeleteThisWithoutThrowEvent();
        GetObjectPlugin()->OnPreDetachTSurfaceFromCompRep(KxmSmartPtr<KxmElement>(this));
    });
}

uint8_t KxmBrepTSurface::GetObjectTypeCode() const
{
    return 4;
}

// Null when the trimmed surface belongs to no scope.
KxmSmartPtr<KxmElementOwnerScope> KxmBrepTSurface::GetElementOwnerScope() const
{
    return KXU_GUARD("KxmBrepTSurface::GetElementOwnerScope",
                     [&] { return KxmSmartPtr<KxmElementOwnerScope>(FindBelongingCompRepScope()); });
}

// A reference to this object must outlast the call: the faces give theirs up in RemoveAllFace, and
// the steps after it still use the members.
void KxmBrepTSurface::OnDeleteElement()
{
    KXU_GUARD("KxmBrepTSurface::OnDeleteElement", [&] {
        // The local pointer keeps the surface alive through its own deletion, during which this
        // object's link to it may go.
        const KxmSmartPtr<KxmBrepSurface> pzSurface = m_zSurfaceRUH.GetPair();
        if (!pzSurface.IsNull())
            pzSurface->DeleteElement();
        RemoveAllTEdgeForVuqInternalUse();
        RemoveAllFace();
        m_zBackNetRUH.Detach(true);
        KxmCompRepChildElement::OnDeleteElement();
    });
}

bool KxmBrepTSurface::IsBrepElement() const
{
    return true;
}

KxmCompRepElementKind KxmBrepTSurface::GetCompRepElementKind() const
{
    return KXM_COMP_REP_TSURFACE;
}

KxmCompRepBackNetRUH* KxmBrepTSurface::GetCompRepBackNetRUHForMoxInternalUse()
{
    return &m_zBackNetRUH;
}

// Gives the helper the three places to look: back-net link, owner scope and face list. With no
// back net and no owner scope, a first face without a scope is passed over and the second face's
// scope is returned.
KxmSmartPtr<KxmCompRepScope> KxmBrepTSurface::FindBelongingCompRepScope() const
{
    return KXU_GUARD("KxmBrepTSurface::FindBelongingCompRepScope", [&] {
        return MogFindScopeOfSharedElement(m_zBackNetRUH, GetOwnerCompRepScopePointer(), m_zFaceListRUH);
    });
}

// Appends the surface, or nothing when none is set. The list is not cleared, so a caller can
// gather from several elements into one vector.
void KxmBrepTSurface::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    if (const KxmBrepSurfaceTSurfaceRUH* pPair = m_zSurfaceRUH.GetPairRUH())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pPair->GetOwner()));
}

// Appends the faces in list order and, as above, keeps what the vector already holds.
void KxmBrepTSurface::CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzUsers) const
{
    for (const KxmSmartPtr<KxmBrepFace>& pzFace : m_zFaceListRUH.CollectMembers())
        vzUsers.push_back(KxmSmartPtr<KxmElement>(pzFace));
}

// A null position means the end of the list. The checks sit in InsertFace, so a refused call is
// reported under that name.
void KxmBrepTSurface::AddFace(const KxmSmartPtr<KxmBrepFace>& pzFace)
{
    KXU_GUARD("KxmBrepTSurface::AddFace", [&] { InsertFace(KxmSmartPtr<KxmBrepFace>(), pzFace); });
}

// With faces f1, f2 in the list, inserting f3 before f2 gives f1, f3, f2.
void KxmBrepTSurface::InsertFace(const KxmSmartPtr<KxmBrepFace>& pzPos, const KxmSmartPtr<KxmBrepFace>& pzFace)
{
    KXU_GUARD("KxmBrepTSurface::InsertFace", [&] {
        KXU_ASSERT(!pzFace.IsNull());
        // A trimmed surface held directly by a scope takes no faces. Checking before anything is
        // linked leaves the face and the counts untouched on refusal.
        KXU_ASSERT(!IsIsolatedTSurface());
        // Whether pzPos belongs to this list is not checked here; Insert does that and throws for
        // a face from elsewhere.
        KxmBrepFaceTSurfaceRUH* pzPosRUH = pzPos.IsNull() ? nullptr : &pzPos->GetTSurfaceRUHForMoxInternalUse();
        // Checks the position first; announces this trimmed surface and the
        // face, moves the face off its old trimmed surface (releasing that
        // one), links, counts, chains the back net and takes the face's
        // reference on this trimmed surface last.
        m_zFaceListRUH.Insert(pzPosRUH, &pzFace->GetTSurfaceRUHForMoxInternalUse());
    });
}

bool KxmBrepTSurface::IsSetFace(const KxmSmartPtr<KxmBrepFace>& pzFace) const
{
    return KXU_GUARD("KxmBrepTSurface::IsSetFace", [&] {
        KXU_ASSERT(!pzFace.IsNull());
        return m_zFaceListRUH.IsMember(&pzFace->GetTSurfaceRUHForMoxInternalUse());
    });
}

void KxmBrepTSurface::RemoveFace(const KxmSmartPtr<KxmBrepFace>& pzFace)
{
    KXU_GUARD("KxmBrepTSurface::RemoveFace", [&] {
        KXU_ASSERT(!pzFace.IsNull());
        // Detach works through the face's own link, whichever list that is in. Without this check
        // a face of another trimmed surface would be taken off that one.
        KXU_ASSERT(IsSetFace(pzFace));
        // The face's reference may be the last one on this trimmed surface.
        pzFace->GetTSurfaceRUHForMoxInternalUse().Detach(true);
    });
}

void KxmBrepTSurface::RemoveAllFace()
{
    KXU_GUARD("KxmBrepTSurface::RemoveAllFace", [&] {
        // Held until the walk is over: the last face may hold the last
        // reference, and the ring must outlive its own loop.
        const KxmSmartPtr<KxmBrepTSurface> pzSelf(this);
        m_zFaceListRUH.RemoveAll(true);
    });
}

// Changes only the order: with f1, f2 in the list, making f2 the first gives f2, f1.
void KxmBrepTSurface::SetFirstFaceAsRing(const KxmSmartPtr<KxmBrepFace>& pzFace)
{
    KXU_GUARD("KxmBrepTSurface::SetFirstFaceAsRing", [&] {
        KXU_ASSERT(!pzFace.IsNull());
        KXU_ASSERT(IsSetFace(pzFace));
        m_zFaceListRUH.SetFirstAsRing(&pzFace->GetTSurfaceRUHForMoxInternalUse());
    });
}

// A trimmed surface that reaches a scope only through its faces or the back net has no owner-scope
// link and gives false.
bool KxmBrepTSurface::IsIsolatedTSurface() const
{
    return GetOwnerScopeRUHForMoxInternalUse().IsAttached();
}

// Null is refused; RemoveSurface is the way to leave the trimmed surface without one.
void KxmBrepTSurface::SetSurface(const KxmSmartPtr<KxmBrepSurface>& pzSurface)
{
    KXU_GUARD("KxmBrepTSurface::SetSurface", [&] {
        KXU_ASSERT(!pzSurface.IsNull());
        // Nothing for the surface already paired; a surface of another
        // trimmed surface moves here with its reference, and the old
        // surface is released after the new link holds.
        m_zSurfaceRUH.Set(&pzSurface->GetTSurfaceRUHForMoxInternalUse());
    });
}

// Does nothing when no surface is set, so it can be called twice.
void KxmBrepTSurface::RemoveSurface()
{
    KXU_GUARD("KxmBrepTSurface::RemoveSurface", [&] { m_zSurfaceRUH.Unlink(true); });
}

KxmSmartPtr<KxmBrepSurface> KxmBrepTSurface::GetSurface() const
{
    return m_zSurfaceRUH.GetPair();
}

// The null position appends. An edge already listed here keeps its single entry, and one listed by
// another trimmed surface moves over.
KxmBrepTSurfaceTEdgeListRUH::Iterator
KxmBrepTSurface::AddTEdgeForVuqInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    return KXU_GUARD("KxmBrepTSurface::AddTEdgeForVuqInternalUse", [&] {
        KXU_ASSERT(!pzTEdge.IsNull());
        return m_zTEdgeListRUH.Insert(nullptr, &pzTEdge->GetTSurfaceRUHForMoxInternalUse());
    });
}

bool KxmBrepTSurface::IsSetTEdgeForVuqInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const
{
    return KXU_GUARD("KxmBrepTSurface::IsSetTEdgeForVuqInternalUse", [&] {
        KXU_ASSERT(!pzTEdge.IsNull());
        return m_zTEdgeListRUH.IsMember(&pzTEdge->GetTSurfaceRUHForMoxInternalUse());
    });
}

void KxmBrepTSurface::RemoveTEdgeForVuqInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepTSurface::RemoveTEdgeForVuqInternalUse", [&] {
        KXU_ASSERT(!pzTEdge.IsNull());
        // As in RemoveFace, the check keeps an edge of another trimmed surface from being detached
        // there.
        KXU_ASSERT(IsSetTEdgeForVuqInternalUse(pzTEdge));
        // Announces edge and trimmed surface, unlinks; no reference.
        pzTEdge->GetTSurfaceRUHForMoxInternalUse().Detach(false);
    });
}

// Needs no pointer to itself, unlike RemoveAllFace: these links carry no reference, so emptying
// the list cannot release this object.
void KxmBrepTSurface::RemoveAllTEdgeForVuqInternalUse()
{
    KXU_GUARD("KxmBrepTSurface::RemoveAllTEdgeForVuqInternalUse", [&] { m_zTEdgeListRUH.RemoveAll(false); });
}

// Goes by way of the scope, so it finds a representation through the same three places as
// FindBelongingCompRepScope.
KxmSmartPtr<KxmCompRep> KxmBrepTSurface::FindBelongingCompRep() const
{
    return KXU_GUARD("KxmBrepTSurface::FindBelongingCompRep",
                     [&] { return MogGetCompRepOfScope(FindBelongingCompRepScope()); });
}

int32_t KxmBrepTSurface::GetUserValueForVuqInternalUse(int iIndex) const
{
    return KXU_GUARD("KxmBrepTSurface::GetUserValueForVuqInternalUse",
                     [&] { return MogUserValueAt(m_aiUserValue, iIndex); });
}

void KxmBrepTSurface::SetUserValueForVuqInternalUse(int iIndex, int32_t iValue)
{
    // The accessor returns a reference into the array, so the assignment stores straight into the
    // member.
    KXU_GUARD("KxmBrepTSurface::SetUserValueForVuqInternalUse",
              [&] { MogUserValueAt(m_aiUserValue, iIndex) = iValue; });
}

} // namespace mox
