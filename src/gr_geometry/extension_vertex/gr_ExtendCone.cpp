/*
 * Extends a cone by changing one end of its angle range or one of its two heights, then creating a
 * new form with the same axes and apex angle. The boundary number and the surface's rotation and
 * normal flags together decide which value moves. Heights are measured from the apex, so the
 * radius at height h is |h| tan(dApx).
 */
#include "gr_geometry/extension_vertex/gr_ExtendCone.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_JudgeExtendPosition.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"

#include <cmath>

namespace {
const double kTwoPi = 6.28318530717958647692;
}

int gr_ExtendCone(const GrgGeometryRoutines* pzCtx, const double adTol[3], const NF_SURFACE* pzSurface,
                  const NF_CONE* pzForm, int iBnd, double dLength, NF_CONE** ppzNew)
{
    static const char* const NAME = "gr_ExtendCone";
    if (ppzNew == nullptr || adTol == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer (pzConeNew)");
    *ppzNew = nullptr;
    int iRot = -1, iNd = -1;
    if (int iRc = gr_GetExtendFlags(NAME, pzSurface, 5, &iRot, &iNd))
        return iRc;
    double o[3], u[3], v[3], n[3], dApx = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    if (pzForm == nullptr || ac_GetConeAll(pzForm, o, u, v, n, &dApx, &dBgn, &dEnd, &dBot, &dTop) != 0)
        return GR_FAIL(NAME, 10, "ac_GetConeAll");
    int iPos = 0;
    if (gr_JudgeExtendPosition(3, iBnd, iRot, iNd, &iPos) != 0)
        return GR_FAIL(NAME, 20, "gr_JudgeExtendPosition");
    const double dTan = std::tan(dApx), dCos = std::cos(dApx);
    switch (iPos) {
    case GR_EXT_POS_ANGLE_START:
    case GR_EXT_POS_ANGLE_END: {
        const double h = dBot > 0.0 ? dBot : dTop;
        double r = std::fabs(h) * dTan;
        const double rm = std::fabs(0.5 * (dBot + dTop)) * dTan;
        // Close to the apex the radius would make the angle explode, so it is taken a tenth of the
        // way to the other end: heights 0 and 10 give height 1.
        if (r < adTol[0])
            r = std::fabs(9.0 * dBot + dTop) * 0.1 * dTan;
        // Guards the division below; written as a negation, it also refuses a NaN radius.
        if (!(r > adTol[1]))
            return GR_FAIL(NAME, 80, "Internal error ");
        double dDelta = dLength / r;
        // A narrow end would turn the whole cone round; for faces that are
        // divided and trimmed anyway the mid-height radius is the measure.
        if (dEnd - dBgn + dDelta > kTwoPi && GrgGeometryRoutines::GetDivideClosedFace(pzCtx) != 0 &&
            GrgGeometryRoutines::GetTrimSurface(pzCtx) != 0 && r < rm)
            dDelta = dLength / rm;
        gr_WidenAngleRange(iPos, dDelta, &dBgn, &dEnd);
        break;
    }
    case GR_EXT_POS_SECOND_3: {
        const double dOld = dTop;
        // The length runs along the slant, so the height changes by its cosine share: length 2 at
        // 60 degrees moves it by 1.
        dTop -= dLength * dCos;
        // Stops at the apex: crossing height 0 would continue onto the opposite half of the cone.
        if (dOld > 0.0 && dTop < 0.0)
            dTop = 0.0;
        break;
    }
    case GR_EXT_POS_SECOND_4: {
        const double dOld = dBot;
        dBot += dLength * dCos;
        if (dOld < 0.0 && dBot > 0.0)
            dBot = 0.0;
        break;
    }
    default: return GR_FAIL(NAME, 80, "Internal error ");
    }
    // Indexed by iPos - 1; the default branch has already turned away other positions.
    static const int kCode[4] = {30, 40, 50, 70};
    if (ac_CreateCone(o, u, v, n, dApx, dBgn, dEnd, dTop, dBot, ppzNew) != 0) {
        *ppzNew = nullptr;
        return GR_FAIL(NAME, kCode[iPos - 1], "ac_CreateCone");
    }
    return 0;
}
