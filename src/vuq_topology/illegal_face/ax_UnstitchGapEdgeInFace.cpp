/*
 * Separates UV curves from a shared edge when the edge lies too far from a face's surface, giving
 * each its own copy of the edge, and lays that edge's curve back onto the surface. The face entry
 * points walk the loops and hand each one the same tolerance record. A loop is treated either by
 * moving vertices first and then checking edges, or by comparing the UV curves of each edge with
 * one another. Both ways detach through ax_UnstitchEdgeTopology. Functions return 0 on success,
 * and a failure stops the walk without undoing the edits already made.
 */
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_CreateStitchFailureInfo.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/gm_CalcEdgeTerminalMove.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk2_opt.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/vertex_terminal/hl_CollectLoopAroundVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_SplitVertexByLoops.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"
#include "vuq_uv/range_gap/ax_RepairEdgeBoundary.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Shared by the body and the guarded entry point, so that a failure in either is reported under
// the public name.
const char* const NAME = "ax_UnstitchEdgeTopology";
const char* const GAP_TEXT = "UNSTITCH IN VUQ (Large gap)";

// What every loop scan of one face repair shares.
struct UNSTITCH_GAP_DATA {
    // Copied from the caller's array; distances measured in these functions are compared with
    // adTol[2].
    double adTol[3];
    // A gap must be strictly greater than this to cause a change, so a gap equal to it is left
    // alone.
    double dGapTol;
    // Read in st_UnstitchGapEdgeInLoop alone: nonzero compares the UV curves of an edge with each
    // other, 0 runs the vertex scan and then the edge scan.
    int bByUvGap;
};

ZB_TOL st_Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The loop-start vertex of a UV curve: its edge's start for direction 1.
int st_LoopVertex(AX_ELEMENT* pzUvc, bool bStart, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzVertex)
{
    int iDir = 0;
    if (ax_GetUvcEdge(pzUvc, ppzEdge) != 0 || *ppzEdge == nullptr || ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return 1;
    // The two flags cancel out. With direction 1 the loop start is the edge start; with direction
    // -1 and bStart true the comparison gives false and the edge end is taken, while direction -1
    // and bStart false gives the edge start.
    const bool bEdgeStart = (iDir == 1) == bStart;
    const int iRc =
        bEdgeStart ? ax_GetEdgeStartVertex(*ppzEdge, ppzVertex) : ax_GetEdgeEndVertex(*ppzEdge, ppzVertex);
    return iRc != 0 || *ppzVertex == nullptr ? 2 : 0;
}

// Gathers the edge, the loop-start vertex and the face of a UV curve, reaching the face through
// the loop. A missing link anywhere counts as a failure, so callers can use all three pointers
// after a 0.
int st_GetInitialInfoOfUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFace)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (st_LoopVertex(pzUvc, true, ppzEdge, ppzVertex) != 0)
        return ax_Fail("st_GetInitialInfoOfUvc", 1, "ax_GetEdgeStartVertex");
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, ppzFace) != 0 ||
        *ppzFace == nullptr)
        return ax_Fail("st_GetInitialInfoOfUvc", 2, "ax_GetLoopFace");
    return 0;
}

// The shells of the face's face uses.
int st_GetShellFromUvc(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvShell)
{
    pvShell->clear();
    std::vector<AX_ELEMENT*> vTFace;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_TFACE, &vTFace))
        return ax_Fail("st_GetShellFromUvc", 1, "ax_GetAllElement");
    // A face use without a shell is skipped, so an empty result is still a success. A shell
    // holding several uses of the face is listed once per use, which does no harm here because
    // callers merely set the same flag on it again.
    for (AX_ELEMENT* pzTFace : vTFace) {
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
            return ax_Fail("st_GetShellFromUvc", 2, "ax_GetTFaceShell");
        if (pzShell != nullptr)
            pvShell->push_back(pzShell);
    }
    return 0;
}

