/*
 * Splits a vertex into two new ones at two given points. Each non-degenerate edge end at the
 * vertex is assigned to one point, and the corners of the loops there are recorded as pairs of
 * neighbouring edge ends. A corner whose ends go to different points needs a connecting edge,
 * either one already there or a new straight one. Tests may refuse the split, and changes chosen
 * during classification wait in a Deferred record until the tests have passed. Then the vertices
 * are made, ends relinked, loops completed, curves trimmed and leftovers at the old vertex dealt
 * with.
 */
#include "vuq_topology/seam_pole/ax_SplitVertex.h"

#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtfueg.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_geometry/check/routine_entry/ax_GetSurfaceDegenPoints.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/vertex_terminal/hl_IsNeedToFitEdgeTerminalToCoord.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

const char* const DRIVER = "st_SplitVertexByInsertEdgeOrChangeVertexRelation";
constexpr double RAD_TO_DEG = 57.29577951308232;
constexpr double PI = 3.14159265358979323846;

using P3 = std::array<double, 3>;

// A curve's stored open/closed flag, put back on leaving: the decisions
// here must not leave a changed flag on a vertex they do not split.
class CurveFlagGuard {
public:
    // A null curve is accepted: the flag is then 0 and the destructor writes nothing. The curve is
    // borrowed and has to outlive the guard.
    explicit CurveFlagGuard(NW_CURVE* pz) : m_pz(pz), m_iFlag(pz != nullptr ? pz->clsflg : 0) {}
    ~CurveFlagGuard()
    {
        if (m_pz != nullptr)
            m_pz->clsflg = m_iFlag;
    }
    // A copy would write the flag back a second time, possibly after it had been set anew.
    CurveFlagGuard(const CurveFlagGuard&) = delete;
    CurveFlagGuard& operator=(const CurveFlagGuard&) = delete;

private:
    NW_CURVE* m_pz;
    int32_t m_iFlag;
};

struct CurveFree {
    // The pointer comes by value, so nwFreNbs gets the address of a local copy. The same deleter
    // serves CurvePtr and the shared_ptr of a pending refit.
    void operator()(NW_CURVE* pz) const { nwFreNbs(&pz); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
P3 Cross(const double* a, const double* b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(const double* a) { return std::sqrt(Dot(a, a)); }

// An edge end: survives the re-creation of its vertex-edge use.
struct EdgeEnd {
    AX_ELEMENT* pzEdge;
    // An edge closed on the vertex has two ends there that share pzEdge and differ only in this
    // number, so a comparison needs both fields.
    int iConnection;  // 1 start, 2 end
    bool operator==(const EdgeEnd& z) const { return pzEdge == z.pzEdge && iConnection == z.iConnection; }
};

// A refit of an edge curve's terminal decided by the pole rule; applied
// only once every refusal test has passed.
struct PendingRefit {
    AX_ELEMENT* pzCurve;
    // Held here until the driver hands it to ax_ReplaceCurveGeometry. When the split is refused,
    // the curve is freed together with the record.
    std::shared_ptr<NW_CURVE> pzNew;
};

// A vertex-surface gap computed by the out-of-face test; stored only once
// the split goes ahead.
struct PendingGap {
    // Only the face is kept. The vertex is the one being split, and the driver passes none of the
    // values measured earlier on to ax_SetVertexSurfGap.
    AX_ELEMENT* pzFace;
};

// The UV-3D gap mark that the bad-edge test of the pole rule writes on an
// edge: put back at once, written again once the split goes ahead.
struct PendingMark {
    AX_ELEMENT* pzEdge;
    int iValue;  // AX_GAP_NONE removes the mark
};

// What the classification decided to change, held back until every
// refusal test has passed.
struct Deferred {
    // Both lists keep the order in which classification found the changes. The driver writes the
    // marks first and replaces the curves after them.
    std::vector<PendingRefit> vRefit;
    std::vector<PendingMark> vMark;
};

// av[0] holds the edge ends that go to the first new point, av[1] those that go to the second.
// dMove is the widest tolerance that was needed to see a point as lying on an edge, -1 when none
// was widened; st_TrimEdge uses it as its reach. bMoreThanTwo is set when one of the edges carries
// more than two UV curves.
struct Classification {
    std::vector<EdgeEnd> av[2];
    double dMove = -1.0;
    int bMoreThanTwo = 0;
    Deferred zDeferred;
};

// The curve's range runs from knot[order - 1] to knot[number of control points]. With order 4 and
// 6 control points these are knot[3] and knot[6] of 10 knots. Every connection other than 1 gives
// the end.
double ParamAt(const NW_CURVE* pz, int iConnection)
{
    return iConnection == 1 ? pz->knot[pz->mord - 1] : pz->knot[pz->ncpnt];
}

// The geometry is the model's own curve, not a copy: callers must not free it, and those that
// touch its flag put it back through CurveFlagGuard. Code 1 means no curve element, 2 no geometry.
int st_EdgeCurve(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzCurve, NW_CURVE** ppz)
{
    *ppz = nullptr;
    if (ax_GetEdgeCurve(pzEdge, ppzCurve) != 0 || *ppzCurve == nullptr)
        return 1;
    if (ax_GetCurveGeometryPtr(*ppzCurve, ppz) != 0 || *ppz == nullptr)
        return 2;
    return 0;
}

// Asks the flag of the edge's 3D curve. This is a different question from ax_CheckUvcDegen, which
// is put to a single UV curve, and the two can disagree on one edge; st_RemoveDegenEdgeNotOnPole
// warns about that.
int st_IsEdgeDegenerate(AX_ELEMENT* pzEdge, int* pbDegen)
{
    AX_ELEMENT* pzCurve = nullptr;
    int iFlag = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ax_GetCurveDegenFlag(pzCurve, &iFlag) != 0)
        return 1;
    *pbDegen = iFlag != 0 ? 1 : 0;
    return 0;
}

// A query that succeeds but yields no use is reported as a failure too, so callers need to test
// the result only once.
int st_VxeOf(const EdgeEnd& z, AX_ELEMENT** ppzVxe)
{
    *ppzVxe = nullptr;
    const int iRc = z.iConnection == 1 ? ax_GetEdgeStartVtxEdg(z.pzEdge, ppzVxe) : ax_GetEdgeEndVtxEdg(z.pzEdge, ppzVxe);
    return iRc != 0 || *ppzVxe == nullptr ? 1 : 0;
}

// Return codes are ignored because a null result already says that there is no vertex. Two failed
// calls compare equal, so callers that compare vertices have to keep null in mind.
AX_ELEMENT* st_VertexOf(AX_ELEMENT* pzEdge, int iConnection)
{
    AX_ELEMENT* p = nullptr;
    if (iConnection == 1)
        ax_GetEdgeStartVertex(pzEdge, &p);
    else
        ax_GetEdgeEndVertex(pzEdge, &p);
    return p;
}

// The vertex at which the UV curve starts (bStart) or ends in its loop.
AX_ELEMENT* st_LoopVertex(AX_ELEMENT* pzUvc, bool bStart)
{
    AX_ELEMENT* pzEdge = nullptr;
    int iDir = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return nullptr;
    // A UV curve with direction 1 runs like its edge, so its loop start is the edge's start. With
    // direction -1 and bStart true the comparison is false and end 2 is taken, since the loop
    // enters the edge from its end.
    return st_VertexOf(pzEdge, (iDir == 1) == bStart ? 1 : 2);
}

// Returns -1 for a null element or an id that cannot be read. It is also called with faces,
// although the parameter is named for a vertex.
int st_IdOf(AX_ELEMENT* pzVertex)
{
    int32_t i = -1;
    if (pzVertex == nullptr || ax_getidx(pzVertex, &i) != 0)
        return -1;
    return static_cast<int>(i);
}

// ---- Tests before a split ----

int st_IsDegenEdgeNotOnPole(AX_ELEMENT* pzUvc, int* pbNotOnPole)
{
    *pbNotOnPole = 0;
    // Flag 0 means not on a pole, and every other value except -1 counts as on one. For -1 the
    // loop type decides: type 2 counts as on a pole, all others do not. Callers test first that
    // the UV curve is degenerate or combine both answers, because this function does not look at
    // that.
    int iBnd = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
        return ax_Fail("st_IsDegenEdgeNotOnPole", 11, "ax_GetUvcBndFlag");
    if (iBnd == 0) {
        *pbNotOnPole = 1;
    } else if (iBnd == -1) {
        AX_ELEMENT* pzLoop = nullptr;
        int iType = -1;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopType(pzLoop, &iType) != 0)
            return ax_Fail("st_IsDegenEdgeNotOnPole", 12, "ax_GetLoopType");
        *pbNotOnPole = iType != 2 ? 1 : 0;
    }
    return 0;
}

// Goes through every corner that the loops form at the vertex: for each non-degenerate edge and
// each of its UV curves it pairs the curve with its non-degenerate neighbour on the side that
// touches the vertex. ax_CheckSplitVertex then tells whether the loop meets itself, and the answer
// counts only if it names this very corner. The driver uses the result only where a new edge would
// have to be inserted.
int st_IsRelatedLoopSelfIntAtVertex(AX_ELEMENT* pzVertex, int* pbFlag)
{
    const char* const acName = "st_IsRelatedLoopSelfIntAtVertex";
    *pbFlag = 0;
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllNonDegenEdgesAroundVertex");
    // The array is copied and released before the loop, so that the many early returns below have
    // nothing to free.
    std::vector<AX_ELEMENT*> vEdge;
    for (int i = 0; apzEdge != nullptr && i < nEdge; ++i)
        vEdge.push_back(apzEdge[i]);
    ax_free(reinterpret_cast<void**>(&apzEdge));
    for (AX_ELEMENT* pzEdge : vEdge) {
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
            return ax_Fail(acName, 21, "edge UV curves");
        for (AX_ELEMENT* pzUvc : vUvc) {
            int bDegen = 0;
            if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
                return ax_Fail(acName, 22, "ax_CheckUvcDegen");
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
                return ax_Fail(acName, 23, "ax_GetUvcLoop");
            std::vector<AX_ELEMENT*> vLoopUvc;
            // A loop with fewer than two UV curves has no corner made of two different curves, so
            // there is no pair to ask about.
            if (bDegen || pzLoop == nullptr || !st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vLoopUvc) ||
                vLoopUvc.size() < 2)
                continue;
            // Both sides are looked at, because a UV curve on an edge closed at the vertex touches
            // it with its start and its end.
            for (int iSide = 0; iSide < 2; ++iSide) {
                if (st_LoopVertex(pzUvc, iSide == 0) != pzVertex)
                    continue;
                AX_ELEMENT* pzOther = nullptr;
                const int iRc = iSide == 0 ? ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzOther)
                                           : ax_GetNonDegenUvcNextInLoop(pzUvc, &pzOther);
                if (iRc != 0 || pzOther == nullptr)
                    return ax_Fail(acName, 31, "non-degenerate neighbour");
                AX_ELEMENT* pzPrev = iSide == 0 ? pzOther : pzUvc;
                AX_ELEMENT* pzNext = iSide == 0 ? pzUvc : pzOther;
                int bFound = 0;
                AX_ELEMENT *pzOp = nullptr, *pzOu = nullptr, *pzIp = nullptr, *pzIu = nullptr;
                if (ax_CheckSplitVertex(pzLoop, pzNext, pzPrev, &bFound, &pzOp, &pzOu, &pzIp, &pzIu) != 0)
                    return ax_Fail(acName, 32, "ax_CheckSplitVertex");
                // The reported places may lie elsewhere in the loop. Only a match of both members,
                // previous and next, with one of the two reported pairs concerns the vertex being
                // split.
                if (bFound && ((pzOp == pzPrev && pzOu == pzNext) || (pzIp == pzPrev && pzIu == pzNext))) {
                    *pbFlag = 1;
                    return 0;
                }
            }
        }
    }
    return 0;
}

// Whether an entry's loop passes along the connecting edge.
bool st_TakesPart(const RELATED_FACE_ENTRY& z) { return z.iNewId1 != z.iNewId2; }

// The face is found through the first UV curve's loop, so the entry has to be intact. Null covers
// a failed query as well as a loop without a face.
AX_ELEMENT* st_FaceOf(const RELATED_FACE_ENTRY& z)
{
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcLoop(z.pzUvc1, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

// Answers whether one of the new points is closer than t0 to a point where a surface of a loop
// along the connecting edge collapses. The driver refuses nothing on this answer alone: it only
// turns on the out-of-face test when the caller did not ask for it.
int st_IsVtxNearPole(const double adTol[3], double t0, const SPLIT_VERTEX_DATA* pz, int* pbFlag)
{
    const char* const acName = "st_IsVtxNearPole";
    *pbFlag = 0;
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& z = pz->azEntry[i];
        if (!st_TakesPart(z))
            continue;
        AX_ELEMENT* pzFace = st_FaceOf(z);
        if (pzFace == nullptr)
            return ax_Fail(acName, 11, "face");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "surface");
        int iU = -1, iV = -1;
        if (ac_GetNbfPoleFlags(pzSurface, &iU, &iV) != 0)
            return ax_Fail(acName, 13, "ac_GetNbfPoleFlags");
        // A stored flag of -1 gives no answer yet, so the surface itself is examined. Without
        // poles in either direction the face is passed over.
        if ((iU == -1 || iV == -1) && gm_CheckNbfPole(adTol, pzSurface, &iU, &iV) != 0)
            return ax_Fail(acName, 14, "gm_CheckNbfPole");
        if (iU <= 0 && iV <= 0)
            continue;
        int32_t n = 0;
        int32_t aiFlag[4] = {0, 0, 0, 0};
        double aadPoint[4][3];
        if (ax_GetSurfaceDegenPoints2(adTol, pzSurface, iU, iV, 0, &n, aiFlag, aadPoint) != 0)
            return ax_Fail(acName, 15, "ax_GetSurfaceDegenPoints2");
        // The second bound keeps the index inside the local arrays, whatever count is returned.
        for (int k = 0; k < n && k < 4; ++k)
            if (Dist(aadPoint[k], pz->adPoint1) < t0 || Dist(aadPoint[k], pz->adPoint2) < t0) {
                *pbFlag = 1;
                return 0;
            }
    }
    return 0;
}

// The gap of the vertex to a face's surface and its parameters: the stored
// record, else computed here without storing it.
int st_VertexGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double* pdGap, double adUv[2], bool* pbComputed)
{
    *pbComputed = false;
    int bFound = 0;
    // The stored record is preferred. Otherwise the vertex is projected on the surface and
    // pbComputed tells the caller, who decides what becomes of it: the out-of-face test notes the
    // face for storing later, the other callers use the value and drop it.
    if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, pdGap, adUv) == 0 && bFound)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    double adXyz[3], adFoot[3];
    int iStatus = 0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
        ax_GetVertexGeometry(pzVertex, adXyz) != 0 ||
        nfSfPrp0(pzSurface, adXyz, adFoot, &adUv[0], &adUv[1], pdGap, &iStatus) != 0)
        return 1;
    *pbComputed = true;
    return 0;
}

