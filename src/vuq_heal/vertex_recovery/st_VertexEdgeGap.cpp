/*
 * Provides the tolerance bound and the gap measurement on which the vertex recoveries base their
 * decisions. The measurement takes the vertex from the use itself, so callers pass only the use,
 * and gets the edge end through st_GetVxeTerminalCod. It raises a value instead of overwriting it,
 * so the caller's start value matters: -1.0 for a maximum over many uses, 0.0 for a single gap.
 */
#include "vuq_heal/vertex_recovery/st_VertexEdgeGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

// Failures are logged under acCaller, so the log names the recovery that asked and not this
// helper.
int st_GetIllegalityBound(const char* acCaller, double* pdBound)
{
    // Tolerances of 0 and 0.01 give a bound of 0.01; a source tolerance of 0.05 raises it to 0.05.
    double dOrg = 0.0, dTol0 = 0.0;
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0)
        return ax_Fail(acCaller, 11, "ax_GetModelTolCoincOrg");
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(acCaller, 12, "ax_GetModelTolerance");
    *pdBound = std::max(dOrg, dTol0);
    return 0;
}

int st_GetVxeTerminalCod(AX_ELEMENT* pzVxe, double adPoint[3])
{
    static const char* const acName = "st_GetVxeTerminalCod";
    if (adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The edge end of a use is read in one place for the whole kernel; an
    // unknown connection is refused there rather than taken as the end.
    if (ax_GetVxeEdgeTerminalCod(pzVxe, adPoint) != 0)
        return ax_Fail(acName, 21, "ax_GetVxeEdgeTerminalCod");
    return 0;
}

int st_CheckVtxEdgGap(AX_ELEMENT* pzVxe, double* pdMax)
{
    static const char* const acName = "st_CheckVtxEdgGap";
    if (pdMax == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 11, "ax_GetVxeVertex");
    double adVertex[3] = {0.0, 0.0, 0.0};
    if (ax_GetVertexGeometry(pzVertex, adVertex) != 0)
        return ax_Fail(acName, 12, "ax_GetVertexGeometry");
    double adEnd[3] = {0.0, 0.0, 0.0};
    if (st_GetVxeTerminalCod(pzVxe, adEnd) != 0)
        return ax_Fail(acName, 13, "st_GetVxeTerminalCod");
    // The three-argument hypot gives the distance in space. *pdMax changes only after every read
    // has succeeded, so a failing use leaves the maximum so far intact.
    const double d = std::hypot(adEnd[0] - adVertex[0], adEnd[1] - adVertex[1], adEnd[2] - adVertex[2]);
    *pdMax = std::max(*pdMax, d);
    return 0;
}
