/*
 * Records, for the vertices of a loop, the UV point and the distance to the face's surface, taking
 * the UV point from the 2D curve that begins at the vertex. The public function finds the face and
 * the tolerances and walks the loop; the helper takes one UV curve through a chain of tests, and a
 * test that does not hold ends it quietly with 0. Nonzero codes are kept for failed lookups and
 * become warnings.
 */
#include "vuq_uv/ax_SaveVtxSrfGapByUv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_polynomial.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_SaveVtxSrfGapByUv";
const char* const NAME_ONE = "st_SetVtxSrfDataInUv";
enum : int { AX_RC_EXCEPTION = 99 };
enum : int { UVC_PRECISE = 1 };

using hx::Dist;

int SetVtxSrfDataInUv(const double adTol[3], AX_ELEMENT* c, AX_ELEMENT* pzFace)
{
    int iDir = 1;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcDirectionFlag(c, &iDir) != 0)
        return ax_Fail(NAME_ONE, 1, "ax_GetUvcDirectionFlag");
    if (ax_GetUvcEdge(c, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME_ONE, 2, "ax_GetUvcEdge");
    // Direction 1 begins at the edge's start vertex; other flags are taken as against the edge.
    // The vertex, the 3D knot and the 2D end below must all follow this one choice.
    const bool bStart = iDir == 1;
    AX_ELEMENT* pzVertex = nullptr;
    if ((bStart ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex)) != 0)
        return ax_Fail(NAME_ONE, 3, "ax_GetEdgeStartVertex");
    if (pzVertex == nullptr)
        return 0;
    int bFound = 0;
    if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, nullptr, nullptr) != 0)
        return ax_Fail(NAME_ONE, 4, "ax_GetVertexSurfGap");
    // An existing mark is kept, so the first UV curve to reach a vertex decides its mark.
    if (bFound == 1)
        return 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(c, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME_ONE, 5, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    NF_SURFACE* s = nullptr;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &s) != 0 || s == nullptr)
        return ax_Fail(NAME_ONE, 11, "ax_GetFaceSurfGeometryPtr");
    if (ac_PrepareNbfPolynomial(s) != 0)
        ax_Warn(NAME_ONE, 0, "ac_PrepareNbfPolynomial");
    if (ax_GetUvc3DCurveGeometryPtr(c, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME_ONE, 12, "ax_GetUvc3DCurveGeometryPtr");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adE[3], adV[3];
    // The curve's range runs from knot[mord - 1] to knot[ncpnt]: with order 2, two control points
    // and knots 0 0 1 1 that is 0 to 1.
    if (nwGtPtVc(&zTol, 0, bStart ? pz3D->knot[pz3D->mord - 1] : pz3D->knot[pz3D->ncpnt], pz3D, adE, nullptr,
                 nullptr) != 0)
        return ax_Fail(NAME_ONE, 13, "ax_gtptvc");
    st_uv::Uv uv{};
    if (!st_uv::EndOf(pz2D, !bStart, &uv))
        return ax_Fail(NAME_ONE, 14, "ax_GetUvValue");
    if (ax_GetVertexGeometry(pzVertex, adV) != 0)
        return ax_Fail(NAME_ONE, 15, "ax_GetVertexGeometry");
    // The negated less-than also sends a NaN distance out here without a mark.
    if (!(Dist(adV, adE) < adTol[2]))
        return 0;
    double r[4];
    if (gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail(NAME_ONE, 21, "gm_GetSurfParamRange");
    // The end can lie just outside the surface: with a range starting at 0, u = -1e-4 becomes 0
    // before it is evaluated and stored.
    const double adUv[2] = {std::clamp(uv[0], r[0], r[1]), std::clamp(uv[1], r[2], r[3])};
    double adS[3];
    if (nfGtPtVc(&zTol, 0, adUv[0], adUv[1], s, adS, nullptr, nullptr) != 0)
        return ax_Fail(NAME_ONE, 22, "ax_sfvect");
    // A precise curve is marked even when its surface point is off the edge end, and the gap then
    // shows it; a rough curve is dropped.
    if (iStatus != UVC_PRECISE && Dist(adE, adS) > adTol[2])
        return 0;
    if (ax_MarkVtxSurfGap(pzVertex, pzFace, Dist(adV, adS), adUv, nullptr) != 0)
        return ax_Fail(NAME_ONE, 16, "ax_MarkVtxSurfGap");
    return 0;
}

} // namespace

int ax_SaveVtxSrfGapByUv(AX_ELEMENT* pzLoop)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        AX_ELEMENT* pzFace = nullptr;
        double adTol[3];
        if (pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(NAME, 1, "ax_GetLoopFace");
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 1, "ax_GetTol");
        std::vector<AX_ELEMENT*> v;
        if (!st_uv::ListOf(pzLoop, AX_LIST_LOOP_UVC, &v))
            return ax_Fail(NAME, 2, "ax_DoForAll");
        // One failing curve costs only its own mark; its code is logged and the function still
        // returns 0.
        for (AX_ELEMENT* c : v)
            if (const int iRc = SetVtxSrfDataInUv(adTol, c, pzFace))
                ax_Warn(NAME, iRc, NAME_ONE);
        return 0;
    });
}