// Works in two passes. The first measures the old vertex against the faces of all entries and
// keeps the largest gap g as well as the foot parameters. The second projects both new points on
// the surfaces of the loops that need the connecting edge and sets the flag when one is farther
// off than both t0 and g, so a vertex that was already loose does not block its own split.
int st_IsNewPointOutOfFace(const double adTol[3], double t0, const SPLIT_VERTEX_DATA* pz,
                           std::vector<PendingGap>* pvGap, int* pbFlag)
{
    const char* const acName = "st_IsNewPointOutOfFace";
    *pbFlag = 0;
    double g = -1.0;
    // Foot parameters of the old vertex by entry. They serve as starting values for the
    // projections of the new points, which lie near it.
    std::vector<std::array<double, 2>> vUv(static_cast<size_t>(pz->nEntry), {0.0, 0.0});
    for (int i = 0; i < pz->nEntry; ++i) {
        AX_ELEMENT* pzFace = st_FaceOf(pz->azEntry[i]);
        if (pzFace == nullptr)
            return ax_Fail(acName, 11, "face");
        double d = 0.0;
        bool bComputed = false;
        if (st_VertexGap(pz->pzVertex, pzFace, &d, vUv[static_cast<size_t>(i)].data(), &bComputed) != 0)
            return ax_Fail(acName, 12, "vertex-surface gap");
        if (bComputed)
            pvGap->push_back({pzFace});
        g = std::max(g, d);
    }
    // A vertex without loop corners, for instance one with wire edges alone, has no face to leave.
    if (pz->nEntry == 0 || g < 0.0)
        return 0;
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& z = pz->azEntry[i];
        if (!st_TakesPart(z))
            continue;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(st_FaceOf(z), &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 13, "surface");
        for (const double* adP : {pz->adPoint1, pz->adPoint2}) {
            double adFoot[3], u = 0.0, v = 0.0, dL = 0.0;
            int iStatus = 0;
            const auto& uv = vUv[static_cast<size_t>(i)];
            if (gm_SfPrp1(pzSurface, adP, uv[0], uv[1], adFoot, &u, &v, &dL, &iStatus) != 0)
                continue;  // nothing found
            if (dL < t0)
                continue;
            double adS[3], adSu[3], adSv[3];
            if (nfSfVect(pzSurface, u, v, 3, adS, adSu, adSv) != 0)
                return ax_Fail(acName, 21, "nfSfVect");
            P3 n = Cross(adSu, adSv);
            const double dN = Norm(n.data());
            const double adK[3] = {adP[0] - adFoot[0], adP[1] - adFoot[1], adP[2] - adFoot[2]};
            // Without a usable normal or a measurable offset no direction can be compared, so the
            // point is passed over.
            if (dN < adTol[1] || Norm(adK) < adTol[1])
                continue;
            const double dH = Dot(adK, n.data()) / dN;
            if (dH >= adTol[1] && (dH > dL || dH > t0))
                continue;  // above the surface
            // Take t0 = 0.01 and g = 0.02. A point 0.05 past the surface's border, level with it,
            // has height 0 and distance 0.05 and sets the flag. At a distance of 0.015 it does
            // not, because the old vertex was already allowed 0.02.
            if (dL > std::max(t0, g)) {
                *pbFlag = 1;
                return 0;
            }
        }
    }
    return 0;
}

// The curve of an edge end, its terminal there fitted to the point when
// needed; the caller owns it.
int st_GetOriginalOrFittedCurve(const double adTol[3], double t0, const EdgeEnd& z, const double adPoint[3],
                                CurvePtr* ppz)
{
    if (z.iConnection != 1 && z.iConnection != 2)
        return ax_Fail("st_GetOriginalOrFittedCurve", -1, "AX_CONNECTION is unknown");
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzGeom = nullptr;
    if (st_EdgeCurve(z.pzEdge, &pzCurve, &pzGeom) != 0)
        return ax_Fail("st_GetOriginalOrFittedCurve", 1, "edge curve");
    int bNeed = 0;
    // Only the end at the vertex being split gets a target. The null for the other end leaves that
    // terminal out of the fitting.
    const double* adS = z.iConnection == 1 ? adPoint : nullptr;
    const double* adE = z.iConnection == 2 ? adPoint : nullptr;
    if (hl_IsNeedToFitEdgeTerminalToCoord(adTol, t0, z.pzEdge, adS, adE, 0, &bNeed) != 0)
        return ax_Fail("st_GetOriginalOrFittedCurve", 2, "hl_IsNeedToFitEdgeTerminalToCoord");
    NW_CURVE* pzNew = nullptr;
    // Even when nothing has to be fitted the model's curve is copied, so that the caller can free
    // the result in both cases.
    const int iRc = bNeed ? ax_ftcvvx(adTol, pzGeom, adS, adE, &pzNew) : nwCpyNbs(pzGeom, &pzNew);
    if (iRc != 0 || pzNew == nullptr) {
        nwFreNbs(&pzNew);
        return ax_Fail("st_GetOriginalOrFittedCurve", 3, bNeed ? "ax_ftcvvx" : "nwCpyNbs");
    }
    ppz->reset(pzNew);
    return 0;
}

// Whether the two curves cross away from their ends at the vertex.
int st_CrossApartFromVertex(double dTol1, double dTol2, NW_CURVE* pzA, int iConnA, NW_CURVE* pzB, int iConnB,
                            double dKeep, int* pbCross)
{
    *pbCross = 0;
    const ConnectionFlags zFlags{{0, 0, 0, 0}};
    int32_t n = 0;
    double* adPair = nullptr;
    // The result holds one pair of parameters per crossing: index 2k belongs to the first curve
    // and 2k + 1 to the second.
    if (gm_CheckIntersectionOf2Curves2(dTol1, dTol2, pzA, pzB, zFlags, 0, &n, &adPair) != 0)
        return 1;
    const double tA = ParamAt(pzA, iConnA), tB = ParamAt(pzB, iConnB);
    for (int32_t k = 0; k < n && !*pbCross; ++k) {
        double adPa[3], adPb[3], adEa[3], adEb[3];
        if (nwGtPtVc(nullptr, 0, adPair[2 * k], pzA, adPa, nullptr, nullptr) != 0 ||
            nwGtPtVc(nullptr, 0, tA, pzA, adEa, nullptr, nullptr) != 0 ||
            nwGtPtVc(nullptr, 0, adPair[2 * k + 1], pzB, adPb, nullptr, nullptr) != 0 ||
            nwGtPtVc(nullptr, 0, tB, pzB, adEb, nullptr, nullptr) != 0)
            continue;
        // The curves come together near the vertex anyway, so a crossing counts only if it is
        // farther than dKeep from both terminals. With dKeep = 0.01 a crossing 0.005 from one
        // terminal is ignored, even if it is 0.5 from the other.
        if (Dist(adPa, adEa) > dKeep && Dist(adPb, adEb) > dKeep)
            *pbCross = 1;
    }
    void* pv = adPair;
    ax_free(&pv);
    return 0;
}

// Compares the face lists of both edges. When one list cannot be read the answer is no, which
// leaves the pair in the intersection test. Null entries never match each other, and both arrays
// are released whatever happened.
bool st_ShareFace(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
{
    int nA = 0, nB = 0;
    AX_ELEMENT** apzA = nullptr;
    AX_ELEMENT** apzB = nullptr;
    bool bShare = false;
    if (ax_GetEdgeAllFace(pzA, &nA, &apzA) == 0 && ax_GetEdgeAllFace(pzB, &nB, &apzB) == 0)
        for (int i = 0; i < nA && !bShare; ++i)
            for (int j = 0; j < nB && !bShare; ++j)
                bShare = apzA[i] != nullptr && apzA[i] == apzB[j];
    ax_free(reinterpret_cast<void**>(&apzA));
    ax_free(reinterpret_cast<void**>(&apzB));
    return bShare;
}

// Compares every end that goes to the first point with every end that goes to the second. Pairs
// with a common face are left out, and so are the connecting edge and an edge paired with itself.
// Neighbours in one loop are the business of st_IsExistSelfIntersectLoop.
int st_IsIntersect2EdgesNotRelatedToSameFace(const double adTol[3], double t0, const Classification& zc,
                                             const SPLIT_VERTEX_DATA* pz, int* pbFlag)
{
    *pbFlag = 0;
    for (const EdgeEnd& a : zc.av[0])
        for (const EdgeEnd& b : zc.av[1]) {
            if (a.pzEdge == b.pzEdge || a.pzEdge == pz->pzConnect || b.pzEdge == pz->pzConnect ||
                st_ShareFace(a.pzEdge, b.pzEdge))
                continue;
            // The curves are taken as they would run to their new points, not as they run now, so
            // the test sees the state after the split.
            CurvePtr pzA, pzB;
            if (st_GetOriginalOrFittedCurve(adTol, t0, a, pz->adPoint1, &pzA) != 0 ||
                st_GetOriginalOrFittedCurve(adTol, t0, b, pz->adPoint2, &pzB) != 0)
                return ax_Fail("st_IsIntersect2EdgesNotRelatedToSameFace", 1, "st_GetOriginalOrFittedCurve");
            int bCross = 0;
            if (st_CrossApartFromVertex(t0, t0, pzA.get(), a.iConnection, pzB.get(), b.iConnection, t0, &bCross) != 0)
                return ax_Fail("st_IsIntersect2EdgesNotRelatedToSameFace", 2, "gm_CheckIntersectionOf2Curves2");
            if (bCross) {
                *pbFlag = 1;
                return 0;
            }
        }
    return 0;
}

// Every id other than the first new one gives the second point, so only the two ids from aiNewId
// make sense here.
const double* st_PointOfId(const SPLIT_VERTEX_DATA* pz, int iId)
{
    return iId == pz->aiNewId[0] ? pz->adPoint1 : pz->adPoint2;
}

// Looks at the two neighbouring edges of each corner that the split pulls apart and reports a
// crossing away from the vertex. A corner made by a single edge or a single UV curve has no second
// curve to cross and is skipped.
int st_IsExistSelfIntersectLoop(const double adTol[3], double t0, const SPLIT_VERTEX_DATA* pz, int* pbFlag)
{
    *pbFlag = 0;
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& z = pz->azEntry[i];
        if (!st_TakesPart(z) || z.pzUvc1 == z.pzUvc2 || z.pzEdge1 == z.pzEdge2)
            continue;
        CurvePtr pzA, pzB;
        if (st_GetOriginalOrFittedCurve(adTol, t0, {z.pzEdge1, z.iConnection1}, st_PointOfId(pz, z.iNewId1), &pzA) !=
                0 ||
            st_GetOriginalOrFittedCurve(adTol, t0, {z.pzEdge2, z.iConnection2}, st_PointOfId(pz, z.iNewId2), &pzB) != 0)
            return ax_Fail("st_IsExistSelfIntersectLoop", 1, "st_GetOriginalOrFittedCurve");
        int bCross = 0;
        // The zone left out grows with the distance of the new points. With the points 0.3 apart
        // and t0 = 0.01, crossings within 0.3 of a terminal do not count, because the connecting
        // edge will change the loop there.
        if (st_CrossApartFromVertex(t0, 5.0 * t0, pzA.get(), z.iConnection1, pzB.get(), z.iConnection2,
                                    std::max(t0, Dist(pz->adPoint1, pz->adPoint2)), &bCross) != 0)
            return ax_Fail("st_IsExistSelfIntersectLoop", 2, "gm_CheckIntersectionOf2Curves2");
        if (bCross) {
            *pbFlag = 1;
            return 0;
        }
    }
    return 0;
}

// Terminal point at the end and the unit direction into the edge there.
int st_TerminalAndDirection(const double adTol[3], const EdgeEnd& z, P3* pP, P3* pD, P3* pMid, double* pdLength)
{
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pz = nullptr;
    if (st_EdgeCurve(z.pzEdge, &pzCurve, &pz) != 0)
        return 11;
    if (z.iConnection != 1 && z.iConnection != 2)
        return ax_Fail("st_IsAtRiskOfSelfIntersectLoopByInsertEdge", 15, "cannot get VxeConnection");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adD[3];
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    if (nwGtPtVc(&zTol, 1, ParamAt(pz, z.iConnection), pz, pP->data(), adD, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, 0.5 * (t0 + t1), pz, pMid->data(), nullptr, nullptr) != 0)
        return 12;
    // The derivative points along the parameter. At the end of the curve it is turned round, so
    // that the direction leads from the vertex into the edge at either end.
    const double s = z.iConnection == 1 ? 1.0 : -1.0;
    const double dN = Norm(adD);
    // A vanishing derivative gives no direction to divide by, so the caller gets an error.
    if (dN <= 0.0)
        return 13;
    *pD = {s * adD[0] / dN, s * adD[1] / dN, s * adD[2] / dN};
    // A chord sum bounds the length from below well enough for the short test.
    double dLen = 0.0, adPrev[3];
    nwGtPtVc(&zTol, 0, t0, pz, adPrev, nullptr, nullptr);
    // Sixteen chords over equal parameter steps. On a straight curve their sum is the length
    // itself, on a bent one slightly less, which can only make the caller skip an edge sooner.
    for (int k = 1; k <= 16; ++k) {
        double adQ[3];
        nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * k / 16.0, pz, adQ, nullptr, nullptr);
        dLen += Dist(adPrev, adQ);
        std::copy(adQ, adQ + 3, adPrev);
    }
    *pdLength = dLen;
    return 0;
}

// Signed angle of a from ref in the plane with normal w, in (-pi, pi].
double SignedAngle(const P3& ref, const P3& a, const P3& w)
{
    // With ref along x, a along y and w along z, the cross product is z and the result atan2(1, 0)
    // = pi/2. With a along -y it is -pi/2. Turning w round changes the sign.
    const P3 c = Cross(ref.data(), a.data());
    return std::atan2(Dot(c.data(), w.data()), Dot(ref.data(), a.data()));
}

