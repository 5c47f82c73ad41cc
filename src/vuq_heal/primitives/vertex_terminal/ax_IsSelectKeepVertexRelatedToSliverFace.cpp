/*
 * Decides which end vertex of a narrow face's edge to keep, and whether a new vertex position
 * would make such a face worse. Both entry points take the same path: step from two UV curves of
 * the sliver across their edges to the neighbour faces, compare two surface gaps, test each
 * neighbour's boundary for smoothness at the vertex, and compare edge lengths when both are bent.
 * Index 0 or 1 names the same side in the paired arrays of faces, partners and edges. A helper's
 * positive return is a failure; a negative one means the case cannot be judged, and the default
 * answer stands.
 */
#include "vuq_heal/primitives/vertex_terminal/ax_IsSelectKeepVertexRelatedToSliverFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfBadProportion.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"

#include <algorithm>
#include <vector>

namespace {

// The elements of a list, copied out of the kernel's array.
int st_List(AX_ELEMENT* pzParent, int iType, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzParent, iType, &n, &apz) != 0)
        return 1;
    // A null array gives an empty vector, whatever the count says.
    pv->assign(apz, apz + (apz != nullptr ? n : 0));
    void* p = apz;
    // Just the array of pointers is released; the elements it pointed to stay in use through the
    // vector.
    ax_free(&p);
    return 0;
}

int st_EdgeUvcs(AX_ELEMENT* pzEdge, std::vector<AX_ELEMENT*>* pv)
{
    return st_List(pzEdge, AX_LIST_EDGE_UVC, pv);
}

// The face across the UV curve's edge, the partner UV curve there and the
// edge; -1 when the UV curve or its partner is degenerate or the edge is
// not manifold.
int st_GetUvcNeighborFaceInfo(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzPartner, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_GetUvcNeighborFaceInfo";
    int iDegen = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcCurveDegenFlag");
    if (iDegen == 1)
        return -1;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcEdge");
    std::vector<AX_ELEMENT*> vUvc;
    if (st_EdgeUvcs(pzEdge, &vUvc) != 0)
        return ax_Fail(acName, 13, "ax_GetAllElement");
    // Exactly two UV curves mean one face use on each side of the edge. With one there is nothing
    // across it, and with three or more "the" neighbour would be ambiguous.
    if (vUvc.size() != 2)
        return -1;
    // The partner may lie on the same face as pzUvc, as on a seam; that is not refused here, so
    // callers compare the returned face with the sliver themselves. The outputs are written after
    // the last check and stay untouched on any other return.
    AX_ELEMENT* pzPartner = vUvc[0] == pzUvc ? vUvc[1] : vUvc[0];
    if (ax_GetUvcCurveDegenFlag(pzPartner, &iDegen) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcCurveDegenFlag");
    if (iDegen == 1)
        return -1;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzPartner, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcFace");
    *ppzFace = pzFace;
    *ppzPartner = pzPartner;
    *ppzEdge = pzEdge;
    return 0;
}

// Whether the neighbour face's boundary runs smoothly through the vertex:
// the edge against the partner's loop neighbour at the vertex (*ppzOther).
// -1 unknown direction, -2 the vertex is no end of the edge, -3 the loop
// neighbour is degenerate.
int st_CheckVertexRelatedToEdgesG1Connected(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge,
                                            AX_ELEMENT* pzPartner, int* pbG1, AX_ELEMENT** ppzOther)
{
    static const char* const acName = "st_CheckVertexRelatedToEdgesG1Connected";
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzPartner, &iDir) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcDirectionFlag");
    if (iDir == 0) {
        ax_Warn(acName, -1, "unknown direction");
        return -1;
    }
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeVertices");
    // Picks the loop neighbour that meets the partner at the vertex. Direction 1 means that the
    // partner runs from the edge's start to its end, so at the start vertex the curve before it is
    // the one that touches, and at the end vertex the curve after it. A reversed partner swaps the
    // two. An edge closed on one vertex takes the start branch.
    bool bPrev = false;
    if (pzVertex == pzStart)
        bPrev = iDir == 1;
    else if (pzVertex == pzEnd)
        bPrev = iDir != 1;
    else {
        ax_Warn(acName, -2, "bad topology");
        return -2;
    }
    AX_ELEMENT* pzNeighbour = nullptr;
    if ((bPrev ? ax_GetUvcPrevInLoop(pzPartner, &pzNeighbour) : ax_GetUvcNextInLoop(pzPartner, &pzNeighbour)) != 0 ||
        pzNeighbour == nullptr)
        return ax_Fail(acName, 13, bPrev ? "ax_GetUvcPrevInLoop" : "ax_GetUvcNextInLoop");
    int iDegen = 0;
    if (ax_GetUvcCurveDegenFlag(pzNeighbour, &iDegen) != 0)
        return ax_Fail(acName, 14, "ax_GetUvcCurveDegenFlag");
    // A degenerate neighbour has no tangent to compare with, so smoothness cannot be judged.
    if (iDegen == 1)
        return -3;
    AX_ELEMENT* pzOther = nullptr;
    if (ax_GetUvcEdge(pzNeighbour, &pzOther) != 0 || pzOther == nullptr)
        return ax_Fail(acName, 15, "ax_GetUvcEdge");
    double dAngle = 0.0;
    // The model's tolerance 3 serves as the angle limit of the smoothness test; adTol holds the
    // other limits.
    if (ax_GetTolByIndex(3, &dAngle) != 0)
        return ax_Fail(acName, 16, "ax_GetTolByIndex");
    if (ax_CheckEdgesG1Connected(adTol, dAngle, pzVertex, pzEdge, pzOther, pbG1) != 0)
        return ax_Fail(acName, 21, "ax_CheckEdgesG1Connected");
    *ppzOther = pzOther;
    return 0;
}

