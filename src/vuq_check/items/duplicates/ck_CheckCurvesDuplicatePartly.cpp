/*
 * Finds pairs of edges whose curves run over each other along part of their length and records the
 * overlap lengths and parameter ranges. The body check gathers curves and boxes for all edges
 * first, then screens pairs in rising order of cost: box tree, axis-parallel boxes, oriented
 * boxes, and last the curve overlap test. The single pair function skips the screening and goes
 * straight to the overlap test. Both fetch curves through one helper and record through another,
 * passing in their own name and step codes so that the log shows the caller.
 */
#include "vuq_check/items/duplicates/ck_CheckPartlyDuplicated.h"

#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_box.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_geometry/check/curve_overlap/gm_AreCurvesPartlyOverlapping.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The edge's curve unless it is degenerate (*ppzCurve null then). 0;
// iElement, iFlag, iGeometry.
int st_EdgeCurve(const char* acName, AX_ELEMENT* pzEdge, int iElement, int iFlag, int iGeometry, NW_CURVE** ppzCurve)
{
    *ppzCurve = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    // A missing curve is an error, whereas a degenerate one is a success with a null result.
    // Callers therefore have to test the return code first and the pointer after it.
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, iElement, "ax_GetEdgeCurve");
    int bDegenerate = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &bDegenerate) != 0)
        return ax_Fail(acName, iFlag, "ax_GetCurveDegenFlag");
    if (bDegenerate == 1)
        return 0;
    if (ax_GetEdgeGeometryPtr(pzEdge, ppzCurve) != 0 || *ppzCurve == nullptr)
        return ax_Fail(acName, iGeometry, "ax_GetEdgeGeometryPtr");
    return 0;
}

// Boxes hold the three minima, then the three maxima. A gap of exactly t still counts as meeting:
// with a maximum of 10 against a minimum of 10.5, t = 0.5 lets the pair pass and t = 0.4 rejects
// it.
bool st_BoxesMeet(const double adA[6], const double adB[6], double t)
{
    for (int c = 0; c < 3; ++c)
        if (adA[c] > adB[3 + c] + t || adB[c] > adA[3 + c] + t)
            return false;
    return true;
}

// The overlap of the two curves recorded when there is one.
int st_RecordOverlap(const char* acName, AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, NW_CURVE* pzA, NW_CURVE* pzB,
                     const double adThreshold[2], int iTest, int iRecord, int* pbFound)
{
    int bOverlap = 0;
    double dLengthA = 0.0, dLengthB = 0.0, adRangeA[2] = {0.0, 0.0}, adRangeB[2] = {0.0, 0.0};
    if (gm_AreCurvesPartlyOverlapping(adThreshold[0], adThreshold[1], pzA, pzB, &bOverlap, &dLengthA, adRangeA,
                                      &dLengthB, adRangeB) != 0)
        return ax_Fail(acName, iTest, "gm_AreCurvesPartlyOverlapping");
    if (bOverlap == 0)
        return 0;
    if (ck_SetErrorCurvesDuplicatePartly(pzEdgeA, pzEdgeB, dLengthA, adRangeA, dLengthB, adRangeB, nullptr) != 0)
        return ax_Fail(acName, iRecord, "ck_SetErrorCurvesDuplicatePartly");
    // The body loop passes null, since it has no use for the result of a single pair.
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

} // namespace

