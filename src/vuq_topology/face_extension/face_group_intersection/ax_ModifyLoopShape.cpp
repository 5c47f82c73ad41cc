/*
 * Repairs the corner polygon of a closed loop of intersection edges in place. Edges made pointless
 * by cuts at neighbouring elements are deleted first, because that moves an element's corner from
 * its end vertex to its start vertex and so changes the polygon judged next. The corner normals
 * then yield one flag per element, and the flags pick the candidates for shortening. Of these, the
 * edge with the longest overhang is cut back if it exceeds the limit. Neighbours are found
 * cyclically by index, so the array must be in loop order.
 */
#include "vuq_topology/face_extension/face_group_intersection/ax_ModifyLoopShape.h"

#include "vuq_topology/seam_pole/ax_brkedg.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

const char* const NAME = "ax_ModifyLoopShape";
// Corner normals that differ by more than this mark a sharp turn.
const double SHARP_TURN = 1.0471975511965976; // pi / 3

// CORNER_DEGENERATE exists only during the evaluation and becomes CORNER_SMOOTH before the flags
// are handed on. CORNER_NEXT_TO_SHARP makes an edge a candidate for shortening but is not counted
// as a sharp corner.
enum : int { CORNER_DEGENERATE = -1, CORNER_SMOOTH = 0, CORNER_SHARP = 1, CORNER_NEXT_TO_SHARP = 2 };

// Adding n keeps the result non-negative: i = 0 with n = 5 gives 4. n must be positive; the entry
// function returns early for an empty loop.
int st_Prev(int i, int n) { return (i + n - 1) % n; }
int st_Next(int i, int n) { return (i + 1) % n; }

// The start vertex stands in once a removal has cleared the end vertex. Null when both are gone.
AX_ELEMENT* st_CornerVertex(const AX_INT_TRY_POS& z)
{
    return z.pzEndVertex != nullptr ? z.pzEndVertex : z.pzStartVertex;
}

bool st_CornerPoint(const AX_INT_TRY_POS& z, double adPoint[3])
{
    AX_ELEMENT* pzVertex = st_CornerVertex(z);
    return pzVertex != nullptr && ax_GetVertexGeometry(pzVertex, adPoint) == 0;
}

int st_RemoveIntEdgeIfFaceIsTrimmed(int n, AX_INT_TRY_POS* az)
{
    static const char* const acName = "st_RemoveIntEdgeIfFaceIsTrimmed";
    for (int i = 0; i < n; ++i) {
        const AX_INT_TRY_POS& p = az[st_Prev(i, n)];
        const AX_INT_TRY_POS& s = az[st_Next(i, n)];
        AX_INT_TRY_POS& z = az[i];
        // Only cut states and sides are read, which this loop does not write, so a removal cannot
        // influence the decision for a later element.
        const bool bByPrev =
            p.iCutSide == AX_TRY_CUT_SIDE_SECOND && p.iCutState == AX_TRY_CUT_AT_END && z.iCutState == AX_TRY_CUT_AT_START;
        const bool bByNext =
            s.iCutSide == AX_TRY_CUT_SIDE_FIRST && s.iCutState == AX_TRY_CUT_AT_START && z.iCutState == AX_TRY_CUT_AT_END;
        if ((bByPrev || bByNext) && z.pzEdge != nullptr) {
            // The id must be read before the deletion; afterwards the pointer may be stale and is
            // only compared, not followed.
            int32_t iStart = -1;
            if (z.pzStartVertex != nullptr && ax_getidx(z.pzStartVertex, &iStart) != 0)
                return ax_Fail(acName, 1, "ax_getidx");
            if (const int iRc = ax_dlegal(z.pzEdge))
                return ax_Fail(acName, iRc, "ax_dlegal");
            z.pzEdge = nullptr;
            z.pzEndVertex = nullptr;
            // The deletion takes vertices that no edge uses any more with it.
            AX_ELEMENT* pzStart = nullptr;
            // The vertex survived only if its id still leads to the same pointer. Otherwise the
            // element is left without a corner, and the corner evaluation then makes the whole
            // call return 12.
            if (iStart >= 0 && (ax_ckvxid(iStart, &pzStart) != 0 || pzStart != z.pzStartVertex)) {
                erClear();
                z.pzStartVertex = nullptr;
            }
        }
    }
    return 0;
}

