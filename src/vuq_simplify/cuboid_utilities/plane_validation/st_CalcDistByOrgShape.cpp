/*
 * Estimates the gap between two items by projecting a point to and fro between their original
 * faces. The middle of the overlap of their boxes is projected onto one item and the foot found
 * there onto the other, and the length of that second step is the estimate. A second round swaps
 * the items, and the smaller positive result wins. The projection function serves both the open
 * search over an item's faces and the restart on one known face from known parameters.
 */
#include "vuq_simplify/cuboid_utilities/plane_validation/st_CalcDistByOrgShape.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/KspACPlaneValidationSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

using namespace vuq::pvd;

// Keeps the nearest foot over the faces, with a negative *pdMinDist as the mark for none found
// yet. The return value is 0 even when no face gave a foot, so callers must look at the distance
// or the face as well.
int st_CalcMinDistFromPoint2ValidationPlane(const double adTol[3], const vuq::ST_PLANE_VALIDATION_DATA& zRec,
                                            const double adPnt[3], AX_ELEMENT* pzPrevFace, const double adPrevUv[2],
                                            double adFoot[3], double* pdMinDist, AX_ELEMENT** ppzMinFace,
                                            double adRefParamFrom[2], int* pfEdge)
{
    static const char* const s_acName = "st_CalcMinDistFromPoint2ValidationPlane";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        AX_CHECK(pdMinDist && ppzMinFace && adRefParamFrom && pfEdge);
        AX_CHECK(adTol != nullptr && adPnt != nullptr);
        *pdMinDist = -1.0;
        *ppzMinFace = nullptr;
        adRefParamFrom[0] = adRefParamFrom[1] = 0.0;
        *pfEdge = 0;
        std::vector<AX_ELEMENT*> vFace = zRec.m_vecOrgFace;
        // The list is a local copy, so narrowing it to the one given face leaves the item's record
        // unchanged.
        if (pzPrevFace != nullptr)
            vFace.assign(1, pzPrevFace);
        for (AX_ELEMENT* pzFace : vFace) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            // These start values of (0, 0) remain in use when a previous face is given without its
            // parameters.
            double u = 0.0, v = 0.0;
            if (pzPrevFace != nullptr && adPrevUv != nullptr) {
                u = adPrevUv[0];
                v = adPrevUv[1];
            } else if (pzPrevFace == nullptr) {
                // The open search has no start parameters, so the nearest point on the surface
                // supplies u and v for gm_SfPrp1. A surface where this fails is passed over, and
                // the other faces still count.
                double adNear[3], dExtra = 0.0;
                if (const int iRc = ax_scstpt(adTol, adPnt, pzSurface, adNear, &u, &v, &dExtra)) {
                    ax_ErrorClear(s_acName, iRc, "ax_scstpt", __FILE__, __LINE__);
                    continue;
                }
            }
            double adF[3], dU = 0.0, dV = 0.0, dDist = 0.0;
            int iEdge = 0;
            if (gm_SfPrp1(pzSurface, adPnt, u, v, adF, &dU, &dV, &dDist, &iEdge) != 0)
                AX_RAISE("gm_SfPrp1");
            // The strict comparison keeps the earlier face on a tie: distances 4, 2, 2 end with
            // the second face.
            if (*pdMinDist < 0.0 || *pdMinDist > dDist) {
                *pdMinDist = dDist;
                *ppzMinFace = pzFace;
                adRefParamFrom[0] = dU;
                adRefParamFrom[1] = dV;
                *pfEdge = iEdge;
                if (adFoot != nullptr)
                    std::copy(adF, adF + 3, adFoot);
            }
        }
        return 0;
    });
}

