/*
 * Turns the NURBS surface under a trimmed surface and then brings everything that refers to its
 * (u, v) into line. ax_ReverseSurface stores the turned surface first, raises its modify numbers
 * and drops the meshes, then goes through the faces. For each face the loops are put in reverse
 * order, each uv-curve gets its new direction, boundary flag, 2D curve and gap mark, and the
 * trimmed faces change direction. The order matters, because the uv-curve steps read the surface
 * back through the uv-curve and need the turned one. Steps done before a failure are not undone.
 */
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"

#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"

#include "vuq_access/element_access/geometry_topology/st_FaceMeshUpkeep.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/curve/gm_Turn2DNbc.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <set>
#include <utility>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// These are the codes the caller sees. The face and uv-curve codes below go to the error log and
// are replaced on the way up. An illegal boundary flag under a turn in u is logged as 1 by
// st_GetTurnBoundaryStatusU, 2 by st_GetReverseBoundaryStatus, 6 by the uv-curve step and 11 by
// the face step, and is returned as 4.
enum : int {
    AX_REVSRF_RC_GEOMETRY = 1,
    AX_REVSRF_RC_TURN = 2,
    AX_REVSRF_RC_STORE = 3,
    AX_REVSRF_RC_FACE = 4,
    AX_REVSRF_RC_EXCEPTION = 99,
};

// A face's own steps.
enum : int { AX_REVFACE_RC_WALK = 1, AX_REVFACE_RC_UVC = 11 };

// The uv-curve step.
enum : int {
    AX_REVUVC_RC_TSUR = 2,
    AX_REVUVC_RC_SURFACE = 3,
    AX_REVUVC_RC_BOUNDARY = 6,
    AX_REVUVC_RC_COPY = 7,
    AX_REVUVC_RC_TURN = 8,
    AX_REVUVC_RC_STORE = 9,
    AX_REVUVC_RC_START_VERTEX = 21,
    AX_REVUVC_RC_LOOP = 22,
    AX_REVUVC_RC_FACE = 23,
    AX_REVUVC_RC_GAP = 24,
    AX_REVUVC_RC_GAP_CLEAR = 31,
    AX_REVUVC_RC_GAP_MARK = 32,
};

// Boundary-status codes of the mapping.
enum : int { AX_BND_ILLEGAL = 1, AX_BND_TURN = 4 };

// The loop, gap mark, uv-curve and face steps log under this name too; the code and the text tell
// which step failed.
const char* const s_acName = "ax_ReverseSurface";

// Sides and seams exchanged with u and v: 1..6 and 11..14.
int st_GetInverseBoundaryStatus(int iStatus, int* piTurned)
{
    // Indexed by the old flag; -1 marks the illegal flags 7 to 10. Flag 1 becomes 3 and 3 becomes
    // 1, 11 becomes 13 and 13 becomes 11, so the map is its own inverse and a second exchange
    // restores the flag.
    static const int aiMap[15] = {0, 3, 4, 1, 2, 6, 5, -1, -1, -1, -1, 13, 14, 11, 12};
    if (iStatus == -1 || iStatus == 0) {
        *piTurned = iStatus;
        return 0;
    }
    // The range is tested before the table is read, since a flag such as 15 would index past its
    // end.
    if (iStatus < 0 || iStatus > 14 || aiMap[iStatus] < 0)
        return ax_Fail("st_GetInverseBoundaryStatus", AX_BND_ILLEGAL, "Illegal value in boundary_status");
    *piTurned = aiMap[iStatus];
    return 0;
}

// u run backwards: the sides u = start and u = end change places.
int st_GetTurnBoundaryStatusU(int iStatus, int* piTurned)
{
    // Only 3 with 4 and 13 with 14 change places; the sides in v and the seams keep their flags.
    static const int aiMap[15] = {0, 1, 2, 4, 3, 5, 6, -1, -1, -1, -1, 11, 12, 14, 13};
    if (iStatus == -1 || iStatus == 0) {
        *piTurned = iStatus;
        return 0;
    }
    if (iStatus < 0 || iStatus > 14 || aiMap[iStatus] < 0)
        return ax_Fail("st_GetTurnBoundaryStatusU", AX_BND_ILLEGAL, "Illegal value in boundary_status");
    *piTurned = aiMap[iStatus];
    return 0;
}