// Looks for a corner where the connecting edge would leave on one side of the first edge while the
// second edge runs off on the other side, so that the second would have to cross the first. Only
// short connecting edges and clearly longer, diverging neighbours are examined. Corners without a
// definite plane or direction are passed over.
int st_IsAtRiskOfSelfIntersectLoopByInsertEdge(const double adTol[3], double t0, const SPLIT_VERTEX_DATA* pz,
                                               int* pbFlag)
{
    *pbFlag = 0;
    double dTol5 = 0.0;
    if (ax_GetTolByIndex(5, &dTol5) != 0)
        return ax_Fail("st_IsAtRiskOfSelfIntersectLoopByInsertEdge", 1, "ax_GetTolByIndex");
    const double T = std::max(dTol5, t0);
    const double b = Dist(pz->adPoint1, pz->adPoint2);
    // Only points close together are examined. With T = 0.01 a distance of 0.2 ends the test at
    // once, while 0.05 goes on.
    if (b > 10.0 * T)
        return 0;
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& z = pz->azEntry[i];
        if (!st_TakesPart(z))
            continue;
        P3 aP[2], aD[2], aM[2];
        double adLen[2];
        bool bSkip = false;
        const EdgeEnd az[2] = {{z.pzEdge1, z.iConnection1}, {z.pzEdge2, z.iConnection2}};
        for (int k = 0; k < 2 && !bSkip; ++k) {
            const int iRc = st_TerminalAndDirection(adTol, az[k], &aP[k], &aD[k], &aM[k], &adLen[k]);
            if (iRc == 15)
                return iRc;
            if (iRc != 0)
                return ax_Fail("st_IsAtRiskOfSelfIntersectLoopByInsertEdge", 20 + iRc % 10, "st_Get3PntOnCurve");
            // An edge shorter than three times the new distance is of the same size as the change
            // itself, and its direction at the vertex says too little.
            bSkip = adLen[k] < 3.0 * b;
        }
        // Edges whose terminals and middles are both close together run side by side, and such a
        // corner is not judged.
        if (bSkip || (Dist(aP[0].data(), aP[1].data()) < 3.0 * b && Dist(aM[0].data(), aM[1].data()) < 3.0 * b))
            continue;
        const double* adFrom = st_PointOfId(pz, z.iNewId1);
        const double* adTo = st_PointOfId(pz, z.iNewId2);
        // Points from the end of the loop's incoming edge to the start of the outgoing one, as the
        // loop will pass along the connecting edge.
        P3 v = {adTo[0] - adFrom[0], adTo[1] - adFrom[1], adTo[2] - adFrom[2]};
        const double dV = Norm(v.data());
        if (dV <= adTol[1])
            continue;
        for (double& x : v)
            x /= dV;
        const P3 c = Cross(aD[0].data(), v.data());
        // The three cross products leave n on the line of aD[0] x v but pointing the opposite way.
        // The angle a2 of v is therefore never positive, and a1 is positive when the second edge
        // lies on the other side of the first from v.
        const P3 w = Cross(aD[0].data(), c.data());
        const P3 n = Cross(aD[0].data(), w.data());  // normal of the plane of D0 and V
        if (Norm(n.data()) <= adTol[1]) {
            ax_Warn("st_IsAtRiskOfSelfIntersectLoopByInsertEdge", 0, "3 vectors are at right angles to each other");
            continue;
        }
        const double a1 = SignedAngle(aD[0], aD[1], n), a2 = SignedAngle(aD[0], v, n);
        const double dHalf = 0.5 * PI + adTol[1];
        const bool bWithin = std::fabs(a1) <= dHalf && std::fabs(a2) <= dHalf;
        const bool bRight = std::fabs(std::fabs(a1) - 0.5 * PI) < adTol[1] || std::fabs(std::fabs(a2) - 0.5 * PI) < adTol[1];
        // All conditions must hold: both angles within a right angle but not at one, the edges at
        // least 10 degrees apart, v clearly off the first edge, and opposite signs. With the first
        // edge along x, v towards (0.8, 0.6) and the second edge towards (0.8, -0.6), a1 is
        // positive and a2 negative: the loop would step up and then come down across the first
        // edge.
        if (bWithin && std::fabs(a1) >= 10.0 / RAD_TO_DEG && std::fabs(Dot(w.data(), v.data())) >= adTol[0] &&
            !bRight && a1 * a2 < 0.0) {
            *pbFlag = 1;
            return 0;
        }
    }
    return 0;
}

// Unit normal of the face's surface at the foot of the old vertex. If a derivative vanishes there,
// as it does at a pole, or both are parallel, an error is returned, and the caller leaves that
// loop out of its measurement. The sign follows the surface's parameters, not the side of the
// face.
int st_GetNormalAtVertex(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVertex, P3* pN)
{
    const char* const acName = "st_GetNormalAtVertex";
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0 ||
        pzFace == nullptr)
        return ax_Fail(acName, 11, "face");
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "surface");
    double dGap = 0.0, adUv[2] = {0.0, 0.0};
    bool bComputed = false;
    if (st_VertexGap(pzVertex, pzFace, &dGap, adUv, &bComputed) != 0)
        return ax_Fail(acName, 21, "vertex-surface gap");
    double adS[3], adSu[3], adSv[3];
    if (nfSfVect(pzSurface, adUv[0], adUv[1], 3, adS, adSu, adSv) != 0)
        return ax_Fail(acName, 22, "nfSfVect");
    if (Norm(adSu) <= 0.0)
        return ax_Fail(acName, 31, "Bad surface (vecU=0)");
    if (Norm(adSv) <= 0.0)
        return ax_Fail(acName, 32, "Bad surface (vecV=0)");
    *pN = Cross(adSu, adSv);
    const double d = Norm(pN->data());
    if (d <= 0.0)
        return ax_Fail(acName, 33, "no normal");
    for (double& x : *pN)
        x /= d;
    return 0;
}

// Measures the angle between the connecting edge and the normal of each surface whose loop needs
// it: 0 degrees stands upright on the face, 90 lies in it. One angle under the first limit refuses
// the split. The second, softer limit refuses at once in strict mode and otherwise only if every
// measured loop falls under it.
int st_IsEdgePerpendicularToLoop(double t0, const SPLIT_VERTEX_DATA* pz, int* pbFlag)
{
    *pbFlag = 0;
    const P3 d = {pz->adPoint2[0] - pz->adPoint1[0], pz->adPoint2[1] - pz->adPoint1[1],
                  pz->adPoint2[2] - pz->adPoint1[2]};
    const double dLen = Norm(d.data());
    // Points closer than t0 have no direction worth measuring, so nothing is refused.
    if (dLen < t0 || pz->nEntry == 0)
        return 0;
    const double dPerp = ax_GetAnglePerpInsertCurve(ax_GetModel());
    const double dNear = ax_GetAngleNearPerpInsertCurve(ax_GetModel());
    const bool bStrict = ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 3;
    int nMeasured = 0, nNear = 0;
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& z = pz->azEntry[i];
        if (!st_TakesPart(z))
            continue;
        P3 n;
        if (st_GetNormalAtVertex(z.pzUvc1, pz->pzVertex, &n) != 0) {
            ax_Warn("st_IsEdgePerpendicularToLoop", 1, "st_GetNormalAtVertex");
            continue;
        }
        double c = Dot(n.data(), d.data()) / dLen;
        // Rounding can push the cosine past 1, where acos has no value. The absolute value makes
        // the side of the normal irrelevant.
        c = std::fabs(std::min(1.0, std::max(-1.0, c)));
        const double m = std::acos(c) * RAD_TO_DEG;
        if (m < dPerp) {
            *pbFlag = 1;
            return 0;
        }
        // Loops without a normal are not counted. Suppose limits of 10 and 30 degrees: angles of
        // 20 and 80 give one near loop out of two and pass, while 20 and 25 give two out of two
        // and refuse.
        ++nMeasured;
        if (m < dNear) {
            if (bStrict) {
                *pbFlag = 1;
                return 0;
            }
            ++nNear;
        }
    }
    *pbFlag = nMeasured > 0 && nNear == nMeasured ? 1 : 0;
    return 0;
}

// Whether a new point would move farther than the distance of the two new
// points when it is put back on the intersection of the two faces whose
// loops pass along the connecting edge. Errors give no.
bool st_CheckLargeMoveAfterRecalcInt(const double adTol[3], const SPLIT_VERTEX_DATA* pz)
{
    try {
        std::vector<AX_ELEMENT*> vFace;
        // Collects the different faces. Two corners on the same face count once, and the
        // intersection below is defined only for exactly two.
        for (int i = 0; i < pz->nEntry; ++i) {
            AX_ELEMENT* pzFace = st_TakesPart(pz->azEntry[i]) ? st_FaceOf(pz->azEntry[i]) : nullptr;
            if (pzFace != nullptr && std::find(vFace.begin(), vFace.end(), pzFace) == vFace.end())
                vFace.push_back(pzFace);
        }
        if (vFace.size() != 2)
            return false;
        NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
        // Foot parameters of the old vertex, two values for each face: indices 0 and 1 for the
        // first, 2 and 3 for the second.
        double adUv0[4];
        for (int k = 0; k < 2; ++k) {
            double dGap = 0.0;
            bool bComputed = false;
            if (ax_GetFaceSurfGeometryPtr(vFace[static_cast<size_t>(k)], &apzSurface[k]) != 0 ||
                apzSurface[k] == nullptr ||
                st_VertexGap(pz->pzVertex, vFace[static_cast<size_t>(k)], &dGap, &adUv0[2 * k], &bComputed) != 0)
                return false;
        }
        const double b = Dist(pz->adPoint1, pz->adPoint2);
        for (const double* adP : {pz->adPoint1, pz->adPoint2}) {
            // Copied afresh for each point, because the iteration receives the array as writable
            // and the second point must start from the old vertex as well.
            double adUv[4] = {adUv0[0], adUv0[1], adUv0[2], adUv0[3]};
            double adQ[3], adDev[2];
            int bLimit = 0;
            const int iRc = mcItePnt2(adTol, adP, apzSurface[0], apzSurface[1], std::max(10.0 * b, adTol[2]), 0, adUv,
                                      adQ, adDev, &bLimit);
            // A result farther away than the two new points are from each other would wreck the
            // order of the corner. Code 1 together with the limit flag counts as such a move too;
            // other failures say nothing and do not refuse.
            if ((iRc == 0 && Dist(adQ, adP) > b) || (iRc == 1 && bLimit))
                return true;
        }
    } catch (...) {
        ax_Warn("st_CheckLargeMoveAfterRecalcInt", 99, "Unknown exception");
    }
    return false;
}

// The boundary side (1 to 4) that a UV-curve boundary flag names, full
// (1 to 4) or in part (11 to 14); 0 for none.
int st_BoundarySide(int iFlag)
{
    // Flags 3 and 13 both give side 3. Values outside the two groups, such as 0, -1 or 15, give 0.
    return (iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14) ? iFlag % 10 : 0;
}

// Whether the connecting edge would lie along a side of a taking-part
// face's surface that the face's loop runs along at the vertex: the UV
// curves there would no longer cover that side alone, and a surface fitted
// to the face's full boundary loses it. The straight curve between the
// new points must lie on the surface and along the side that one of the
// two UV curves of the entry names.
int st_IsEdgeInsertInterfereInFittingSurfFullBnd(const double adTol[3], double t0, const SPLIT_VERTEX_DATA* pz,
                                                 int* pbFlag)
{
    const char* const acName = "st_IsEdgeInsertInterfereInFittingSurfFullBnd";
    *pbFlag = 0;
    // Matters only if the model asks for full boundaries to be kept and a new edge would really be
    // inserted; an existing connecting edge adds no piece to a side.
    if (ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel()) == 0 || pz->pzConnect != nullptr)
        return 0;
    CurvePtr zLine;
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& z = pz->azEntry[i];
        if (!st_TakesPart(z))
            continue;
        int aiSide[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            int iBnd = 0;
            if (ax_GetUvcBndFlag(k == 0 ? z.pzUvc1 : z.pzUvc2, &iBnd) != 0)
                return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
            aiSide[k] = st_BoundarySide(iBnd);
        }
        // When neither neighbour runs along a side of the surface, the new edge cannot break up a
        // side that one of them covers.
        if (aiSide[0] == 0 && aiSide[1] == 0)
            continue;
        AX_ELEMENT* pzFace = st_FaceOf(z);
        NF_SURFACE* pzSurface = nullptr;
        if (pzFace == nullptr || ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "surface");
        // The straight curve does not depend on the face, so it is made for the first entry that
        // needs it and used again for later ones.
        if (zLine == nullptr) {
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            NW_CURVE* pzLine = nullptr;
            if (nwCvLnNb(&zTol, 0, pz->adPoint1, pz->adPoint2, &pzLine) != 0 || pzLine == nullptr)
                return ax_Fail(acName, 13, "nwCvLnNb");
            zLine.reset(pzLine);
        }
        int bOnSurface = 0;
        if (gm_CheckCurveOnSurf3(adTol, t0, zLine.get(), pzSurface, nullptr, nullptr, &bOnSurface, nullptr) != 0)
            return ax_Fail(acName, 14, "gm_CheckCurveOnSurf3");
        // A line that leaves the surface cannot lie along one of its sides.
        if (!bOnSurface)
            continue;
        int iLineFlag = 0;
        if (mcCkBdTl2_opt(adTol, t0, -1.0, pzSurface, zLine.get(), 0, &iLineFlag) != 0)
            return ax_Fail(acName, 15, "mcCkBdTl2_opt");
        const int iLineSide = st_BoundarySide(iLineFlag);
        // If the loop runs along side 3 (flag 3 or 13) and the line is found on side 3 too, the
        // split is refused. A line on side 1 beside neighbours on sides 3 and 4 is not. The test
        // for 0 keeps two missing sides from matching.
        if (iLineSide != 0 && (iLineSide == aiSide[0] || iLineSide == aiSide[1])) {
            *pbFlag = 1;
            return 0;
        }
    }
    return 0;
}

// ---- Classification ----

// Intersection tolerance of a point that lies on the face while the edge
// curve leaves it: the point then counts as lying on the edge.
int st_CalcTolIntConsideringESGap(const double adTol[3], double t0, AX_ELEMENT* pzEdge, const double adP[3],
                                  const double adF[3], double d, double* pdTol)
{
    *pdTol = -1.0;
    // Example with t0 = 0.01: the curve floats 0.05 over the face and the point lies on the face
    // right below it. The point's gap is 0, the curve foot's gap 0.05, and both drop to the same
    // place on the surface. The tolerance becomes 0.05 + adTol[1], just above the distance d, so
    // the caller treats the point as lying on the edge. Without such a face it stays -1, which is
    // not an error.
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return 1;
    for (AX_ELEMENT* pzUvc : vUvc) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            continue;
        double adSp[3], adSf[3], u = 0.0, v = 0.0, dp = 0.0, df = 0.0;
        int iStatus = 0;
        if (nfSfPrp0(pzSurface, adP, adSp, &u, &v, &dp, &iStatus) != 0 || dp > t0)
            continue;
        if (nfSfPrp0(pzSurface, adF, adSf, &u, &v, &df, &iStatus) != 0 || df <= t0)
            continue;
        if (Dist(adSp, adSf) < t0) {
            *pdTol = d + adTol[1];
            return 0;
        }
    }
    return 0;
}

int st_ProjectOnCurve(NW_CURVE* pz, const double adP[3], double t, double adFoot[3], double* pdT, double* pdD,
                      int* pbOnTerm)
{
    // Code -1 from the projection is turned into a normal result: the curve's point at t stands as
    // foot and is reported as lying on the terminal. For this to make sense t has to be the
    // parameter of a terminal, which is what all callers pass.
    int iEnd = 0;
    const int iRc = nwCvPrp1(pz, adP, t, adFoot, pdT, pdD, &iEnd);
    if (iRc == -1) {  // no foot: the terminal stands for it
        const ZB_TOL zTol{1e-7, 1e-14, 1e-7};
        nwGtPtVc(&zTol, 0, t, pz, adFoot, nullptr, nullptr);
        *pdT = t;
        *pdD = Dist(adFoot, adP);
        *pbOnTerm = 1;
        return 0;
    }
    *pbOnTerm = iEnd != 0 ? 1 : 0;
    return iRc;
}