// Moves one UV curve from its edge to a fresh copy of that edge. Whatever has to be looked up is
// read before ax_CopyEdge, so a failed lookup leaves the topology as it was.
int st_UnstitchEdgeTopologyBody(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewEdge)
{
    // Cleared first, so the caller sees null unless the UV curve has reached its new edge. A
    // failure while opening the shells comes later and returns nonzero with this output already
    // set.
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = nullptr;
    int iDegen = -1;
    if (pzUvc == nullptr || ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(NAME, 1, "ax_GetUvcCurveDegenFlag");
    AX_ELEMENT* pzFace = nullptr;
    std::vector<AX_ELEMENT*> vShell;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr || st_GetShellFromUvc(pzFace, &vShell) != 0)
        return ax_Fail(NAME, 11, "st_GetShellFromUvc");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 12, "ax_GetUvcEdge");
    // Read now because the old edge may be given up further down, while the debug message at the
    // end still needs its number.
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 13, "ax_getidx");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyEdge(pzEdge, 0, nullptr, 1, nullptr, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 14, "ax_CopyEdge");
    if (ax_CopyRelationsOfAttribute(pzEdge, pzNew) != 0)
        return ax_Fail(NAME, 15, "ax_CopyRelationsOfAttribute");
    int fEmpty = 0;
    // fEmpty reports whether the old edge has just lost its last UV curve, which decides what
    // happens to that edge next.
    if (ax_RemoveFromList(pzUvc, AX_LIST_EDGE_UVC, &fEmpty) != 0)
        return ax_Fail(NAME, 16, "ax_RemoveFromList");
    // An edge left without UV curves is passed to ax_dlegal. A caller that unstitches the sole UV
    // curve of an edge must therefore not use its old edge pointer afterwards.
    if (fEmpty != 0 && ax_dlegal(pzEdge) != 0)
        return ax_Fail(NAME, 17, "ax_dlegal");
    if (ax_PushBack(pzUvc, pzNew, AX_LIST_EDGE_UVC) != 0)
        return ax_Fail(NAME, 18, "ax_PushBack");
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = pzNew;
    // The face no longer shares this edge with its neighbours, so the shells around it are flagged
    // open (0). A UV curve whose degenerate flag is 1 leaves the shell flags as they are.
    if (iDegen != 1)
        for (AX_ELEMENT* pzShell : vShell)
            if (ax_SetShellOpenClose(pzShell, 0) != 0)
                return ax_Fail(NAME, 19, "ax_SetShellOpenClose");
    if (ax_GetDebugLevel() > 0) {
        char acId[32];
        std::snprintf(acId, sizeof(acId), "%" PRId32, iId);
        const char* const aacArgument[1] = {acId};
        ax_ShowMessageById(AX_MESSAGE_INFO, 1, 142, 0, nullptr);
        ax_ShowMessageById(AX_MESSAGE_INFO, 3, 146, 1, aacArgument);
    }
    return 0;
}

// The record links both edges, so the old one must still be in use. st_GetTopologicallyCleanEdge
// tests for two or more UV curves itself, while st_UnstitchEdgeWithGapInMid relies on its callers
// having done so.
int st_MarkStitchFailure(AX_ELEMENT* pzOld, AX_ELEMENT* pzNew)
{
    // Called only where the old edge kept a UV curve.
    AX_ELEMENT* apz[2] = {pzOld, pzNew};
    return ax_CreateStitchFailureInfo(2, apz, GAP_TEXT, nullptr);
}

// Moves one end of an edge onto the vertex W (end flag 0 start, 1 end).
int st_ReplaceVertex(AX_ELEMENT* pzEdge, int iEnd, AX_ELEMENT* pzW)
{
    const char* const acName = "st_ReplaceVertex";
    if (iEnd != 0 && iEnd != 1)
        return ax_Fail(acName, 3, "Illegal start-end flag");
    AX_ELEMENT* pzVxe = nullptr;
    AX_ELEMENT* pzVertex = nullptr;
    // The VXE is the record that ties one end of the edge to a vertex; it is what gets moved, not
    // the edge itself.
    if ((iEnd == 0 ? ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) : ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe)) != 0 ||
        pzVxe == nullptr || ax_GetVxeVertex(pzVxe, &pzVertex) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeStartVtxEdg");
    // Already attached to W: leaving here keeps the vertex's list unchanged and lets callers name
    // both edges of a corner even if one is in place.
    if (pzVertex == pzW)
        return 0;
    int fEmpty = 0;
    // Changing lists is the whole re-link. Neither the vertex coordinates nor the edge's curve are
    // touched, so the curve may need refitting afterwards.
    if (ax_RemoveFromList(pzVxe, AX_LIST_VERTEX_VXE, &fEmpty) != 0 || ax_PushBack(pzVxe, pzW, AX_LIST_VERTEX_VXE) != 0)
        return ax_Fail(acName, 2, "ax_PushBack");
    return 0;
}

// A then B consecutive in their loop: A's loop end and B's loop start go
// to W.
int st_ReplaceVertexOfRelatedEdge(AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT* pzW)
{
    const char* const acName = "st_ReplaceVertexOfRelatedEdge";
    AX_ELEMENT *pzEa = nullptr, *pzEb = nullptr;
    int iA = 0, iB = 0;
    if (ax_GetUvcEdge(pzA, &pzEa) != 0 || ax_GetUvcEdge(pzB, &pzEb) != 0 || pzEa == nullptr || pzEb == nullptr ||
        ax_GetUvcDirectionFlag(pzA, &iA) != 0 || ax_GetUvcDirectionFlag(pzB, &iB) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcEdge");
    // Loop direction is turned into an edge end. If A has direction 1 and B has direction -1, A's
    // loop end is its edge end (flag 1) and B's loop start is also its edge end (flag 1), so both
    // of those ends go to W.
    if (st_ReplaceVertex(pzEa, iA == 1 ? 1 : 0, pzW) != 0)
        return ax_Fail(acName, 2, "st_ReplaceVertex");
    if (st_ReplaceVertex(pzEb, iB == 1 ? 0 : 1, pzW) != 0)
        return ax_Fail(acName, 3, "st_ReplaceVertex");
    return 0;
}

// The UV curve on an edge of its own (unstitched when the edge has others),
// marked as leaving its surface.
int st_GetTopologicallyCleanEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge)
{
    const char* const acName = "st_GetTopologicallyCleanEdge";
    if (ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int nUvc = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeNumUvc");
    *ppzEdge = pzEdge;
    // With two or more UV curves the old edge survives the unstitching, which is why pzEdge can
    // still be named in the failure record below. An edge with a single UV curve is returned as it
    // is.
    if (nUvc >= 2) {
        AX_ELEMENT* pzNew = nullptr;
        if (ax_UnstitchEdgeTopology(pzUvc, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, 13, "ax_UnstitchEdgeTopology");
        if (st_MarkStitchFailure(pzEdge, pzNew) != 0)
            return ax_Fail(acName, 14, "ax_CreateStitchFailureInfo");
        *ppzEdge = pzNew;
    }
    int bExist = 0, iValue = -1;
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue) != 0)
        return ax_Fail(acName, 33, "ax_GapIsMarkedToUvc");
    // Value 1 is what st_ScanEdgeOfUvc looks for in the following pass, so this mark is how the
    // vertex scan passes the curve on for projection. A curve already marked with 1 is not marked
    // again.
    if ((bExist == 0 || iValue != 1) && ax_JustMarkGapUvc(pzUvc, nullptr) != 0)
        return ax_Fail(acName, 34, "ax_JustMarkGapUvc");
    return 0;
}