// v run backwards: 1 with 2 and 11 with 12 change places, and the flags in u stay.
int st_GetTurnBoundaryStatusV(int iStatus, int* piTurned)
{
    static const int aiMap[15] = {0, 2, 1, 3, 4, 5, 6, -1, -1, -1, -1, 12, 11, 13, 14};
    if (iStatus == -1 || iStatus == 0) {
        *piTurned = iStatus;
        return 0;
    }
    if (iStatus < 0 || iStatus > 14 || aiMap[iStatus] < 0)
        return ax_Fail("st_GetTurnBoundaryStatusV", AX_BND_ILLEGAL, "Illegal value in boundary_status");
    *piTurned = aiMap[iStatus];
    return 0;
}

// Picks the table for the turn type; the codes 1, 2 and 3 tell which one refused the flag. Turn
// types outside 0 to 2 are already stopped in ax_ReverseSurface, where gm_TurnNbf fails before any
// uv-curve is reached.
int st_GetReverseBoundaryStatus(int iTurnType, int iStatus, int* piTurned)
{
    static const char* const acName = "st_GetReverseBoundaryStatus";
    switch (iTurnType) {
    case AX_REVERSE_EXCHANGE_UV:
        return st_GetInverseBoundaryStatus(iStatus, piTurned) == 0 ? 0
                                                                    : ax_Fail(acName, 1, "st_GetInverseBoundaryStatus");
    case AX_REVERSE_TURN_U:
        return st_GetTurnBoundaryStatusU(iStatus, piTurned) == 0 ? 0 : ax_Fail(acName, 2, "st_GetTurnBoundaryStatusU");
    case AX_REVERSE_TURN_V:
        return st_GetTurnBoundaryStatusV(iStatus, piTurned) == 0 ? 0 : ax_Fail(acName, 3, "st_GetTurnBoundaryStatusV");
    default: return ax_Fail(acName, AX_BND_TURN, "Invalid turn direction");
    }
}

// 1 and -1 change places; 0 (undetermined) stays.
int st_Negated(int iDirection)
{
    return iDirection == 1 ? -1 : (iDirection == -1 ? 1 : iDirection);
}

// A uv-curve that joins its loop again is numbered anew by the object
// model together with its edge and the edge's vertices; moving it within
// its loop must not change their ids.
class st_KeptIds {
public:
    // Must be made before the uv-curve leaves its list, while the old ids can still be read.
    // Without an edge, the uv-curve's own id is the only one kept. An edge that starts and ends in
    // the same vertex records it twice, which does no harm: the second entry finds the id already
    // restored.
    explicit st_KeptIds(AX_ELEMENT* pzUvc)
    {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz.IsNull() ? nullptr : pz->GetEdge();
        Keep(pzUvc);
        if (pzEdge.IsNull())
            return;
        Keep(vuq::st_HandleOf(pzEdge));
        Keep(vuq::st_HandleOf(pzEdge->GetStartVertex()));
        Keep(vuq::st_HandleOf(pzEdge->GetEndVertex()));
    }
    // Writes only the ids that have changed and stops at the first one that cannot be read or set.
    bool Restore() const
    {
        for (const auto& zId : m_vzId) {
            int32_t iNow = 0;
            if (ax_getidx(zId.first, &iNow) != 0)
                return false;
            if (iNow != zId.second && ax_setidx(zId.first, zId.second) != 0)
                return false;
        }
        return true;
    }

private:
    // A null element, or one whose id cannot be read, is passed over without a word, and Restore
    // then leaves it alone.
    void Keep(AX_ELEMENT* pzElement)
    {
        int32_t iId = 0;
        if (pzElement != nullptr && ax_getidx(pzElement, &iId) == 0)
            m_vzId.emplace_back(pzElement, iId);
    }
    // Borrowed handles, each with its old id; the elements must outlive this object.
    std::vector<std::pair<AX_ELEMENT*, int32_t>> m_vzId;
};