// The bad-edge test of the pole rule without leaving its traces: the mark
// it writes is put back to what it was and kept for later, the UV-3D
// curves it makes for the measure are dropped again.
int st_IsBadEdgeKeepingMark(const double adTol[3], double t0, AX_ELEMENT* pzEdge, int* pbBad,
                            std::vector<PendingMark>* pvMark)
{
    // The mark is read first, since the test overwrites it. A missing mark is remembered as
    // AX_GAP_NONE, the value that removes it again.
    int bExist = 0, iOld = AX_GAP_NONE;
    if (ax_GetGapUv3d(pzEdge, &bExist, &iOld) != 0)
        return 1;
    if (!bExist)
        iOld = AX_GAP_NONE;
    std::vector<AX_ELEMENT*> vUvc, vWithout;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return 1;
    // Notes which UV curves have no UV-3D curve now. Only those are stripped afterwards, so curves
    // that were there before the test survive.
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D) == 0 && pz3D == nullptr)
            vWithout.push_back(pzUvc);
    }
    const int iRc = hl_IsBadEdge4(adTol, t0, 1, 0, pzEdge, pbBad);
    // The undoing comes before the result of the test is looked at, so a failed test leaves no
    // traces either.
    for (AX_ELEMENT* pzUvc : vWithout)
        if (ax_RemoveUvcUV3DGeometry(pzUvc) != 0)
            return 4;
    int bNewExist = 0, iNew = AX_GAP_NONE;
    const int iRead = ax_GetGapUv3d(pzEdge, &bNewExist, &iNew);
    if (iRead == 0 && (bNewExist != bExist || (bExist && iNew != iOld))) {
        if (ax_SetGapUv3d(pzEdge, iOld) != 0)
            return 3;
        // The new mark is remembered only from a test that succeeded; a failed one gives no value
        // worth writing later.
        if (iRc == 0)
            pvMark->push_back({pzEdge, bNewExist ? iNew : AX_GAP_NONE});
    }
    return iRc != 0 || iRead != 0 ? 2 : 0;
}

// With the edge-on-face healing on, a refitted curve that leaves its
// faces' surfaces by more than t0 is taken only for an edge that is bad
// already. *pbKeep 0 drops the refit.
int st_CheckRefitOnFaces(const double adTol[3], double t0, AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc, AX_ELEMENT* pzN,
                         NW_CURVE* pzNew, int* pbKeep, std::vector<PendingMark>* pvMark)
{
    *pbKeep = 1;
    // With the switch at 0 the refitted curve is taken without measuring, and *pbKeep stays 1.
    if (ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 0)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    double dGap = 0.0;
    if (ax_GetUvcSurfaceGeometryPtr(pzN, &pzSurface) != 0 || pzSurface == nullptr ||
        gm_CheckCurveSurfMaxGap3(adTol, t0, -1.0, pzNew, pzSurface, nullptr, 0, &dGap, nullptr, nullptr, nullptr) !=
            0)
        return 1;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return 2;
    // The second surface is measured only if the first one is still within t0, as a larger gap
    // already leads to the bad-edge test. Edges with one UV curve or more than two are judged by
    // the first surface alone.
    if (vUvc.size() == 2 && dGap <= t0) {
        AX_ELEMENT* pzOther = vUvc[0] == pzUvc ? vUvc[1] : vUvc[0];
        NF_SURFACE* pzOtherSurface = nullptr;
        double dOther = 0.0;
        if (ax_GetUvcSurfaceGeometryPtr(pzOther, &pzOtherSurface) != 0 || pzOtherSurface == nullptr ||
            gm_CheckCurveSurfMaxGap3(adTol, t0, -1.0, pzNew, pzOtherSurface, nullptr, 0, &dOther, nullptr, nullptr,
                                     nullptr) != 0)
            return 1;
        dGap = std::max(dGap, dOther);
    }
    if (dGap <= t0)
        return 0;
    // A curve that leaves its surfaces is accepted only if the edge was bad before, since nothing
    // good is lost then.
    int bBad = 0;
    if (st_IsBadEdgeKeepingMark(adTol, t0, pzEdge, &bBad, pvMark) != 0)
        return 3;
    *pbKeep = bBad != 0 ? 1 : 0;
    return 0;
}

// Pole rule: the edge end next to a degenerate pole edge goes to the new
// point nearer the pole; a refit of the terminal is kept for later.
int st_DetermineNewTerminalIfNextEdgeIsDegenEdgeOnPole(const double adTol[3], double t0, AX_ELEMENT* pzEdge,
                                                       AX_ELEMENT* pzCurve, NW_CURVE* pz, int iConnection,
                                                       const double adP1[3], const double adP2[3], int* piGroup,
                                                       Deferred* pzDeferred)
{
    *piGroup = -1;
    // The first UV curve that leads to a decision ends the search. If none has a pole edge next to
    // it at this end, the group stays -1 and the caller goes on with its ordinary rule; that is no
    // error.
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return 1;
    const double tEnd = ParamAt(pz, iConnection);
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return 2;
        if (iDir == 0)
            return 0;
        // Tells which loop neighbour meets the edge at this end. Direction 1 with the edge's
        // start, or -1 with its end, is where the UV curve begins, so the neighbour is the
        // previous one; in the other cases it is the next.
        const bool bAtLoopStart = (iDir == 1 && iConnection == 1) || (iDir == -1 && iConnection == 2);
        AX_ELEMENT* pzN = nullptr;
        if ((bAtLoopStart ? ax_GetUvcPrevInLoop(pzUvc, &pzN) : ax_GetUvcNextInLoop(pzUvc, &pzN)) != 0 ||
            pzN == nullptr)
            continue;
        // The neighbour has to be degenerate and lie on a pole. Both start values are chosen so
        // that a failed query leads on to the next UV curve.
        int bDegen = 0, bNotOnPole = 1;
        if (ax_CheckUvcDegen(pzN, &bDegen) != 0 || !bDegen || st_IsDegenEdgeNotOnPole(pzN, &bNotOnPole) != 0 ||
            bNotOnPole)
            continue;
        int iBnd = 0;
        if (ax_GetUvcBndFlag(pzN, &iBnd) != 0)
            continue;
        int iU = 0, iV = 0;
        // Turns the side of the pole edge into the question for the surface: sides 1 and 2 ask for
        // the v direction, 3 and 4 for the u direction. Flag 13 thus sets iU = 1 and leaves iV at
        // 0, so only the collapse on that side is returned.
        switch (iBnd) {
        case 1: case 11: iV = 1; break;
        case 2: case 12: iV = 2; break;
        case 3: case 13: iU = 1; break;
        case 4: case 14: iU = 2; break;
        default: continue;
        }
        NF_SURFACE* pzSurface = nullptr;
        int32_t n = 0, aiFlag[4] = {0, 0, 0, 0};
        double aadPoint[4][3];
        if (ax_GetUvcSurfaceGeometryPtr(pzN, &pzSurface) != 0 || pzSurface == nullptr ||
            ax_GetSurfaceDegenPoints2(adTol, pzSurface, iU, iV, 0, &n, aiFlag, aadPoint) != 0 || n <= 0)
            continue;
        // The new point nearer the pole wins, and at equal distance the second one. With distances
        // of 0.2 for the first point and 0.1 for the second the group is 1.
        int iGroup = Dist(adP2, aadPoint[0]) <= Dist(adP1, aadPoint[0]) ? 1 : 0;
        double adFoot[3], t = 0.0, d = 0.0;
        int bOnTerm = 0;
        // Checks the point that lost. If the curve passes within t0 of it, away from the terminal,
        // the edge already runs through that point and can be shortened to it, so the choice is
        // turned round.
        if (st_ProjectOnCurve(pz, iGroup == 0 ? adP2 : adP1, tEnd, adFoot, &t, &d, &bOnTerm) == 0 && d <= t0 &&
            !bOnTerm)
            iGroup = 1 - iGroup;
        const double* adChosen = iGroup == 0 ? adP1 : adP2;
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adTerm[3];
        if (nwGtPtVc(&zTol, 0, tEnd, pz, adTerm, nullptr, nullptr) != 0)
            return 3;
        // If the curve's terminal is farther than t0 from the chosen point, the curve has to be
        // fitted. The fitted curve goes into the deferred list; the model still shows the old one
        // while the tests run.
        if (Dist(adTerm, adChosen) > t0) {
            NW_CURVE* pzNew = nullptr;
            if (ax_ftcvvx(adTol, pz, iConnection == 1 ? adChosen : nullptr, iConnection == 2 ? adChosen : nullptr,
                          &pzNew) != 0 ||
                pzNew == nullptr) {
                nwFreNbs(&pzNew);
                return 4;
            }
            std::shared_ptr<NW_CURVE> pzHeld(pzNew, CurveFree());
            int bKeep = 1;
            if (st_CheckRefitOnFaces(adTol, t0, pzEdge, pzUvc, pzN, pzNew, &bKeep, &pzDeferred->vMark) != 0)
                return 5;
            if (!bKeep)
                continue;  // a good edge is not spoilt: the next UV curve may decide
            pzDeferred->vRefit.push_back({pzCurve, pzHeld});
        }
        *piGroup = iGroup;
        return 0;
    }
    return 0;
}

// Decides which new point one edge end goes to. The pole rule is asked first, and if it has no
// answer both points are projected on the edge's curve and their distances compared. After a
// successful return *piGroup is 0 or 1. *pdMove stays -1 unless a gap between edge and face had to
// be allowed for.
int st_DetermineNewTerminal(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzCurve, NW_CURVE* pz,
                            int iConnection, const double adP1[3], const double adP2[3], int* piGroup,
                            double* pdMove, Deferred* pzDeferred)
{
    const char* const acName = "st_DetermineNewTerminal";
    *piGroup = -1;
    *pdMove = -1.0;
    if (iConnection != 1 && iConnection != 2)
        return ax_Fail(acName, 2, "Bad connection flag");
    // The projections read the thread's tolerances. They are set here for this function and put
    // back by the guard on every return.
    const NfThreadTolGuard zGuard;
    const double adPair[2] = {adTol[0], adTol[1]};
    nfSetTol(adPair, adTol[2]);
    double t0 = 0.0, dOrg = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0)
        dOrg = 0.0;
    // Nearness allows for the larger of the current tolerance and the model's original one; if the
    // latter cannot be read, it counts as 0.
    const double dNearTol = std::max(t0, dOrg);
    if (st_DetermineNewTerminalIfNextEdgeIsDegenEdgeOnPole(adTol, t0, pzEdge, pzCurve, pz, iConnection, adP1, adP2,
                                                           piGroup, pzDeferred) != 0)
        return ax_Fail(acName, 4, "st_DetermineNewTerminalIfNextEdgeIsDegenEdgeOnPole");
    if (*piGroup == 0 || *piGroup == 1)
        return 0;
    const double tEnd = ParamAt(pz, iConnection);
    double aadFoot[2][3], adT[2], adD[2], adTolInt[2] = {-1.0, -1.0};
    int abOnTerm[2];
    bool abNear[2];
    const double* aadP[2] = {adP1, adP2};
    for (int k = 0; k < 2; ++k) {
        if (st_ProjectOnCurve(pz, aadP[k], tEnd, aadFoot[k], &adT[k], &adD[k], &abOnTerm[k]) != 0)
            return ax_Fail(acName, 11, "nwCvPrp1");
        abNear[k] = adD[k] < dNearTol;
        // A point that is not near but has its foot inside the curve gets a second chance: the
        // distance may come from the gap between curve and face. A tolerance that was found
        // exceeds the distance, so the point then counts as near.
        if (!abNear[k] && !abOnTerm[k]) {
            if (st_CalcTolIntConsideringESGap(adTol, t0, pzEdge, aadP[k], aadFoot[k], adD[k], &adTolInt[k]) != 0)
                return ax_Fail(acName, 12, "st_CalcTolIntConsideringESGap");
            abNear[k] = adTolInt[k] > adD[k];
        }
    }
    // The ordinary yardstick is t0. Once a widened tolerance was found it takes over for both
    // points, and the caller learns of it so that trimming reaches as far.
    double dWork = t0;
    if (adTolInt[0] > 0.0 || adTolInt[1] > 0.0) {
        dWork = std::max(adTolInt[0], adTolInt[1]);
        *pdMove = dWork;
    }
    // If both points lie on the curve, the one farther from the terminal wins. With tEnd = 0 and
    // feet at 0.1 and 0.3 the result is group 1: the edge will end at 0.3, and the stretch before
    // it is given up to the connection of the two points. If only one is within dWork it wins; if
    // neither is, the closer one does, with the second preferred at equal distance.
    if (abNear[0] && abNear[1]) {
        if (adD[0] < dWork && adD[1] >= dWork)
            *piGroup = 0;
        else if (adD[1] < dWork && adD[0] >= dWork)
            *piGroup = 1;
        else if (adD[0] < dWork && adD[1] < dWork)
            *piGroup = std::fabs(adT[0] - tEnd) <= std::fabs(adT[1] - tEnd) ? 1 : 0;
        else
            *piGroup = adD[1] <= adD[0] ? 1 : 0;
    } else if (abNear[0]) {
        *piGroup = 0;
    } else if (abNear[1]) {
        *piGroup = 1;
    } else {
        *piGroup = adD[1] <= adD[0] ? 1 : 0;
    }
    return 0;
}

// Sorts all ends of non-degenerate edges at the vertex into the two groups and gathers the
// deferred changes. A vertex without uses is an error. An edge closed on the vertex is met twice,
// once for each connection, and its ends may land in different groups, which makes it a candidate
// for the connecting edge.
int st_ClassifyRelatedVxe(const double adTol[3], const SPLIT_VERTEX_DATA* pz, Classification* pc)
{
    const char* const acName = "st_ClassifyRelatedVxe";
    std::vector<AX_ELEMENT*> vVxe;
    if (!st_topo::ListOf(pz->pzVertex, AX_LIST_VERTEX_VXE, &vVxe) || vVxe.empty())
        return ax_Fail(acName, 1, "Isolated vertex");
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzEdge = nullptr;
        int iConnection = 0, bDegen = 0;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr || ax_GetVxeConnection(pzVxe, &iConnection) != 0)
            return ax_Fail(acName, 2, "vertex-edge use");
        if (st_IsEdgeDegenerate(pzEdge, &bDegen) != 0)
            return ax_Fail(acName, 3, "degenerate flag");
        // Degenerate edges belong to neither group. They are handled at the end, when the loops
        // show where their neighbours have gone.
        if (bDegen)
            continue;
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzGeom = nullptr;
        if (st_EdgeCurve(pzEdge, &pzCurve, &pzGeom) != 0)
            return ax_Fail(acName, 4, "edge curve");
        int iGroup = -1;
        double dMove = -1.0;
        if (st_DetermineNewTerminal(adTol, pzEdge, pzCurve, pzGeom, iConnection, pz->adPoint1, pz->adPoint2, &iGroup,
                                    &dMove, &pc->zDeferred) != 0)
            return ax_Fail(acName, 5, "st_DetermineNewTerminal");
        if (iGroup != 0 && iGroup != 1)
            continue;
        pc->av[iGroup].push_back({pzEdge, iConnection});
        std::vector<AX_ELEMENT*> vUvc;
        // An edge shared by more than two UV curves lets a connecting edge be used by more than
        // two faces as well, so the limit in st_CheckFacesNeedingNewEdge is lifted.
        if (st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc) && vUvc.size() > 2)
            pc->bMoreThanTwo = 1;
        pc->dMove = std::max(pc->dMove, dMove);
    }
    return 0;
}

