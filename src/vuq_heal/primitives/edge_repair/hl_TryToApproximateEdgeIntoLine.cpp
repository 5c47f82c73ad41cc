/*
 * Turns two factors into absolute limits taken from the model's tolerances and passes the edge on
 * to hl_ApproximateEdgeToLine, whose result is returned unchanged.
 */
#include "vuq_heal/primitives/edge_repair/hl_TryToApproximateEdgeIntoLine.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/edge_repair/hl_ApproximateEdgeToLine.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int hl_TryToApproximateEdgeIntoLine(const double adTol[3], AX_ELEMENT* pzEdge, double dFactorA, double dFactorB,
                                    int bG1)
{
    static const char* const acName = "hl_TryToApproximateEdgeIntoLine";
    double dTol0 = 0.0, dTol5 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(5, &dTol5) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    const double dStraight = dTol0 * dFactorB;
    // The larger tolerance is chosen before scaling: with 0.01 and 0.02 and a factor of 3 the
    // limit is 0.06.
    const double dLength = std::max(dTol5, ax_GetTol4ApxTinyEdge(ax_GetModel())) * dFactorA;
    return hl_ApproximateEdgeToLine(adTol, dStraight, pzEdge, dLength, bG1);
}
