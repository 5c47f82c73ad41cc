/*
 * Turns 3D tolerances and lengths into parameter-space values for a surface. The face query works
 * with status codes and gathers model tolerances and the surface before it combines them. The two
 * surface queries instead run their bodies as lambdas inside a shared wrapper, so their failures
 * leave as kernel exceptions. Where the kernel cannot map the surface, they warn and store a
 * fallback value.
 */
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const char* const NAME_FACE = "ax_GetUvTolForFace";
const char* const NAME_LENGTH = "ax_CalcUVPrmLenFor3DLength";
const char* const NAME_COINC = "ax_GetSurfTolCoincUv";
// The coincidence pair of a surface that has none of its own.
const double COINC_FALLBACK = 0.1;

// Runs f; a kernel exception is logged and raised again, a foreign one
// becomes a kernel exception with its message.
template <class F>
void st_Rethrowing(const char* acName, F f)
{
    try {
        // A return inside the lambda ends only f, so early exits in the callers still pass through
        // here normally.
        f();
    } catch (const KxuException& e) {
        ax_ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        throw;
    } catch (const std::exception& e) {
        // Handlers of one try do not catch each other's throws, so this new exception goes
        // straight to the caller without reaching the logging handler above.
        throw KxuRuntimeErrorWithMsg(e.what(), __FILE__, __LINE__);
    } catch (...) {
        throw KxuRuntimeErrorWithMsg("exception", __FILE__, __LINE__);
    }
}

} // namespace

int ax_GetUvTolForFace(AX_ELEMENT* pzFace, double adUvTol[2])
{
    if (adUvTol == nullptr)
        return ax_Fail(NAME_FACE, 1, "NULL pointer");
    double t0 = 0.0, t1 = 0.0, c = 0.0, z = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &t0) != 0)
        return ax_Fail(NAME_FACE, 1, "ax_GetModelUVTolerance");
    if (ax_GetModelUVTolerance(ax_GetModel(), 1, &t1) != 0)
        return ax_Fail(NAME_FACE, 2, "ax_GetModelUVTolerance");
    if (ax_GetTolByIndex(0, &c) != 0)
        return ax_Fail(NAME_FACE, 11, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(1, &z) != 0)
        return ax_Fail(NAME_FACE, 12, "ax_GetTolByIndex");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_FACE, 13, "ax_GetFaceSurfGeometryPtr");
    double du = 0.0, dv = 0.0;
    if (ftDstPrm(pzSurface, c, &du, &dv) != 0)
        return ax_Fail(NAME_FACE, 14, "ftDstPrm");
    const double b = std::max(z, std::min(du, dv));
    // Both outputs are written only here, after the last check, so a failed call leaves adUvTol
    // untouched. With t0 = 1e-5, t1 = 1e-12, z = 1e-12 and du = dv = 7e-6, b is 7e-6 and the
    // results are 7e-6 and 1e-12.
    adUvTol[0] = std::min(t0, b);
    adUvTol[1] = std::min(t1, adUvTol[0]);
    return 0;
}

void ax_CalcUVPrmLenFor3DLength(const NF_SURFACE* pzSurface, double dLength, double* pdOut)
{
    st_Rethrowing(NAME_LENGTH, [&] {
        if (pdOut == nullptr)
            throw KxuRuntimeErrorWithMsg("pdOut != 0", __FILE__, __LINE__);
        double du = 0.0, dv = 0.0;
        if (ftDstPrm(pzSurface, dLength, &du, &dv) == 0) {
            *pdOut = std::hypot(du, dv);
            return;
        }
        ax_Warn(NAME_LENGTH, 1, "ftDstPrm");
        double t0 = 0.0;
        if (ax_GetModelUVTolerance(ax_GetModel(), 0, &t0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetModelUVTolerance", __FILE__, __LINE__);
        *pdOut = t0;
    });
}

void ax_GetSurfTolCoincUv(const double adTol[3], const NF_SURFACE* pzSurface, double adOut[2])
{
    st_Rethrowing(NAME_COINC, [&] {
        if (adTol == nullptr || adOut == nullptr)
            throw KxuRuntimeErrorWithMsg("adTol != 0 && adOut != 0", __FILE__, __LINE__);
        double adPair[2] = {0.0, 0.0};
        if (nfGetTol(adPair, nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("nfGetTol", __FILE__, __LINE__);
        // A thread without tolerances of its own takes the caller's for the
        // derivative test.
        const bool bOwn = adPair[0] <= 0.0;
        // Declared outside the if so that its lifetime spans nfSetTol and nfParTol, and ends on
        // the fallback return and on a throw as well.
        const na::ThreadTolScope zKeep;
        if (bOwn) {
            adPair[0] = adTol[0];
            adPair[1] = adTol[1];
            if (nfSetTol(adPair, adTol[2]) != 0)
                throw KxuRuntimeErrorWithMsg("nfSetTol", __FILE__, __LINE__);
        }
        double tu = 0.0, tv = 0.0;
        if (nfParTol(pzSurface, &tu, &tv) != 0) {
            ax_Warn(NAME_COINC, 1, "nfParTol");
            adOut[0] = adOut[1] = COINC_FALLBACK;
            return;
        }
        // The ratio is 1 when the pair was just taken from adTol. Otherwise, a thread point
        // tolerance of 1e-3 with tu = 1e-4 and adTol[0] = 1e-4 gives s = 0.1 and adOut[0] = 1e-5.
        const double s = adTol[0] / adPair[0];
        adOut[0] = s * tu;
        adOut[1] = s * tv;
    });
}