// ---- Topology change ----

int st_GroupOf(const Classification& zc, const EdgeEnd& z)
{
    // Returns -1 for an end that was not classified, as for a degenerate edge. The address of an
    // edge alone would not do, since its two ends can be in different groups.
    for (int g = 0; g < 2; ++g)
        if (std::find(zc.av[g].begin(), zc.av[g].end(), z) != zc.av[g].end())
            return g;
    return -1;
}

// Each corner is met twice, once from either of its edge ends. This test finds it again from the
// second end, as first or second member, so that it is recorded once for the face.
bool st_IsRelatedFaceAdded(const EdgeEnd& z, int iFaceId, const SPLIT_VERTEX_DATA* pz)
{
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& e = pz->azEntry[i];
        if (e.iFaceId == iFaceId && ((e.pzEdge1 == z.pzEdge && e.iConnection1 == z.iConnection) ||
                                     (e.pzEdge2 == z.pzEdge && e.iConnection2 == z.iConnection)))
            return true;
    }
    return false;
}

// Records the corner that the UV curve forms at this edge end with its non-degenerate neighbour.
// Members are stored in loop order: the first UV curve arrives at the vertex, the second leaves
// it. If both ends go to the same point, the corner only moves; otherwise the connecting edge has
// to go between them.
int st_AddRelatedFace(const EdgeEnd& z, int iFaceId, AX_ELEMENT* pzUvc, SPLIT_VERTEX_DATA* pz,
                      const Classification& zc)
{
    const char* const acName = "st_AddRelatedFace";
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 2, "ax_GetUvcDirectionFlag");
    const bool bAtLoopStart = (z.iConnection == 1 && iDir == 1) || (z.iConnection == 2 && iDir != 1);
    AX_ELEMENT* pzPartner = nullptr;
    if ((bAtLoopStart ? ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPartner) : ax_GetNonDegenUvcNextInLoop(pzUvc, &pzPartner)) !=
            0 ||
        pzPartner == nullptr)
        return ax_Fail(acName, 3, "non-degenerate neighbour");
    AX_ELEMENT* pzPartnerEdge = nullptr;
    int iPartnerDir = 0;
    if (ax_GetUvcEdge(pzPartner, &pzPartnerEdge) != 0 || pzPartnerEdge == nullptr ||
        ax_GetUvcDirectionFlag(pzPartner, &iPartnerDir) != 0)
        return ax_Fail(acName, 4, "partner");
    // The previous neighbour touches the vertex where it ends in the loop: at edge end 2 if it
    // runs with its edge, else at 1. The next neighbour touches it where it begins, which gives
    // the opposite numbers.
    const EdgeEnd zPartner{pzPartnerEdge, bAtLoopStart ? (iPartnerDir == 1 ? 2 : 1) : (iPartnerDir == 1 ? 1 : 2)};
    const int gOwn = st_GroupOf(zc, z), gPartner = st_GroupOf(zc, zPartner);
    // The partner is found through the loop, not through the vertex. If it was not classified,
    // loop and vertex do not agree, and no new id could be given to it.
    if (gOwn < 0 || gPartner < 0)
        return ax_Fail(acName, 1, "Illegal topology");
    // Grow before writing, so the slot written is always inside the array.
    if (pz->nEntry + 1 >= pz->nCapacity) {
        // A local pointer is passed, and the record is changed only after success, so on failure
        // it still holds the old array for its destructor. With a capacity of 4 the array grows to
        // 8 when the fourth entry is added.
        void* pv = pz->azEntry;
        const size_t nNew = static_cast<size_t>(std::max(4, 2 * pz->nCapacity));
        if (ax_realloc(static_cast<size_t>(pz->nCapacity), sizeof(RELATED_FACE_ENTRY), nNew, &pv) != 0)
            return ax_Fail(acName, 5, "ax_realloc");
        pz->azEntry = static_cast<RELATED_FACE_ENTRY*>(pv);
        pz->nCapacity = static_cast<int>(nNew);
    }
    RELATED_FACE_ENTRY& e = pz->azEntry[pz->nEntry++];
    const EdgeEnd& zFirst = bAtLoopStart ? zPartner : z;
    const EdgeEnd& zSecond = bAtLoopStart ? z : zPartner;
    e.iFaceId = iFaceId;
    e.pzEdge1 = zFirst.pzEdge;
    e.iConnection1 = zFirst.iConnection;
    e.pzEdge2 = zSecond.pzEdge;
    e.iConnection2 = zSecond.iConnection;
    e.pzUvc1 = bAtLoopStart ? pzPartner : pzUvc;
    e.pzUvc2 = bAtLoopStart ? pzUvc : pzPartner;
    // Unequal ids here are the mark that st_TakesPart looks for. Since the ids stand in place of
    // the vertices, entries can be made before the vertices exist.
    e.iNewId1 = pz->aiNewId[bAtLoopStart ? gPartner : gOwn];
    e.iNewId2 = pz->aiNewId[bAtLoopStart ? gOwn : gPartner];
    return 0;
}

// Turns the groups into the working lists: corners for edge ends on faces, wire records for ends
// without a face, and the connecting edge if one is already there. The ids and the arrays must
// have been set up before. Nothing in the topology is changed.
int st_SetSplitData(const double adTol[3], const Classification& zc, SPLIT_VERTEX_DATA* pz)
{
    const char* const acName = "st_SetSplitData";
    for (int g = 0; g < 2; ++g)
        for (const EdgeEnd& z : zc.av[g]) {
            int n = 0;
            AX_ELEMENT** apzUvc = nullptr;
            AX_ELEMENT** apzFace = nullptr;
            if (ax_gtfueg(z.pzEdge, &n, &apzUvc, &apzFace) != 0)
                return ax_Fail(acName, 1, "ax_gtfueg");
            std::vector<AX_ELEMENT*> vUvc, vFace;
            for (int i = 0; apzUvc != nullptr && apzFace != nullptr && i < n; ++i) {
                vUvc.push_back(apzUvc[i]);
                vFace.push_back(apzFace[i]);
            }
            // Released right after copying, because the loop below can return with an error.
            ax_free(reinterpret_cast<void**>(&apzUvc));
            ax_free(reinterpret_cast<void**>(&apzFace));
            bool bFace = false;
            for (size_t i = 0; i < vUvc.size() && i < vFace.size(); ++i) {
                if (vFace[i] == nullptr)
                    continue;
                bFace = true;
                const int iFaceId = st_IdOf(vFace[i]);
                if (st_IsRelatedFaceAdded(z, iFaceId, pz))
                    continue;
                if (st_AddRelatedFace(z, iFaceId, vUvc[i], pz, zc) != 0)
                    return ax_Fail(acName, 2, "st_AddRelatedFace");
            }
            // An end adds at most one wire record, and the arrays were made with a slot for each
            // classified end, so there is room for all of them.
            if (!bFace && pz->nWire < pz->nCapacity) {
                pz->apzWireEdge[pz->nWire] = z.pzEdge;
                pz->aiWireConnection[pz->nWire] = z.iConnection;
                pz->aiWireId[pz->nWire] = pz->aiNewId[g];
                ++pz->nWire;
            }
        }
    // An edge with one end in each group already joins the two new points and can serve as the
    // connecting edge. The first suitable one is taken; it stays null if there is none.
    for (const EdgeEnd& a : zc.av[0])
        for (const EdgeEnd& b : zc.av[1]) {
            if (pz->pzConnect != nullptr || a.pzEdge != b.pzEdge)
                continue;
            AX_ELEMENT* pzCurve = nullptr;
            NW_CURVE* pzGeom = nullptr;
            if (st_EdgeCurve(a.pzEdge, &pzCurve, &pzGeom) != 0)
                return ax_Fail(acName, 3, "edge curve");
            int iFlag = 0;
            {
                // The stored flag is set to -1 so that the check measures the curve afresh, and
                // the block ends the guard, which puts the old flag back. Results 1 and 2 rule the
                // edge out.
                const CurveFlagGuard zGuard(pzGeom);
                pzGeom->clsflg = -1;
                if (gm_CheckNbcOpnCls(adTol, adTol[2], pzGeom, &iFlag) != 0)
                    return ax_Fail(acName, 4, "gm_CheckNbcOpnCls");
            }
            if (iFlag != 1 && iFlag != 2)
                pz->pzConnect = a.pzEdge;
        }
    return 0;
}

// Moves one edge end to the vertex with the given id. The old vertex-edge use is deleted and a new
// one made, so pointers to the use become invalid; this is why ends are kept as edge and
// connection number.
int st_UpdateVxeLink(const EdgeEnd& z, int iId)
{
    const char* const acName = "st_UpdateVxeLink";
    AX_ELEMENT* pzVxe = nullptr;
    if (st_VxeOf(z, &pzVxe) != 0)
        return ax_Fail(acName, 1, "vertex-edge use");
    // Nothing is done if the end is there already. This matters because an end shared by two faces
    // turns up in two corners and is sent here twice.
    if (st_IdOf(st_VertexOf(z.pzEdge, z.iConnection)) == iId)
        return 0;
    AX_ELEMENT* pzTarget = nullptr;
    // The target is looked up before the old use is deleted, so an unknown id leaves the end
    // attached where it was.
    if (ax_ckvxid(iId, &pzTarget) != 0 || pzTarget == nullptr)
        return ax_Fail(acName, 2, "ax_ckvxid");
    if (ax_dlvxeg2(&pzVxe, 1) != 0)
        return ax_Fail(acName, 3, "ax_dlvxeg2");
    const int iRc = z.iConnection == 1 ? ax_AttachVertexToEdge(z.pzEdge, pzTarget, nullptr)
                                       : ax_AttachVertexToEdge(z.pzEdge, nullptr, pzTarget);
    if (iRc != 0)
        return ax_Fail(acName, 4, "ax_AttachVertexToEdge");
    return 0;
}

// Makes both new vertices under the reserved ids, with layer, colour and display values read from
// the old vertex and its point. Missing layer or colour falls back to defaults. Both are made even
// if one group is empty; the driver later deletes the one that gained no use.
int st_CreateVertex(SPLIT_VERTEX_DATA* pz)
{
    const char* const acName = "st_CreateVertex";
    AX_ELEMENT* pzPoint = nullptr;
    int iLayer = 0;
    if (ax_GetVertexPoint(pz->pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return ax_Fail(acName, 1, "ax_GetVertexPoint");
    if (ax_GetVertexLayer(pz->pzVertex, &iLayer) != 0)
        iLayer = 0;
    AX_MATERIAL_COLOR zColor{};
    int bColor = 0;
    if (ax_GetPointMaterialColor(pzPoint, &zColor, &bColor) != 0 || !bColor)
        if (ax_GetDefaultMaterialColor(&zColor) != 0)
            return ax_Fail(acName, 2, "ax_GetDefaultMaterialColor");
    int aiDisp[3] = {-1, -1, -1};  // none read: the reader's defaults
    for (int k = 0; k < 3; ++k)
        if (ax_GetPointDispAttr(pzPoint, k + 1, &aiDisp[k]) != 0)
            aiDisp[k] = -1;
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pzNew = nullptr;
        if (ax_AddVertex2(pz->aiNewId[k], iLayer, aiDisp[0], aiDisp[1], aiDisp[2], zColor,
                          k == 0 ? pz->adPoint1 : pz->adPoint2, &pzNew) != 0 ||
            pzNew == nullptr)
            return ax_Fail(acName, 3, "ax_AddVertex2");
        pz->apzNew[k] = pzNew;
        // Properties and attributes are extras: if they cannot be copied, the split goes on with a
        // warning.
        if (ax_CopyElementProperties(pz->pzVertex, pzNew) != 0)
            ax_Warn(acName, 4, "ax_CopyElementProperties");
        if (ax_CopyNonAssemblyAttribute(pz->pzVertex, pzNew) != 0)
            ax_Warn(acName, 5, "ax_CopyNonAssemblyAttribute");
    }
    return 0;
}

// The first edge-curve colour with a colour id above 100 round the two
// vertices replaces the colour; the search ends there.
bool st_GetEdgeColor(AX_ELEMENT* pzVxe, AX_MATERIAL_COLOR* pzColor)
{
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    AX_MATERIAL_COLOR z{};
    int bOk = 0, iId = 0;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 ||
        pzCurve == nullptr || ax_GetCurveMaterialColor(pzCurve, &z, &bOk) != 0 || !bOk ||
        ax_ConvertMaterialColorToQox2ColorId(z, &iId) != 0 || iId <= 100)
        return false;
    *pzColor = z;
    return true;
}

void st_ModifyColorByEdge(AX_ELEMENT* const apzVertex[2], AX_MATERIAL_COLOR* pzColor)
{
    // The first vertex is searched completely before the second. If no edge curve qualifies, the
    // colour passed in stays as it was.
    for (int k = 0; k < 2; ++k) {
        std::vector<AX_ELEMENT*> vVxe;
        st_topo::ListOf(apzVertex[k], AX_LIST_VERTEX_VXE, &vVxe);
        for (AX_ELEMENT* pzVxe : vVxe)
            if (st_GetEdgeColor(pzVxe, pzColor))
                return;
    }
}