// *piIndex the side whose edge is short against its face (at most a tenth
// of the face's longest iso-curves both ways), the second on equal
// lengths; -1 when the shorter edge is not.
int st_CheckShorterEdgeAndFaceCondition(const double adTol[3], AX_ELEMENT* const apzEdge[2],
                                        AX_ELEMENT* const apzFace[2], int* piIndex)
{
    static const char* const acName = "st_CheckShorterEdgeAndFaceCondition";
    *piIndex = -1;
    double adLength[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &adLength[i]) != 0)
            return ax_Fail(acName, 12, "ax_CalculateCurveLengthByPassPoints");
    }
    // The shorter edge alone is put to the test; if it fails, the longer one is not tried. With
    // lengths 1 and 1 the comparison is false and side 1 is taken.
    const int k = adLength[0] < adLength[1] ? 0 : 1;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(apzFace[k], &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 13, "ax_GetFaceSurfGeometryPtr");
    // The longest iso-curve in each parameter direction measures the size of the whole surface,
    // which may reach well beyond the face trimmed out of it.
    double adLongest[2] = {0.0, 0.0};
    for (int iDir = 0; iDir < 2; ++iDir) {
        double dShortest = 0.0;
        if (gm_CalcMinMaxOfIsoparaLength(adTol, pzSurface, iDir, &dShortest, &adLongest[iDir]) != 0)
            return ax_Fail(acName, 21, "gm_CalcMinMaxOfIsoparaLength");
    }
    // Both directions must pass. An edge of length 1 on a surface 20 by 20 gives 1 <= 2 twice and
    // is chosen; on a surface 1 by 1 it gives 1 <= 0.1 and *piIndex stays -1.
    if (adLength[k] <= 0.1 * adLongest[0] && adLength[k] <= 0.1 * adLongest[1])
        *piIndex = k;
    return 0;
}

// Side by side: both gaps count (at least tolerance 0) and neither is more
// than twice the other, so the move does not bring the surfaces closer.
int st_IsFacesParallel(const double adGap[2], int* pbParallel)
{
    *pbParallel = 0;
    double t0 = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        return ax_Fail("st_IsFacesParallel", 1, "ax_GetTolByIndex");
    const double dMin = std::min(adGap[0], adGap[1]);
    const double dMax = std::max(adGap[0], adGap[1]);
    // Gaps 0.02 and 0.03 give a ratio of 0.67 and pass if tolerance 0 is no more than 0.02; 0.02
    // and 0.1 give 0.2 and do not. The test on dMax keeps the division from 0 / 0 when tolerance 0
    // and both gaps are zero.
    if (dMin >= t0 && dMax > 0.0 && dMin / dMax >= 0.5)
        *pbParallel = 1;
    return 0;
}

