/*
 * Decides whether two faces are the same face twice by a chain of tests, each of which can end the
 * search with "no". The surfaces are compared first, unless that is skipped, then the
 * non-degenerate edges are paired off one to one. On an open surface, or with the surface test
 * skipped, that settles it. On a closed surface the UV curves and boundary flags of both faces are
 * recomputed, and the number of boundary curves along the sides of the parameter range must also
 * agree. The output is zeroed at the start, so an early return leaves the answer at 0.
 */
#include "vuq_topology/edge_sequence/ax_CheckFacesDuplicateExactly.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_topology/edge_sequence/ax_CheckCurvesDuplicateExactly.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_vector.h"

#include <vector>

namespace {

// NonDegenerateEdges reports under this name too, so its failures carry codes from the public
// function's own range.
const char* const NAME = "ax_CheckFacesDuplicateExactly";
const int AC_TYPE_PLANE = 1;

// Counter l of the first face must equal counter kaiSide[code][l] of the
// second, for the orientation code of the second surface against the first.
const int kaiSide[8][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {1, 0, 2, 3}, {1, 0, 3, 2},
                           {2, 3, 0, 1}, {3, 2, 0, 1}, {2, 3, 1, 0}, {3, 2, 1, 0}};

// The counter of a boundary flag, -1 for a flag that is not counted.
int CounterOfFlag(int iFlag)
{
    // Flags 10 apart share a counter: 3 and 13 both give 2. A flag outside the eight listed gives
    // -1, which the caller leaves uncounted.
    switch (iFlag) {
    case 1: case 11: return 0;
    case 2: case 12: return 1;
    case 3: case 13: return 2;
    case 4: case 14: return 3;
    default: return -1;
    }
}

// Fills aiCount with the number of non-degenerate UV curves in the first outer loop that carry a
// flag for each of the four sides. The flags are read as they stand, so ax_SetBoundaryFlagToFace
// has to run on the face beforehand.
int st_CountBoundaryFlag(AX_ELEMENT* pzFace, int aiCount[4])
{
    static const char* const FN = "st_CountBoundaryFlag";
    for (int l = 0; l < 4; ++l)
        aiCount[l] = 0;
    AX_ELEMENT* pzLoop = nullptr;
    // A face without an outer loop is no error here: its four counters stay 0.
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return 0;
    st_CollectedElementArray zUvc;
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &zUvc.n, &zUvc.ap) != 0)
        return ax_Fail(FN, 21, "ax_GetAllNonDegenUvcInLoop");
    for (int i = 0; i < zUvc.n && zUvc.ap != nullptr; ++i) {
        int iFlag = -1;
        if (ax_GetUvcBndFlag(zUvc.ap[i], &iFlag) != 0)
            return ax_Fail(FN, 22, "ax_GetUvcBndFlag");
        const int l = CounterOfFlag(iFlag);
        if (l >= 0)
            ++aiCount[l];
    }
    return 0;
}

