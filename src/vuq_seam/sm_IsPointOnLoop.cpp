/*
 * Goes from the face to its loops, their uv-curves and the edges' 3D curves, measures the distance
 * from the point to each curve and stops at the first one near enough. The loop and uv-curve
 * arrays sit in scope holders, so the early returns need no cleanup of their own.
 */
#include "vuq_seam/sm_IsPointOnLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"


namespace {

template <class T> struct AxArray {
    T* p = nullptr;
    ~AxArray() { ax_free(reinterpret_cast<void**>(&p)); }
};

} // namespace

int sm_IsPointOnLoop(double d, AX_ELEMENT* pzFace, const double adPoint[3], int* pbOn)
{
    static const char* const NAME = "sm_IsPointOnLoop";
    if (pzFace == nullptr || adPoint == nullptr || pbOn == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    *pbOn = 0;
    int nLoop = 0;
    AxArray<AX_ELEMENT*> loops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &loops.p) != 0)
        return ax_Fail(NAME, 210, "ax_GetFaceAllLoop");
    for (int l = 0; l < nLoop; ++l) {
        int nUvc = 0;
        // Declared inside the loop so that one loop's array is freed before the next is fetched.
        AxArray<AX_ELEMENT*> uvcs;
        if (ax_GetLoopAllUVc(loops.p[l], &nUvc, &uvcs.p) != 0)
            return ax_Fail(NAME, 220, "ax_GetLoopAllUVc");
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(uvcs.p[i], &pzEdge) != 0)
                return ax_Fail(NAME, 230, "ax_GetUvcEdge");
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(uvcs.p[i], &pzCurve) != 0)
                return ax_Fail(NAME, 240, "ax_GetUvc3DCurveGeometryPtr");
            // An edge without a 3D curve has nothing to measure; it counts neither as a hit nor as
            // an error.
            if (pzCurve == nullptr)
                continue;
            double dist = 0.0;
            if (sm_PointCurveDistance(pzCurve, adPoint, &dist) != 0)
                return ax_Fail(NAME, 250, "nwCvPrp1");
            // Strict comparison: with d = 1e-6 a point exactly 1e-6 away is still off the
            // boundary.
            if (dist < d) {
                *pbOn = 1;
                return 0;
            }
        }
    }
    return 0;
}
