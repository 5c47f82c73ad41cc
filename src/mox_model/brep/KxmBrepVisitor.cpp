/*
 * Walks a B-rep structure depth first: each DoVisitUpToDown overload calls the OnVisit operation
 * of its element, goes no further on a false answer, and otherwise hands the elements below to
 * their own overloads. VisitUpToDown is the entry that brackets a walk with OnBeginVisit and
 * OnEndVisit, and VisitOne picks the overload from the runtime class. An overload called directly
 * gives no such bracket. No record of visited elements is kept: m_bSharedOnce, which a subclass
 * may set, limits repeats by the place a use has in the ring of the shared element.
 */
#include "mox_model/brep/KxmBrepVisitor.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// Walks a ring in order; the next member is read after the current one's
// walk, so a visit must leave the current member in place.
template <class TList, class F>
void WalkRing(const TList& zList, F fnWalk)
{
    for (auto it = zList.Begin(); it != zList.End(); ++it)
        fnWalk(*it);
}

// With the shared-once rule, a shared element is reached only from its
// first use.
template <class TMemberRUH>
bool IsFirstUse(const TMemberRUH& zUseRUH)
{
    // Compares hook addresses, so the caller must pass the hook stored in the element; a copy
    // would not match. With trimmed edges t0 and t1 in an edge's ring in that order, t0 answers
    // true and t1 false, whichever the walk meets first.
    return zUseRUH.GetPairRUH() != nullptr && zUseRUH.GetPairRUH()->GetFirstRUH() == &zUseRUH;
}

template <class T>
KxmSmartPtr<T> As(const KxmSmartPtr<KxmElement>& pzElement)
{
    // Makes no kind test of its own; VisitOne calls it after IsKindOf has confirmed the kind.
    return KxmSmartPtr<T>(pzElement.GetObjectHeader());
}

} // namespace

KxmBrepVisitor::~KxmBrepVisitor() = default;

void KxmBrepVisitor::OnBeginVisit(const KxmSmartPtr<KxmElement>&) {}
void KxmBrepVisitor::OnEndVisit() {}
// The defaults answer true so that a subclass overriding one kind is still reached: a visitor that
// wants points alone needs the levels above them to let the walk through.
bool KxmBrepVisitor::OnVisitVolume(const KxmSmartPtr<KxmBrepVolume>&) { return true; }
bool KxmBrepVisitor::OnVisitShell(const KxmSmartPtr<KxmBrepShell>&) { return true; }
bool KxmBrepVisitor::OnVisitTFace(const KxmSmartPtr<KxmBrepTFace>&) { return true; }
bool KxmBrepVisitor::OnVisitFace(const KxmSmartPtr<KxmBrepFace>&) { return true; }
bool KxmBrepVisitor::OnVisitTSurface(const KxmSmartPtr<KxmBrepTSurface>&) { return true; }
bool KxmBrepVisitor::OnVisitSurface(const KxmSmartPtr<KxmBrepSurface>&) { return true; }
bool KxmBrepVisitor::OnVisitLoop(const KxmSmartPtr<KxmBrepLoop>&) { return true; }
bool KxmBrepVisitor::OnVisitTEdge(const KxmSmartPtr<KxmBrepTEdge>&) { return true; }
bool KxmBrepVisitor::OnVisitUVGeom(const KxmSmartPtr<KxmBrepUVGeom>&) { return true; }
bool KxmBrepVisitor::OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>&) { return true; }
bool KxmBrepVisitor::OnVisitCurve(const KxmSmartPtr<KxmBrepCurve>&) { return true; }
bool KxmBrepVisitor::OnVisitTVertex(const KxmSmartPtr<KxmBrepTVertex>&) { return true; }
bool KxmBrepVisitor::OnVisitVertex(const KxmSmartPtr<KxmBrepVertex>&) { return true; }
bool KxmBrepVisitor::OnVisitPoint(const KxmSmartPtr<KxmBrepPoint>&) { return true; }

