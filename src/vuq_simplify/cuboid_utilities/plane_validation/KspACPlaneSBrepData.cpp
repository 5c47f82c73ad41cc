// The plane validation items' exchange with the S-brep: their original
// faces, their connected S-faces and the plane data stored on S-faces and
// S-edges.
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include "vuq_element/factory/st_ElementIdOrder.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_sbrep/ax_CheckSliverSFace.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/KspACPlaneValidationSupport.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_GetSFaceAllFilletFaces.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_SFacePlaneDataWithoutExtension.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vuq {

using namespace pvd;

namespace {

// Drops eAxis from a 3D box, giving u min, v min, u max, v max. Where u and v are axes 0 and 1,
// minima 1, 2, 3 and maxima 4, 5, 6 become 1, 2, 4, 5.
void st_Org2DBox(const double aadBox[2][3], int eAxis, double ad2DBox[4])
{
    st_CheckAxis(eAxis);
    const int u = st_PlaneUAxis(eAxis), v = st_PlaneVAxis(eAxis);
    ad2DBox[0] = aadBox[0][u];
    ad2DBox[1] = aadBox[0][v];
    ad2DBox[2] = aadBox[1][u];
    ad2DBox[3] = aadBox[1][v];
}

// Copies the elements into a vector, so callers hold no library array. An empty result is valid
// and makes StoreOriginalFace look for substitute faces.
std::vector<AX_ELEMENT*> st_SFaceFaces(AX_ELEMENT* pzSFace)
{
    StElementArray zFace;
    if (ax_GetSFaceAllFace(pzSFace, &zFace.n, &zFace.apz, nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    return std::vector<AX_ELEMENT*>(zFace.apz, zFace.apz + zFace.n);
}

std::vector<AX_ELEMENT*> st_SurroundingSFaces(AX_ELEMENT* pzSFace)
{
    StElementArray zAround;
    if (ax_GetSFaceAllConnectedSFaces(pzSFace, &zAround.n, &zAround.apz) != 0)
        AX_RAISE("ax_GetSFaceAllConnectedSFaces");
    return std::vector<AX_ELEMENT*>(zAround.apz, zAround.apz + zAround.n);
}

// The ST-edges of every S-loop of an S-face.
std::vector<AX_ELEMENT*> st_SFaceSTEdges(AX_ELEMENT* pzSFace)
{
    std::vector<AX_ELEMENT*> v;
    StElementArray zSLoop;
    if (ax_GetSFaceAllSLoop(pzSFace, &zSLoop.n, &zSLoop.apz) != 0)
        AX_RAISE("ax_GetSFaceAllSLoop");
    for (int i = 0; i < zSLoop.n; ++i) {
        StElementArray zSTEdge;
        if (ax_GetSLoopAllSTEdge(zSLoop.apz[i], &zSTEdge.n, &zSTEdge.apz) != 0)
            AX_RAISE("ax_GetSLoopAllSTEdge");
        v.insert(v.end(), zSTEdge.apz, zSTEdge.apz + zSTEdge.n);
    }
    return v;
}

} // namespace

// Collects the faces the S-face stands for, or its fillet faces if it has none. They are appended
// to m_vecOrgFace, so a second call would list them twice. IsIntersectingOriginalFaces reads this
// list and st_DetermineDividingParameter the box.
int ST_PLANE_VALIDATION_DATA_SFACE::StoreOriginalFace()
{
    return KXU_GUARD_RC("StoreOriginalFace", 99, [&] {
        std::vector<AX_ELEMENT*> vFace = st_SFaceFaces(m_pzSFace);
        if (vFace.empty()) {
            StElementArray zFillet;
            if (st_GetSFaceAllFilletFaces(m_pzSFace, &zFillet.n, &zFillet.apz) != 0)
                AX_RAISE("st_GetSFaceAllFilletFaces");
            vFace.assign(zFillet.apz, zFillet.apz + zFillet.n);
        }
        m_vecOrgFace.insert(m_vecOrgFace.end(), vFace.begin(), vFace.end());
        // The 3D box comes first, because the 2D box is cut out of it.
        st_FacesBox(m_vecOrgFace, m_aadOrgBndBox[0]);
        st_Org2DBox(m_aadOrgBndBox, m_eAxis, m_aadOrg2DBox);
        return 0;
    });
}

// A type 1 S-edge has faces of its own, which supply both list and box. Otherwise the list comes
// from the adjoining S-faces, while the box is built from the S-edge's edge curves alone, so it
// stays tight around the edge instead of covering those faces.
int ST_PLANE_VALIDATION_DATA_SEDGE::StoreOriginalFace()
{
    return KXU_GUARD_RC("StoreOriginalFace", 99, [&] {
        int eType = -1;
        if (ax_GetSEdgeType(m_pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        if (eType == 1) {
            StElementArray zFace;
            if (st_GetSEdgeFaces(m_pzSEdge, zFace) != 0)
                AX_RAISE("ax_GetSEdgeAllFace");
            // Without faces the box keeps its earlier value, and the 2D box below is taken from
            // that.
            m_vecOrgFace.insert(m_vecOrgFace.end(), zFace.apz, zFace.apz + zFace.n);
            if (zFace.n > 0)
                st_FacesBox(m_vecOrgFace, m_aadOrgBndBox[0]);
        } else {
            st_ElementIdSet setFace;
            for (AX_ELEMENT* pzSFace : st_SEdgeSFaces(m_pzSEdge)) {
                const std::vector<AX_ELEMENT*> vFace = st_SFaceFaces(pzSFace);
                if (!vFace.empty()) {
                    setFace.insert(vFace.begin(), vFace.end());
                    continue;
                }
                // An S-face without faces is replaced by the faces of its S-edges; those that
                // cannot be read are passed over.
                for (AX_ELEMENT* pzSEdge : st_SFaceSEdges(pzSFace)) {
                    StElementArray zFace;
                    if (st_GetSEdgeFaces(pzSEdge, zFace) == 0)
                        setFace.insert(zFace.apz, zFace.apz + zFace.n);
                }
            }
            StElementArray zEdge;
            if (ax_GetSEdgeAllEdge(m_pzSEdge, &zEdge.n, &zEdge.apz, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllEdge");
            if (zEdge.n > 0) {
                double adTol[3];
                st_Tol(adTol);
                const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
                for (int i = 0; i < zEdge.n; ++i) {
                    NW_CURVE* pzCurve = nullptr;
                    if (ax_GetEdgeGeometryPtr(zEdge.apz[i], &pzCurve) != 0 || pzCurve == nullptr)
                        AX_RAISE("ax_GetEdgeGeometryPtr");
                    double adBox[6];
                    if (nwBoxNbs(&zTol, pzCurve, adBox, adBox + 3) != 0)
                        AX_RAISE("nwBoxNbs");
                    // The first curve overwrites the old box and later ones extend it: spans 0 to
                    // 1 and 3 to 4 give 0 to 4.
                    if (i == 0)
                        std::copy(adBox, adBox + 6, m_aadOrgBndBox[0]);
                    else
                        hxBoxAdd(m_aadOrgBndBox[0], adBox, m_aadOrgBndBox[0]);
                }
            }
            m_vecOrgFace.insert(m_vecOrgFace.end(), setFace.begin(), setFace.end());
        }
        st_Org2DBox(m_aadOrgBndBox, m_eAxis, m_aadOrg2DBox);
        return 0;
    });
}

// Gathers the S-face and its surroundings up to nRing steps away. In a chain A, B, C, D starting
// at A, 0 rings give A alone and 2 rings give A, B and C.
int ST_PLANE_VALIDATION_DATA_SFACE::StoreConnectedSFace(int nRing)
{
    return KXU_GUARD_RC("StoreConnectedSFace", 99, [&] {
        m_setConnectedSFace.insert(m_pzSFace);
        for (int iRing = 0; iRing < nRing; ++iRing) {
            // New S-faces are collected apart and merged after the pass. Inserting into the set
            // being walked could expand them in the same pass and reach past the ring.
            std::set<AX_ELEMENT*> setNew;
            for (AX_ELEMENT* pzSFace : m_setConnectedSFace)
                for (AX_ELEMENT* pzAround : st_SurroundingSFaces(pzSFace))
                    setNew.insert(pzAround);
            m_setConnectedSFace.insert(setNew.begin(), setNew.end());
        }
        return 0;
    });
}

// Starts from the S-faces at the S-edge. The first ring takes in all their neighbours; from the
// second on, an S-face must share this item's axis and sign, and one without readable plane data
// is logged and left out.
int ST_PLANE_VALIDATION_DATA_SEDGE::StoreConnectedSFace(int nRing)
{
    return KXU_GUARD_RC("StoreConnectedSFace", 99, [&] {
        for (AX_ELEMENT* pzSFace : st_SEdgeSFaces(m_pzSEdge))
            m_setConnectedSFace.insert(pzSFace);
        for (int iRing = 0; iRing < nRing; ++iRing) {
            std::set<AX_ELEMENT*> setNew;
            for (AX_ELEMENT* pzSFace : m_setConnectedSFace)
                for (AX_ELEMENT* pzAround : st_SurroundingSFaces(pzSFace)) {
                    if (iRing > 0) {
                        // Later rings keep only S-faces on the same plane
                        // side.
                        int eAxis = -1, iSign = 0;
                        if (const int iRc = st_GetSFacePlaneData(pzAround, nullptr, nullptr, &eAxis, &iSign)) {
                            ax_ErrorClear("StoreConnectedSFace", iRc, "st_GetSFacePlaneData", __FILE__, __LINE__);
                            continue;
                        }
                        if (eAxis != m_eAxis || iSign != m_iSign)
                            continue;
                    }
                    setNew.insert(pzAround);
                }
            m_setConnectedSFace.insert(setNew.begin(), setNew.end());
        }
        return 0;
    });
}

// Replaces the plane data stored on the S-edge: old data is cleared, then point, box, axis and
// sign are written. The rounding works on m_adPnt itself, so the item keeps the rounded point too.
int ST_PLANE_VALIDATION_DATA_SEDGE::StorePlaneData4SBrep(int nDigit)
{
    return KXU_GUARD_RC("StorePlaneData4SBrep", 99, [&] {
        if (st_ClearSEdgePlaneData(m_pzSEdge) != 0)
            AX_RAISE("st_ClearSEdgePlaneData");
        if (st_Round3DCod(nDigit, m_adPnt) != 0)
            AX_RAISE("st_Round3DCod");
        if (st_SetSEdgePlaneData(m_pzSEdge, m_adPnt, m_aadBndBox[0], m_eAxis, m_iSign) != 0)
            AX_RAISE("st_SetSEdgePlaneData");
        return 0;
    });
}

// Widens the S-face's stored plane box until it reaches the planes of its neighbours, then moves
// the plane point and the original plane's 2D box to match. Neighbours on the same axis widen it
// through fillets, the others through their position. Neighbour faces behind a gap above m_dTolGap
// go to m_setFace2Divide for StoreFace2Divide.
int ST_PLANE_VALIDATION_DATA_SFACE::UpdateSFacePlaneRangeByConnectingSFacePlane(
    const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const s_acName = "UpdateSFacePlaneRangeByConnectingSFacePlane";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        AX_CHECK(pzOpt != nullptr);
        double adPnt[3], adBox[6];
        int eAxis = -1, iSign = 0;
        if (st_GetSFacePlaneData(m_pzSFace, adPnt, adBox, &eAxis, &iSign) != 0)
            AX_RAISE("st_GetSFacePlaneData");
        st_CheckAxis(eAxis);
        double adBox0[6];
        std::copy(adBox, adBox + 6, adBox0);
        int nChange = 0;
        double adTol[3];
        st_Tol(adTol);
        for (AX_ELEMENT* pzSTEdge : st_SFaceSTEdges(m_pzSFace)) {
            AX_ELEMENT* pzNeighbor = nullptr;
            if (ax_GetSTEdgeNeighborSFace(pzSTEdge, nullptr, &pzNeighbor) != 0)
                AX_RAISE("ax_GetSTEdgeNeighborSFace");
            if (pzNeighbor == nullptr)
                continue;
            double adNPnt[3];
            int eNAxis = -1;
            if (const int iRc = st_GetSFacePlaneData(pzNeighbor, adNPnt, nullptr, &eNAxis, nullptr)) {
                ax_ErrorClear(s_acName, iRc, "st_GetSFacePlaneData", __FILE__, __LINE__);
                continue;
            }
            if (eNAxis < 0 || eNAxis > 2)
                continue;
            if (eNAxis == eAxis) {
                AX_ELEMENT* pzSEdge = nullptr;
                if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0)
                    AX_RAISE("ax_GetSTEdgeSEdge");
                int eType = -1;
                if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
                    AX_RAISE("ax_GetSEdgeType");
                // Between planes on the same axis, only a type 1 S-edge carries the radius needed
                // below.
                if (eType != 1)
                    continue;
                // A fillet widens the plane by its radius round the sampled
                // points of its side curves.
                const double dRho = std::fabs(ax_GetSEdgeFilletRadiusWithConvexity(pzSEdge));
                StElementArray zUvc;
                int* aeDir = nullptr;
                if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &zUvc.n, &zUvc.apz, &aeDir) != 0)
                    AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
                StFreeOnExit zDir(aeDir);
                for (int i = 0; i < zUvc.n; ++i) {
                    NW_CURVE* pzCurve = nullptr;
                    if (ax_GetUvc3DCurveGeometryPtr(zUvc.apz[i], &pzCurve) != 0 || pzCurve == nullptr)
                        AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
                    int nParam = 0;
                    double* adParam = nullptr;
                    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 1, &nParam, &adParam) != 0)
                        AX_RAISE("gm_SamplePointsOnCurve");
                    StFreeOnExit zParam(adParam);
                    // One end sample is dropped per curve: the first if the direction is 1,
                    // otherwise the last. Of five samples, 1 to 4 or 0 to 3 remain.
                    const bool bSkipFirst = aeDir != nullptr && aeDir[i] == 1;
                    for (int j = bSkipFirst ? 1 : 0; j < (bSkipFirst ? nParam : nParam - 1); ++j) {
                        double adP[3];
                        if (ax_gtptvc(adTol, 0, adParam[j], pzCurve, adP, nullptr, nullptr) != 0)
                            AX_RAISE("ax_gtptvc");
                        for (int t = 0; t < 3; ++t) {
                            // The box keeps its extent along the plane's own axis.
                            if (t == eAxis)
                                continue;
                            // Sides only move outward. With a box from 0 to 10, a point at 1 and a
                            // radius of 3, the lower side moves to -2 and the upper stays, as 4 <
                            // 10.
                            if (adBox[t] > adP[t] - dRho) {
                                adBox[t] = adP[t] - dRho;
                                ++nChange;
                            }
                            if (adP[t] + dRho > adBox[3 + t]) {
                                adBox[3 + t] = adP[t] + dRho;
                                ++nChange;
                            }
                        }
                    }
                }
            } else {
                const double d = adNPnt[eNAxis];
                // The gap is measured before the side is moved, or it would be 0. With a box from
                // 2 to 8 and m_dTolGap 0.5, a neighbour at 10 moves the upper side there and
                // registers its faces; one at 8.3 just moves the side.
                if (adBox[eNAxis] > d) {
                    if (adBox[eNAxis] - d > pzOpt->m_dTolGap)
                        for (AX_ELEMENT* pzFace : st_SFaceFaces(pzNeighbor))
                            m_setFace2Divide.insert(pzFace);
                    adBox[eNAxis] = d;
                    ++nChange;
                }
                if (d > adBox[3 + eNAxis]) {
                    if (d - adBox[3 + eNAxis] > pzOpt->m_dTolGap)
                        for (AX_ELEMENT* pzFace : st_SFaceFaces(pzNeighbor))
                            m_setFace2Divide.insert(pzFace);
                    adBox[3 + eNAxis] = d;
                    ++nChange;
                }
            }
        }
        // With no side moved, the data on the S-face stays untouched.
        if (nChange == 0)
            return 0;
        double e = 0.0;
        if (ax_GetTolByIndex(0, &e) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // Pulls both sides in by e wherever the box is wider than 5e, so more than 3e remains.
        // Thin directions, such as a flat box along its normal, are left alone instead of being
        // turned inside out.
        for (int k = 0; k < 3; ++k)
            if (adBox[3 + k] - adBox[k] > 5.0 * e) {
                adBox[k] += e;
                adBox[3 + k] -= e;
            }
        double adDelta[6], adNewPnt[3];
        for (int k = 0; k < 6; ++k)
            adDelta[k] = adBox[k] - adBox0[k];
        // The point follows the centre of the box: a lower side moved by -2 with a fixed upper
        // side shifts it by -1. Equal insets at both sides cancel out.
        for (int k = 0; k < 3; ++k)
            adNewPnt[k] = adPnt[k] + (adDelta[k] + adDelta[3 + k]) / 2;
        if (st_Round3DCod(pzOpt->m_nTrimmedPlaneOption, adNewPnt) != 0)
            AX_RAISE("st_Round3DCod");
        if (st_ClearSFacePlaneData(m_pzSFace) != 0)
            AX_RAISE("st_ClearSFacePlaneData");
        if (st_SetSFacePlaneData(m_pzSFace, adNewPnt, adBox, eAxis, iSign) != 0)
            AX_RAISE("st_SetSFacePlaneData");
        if (st_SetSFacePlaneDataWithoutExtension(m_pzSFace, adPnt, adBox) != 0)
            AX_RAISE("st_SetSFacePlaneDataWithoutExtension");

        double adO[3], adU[3], adV[3], adN[3], adQ[4];
        if (st_GetSFaceOriginalPlaneData(m_pzSFace, adO, adU, adV, adN, adQ) != 0)
            AX_RAISE("st_GetSFaceOriginalPlaneData");
        double adStored[4];
        // Saves the 2D box as it was before the growth below, unless one is already stored, so a
        // repeated call does not replace it with a widened box. IsIntersectingOriginalPlanes reads
        // it.
        if (st_GetSFaceOriginalPlane2DBoxWithoutExtension(m_pzSFace, adStored) != 0 &&
            st_SetSFaceOriginalPlane2DBoxWithoutExtension(m_pzSFace, adQ) != 0)
            AX_RAISE("st_SetSFaceOriginalPlane2DBoxWithoutExtension");
        // The box grew only: shrinking sides do not narrow the original
        // plane.
        double dDuMin = 0, dDuMax = 0, dDvMin = 0, dDvMax = 0;
        // An outward move is negative for the three minima and positive for the three maxima; the
        // rest is skipped.
        for (int k = 0; k < 6; ++k) {
            const double dDelta = adDelta[k];
            if ((k < 3 && dDelta > 0.0) || (k >= 3 && dDelta < 0.0))
                continue;
            const int l = k % 3;
            // Projects the move onto the original plane's own directions, which may run against
            // the axes. An upper side moved by 2 along x adds 2 to u max if adU is (1, 0, 0), but
            // lowers u min by 2 if it is (-1, 0, 0). The largest move per side is kept, not the
            // sum.
            const double du = adU[l] * dDelta, dv = adV[l] * dDelta;
            dDuMin = std::min(dDuMin, du);
            dDuMax = std::max(dDuMax, du);
            dDvMin = std::min(dDvMin, dv);
            dDvMax = std::max(dDvMax, dv);
        }
        adQ[0] += dDuMin;
        adQ[1] += dDvMin;
        adQ[2] += dDuMax;
        adQ[3] += dDvMax;
        if (st_ClearSFaceOriginalPlaneData(m_pzSFace) != 0)
            AX_RAISE("st_ClearSFaceOriginalPlaneData");
        if (st_SetSFaceOriginalPlaneData(m_pzSFace, adO, adU, adV, adN, adQ) != 0)
            AX_RAISE("st_SetSFaceOriginalPlaneData");
        return 0;
    });
}

} // namespace vuq