// The loop F, a, b, ..., L becomes F, L, ..., b, a: the uv-curve after F is
// moved after L until L follows F. Each move invalidates the loop's and its
// face's self-intersection marks and counts as a change of the face.
int st_ReverseLoopOrder(AX_ELEMENT* pzLoop)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!vuq::st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(s_acName, 1, "ax_GetAllElement");
    // One uv-curve, or two, read the same in either direction once the first is held fixed, so
    // there is nothing to move.
    if (vUvc.size() < 3)
        return 0;
    AX_ELEMENT* pzFirst = vUvc.front();
    AX_ELEMENT* pzLast = vUvc.back();
    // With F, a, b, L the first round moves a behind L, giving F, b, L, a. The second moves b
    // there, giving F, L, b, a, and the third finds L right after F and stops. A loop of n
    // uv-curves takes n - 2 moves.
    for (;;) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNextElement(pzFirst, AX_LIST_LOOP_UVC, &pzNext) != 0 || pzNext == nullptr)
            return ax_Fail(s_acName, 1, "ax_GetNextElement");
        // L itself is never moved, so it can serve both as the place to insert after and as the
        // sign of the end.
        if (pzNext == pzLast)
            break;
        const st_KeptIds zIds(pzNext);
        int fEmpty = 0;
        // The loop cannot run empty here, as F and L stay in it, so fEmpty is not looked at.
        if (ax_RemoveFromListUvc(pzNext, &fEmpty) != 0)
            return ax_Fail(s_acName, 1, "ax_RemoveFromListUvc");
        if (ax_InsertAfterUvc(pzLast, pzNext) != 0)
            return ax_Fail(s_acName, 2, "ax_InsertAfterUvc");
        if (!zIds.Restore())
            return ax_Fail(s_acName, 2, "ax_setidx");
    }
    return 0;
}

// A gap mark's (u, v) on the turned surface: the same point as before.
// False when the surface's parameter range cannot be read.
bool st_TurnedParameters(int iTurnType, const NF_SURFACE* pzTurned, double adUv[2])
{
    double dStart = 0.0, dEnd = 0.0;
    switch (iTurnType) {
    case AX_REVERSE_EXCHANGE_UV: std::swap(adUv[0], adUv[1]); return true;
    case AX_REVERSE_TURN_U:
        if (gm_GetSurfParamRange(pzTurned, &dStart, &dEnd, nullptr, nullptr) != 0)
            return false;
        // Mirrors u within the range: over [2, 5], u = 3 becomes 2 + 5 - 3 = 4. The range is read
        // from the turned surface, so this relies on the turn keeping the sum of its two ends.
        adUv[0] = dStart + dEnd - adUv[0];
        return true;
    case AX_REVERSE_TURN_V:
        if (gm_GetSurfParamRange(pzTurned, nullptr, nullptr, &dStart, &dEnd) != 0)
            return false;
        adUv[1] = dStart + dEnd - adUv[1];
        return true;
    default: return false;
    }
}

// The gap mark of the uv-curve's start vertex with its face is made again
// at the turned (u, v). A vertex that starts more than one uv-curve of the
// face (a seam, a loop through it twice) has one mark with the face, which
// is moved once: psetMoved holds the vertices done.
int st_ReverseGapMark(int iTurnType, AX_ELEMENT* pzUvc, const NF_SURFACE* pzTurned,
                      std::set<AX_ELEMENT*>* psetMoved)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(s_acName, AX_REVUVC_RC_START_VERTEX, "ax_GetUvcInfoInLoop");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetParentElement(pzUvc, AX_LIST_LOOP_UVC, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(s_acName, AX_REVUVC_RC_LOOP, "ax_GetUvcLoop");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(s_acName, AX_REVUVC_RC_FACE, "ax_GetLoopFace");
    // The insert both asks and records: its second is false for a vertex already seen in this
    // face. Moving a mark twice in u would take 0.2 to 0.8 and back to 0.2, which names another
    // point on the turned surface.
    if (pzVertex == nullptr || !psetMoved->insert(pzVertex).second)
        return 0;
    int bFound = 0;
    double dGap = 0.0;
    double adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, &dGap, adUv) != 0)
        return ax_Fail(s_acName, AX_REVUVC_RC_GAP, "ax_GetVertexSurfGap");
    // Having no mark with this face is an ordinary case and counts as success.
    if (bFound == 0)
        return 0;
    // Worked out before the old mark goes, so that a failure leaves it.
    if (!st_TurnedParameters(iTurnType, pzTurned, adUv))
        return ax_Fail(s_acName, AX_REVUVC_RC_GAP_MARK, "gm_GetSurfParamRange");
    if (ax_ClearVtxSurfGapAttr(pzVertex, pzFace) != 0)
        return ax_Fail(s_acName, AX_REVUVC_RC_GAP_CLEAR, "ax_ClearVtxSurfGapAttr");
    // The gap goes over unchanged, because the new (u, v) names the same surface point and the
    // vertex has not moved.
    if (ax_MarkVtxSurfGap(pzVertex, pzFace, dGap, adUv, nullptr) != 0)
        return ax_Fail(s_acName, AX_REVUVC_RC_GAP_MARK, "ax_MarkVtxSurfGap");
    return 0;
}