int st_SetShellsOpen(const std::vector<AX_ELEMENT*>& vShell)
{
    // Unlike the unstitching body, this makes no exception for degenerate curves, and it runs even
    // if neither edge of the corner had to be unstitched.
    for (AX_ELEMENT* pzShell : vShell)
        if (ax_SetShellOpenClose(pzShell, 0) != 0)
            return 1;
    return 0;
}

// A loop-start vertex off the face's surface moves onto it; a vertex of
// other faces too is copied first, and only this loop's two edges take the
// copy.
int st_ScanVertexOfUvc(AX_ELEMENT* pzUvc, const UNSTITCH_GAP_DATA* pzData)
{
    const char* const acName = "st_ScanVertexOfUvc";
    if (pzData == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT *pzEdge = nullptr, *pzV = nullptr, *pzFace = nullptr;
    if (st_GetInitialInfoOfUvc(pzUvc, &pzEdge, &pzV, &pzFace) != 0)
        return ax_Fail(acName, 11, "st_GetInitialInfoOfUvc");
    int bFound = 0;
    double dGap = 0.0, adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap(pzV, pzFace, &bFound, &dGap, adUv) != 0)
        return ax_Fail(acName, 12, "ax_GetVertexSurfGap");
    // A gap stored for this vertex and face is reused. Otherwise ax_SetVertexSurfGap is given the
    // same gap and UV variables, and the tests below work on what they then hold.
    if (bFound == 0 && ax_SetVertexSurfGap(pzV, pzFace, &dGap, adUv) != 0)
        return ax_Fail(acName, 13, "ax_SetVertexSurfGap");
    // Written as a negated comparison, so a gap equal to the tolerance, or one that is not a
    // number, also leaves the vertex alone.
    if (!(dGap > pzData->dGapTol))
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 14, "ax_GetFaceSurfGeometryPtr");
    double adPoint[3];
    if (ax_GetVertexGeometry(pzV, adPoint) != 0)
        return ax_Fail(acName, 15, "ax_GetVertexGeometry");
    int bRecovered = 0, iStatus = 0;
    double adFoot[3], u = adUv[0], v = adUv[1], dDist = dGap;
    // Before anything is moved, the foot point is searched again starting from the known UV
    // position, in case the known gap is larger than the real distance.
    if (gm_RecoverPntSrfChk2_opt(pzData->adTol, pzSurface, 0, adPoint, adUv[0], adUv[1], dGap, &bRecovered, adFoot,
                                 &u, &v, &dDist, &iStatus) != 0)
        return ax_Fail(acName, 16, "gm_RecoverPntSrfChk2_opt");
    // The new foot counts only if it is nearer. With a tolerance of 0.01 and a gap of 0.05, a
    // recovered 0.004 ends the scan with the vertex unmoved, 0.03 goes on with the better UV
    // position, and 0.06 is ignored.
    if (bRecovered != 0 && dDist < dGap) {
        dGap = dDist;
        adUv[0] = u;
        adUv[1] = v;
    }
    if (!(dGap > pzData->dGapTol))
        return 0;

    std::vector<AX_ELEMENT*> vShell;
    if (st_GetShellFromUvc(pzFace, &vShell) != 0)
        return ax_Fail(acName, 21, "st_GetShellFromUvc");
    const ZB_TOL zTol = st_Zb(pzData->adTol);
    double adP[3];
    // The target is the surface point at the best UV position found, so the vertex lands on the
    // surface itself and not merely within tolerance of it.
    if (nfGtPtVc(&zTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr) != 0)
        return ax_Fail(acName, 23, "nfGtPtVc");
    // st_GetCleanVertex: a vertex of at most two edge ends moves itself.
    std::vector<AX_ELEMENT*> vVxe;
    if (!st_topo::ListOf(pzV, AX_LIST_VERTEX_VXE, &vVxe))
        return ax_Fail(acName, 24, "ax_GetVertexAllVxe");
    // pzKept is the vertex this corner will end up with: pzV itself, or the copy made below.
    AX_ELEMENT* pzKept = pzV;
    // From three edge ends on, other edges meet at this vertex and would be dragged along if it
    // moved. The copy is moved instead, and pzV keeps its coordinates.
    if (vVxe.size() >= 3 && (ax_CopyVertex(pzV, 0, nullptr, nullptr, &pzKept) != 0 || pzKept == nullptr))
        return ax_Fail(acName, 24, "ax_CopyVertex");
    if (ax_ReplaceVertexGeometry(pzKept, adP) != 0)
        return ax_Fail(acName, 24, "ax_ReplaceVertexGeometry");
    // The loop-start vertex of this UV curve is also the loop end of the previous one, so both
    // edges have to be dealt with.
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 25, "ax_GetUvcPrevInLoop");
    AX_ELEMENT* pzClean = nullptr;
    // Both edges must be free of other UV curves before the re-link below, because that changes an
    // end of the whole edge. On an edge still shared, the neighbouring face would receive the
    // moved vertex as well.
    if (st_GetTopologicallyCleanEdge(pzPrev, &pzClean) != 0 || st_GetTopologicallyCleanEdge(pzUvc, &pzClean) != 0)
        return ax_Fail(acName, 26, "st_GetTopologicallyCleanEdge");
    // Needed for a copied vertex only: when pzV itself was moved, both edges are attached to it
    // already.
    if (pzKept != pzV && st_ReplaceVertexOfRelatedEdge(pzPrev, pzUvc, pzKept) != 0)
        return ax_Fail(acName, 27, "st_ReplaceVertexOfRelatedEdge");
    if (st_SetShellsOpen(vShell) != 0)
        return ax_Fail(acName, 28, "ax_SetShellOpenClose");
    return 0;
}