// The number of sharp corners goes to *pnSharp, the flags to viFlag.
int st_EvaluateNormalVectorChange(const double adTol[3], int n, const AX_INT_TRY_POS* az, std::vector<int>* pviFlag,
                                  int* pnSharp)
{
    static const char* const acName = "st_EvaluateNormalVectorChange";
    std::vector<int>& viFlag = *pviFlag;
    viFlag.assign(static_cast<size_t>(n), CORNER_SMOOTH);
    std::vector<std::array<double, 3>> vNormal(static_cast<size_t>(n), std::array<double, 3>{{0, 0, 0}});
    for (int i = 0; i < n; ++i) {
        double adP[3], adA[3], adB[3];
        if (!st_CornerPoint(az[i], adP))
            return ax_Fail(acName, 11, "no corner vertex");
        if (!st_CornerPoint(az[st_Prev(i, n)], adA))
            return ax_Fail(acName, 12, "no corner vertex of the previous element");
        if (!st_CornerPoint(az[st_Next(i, n)], adB))
            return ax_Fail(acName, 13, "no corner vertex of the next element");
        const double a[3] = {adA[0] - adP[0], adA[1] - adP[1], adA[2] - adP[2]};
        const double b[3] = {adB[0] - adP[0], adB[1] - adP[1], adB[2] - adP[2]};
        // The sign of this cross product tells which way the loop bends. Corner (4, 0) between (0,
        // 0) and (4, 4) has a = (-4, 0), b = (0, 4) and z = -16; a notch at (3, 1) between (4, 4)
        // and (0, 4) has a = (1, 3), b = (-3, 3) and z = 12, so the normals are opposite.
        // Collinear corners give a zero vector.
        const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        double* adN = vNormal[static_cast<size_t>(i)].data();
        if (hxVecNrm(adTol[0], c, adN) < adTol[0])
            viFlag[static_cast<size_t>(i)] = CORNER_DEGENERATE;
    }
    auto turns = [&](int a, int b) {
        return hxVecAng(adTol[1], vNormal[static_cast<size_t>(a)].data(), vNormal[static_cast<size_t>(b)].data()) >
               SHARP_TURN;
    };
    auto flag = [&](int i) -> int& { return viFlag[static_cast<size_t>(i)]; };
    // A turn marks both corners of the pair. With corners (0, 0), (4, 0), (4, 4), (3, 1), (0, 4),
    // i = 2 marks 2 and 3, then i = 3 marks 4 as well, because an already sharp corner is still
    // compared with a smooth neighbour.
    for (int i = 0; i < n; ++i) {
        const int p = st_Prev(i, n), s = st_Next(i, n);
        if (flag(p) == CORNER_SMOOTH && flag(i) != CORNER_DEGENERATE && turns(p, i))
            flag(p) = flag(i) = CORNER_SHARP;
        if (flag(s) == CORNER_SMOOTH && flag(i) != CORNER_DEGENERATE && turns(i, s))
            flag(i) = flag(s) = CORNER_SHARP;
        // A degenerate corner is passed over: its neighbours' normals are
        // compared instead (both must be real normals).
        if (flag(i) == CORNER_DEGENERATE && flag(p) != CORNER_DEGENERATE && flag(s) != CORNER_DEGENERATE &&
            (flag(p) == CORNER_SMOOTH || flag(s) == CORNER_SMOOTH) && turns(p, s))
            flag(p) = flag(s) = CORNER_SHARP;
    }
    int nSharp = 0;
    // A sharp corner without an end vertex is dropped and not counted. A degenerate corner turns
    // smooth and is not promoted, even beside a sharp one.
    for (int i = 0; i < n; ++i) {
        const bool bEnd = az[i].pzEndVertex != nullptr;
        int& f = flag(i);
        if (f == CORNER_DEGENERATE) {
            f = CORNER_SMOOTH;
        } else if (f == CORNER_SHARP) {
            if (bEnd)
                ++nSharp;
            else
                f = CORNER_SMOOTH;
        } else if (f == CORNER_SMOOTH && bEnd &&
                   (flag(st_Next(i, n)) == CORNER_SHARP || flag(st_Prev(i, n)) == CORNER_SHARP)) {
            f = CORNER_NEXT_TO_SHARP;
        }
    }
    *pnSharp = nSharp;
    return 0;
}

