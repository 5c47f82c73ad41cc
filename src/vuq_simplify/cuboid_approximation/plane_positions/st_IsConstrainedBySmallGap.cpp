/*
 * Decides whether two planes of one axis are so close that the gap between them must be kept, and
 * where that puts the checked plane. st_IsConstrainedBySmallGap tests the angle between the
 * original normals, then the overlap of the 2D boxes through
 * st_IsRealOverlappingRangeBetweenPlanes, then the distance measured both ways, and leaves at the
 * first test that fails. st_GetRelatedShell works on its own and walks from a plane's core S-faces
 * to a shell. Errors are raised as exceptions and end in each function's guard.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsConstrainedBySmallGap.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

const double ST_PI = 3.14159265358979323846;
// 15 degrees: normals closer than this to parallel or opposite qualify.
const double ST_MAX_ANGLE = 0.2617993877991494;

// The distance from the line point to the foot of adPoint on the line.
double st_GapAlong(double dTol, const double adPoint[3], const double adLinePoint[3], const double adDir[3])
{
    // Sideways offset drops out: for a line through the origin along z, the point (5, 1, 2) has
    // its foot at (0, 0, 2) and the gap 2. The result has no sign.
    double adFoot[3], dDist = 0.0;
    if (hxVecPtL(dTol, adPoint, adLinePoint, adDir, adFoot, &dDist) != 0)
        AX_RAISE("hxVecPtL");
    return std::sqrt((adFoot[0] - adLinePoint[0]) * (adFoot[0] - adLinePoint[0]) +
                     (adFoot[1] - adLinePoint[1]) * (adFoot[1] - adLinePoint[1]) +
                     (adFoot[2] - adLinePoint[2]) * (adFoot[2] - adLinePoint[2]));
}

} // namespace

bool st_IsRealOverlappingRangeBetweenPlanes(const double ad2DBoxA[4], const double ad2DBoxB[4], double dMinWidth)
{
    return KXU_GUARD_RC("st_IsRealOverlappingRangeBetweenPlanes", false, [&] {
        AX_CHECK(ad2DBoxA != nullptr && ad2DBoxB != nullptr);
        // A box holds its two minima, then its two maxima. {0, 0, 4, 2} and {3, 0, 5, 2} overlap
        // by 1 and 2, which passes for a width of 0.5 but not for 1.
        for (int j = 0; j < 2; ++j)
            if (!(std::min(ad2DBoxA[2 + j], ad2DBoxB[2 + j]) - std::max(ad2DBoxA[j], ad2DBoxB[j]) > dMinWidth))
                return false;
        return true;
    });
}

bool st_IsConstrainedBySmallGap(vuq::ST_PLANE_VALIDATION_DATA* pzChk, double dThicknessChk,
                                vuq::ST_PLANE_VALIDATION_DATA* pzCurr, double dThicknessCurr,
                                const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, double* pdPosFromSmallGap, double* pdGap)
{
    return KXU_GUARD_RC("st_IsConstrainedBySmallGap", false, [&] {
        AX_CHECK(pdPosFromSmallGap);
        AX_CHECK(pzChk != nullptr && pzCurr != nullptr && pzOpt != nullptr);
        AX_CHECK(pzChk->m_eAxis >= 0 && pzChk->m_eAxis <= 2 && pzCurr->m_eAxis >= 0 && pzCurr->m_eAxis <= 2);
        *pdPosFromSmallGap = pzChk->m_adPnt[pzChk->m_eAxis];
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dAngle = 0.0;
        if (hxVecRad(adTol[1], pzChk->m_adOrgNormal, pzCurr->m_adOrgNormal, &dAngle) != 0)
            AX_RAISE("hxVecRad");
        if (dAngle > ST_MAX_ANGLE && std::fabs(ST_PI - dAngle) > ST_MAX_ANGLE)
            return false;
        if (!st_IsRealOverlappingRangeBetweenPlanes(pzChk->m_aad2DBox, pzCurr->m_aad2DBox, pzOpt->m_dSliverFaceWidth))
            return false;
        // Thickness lying inside the gap is not counted against the limit. With 0.5 on both
        // counting sides a is 1.0, so for a limit of 0.3 a distance of 1.2 passes and 1.4 fails.
        const double a = (pzChk->m_iSign == 1 ? dThicknessChk : 0.0) + (pzCurr->m_iSign == -1 ? dThicknessCurr : 0.0);
        const double g = pzOpt->m_dParamC;
        const double g1 = st_GapAlong(adTol[1], pzChk->m_adOrgPnt, pzCurr->m_adOrgPnt, pzCurr->m_adOrgNormal);
        if (g1 - a > g)
            return false;
        const double g2 = st_GapAlong(adTol[1], pzCurr->m_adOrgPnt, pzChk->m_adOrgPnt, pzChk->m_adOrgNormal);
        if (g2 - a > g)
            return false;
        // Tilted normals can make the two distances differ; the smaller is kept, thickness
        // included, and added without a sign, so the position never falls below the current plane.
        const double dGap = std::min(g1, g2);
        *pdPosFromSmallGap = pzCurr->m_adPnt[pzCurr->m_eAxis] + dGap;
        if (pdGap != nullptr)
            *pdGap = dGap;
        return true;
    });
}

namespace vuq {

AX_ELEMENT* st_GetRelatedShell(ST_PLANE_VALIDATION_DATA* pzData)
{
    return KXU_GUARD_RC("st_GetRelatedShell", static_cast<AX_ELEMENT*>(nullptr), [&]() -> AX_ELEMENT* {
        AX_CHECK(pzData != nullptr);
        AX_ELEMENT* apzCore[2] = {nullptr, nullptr};
        if (pzData->GetCoreSFace(apzCore) != 0)
            AX_RAISE("GetCoreSFace");
        // Only the first face of each S-face is followed; an S-face without faces, or whose face
        // yields no shell, passes the search on to the next one.
        for (AX_ELEMENT* pzSFace : apzCore) {
            if (pzSFace == nullptr)
                continue;
            StOwnedArray<AX_ELEMENT*> zFace;
            if (ax_GetSFaceAllFace(pzSFace, &zFace.n, &zFace.ap, nullptr) != 0)
                AX_RAISE("ax_GetSFaceAllFace");
            if (zFace.Size() == 0)
                continue;
            AX_ELEMENT* pzTFace = nullptr;
            if (ax_GetFaceFirstTFace(zFace.ap[0], &pzTFace) != 0)
                AX_RAISE("ax_GetFaceFirstTFace");
            AX_ELEMENT* pzShell = nullptr;
            if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                AX_RAISE("ax_GetTFaceShell");
            if (pzShell != nullptr)
                return pzShell;
        }
        return nullptr;
    });
}

} // namespace vuq