// Measures how far the edge's 3D curve strays from the surface of this UV curve. It does not judge
// the result; callers compare *pdGap with their own limit.
int st_GetMaxGap(const double adTol[3], double dTol, AX_ELEMENT* pzUvc, double* pdGap)
{
    const char* const acName = "st_GetMaxGap";
    AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr, *pzStart = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvcEdge");
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcFace");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 3, "ax_GetEdgeGeometryPtr");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 4, "ax_GetUvcSurfaceGeometryPtr");
    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || pzStart == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeStartVertex");
    int bFound = 0;
    double dStored = 0.0, adUv[2] = {0.0, 0.0}, adEnd[2];
    if (ax_GetVertexSurfGap(pzStart, pzFace, &bFound, &dStored, adUv) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexSurfGap");
    // The stored UV position of the start vertex is passed as a starting point if there is one,
    // and null if not; a missing entry is no error.
    if (gm_CheckCurveSurfMaxGap2(adTol, dTol, pzCurve, pzSurface, bFound != 0 ? adUv : nullptr, pdGap, adEnd) != 0)
        return ax_Fail(acName, 12, "gm_CheckCurveSurfMaxGap2");
    return 0;
}

// Q evaluated at both ends lies within the fitting tolerance of P0 and P1.
int st_CheckReProject(const double adTol[3], const NW_CURVE* pzQ, const double adP0[3], const double adP1[3],
                      bool* pbAgain)
{
    // *pbAgain becomes true when either end is off by more than adTol[2], meaning that another
    // projection is wanted. With adTol[2] = 0.001, end distances of 0.0004 and 0.002 give true,
    // and two distances of exactly 0.001 give false.
    double s = 0.0, e = 0.0, a[3], b[3];
    const ZB_TOL zTol = st_Zb(adTol);
    if (gm_GetCurveParamRange(pzQ, &s, &e) != 0 || nwGtPtVc(&zTol, 0, s, pzQ, a, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, e, pzQ, b, nullptr, nullptr) != 0)
        return ax_Fail("st_CheckReProject", 1, "nwGtPtVc");
    const auto dist = [](const double* p, const double* q) {
        return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
    };
    *pbAgain = dist(a, adP0) > adTol[2] || dist(b, adP1) > adTol[2];
    return 0;
}

// Owns the NURBS curves of the re-projection.
struct CurveHolder {
    // Handed out by address to functions that create a curve, so the holder must be reset before
    // it is reused or the curve it held would be lost. Pass holders by pointer: a copied one would
    // free the same curve twice.
    NW_CURVE* pz = nullptr;
    ~CurveHolder() { Reset(); }
    // Can be called on an empty holder, and leaves null behind so that the destructor does not
    // free the curve a second time.
    void Reset()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
        pz = nullptr;
    }
};

// Projects (or, failing that, copies) F onto the surface into Q.
int st_ProjectOrCopy(const double adTol[3], NW_CURVE* pzF, NF_SURFACE* pzSurface, const double adUv[2],
                     const NW_CURVE* pzPresent, CurveHolder* pzQ)
{
    // The fallback copies pzPresent, the edge's curve as it was before fitting, and not pzF. A
    // failed projection is therefore just a warning, and 1 is returned only if the copy fails too.
    pzQ->Reset();
    if (gm_ProjectCrvOntoSrf(adTol, pzF, pzSurface, adUv, &pzQ->pz) == 0 && pzQ->pz != nullptr)
        return 0;
    ax_Warn("st_ProjectCurveOntoSurf", 0, "gm_ProjectCrvOntoSrf");
    // Drops whatever a failed projection may have left in the holder before the copy is written
    // there.
    pzQ->Reset();
    return nwCpyNbs(pzPresent, &pzQ->pz) != 0 || pzQ->pz == nullptr ? 1 : 0;
}