// Takes a point and normal of pzP1 at its start parameters and measures how far the four corners
// of pzP2 are from that plane. The patches need not touch, since position within the plane plays
// no part. Callers must have made sure that both surfaces are planes, because one normal and four
// corners say nothing about a curved surface.
int st_CheckOverlapPlane(const double adTol[3], double dTol, NF_SURFACE* pzP1, NF_SURFACE* pzP2, int* pbOverlap)
{
    static const char* const FN = "st_CheckOverlapPlane";
    *pbOverlap = 0;
    double adUv[2] = {0, 0};
    if (ac_GetNbfStartParam(pzP1, 0, &adUv[0]) != 0)
        return ax_Fail(FN, 11, "ac_GetNbfStartParam");
    if (ac_GetNbfStartParam(pzP1, 1, &adUv[1]) != 0)
        return ax_Fail(FN, 12, "ac_GetNbfStartParam");
    double adPoint[3] = {0, 0, 0}, adNormal[3] = {0, 0, 0};
    if (gm_GetVectorsOnSrf(adTol, pzP1, adUv, adPoint, nullptr, nullptr, adNormal) != 0)
        return ax_Fail(FN, 13, "gm_GetVectorsOnSrf");
    // A normal shorter than adTol[1] gives no usable direction, so the answer is "no overlap"
    // rather than a failure.
    if (hxVecNrm(adTol[1], adNormal, adNormal) < adTol[1])
        return 0;
    double aadCorner[4][3];
    if (gm_GetNbfCorner(pzP2, aadCorner) != 0)
        return ax_Fail(FN, 14, "gm_GetNbfCorner");
    for (int i = 0; i < 4; ++i) {
        double adFoot[3], dDist = 0.0;
        if (gm_CalPlanePoint(aadCorner[i], adPoint, adNormal, adFoot, &dDist) != 0)
            return ax_Fail(FN, 15, "gm_CalPlanePoint");
        // One corner further off than dTol settles it. With dTol 0.01, a parallel patch at
        // distance 1 is refused at its first corner.
        if (dDist > dTol)
            return 0;
    }
    *pbOverlap = 1;
    return 0;
}

// Whether the edges E1 and E2 (n each) pair off: through exactly duplicate
// curves, or by being the same edge.
int st_CheckEdges(int n, AX_ELEMENT** apzE1, AX_ELEMENT** apzE2, double dTol, int* pbSame)
{
    static const char* const FN = "st_CheckEdges";
    if (pbSame == nullptr)
        return ax_Fail(FN, 1, "NULL pointer");
    *pbSame = 0;
    // An edge of both faces appears once.
    std::vector<AX_ELEMENT*> vList;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* p = (s == 0 ? apzE1 : apzE2)[i];
            bool bSeen = false;
            for (AX_ELEMENT* q : vList)
                bSeen = bSeen || q == p;
            if (!bSeen)
                vList.push_back(p);
        }
    int nPair = 0;
    AX_EDGE_PAIR* pzPairs = nullptr;
    const int iRc =
        ax_CheckCurvesDuplicateExactlyInCurveArray(dTol, static_cast<int>(vList.size()), vList.data(), &nPair, &pzPairs);
    std::vector<AX_ELEMENT*> vPair;
    // The pairs are copied out, two pointers per pair, so that the array can be freed before the
    // return code is looked at. No later return then has to release it.
    if (pzPairs != nullptr)
        vPair.assign(&pzPairs[0][0], &pzPairs[0][0] + 2 * nPair);
    void* pv = pzPairs;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(FN, 21, "ax_CheckCurvesDuplicateExactlyInCurveArray");

    auto among = [n](AX_ELEMENT** apz, AX_ELEMENT* p) {
        for (int i = 0; i < n; ++i)
            if (apz[i] == p)
                return true;
        return false;
    };
    std::vector<char> vMark1(n, 0), vMark2(n, 0);
    int c1 = 0, c2 = 0;
    for (int iPair = 0; iPair < nPair; ++iPair) {
        AX_ELEMENT* a = vPair[2 * iPair];
        AX_ELEMENT* b = vPair[2 * iPair + 1];
        // A pair that lies within one face says nothing about the other face. This also drops a
        // pair in which one edge belongs to both faces, leaving that edge to be matched with
        // itself below.
        if ((among(apzE1, a) && among(apzE1, b)) || (among(apzE2, a) && among(apzE2, b)))
            continue;
        for (int i = 0; i < n; ++i) {
            // The search may return a pair in either order, so both ends are tried against both
            // faces. The marks keep an edge that occurs in several pairs from being counted twice:
            // two squares with four edges of their own and four pairs give c1 = c2 = 4.
            if (!vMark1[i] && (apzE1[i] == a || apzE1[i] == b)) {
                vMark1[i] = 1;
                ++c1;
            }
            if (!vMark2[i] && (apzE2[i] == a || apzE2[i] == b)) {
                vMark2[i] = 1;
                ++c2;
            }
        }
    }
    // Edges of both faces pair with themselves.
    for (int i = 0; i < n; ++i) {
        if (vMark1[i])
            continue;
        for (int j = 0; j < n; ++j) {
            if (apzE2[j] != apzE1[i])
                continue;
            // Pairs touching a common edge were skipped above, so a mark already set here means
            // that one face lists the same edge twice.
            if (vMark1[i] || vMark2[j])
                return ax_Fail(FN, 41, "internal error");
            vMark1[i] = vMark2[j] = 1;
            ++c1;
            ++c2;
        }
    }
    bool bAll = c1 == c2;
    for (int i = 0; i < n && bAll; ++i)
        bAll = vMark1[i] && vMark2[i];
    *pbSame = bAll ? 1 : 0;
    return 0;
}