// Makes a straight edge between the two new vertices, which must already exist under their ids.
// Layer, colour and display values come from the first new vertex, with defaults where they cannot
// be read. The edge is not in any loop yet; st_InsertEdgeIntoLoop sees to that.
int st_InsertEdge(const double adTol[3], SPLIT_VERTEX_DATA* pz)
{
    const char* const acName = "st_InsertEdge";
    AX_ELEMENT* apzV[2] = {nullptr, nullptr};
    if (ax_ckvxid(pz->aiNewId[0], &apzV[0]) != 0 || ax_ckvxid(pz->aiNewId[1], &apzV[1]) != 0 || apzV[0] == nullptr ||
        apzV[1] == nullptr)
        return ax_Fail(acName, 1, "Internal error");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzLine = nullptr;
    if (nwCvLnNb(&zTol, 0, pz->adPoint1, pz->adPoint2, &pzLine) != 0 || pzLine == nullptr)
        return ax_Fail(acName, 2, "nwCvLnNb");
    const CurvePtr zLine(pzLine);
    int iId = 0;
    if (ax_mxegid2(&iId) != 0)
        return ax_Fail(acName, 3, "ax_mxegid2");
    AX_ELEMENT* pzPoint = nullptr;
    int iLayer = 0;
    if (ax_GetVertexPoint(apzV[0], &pzPoint) != 0 || ax_GetVertexLayer(apzV[0], &iLayer) != 0)
        iLayer = 0;
    AX_MATERIAL_COLOR zColor{};
    int bColor = 0;
    if (pzPoint == nullptr || ax_GetPointMaterialColor(pzPoint, &zColor, &bColor) != 0 || !bColor) {
        if (ax_GetDefaultMaterialColor(&zColor) != 0)
            return ax_Fail(acName, 4, "ax_GetDefaultMaterialColor");
    } else {
        int iColorId = 0;
        // Colour id 100 is not taken over directly: a colour from the surrounding edge curves
        // replaces it if one qualifies.
        if (ax_ConvertMaterialColorToQox2ColorId(zColor, &iColorId) == 0 && iColorId == 100)
            st_ModifyColorByEdge(apzV, &zColor);
    }
    int aiDisp[2] = {-1, -1};
    for (int k = 0; k < 2; ++k)
        if (pzPoint == nullptr || ax_GetPointDispAttr(pzPoint, k + 1, &aiDisp[k]) != 0)
            aiDisp[k] = -1;
    AX_ELEMENT* pzEdge = nullptr;
    // The id is one above the highest edge id in use: with a maximum of 12 the new edge gets 13.
    if (ax_CreateEdge3(iId + 1, iLayer, aiDisp[0], aiDisp[1], zColor, 0, 0, 0, 0, 0, -1, pzLine->ratflg != 0 ? 1 : 0, 4, pzLine->mord,
                       pzLine->ncpnt, nullptr, nullptr, pzLine, &pzEdge) != 0 ||
        pzEdge == nullptr)
        return ax_Fail(acName, 5, "ax_CreateEdge3");
    // The order has to match the line, which was drawn from the first point to the second.
    if (ax_AttachVertexToEdge(pzEdge, apzV[0], apzV[1]) != 0)
        return ax_Fail(acName, 6, "ax_AttachVertexToEdge");
    // Stored in the record so that further corners use this edge instead of making another.
    pz->pzConnect = pzEdge;
    return 0;
}

// Decides on which side of a degenerate pole edge D the connecting edge E goes, when D sits
// between A and the next real UV curve. Whichever vertex of E is closer to the pole gets D. If
// that is the vertex where A ends, *ppzA is moved on to D so that E follows it; otherwise A stays
// the place of insertion and E comes before D.
int st_CheckNewEdgeInsertAfterDegenEdge(AX_ELEMENT* pzE, AX_ELEMENT* pzD, AX_ELEMENT** ppzA)
{
    const char* const acName = "st_CheckNewEdgeInsertAfterDegenEdge";
    int bDegen = 0, bNotOnPole = 1;
    if (ax_CheckUvcDegen(pzD, &bDegen) != 0 || st_IsDegenEdgeNotOnPole(pzD, &bNotOnPole) != 0)
        return ax_Fail(acName, 1, "degenerate test");
    // A next UV curve that is not a pole edge leaves *ppzA alone, and E goes directly after A.
    if (!bDegen || bNotOnPole)
        return 0;
    AX_ELEMENT* pzEnd = st_LoopVertex(*ppzA, false);
    AX_ELEMENT* pzS = st_VertexOf(pzE, 1);
    AX_ELEMENT* pzT = st_VertexOf(pzE, 2);
    // A has to end at one of E's vertices, as the corners were relinked before. The other vertex
    // is where the loop goes on after E.
    AX_ELEMENT* pzOther = pzEnd == pzS ? pzT : (pzEnd == pzT ? pzS : nullptr);
    if (pzEnd == nullptr || pzOther == nullptr)
        return ax_Fail(acName, -1, "illegal topology");
    AX_ELEMENT* pzDEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzGeom = nullptr;
    if (ax_GetUvcEdge(pzD, &pzDEdge) != 0 || pzDEdge == nullptr || st_EdgeCurve(pzDEdge, &pzCurve, &pzGeom) != 0)
        return ax_Fail(acName, 2, "degenerate edge");
    double adStart[3], adEnd[3], adOther[3];
    const ZB_TOL zTol{1e-7, 1e-14, 1e-7};
    if (nwGtPtVc(&zTol, 0, ParamAt(pzGeom, 1), pzGeom, adStart, nullptr, nullptr) != 0 ||
        ax_GetVertexGeometry(pzEnd, adEnd) != 0 || ax_GetVertexGeometry(pzOther, adOther) != 0)
        return ax_Fail(acName, 3, "points");
    AX_ELEMENT* pzTarget = pzOther;
    // Say the pole is at x = 0, A ends at x = 0 and E's other vertex is at 0.1. Then D stays with
    // A and the order becomes A, D, E, next. With A ending at 0.1 and the other vertex at 0, the
    // order is A, E, D, next.
    if (Dist(adStart, adEnd) < Dist(adStart, adOther)) {
        *ppzA = pzD;
        pzTarget = pzEnd;
    }
    const int iId = st_IdOf(pzTarget);
    // Both ends of the degenerate edge go to the same vertex, since the edge has collapsed to one
    // place.
    if (st_UpdateVxeLink({pzDEdge, 1}, iId) != 0 || st_UpdateVxeLink({pzDEdge, 2}, iId) != 0)
        return ax_Fail(acName, 4, "st_UpdateVxeLink");
    return 0;
}

// Puts a UV curve for edge E into a loop right after UV curve A. A is the first member of a
// corner, the one arriving at the vertex, and its end must already be linked to the new vertex. If
// E is already a neighbour at this corner, nothing is inserted.
int st_InsertEdgeIntoLoop(AX_ELEMENT* pzE, AX_ELEMENT* pzA)
{
    const char* const acName = "st_InsertEdgeIntoLoop";
    AX_ELEMENT* pzEdgeA = nullptr;
    AX_ELEMENT* pzN = nullptr;
    AX_ELEMENT* pzEdgeN = nullptr;
    if (ax_GetUvcEdge(pzA, &pzEdgeA) != 0 || ax_GetNonDegenUvcNextInLoop(pzA, &pzN) != 0 || pzN == nullptr ||
        ax_GetUvcEdge(pzN, &pzEdgeN) != 0)
        return ax_Fail(acName, 1, "UV curves");
    // A itself lies on the connecting edge, so the loop already passes along it. If A is also its
    // own next curve, the loop consists of this edge alone and A is deleted, because the edge no
    // longer closes on one vertex.
    if (pzE == pzEdgeA) {
        if (pzN == pzA && ax_deluv2(0, 0, pzA) != 0)
            return ax_Fail(acName, 2, "ax_deluv2");
        return 0;  // A may be gone: nothing more is read
    }
    // The loop already goes from A on to the connecting edge.
    if (pzE == pzEdgeN)
        return 0;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInLoop(pzA, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(acName, 3, "ax_GetUvcNextInLoop");
    // A degenerate curve lies between A and the next real one. The call may move pzA on to it, so
    // everything below must use pzA as it is after this line.
    if (pzNext != pzN && st_CheckNewEdgeInsertAfterDegenEdge(pzE, pzNext, &pzA) != 0)
        ax_Warn(acName, 4, "st_CheckNewEdgeInsertAfterDegenEdge");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetUvcTSur(pzA, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 5, "ax_GetUvcTSur");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_adduv2(pzTSur, pzE, nullptr, 0, -1, 2, 2, 0, nullptr, nullptr, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 6, "ax_adduv2");
    if (ax_InsertAfterUvc(pzA, pzNew) != 0)
        return ax_Fail(acName, 7, "ax_InsertAfterUvc");
    // The neighbours' 2D curves still lead to the old vertex and no longer fit. They are dropped,
    // and the boundary flags are set to -1 because the sides they named were found for the old
    // curves.
    if (ax_RemoveUvc2DGeometry(pzA) != 0 || ax_RemoveUvc2DGeometry(pzN) != 0)
        return ax_Fail(acName, 8, "ax_RemoveUvc2DGeometry");
    if (ax_SetUvcBndFlag(pzA, -1) != 0 || ax_SetUvcBndFlag(pzN, -1) != 0)
        return ax_Fail(acName, 9, "ax_SetUvcBndFlag");
    int iDir = 0;
    // The direction is derived once the UV curve is in its loop, where the neighbours are known.
    // If that fails, the whole loop's directions are checked instead. Other results leave the flag
    // given at creation.
    if (ax_getdir(pzNew, &iDir) < 0) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzNew, &pzLoop) != 0 || pzLoop == nullptr || ax_CheckUvcDirectionSimple(pzLoop) != 0)
            return ax_Fail(acName, 10, "ax_CheckUvcDirectionSimple");
    } else if (iDir == 1 || iDir == -1) {
        ax_SetUvcDirectionFlag(pzNew, iDir);
    }
    return 0;
}

// Makes one UV curve of the connecting edge start where its predecessor ends. This is needed after
// an existing edge was relinked, as its vertices may have changed places under an unchanged
// direction flag. If the predecessor ends at the curve's other vertex the flag is turned round; if
// it ends at neither, the loop is broken and an error comes back.
int st_AdjustDirectionFlag(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail("st_AdjustDirectionFlag", 11, "ax_GetNonDegenUvcPrevInLoop");
    // A curve alone in its loop has no predecessor to agree with.
    if (pzPrev == pzUvc)
        return 0;
    AX_ELEMENT* pzPrevEnd = st_LoopVertex(pzPrev, false);
    if (pzPrevEnd == st_LoopVertex(pzUvc, true))
        return 0;
    if (pzPrevEnd == st_LoopVertex(pzUvc, false)) {
        int iDir = 0;
        ax_GetUvcDirectionFlag(pzUvc, &iDir);
        return ax_SetUvcDirectionFlag(pzUvc, iDir == 1 ? -1 : 1) != 0
                   ? ax_Fail("st_AdjustDirectionFlag", 21, "ax_SetUvcDirectionFlag")
                   : 0;
    }
    return ax_Fail("st_AdjustDirectionFlag", 22, "Serious topological error!");
}

int st_AdjustDirectionFlagVisitor(AX_ELEMENT* pzUvc) { return st_AdjustDirectionFlag(pzUvc); }

// Exchanges start and end vertex of an edge while its curve stays as it is. Both vertices are read
// first, because after the two uses are deleted the edge no longer leads to them.
int st_SwapEdgeVertex(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzS = st_VertexOf(pzEdge, 1);
    AX_ELEMENT* pzE = st_VertexOf(pzEdge, 2);
    AX_ELEMENT* pzVxeS = nullptr;
    AX_ELEMENT* pzVxeE = nullptr;
    if (pzS == nullptr || pzE == nullptr || st_VxeOf({pzEdge, 1}, &pzVxeS) != 0 || st_VxeOf({pzEdge, 2}, &pzVxeE) != 0)
        return ax_Fail("st_SwapEdgeVertex", 1, "edge vertices");
    if (ax_dlvxeg2(&pzVxeS, 0) != 0 || ax_dlvxeg2(&pzVxeE, 0) != 0 || ax_AttachVertexToEdge(pzEdge, pzE, pzS) != 0)
        return ax_Fail("st_SwapEdgeVertex", 2, "ax_AttachVertexToEdge");
    return 0;
}

// Compares the curve's terminals with the vertices and swaps the vertices if both terminals are at
// least as close to the opposite one. For a curve from x = 0 to x = 1 whose start vertex is at 1
// and end vertex at 0, both distances to the opposite vertex are 0 and the swap is made. One
// mismatch alone changes nothing.
int st_SwapVertexOfEdgeIfWrong(const double adTol[3], AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pz = nullptr;
    double adCs[3], adCe[3], adVs[3], adVe[3];
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (st_EdgeCurve(pzEdge, &pzCurve, &pz) != 0 || nwGtPtVc(&zTol, 0, ParamAt(pz, 1), pz, adCs, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, ParamAt(pz, 2), pz, adCe, nullptr, nullptr) != 0 ||
        ax_GetVertexGeometry(st_VertexOf(pzEdge, 1), adVs) != 0 || ax_GetVertexGeometry(st_VertexOf(pzEdge, 2), adVe) != 0)
        return ax_Fail("st_SwapVertexOfEdgeIfWrong", 1, "edge points");
    if (Dist(adCs, adVe) <= Dist(adCs, adVs) && Dist(adCe, adVs) <= Dist(adCe, adVe))
        return st_SwapEdgeVertex(pzEdge);
    return 0;
}

// More than two faces would need an inserted edge (-3): an existing
// connecting edge covers the entries whose faces hold all its UV curves.
int st_CheckFacesNeedingNewEdge(const SPLIT_VERTEX_DATA* pz, int bMoreThanTwo)
{
    const char* const acName = "st_SplitVertex";
    // Skipped if an edge at the vertex already has more than two UV curves. Otherwise the driver
    // calls this before the deferred changes go in, and st_SplitVertex calls it again before it
    // touches anything.
    if (!bMoreThanTwo) {
        std::vector<AX_ELEMENT*> vConnectUvc;
        if (pz->pzConnect != nullptr && !st_topo::ListOf(pz->pzConnect, AX_LIST_EDGE_UVC, &vConnectUvc))
            return ax_Fail(acName, 1, "edge UV curves");
        int nNeed = 0;
        for (int i = 0; i < pz->nEntry; ++i) {
            const RELATED_FACE_ENTRY& z = pz->azEntry[i];
            if (!st_TakesPart(z))
                continue;
            // Starts as covered if a connecting edge exists. Each of its UV curves must then be in
            // the entry's own face or be the only one of its loop; a single UV curve in another
            // face makes the entry count as needing the edge.
            bool bCovered = pz->pzConnect != nullptr;
            for (AX_ELEMENT* pzUvc : vConnectUvc) {
                AX_ELEMENT* pzLoop = nullptr;
                AX_ELEMENT* pzFace = nullptr;
                std::vector<AX_ELEMENT*> vLoopUvc;
                ax_GetUvcLoop(pzUvc, &pzLoop);
                if (pzLoop != nullptr)
                    ax_GetLoopFace(pzLoop, &pzFace);
                const bool bAlone = pzLoop != nullptr && st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vLoopUvc) &&
                                    vLoopUvc.size() == 1;
                if (st_IdOf(pzFace) != z.iFaceId && !bAlone)
                    bCovered = false;
            }
            if (!bCovered)
                ++nNeed;
        }
        // Two needing faces are the two sides of an ordinary edge, so three are refused with -3.
        if (nNeed > 2)
            return -3;
    }
    return 0;
}