// The edge curve of the UV curve put onto the UV curve's surface between
// the edge's vertices.
int st_ProjectCurveOntoSurf(const double adTol[3], AX_ELEMENT* pzUvc)
{
    // Works in rounds: fit the curve to the two vertex points, project it, and fit it again, since
    // projecting can pull the ends away from the vertices. The edge's curve is replaced at the
    // end, so a failure in the geometry steps leaves it unchanged.
    const char* const acName = "st_ProjectCurveOntoSurf";
    AX_ELEMENT *pzEdge = nullptr, *pzCurveElm = nullptr, *pzStart = nullptr, *pzEnd = nullptr;
    NW_CURVE* pzCurve = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    double adUv[2], adP0[3], adP1[3];
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurveElm) != 0 ||
        pzCurveElm == nullptr || ax_GetCurveGeometryPtr(pzCurveElm, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 1, "ax_GetEdgeCurve");
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcSurfaceGeometryPtr");
    // This start position is given to both projections as their UV starting point.
    if (ax_GetUvcStartVtxPrm(pzUvc, adUv) != 0)
        return ax_Fail(acName, 3, "ax_GetUvcStartVtxPrm");
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr ||
        ax_GetVertexGeometry(pzStart, adP0) != 0 || ax_GetVertexGeometry(pzEnd, adP1) != 0)
        return ax_Fail(acName, 4, "ax_GetVertexGeometry");
    // zF holds the curve fitted to the vertex points and zQ the projected one; both are freed on
    // every return path.
    CurveHolder zF, zQ;
    if (ax_ftcvvx(adTol, pzCurve, adP0, adP1, &zF.pz) != 0 || zF.pz == nullptr)
        return ax_Fail(acName, 15, "ax_ftcvvx");
    if (st_ProjectOrCopy(adTol, zF.pz, pzSurface, adUv, pzCurve, &zQ) != 0)
        return ax_Fail(acName, 11, "nwCpyNbs");
    zF.Reset();
    if (ax_ftcvvx(adTol, zQ.pz, adP0, adP1, &zF.pz) != 0 || zF.pz == nullptr)
        return ax_Fail(acName, 16, "ax_ftcvvx");
    bool bAgain = false;
    // The test looks at the projected curve zQ, not at the fitted zF, because it asks how far the
    // projection moved the ends away from the vertices.
    if (st_CheckReProject(adTol, zQ.pz, adP0, adP1, &bAgain) != 0)
        return ax_Fail(acName, 21, "st_CheckReProject");
    // The second round starts from zF, which already comes from the first projection. There is at
    // most this one repeat, and its result is taken without another check.
    if (bAgain) {
        if (st_ProjectOrCopy(adTol, zF.pz, pzSurface, adUv, pzCurve, &zQ) != 0)
            return ax_Fail(acName, 22, "nwCpyNbs");
        zF.Reset();
        if (ax_ftcvvx(adTol, zQ.pz, adP0, adP1, &zF.pz) != 0 || zF.pz == nullptr)
            return ax_Fail(acName, 23, "ax_ftcvvx");
    }
    double dMoveStart = 0.0, dMoveEnd = 0.0;
    // Has to be measured while pzCurveElm still carries the old geometry, which is replaced just
    // below.
    if (gm_CalcEdgeTerminalMove(pzEdge, pzCurveElm, &dMoveStart, &dMoveEnd) != 0)
        return ax_Fail(acName, 10, "gm_CalcEdgeTerminalMove");
    const double dMove = std::max(dMoveStart, dMoveEnd);
    // zF still owns its curve after this call and frees it when the function returns.
    if (ax_ReplaceCurveGeometry(pzCurveElm, zF.pz) != 0)
        return ax_Fail(acName, 31, "ax_ReplaceCurveGeometry");
    // The larger of the two end moves decides. With adTol[2] = 0.001, moves of 0.002 and 0.0005
    // lead to a boundary repair, while 0.001 and 0.0005 do not.
    if (dMove > adTol[2] && ax_RepairEdgeBoundary(adTol, pzEdge) != 0)
        return ax_Fail(acName, 12, "ax_RepairEdgeBoundary");
    return 0;
}

// Splits the vertex between the loops of A and B when more loops meet
// there; *pnNew the vertices made.
int st_SplitVertexIfPossible(AX_ELEMENT* pzVertex, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pnNew)
{
    const char* const acName = "st_SplitVertexIfPossible";
    *pnNew = 0;
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (hl_CollectLoopAroundVertex(pzVertex, &nLoop, &apzLoop) != 0)
        return ax_Fail(acName, 11, "hl_CollectLoopAroundVertex");
    int iRc = 0;
    // With a single loop around the vertex there is nothing to separate, and the function succeeds
    // with *pnNew at 0.
    if (nLoop > 1) {
        AX_ELEMENT* apzSel[2] = {nullptr, nullptr};
        if (ax_GetUvcLoop(pzA, &apzSel[0]) != 0 || ax_GetUvcLoop(pzB, &apzSel[1]) != 0 || apzSel[0] == nullptr ||
            apzSel[1] == nullptr) {
            // Errors are kept in iRc instead of returned at once, so that the loop array is
            // released below in either case.
            iRc = ax_Fail(acName, 21, "ax_GetUvcLoop");
        } else if (ax_SplitVertexByLoops(pzVertex, nLoop, apzLoop, 2, apzSel, pnNew, nullptr) != 0) {
            iRc = ax_Fail(acName, 22, "ax_SplitVertexByLoops");
        }
    }
    void* pv = apzLoop;
    ax_free(&pv);
    return iRc;
}