void KxmBrepVisitor::VisitUpToDown(const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_GUARD("KxmBrepVisitor::VisitUpToDown", [&] {
        OnBeginVisit(pzElement);
        // A null element skips the walk but still gets the begin and end calls.
        if (!pzElement.IsNull())
            VisitOne(pzElement);
        // A false answer below ends its own branch and still leads here; an exception passing
        // through this lambda does not.
        OnEndVisit();
    });
}

// Needs a non-null element, since the pointer is dereferenced at once; VisitUpToDown tests for
// that. The first matching class wins, so a kind derived from another one in the chain would have
// to be tested before it.
void KxmBrepVisitor::VisitOne(const KxmSmartPtr<KxmElement>& pzElement)
{
    KxmElement* pElement = pzElement.Get();
    // The answers of the holders' visits are not used: nothing hangs below.
    if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepVolume))) {
        DoVisitUpToDown(As<KxmBrepVolume>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepShell))) {
        DoVisitUpToDown(As<KxmBrepShell>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepTFace))) {
        DoVisitUpToDown(As<KxmBrepTFace>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepFace))) {
        DoVisitUpToDown(As<KxmBrepFace>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepTSurface))) {
        DoVisitUpToDown(As<KxmBrepTSurface>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepLoop))) {
        DoVisitUpToDown(As<KxmBrepLoop>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepTEdge))) {
        DoVisitUpToDown(As<KxmBrepTEdge>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepEdge))) {
        DoVisitUpToDown(As<KxmBrepEdge>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepTVertex))) {
        DoVisitUpToDown(As<KxmBrepTVertex>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepVertex))) {
        DoVisitUpToDown(As<KxmBrepVertex>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepSurface))) {
        OnVisitSurface(As<KxmBrepSurface>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepUVGeom))) {
        OnVisitUVGeom(As<KxmBrepUVGeom>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepCurve))) {
        OnVisitCurve(As<KxmBrepCurve>(pzElement));
    } else if (pElement->IsKindOf(KXM_RUNTIME_CLASS(KxmBrepPoint))) {
        OnVisitPoint(As<KxmBrepPoint>(pzElement));
    }
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepVolume>& pzVolume)
{
    // The element is visited before what lies below it, so OnVisitVolume can prepare state for the
    // shells' visits. The ring is fetched after that call and not at all when the answer is false.
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepVolume*)", [&] {
        if (!OnVisitVolume(pzVolume))
            return;
        WalkRing(pzVolume->GetShellList(), [&](const KxmSmartPtr<KxmBrepShell>& pz) { DoVisitUpToDown(pz); });
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepShell>& pzShell)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepShell*)", [&] {
        if (!OnVisitShell(pzShell))
            return;
        // Trimmed faces are not subject to the shared-once rule: two of them on one face are both
        // visited, and the rule applies one level further down.
        WalkRing(pzShell->GetTFaceList(), [&](const KxmSmartPtr<KxmBrepTFace>& pz) { DoVisitUpToDown(pz); });
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepTFace>& pzTFace)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepTFace*)", [&] {
        if (!OnVisitTFace(pzTFace))
            return;
        // Kept as a reference because IsFirstUse compares addresses.
        const KxmBrepTFaceFaceRUH& zFaceRUH = pzTFace->GetFaceRUHForMoxInternalUse();
        // Without the rule, two trimmed faces on one face give two walks of that face; with it,
        // one. The first use is fixed by the face's ring and not by this walk, so a walk that does
        // not pass through that use never reaches the face.
        if (zFaceRUH.IsAttached() && (!m_bSharedOnce || IsFirstUse(zFaceRUH)))
            DoVisitUpToDown(pzTFace->GetFace());
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepFace>& pzFace)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepFace*)", [&] {
        if (!OnVisitFace(pzFace))
            return;
        // Loops and all they hold come before the trimmed surface, so a visitor cannot count on
        // having seen the surface while it handles the edges.
        WalkRing(pzFace->GetLoopList(), [&](const KxmSmartPtr<KxmBrepLoop>& pz) { DoVisitUpToDown(pz); });
        // A trimmed surface is walked once per face on it.
        if (KxmSmartPtr<KxmBrepTSurface> pzTSurface = pzFace->GetTSurface())
            DoVisitUpToDown(pzTSurface);
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepTSurface>& pzTSurface)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepTSurface*)", [&] {
        if (!OnVisitTSurface(pzTSurface))
            return;
        // m_bSharedOnce is not consulted here, so a visitor that collects surfaces has to drop
        // repeats itself when several faces share one.
        if (KxmSmartPtr<KxmBrepSurface> pzSurface = pzTSurface->GetSurface())
            OnVisitSurface(pzSurface);
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepLoop>& pzLoop)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepLoop*)", [&] {
        if (!OnVisitLoop(pzLoop))
            return;
        WalkRing(pzLoop->GetTEdgeList(), [&](const KxmSmartPtr<KxmBrepTEdge>& pz) { DoVisitUpToDown(pz); });
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepTEdge*)", [&] {
        if (!OnVisitTEdge(pzTEdge))
            return;
        // UV geometry hangs on the trimmed edge, not on the shared edge, so it is visited for each
        // use that is walked, whether or not that use is the first.
        if (KxmSmartPtr<KxmBrepUVGeom> pzUVGeom = pzTEdge->GetUVGeom())
            OnVisitUVGeom(pzUVGeom);
        const KxmBrepTEdgeEdgeRUH& zEdgeRUH = pzTEdge->GetEdgeRUHForMoxInternalUse();
        // Under the rule, a false answer from OnVisitTEdge on the first use hides the edge
        // altogether, because a later use does not stand in for it.
        if (zEdgeRUH.IsAttached() && (!m_bSharedOnce || IsFirstUse(zEdgeRUH)))
            DoVisitUpToDown(pzTEdge->GetEdge());
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepEdge>& pzEdge)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepEdge*)", [&] {
        if (!OnVisitEdge(pzEdge))
            return;
        // Either end may be missing. When both trimmed vertices lie on one vertex, the rule lets
        // through the one that is first in the vertex's ring, which need not be the start.
        if (KxmSmartPtr<KxmBrepTVertex> pzStart = pzEdge->GetStartTVertex())
            DoVisitUpToDown(pzStart);
        if (KxmSmartPtr<KxmBrepTVertex> pzEnd = pzEdge->GetEndTVertex())
            DoVisitUpToDown(pzEnd);
        if (KxmSmartPtr<KxmBrepCurve> pzCurve = pzEdge->GetCurve())
            OnVisitCurve(pzCurve);
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepTVertex*)", [&] {
        if (!OnVisitTVertex(pzTVertex))
            return;
        const KxmBrepTVertexVertexRUH& zVertexRUH = pzTVertex->GetVertexRUHForMoxInternalUse();
        // Walking an edge once does not make its vertices unique: if three edges meet at a vertex,
        // each through its own trimmed vertex, the vertex would be walked three times without this
        // test.
        if (zVertexRUH.IsAttached() && (!m_bSharedOnce || IsFirstUse(zVertexRUH)))
            DoVisitUpToDown(pzTVertex->GetVertex());
    });
}

void KxmBrepVisitor::DoVisitUpToDown(const KxmSmartPtr<KxmBrepVertex>& pzVertex)
{
    KXU_GUARD("KxmBrepVisitor::DoVisitUpToDown(KxmBrepVertex*)", [&] {
        if (!OnVisitVertex(pzVertex))
            return;
        // A vertex without a point simply ends the branch.
        if (KxmSmartPtr<KxmBrepPoint> pzPoint = pzVertex->GetPoint())
            OnVisitPoint(pzPoint);
    });
}

} // namespace mox