// The length of the element's edge beyond the last of its neighbours'
// corners projected onto it, and the parameter of that place.
int st_CheckLocationOfOtherTrimmingVertex(const double adTol[3], int n, const AX_INT_TRY_POS* az, int i,
                                          double* pdOverhang, double* pdCut)
{
    static const char* const acName = "st_CheckLocationOfOtherTrimmingVertex";
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(az[i].pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcParamRange");
    double dCut = t0 - 1.0;
    for (int j : {st_Prev(i, n), st_Next(i, n)}) {
        double adP[3];
        if (!st_CornerPoint(az[j], adP))
            return ax_Fail(acName, 21, "ax_GetVertexGeometry");
        double t = 0.0;
        if (ax_cvprp0(adTol, adTol[2], pzCurve, adP, &t, nullptr, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_cvprp0");
        dCut = std::max(dCut, t);
    }
    // The length is measured only inside the curve's range. On an edge from (3, 6) to (3, 1),
    // neighbours' corners (4, 4) and (0, 4) both project to (3, 4), which leaves an overhang of 3.
    const double dFrom = std::min(std::max(dCut, t0), t1);
    double dLength = 0.0;
    // A projection on the curve's end leaves nothing beyond it, so the overhang stays 0.
    if (dFrom < t1 && ax_CalculatePartCurveLengthByPassPoints(adTol, pzCurve, dFrom, t1, &dLength) != 0)
        return ax_Fail(acName, 31, "ax_CalculatePartCurveLengthByPassPoints");
    *pdOverhang = dLength;
    *pdCut = dCut;
    return 0;
}

int st_TrimTooLongIntEdge(const double adTol[3], double dLimit, int n, AX_INT_TRY_POS* az,
                          const std::vector<int>& viFlag, bool* pbChanged)
{
    static const char* const acName = "st_TrimTooLongIntEdge";
    *pbChanged = false;
    int iBest = -1;
    double dBest = 0.0, dBestCut = 0.0;
    for (int i = 0; i < n; ++i) {
        const int f = viFlag[static_cast<size_t>(i)];
        if ((f != CORNER_SHARP && f != CORNER_NEXT_TO_SHARP) || az[i].pzEdge == nullptr)
            continue;
        double dOverhang = 0.0, dCut = 0.0;
        if (st_CheckLocationOfOtherTrimmingVertex(adTol, n, az, i, &dOverhang, &dCut) != 0)
            return ax_Fail(acName, 11, "st_CheckLocationOfOtherTrimmingVertex");
        // The first candidate is taken even with no overhang; among equal overhangs the earlier
        // element wins.
        if (iBest < 0 || dOverhang > dBest) {
            iBest = i;
            dBest = dOverhang;
            dBestCut = dCut;
        }
    }
    if (iBest < 0 || dBest <= dLimit)
        return 0;
    AX_INT_TRY_POS& z = az[iBest];
    AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
    // A failed break is only a warning: the element keeps its edge and end vertex, and the caller
    // gets success with no change reported.
    if (const int iRc = ax_Break1EdgeTo2_2(z.pzEdge, dBestCut, adTol[1], &pzFirst, &pzSecond)) {
        ax_Warn(acName, iRc, "ax_Break1EdgeTo2_2");
        return 0;
    }
    if (pzSecond != nullptr && ax_dlegal(pzSecond) != 0)
        return ax_Fail(acName, 21, "ax_dlegal");
    z.pzEdge = pzFirst;
    AX_ELEMENT* pzEnd = nullptr;
    // The corner has moved to the cut, so the end vertex is read anew from the remaining piece.
    if (ax_GetEdgeEndVertex(pzFirst, &pzEnd) != 0)
        return ax_Fail(acName, 22, "ax_GetEdgeEndVertex");
    z.pzEndVertex = pzEnd;
    *pbChanged = true;
    return 0;
}

} // namespace

int ax_ModifyLoopShape(const double adTol[3], double dLimit, int nElem, AX_INT_TRY_POS* azElem, int* pbUnchanged)
{
    // An empty loop may come with a null array. Return code 1 leaves *pbUnchanged unwritten, while
    // later failures leave it at 1.
    if (adTol == nullptr || pbUnchanged == nullptr || nElem < 0 || (nElem > 0 && azElem == nullptr))
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbUnchanged = 1;
    if (nElem == 0)
        return 0;
    // Removals do not show in *pbUnchanged: it can be 1 although elements have lost their edge and
    // end vertex.
    if (st_RemoveIntEdgeIfFaceIsTrimmed(nElem, azElem) != 0)
        return ax_Fail(NAME, 11, "st_RemoveIntEdgeIfFaceIsTrimmed");
    std::vector<int> viFlag;
    int nSharp = 0;
    if (st_EvaluateNormalVectorChange(adTol, nElem, azElem, &viFlag, &nSharp) != 0)
        return ax_Fail(NAME, 12, "st_EvaluateNormalVectorChange");
    // Without a counted sharp corner no overhang is measured, however long the edges are.
    if (nSharp == 0)
        return 0;
    bool bChanged = false;
    if (st_TrimTooLongIntEdge(adTol, dLimit, nElem, azElem, viFlag, &bChanged) != 0)
        return ax_Fail(NAME, 13, "st_TrimTooLongIntEdge");
    *pbUnchanged = bChanged ? 0 : 1;
    return 0;
}
