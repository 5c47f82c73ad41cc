/*
 * Compares the order of two approximating planes along their axis with the order of the original
 * shapes. The centre of the overlap of the two original boxes is projected onto each shape, and
 * the sign of the difference between the projections is set against that of the current plane
 * positions. When both are S-face items, the two projections are adjusted together before they are
 * compared.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsWrongSideWrtOrgPlane.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACConvexityRepair.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSEdge.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSFace.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

// The projection of c onto the item's original shape, or its reference
// point when there is none.
void st_Project(vuq::ST_PLANE_VALIDATION_DATA* p, const double c[3], double adOut[3], double adUv[2],
                AX_ELEMENT** ppzFace)
{
    // Stays -1 for an item of any other type, which then falls back to its reference point just as
    // a failed projection does. The S-edge branch sets neither adUv nor *ppzFace, so the caller
    // must initialise them.
    int iRc = -1;
    if (p->GetType() == vuq::ST_PVD_TYPE_SFACE)
        iRc = st_ProjectPointToSFace(p, c, adOut, adUv, ppzFace, nullptr);
    else if (p->GetType() == vuq::ST_PVD_TYPE_SEDGE)
        iRc = st_ProjectPointToSEdge(static_cast<vuq::ST_PLANE_VALIDATION_DATA_SEDGE*>(p), c, adOut);
    if (iRc != 0)
        for (int k = 0; k < 3; ++k)
            adOut[k] = p->m_adOrgPnt[k];
}

} // namespace

bool st_IsWrongSideWrtOrgPlane(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, vuq::ST_PLANE_VALIDATION_DATA* pzA,
                               vuq::ST_PLANE_VALIDATION_DATA* pzB, double adOverlapBox[6])
{
    return KXU_GUARD_RC("st_IsWrongSideWrtOrgPlane", false, [&] {
        AX_CHECK(pzOpt != nullptr && pzA != nullptr && pzB != nullptr);
        AX_CHECK(pzA->m_eAxis >= 0 && pzA->m_eAxis <= 2 && pzB->m_eAxis >= 0 && pzB->m_eAxis <= 2);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adBox[6];
        if (st_hxBoxInt(&pzA->m_aadOrgBndBox[0][0], &pzB->m_aadOrgBndBox[0][0], adBox) != 0)
            AX_RAISE("st_hxBoxInt");
        // Other modes go on with an empty overlap. For a top at z = 1 and a bottom at z = 0 the
        // box runs from 1 to 0, and its centre 0.5 lies in the gap between them.
        if (pzOpt->m_nParamD == 1)
            for (int k = 0; k < 3; ++k)
                if (adBox[3 + k] < adBox[k])
                    return false;
        const double c[3] = {(adBox[0] + adBox[3]) / 2, (adBox[1] + adBox[4]) / 2, (adBox[2] + adBox[5]) / 2};

        double aadProj[2][3], aadUv[2][2] = {{0, 0}, {0, 0}};
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        st_Project(pzA, c, aadProj[0], aadUv[0], &apzFace[0]);
        st_Project(pzB, c, aadProj[1], aadUv[1], &apzFace[1]);
        if (pzA->GetType() == vuq::ST_PVD_TYPE_SFACE && pzB->GetType() == vuq::ST_PVD_TYPE_SFACE &&
            st_AdjustProjectedPointOutSideOfFace(static_cast<vuq::ST_PLANE_VALIDATION_DATA_SFACE*>(pzA)->m_pzSFace,
                                                 static_cast<vuq::ST_PLANE_VALIDATION_DATA_SFACE*>(pzB)->m_pzSFace,
                                                 aadProj, aadUv, apzFace) != 0)
            ax_Warn("st_IsWrongSideWrtOrgPlane", 0, "st_AdjustProjectedPointOutSideOfFace");
        // Written only past the mode check, so after that early return the caller's array is
        // unchanged.
        if (adOverlapBox != nullptr)
            for (int k = 0; k < 6; ++k)
                adOverlapBox[k] = adBox[k];

        const double dA = aadProj[0][pzA->m_eAxis], dB = aadProj[1][pzB->m_eAxis];
        const double dDelta = pzA->m_adPnt[pzA->m_eAxis] - pzB->m_adPnt[pzB->m_eAxis];
        // Positions closer than adTol[1] have no reliable order, so neither pair of values may be
        // that close.
        if (std::fabs(dDelta) < adTol[1] || std::fabs(dA - dB) < adTol[1])
            return false;
        // Example: the original top and bottom project to 1 and 0, and the top plane now stands at
        // -0.5 with the bottom at 0. The product 1 * -0.5 is negative, so the order is reversed.
        // Swapping pzA and pzB flips both signs and keeps the result.
        return (dA - dB) * dDelta < 0.0;
    });
}