int st_ExtendSwitch()
{
    // The return code of the lookup is not looked at; 0 is the answer if it writes nothing.
    int iExtend = 0;
    ax_GetSwitch(AX_SW_EXTEND_SURF, &iExtend);
    return iExtend;
}

// The terminal of the edge at the vertex; -1 when the vertex is no end.
int st_TerminalAtVertex(AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, double adPoint[3])
{
    // Errors are reported under the calling function's name, because it hands codes 35 to 38 on
    // unchanged as its own.
    static const char* const acName = "st_IsBadCodForVtxRelatedToSliverFace";
    // The start use is tried first, so on an edge closed on the vertex the start terminal is the
    // one returned.
    for (int iEnd = 0; iEnd < 2; ++iEnd) {
        AX_ELEMENT* pzVxe = nullptr;
        if ((iEnd == 0 ? ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) : ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe)) != 0 ||
            pzVxe == nullptr)
            return ax_Fail(acName, 35 + iEnd, iEnd == 0 ? "ax_GetEdgeStartVtxEdg" : "ax_GetEdgeEndVtxEdg");
        AX_ELEMENT* pzOf = nullptr;
        if (ax_GetVxeVertex(pzVxe, &pzOf) != 0)
            return ax_Fail(acName, 37, "ax_GetVxeVertex");
        if (pzOf != pzVertex)
            continue;
        if (ax_GetVxeEdgeTerminalCod(pzVxe, adPoint) != 0)
            return ax_Fail(acName, 38, "ax_GetVxeEdgeTerminalCod");
        return 0;
    }
    return -1;
}

} // namespace