// The vertex topology at both loop ends of the freshly unstitched U, whose
// partner R is a UV curve of the edge U left.
int st_MaintainVertexTopology(AX_ELEMENT* pzU, AX_ELEMENT* pzR)
{
    const char* const acName = "st_MaintainVertexTopology";
    if (pzU == nullptr || pzR == nullptr)
        return ax_Fail(acName, 10, "NULL pointer");
    // All neighbours and their vertices are read before the loop below starts to edit, so both
    // sides are judged by the state found on entry.
    AX_ELEMENT *pzEdge = nullptr, *pzFirst = nullptr, *pzSecond = nullptr;
    if (ax_GetUvcEdge(pzU, &pzEdge) != 0 || pzEdge == nullptr ||
        ax_GetEdgeVertices(pzEdge, &pzFirst, &pzSecond) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr, *pzPrevEdge = nullptr, *pzNextEdge = nullptr;
    AX_ELEMENT *pzPrevEnd = nullptr, *pzNextStart = nullptr;
    if (ax_GetUvcPrevInLoop(pzU, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcPrevInLoop");
    if (st_LoopVertex(pzPrev, false, &pzPrevEdge, &pzPrevEnd) != 0)
        return ax_Fail(acName, 15, "ax_GetEdgeEndVertex");
    if (ax_GetUvcNextInLoop(pzU, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(acName, 16, "ax_GetUvcNextInLoop");
    if (st_LoopVertex(pzNext, true, &pzNextEdge, &pzNextStart) != 0)
        return ax_Fail(acName, 17, "ax_GetEdgeStartVertex");
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzU, &iDir) != 0)
        return ax_Fail(acName, 18, "ax_GetUvcDirectionFlag");
    // Puts the two vertices into loop order. For an edge from V1 to V2 with direction -1 the loop
    // runs from V2 to V1, so pzFirst becomes V2 and can be compared with the end of the previous
    // UV curve.
    if (iDir == -1)
        std::swap(pzFirst, pzSecond);
    // Side 0 is the loop start of U, facing the previous UV curve; side 1 is its loop end, facing
    // the next one.
    for (int iSide = 0; iSide < 2; ++iSide) {
        AX_ELEMENT* pzVertex = iSide == 0 ? pzFirst : pzSecond;
        AX_ELEMENT* pzNeighbourVertex = iSide == 0 ? pzPrevEnd : pzNextStart;
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iFaces = ax_GetVertexAllFace(pzVertex, &nFace, &apzFace);
        // Just the number of faces is needed, so the array is released at once, even if the call
        // failed.
        void* pv = apzFace;
        ax_free(&pv);
        if (iFaces != 0)
            return ax_Fail(acName, 21, "ax_GetVertexAllFace");
        // A vertex with any other number of faces is left as it is: one with three, for instance,
        // is neither split nor re-linked.
        if (nFace != 2)
            continue;
        // U and its neighbour still meet at this vertex, so the loop is closed here and what
        // remains is to part it from the loop of R.
        if (pzNeighbourVertex == pzVertex) {
            if (ax_ClearVertexGapAttr(pzVertex) != 0)
                return ax_Fail(acName, 32, "ax_ClearVertexGapAttr");
            int nNew = 0;
            if (st_SplitVertexIfPossible(pzVertex, pzU, pzR, &nNew) != 0)
                return ax_Fail(acName, 33, "st_SplitVertexIfPossible");
        } else {
            // U ends at a different vertex from its neighbour, so the corner is joined at the
            // neighbour's vertex. The neighbour's own edge is already there and st_ReplaceVertex
            // returns early for it, so in effect just U's end moves.
            const int iRc = iSide == 0 ? st_ReplaceVertexOfRelatedEdge(pzPrev, pzU, pzNeighbourVertex)
                                       : st_ReplaceVertexOfRelatedEdge(pzU, pzNext, pzNeighbourVertex);
            if (iRc != 0)
                return ax_Fail(acName, 31, "st_ReplaceVertexOfRelatedEdge");
        }
    }
    return 0;
}

// U gets an edge of its own; with vertex care its vertices are split from
// the UV curve left on the old edge.
int st_UnstitchEdgeWithGapInMid(const UNSTITCH_GAP_DATA* pzData, AX_ELEMENT* pzU, int bVertexCare)
{
    const char* const acName = "st_UnstitchEdgeWithGapInMid";
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzU, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 5, "ax_GetUvcEdge");
    // The partner is read before the unstitching: the curve that stays.
    AX_ELEMENT* pzPartner = nullptr;
    if (ax_GetUvcNextInEdge(pzU, &pzPartner) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcNextInEdge");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_UnstitchEdgeTopology(pzU, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 6, "ax_UnstitchEdgeTopology");
    if (st_MarkStitchFailure(pzEdge, pzNew) != 0)
        return ax_Fail(acName, 7, "ax_CreateStitchFailureInfo");
    // The edge scan passes 0 because the vertex scan has already dealt with the corners;
    // ax_UnstitchUvGapEdge runs without that scan and passes 1.
    if (bVertexCare != 0) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr, *pzFirst = nullptr;
        if (ax_GetEdgeVertices(pzNew, &pzStart, &pzEnd) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeVertices");
        if (ax_GetEdgeFirstUvc(pzNew, &pzFirst) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeFirstUvc");
        if (pzFirst == nullptr)
            return ax_Fail(acName, 13, "no uvc in edge");
        // Without a partner, or if the next UV curve is U again, the curve on the new edge stands
        // for both sides.
        if (pzPartner == nullptr || pzPartner == pzU)
            pzPartner = pzFirst;
        if (st_MaintainVertexTopology(pzFirst, pzPartner) != 0)
            return ax_Fail(acName, 21, "st_MaintainVertexTopology");
    }
    // Comes last because the curve is fitted between the edge's vertices, which the vertex care
    // above may have changed.
    if (st_ProjectCurveOntoSurf(pzData->adTol, pzU) != 0)
        return ax_Fail(acName, 41, "st_ProjectCurveOntoSurf");
    return 0;
}

int st_ScanEdgeOfUvc(AX_ELEMENT* pzUvc, const UNSTITCH_GAP_DATA* pzData)
{
    const char* const acName = "st_ScanEdgeOfUvc";
    // Runs before the mark is read, since the mark alone decides whether this UV curve is treated
    // at all.
    if (ax_CheckGapOfUvc(pzUvc) != 0)
        return ax_Fail(acName, 5, "ax_CheckGapOfUvc");
    int bExist = 0, iValue = -1;
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue) != 0)
        return ax_Fail(acName, 6, "ax_GapIsMarkedToUvc");
    if (bExist == 0 || iValue != 1)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    int nUvc = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeNumUvc");
    // An edge of its own needs no unstitching, so its curve is projected in place without asking
    // for the size of the gap. Curves separated by the vertex scan arrive here.
    if (nUvc < 2) {
        if (st_ProjectCurveOntoSurf(pzData->adTol, pzUvc) != 0)
            return ax_Fail(acName, 12, "st_ProjectCurveOntoSurf");
        return 0;
    }
    double dGap = 0.0;
    if (st_GetMaxGap(pzData->adTol, pzData->dGapTol, pzUvc, &dGap) != 0)
        return ax_Fail(acName, 13, "st_GetMaxGap");
    // On a shared edge the mark is not enough; the measured gap must exceed the tolerance too.
    // With a tolerance of 0.01, a gap of 0.01 leaves the edge shared and 0.02 unstitches it.
    if (dGap > pzData->dGapTol && st_UnstitchEdgeWithGapInMid(pzData, pzUvc, 0) != 0)
        return ax_Fail(acName, 15, "st_UnstitchEdgeWithGapInMid");
    return 0;
}

// Treats the whole edge and not just this UV curve, so the curve that gets detached may belong to
// another loop or face.
int st_ScanEdgeOfUvcByUvGap(AX_ELEMENT* pzUvc, const UNSTITCH_GAP_DATA* pzData)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail("st_ScanEdgeOfUvcByUvGap", 11, "ax_GetUvcEdge");
    if (ax_UnstitchUvGapEdge(pzData->adTol, pzData->dGapTol, pzEdge) != 0)
        return ax_Fail("st_ScanEdgeOfUvcByUvGap", 12, "ax_UnstitchUvGapEdge");
    return 0;
}

// The scans change the loop's ring (edges of UV curves, not the ring
// itself), so each walks a snapshot of the loop's UV curves.
int st_ScanLoop(AX_ELEMENT* pzLoop, const UNSTITCH_GAP_DATA* pzData,
                int (*pfScan)(AX_ELEMENT*, const UNSTITCH_GAP_DATA*))
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return 1;
    // The first failure ends the walk, and UV curves handled before it keep their changes. An
    // empty loop succeeds.
    for (AX_ELEMENT* pzUvc : vUvc)
        if (pfScan(pzUvc, pzData) != 0)
            return 2;
    return 0;
}

int st_UnstitchGapEdgeInLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    const char* const acName = "st_UnstitchGapEdgeInLoop";
    // The list walker passes its user data as an integer, so the record's address travels in
    // lData. It points into the stack frame of ax_UnstitchGapEdgeInFace2, which outlives the walk.
    const UNSTITCH_GAP_DATA* pzData = reinterpret_cast<const UNSTITCH_GAP_DATA*>(lData);
    if (pzData == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (pzData->bByUvGap != 0) {
        if (st_ScanLoop(pzLoop, pzData, st_ScanEdgeOfUvcByUvGap) != 0)
            return ax_Fail(acName, 2, "st_ScanEdgeOfUvcByUvGap");
        return 0;
    }
    // Every vertex of the loop moves before any edge is looked at.
    if (st_ScanLoop(pzLoop, pzData, st_ScanVertexOfUvc) != 0)
        return ax_Fail(acName, 1, "st_ScanVertexOfUvc");
    // The order matters twice over: the vertex scan marks curves that this scan then projects, and
    // the projection fits each curve to vertex positions that must be final by then.
    if (st_ScanLoop(pzLoop, pzData, st_ScanEdgeOfUvc) != 0)
        return ax_Fail(acName, 2, "st_ScanEdgeOfUvc");
    return 0;
}

} // namespace