// Brings one uv-curve into line with the surface that ax_ReverseSurface has already stored:
// direction, boundary flag, 2D curve, then the gap mark of its start vertex. Must run exactly once
// per uv-curve and reversal, since a second run would negate the direction back.
int st_ReverseUvc(int iTurnType, AX_ELEMENT* pzUvc, std::set<AX_ELEMENT*>* psetMoved)
{
    KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz.IsNull() ? nullptr : pz->GetTSurface();
    if (pzTSur.IsNull())
        return ax_Fail(s_acName, AX_REVUVC_RC_TSUR, "ax_GetUvcTSur");
    KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
    // This is the turned surface, not the old one, as the trimmed surface leads to the holder that
    // was updated before the faces were visited.
    const NF_SURFACE* pzTurned = pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
    if (pzTurned == nullptr)
        return ax_Fail(s_acName, AX_REVUVC_RC_SURFACE, "ax_GetTSurGeometryPtr");

    pz->SetDirectionForVuqInternalUse(st_Negated(pz->GetDirectionForVuqInternalUse()));
    int iBoundary = 0;
    if (st_GetReverseBoundaryStatus(iTurnType, pz->GetBoundaryForVuqInternalUse(), &iBoundary) != 0)
        return ax_Fail(s_acName, AX_REVUVC_RC_BOUNDARY, "st_GetReverseBoundaryStatus");
    pz->SetBoundaryForVuqInternalUse(iBoundary);

    KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pz->GetUVGeom();
    // A uv-curve without a UV geometry is accepted and skips this step; one that has the holder
    // but no 2D curve in it is a failure.
    if (!pzUVGeom.IsNull()) {
        const NW_CURVE* pz2D = pzUVGeom->GetUVCurveForVuqInternalUse();
        if (pz2D == nullptr)
            return ax_Fail(s_acName, AX_REVUVC_RC_COPY, "ax_CopyUvgGeometry");
        NW_CURVE* pzTurned2D = nullptr;
        // The result is a new curve; the old one is only read, so a failed turn leaves the holder
        // as it was.
        if (gm_Turn2DNbc(pzTurned, iTurnType, pz2D, &pzTurned2D) != 0)
            return ax_Fail(s_acName, AX_REVUVC_RC_TURN, "gm_Turn2DNbc");
        // The holder takes the record; its 3D side stays.
        pzUVGeom->SetUVCurveForVuqInternalUse(pzTurned2D);
    }
    // Its start vertex is read after the direction was turned.
    return st_ReverseGapMark(iTurnType, pzUvc, pzTurned, psetMoved);
}

