/*
 * Carries a UV-curve parameter to the edge's 3D curve by evaluating the UV point, lifting it onto
 * the surface and projecting the result onto the curve. The tolerances come from the current
 * model. Positive codes are failures and go to the debug report, while a negative code still comes
 * with usable outputs and is not reported.
 */
#include "vuq_uv/range_gap/ax_MapUVToCurve.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/st_debug.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

const char* const NAME = "ax_MapUVToCurve";
enum : int { AX_RC_EXCEPTION = 99, RC_UV = 1, RC_SURFACE = 2, RC_NOT_PROJECTED = -1 };
// Projection attempts, each with tolerances widened by 10 and 100.
const int N_ATTEMPT = 6;

void Report(int iRc)
{
    const int32_t iLevel = st_GetDebugLevel();
    if (iLevel <= 1)
        return;
    char ac[64];
    std::snprintf(ac, sizeof ac, "(Map_UV_TO_Curve) rc = (%" PRId32 ")\n", static_cast<int32_t>(iRc));
    if (iLevel >= 6)
        ax_ShowMessageString(3, 6, ac);
}

int MapUVToCurve(double t, NW_CURVE* pzUv, NF_SURFACE* s, const NW_CURVE* pz3D, double* pdParam, double* adPoint,
                 double* adSurf)
{
    const _AX_MODEL* pzModel = ax_GetModel();
    double dTol0 = 0.0, adUvTol[2] = {0.0, 0.0}, adCalc[3] = {0.0, 0.0, 0.0};
    // Unread model values keep their zero defaults: the evaluations then
    // run at the library's own accuracy.
    ax_GetModelTolerance(pzModel, 0, &dTol0);
    ax_GetModelUVTolerance(pzModel, 0, &adUvTol[0]);
    ax_GetModelUVTolerance(pzModel, 1, &adUvTol[1]);
    ax_GetModelCalcTolerances(pzModel, adCalc);
    // The projection starts far finer than the model tolerance. With dTol0 = 0.01, f is 1e-7 and
    // its square 1e-14.
    const double f = 1e-5 * dTol0;
    double adWork[3] = {f, f * f, dTol0};
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};
    ac_GetNbfStartParam(s, 0, &adRange[0]);
    ac_GetNbfEndParam(s, 0, &adRange[1]);
    ac_GetNbfStartParam(s, 1, &adRange[2]);
    ac_GetNbfEndParam(s, 1, &adRange[3]);
    double adUv[3] = {0.0, 0.0, 0.0};
    if (ax_gtptvc(adUvTol, 0, t, pzUv, adUv, nullptr, nullptr) != 0)
        return RC_UV;
    // A UV curve may run slightly past the surface, where it should not be evaluated, so each
    // coordinate is pulled back on its own: over [0, 1] a u of -0.5 becomes 0 while v is kept.
    const double u = std::min(std::max(adUv[0], adRange[0]), adRange[1]);
    const double v = std::min(std::max(adUv[1], adRange[2]), adRange[3]);
    double adS[3] = {0.0, 0.0, 0.0};
    if (ax_sfvect(adCalc, 0, u, v, s, adS, nullptr, nullptr) != 0)
        return RC_SURFACE;
    // Written before the projection, so the caller has the surface point even when no foot is
    // found.
    std::copy(adS, adS + 3, adSurf);
    for (int i = 0; i < N_ATTEMPT; ++i) {
        double dParam = 0.0, adFoot[3] = {0.0, 0.0, 0.0}, dDist = 0.0;
        if (ax_cvprp0(adWork, adWork[0], pz3D, adS, &dParam, adFoot, &dDist) == 0) {
            *pdParam = dParam;
            std::copy(adFoot, adFoot + 3, adPoint);
            return 0;
        }
        // The second tolerance is the square of the first, so factors of 10 and 100 keep them in
        // step. With dTol0 = 0.01 the first runs 1e-7, 1e-6 and so on up to 1e-2, so the sixth and
        // last attempt works at the model tolerance itself.
        adWork[0] *= 10.0;
        adWork[1] *= 100.0;
    }
    // The caller still gets a usable point, and learns that it is no foot.
    *pdParam = t;
    std::copy(adS, adS + 3, adPoint);
    return RC_NOT_PROJECTED;
}

} // namespace

int ax_MapUVToCurve(double t, NW_CURVE* pzUvCurve, NF_SURFACE* pzSurface, const NW_CURVE* pz3DCurve,
                    double* pdParam, double adPoint[3], double adSurfPoint[3])
{
    const int iRc = KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        // The UV curve is tested first, so a call with several null arguments gives 1 if it is
        // among them and 2 otherwise.
        if (pzUvCurve == nullptr)
            return static_cast<int>(RC_UV);
        if (pzSurface == nullptr || pz3DCurve == nullptr || pdParam == nullptr || adPoint == nullptr ||
            adSurfPoint == nullptr)
            return static_cast<int>(RC_SURFACE);
        return MapUVToCurve(t, pzUvCurve, pzSurface, pz3DCurve, pdParam, adPoint, adSurfPoint);
    });
    if (iRc > 0)
        Report(iRc);
    return iRc;
}
