/*
 * Tests whether the faces around one of two parallel planes cut the other plane, going from cheap
 * checks to costly ones. A rectangle test on axis, point and box turns away candidates that cannot
 * cross. A step face that passes it is intersected with the target face, and the resulting edges
 * are measured and compared in 2D with the regions of both planes. The two-plane test runs from
 * each side, first over S-faces and then, if these give nothing, over the faces connected to the
 * plane's own face. Each public function runs in a guard, so a failed check returns the same false
 * as no cut.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsSelfIntersectingAround2Planes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/GetSFaceAroundPlane.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_topology/offset_intersection/int_FaceFaceIntersect.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_box.h"

#include <cmath>

namespace {

enum : int { ST_NBF_PLANE = 1 };

// The last of the three model tolerances, used as slack at the rim of a rectangle in
// st_IsIntersectingBasicPlanes.
double st_FitTolerance()
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    return adTol[2];
}

// The intersection edges of one call, deleted again on every way out.
struct StIntersectionEdges {
    // Both members are filled by int_FaceFaceIntersectLegacy through their addresses; ap may stay
    // null, which the destructor's loop allows for.
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    StIntersectionEdges() = default;
    // A copy would delete the same edges and free the same array a second time.
    StIntersectionEdges(const StIntersectionEdges&) = delete;
    StIntersectionEdges& operator=(const StIntersectionEdges&) = delete;
    ~StIntersectionEdges()
    {
        // The edges go before the array that holds their pointers. A failed deletion only warns,
        // since a destructor can run during unwinding and must not throw.
        for (int i = 0; ap != nullptr && i < n; ++i)
            if (ap[i] != nullptr && ax_deledg(&ap[i]) != 0)
                ax_Warn("st_IsStepPlaneIntersectingWithTarget", 0, "ax_deledg");
        void* pv = ap;
        ax_free(&pv);
    }
};

} // namespace

// Takes each rectangle in turn as P and draws three lines across it, parallel to Q's normal, at
// its two rims and its centre. The planes cut when a line passes within Q's extents and has its
// ends on opposite sides of Q. Both roles are needed: a narrow Q can slip between the three lines
// of a wide P, but its own lines then meet P.
bool st_IsIntersectingBasicPlanes(int eAxisA, const double adPntA[3], const double adBoxA[6], int eAxisB,
                                  const double adPntB[3], const double adBoxB[6])
{
    return KXU_GUARD_RC("st_IsIntersectingBasicPlanes", false, [&] {
        AX_CHECK(adPntA != nullptr && adBoxA != nullptr && adPntB != nullptr && adBoxB != nullptr);
        AX_CHECK(eAxisA >= 0 && eAxisA <= 2 && eAxisB >= 0 && eAxisB <= 2);
        if (eAxisA == eAxisB)
            return false;
        const double t = st_FitTolerance();
        struct StRect {
            int eAxis;
            const double* adPnt;
            double adHalf[3];
        };
        StRect azRect[2] = {{eAxisA, adPntA, {0, 0, 0}}, {eAxisB, adPntB, {0, 0, 0}}};
        for (int k = 0; k < 3; ++k) {
            // A box given maximum first makes these negative. That only swaps the ends of a line
            // or the order of the lines; where the size itself matters, fabs is applied.
            azRect[0].adHalf[k] = (adBoxA[3 + k] - adBoxA[k]) / 2.0;
            azRect[1].adHalf[k] = (adBoxB[3 + k] - adBoxB[k]) / 2.0;
        }
        for (int iP = 0; iP < 2; ++iP) {
            const StRect& P = azRect[iP];
            const StRect& Q = azRect[1 - iP];
            // The axes 0, 1 and 2 add up to 3, so this is the axis that neither plane is normal
            // to: for axes 2 and 0 it gives 1.
            const int m = 3 - P.eAxis - Q.eAxis;
            const double adAlong[3] = {P.adPnt[m] - P.adHalf[m], P.adPnt[m], P.adPnt[m] + P.adHalf[m]};
            for (double dAlong : adAlong) {
                double s0[3] = {P.adPnt[0], P.adPnt[1], P.adPnt[2]};
                s0[m] = dAlong;
                double s1[3] = {s0[0], s0[1], s0[2]};
                s0[Q.eAxis] = P.adPnt[Q.eAxis] - P.adHalf[Q.eAxis];
                s1[Q.eAxis] = P.adPnt[Q.eAxis] + P.adHalf[Q.eAxis];
                bool bBeside = false;
                // Q.eAxis is left out because the line runs along it. Example: P is z = 0 over
                // [-1, 1]^2, Q is x = 0.5 with half extents 0.5 in y and 2 in z, and t is small.
                // The line at y = -1 is beside Q, as 1 > 0.5 + t. The line at y = 0 is not, and
                // (-1 - 0.5) * (1 - 0.5) = -0.75 reports a cut.
                for (int k = 0; k < 3; ++k)
                    if (k != Q.eAxis && std::fabs(s0[k] - Q.adPnt[k]) > std::fabs(Q.adHalf[k]) + t)
                        bBeside = true;
                if (bBeside)
                    continue;
                // Strictly opposite sides: an end on the plane does not cross.
                if ((s0[Q.eAxis] - Q.adPnt[Q.eAxis]) * (s1[Q.eAxis] - Q.adPnt[Q.eAxis]) < 0.0)
                    return true;
            }
        }
        return false;
    });
}

bool st_IsFaceConnected2ValidationData(AX_ELEMENT* pzFace, vuq::ST_PLANE_VALIDATION_DATA* pzData)
{
    return KXU_GUARD_RC("st_IsFaceConnected2ValidationData", false, [&] {
        AX_CHECK(pzFace != nullptr && pzData != nullptr);
        int nEdge = 0;
        // Only the count is needed, so no edge array is requested. A failed query counts as not
        // connected, which lets st_IsStepPlaneIntersectingWithTarget go on to its geometric tests.
        if (ax_GetFaceFaceCommonEdges(pzFace, pzData->m_pzFace, &nEdge, nullptr) != 0) {
            ax_Warn("st_IsFaceConnected2ValidationData", 0, "ax_GetFaceFaceCommonEdges");
            return false;
        }
        return nEdge > 0;
    });
}

bool st_IsStepPlaneIntersectingWithTarget(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT* pzStepFace,
                                          vuq::ST_PLANE_VALIDATION_DATA* pzTarget, const double ad2DRegion[4])
{
    return KXU_GUARD_RC("st_IsStepPlaneIntersectingWithTarget", false, [&] {
        AX_CHECK(pzStepFace != nullptr && pzTarget != nullptr && ad2DRegion != nullptr);
        // Neighbours meet along their shared edge, which is contact and not a cut, so they leave
        // before any geometry is read.
        if (st_IsFaceConnected2ValidationData(pzStepFace, pzTarget))
            return false;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzStepFace, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSurf, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        if (iType != ST_NBF_PLANE)
            return false;
        // Read only: the plain getter would mark the surface changed.
        const NF_PLANE* pzPlane = nullptr;
        if (ac_GetNbfConstPlane(pzSurf, &pzPlane) != 0 || pzPlane == nullptr)
            AX_RAISE("ac_GetNbfPlane");
        double O[3], U[3], V[3], N[3], u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (ac_GetPlaneAll(pzPlane, O, U, V, N, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("ac_GetPlaneAll");
        double adStepBox[6];
        for (int k = 0; k < 3; ++k) {
            // Two opposite corners of the parameter rectangle. They need not be ordered minimum
            // first, since the rectangle test accepts corners in any order.
            adStepBox[k] = O[k] + u0 * U[k] + v0 * V[k];
            adStepBox[3 + k] = O[k] + u1 * U[k] + v1 * V[k];
        }
        const int eStepAxis = st_GetPrimaryDirectionOfVector(N);
        // This also ends the test for a step plane of the target's own axis, so the costly
        // intersection runs only for rectangles that cross.
        if (!st_IsIntersectingBasicPlanes(pzTarget->m_eAxis, pzTarget->m_adPnt, &pzTarget->m_aadBndBox[0][0],
                                          eStepAxis, O, adStepBox))
            return false;

        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Declared before the call so that the edges it creates are removed on each return or
        // raise below.
        StIntersectionEdges zEdge;
        // A failed intersection is no error here, just no evidence.
        if (int_FaceFaceIntersectLegacy(adTol, dTol0, -1.0, pzStepFace, pzTarget->m_pzFace, 0, 0, 0, &zEdge.n,
                                        &zEdge.ap) != 0) {
            ax_ErrorClearHere("st_IsStepPlaneIntersectingWithTarget", 0, "int_FaceFaceIntersectLegacy");
            return false;
        }
        for (int i = 0; zEdge.ap != nullptr && i < zEdge.n; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(zEdge.ap[i], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double dLen = 0.0;
            if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLen) != 0) {
                ax_Warn("st_IsStepPlaneIntersectingWithTarget", 0, "ax_CalculateCurveLengthByPassPoints");
                // A length that could not be computed becomes 0, so with a positive dTol0 the edge
                // is passed over like a degenerate one.
                dLen = 0.0;
            }
            if (dLen < dTol0)
                continue;
            double adBox3D[6];
            if (nwBoxNbs2_2(adTol[1], pzCurve, 3, adBox3D, adBox3D + 3) != 0)
                AX_RAISE("nwBoxNbs2");
            double adBox2D[4];
            // Drops the target's axis, so that the curve's box can be compared with ad2DRegion and
            // the target's m_aad2DBox.
            if (Get2DBoxFrom3DAndAxis(adBox3D, pzTarget->m_eAxis, adBox2D) != 0)
                AX_RAISE("Get2DBoxFrom3DAndAxis");
            if (BoxShrink2(dTol0, adBox2D) != 0)
                AX_RAISE("BoxShrink2");
            // A curve on a side of one region still counts; only a curve on a side of both is mere
            // contact. Take the step face x = 3 beside the region [0, 3] x [0, 2]: a target over
            // [2, 5] x [0, 2] is cut in its interior and gives true, while for a target over [3,
            // 5] x [0, 2] the curve is on its side too and gives false.
            if (IsOverlappingBoxN(adTol[1], 2, adBox2D, ad2DRegion) == 1 &&
                !(IsBoxOnSideOfRefBox2(adBox2D, ad2DRegion) && IsBoxOnSideOfRefBox2(adBox2D, pzTarget->m_aad2DBox)))
                return true;
        }
        return false;
    });
}

// Side 0 tests what surrounds pzCurr against pzChk, side 1 the reverse. Example: pzCurr is the top
// z = 1 of a block ending at x = 3, pzChk the bottom z = 0.5 of a block that starts at x = 2 and
// ends at z = 0.8. The side x = 3 cuts that bottom, but no side of the second block reaches z = 1,
// so the result is true, or false with bNeedBothSides.
bool st_IsSelfIntersectingAround2Planes(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                        vuq::ST_PLANE_VALIDATION_DATA* pzCurr, vuq::ST_PLANE_VALIDATION_DATA* pzChk,
                                        bool bNeedBothSides)
{
    return KXU_GUARD_RC("st_IsSelfIntersectingAround2Planes", false, [&] {
        AX_CHECK(pzCurr != nullptr && pzChk != nullptr);
        vuq::ST_PLANE_VALIDATION_DATA& rzCurr = *pzCurr;
        vuq::ST_PLANE_VALIDATION_DATA& rzChk = *pzChk;
        // The 2D box of one item is used as a region on the other's plane, which has a meaning
        // only when both drop the same axis.
        AX_CHECK(rzCurr.m_eAxis == rzChk.m_eAxis);
        AX_ELEMENT* const pzApx = reinterpret_cast<AX_ELEMENT*>(pzApxBody);
        const bool abWall[2] = {IsPlane4WallFace(rzCurr.m_pzFace), IsPlane4WallFace(rzChk.m_pzFace)};
        bool abFound[2] = {false, false};
        for (int iSide = 0; iSide < 2; ++iSide) {
            vuq::ST_PLANE_VALIDATION_DATA* const A = iSide == 0 ? pzCurr : pzChk;
            vuq::ST_PLANE_VALIDATION_DATA* const B = iSide == 0 ? pzChk : pzCurr;
            const bool bWallA = abWall[iSide];
            vuq::StOwnedArray<AX_ELEMENT*> zSFace;
            if (GetSFaceAroundPlane(A, &zSFace.n, &zSFace.ap) != 0)
                AX_RAISE("GetSFaceAroundPlane");
            for (AX_ELEMENT* s : zSFace) {
                // An S-face already connected to B is no candidate, nor is one whose wall state
                // differs from that of A's own face.
                if (B->m_setConnectedSFace.count(s) != 0 || IsSFaceOfWallFaceGroup(s) != bWallA)
                    continue;
                double adPnt[3], adBox[6];
                int eAxis = 0, iSign = 0;
                if (st_GetSFacePlaneData(s, adPnt, adBox, &eAxis, &iSign) != 0)
                    AX_RAISE("st_GetSFacePlaneData");
                // The rectangle test comes first because it needs only numbers already read and
                // can spare both calls on B.
                if (st_IsIntersectingBasicPlanes(B->m_eAxis, B->m_adPnt, &B->m_aadBndBox[0][0], eAxis, adPnt, adBox) &&
                    !B->IsIntersectingOriginalPlanes(s) &&
                    B->st_IsIntersectingInFaceRegion(pzApx, pzOpt, s, iSide == 0 ? 1 : 0, A->m_aad2DBox)) {
                    abFound[iSide] = true;
                    break;
                }
            }
            if (!abFound[iSide]) {
                vuq::StOwnedArray<AX_ELEMENT*> zFace;
                if (ax_GetFaceAllConnectedFaces(A->m_pzFace, &zFace.n, &zFace.ap) != 0)
                    AX_RAISE("ax_GetFaceAllConnectedFaces");
                for (AX_ELEMENT* pzFace : zFace)
                    if (st_IsStepPlaneIntersectingWithTarget(pzApxBody, pzOpt, pzFace, B, A->m_aad2DBox)) {
                        abFound[iSide] = true;
                        break;
                    }
            }
            // One side is enough here, so side 1 is not examined when side 0 already cuts.
            if (abFound[iSide] && !bNeedBothSides)
                return true;
        }
        // Without bNeedBothSides this point is reached only when neither side cut, hence false.
        return bNeedBothSides && abFound[0] && abFound[1];
    });
}
