/*
 * Measures how far each end of an edge curve lies from the target given for it, and raises the
 * flag as soon as one distance exceeds the limit. The two ends are judged separately, and an end
 * without a target is skipped, so a call with two null targets answers 0.
 */
#include "vuq_heal/primitives/hl_IsNeedToFitEdgeTerminalToCoord.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>

int hl_IsNeedToFitEdgeTerminalToCoord(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, const double* adStart,
                                      const double* adEnd, int iMode, int* pbNeed)
{
    const char* const acName = "hl_IsNeedToFitEdgeTerminalToCoord";
    if (pzEdge == nullptr || pbNeed == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNeed = 0;
    if (iMode != 0)
        return ax_Fail(acName, 2, "mode");
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 3, "ax_GetEdgeGeometryPtr");
    // The stricter tolerance wins: dTol 0.001 with adTol[0] 0.01 gives 0.001.
    const double dNear = std::min(dTol, adTol[0]);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double* aadTarget[2] = {adStart, adEnd};
    // The curve's domain runs from knot[order - 1] to knot[number of control points]; with order 4
    // and 4 control points that is knot[3] to knot[4].
    const double adT[2] = {pz->knot[pz->mord - 1], pz->knot[pz->ncpnt]};
    for (int k = 0; k < 2; ++k) {
        if (aadTarget[k] == nullptr)
            continue;
        double adP[3];
        if (nwGtPtVc(&zTol, 0, adT[k], pz, adP, nullptr, nullptr) != 0)
            return ax_Fail(acName, 4, "nwGtPtVc");
        const double* q = aadTarget[k];
        const double d = std::sqrt((adP[0] - q[0]) * (adP[0] - q[0]) + (adP[1] - q[1]) * (adP[1] - q[1]) +
                                   (adP[2] - q[2]) * (adP[2] - q[2]));
        // A distance equal to the limit needs no fitting.
        if (d > dNear)
            *pbNeed = 1;
    }
    return 0;
}