int ax_UnstitchEdgeTopology(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewEdge)
{
    // The body's own failure numbers are 1 and 11 to 19, which keeps them apart from the guard's
    // 99.
    return KXU_GUARD_RC(NAME, 99, [&] { return st_UnstitchEdgeTopologyBody(pzUvc, ppzNewEdge); });
}

// Unstitches and, on request, tidies the vertices, but unlike st_UnstitchEdgeWithGapInMid it
// neither records a stitch failure nor projects the curve onto the surface.
int ax_UnstitchEdgeTopology2(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewEdge, int bVertexCare)
{
    const char* const acName = "ax_UnstitchEdgeTopology2";
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = nullptr;
    AX_ELEMENT* pzPartner = nullptr;
    // The partner must be fetched before the unstitching, because afterwards the UV curve belongs
    // to another edge and no longer leads to it.
    if (pzUvc == nullptr || ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
        return ax_Fail(acName, 10, "ax_GetUvcNextInEdge");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_UnstitchEdgeTopology(pzUvc, &pzNew) != 0)
        return ax_Fail(acName, 11, "ax_UnstitchEdgeTopology");
    // Set before the vertex step, so the caller has the new edge even if that step fails.
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = pzNew;
    // A UV curve that was alone on its edge has no partner to be parted from, so vertex care is
    // skipped for it.
    if (pzPartner != nullptr && pzPartner != pzUvc && bVertexCare != 0 &&
        st_MaintainVertexTopology(pzUvc, pzPartner) != 0)
        return ax_Fail(acName, 20, "st_MaintainVertexTopology");
    return 0;
}

// Detaches UV curves from one edge until those left on it agree within dGapTol. An edge with fewer
// than two UV curves is left unchanged and counts as a success.
int ax_UnstitchUvGapEdge(const double adTol[3], double dGapTol, AX_ELEMENT* pzEdge)
{
    const char* const acName = "ax_UnstitchUvGapEdge";
    int nUvc = 0;
    if (adTol == nullptr || pzEdge == nullptr || ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeNumUvc");
    UNSTITCH_GAP_DATA zData{{adTol[0], adTol[1], adTol[2]}, dGapTol, 1};
    // Each round takes one UV curve off the edge, so nUvc - 1 rounds are the most that can be
    // needed: three curves allow two rounds, after which one is left. It also means that the old
    // edge has at least two curves whenever one is detached.
    for (int i = 0; i + 1 < nUvc; ++i) {
        int bExceeds = 0;
        double dMax = 0.0;
        AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
        if (ax_CheckEdgeUvcGap(adTol, dGapTol, pzEdge, 0, &bExceeds, &dMax, apzPair) != 0)
            return ax_Fail(acName, 2, "ax_CheckEdgeUvcGap");
        if (bExceeds == 0 || apzPair[0] == nullptr || apzPair[1] == nullptr)
            break;
        double dGap0 = 0.0, dGap1 = 0.0;
        // Half the tolerance is used because two surfaces that each stay within 0.5 * dGapTol of
        // the same edge curve point are within dGapTol of each other there.
        if (st_GetMaxGap(adTol, 0.5 * dGapTol, apzPair[0], &dGap0) != 0 ||
            st_GetMaxGap(adTol, 0.5 * dGapTol, apzPair[1], &dGap1) != 0)
            return ax_Fail(acName, 3, "st_GetMaxGap");
        // The UV curve whose surface lies farther from the edge curve leaves, and the better one
        // keeps the edge. Gaps of 0.03 and 0.01 detach apzPair[0]; equal gaps detach apzPair[1].
        if (st_UnstitchEdgeWithGapInMid(&zData, dGap0 > dGap1 ? apzPair[0] : apzPair[1], 1) != 0)
            return ax_Fail(acName, 4, "st_UnstitchEdgeWithGapInMid");
    }
    return 0;
}

int ax_UnstitchGapEdgeInFace2(const double adTol[3], double dGapTol, int bByUvGap, AX_ELEMENT* pzFace)
{
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail("ax_UnstitchGapEdgeInFace2", 11, "NULL pointer");
    // Lives on this stack frame and is passed by address, so it has to stay in scope until the
    // walk over the loops has returned.
    UNSTITCH_GAP_DATA zData{{adTol[0], adTol[1], adTol[2]}, dGapTol, bByUvGap};
    if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_UnstitchGapEdgeInLoop, 1,
                            reinterpret_cast<int64_t>(&zData)) != 0)
        return ax_Fail("ax_UnstitchGapEdgeInFace2", 11, "st_UnstitchGapEdgeInLoop");
    return 0;
}

// Selects the vertex and edge scans (flag 0), which measure against the face's own surface instead
// of comparing the UV curves of an edge.
int ax_UnstitchGapEdgeInFace(const double adTol[3], double dGapTol, AX_ELEMENT* pzFace)
{
    return ax_UnstitchGapEdgeInFace2(adTol, dGapTol, 0, pzFace);
}
