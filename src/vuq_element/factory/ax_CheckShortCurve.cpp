/*
 * Tells whether an edge is short in two stages: the distance between its ends is compared first,
 * and the curve's length is measured only when that distance is within the tolerance.
 * ax_CheckShortCurve3 does the work; the other two functions pass on to it without a length
 * output, and ax_CheckShortCurve also picks the tolerance from the model.
 */
#include "vuq_element/factory/ax_CheckShortCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/check/ax_gtcvep.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

int ax_CheckShortCurve3(double dTol, AX_ELEMENT* pzEdge, int iMode, int* pfShort, double* pdLength)
{
    static const char* const acName = "ax_CheckShortCurve3";
    if (pzEdge == nullptr || pfShort == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pfShort = 0;
    if (pdLength != nullptr)
        *pdLength = -1.0;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (const int rc = ax_GetEdgeStartVertex(pzEdge, &pzStart))
        return ax_Fail(acName, rc, "ax_GetEdgeStartVertex");
    if (const int rc = ax_GetEdgeEndVertex(pzEdge, &pzEnd))
        return ax_Fail(acName, rc, "ax_GetEdgeEndVertex");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int rc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, rc, "ax_GetEdgeCurve");
    double adA[3], adB[3];
    if (iMode == 0 && pzStart != nullptr && pzEnd != nullptr) {
        if (const int rc = ax_GetVertexGeometry(pzStart, adA))
            return ax_Fail(acName, rc, "ax_GetVertexGeometry");
        if (const int rc = ax_GetVertexGeometry(pzEnd, adB))
            return ax_Fail(acName, rc, "ax_GetVertexGeometry");
    } else if (const int rc = ax_gtcvep(pzCurve, adA, adB)) {
        return ax_Fail(acName, rc, "ax_gtcvep");
    }
    const double adD[3] = {adB[0] - adA[0], adB[1] - adA[1], adB[2] - adA[2]};
    const double dDistance = std::sqrt(hxVecDot(adD, adD));
    if (pdLength != nullptr)
        *pdLength = dDistance;
    // A curve is at least as long as the distance between its ends, so the length need not be
    // measured. Ends exactly dTol apart go on, but a straight edge of that length is then not
    // short, since the last comparison is strict.
    if (dDistance > dTol)
        return 0;
    double dLength = 0.0;
    // Needed for closed edges: a unit circle has end distance 0 but a length of about 6.28.
    if (const int rc = ax_clcvln(pzCurve, &dLength))
        return ax_Fail(acName, rc, "ax_clcvln");
    if (pdLength != nullptr)
        *pdLength = dLength;
    *pfShort = dTol > dLength ? 1 : 0;
    return 0;
}

int ax_CheckShortCurve2(double dTol, AX_ELEMENT* pzEdge, int iMode, int* pfShort)
{
    return ax_CheckShortCurve3(dTol, pzEdge, iMode, pfShort, nullptr);
}

int ax_CheckShortCurve(AX_ELEMENT* pzEdge, int iMode, int* pfShort)
{
    double dTol0 = 0.0, dTol5 = 0.0;
    // On this failure *pfShort is not written, because ax_CheckShortCurve3 has not run yet.
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0 || ax_GetModelTolerance(ax_GetModel(), 5, &dTol5) != 0)
        return ax_Fail("ax_CheckShortCurve", 2, "ax_GetModelTolerance");
    return ax_CheckShortCurve3(std::max(dTol0, dTol5), pzEdge, iMode, pfShort, nullptr);
}
