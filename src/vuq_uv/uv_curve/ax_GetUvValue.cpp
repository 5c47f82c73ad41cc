/*
 * Resolves the requested end of a UV curve to an end of the underlying geometry, then tries three
 * sources in turn until one gives a point. The entry point combines the terminal flag with the
 * curve's direction flag, so the helpers see only END_START or END_END and need no knowledge of
 * the loop's sense. Each helper collects its point in locals and fills adUv just before returning
 * 0, so a source that fails leaves nothing behind for the next one.
 */
#include "vuq_uv/uv_curve/ax_GetUvValue.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_project.h"

namespace {

const char* const NAME = "ax_GetUvValue";

// Ends in the sense of the edge and its geometry, not of the loop.
enum { END_START = 1, END_END = 2 };

// -1 without 2D geometry.
int st_GetUvValueFrom2DGeom(int iEnd, AX_ELEMENT* pzUvc, double adUv[2])
{
    static const char* const acName = "st_GetUvValueFrom2DGeom";
    AX_ELEMENT* pzGeom = nullptr;
    if (ax_GetUvcGeom(pzUvc, &pzGeom) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcGeom");
    // Missing 2D geometry is a normal case, so the negative code lets the caller move on without a
    // warning; a failed read gives a positive code and is logged.
    if (pzGeom == nullptr)
        return -1;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 2, "ax_GetUvc2DCurveGeometryPtr");
    if (pz2D == nullptr)
        return -1;
    double ad[3] = {0.0, 0.0, 0.0};
    // Takes the first or last control point instead of evaluating the curve. This is the curve's
    // end point as long as the knot vector is clamped at both ends. With ncpnt 5 the indices are 0
    // and 4.
    if (ac_GetNbcCptOrd(0.0, pz2D, iEnd == END_START ? 0 : pz2D->ncpnt - 1, ad) != 0)
        return ax_Fail(acName, 3, "ac_GetNbcCptOrd");
    adUv[0] = ad[0];
    adUv[1] = ad[1];
    return 0;
}

// Walks from the UV curve to its edge's end vertex and to its loop's face, the pair that the gap
// lookup needs. Each step has its own code, so the logged warning tells where the walk broke off.
int st_GetUvValueFromAttribute(int iEnd, AX_ELEMENT* pzUvc, double adUv[2])
{
    static const char* const acName = "st_GetUvValueFromAttribute";
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (iEnd == END_START ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0
                          : ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
        return ax_Fail(acName, iEnd == END_START ? 31 : 32, "ax_GetEdgeVertex");
    if (pzVertex == nullptr)
        return ax_Fail(acName, 36, "no vertex");
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 33, "ax_GetUvcLoop");
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 34, "ax_GetLoopFace");
    double dGap = 0.0, ad[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, ad) != 0)
        return ax_Fail(acName, 35, "ax_GetVertexSurfGap2");
    adUv[0] = ad[0];
    adUv[1] = ad[1];
    return 0;
}

int st_GetUvValueByCalculation(int iEnd, AX_ELEMENT* pzUvc, double adUv[2])
{
    static const char* const acName = "st_GetUvValueByCalculation";
    // Must be declared before SetTolerances, so that its lifetime spans the tolerance change and
    // every return below.
    const na::ThreadTolScope zKeep;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol))
        return ax_Fail(acName, iRc, "ax_GetModelCalcTolerances");
    if (const int iRc = na::SetTolerances(adTol))
        return ax_Fail(acName, iRc, "nfSetTol");
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return ax_Fail(acName, iRc, "ax_GetUvcEdge");
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return ax_Fail(acName, iRc, "ax_GetCurveDegenFlag");
    // A degenerate edge collapses to a single point, which projection cannot map to a unique
    // parameter pair.
    if (iDegen == 1)
        return ax_Fail(acName, 1, "The edge is degenerated. Can't get UV value.");
    NW_CURVE* pz3D = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D))
        return ax_Fail(acName, iRc, "ax_GetUvc3DCurveGeometryPtr");
    if (const int iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface))
        return ax_Fail(acName, iRc, "ax_GetUvcSurfaceGeometryPtr");
    if (pz3D == nullptr || pzSurface == nullptr || pz3D->knot == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iEnd != END_START && iEnd != END_END)
        return ax_Fail(acName, 1, "Invalid value for start_or_end");
    // The valid parameter range runs from knot[mord - 1] to knot[ncpnt]. With mord 4 and ncpnt 6
    // there are 10 knots, and the ends are knot[3] and knot[6].
    const double t = iEnd == END_START ? pz3D->knot[pz3D->mord - 1] : pz3D->knot[pz3D->ncpnt];
    double adP[3], adFoot[3], dDist = 0.0;
    if (const int iRc = ax_gtptvc(adTol, 0, t, pz3D, adP, nullptr, nullptr))
        return ax_Fail(acName, iRc, "ax_gtptvc");
    double u = 0.0, v = 0.0;
    int iStatus = 0;
    const int iRc = nfSfPrp0(pzSurface, adP, adFoot, &u, &v, &dDist, &iStatus);
    // Only a positive code is a failure here, whereas the calls above stop on any non-zero code.
    if (iRc > 0)
        return ax_Fail(acName, iRc, "nfSfPrp0");
    adUv[0] = u;
    adUv[1] = v;
    return 0;
}

} // namespace

int ax_GetUvValue(int iTerminalFlag, AX_ELEMENT* pzUvc, double adUv[2])
{
    if (pzUvc == nullptr || adUv == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iDir = 0;
    if (const int iRc = ax_GetUvcDirectionFlag(pzUvc, &iDir))
        return ax_Fail(NAME, iRc, "ax_GetUvcDirectionFlag");
    // Flags 0 and 1 follow the loop: with iDir 1, flag 0 gives END_START, with any other iDir it
    // gives END_END. Flags 2 and 3 ignore iDir, yet a failed direction read has already ended the
    // call for them too.
    int iEnd = 0;
    switch (iTerminalFlag) {
    case 0: iEnd = iDir == 1 ? END_START : END_END; break;
    case 1: iEnd = iDir == 1 ? END_END : END_START; break;
    case 2: iEnd = END_START; break;
    case 3: iEnd = END_END; break;
    default: return ax_Fail(NAME, 3, "invalid terminal flag");
    }
    int iRc = st_GetUvValueFrom2DGeom(iEnd, pzUvc, adUv);
    if (iRc == 0)
        return 0;
    if (iRc > 0)
        ax_Warn(NAME, iRc, "st_GetUvValueFrom2DGeom");
    iRc = st_GetUvValueFromAttribute(iEnd, pzUvc, adUv);
    if (iRc == 0)
        return 0;
    ax_Warn(NAME, iRc, "st_GetUvValueFromAttribute");
    iRc = st_GetUvValueByCalculation(iEnd, pzUvc, adUv);
    return iRc == 0 ? 0 : ax_Fail(NAME, iRc, "st_GetUvValueByCalculation");
}