int ax_IsSelectKeepVertexRelatedToSliverFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                             AX_ELEMENT* pzSliverFace, int* pbFlag, AX_ELEMENT** ppzKeep)
{
    static const char* const acName = "ax_IsSelectKeepVertexRelatedToSliverFace";
    // Both outputs are cleared right after this check, so each later return of 0 without a choice
    // leaves flag 0 and a null vertex.
    if (pbFlag == nullptr || ppzKeep == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFlag = 0;
    *ppzKeep = nullptr;

    AX_ELEMENT* pzUvc = nullptr;
    const int iFound = ax_GetUvcFromFaceAndEdge(pzSliverFace, pzEdge, &pzUvc);
    if (iFound > 0)
        return ax_Fail(acName, 11, "ax_GetUvcFromFaceAndEdge");
    // A negative result is no failure: the face has no UV curve on this edge, hence there is
    // nothing to choose.
    if (iFound < 0 || pzUvc == nullptr)
        return 0;
    int iDegen = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    AX_ELEMENT* apzSide[2] = {nullptr, nullptr}; // previous, next UV curve in the loop
    // Side 0 is the curve before the sliver's UV curve and touches it at its start, side 1 the
    // curve after it and touches at its end. The arrays below and the final vertex choice rely on
    // this order.
    if (ax_GetUvcPrevInLoop(pzUvc, &apzSide[0]) != 0 || apzSide[0] == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInLoop(pzUvc, &apzSide[1]) != 0 || apzSide[1] == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcNextInLoop");
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    AX_ELEMENT* apzPartner[2] = {nullptr, nullptr};
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const int iRc = st_GetUvcNeighborFaceInfo(apzSide[i], &apzFace[i], &apzPartner[i], &apzEdge[i]);
        if (iRc > 0)
            return ax_Fail(acName, 15, "st_GetUvcNeighborFaceInfo");
        // A side edge whose other face is the sliver again offers no neighbour to measure against.
        if (iRc < 0 || apzFace[i] == pzSliverFace)
            return 0;
    }
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 16, "ax_GetUvcDirectionFlag");
    if (iDir == 0) {
        ax_Warn(acName, -1, "unknown direction");
        return 0;
    }
    // A is where the sliver's UV curve starts in its loop, B where it ends.
    AX_ELEMENT* pzA = iDir == 1 ? pzStart : pzEnd;
    // The two ends must follow the loop and not the edge, so that A belongs to side 0 and B to
    // side 1. With a reversed UV curve A is the edge's end vertex.
    AX_ELEMENT* pzB = iDir == 1 ? pzEnd : pzStart;
    double adA[3], adB[3];
    if (ax_GetVertexGeometry(pzA, adA) != 0 || ax_GetVertexGeometry(pzB, adB) != 0)
        return ax_Fail(acName, 21, "ax_GetVertexGeometry");
    const int bExtend = st_ExtendSwitch();
    double adGap[2] = {0.0, 0.0};
    double dSum = 0.0, dStoredSum = 0.0, dStoredMax = 0.0;
    // Each end is tried at the other's position: adGap[0] is the largest gap to A's surfaces if A
    // moved to B, adGap[1] the reverse. The sums and the gaps at the stored positions are not used
    // here, which is why both calls may share those variables.
    if (pt_CheckVertexSurfaceGap(pzA, adB, bExtend, &dStoredSum, &dStoredMax, &dSum, &adGap[0]) != 0 ||
        pt_CheckVertexSurfaceGap(pzB, adA, bExtend, &dStoredSum, &dStoredMax, &dSum, &adGap[1]) != 0)
        return ax_Fail(acName, 22, "pt_CheckVertexSurfaceGap");
    int bParallel = 0;
    if (st_IsFacesParallel(adGap, &bParallel) != 0)
        return ax_Fail(acName, 23, "st_IsFacesParallel");
    // When one move costs much more than the other, or a gap is below tolerance, the faces do not
    // run side by side and no vertex is preferred by this rule.
    if (!bParallel)
        return 0;

    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 31, "ax_GetTol");
    AX_ELEMENT* const apzAt[2] = {pzA, pzB};
    int abG1[2] = {0, 0};
    AX_ELEMENT* apzOther[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const int iRc =
            st_CheckVertexRelatedToEdgesG1Connected(adTol, apzAt[i], apzEdge[i], apzPartner[i], &abG1[i], &apzOther[i]);
        if (iRc > 0)
            return ax_Fail(acName, 32, "st_CheckVertexRelatedToEdgesG1Connected");
        // Unknown direction, bad topology or a degenerate loop neighbour: no choice, and no error
        // is returned.
        if (iRc < 0)
            return 0;
    }
    // Smooth at both ends means that neither vertex is a corner worth keeping.
    if (abG1[0] && abG1[1])
        return 0;
    int iKeep = -1;
    if (abG1[0] != abG1[1]) {
        iKeep = abG1[0] ? 1 : 0; // A is no corner: keep B, and the other way round
    } else {
        // Both ends are bent, so the lengths decide. The edges compared are the ones that continue
        // the neighbour faces' boundaries from A and B, not the sliver's own side edges. On equal
        // lengths side 1 is examined, and B is kept if its edge is short enough against its face.
        if (st_CheckShorterEdgeAndFaceCondition(adTol, apzOther, apzFace, &iKeep) != 0)
            return ax_Fail(acName, 33, "st_CheckShorterEdgeAndFaceCondition");
        if (iKeep < 0)
            return 0;
    }
    *pbFlag = 1;
    *ppzKeep = apzAt[iKeep];
    return 0;
}