int st_ReverseFace(AX_ELEMENT* pzFace, int iTurnType)
{
    std::vector<AX_ELEMENT*> vLoop, vUvc, vTFace;
    // One set for the whole face, so a vertex shared by two of its loops is also moved once. It
    // must not outlive the face, because the vertex's mark with another face is a mark of its own.
    std::set<AX_ELEMENT*> setMoved;
    if (!vuq::st_ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(s_acName, AX_REVFACE_RC_WALK, "ax_DoForAll(loops)");
    for (AX_ELEMENT* pzLoop : vLoop) {
        // A failed reordering ends the face before any of this loop's uv-curves is turned.
        if (st_ReverseLoopOrder(pzLoop) != 0)
            return ax_Fail(s_acName, AX_REVFACE_RC_WALK, "st_ReverseLoopOrder");
        if (!vuq::st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(s_acName, AX_REVFACE_RC_WALK, "ax_DoForAll(uv-curves)");
        for (AX_ELEMENT* pzUvc : vUvc)
            if (st_ReverseUvc(iTurnType, pzUvc, &setMoved) != 0)
                return ax_Fail(s_acName, AX_REVFACE_RC_UVC, "st_ReverseUvc");
    }
    if (!vuq::st_ListOf(pzFace, AX_LIST_FACE_TFACE, &vTFace))
        return ax_Fail(s_acName, AX_REVFACE_RC_WALK, "ax_DoForAll(trimmed faces)");
    for (AX_ELEMENT* pzTFace : vTFace) {
        KxmSmartPtr<mox::KxmBrepTFace> pz = vuq::st_BrepOf<mox::KxmBrepTFace>(pzTFace);
        if (pz.IsNull())
            return ax_Fail(s_acName, AX_REVFACE_RC_WALK, "st_ReverseDirectionFlagOfTFace");
        // Makes up for the turned normal: a use of direction 1 becomes -1 and the reverse, while 0
        // stays 0.
        pz->SetDirectionForVuqInternalUse(st_Negated(pz->GetDirectionForVuqInternalUse()));
    }
    return 0;
}

} // namespace

int ax_ReverseSurface(int iTurnType, AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_REVSRF_RC_EXCEPTION), [&] {
        // A null at any link of this chain is passed on to the next, so a null, wrong-kind or
        // deleted handle and a surface without geometry all end in the one test below.
        KxmSmartPtr<mox::KxmBrepTSurface> pz = vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
        KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pz.IsNull() ? nullptr : pz->GetSurface();
        const NF_SURFACE* pzNurbs = pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
        if (pzNurbs == nullptr)
            return ax_Fail(s_acName, AX_REVSRF_RC_GEOMETRY, "ax_GetSurfGeometryPtr");
        NF_SURFACE* pzTurned = nullptr;
        // Builds a new record and only reads the old one, so up to here a failure leaves the model
        // untouched. An invalid turn type ends here as well.
        if (gm_TurnNbf(iTurnType, pzNurbs, &pzTurned) != 0)
            return ax_Fail(s_acName, AX_REVSRF_RC_TURN, "gm_TurnNbf");
        // The holder takes the turned record and announces the change.
        pzSurface->SetSurfaceForVuqInternalUse(pzTurned);
        // Both modify numbers go up by one for each reversal, whatever the number of faces.
        pzSurface->SetModifyNumbersForVuqInternalUse(pzSurface->GetModifyNumberForVuqInternalUse() + 1,
                                                     pzSurface->GetAllModifyNumberForVuqInternalUse() + 1);
        // The meshes of the surface and its faces hold the old uv and, under
        // a use of direction 0, the old normal.
        if (st_mesh::DropOnSurface(pzTSur) != 0)
            return ax_Fail(s_acName, AX_REVSRF_RC_STORE, "st_mesh::DropOnSurface");
        std::vector<AX_ELEMENT*> vFace;
        if (!vuq::st_ListOf(pzTSur, AX_LIST_TSUR_FACE, &vFace))
            return ax_Fail(s_acName, AX_REVSRF_RC_FACE, "ax_DoForAll(faces)");
        // The turned surface has to be stored by now, because st_ReverseUvc and
        // st_TurnedParameters work from it. The first face that fails ends the walk.
        for (AX_ELEMENT* pzFace : vFace)
            if (st_ReverseFace(pzFace, iTurnType) != 0)
                return ax_Fail(s_acName, AX_REVSRF_RC_FACE, "st_ReverseFace");
        return 0;
    });
}

int ax_InvertSurface(AX_ELEMENT* pzTSur)
{
    return ax_ReverseSurface(AX_REVERSE_EXCHANGE_UV, pzTSur);
}
