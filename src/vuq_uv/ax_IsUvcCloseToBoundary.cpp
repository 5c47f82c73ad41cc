/*
 * Finds the sides of a surface that a UV curve nearly touches by measuring in 3D from the curve's
 * extreme point towards each side to that side's boundary curve. The extremes come from the
 * curve's box and are clamped into the surface's range before they are evaluated and projected.
 * Sides that a loop neighbour already lies on are left out, as are degenerate ones. One index
 * order, u-min, u-max, v-min, v-max, links extremes, exclusions, boundary numbers and output
 * flags, and has to stay the same in all four.
 */
#include "vuq_uv/ax_IsUvcCloseToBoundary.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>

namespace {

// The boundary curve (1 u-min, 2 u-max, 3 v-min, 4 v-max) that a UV
// curve's boundary flag puts it on, else 0. The flags number the sides
// differently: 1 v-min, 2 v-max, 3 u-min, 4 u-max (11 to 14 in part).
int st_FlagBoundary(int iFlag)
{
    // Indexed by flag less 1, or less 11 for a partial side: flag 14 reads entry 3, which is
    // boundary 2, u-max.
    static const int aiBoundary[4] = {3, 4, 1, 2};
    if (iFlag >= 1 && iFlag <= 4)
        return aiBoundary[iFlag - 1];
    if (iFlag >= 11 && iFlag <= 14)
        return aiBoundary[iFlag - 11];
    return 0;
}

} // namespace

int ax_IsUvcCloseToBoundary(const double adTol[3], double dDist, AX_ELEMENT* pzUvc, int aiFlags[4])
{
    static const char* const NAME = "ax_IsUvcCloseToBoundary";
    if (aiFlags == nullptr || adTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return ax_Fail(NAME, 2, "No UV geometry");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Smallest u, largest u, smallest v, largest v: the order of the
    // boundaries they are tested against.
    double aadExtreme[4][3], adMinZ[3], adMaxZ[3];
    if (nwBoxNbs3(&zTol, pz2D, aadExtreme[0], aadExtreme[1], aadExtreme[2], aadExtreme[3], adMinZ, adMaxZ) != 0)
        return ax_Fail(NAME, 12, "nwBoxNbs3");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 21, "ax_GetUvcSurfaceGeometryPtr");
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME, 22, "gm_GetSurfParamRange");

    // A neighbour on a side meets this curve at their common corner, so the distance to that side
    // would be zero there and say nothing about the curve itself.
    bool abExcluded[4] = {false, false, false, false};
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvcNextInLoop");
    for (AX_ELEMENT* pzNeighbour : {pzPrev, pzNext}) {
        // In a loop of one curve the neighbour is the curve itself, whose own flag must not
        // exclude its side.
        if (pzNeighbour == nullptr || pzNeighbour == pzUvc)
            continue;
        int iFlag = 0;
        if (ax_GetUvcBndFlag(pzNeighbour, &iFlag) != 0)
            return ax_Fail(NAME, 11, "ax_GetUvcBndFlag");
        if (const int k = st_FlagBoundary(iFlag))
            abExcluded[k - 1] = true;
    }
    // Control points may lie outside the parameter range even where the surface is only defined
    // inside it.
    for (auto& adP : aadExtreme) {
        adP[0] = std::clamp(adP[0], u0, u1);
        adP[1] = std::clamp(adP[1], v0, v1);
    }

    for (int k = 1; k <= 4; ++k) {
        NW_CURVE* pzBnd = nullptr;
        int iDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, k, &pzBnd, &iDegen) != 0 || pzBnd == nullptr)
            return ax_Fail(NAME, 31, "ac_GetNbfBndCrv");
        // Tested after the boundary curve is fetched, so a failed fetch returns 31 even for an
        // excluded side.
        if (iDegen != 0 || abExcluded[k - 1])
            continue;
        const double* adUv = aadExtreme[k - 1];
        double adP[3];
        if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 32, "ax_sfvect");
        double dT = 0.0, adFoot[3], dFoot = 0.0;
        // The projection starts from the parameter that runs along the side: v on the u sides, u
        // on the v sides.
        const double dStart = k <= 2 ? adUv[1] : adUv[0];
        if (ax_cvprp1(adTol, adTol[2], pzBnd, adP, dStart, &dT, adFoot, &dFoot) != 0)
            return ax_Fail(NAME, 33, "ax_cvprp1");
        // A distance equal to dDist does not count as close. Flags are written as the loop goes,
        // so those set before a later failure remain.
        if (dDist > dFoot)
            aiFlags[k - 1] = 1;
    }
    return 0;
}
