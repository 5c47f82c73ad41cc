/*
 * Forwards an edge to hl_TryToApproximateEdgeIntoLine with a second factor read from the model; a
 * model value of 0 or less becomes 2.0, while 0.5 passes unchanged.
 */
#include "vuq_heal/primitives/edge_repair/hl_ApproximateTinyCurveIntoLine.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/edge_repair/hl_TryToApproximateEdgeIntoLine.h"

int hl_ApproximateTinyCurveIntoLine(const double adTol[3], AX_ELEMENT* pzEdge)
{
    const double dFactor = ax_GetTolFactor4ApxCurveIntoLine(ax_GetModel());
    return hl_TryToApproximateEdgeIntoLine(adTol, pzEdge, 2.0, dFactor > 0.0 ? dFactor : 2.0, 1);
}
