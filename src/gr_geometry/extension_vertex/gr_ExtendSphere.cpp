/*
 * Extends a sphere form at one boundary by changing its angular or its polar range and building a
 * new form with the same centre, axes and radius. The length is divided by a radius to get an
 * angle: that of a latitude circle for the angular boundaries, that of the sphere for the polar
 * ones. Both divisors are checked against the underflow tolerance first.
 */
#include "gr_geometry/extension_vertex/gr_ExtendSphere.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_JudgeExtendPosition.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"

#include <algorithm>
#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
}

int gr_ExtendSphere(const double adTol[3], double dTolDist, double dTolAngle, const NF_SURFACE* pzSurface,
                    const NF_SPHERE* pzForm, int iBnd, double dLength, NF_SPHERE** ppzNew)
{
    static const char* const NAME = "gr_ExtendSphere";
    const grh::SavedTolerances zSaved;
    if (ppzNew == nullptr || adTol == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer (pSphNew)");
    *ppzNew = nullptr;
    if (grh::SetTolerances(adTol) != 0)
        return GR_FAIL(NAME, 2, "nfSetTol");
    int iRot = -1, iNd = -1;
    if (int iRc = gr_GetExtendFlags(NAME, pzSurface, 5, &iRot, &iNd))
        return iRc;
    double o[3], u[3], v[3], n[3], dRad = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    if (pzForm == nullptr || ac_GetSphereAll(pzForm, o, u, v, n, &dRad, &dBgn, &dEnd, &dBot, &dTop) != 0)
        return GR_FAIL(NAME, 10, "ac_GetSphereAll");
    if (!(dRad > adTol[1]))
        return GR_FAIL(NAME, 80, "Internal error");
    int iPos = 0;
    if (gr_JudgeExtendPosition(4, iBnd, iRot, iNd, &iPos) != 0)
        return GR_FAIL(NAME, 20, "gr_JudgeExtendPosition");
    switch (iPos) {
    case GR_EXT_POS_ANGLE_START:
    case GR_EXT_POS_ANGLE_END: {
        // With radius 10 and polar angles 0 and pi the middle is pi / 2, so r is 10 and a length
        // of 1 adds 0.1 rad. The two lower limits keep r from vanishing when the patch lies close
        // around a pole.
        const double dTheta = std::max(dTolAngle * kPi / 180.0, 0.5 * (dTop + dBot));
        const double r = std::max(dTolDist, std::sin(dTheta) * dRad);
        if (!(r > adTol[1]))
            return GR_FAIL(NAME, 80, "Internal error");
        gr_WidenAngleRange(iPos, dLength / r, &dBgn, &dEnd);
        break;
    }
    // With dRad 10, dLength 1 and dTop 0.05 the new value would be -0.05 and is held at 0.
    case GR_EXT_POS_SECOND_3: dTop = std::max(0.0, dTop - dLength / dRad); break;
    case GR_EXT_POS_SECOND_4: dBot = std::min(kPi, dBot + dLength / dRad); break;
    default: return GR_FAIL(NAME, 80, "Internal error");
    }
    static const int kCode[4] = {30, 40, 50, 70};
    if (ac_CreateSphere(o, u, v, n, dRad, dBgn, dEnd, dTop, dBot, ppzNew) != 0) {
        *ppzNew = nullptr;
        return GR_FAIL(NAME, kCode[iPos - 1], "ac_CreateSphere");
    }
    return 0;
}