double st_CalcDistByOrgShape(const vuq::ST_PLANE_VALIDATION_DATA& zA, const vuq::ST_PLANE_VALIDATION_DATA& zB)
{
    static const char* const s_acName = "st_CalcDistByOrgShape";
    return KXU_GUARD_RC(s_acName, -1.0, [&] {
        double adTol[3];
        st_Tol(adTol);
        double adInt[6];
        // Along one axis, boxes from 0 to 2 and from 6 to 10 give an overlap with minimum 6 and
        // maximum 2, whose centre is 4.
        st_hxBoxInt(zA.m_aadOrgBndBox[0], zB.m_aadOrgBndBox[0], adInt);
        // An empty overlap is inverted; its centre still lies between the
        // two.
        const double adM[3] = {(adInt[0] + adInt[3]) / 2, (adInt[1] + adInt[4]) / 2, (adInt[2] + adInt[5]) / 2};
        double dBest = -1.0;
        // The feet depend on which item is projected onto first, so both orders are tried. A round
        // that fails is left with continue and does not spoil the result of the other.
        for (int iRound = 0; iRound < 2; ++iRound) {
            const vuq::ST_PLANE_VALIDATION_DATA& q = iRound == 0 ? zA : zB;
            const vuq::ST_PLANE_VALIDATION_DATA& p = iRound == 0 ? zB : zA;
            const auto Project = [&](const vuq::ST_PLANE_VALIDATION_DATA& r, const double adFrom[3],
                                     AX_ELEMENT* pzPrev, const double* adPrevUv, double adFoot[3], double* pdDist,
                                     AX_ELEMENT** ppzFace, double adUv[2], int* pfEdge) {
                if (st_CalcMinDistFromPoint2ValidationPlane(adTol, r, adFrom, pzPrev, adPrevUv, adFoot, pdDist,
                                                            ppzFace, adUv, pfEdge) != 0) {
                    ax_ErrorClear(s_acName, 99, "st_CalcMinDistFromPoint2ValidationPlane", __FILE__, __LINE__);
                    return false;
                }
                return true;
            };
            double adF1[3] = {0, 0, 0}, adF2[3] = {0, 0, 0}, d1 = -1, d2 = -1, adUv1[2], adUv2[2];
            AX_ELEMENT *pzFace1 = nullptr, *pzFace2 = nullptr;
            int iEdge1 = 0, iEdge2 = 0;
            // Only the foot matters from this step: d1 is measured from the box centre, not from
            // the other item, and so never enters the result.
            if (!Project(q, adM, nullptr, nullptr, adF1, &d1, &pzFace1, adUv1, &iEdge1))
                continue;
            if (d1 < 0.0 || pzFace1 == nullptr)
                continue;
            if (!Project(p, adF1, nullptr, nullptr, adF2, &d2, &pzFace2, adUv2, &iEdge2))
                continue;
            double dRound = d2;
            // When both feet lie on a surface boundary, one more pass to and fro is made on the
            // same two faces, starting from the parameters already found. The shorter of the two
            // gaps is taken: d2 = 5 and d4 = 3.5 give 3.5.
            if (iEdge1 != 0 && iEdge2 != 0 && pzFace2 != nullptr) {
                double adF3[3] = {0, 0, 0}, adF4[3], d3 = -1, d4 = -1, adUv3[2], adUv4[2];
                AX_ELEMENT *pzFace3 = nullptr, *pzFace4 = nullptr;
                int iEdge3 = 0, iEdge4 = 0;
                if (!Project(q, adF2, pzFace1, adUv1, adF3, &d3, &pzFace3, adUv3, &iEdge3))
                    continue;
                if (!Project(p, adF3, pzFace2, adUv2, adF4, &d4, &pzFace4, adUv4, &iEdge4))
                    continue;
                if (d4 >= 0.0)
                    dRound = std::min(d2, d4);
            }
            // A distance of zero is passed over, so rounds of 0 and 3 give 3, and two rounds of 0
            // leave -1.0.
            if (dRound > 0.0 && (dBest < 0.0 || dBest > dRound))
                dBest = dRound;
        }
        return dBest;
    });
}