// Carries out the split from the prepared record. The order matters: the vertices come first
// because relinking finds them by id, all corner ends are relinked before edges go into loops
// because the insertion compares vertices, and directions are put right last. A negative result
// comes before any change; a positive one can leave the work half done.
int st_SplitVertex(const double adTol[3], SPLIT_VERTEX_DATA* pz, int bMoreThanTwo)
{
    const char* const acName = "st_SplitVertex";
    if (const int iRc = st_CheckFacesNeedingNewEdge(pz, bMoreThanTwo))
        return iRc;
    if (st_CreateVertex(pz) != 0)
        return ax_Fail(acName, 11, "st_CreateVertex");
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& z = pz->azEntry[i];
        if (st_UpdateVxeLink({z.pzEdge1, z.iConnection1}, z.iNewId1) != 0 ||
            st_UpdateVxeLink({z.pzEdge2, z.iConnection2}, z.iNewId2) != 0)
            return ax_Fail(acName, 12, "st_UpdateVxeLink");
    }
    // Remembered now, since st_InsertEdge below fills pzConnect and an inserted edge would look
    // like an existing one.
    const bool bExisting = pz->pzConnect != nullptr;
    if (bExisting && st_SwapVertexOfEdgeIfWrong(adTol, pz->pzConnect) != 0)
        ax_Warn(acName, 13, "st_SwapVertexOfEdgeIfWrong");
    for (int i = 0; i < pz->nEntry; ++i) {
        const RELATED_FACE_ENTRY& z = pz->azEntry[i];
        if (!st_TakesPart(z))
            continue;
        // Made only when the first corner needs it. If every corner keeps both ends at one point,
        // no edge is created at all.
        if (pz->pzConnect == nullptr && st_InsertEdge(adTol, pz) != 0)
            return ax_Fail(acName, 14, "st_InsertEdge");
        if (st_InsertEdgeIntoLoop(pz->pzConnect, z.pzUvc1) != 0)
            return ax_Fail(acName, 15, "st_InsertEdgeIntoLoop");
    }
    // Ends of wire edges are in no corner, so they have to be relinked separately.
    for (int i = 0; i < pz->nWire; ++i)
        if (st_UpdateVxeLink({pz->apzWireEdge[i], pz->aiWireConnection[i]}, pz->aiWireId[i]) != 0)
            return ax_Fail(acName, 16, "st_UpdateVxeLink");
    // Only an edge that was there before can carry outdated direction flags; new UV curves got
    // theirs on insertion.
    if (bExisting && ax_DoForAll(pz->pzConnect, AX_LIST_EDGE_UVC, st_AdjustDirectionFlagVisitor, 1) > 0)
        return ax_Fail(acName, 17, "st_AdjustDirectionFlag");
    return 0;
}

// Shortens the curves of the edges at a new vertex to the place where the vertex lies on them. For
// an edge that used to run on to the old vertex this cuts off the stretch the connecting edge now
// covers. The driver treats a failure as a warning, and edges handled before it keep their new
// curves.
int st_TrimEdge(const double adTol[3], double t0, double dMove, AX_ELEMENT* pzVertex)
{
    const char* const acName = "st_TrimEdge";
    std::vector<AX_ELEMENT*> vVxe;
    double adV[3];
    if (!st_topo::ListOf(pzVertex, AX_LIST_VERTEX_VXE, &vVxe) || ax_GetVertexGeometry(pzVertex, adV) != 0)
        return ax_Fail(acName, 1, "vertex");
    // All ends are collected before the first curve is replaced, so the walk does not depend on
    // the vertex's list while the model changes.
    std::vector<EdgeEnd> vEnd;
    for (AX_ELEMENT* pzVxe : vVxe) {
        EdgeEnd z{nullptr, -1};
        if (ax_GetVxeEdge(pzVxe, &z.pzEdge) != 0 || ax_GetVxeConnection(pzVxe, &z.iConnection) != 0)
            return ax_Fail(acName, 2, "vertex-edge use");
        if (z.iConnection != 1 && z.iConnection != 2)
            return ax_Fail(acName, 3, "AX_CONNECTION is unknown");
        vEnd.push_back(z);
    }
    for (const EdgeEnd& z : vEnd) {
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pz = nullptr;
        if (st_EdgeCurve(z.pzEdge, &pzCurve, &pz) != 0)
            return ax_Fail(acName, 4, "edge curve");
        double adFoot[3], t = 0.0, d = 0.0;
        int bOnTerm = 0;
        // Skipped when the foot is the terminal itself, as nothing is left to cut, or when the
        // vertex is too far off. With t0 = 0.01 the reach is 0.01 for dMove = -1 and 0.05 for
        // dMove = 0.05.
        if (st_ProjectOnCurve(pz, adV, ParamAt(pz, z.iConnection), adFoot, &t, &d, &bOnTerm) != 0 || bOnTerm ||
            d > std::max(t0, dMove))
            continue;
        int bNeed = 0;
        // The target is the foot on the curve, not the vertex, so the curve is shortened without
        // being bent.
        const double* adS = z.iConnection == 1 ? adFoot : nullptr;
        const double* adE = z.iConnection == 2 ? adFoot : nullptr;
        if (hl_IsNeedToFitEdgeTerminalToCoord(adTol, t0, z.pzEdge, adS, adE, 0, &bNeed) != 0 || !bNeed)
            continue;
        NW_CURVE* pzNew = nullptr;
        if (ax_ftcvvx(adTol, pz, adS, adE, &pzNew) != 0 || pzNew == nullptr) {
            nwFreNbs(&pzNew);
            return ax_Fail(acName, 5, "ax_ftcvvx");
        }
        const CurvePtr zNew(pzNew);
        if (ax_ReplaceEdgeGeometry(z.pzEdge, pzNew) != 0)
            return ax_Fail(acName, 6, "ax_ReplaceEdgeGeometry");
    }
    return 0;
}

// ---- Clean-up at the old vertex ----

bool st_AllUvcDegenerate(AX_ELEMENT* pzEdge, bool* pbAnyOnPole, bool* pbHasUvc)
{
    // An edge without UV curves gives true with *pbHasUvc false, so callers have to test both.
    // After a false result *pbAnyOnPole covers only the curves looked at up to then.
    std::vector<AX_ELEMENT*> vUvc;
    *pbAnyOnPole = false;
    *pbHasUvc = false;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return false;
    *pbHasUvc = !vUvc.empty();
    for (AX_ELEMENT* pzUvc : vUvc) {
        int bDegen = 0, bNotOnPole = 1;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0 || !bDegen)
            return false;
        if (st_IsDegenEdgeNotOnPole(pzUvc, &bNotOnPole) == 0 && !bNotOnPole)
            *pbAnyOnPole = true;
    }
    return true;
}

// Returns each edge once, although one closed on the vertex has two uses there. The result is a
// list of its own, so callers can delete or relink edges while going through it. If the uses
// cannot be read it is empty.
std::vector<AX_ELEMENT*> st_EdgesAt(AX_ELEMENT* pzVertex)
{
    std::vector<AX_ELEMENT*> vVxe, vEdge;
    st_topo::ListOf(pzVertex, AX_LIST_VERTEX_VXE, &vVxe);
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) == 0 && pzEdge != nullptr &&
            std::find(vEdge.begin(), vEdge.end(), pzEdge) == vEdge.end())
            vEdge.push_back(pzEdge);
    }
    return vEdge;
}

// Deletes the edges at the old vertex whose UV curves are all degenerate and none on a pole, since
// they mark no collapse of a surface. Wire edges are left, as they have no UV curves. An edge
// whose 3D curve is flagged degenerate while one of its UV curves is not only causes a warning.
void st_RemoveDegenEdgeNotOnPole(AX_ELEMENT* pzVertex)
{
    for (AX_ELEMENT* pzEdge : st_EdgesAt(pzVertex)) {
        bool bOnPole = false, bHasUvc = false;
        if (!st_AllUvcDegenerate(pzEdge, &bOnPole, &bHasUvc)) {
            int bDegen = 0;
            if (bHasUvc && st_IsEdgeDegenerate(pzEdge, &bDegen) == 0 && bDegen)
                ax_Warn("st_RemoveDegenEdgeNotOnPole", 0, "illegal topology");
            continue;
        }
        if (bHasUvc && !bOnPole) {
            if (ax_dlegal(pzEdge) != 0)
                ax_Warn("st_RemoveDegenEdgeNotOnPole", 1, "ax_dlegal");
        }
    }
}

// Works on all or nothing: the first loop checks that every edge at the vertex is degenerate, and
// only then does the second delete them. One ordinary edge, or a flag that cannot be read, leaves
// all of them in place.
void st_RemoveVertexRelatedToDegenEdgeOnly(AX_ELEMENT* pzVertex)
{
    const std::vector<AX_ELEMENT*> vEdge = st_EdgesAt(pzVertex);
    for (AX_ELEMENT* pzEdge : vEdge) {
        int bDegen = 0;
        if (st_IsEdgeDegenerate(pzEdge, &bDegen) != 0 || !bDegen)
            return;
    }
    for (AX_ELEMENT* pzEdge : vEdge) {
        if (ax_dlegal(pzEdge) != 0)
            ax_Warn("st_RemoveVertexRelatedToDegenEdgeOnly", 1, "ax_dlegal");
    }
}

// Degenerate pole edges were not classified and still hang on the old vertex. Their loop
// neighbours have moved, so each is linked to the vertex where these neighbours now meet. The
// vertex is taken from the loop because the edge itself holds no hint of where to go.
void st_ReplaceVertexRelatedToDegenEdge(AX_ELEMENT* pzVertex)
{
    for (AX_ELEMENT* pzEdge : st_EdgesAt(pzVertex)) {
        bool bOnPole = false, bHasUvc = false;
        if (!st_AllUvcDegenerate(pzEdge, &bOnPole, &bHasUvc) || !bHasUvc || !bOnPole)
            continue;
        std::vector<AX_ELEMENT*> vUvc;
        st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc);
        bool bFirst = true;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzPrev = nullptr;
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 ||
                pzPrev == nullptr || pzNext == nullptr)
                continue;
            // The previous curve has to end where the next one starts, as the edge between them
            // has no extent. If they differ, the curve is left alone with a warning.
            AX_ELEMENT* pzW = st_LoopVertex(pzPrev, false);
            if (pzW != st_LoopVertex(pzNext, true)) {
                ax_Warn("st_ReplaceVertexRelatedToDegenEdge", -2, "illegal topology");
                continue;
            }
            if (pzW == nullptr || pzW == pzVertex)
                continue;
            // The edge can follow only one of its loops. The first UV curve with a new place takes
            // the edge along, both ends to the same vertex; further ones are separated from it.
            if (bFirst) {
                const int iId = st_IdOf(pzW);
                st_UpdateVxeLink({pzEdge, 1}, iId);
                st_UpdateVxeLink({pzEdge, 2}, iId);
                bFirst = false;
            } else if (ax_UnstitchEdgeTopology2(pzUvc, nullptr, 1) != 0) {
                ax_Warn("st_ReplaceVertexRelatedToDegenEdge", 1, "ax_UnstitchEdgeTopology2");
            }
        }
    }
}

// ---- Driver ----

struct SplitRecord {
    // Zeroed at the start and filled step by step by the driver. The four arrays belong to this
    // record, so every return of the driver after their assignment releases them.
    SPLIT_VERTEX_DATA z{};
    ~SplitRecord()
    {
        ax_free(reinterpret_cast<void**>(&z.azEntry));
        ax_free(reinterpret_cast<void**>(&z.apzWireEdge));
        ax_free(reinterpret_cast<void**>(&z.aiWireConnection));
        ax_free(reinterpret_cast<void**>(&z.aiWireId));
    }
};

// Tells the user why a vertex was not split. With bLog the reason also goes to ax_ErrorClear under
// the driver's name; refusals without it only show the message. A text longer than the buffer is
// cut off by snprintf.
void st_ShowRefusal(const char* acWhy, int iVertexId, int iCode, bool bLog)
{
    char ac[256];
    std::snprintf(ac, sizeof(ac), "(%s) vertex id = %d : %s.", DRIVER, iVertexId, acWhy);
    ax_ShowMessageString(1, 3, ac);
    if (bLog)
        ax_ErrorClear(DRIVER, iCode, acWhy, __FILE__, __LINE__);
}

