/*
 * Tells whether the two ends of a seam piece come back to one vertex of the face. The gap between
 * the ends is measured first, and only if it is small is the nearest vertex looked up for each end
 * and the two results compared as elements.
 */
#include "vuq_seam/sp_CheckSeamTerminals.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

int sp_GetNearestVertexInFace(AX_ELEMENT* pzFace, const double adPoint[3], double dLimit, AX_ELEMENT** ppzVertex)
{
    *ppzVertex = nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetFaceAllVertex(pzFace, 1, &n, &apz) != 0)
        return 1;
    // Starting from the limit lets one comparison serve both tests. It is strict, so a vertex
    // exactly at the limit is not taken and the earlier of two equally near ones is kept.
    double dBest = dLimit;
    int iRc = 0;
    for (int i = 0; i < n; ++i) {
        double p[3];
        if (ax_GetVertexGeometry(apz[i], p) != 0) {
            iRc = 2;
            // Leaves the loop instead of returning so that the array is still freed.
            break;
        }
        const double d = sm_Distance(p, adPoint);
        if (d < dBest) {
            dBest = d;
            *ppzVertex = apz[i];
        }
    }
    ax_free(reinterpret_cast<void**>(&apz));
    return iRc;
}

int sp_CheckSeamTerminals(const double adTol[3], AX_ELEMENT* pzFace, const NW_CURVE* pzCurve, int* pbInvalid)
{
    static const char* const NAME = "sp_CheckSeamTerminals";
    if (pbInvalid == nullptr || adTol == nullptr || pzFace == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 100, "invalid input (pbInvalid)");
    *pbInvalid = 0;
    double t0 = 0.0, t1 = 0.0, s[3], e[3];
    if (ac_GetNbcStartParam(pzCurve, &t0) != 0 || ac_GetNbcEndParam(pzCurve, &t1) != 0 ||
        sm_CurvePoint(adTol, t0, pzCurve, s) != 0 || sm_CurvePoint(adTol, t1, pzCurve, e) != 0)
        return ax_Fail(NAME, 110, "gm_GetNbcTerminals");
    // Two points each closer than adTol[2] to one vertex are less than 2 adTol[2] apart, so a
    // wider gap rules out a common vertex without a search: 0.02 for a tolerance of 0.01.
    if (sm_Distance(s, e) > 2.0 * adTol[2])
        return 0;
    AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
    if (sp_GetNearestVertexInFace(pzFace, s, adTol[2], &pzS) != 0 ||
        sp_GetNearestVertexInFace(pzFace, e, adTol[2], &pzE) != 0)
        return ax_Fail(NAME, 210, "sp_GetNearestVertexInFace");
    *pbInvalid = (pzS != nullptr && pzS == pzE) ? 1 : 0;
    return 0;
}
