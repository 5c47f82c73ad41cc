/*
 * Builds a new torus form whose angular or tube range reaches further at the end where one surface
 * boundary lies. The surface's rotation and normal flags turn the boundary into a position 1 to 4,
 * the length becomes an angle, and one end of one range moves by it while the other stays. The
 * input form is only read.
 */
#include "gr_geometry/extension_vertex/gr_ExtendTorus.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_JudgeExtendPosition.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_torus_lemon.h"

#include <algorithm>
#include <cmath>

namespace {
const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;
}

int gr_ExtendTorus(const double adTol[3], double dTolDist, double dTolAngle, const NF_SURFACE* pzSurface,
                   const NF_TORUS* pzForm, int iBnd, double dLength, NF_TORUS** ppzNew)
{
    static const char* const NAME = "gr_ExtendTorus";
    // Must stand before SetTolerances, so that the caller's tolerances are the ones put back on
    // each later return.
    const grh::SavedTolerances zSaved;
    if (ppzNew == nullptr || adTol == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer (pzTrsNew)");
    *ppzNew = nullptr;
    if (grh::SetTolerances(adTol) != 0)
        return GR_FAIL(NAME, 2, "nfSetTol");
    int iRot = -1, iNd = -1;
    if (int iRc = gr_GetExtendFlags(NAME, pzSurface, 4, &iRot, &iNd))
        return iRc;
    double o[3], u[3], v[3], n[3], dMaj = 0, dMin = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    if (pzForm == nullptr || ac_GetTorusAll(pzForm, o, u, v, n, &dMaj, &dMin, &dBgn, &dEnd, &dBot, &dTop) != 0)
        return GR_FAIL(NAME, 6, "ac_GetTorusAll");
    int iPos = 0;
    if (gr_JudgeExtendPosition(5, iBnd, iRot, iNd, &iPos) != 0)
        return GR_FAIL(NAME, 7, "gr_JudgeExtendPosition");
    const double dUnd = adTol[1];
    if (iPos == GR_EXT_POS_ANGLE_START || iPos == GR_EXT_POS_ANGLE_END) {
        double dDelta = 0.0;
        if (dMaj <= dUnd) {
            // A sphere: the tube angle runs from the equator, so the circle
            // at the middle of the band has radius cos of it, the sine of
            // its polar angle, kept off the pole by the angle tolerance.
            const double dMid = 0.5 * (dBot + dTop);
            const double dPolar = std::max(dTolAngle * kPi / 180.0, 0.5 * kPi - std::fabs(dMid));
            // With the band's middle at 60 degrees and dMin 2, the polar angle is 30 degrees and r
            // is 1.
            const double r = std::max(dTolDist, std::sin(dPolar) * dMin);
            if (!(r > dUnd))
                return GR_FAIL(NAME, 17, "Internal error");
            dDelta = dLength / r;
        } else {
            double dTheta = 0.0;
            if (dBot > 0.0)
                dTheta = dBot;
            else if (dTop < 0.0)
                dTheta = dTop;
            else
                dTheta = std::fabs(dBot) >= std::fabs(dTop) ? dBot : dTop;
            const double r = std::fabs(std::cos(dTheta) * dMin + dMaj);
            // A circle this near the axis would make the quotient explode, so dMaj, above dUnd
            // here, divides instead. Otherwise dMaj 10, dMin 2 and dTheta 60 degrees give r 11.
            dDelta = r <= adTol[0] ? dLength / dMaj : dLength / r;
        }
        gr_WidenAngleRange(iPos, dDelta, &dBgn, &dEnd);
    } else {
        int iKind = 0;
        const double adPair[2] = {adTol[0], adTol[1]};
        if (nfTorusIsLemon2(adPair, pzForm, 1, &iKind) != 0)
            return GR_FAIL(NAME, 8, "nfTorusIsLemon");
        double dAlpha = 0.0;
        if (iKind == 1 || iKind == 2) {
            // A kind 1 band is held between dAlpha and 2 pi - dAlpha, where dMaj + dMin * cos is
            // negative; there the two tube ends trade places.
            if (iKind == 1)
                iPos = iPos == GR_EXT_POS_SECOND_3 ? GR_EXT_POS_SECOND_4 : GR_EXT_POS_SECOND_3;
            // Brings dBot into [0, 2 pi) and moves dTop along, so the width stays and the limits
            // below compare within one turn.
            const double dShift = kTwoPi * std::floor(dBot / kTwoPi);
            dBot -= dShift;
            dTop -= dShift;
            // The tube angle at which dMaj + dMin * cos vanishes, that is where the tube meets the
            // axis: dMaj 1 and dMin 2 give 120 degrees. The clamp keeps acos defined when dMaj
            // exceeds dMin.
            if (dMin > dUnd)
                dAlpha = std::acos(std::clamp(-dMaj / dMin, -1.0, 1.0));
            // Kind 2 is limited to [-dAlpha, dAlpha], so a band from 300 to 400 degrees has to
            // become -60 to 40.
            if (iKind == 2 && dBot > kPi) {
                dBot -= kTwoPi;
                dTop -= kTwoPi;
            }
        }
        // A vanishing tube radius cannot divide; a full turn is taken and the caps below cut it
        // back.
        const double dDelta = dMin <= dUnd ? kTwoPi : dLength / dMin;
        if (iPos == GR_EXT_POS_SECOND_3) {
            dTop += dDelta;
            if (iKind == 1)
                dTop = std::min(dTop, kTwoPi - dAlpha);
            else if (iKind == 2)
                dTop = std::min(dTop, dAlpha);
            if (dTop - dBot > kTwoPi)
                dTop = dBot + kTwoPi;
        } else if (iPos == GR_EXT_POS_SECOND_4) {
            dBot -= dDelta;
            if (iKind == 1)
                dBot = std::max(dBot, dAlpha);
            else if (iKind == 2)
                dBot = std::max(dBot, -dAlpha);
            if (dTop - dBot > kTwoPi)
                dBot = dTop - kTwoPi;
        } else {
            return GR_FAIL(NAME, 17, "Internal error");
        }
    }
    // Indexed by the position after any exchange above; it is 1 to 4 here.
    static const int kCode[4] = {11, 12, 14, 16};
    if (ac_CreateTorus(o, u, v, n, dMaj, dMin, dBgn, dEnd, dBot, dTop, ppzNew) != 0) {
        *ppzNew = nullptr;
        return GR_FAIL(NAME, kCode[iPos - 1], "ac_CreateTorus");
    }
    return 0;
}