int ck_CheckCurvesDuplicatePartlyInBody(AX_ELEMENT* pzBody, const double adThreshold[2])
{
    static const char* const acName = "ck_CheckCurvesDuplicatePartlyInBody";
    if (pzBody == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    // The first threshold is also the distance given to the overlap test, so the box tests must
    // not use a smaller one or they would drop pairs that test could accept.
    const double t = adThreshold[0];
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdge.Out()) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    if (nEdge < 2 || zEdge.Get() == nullptr)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 8, "ax_GetTol");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    const size_t n = static_cast<size_t>(nEdge);
    // Curves, boxes and oriented boxes share the index of zEdge; a null curve marks a degenerate
    // edge.
    std::vector<NW_CURVE*> vpzCurve(n, nullptr);
    std::vector<double> vdBox(6 * n, 0.0);
    std::vector<VM_OBB> vzObb(n);
    for (size_t i = 0; i < n; ++i) {
        if (const int iRc = st_EdgeCurve(acName, zEdge[i], 11, 12, 13, &vpzCurve[i]))
            return iRc;
        // Such an edge keeps a box of zeros at the origin, which the tree may well report as a
        // neighbour. The null test in the pair loop is what keeps it out.
        if (vpzCurve[i] == nullptr)
            continue;
        if (nwBoxNbs2(&zTol, vpzCurve[i], 3, &vdBox[6 * i], &vdBox[6 * i + 3]) != 0)
            return ax_Fail(acName, 14, "nwBoxNbs2");
        if (vmOBBNbc(&zTol, adTol[1], vpzCurve[i], &vzObb[i]) != 0)
            return ax_Fail(acName, 15, "vmOBBNbc");
    }
    // The pairs whose boxes meet, from a box tree, in the order of the pairs.
    double dScale = 0.0;
    // The largest finite coordinate sets the size of the rounding allowance; an infinite or NaN
    // value would spoil the margin for all pairs.
    for (double d : vdBox)
        if (std::isfinite(d))
            dScale = std::max(dScale, std::fabs(d));
    const StBoxNeighbours zBoxes(vdBox);
    // Wider than the t used by st_BoxesMeet, so the tree cannot lose a pair that test would
    // accept. With t = 0.1 and a largest coordinate of 999 the margin is 0.2 + 0.000001 =
    // 0.200001.
    const double dMargin = 2.0 * std::fabs(t) + 1e-9 * (1.0 + dScale);
    for (size_t j = 0; j < n; ++j)
        for (const size_t l : zBoxes.Of(j, dMargin)) {
            // Drops the edge itself and the mirrored pair, so two edges are tested once, lower
            // index first.
            if (l <= j)
                continue;
            // The tree worked with the wider margin, so the boxes are tested again with t itself.
            if (vpzCurve[j] == nullptr || vpzCurve[l] == nullptr || !st_BoxesMeet(&vdBox[6 * j], &vdBox[6 * l], t))
                continue;
            int iMeet = 0;
            // Oriented boxes follow slanted curves more closely than axis-parallel ones and spare
            // many of the costly overlap tests.
            if (vmOBBsInt(t, &vzObb[j], &vzObb[l], &iMeet) != 0)
                return ax_Fail(acName, 21, "vmOBBsInt");
            if (iMeet == 0)
                continue;
            if (const int iRc = st_RecordOverlap(acName, zEdge[j], zEdge[l], vpzCurve[j], vpzCurve[l], adThreshold, 22,
                                                 23, nullptr))
                return iRc;
        }
    return 0;
}

int ck_CheckCurvesDuplicatePartly(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, const double adThreshold[2],
                                  int* pbFound)
{
    static const char* const acName = "ck_CheckCurvesDuplicatePartly";
    if (pzEdgeA == nullptr || pzEdgeB == nullptr || adThreshold == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbFound = 0;
    NW_CURVE* pzA = nullptr;
    NW_CURVE* pzB = nullptr;
    // Both edges use the codes 2, 3 and 4, so the return value does not tell which of them failed.
    if (const int iRc = st_EdgeCurve(acName, pzEdgeA, 2, 3, 4, &pzA))
        return iRc;
    if (pzA == nullptr)
        return 0;
    if (const int iRc = st_EdgeCurve(acName, pzEdgeB, 2, 3, 4, &pzB))
        return iRc;
    if (pzB == nullptr)
        return 0;
    return st_RecordOverlap(acName, pzEdgeA, pzEdgeB, pzA, pzB, adThreshold, 11, 12, pbFound);
}