// The face's edges whose curve is not degenerate, in order.
int NonDegenerateEdges(AX_ELEMENT* pzFace, int iListCode, int iCurveCode, std::vector<AX_ELEMENT*>* pv)
{
    st_CollectedElementArray zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.ap) != 0)
        return ax_Fail(NAME, iListCode, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < zEdge.n && zEdge.ap != nullptr; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(zEdge.ap[i], &pzCurve) != 0)
            return ax_Fail(NAME, iCurveCode, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(NAME, iCurveCode + 1, "ax_GetCurveDegenFlag");
        if (iDegen == 0)
            pv->push_back(zEdge.ap[i]);
    }
    return 0;
}

}  // namespace

int ax_CheckFacesDuplicateExactly(const double adTol[3], AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, double dTol,
                                  int bSkipSurface, int bExactSurface, int bPlane, int* pbDuplicate)
{
    if (pbDuplicate == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbDuplicate = 0;
    NF_SURFACE* pzS1 = nullptr;
    NF_SURFACE* pzS2 = nullptr;
    // Both surfaces are required even when bSkipSurface is set, so a face without one fails here
    // in that mode too.
    if (ax_GetFaceSurfGeometryPtr(pzFace1, &pzS1) != 0 || pzS1 == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    if (ax_GetFaceSurfGeometryPtr(pzFace2, &pzS2) != 0 || pzS2 == nullptr)
        return ax_Fail(NAME, 12, "ax_GetFaceSurfGeometryPtr");

    if (!bSkipSurface) {
        if (bExactSurface) {
            int bSame = 0;
            if (ax_CheckDuplicateNbf(pzS1, pzS2, &bSame) != 0)
                return ax_Fail(NAME, 13, "ax_CheckDuplicateNbf");
            if (!bSame)
                return 0;
        } else {
            int bOn = 0;
            if (gm_CheckOnNbf(adTol, dTol, pzS1, pzS2, &bOn) != 0)
                return ax_Fail(NAME, 14, "gm_CheckOnNbf");
            // The first call asks about one direction, this one about the other, because a small
            // patch may lie on a larger one but not the reverse. It runs when the first answer was
            // no.
            if (!bOn && gm_CheckOnNbf(adTol, dTol, pzS2, pzS1, &bOn) != 0)
                return ax_Fail(NAME, 15, "gm_CheckOnNbf");
            if (!bOn) {
                if (!bPlane)
                    return 0;
                int iType1 = 0, iType2 = 0;
                if (ac_GetNbfType(pzS1, &iType1) != 0)
                    return ax_Fail(NAME, 16, "ac_GetNbfType");
                if (ac_GetNbfType(pzS2, &iType2) != 0)
                    return ax_Fail(NAME, 17, "ac_GetNbfType");
                if (iType1 != AC_TYPE_PLANE || iType2 != AC_TYPE_PLANE)
                    return 0;
                int bOverlap = 0;
                if (st_CheckOverlapPlane(adTol, dTol, pzS1, pzS2, &bOverlap) != 0)
                    return ax_Fail(NAME, 18, "st_CheckOverlapPlane");
                if (!bOverlap)
                    return 0;
            }
        }
    }

    std::vector<AX_ELEMENT*> vE1, vE2;
    if (int iRc = NonDegenerateEdges(pzFace1, 21, 23, &vE1); iRc != 0)
        return iRc;
    if (int iRc = NonDegenerateEdges(pzFace2, 22, 25, &vE2); iRc != 0)
        return iRc;
    // Besides being a quick "no", this guarantees the equal lengths that st_CheckEdges relies on.
    if (vE1.size() != vE2.size())
        return 0;
    int bSame = 0;
    if (st_CheckEdges(static_cast<int>(vE1.size()), vE1.data(), vE2.data(), dTol, &bSame) != 0)
        return ax_Fail(NAME, 27, "st_CheckEdges");
    if (!bSame)
        return 0;
    // The edges-only mode ends here, so the side test for closed surfaces is left out as well.
    if (bSkipSurface) {
        *pbDuplicate = 1;
        return 0;
    }

    double dModelTol = 0.0;
    if (ax_GetTolByIndex(0, &dModelTol) != 0)
        return ax_Fail(NAME, 31, "ax_GetTolByIndex");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dModelTol, pzS1, &iU, &iV) != 0)
        return ax_Fail(NAME, 32, "gm_CheckNbfOpnCls");
    // A 1 or 2 in either direction sends the faces on to the side test. With other values in both,
    // matching edges are enough.
    if (iU != 1 && iU != 2 && iV != 1 && iV != 2) {
        *pbDuplicate = 1;
        return 0;
    }

    // On a closed surface the same edges may bound either part of it: the
    // sides of the parameter range that the two boundaries run along decide.
    if (ax_stfcpu(pzFace1) != 0)
        return ax_Fail(NAME, 33, "ax_stfcpu");
    if (ax_stfcpu(pzFace2) != 0)
        return ax_Fail(NAME, 34, "ax_stfcpu");
    // The flags are set after the UV curves have been recomputed and before they are counted;
    // another order would count sides from stale data.
    if (ax_SetBoundaryFlagToFace(adTol, pzFace1) != 0)
        return ax_Fail(NAME, 35, "ax_SetBoundaryFlagToFace");
    if (ax_SetBoundaryFlagToFace(adTol, pzFace2) != 0)
        return ax_Fail(NAME, 36, "ax_SetBoundaryFlagToFace");
    int aiCount1[4], aiCount2[4];
    if (st_CountBoundaryFlag(pzFace1, aiCount1) != 0)
        return ax_Fail(NAME, 37, "st_CountBoundaryFlag");
    if (st_CountBoundaryFlag(pzFace2, aiCount2) != 0)
        return ax_Fail(NAME, 38, "st_CountBoundaryFlag");
    // Surfaces that lie on each other may still miss the tolerance at the
    // sampled symmetry test; twice the tolerance is the second try.
    int bDup = 0, iCode = 0;
    if (gm_CheckDuplicateNbf2(adTol, dTol, pzS1, pzS2, &bDup, &iCode) != 0)
        return ax_Fail(NAME, 39, "gm_CheckDuplicateNbf2");
    if (!bDup && gm_CheckDuplicateNbf2(adTol, 2.0 * dTol, pzS1, pzS2, &bDup, &iCode) != 0)
        return ax_Fail(NAME, 40, "gm_CheckDuplicateNbf2");
    // The code picks a row of kaiSide, which has rows 0 to 7, so a value outside that range must
    // not reach the lookup.
    if (!bDup || iCode < 0 || iCode > 7)
        return 0;
    // With counts {1,0,0,0} and {0,1,0,0}, code 0 compares 1 with 0 and the faces differ. Code 2
    // swaps the first two sides, compares 1 with 1 and 0 with 0, and the faces are duplicates.
    for (int l = 0; l < 4; ++l)
        if (aiCount1[l] != aiCount2[kaiSide[iCode][l]])
            return 0;
    *pbDuplicate = 1;
    return 0;
}
