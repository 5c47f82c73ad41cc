/*
 * Computes the 3D point of a UV curve by evaluating its 2D curve to (u, v) and then the surface at
 * that place. Both public functions first fetch the precise 2D curve; one takes a parameter, the
 * other gets it from a knot, and both end in the same evaluation. Failures return 99, and the log
 * tells which step went wrong.
 */
#include "vuq_check/framework/ck_GetUvc3dCodOnSurf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/range_gap/ax_ShutUvParamIntoSurfRange.h"

namespace {

constexpr int ST_UV_PRECISE = 1;
constexpr int ST_FAILED = 99;

// The precise 2D curve of the UV curve, or a logged failure.
int st_PreciseCurve(const char* acName, AX_ELEMENT* pzUvc, const double* adCod, NW_CURVE** ppz2D)
{
    if (pzUvc == nullptr)
        return ax_Fail(acName, ST_FAILED, "pzUvc != 0");
    if (adCod == nullptr)
        return ax_Fail(acName, ST_FAILED, "adCod != 0");
    int iStatus = 0;
    // The status is tested as well as the pointer: a 2D curve with any status other than
    // ST_UV_PRECISE is refused even if it is there.
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, ppz2D) != 0 || iStatus != ST_UV_PRECISE || *ppz2D == nullptr)
        return ax_Fail(acName, ST_FAILED, "eStatus == AX_UV_PRECISE && pzUvc2d != 0");
    return 0;
}

// Expects pz2D to be the 2D curve of pzUvc, since the surface is taken from pzUvc and the (u, v)
// from pz2D.
int st_GetCodOnSurfFromUvc2dParam(AX_ELEMENT* pzUvc, NW_CURVE* pz2D, double t, double adCod[3])
{
    static const char* const acName = "st_GetCodOnSurfFromUvc2dParam";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, ST_FAILED, "ax_GetUvcSurfaceGeometryPtr");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, ST_FAILED, "ax_GetTol");
    double adUv[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
        return ax_Fail(acName, ST_FAILED, "ax_gtptvc");
    // Changes adUv in place and must come before the surface evaluation. A 2D curve can run
    // slightly past the edge of the surface, for example to u = 1.0000001 where the range ends at
    // 1.
    if (ax_ShutUvParamIntoSurfRange(pzSurface, adUv) != 0)
        return ax_Fail(acName, ST_FAILED, "ax_ShutUvParamIntoSurfRange");
    // The point is collected locally and copied at the end, so a failed evaluation leaves the
    // caller's adCod unchanged.
    double adPoint[3] = {0, 0, 0};
    if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, ST_FAILED, "ax_sfvect");
    for (int k = 0; k < 3; ++k)
        adCod[k] = adPoint[k];
    return 0;
}

} // namespace

int ck_GetUvc3DCodFromUvParam(AX_ELEMENT* pzUvc, double t, double adCod[3])
{
    static const char* const acName = "ck_GetUvc3DCodFromUvParam";
    return KXU_GUARD_RC(acName, ST_FAILED, [&] {
        NW_CURVE* pz2D = nullptr;
        if (const int iRc = st_PreciseCurve(acName, pzUvc, adCod, &pz2D))
            return iRc;
        // The helper has already logged the failing step; this adds the public function's name to
        // the log.
        if (st_GetCodOnSurfFromUvc2dParam(pzUvc, pz2D, t, adCod) != 0)
            return ax_Fail(acName, ST_FAILED, "st_GetCodOnSurfFromUvc2dParam");
        return 0;
    });
}

int ck_GetUvc3DCodFromUvSegIndex(AX_ELEMENT* pzUvc, int i, double adCod[3])
{
    static const char* const acName = "ck_GetUvc3DCodFromUvSegIndex";
    return KXU_GUARD_RC(acName, ST_FAILED, [&] {
        NW_CURVE* pz2D = nullptr;
        if (const int iRc = st_PreciseCurve(acName, pzUvc, adCod, &pz2D))
            return iRc;
        double t = 0;
        // Turns the knot index into a parameter of the 2D curve. Whether i is a valid index is
        // left to ac_GetNbcKnot, whose failure becomes 99.
        if (ac_GetNbcKnot(pz2D, i, &t) != 0)
            return ax_Fail(acName, ST_FAILED, "ac_GetNbcKnot");
        if (st_GetCodOnSurfFromUvc2dParam(pzUvc, pz2D, t, adCod) != 0)
            return ax_Fail(acName, ST_FAILED, "st_GetCodOnSurfFromUvc2dParam");
        return 0;
    });
}
