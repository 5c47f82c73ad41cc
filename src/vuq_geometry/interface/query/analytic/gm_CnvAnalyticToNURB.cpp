/*
 * Converts analytic surface forms to NURBS by supplying the current model's tolerances to the
 * geometry routines. Each adapter but the infinite plane's goes through WithTolerances, which has
 * GetTolerances read the values and then runs the adapter's lambda. A failed read returns before
 * the lambda, so the output pointer is not touched.
 */
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "gr_geometry/routines/evaluation/gr_CnvHelixToNURB.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The calculation tolerances and model tolerance 0, or the failing
// accessor's code after one record under the adapter's name.
int GetTolerances(const char* acName, bool bDistance, double adTol[3], double* pdDist)
{
    if (const int iRc = ax_GetTol(adTol); iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTol");
    // The distance is read only on request, so a plane conversion cannot fail over a tolerance it
    // does not use; *pdDist then keeps the caller's 0.0.
    if (bDistance) {
        if (const int iRc = ax_GetTolByIndex(0, pdDist); iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    }
    return 0;
}

// The lambda is called before this function returns, which is why the adapters can capture their
// arguments by reference.
template <class Convert>
int WithTolerances(const char* acName, bool bDistance, Convert convert)
{
    // This array lives only for the call, so convert must not keep the pointer to it.
    double adTol[3] = {0.0, 0.0, 0.0}, dDist = 0.0;
    if (const int iRc = GetTolerances(acName, bDistance, adTol, &dDist); iRc != 0)
        return iRc;
    return convert(adTol, dDist);
}

} // namespace

// The lambda leaves its second parameter unnamed because no distance was read for it.
int gm_CnvPlaneToNURB(const NF_PLANE* pzForm, NF_SURFACE** ppzSurface)
{
    return WithTolerances("gm_CnvPlaneToNURB", false, [&](const double* adTol, double) {
        return gr_CnvPlaneToNURB(adTol, pzForm, ppzSurface);
    });
}

int gm_CnvCylinderToNURB(int iRot, int iNrm, const NF_CYLINDER* pzForm, NF_SURFACE** ppzSurface)
{
    return WithTolerances("gm_CnvCylinderToNURB", true, [&](const double* adTol, double d) {
        return gr_CnvCylinderToNURB(adTol, d, iRot, iNrm, pzForm, ppzSurface);
    });
}

int gm_CnvConeToNURB(int iRot, int iNrm, const NF_CONE* pzForm, NF_SURFACE** ppzSurface)
{
    return WithTolerances("gm_CnvConeToNURB", true, [&](const double* adTol, double d) {
        return gr_CnvConeToNURB(adTol, d, iRot, iNrm, pzForm, ppzSurface);
    });
}

int gm_CnvSphereToNURB(int iRot, int iNrm, const NF_SPHERE* pzForm, NF_SURFACE** ppzSurface)
{
    return WithTolerances("gm_CnvSphereToNURB", true, [&](const double* adTol, double d) {
        return gr_CnvSphereToNURB(adTol, d, iRot, iNrm, pzForm, ppzSurface);
    });
}

int gm_CnvTorusToNURB(int iRot, int iNrm, const NF_TORUS* pzForm, NF_SURFACE** ppzSurface)
{
    return WithTolerances("gm_CnvTorusToNURB", true, [&](const double* adTol, double d) {
        return gr_CnvTorusToNURB(adTol, d, iRot, iNrm, pzForm, ppzSurface);
    });
}

// Unlike the cylinder, cone, sphere and torus, a revolution is converted without a
// normal-direction flag; only iRot is passed on.
int gm_CnvRevolutionToNURB(int iRot, const NF_REVOLUTION* pzForm, NF_SURFACE** ppzSurface)
{
    return WithTolerances("gm_CnvRevolutionToNURB", true, [&](const double* adTol, double d) {
        return gr_CnvRevolutionToNURB(adTol, d, iRot, pzForm, ppzSurface);
    });
}

int gm_CnvTabCylToNURB(int iRot, const NF_TABCYL* pzForm, NF_SURFACE** ppzSurface)
{
    return WithTolerances("gm_CnvTabCylToNURB", true, [&](const double* adTol, double d) {
        return gr_CnvTabCylToNURB(adTol, d, iRot, pzForm, ppzSurface);
    });
}

int gm_CnvHelixToNURB(int iRot, const NF_HELIX* pzForm, NF_SURFACE** ppzSurface)
{
    return WithTolerances("gm_CnvHelixToNURB", true, [&](const double* adTol, double d) {
        return gr_CnvHelixToNURB(adTol, d, iRot, pzForm, ppzSurface);
    });
}

// Skips WithTolerances, so an unreadable model tolerance cannot make this conversion fail.
int gm_CnvInfPlaneToNURB(const NF_INFINITE_PLANE* pzForm, NF_SURFACE** ppzSurface)
{
    return gr_CnvInfPlaneToNURB(pzForm, ppzSurface);
}