// Finds the sliver's two UV curves at the vertex, picks the neighbour side that bends there, and
// compares the vertex's present and new distance from the terminals of the two edges on that side.
// Situations that cannot be judged return 0 with *pbBad 0, so a 0 there does not prove the
// position good.
int st_IsBadCodForVtxRelatedToSliverFace(AX_ELEMENT* pzVertex, AX_ELEMENT* pzSliverFace, const double adNew[3],
                                         int* pbBad)
{
    static const char* const acName = "st_IsBadCodForVtxRelatedToSliverFace";
    *pbBad = 0;
    std::vector<AX_ELEMENT*> vVxe;
    if (st_List(pzVertex, AX_LIST_VERTEX_VXE, &vVxe) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vOnSliver;
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 12, "ax_GetVxeEdge");
        std::vector<AX_ELEMENT*> vUvc;
        if (st_EdgeUvcs(pzEdge, &vUvc) != 0)
            return ax_Fail(acName, 13, "ax_GetAllElement");
        // One boundary or non-manifold edge at the vertex ends the judgement, even if that edge
        // does not touch the sliver.
        if (vUvc.size() != 2)
            return 0;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                return ax_Fail(acName, 14, "ax_GetUvcFace");
            // An edge closed on this vertex can be met through both of its uses; the search keeps
            // its UV curves from being counted twice.
            if (pzFace != pzSliverFace ||
                std::find(vOnSliver.begin(), vOnSliver.end(), pzUvc) != vOnSliver.end())
                continue;
            vOnSliver.push_back(pzUvc);
            // More than two means that the sliver passes through the vertex more than once, and no
            // single pair of sides can be named.
            if (vOnSliver.size() > 2)
                return 0;
        }
    }
    if (vOnSliver.size() < 2)
        return 0;

    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    AX_ELEMENT* apzPartner[2] = {nullptr, nullptr};
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        // The sides come in the order of the vertex's list, not in loop order as in the function
        // above. That order matters just when equal lengths make the shorter-edge rule take side
        // 1.
        const int iRc = st_GetUvcNeighborFaceInfo(vOnSliver[i], &apzFace[i], &apzPartner[i], &apzEdge[i]);
        if (iRc > 0)
            return ax_Fail(acName, 15, "st_GetUvcNeighborFaceInfo");
        if (iRc < 0 || apzFace[i] == pzSliverFace)
            return 0;
    }
    double adGap[2] = {0.0, 0.0};
    double dStoredSum = 0.0, dNewSum = 0.0;
    // Unlike the function above, this compares one vertex with itself: adGap[0] is its largest gap
    // where it is stored, adGap[1] at adNew. The parallel test then asks whether both gaps are
    // noticeable and of similar size.
    if (pt_CheckVertexSurfaceGap(pzVertex, adNew, st_ExtendSwitch(), &dStoredSum, &adGap[0], &dNewSum, &adGap[1]) != 0)
        return ax_Fail(acName, 21, "pt_CheckVertexSurfaceGap");
    int bParallel = 0;
    if (st_IsFacesParallel(adGap, &bParallel) != 0)
        return ax_Fail(acName, 22, "st_IsFacesParallel");
    if (!bParallel)
        return 0;

    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 31, "ax_GetTol");
    int abG1[2] = {0, 0};
    AX_ELEMENT* apzOther[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const int iRc =
            st_CheckVertexRelatedToEdgesG1Connected(adTol, pzVertex, apzEdge[i], apzPartner[i], &abG1[i], &apzOther[i]);
        if (iRc > 0)
            return ax_Fail(acName, 32, "st_CheckVertexRelatedToEdgesG1Connected");
        if (iRc < 0)
            return 0;
    }
    if (abG1[0] && abG1[1])
        return 0;
    int iSide = -1;
    // With one side bent, that side is taken; with both bent, the shorter-edge rule has to name
    // one or the position is not judged.
    if (abG1[0] != abG1[1]) {
        iSide = abG1[0] ? 1 : 0;
    } else {
        if (st_CheckShorterEdgeAndFaceCondition(adTol, apzOther, apzFace, &iSide) != 0)
            return ax_Fail(acName, 33, "st_CheckShorterEdgeAndFaceCondition");
        if (iSide < 0)
            return 0;
    }
    double adCurrent[3];
    if (ax_GetVertexGeometry(pzVertex, adCurrent) != 0)
        return ax_Fail(acName, 34, "ax_GetVertexGeometry");
    double dNew = 0.0, dCurrent = 0.0;
    // The larger of the two distances counts, for the new and the present position alike. With
    // both terminals at the origin and the vertex at (-0.02, -0.02, -0.02), the present distance
    // is 0.035: a new x of -0.03 gives 0.041 and is bad, -0.015 gives 0.032 and is not. Equal
    // distances are not bad.
    for (AX_ELEMENT* pzEdge : {apzEdge[iSide], apzOther[iSide]}) {
        double adTerminal[3];
        const int iRc = st_TerminalAtVertex(pzEdge, pzVertex, adTerminal);
        // Passed on unchanged: the helper has already reported the error under this function's
        // name.
        if (iRc > 0)
            return iRc;
        if (iRc < 0)
            return 0;
        dNew = std::max(dNew, gm_CalcPointDistance(adNew, adTerminal));
        dCurrent = std::max(dCurrent, gm_CalcPointDistance(adCurrent, adTerminal));
    }
    *pbBad = dNew > dCurrent ? 1 : 0;
    return 0;
}