// Runs the whole split. 0 means done, or nothing to do; -1 to -3 are refusals, -4 a test that
// itself failed, and positive codes are errors. The output pointers are written only at the very
// end, so callers clear them beforehand. All tests come before the first lasting change, and the
// order of the steps must keep it that way.
int st_SplitVertexByInsertEdgeOrChangeVertexRelation(const double adTol[3], AX_ELEMENT* pzVertex,
                                                     const double adP1[3], const double adP2[3], int bInsert,
                                                     int bIntersectTest, int bOutOfFace, AX_ELEMENT** ppzNew1,
                                                     AX_ELEMENT** ppzNew2, AX_ELEMENT** ppzEdge)
{
    // The library's projections and evaluations below run with the calling
    // thread's tolerances: the calculation tolerances for the whole split,
    // whatever the thread held before, and put back at the end.
    const NfThreadTolGuard zTolGuard;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (nfSetTol(adPair, adTol[2]) != 0)
        return ax_Fail(DRIVER, 11, "nfSetTol");
    SplitRecord zr;
    SPLIT_VERTEX_DATA* pz = &zr.z;
    pz->pzVertex = pzVertex;
    std::copy(adP1, adP1 + 3, pz->adPoint1);
    std::copy(adP2, adP2 + 3, pz->adPoint2);
    int iMax = 0;
    if (ax_mxvxid2(&iMax) != 0)
        return ax_Fail(DRIVER, 1, "ax_mxvxid2");
    // The ids are fixed before the vertices exist, because corners and wire records refer to them.
    // With a highest id of 8 they are 9 and 10, so no other vertex may be added until
    // st_CreateVertex has run.
    pz->aiNewId[0] = iMax + 1;
    pz->aiNewId[1] = iMax + 2;

    // Only needed if a new edge has to be inserted, which is known after st_SetSplitData. Until
    // then the result is just kept.
    int bSelfIntAtVertex = 0;
    if (st_IsRelatedLoopSelfIntAtVertex(pzVertex, &bSelfIntAtVertex) != 0)
        return ax_Fail(DRIVER, 2, "st_IsRelatedLoopSelfIntAtVertex");
    Classification zc;
    if (st_ClassifyRelatedVxe(adTol, pz, &zc) != 0)
        return ax_Fail(DRIVER, 3, "st_ClassifyRelatedVxe");

    const int nUse = static_cast<int>(zc.av[0].size() + zc.av[1].size());
    // One slot per classified edge end, at least four. Wire records cannot exceed that; the corner
    // array can grow in st_AddRelatedFace.
    pz->nCapacity = std::max(4, nUse);
    void* apv[4] = {nullptr, nullptr, nullptr, nullptr};
    if (ax_calloc(static_cast<size_t>(pz->nCapacity), sizeof(RELATED_FACE_ENTRY), &apv[0]) != 0 ||
        ax_calloc(static_cast<size_t>(pz->nCapacity), sizeof(AX_ELEMENT*), &apv[1]) != 0 ||
        ax_calloc(static_cast<size_t>(pz->nCapacity), sizeof(int), &apv[2]) != 0 ||
        ax_calloc(static_cast<size_t>(pz->nCapacity), sizeof(int), &apv[3]) != 0) {
        // The record does not own the arrays yet, so those already made are released here.
        for (void*& p : apv)
            ax_free(&p);
        return ax_Fail(DRIVER, 4, "ax_calloc");
    }
    pz->azEntry = static_cast<RELATED_FACE_ENTRY*>(apv[0]);
    pz->apzWireEdge = static_cast<AX_ELEMENT**>(apv[1]);
    pz->aiWireConnection = static_cast<int*>(apv[2]);
    pz->aiWireId = static_cast<int*>(apv[3]);
    if (st_SetSplitData(adTol, zc, pz) != 0)
        return ax_Fail(DRIVER, 5, "st_SetSplitData");
    // The caller does not want a new edge and none is there to connect the points. The vertex
    // stays whole, the outputs stay as they were, and the result is still 0.
    if (!bInsert && pz->pzConnect == nullptr)
        return 0;

    int32_t iVertexId = -1;
    if (ax_getidx(pzVertex, &iVertexId) != 0) {
        ax_Warn(DRIVER, 6, "ax_getidx");
        iVertexId = -1;
    }
    double t0 = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        return ax_Fail(DRIVER, 7, "ax_GetTolByIndex");

    // A test that fails with an error leaves everything as it was.
    auto TestFailed = [&](const char* acTest) {
        ax_Warn(DRIVER, -4, acTest);
        return -4;
    };
    std::vector<PendingGap> vGap;
    int bFlag = 0;
    if (pz->pzConnect == nullptr) {
        if (bSelfIntAtVertex) {
            st_ShowRefusal("cannot insert edge because of self-intersection loop at vertex", iVertexId, -1, true);
            return -1;
        }
        // The out-of-face test runs if the caller asked for it or if a new point is near a pole.
        // When it was asked for, the pole test is not needed.
        int bTest = bOutOfFace;
        if (!bOutOfFace && st_IsVtxNearPole(adTol, t0, pz, &bTest) != 0)
            return TestFailed("st_IsVtxNearPole");
        if (bTest) {
            if (st_IsNewPointOutOfFace(adTol, t0, pz, &vGap, &bFlag) != 0)
                return TestFailed("st_IsNewPointOutOfFace");
            if (bFlag) {
                st_ShowRefusal("cannot insert edge because new edge is out of faces", iVertexId, -1, true);
                return -1;
            }
        }
    }
    // Optional, as the caller decides. The tests after this block run in any case.
    if (bIntersectTest) {
        if (st_IsIntersect2EdgesNotRelatedToSameFace(adTol, t0, zc, pz, &bFlag) != 0)
            return TestFailed("st_IsIntersect2EdgesNotRelatedToSameFace");
        if (bFlag) {
            st_ShowRefusal("cannot insert edge because around edges are intersected", iVertexId, -1, true);
            return -1;
        }
        if (st_IsExistSelfIntersectLoop(adTol, t0, pz, &bFlag) != 0)
            return TestFailed("st_IsExistSelfIntersectLoop");
        if (bFlag) {
            st_ShowRefusal("cannot insert edge because original loop has self-intersection", iVertexId, -1, true);
            return -1;
        }
        if (st_IsAtRiskOfSelfIntersectLoopByInsertEdge(adTol, t0, pz, &bFlag) != 0)
            return TestFailed("st_IsAtRiskOfSelfIntersectLoopByInsertEdge");
        if (bFlag) {
            st_ShowRefusal("cannot insert edge because of making self-intersection loop", iVertexId, -1, true);
            return -1;
        }
    }
    if (st_IsEdgePerpendicularToLoop(t0, pz, &bFlag) != 0)
        return TestFailed("st_IsEdgePerpendicularToLoop");
    if (bFlag) {
        st_ShowRefusal("cannot insert edge because of making perpendicular edge to loop", iVertexId, -2, false);
        return -2;
    }
    if (st_CheckLargeMoveAfterRecalcInt(adTol, pz)) {
        st_ShowRefusal("cannot insert edge because its terminal is far from intersection", iVertexId, -1, false);
        return -1;
    }
    if (st_IsEdgeInsertInterfereInFittingSurfFullBnd(adTol, t0, pz, &bFlag) != 0)
        return TestFailed("st_IsEdgeInsertInterfereInFittingSurfFullBnd");
    if (bFlag) {
        st_ShowRefusal("cannot insert edge because of not keeping full boundary flag", iVertexId, -3, false);
        return -3;
    }

    // Refused before the deferred changes below go in.
    const int iFaces = st_CheckFacesNeedingNewEdge(pz, zc.bMoreThanTwo);
    // A negative code is a refusal and gets a message; a positive one is an error already reported
    // where it arose.
    if (iFaces != 0) {
        if (iFaces < 0)
            st_ShowRefusal("cannot insert edge because more than two faces need it", iVertexId, iFaces, false);
        return iFaces;
    }
    // Every test passed: the deferred marks, refits and gap records go in
    // now, in the order the classification made them.
    for (const PendingMark& z : zc.zDeferred.vMark)
        if (ax_SetGapUv3d(z.pzEdge, z.iValue) != 0)
            ax_Warn(DRIVER, 8, "ax_SetGapUv3d");
    for (const PendingRefit& z : zc.zDeferred.vRefit)
        if (ax_ReplaceCurveGeometry(z.pzCurve, z.pzNew.get()) != 0)
            return ax_Fail(DRIVER, 8, "ax_ReplaceCurveGeometry");
    // The local variables only receive what the call hands back. A gap that cannot be stored does
    // not stop the split.
    for (const PendingGap& z : vGap) {
        double dGap = 0.0, adUv[2];
        if (ax_SetVertexSurfGap(pzVertex, z.pzFace, &dGap, adUv) != 0)
            ax_Warn(DRIVER, 9, "ax_SetVertexSurfGap");
    }

    char ac[160];
    std::snprintf(ac, sizeof(ac), "(%s) vertex id = %d : insert edge.", DRIVER, static_cast<int>(iVertexId));
    ax_ShowMessageString(1, 3, ac);
    const int iSplit = st_SplitVertex(adTol, pz, zc.bMoreThanTwo);
    if (iSplit < 0) {
        st_ShowRefusal("cannot insert edge because more than two faces need it", iVertexId, iSplit, false);
        return iSplit;
    }
    if (iSplit != 0)
        return ax_Fail(DRIVER, iSplit, "st_SplitVertex");

    // Each new vertex is looked up again by id. One that gained edge uses gets its edges trimmed
    // and is returned. One without uses, which happens if all ends went to the other point, is
    // deleted and returned as null, so the caller may get just one vertex.
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pzNew = pz->apzNew[k];
        std::vector<AX_ELEMENT*> vVxe;
        if (ax_ckvxid(pz->aiNewId[k], &pzNew) != 0 || pzNew == nullptr) {
            pz->apzNew[k] = nullptr;
            continue;
        }
        if (st_topo::ListOf(pzNew, AX_LIST_VERTEX_VXE, &vVxe) && !vVxe.empty()) {
            if (st_TrimEdge(adTol, t0, zc.dMove, pzNew) != 0)
                ax_Warn(DRIVER, 10, "st_TrimEdge");
            pz->apzNew[k] = pzNew;
        } else {
            ax_delvtx(&pzNew);
            pz->apzNew[k] = nullptr;
        }
    }
    AX_ELEMENT* pzOld = nullptr;
    // An id that could not be read is -1 here, and the old vertex is then left alone. It is
    // searched for a second time after the first step, because deleting edges may have taken it
    // along.
    if (iVertexId > 0 && ax_ckvxid(iVertexId, &pzOld) == 0 && pzOld != nullptr) {
        st_RemoveDegenEdgeNotOnPole(pzOld);
        pzOld = nullptr;
        if (ax_ckvxid(iVertexId, &pzOld) == 0 && pzOld != nullptr) {
            // With no connecting edge and one empty group the vertex has simply moved to one
            // point, and leftovers that are purely degenerate can go. In all other cases pole
            // edges are linked to the vertex their neighbours now share.
            if (pz->pzConnect == nullptr && (zc.av[0].empty() || zc.av[1].empty()))
                st_RemoveVertexRelatedToDegenEdgeOnly(pzOld);
            else
                st_ReplaceVertexRelatedToDegenEdge(pzOld);
        }
    }
    if (ppzNew1 != nullptr)
        *ppzNew1 = pz->apzNew[0];
    if (ppzNew2 != nullptr)
        *ppzNew2 = pz->apzNew[1];
    if (ppzEdge != nullptr)
        *ppzEdge = pz->pzConnect;
    return 0;
}

// Null addresses are allowed, since the callers' outputs are optional. Done before any check, so
// that a failing call also leaves null pointers.
void st_ClearOuts(AX_ELEMENT** ppzNew1, AX_ELEMENT** ppzNew2, AX_ELEMENT** ppzEdge)
{
    for (AX_ELEMENT** pp : {ppzNew1, ppzNew2, ppzEdge})
        if (pp != nullptr)
            *pp = nullptr;
}

} // namespace

// Splits with a new edge allowed. Refusals, -1 to -4, are handed on unchanged so that a caller can
// tell them from errors; every positive code of the driver becomes 12, which is also the code for
// a null argument.
int ax_SplitVertex3(AX_ELEMENT* pzVertex, const double adPoint1[3], const double adPoint2[3], int bIntersectTest,
                    int bOutOfFace, AX_ELEMENT** ppzNew1, AX_ELEMENT** ppzNew2, AX_ELEMENT** ppzEdge)
{
    st_ClearOuts(ppzNew1, ppzNew2, ppzEdge);
    if (pzVertex == nullptr || adPoint1 == nullptr || adPoint2 == nullptr)
        return ax_Fail("ax_SplitVertex3", 12, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail("ax_SplitVertex3", 11, "ax_GetTol");
    const int iRc = st_SplitVertexByInsertEdgeOrChangeVertexRelation(adTol, pzVertex, adPoint1, adPoint2, 1,
                                                                     bIntersectTest, bOutOfFace, ppzNew1, ppzNew2,
                                                                     ppzEdge);
    if (iRc < 0)
        return iRc;
    if (iRc > 0)
        return ax_Fail("ax_SplitVertex3", 12, DRIVER);
    return 0;
}

int ax_SplitVertex2(AX_ELEMENT* pzVertex, const double adPoint1[3], const double adPoint2[3], int bIntersectTest,
                    AX_ELEMENT** ppzNew1, AX_ELEMENT** ppzNew2, AX_ELEMENT** ppzEdge)
{
    // If surfaces are not to be extended, a new point must not leave its face, so the out-of-face
    // test is asked for when the switch is 0.
    const int bOutOfFace = ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) == 0 ? 1 : 0;
    return ax_SplitVertex3(pzVertex, adPoint1, adPoint2, bIntersectTest, bOutOfFace, ppzNew1, ppzNew2, ppzEdge);
}

int ax_SplitVertex(AX_ELEMENT* pzVertex, const double adPoint1[3], const double adPoint2[3], AX_ELEMENT** ppzNew1,
                   AX_ELEMENT** ppzNew2, AX_ELEMENT** ppzEdge)
{
    // The intersection tests are left out in this short form.
    return ax_SplitVertex2(pzVertex, adPoint1, adPoint2, 0, ppzNew1, ppzNew2, ppzEdge);
}

// Splits only where an edge with both ends on the vertex can itself become the connection; no new
// edge is inserted. The edges are tried one after another until a call returns a new vertex. A
// vertex without edges is an error, whereas one without a suitable edge gives 0 with null outputs,
// so callers have to look at the pointers.
int ax_SplitVertexRelatedToEdgeBothTerms(AX_ELEMENT* pzVertex, const double adPoint1[3], const double adPoint2[3],
                                         AX_ELEMENT** ppzNew1, AX_ELEMENT** ppzNew2)
{
    const char* const acName = "ax_SplitVertexRelatedToEdgeBothTerms";
    st_ClearOuts(ppzNew1, ppzNew2, nullptr);
    double adTol[3];
    if (pzVertex == nullptr || adPoint1 == nullptr || adPoint2 == nullptr || ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "calculation tolerances");
    const std::vector<AX_ELEMENT*> vEdge = st_EdgesAt(pzVertex);
    if (vEdge.empty())
        return ax_Fail(acName, 11, "edges of the vertex");
    for (AX_ELEMENT* pzEdge : vEdge) {
        // The edge must have both ends on this vertex; otherwise it cannot link the two new
        // points.
        if (st_VertexOf(pzEdge, 1) != pzVertex || st_VertexOf(pzEdge, 2) != pzVertex)
            continue;
        int bDegen = 0;
        if (st_IsEdgeDegenerate(pzEdge, &bDegen) != 0)
            return ax_Fail(acName, 21, "degenerate flag");
        if (bDegen)
            continue;
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pz = nullptr;
        if (st_EdgeCurve(pzEdge, &pzCurve, &pz) != 0)
            return ax_Fail(acName, 22, "edge curve");
        double dTol5 = 0.0, adS[3], adE[3];
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        if (ax_GetTolByIndex(5, &dTol5) != 0)
            return ax_Fail(acName, 23, "ax_GetTolByIndex");
        if (nwGtPtVc(&zTol, 0, ParamAt(pz, 1), pz, adS, nullptr, nullptr) != 0 ||
            nwGtPtVc(&zTol, 0, ParamAt(pz, 2), pz, adE, nullptr, nullptr) != 0)
            return ax_Fail(acName, 32, "curve terminals");
        int iFlag = 0;
        {
            // The tolerance is at least the distance between the curve's two terminals, so a gap
            // between them does not affect the answer. The guard puts the flag back before the
            // split is attempted.
            const CurveFlagGuard zGuard(pz);
            pz->clsflg = -1;
            if (gm_CheckNbcOpnCls(adTol, std::max(dTol5, Dist(adS, adE)), pz, &iFlag) != 0)
                return ax_Fail(acName, 33, "gm_CheckNbcOpnCls");
        }
        if (iFlag == 1 || iFlag == 2)
            continue;
        AX_ELEMENT* pzNew1 = nullptr;
        AX_ELEMENT* pzNew2 = nullptr;
        const int bOutOfFace = ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) == 0 ? 1 : 0;
        // Insertion is off, and so are the intersection tests. A refusal is nonzero as well, so
        // here it ends in code 41 like an error.
        if (st_SplitVertexByInsertEdgeOrChangeVertexRelation(adTol, pzVertex, adPoint1, adPoint2, 0, 0, bOutOfFace,
                                                             &pzNew1, &pzNew2, nullptr) != 0)
            return ax_Fail(acName, 41, DRIVER);
        // One new vertex is enough to count as a split. The search must stop then, because the
        // edge list was read before the topology changed. With neither, nothing was split and the
        // next edge is tried.
        if (pzNew1 != nullptr || pzNew2 != nullptr) {
            if (ppzNew1 != nullptr)
                *ppzNew1 = pzNew1;
            if (ppzNew2 != nullptr)
                *ppzNew2 = pzNew2;
            return 0;
        }
    }
    return 0;
}
