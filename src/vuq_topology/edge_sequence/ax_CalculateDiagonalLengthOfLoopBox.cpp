/*
 * Merges the control-point boxes of a chain's edge curves into one box and returns its scaled
 * diagonal, with 1.5 as the scale when the caller gives none.
 */
#include "vuq_topology/edge_sequence/ax_CalculateDiagonalLengthOfLoopBox.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

int ax_CalculateDiagonalLengthOfLoopBox2(const double adTol[3], int nEdge, AX_ELEMENT* const apzEdge[],
                                         double dFactor, double* pdLength)
{
    static const char* const acName = "ax_CalculateDiagonalLengthOfLoopBox2";
    if (pdLength == nullptr || adTol == nullptr || (nEdge > 0 && apzEdge == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    *pdLength = 0.0;
    // The output was zeroed just above, so an empty chain succeeds with 0.
    if (nEdge <= 0)
        return 0;
    double adAll[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        double adBox[6];
        // The call takes the second tolerance before the first, the reverse of their order in
        // adTol.
        if (gm_Get3DBoxOfCurveCpt(adTol[1], adTol[0], pzCurve, adBox) != 0)
            return ax_Fail(acName, 12, "gm_Get3DBoxOfCurveCpt");
        for (int k = 0; k < 3; ++k) {
            // The first edge replaces the initial zeros, which would otherwise pull the origin
            // into the union: x ranges 5 to 6 and 8 to 9 give 5 to 9, not 0 to 9.
            adAll[k] = i == 0 ? adBox[k] : std::min(adAll[k], adBox[k]);
            adAll[k + 3] = i == 0 ? adBox[k + 3] : std::max(adAll[k + 3], adBox[k + 3]);
        }
    }
    *pdLength = dFactor * std::sqrt((adAll[3] - adAll[0]) * (adAll[3] - adAll[0]) +
                                    (adAll[4] - adAll[1]) * (adAll[4] - adAll[1]) +
                                    (adAll[5] - adAll[2]) * (adAll[5] - adAll[2]));
    return 0;
}

int ax_CalculateDiagonalLengthOfLoopBox(const double adTol[3], int nEdge, AX_ELEMENT* const apzEdge[],
                                        double* pdLength)
{
    // A union box of 3 by 4 by 0 has the diagonal 5 and gives 7.5.
    return ax_CalculateDiagonalLengthOfLoopBox2(adTol, nEdge, apzEdge, 1.5, pdLength);
}
