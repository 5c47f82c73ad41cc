#include "vuq_geometry/check/gm_PntProjPar.h"

#include "ts_utility/ts_angle.h"

#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <limits>

namespace {

// Newton iteration on the cubic c[0] t^3 + c[1] t^2 + c[2] t + c[3] from t,
// stopping when a step is below dTol, then polished by two more steps: a
// step below the fitting tolerance still leaves the foot that far off. A
// flat start is nudged off rather than given up (the parabola's middle
// start is flat when Y = 1 / (2a)). false when the iteration does not
// settle or leaves the finite numbers.
bool st_NewtonCubic(const double c[4], double dTol, int nMaxIter, double* pt)
{
    double t = *pt;
    for (int i = 0; i < nMaxIter; ++i) {
        const double p = ((c[0] * t + c[1]) * t + c[2]) * t + c[3];
        const double dp = (3.0 * c[0] * t + 2.0 * c[1]) * t + c[2];
        if (p == 0.0) {
            *pt = t;
            return true;
        }
        if (std::fabs(dp) <= std::numeric_limits<double>::min()) {
            t += std::fmax(1.0, std::fabs(t)) * 1e-3;
            continue;
        }
        const double dStep = p / dp;
        t -= dStep;
        if (!std::isfinite(t))
            return false;
        if (std::fabs(dStep) <= dTol) {
            for (int j = 0; j < 2; ++j) {
                const double q = ((c[0] * t + c[1]) * t + c[2]) * t + c[3];
                const double dq = (3.0 * c[0] * t + 2.0 * c[1]) * t + c[2];
                if (q == 0.0 || std::fabs(dq) <= std::numeric_limits<double>::min())
                    break;
                t -= q / dq;
            }
            *pt = t;
            return std::isfinite(t);
        }
    }
    return false;
}

} // namespace

int gm_PntProjPar(const double adTol[3], const double adPoint[3], const double adOrigin[3], const double adUAxis[3],
                  const double adVAxis[3], double dAlpha, double adFoot[3], double* pdDist, double* pdParam)
{
    static const char* const acName = "gm_PntProjPar";
    if (adTol == nullptr || adPoint == nullptr || adOrigin == nullptr || adUAxis == nullptr || adVAxis == nullptr ||
        adFoot == nullptr || pdDist == nullptr || pdParam == nullptr) {
        erPush(acName, 1, "NULL Input");
        return 1;
    }
    const double adN[3] = {adUAxis[1] * adVAxis[2] - adUAxis[2] * adVAxis[1],
                           adUAxis[2] * adVAxis[0] - adUAxis[0] * adVAxis[2],
                           adUAxis[0] * adVAxis[1] - adUAxis[1] * adVAxis[0]};
    double adF[3] = {adPoint[0], adPoint[1], adPoint[2]}, dHeight = 0.0;
    ax_PntProjPln(adPoint, adOrigin, adN, adF, &dHeight);
    const double adRel[3] = {adF[0] - adOrigin[0], adF[1] - adOrigin[1], adF[2] - adOrigin[2]};
    const double X = adRel[0] * adUAxis[0] + adRel[1] * adUAxis[1] + adRel[2] * adUAxis[2];
    const double Y = adRel[0] * adVAxis[0] + adRel[1] * adVAxis[1] + adRel[2] * adVAxis[2];
    // Stationary points of the squared distance; the three starts straddle
    // the cubic's turning points so each real root is reached.
    const double adC[4] = {2.0 * dAlpha * dAlpha, 0.0, 1.0 - 2.0 * dAlpha * Y, -X};
    const double t0 =
        std::fabs(dAlpha) < adTol[1] ? 0.0 : 2.0 * std::sqrt(std::fabs(2.0 * dAlpha * Y - 1.0) / 6.0) / dAlpha;
    const double adStart[3] = {t0, 0.0, -t0};
    bool bAny = false;
    double tBest = 0.0, fBest = 0.0;
    for (double t : adStart) {
        if (!st_NewtonCubic(adC, adTol[2], 50, &t))
            continue;
        const double f = (X - t) * (X - t) + (Y - dAlpha * t * t) * (Y - dAlpha * t * t);
        if (!bAny || f < fBest) {
            bAny = true;
            tBest = t;
            fBest = f;
        }
    }
    if (!bAny) {
        erPush(acName, 2, "ax_Newton_Polynomial");
        return 2;
    }
    for (int i = 0; i < 3; ++i)
        adFoot[i] = adOrigin[i] + tBest * adUAxis[i] + dAlpha * tBest * tBest * adVAxis[i];
    *pdDist = std::sqrt(fBest + dHeight * dHeight);
    *pdParam = tBest;
    return 0;
}
