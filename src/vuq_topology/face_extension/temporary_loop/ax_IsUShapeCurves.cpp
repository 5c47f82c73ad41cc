/*
 * Compares directions along a loop, whichever way the underlying 3D curves run. The vector helper
 * turns each curve's end tangent into the loop's sense, and the shape test compares the first
 * vector with each later one until one opposes it. The helper throws and has no guard of its own,
 * so it must be called from within one, as the shape test does.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_IsUShapeCurves.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "mox_utility/base/KxuGuard.h"

void st_GetVectorAtStartOfUvcInLoop(const double adTole[3], AX_ELEMENT* pzUvc, double adVec[3])
{
    AX_CHECK(adVec);
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        AX_RAISE("ax_getdir");
    if (iDir != 1 && iDir != -1)
        AX_RAISE("undetermined direction flag of AX_UVCRVP");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    double S[3], E[3], dS[3], dE[3];
    if (gm_GetNbcTerminals(adTole, pzCurve, 1, S, E, dS, dE) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    // With direction -1 the loop enters at the curve's end, so an end tangent of (2, 0, 0) becomes
    // (-2, 0, 0).
    for (int k = 0; k < 3; ++k)
        adVec[k] = iDir == 1 ? dS[k] : -dE[k];
}

int ax_IsUShapeCurves(const double adTole[3], int nUvc, AX_ELEMENT* const* apzUvc, int* pbIsUShaped)
{
    return KXU_GUARD_RC("ax_IsUShapeCurves", 99, [&] {
        AX_CHECK(pbIsUShaped);
        *pbIsUShaped = 0;
        // A single uv-curve has nothing to turn against, so the array is not even checked.
        if (nUvc <= 1)
            return 0;
        AX_CHECK(apzUvc);
        double t0[3];
        st_GetVectorAtStartOfUvcInLoop(adTole, apzUvc[0], t0);
        for (int i = 1; i < nUvc; ++i) {
            double t[3];
            st_GetVectorAtStartOfUvcInLoop(adTole, apzUvc[i], t);
            // A right angle gives 0 and does not count. Down (0, -1, 0), across (1, 0, 0) and up
            // (0, 1, 0) give 0 and then -1, so the third makes the U.
            if (t0[0] * t[0] + t0[1] * t[1] + t0[2] * t[2] < 0) {
                *pbIsUShaped = 1;
                return 0;
            }
        }
        return 0;
    });
}
