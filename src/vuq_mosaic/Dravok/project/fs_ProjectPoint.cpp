/*
 * Finds the parameters and the surface point nearest to a 3D target. Both searches take the domain
 * from the record's first and last breakpoints and share st_BestOfNine, which moves a parameter
 * pair to the best of its neighbours. The grid search picks its own start and stays in the widened
 * domain, so its result can serve as the start that the Newton search needs in adUV. The Newton
 * search works on the tangent plane and, when its steps fail or do not settle, continues from the
 * pair reached so far with a shrinking grid walk that has no box.
 */
#include "vuq_mosaic/Dravok/project/fs_ProjectPoint.h"

#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfDerivs.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfOps.h"

#include <cmath>

// The limit applies to the square, so separations up to about 1e-50 count as none.
double fs_PointDistance(const double adA[3], const double adB[3])
{
    const double dx = adA[0] - adB[0], dy = adA[1] - adB[1], dz = adA[2] - adB[2];
    const double d2 = dx * dx + dy * dy + dz * dz;
    return d2 > SRFIT_ZERO ? std::sqrt(d2) : 0.0;
}

namespace {

// The nearest of the nine pairs around the centre; the centre and earlier
// pairs keep their place on ties. Pairs outside the box are skipped when a
// box is given. 0 or the evaluator's code.
int st_BestOfNine(const FitSurfaceData& zData, const double adTarget[3], const double adStep[2],
                  const double* adBoxU, const double* adBoxV, bool bCentreFirst, double adUV[2])
{
    double dBest = SRFIT_HUGE, best[2] = {adUV[0], adUV[1]}, p[3];
    // Measured first, the centre wins every tie and the distance cannot grow from round to round.
    // Otherwise the centre comes fifth in the scan, and an equally near pair with a lower u is
    // kept instead.
    if (bCentreFirst) {
        if (const int iRc = srfitEvalSurfData(&zData, adUV, p))
            return iRc;
        dBest = fs_PointDistance(p, adTarget);
    }
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const double uv[2] = {adUV[0] + i * adStep[0], adUV[1] + j * adStep[1]};
            if (adBoxU != nullptr && (uv[0] < adBoxU[0] || uv[0] > adBoxU[1] || uv[1] < adBoxV[0] || uv[1] > adBoxV[1]))
                continue;
            if (const int iRc = srfitEvalSurfData(&zData, uv, p))
                return iRc;
            const double d = fs_PointDistance(p, adTarget);
            if (d < dBest) {
                dBest = d;
                best[0] = uv[0];
                best[1] = uv[1];
            }
        }
    // Written only after the scan, because all nine pairs are offsets from the old centre. When
    // the evaluator fails, the caller's pair stays as it was.
    adUV[0] = best[0];
    adUV[1] = best[1];
    return 0;
}

bool st_HasBreakpoints(const FitSurfaceData& zData)
{
    // The span count is also the index of the last breakpoint, so both callers need it positive
    // before they read the ends.
    return zData.breakpointsU != nullptr && zData.breakpointsV != nullptr && zData.spanCountU > 0 &&
           zData.spanCountV > 0;
}

} // namespace

int fs_ProjectPointGrid(FitSurfaceData zData, const double adTarget[3], double adUV[2], double adPoint[3])
{
    if (!st_HasBreakpoints(zData))
        return 20;
    const double u0 = zData.breakpointsU[0], u1 = zData.breakpointsU[zData.spanCountU];
    const double v0 = zData.breakpointsV[0], v1 = zData.breakpointsV[zData.spanCountV];
    // The margin keeps pairs on the border from being dropped through rounding. The minimum and
    // maximum also allow for descending breakpoints.
    const double boxU[2] = {std::fmin(u0, u1) - 1e-5, std::fmax(u0, u1) + 1e-5};
    const double boxV[2] = {std::fmin(v0, v1) - 1e-5, std::fmax(v0, v1) + 1e-5};
    adUV[0] = 0.5 * (u0 + u1);
    adUV[1] = 0.5 * (v0 + v1);
    // Half the width lets the first round reach the borders from the centre. Six rounds end with a
    // step of 1/64 of the width, 0.03125 on [0, 2].
    double step[2] = {0.5 * std::fabs(u1 - u0), 0.5 * std::fabs(v1 - v0)};
    for (int r = 0; r < 6; ++r) {
        if (const int iRc = st_BestOfNine(zData, adTarget, step, boxU, boxV, false, adUV))
            return iRc;
        step[0] *= 0.5;
        step[1] *= 0.5;
    }
    return srfitEvalSurfData(&zData, adUV, adPoint);
}

int fs_ProjectPointNewton(FitSurfaceData zData, const double adTarget[3], double adUV[2], double adPoint[3])
{
    if (!st_HasBreakpoints(zData))
        return 20;
    const double widthU = std::fabs(zData.breakpointsU[zData.spanCountU] - zData.breakpointsU[0]);
    const double widthV = std::fabs(zData.breakpointsV[zData.spanCountV] - zData.breakpointsV[0]);
    int iRc = srfitEvalSurfData(&zData, adUV, adPoint);
    if (iRc != 0)
        return iRc;
    for (int k = 0; k < 16; ++k) {
        double su[3], sv[3], n[3];
        if ((iRc = fs_CalcSurfDerivU(&zData, adUV, su)) != 0 || (iRc = fs_CalcSurfDerivV(&zData, adUV, sv)) != 0 ||
            (iRc = fs_CalcSurfNormal(&zData, adUV, n)) != 0)
            return iRc;
        // Rows are the coordinates; columns Su, Sv, N.
        const double m[9] = {su[0], sv[0], n[0], su[1], sv[1], n[1], su[2], sv[2], n[2]};
        // Solves x0 Su + x1 Sv + x2 N = target - point: x0 and x1 are the parameter steps, x2 the
        // height over the tangent plane.
        const double rhs[3] = {adTarget[0] - adPoint[0], adTarget[1] - adPoint[1], adTarget[2] - adPoint[2]};
        double x[3];
        // A singular system or a step longer than the domain ends the iteration before the pair is
        // changed, so the grid walk starts from the last accepted pair.
        if (fs_Solve3x3(m, rhs, x) != 0 || std::fabs(x[0]) > widthU || std::fabs(x[1]) > widthV)
            break;
        adUV[0] += x[0];
        adUV[1] += x[1];
        if ((iRc = srfitEvalSurfData(&zData, adUV, adPoint)) != 0)
            return iRc;
        // The foot is where the old tangent plane expected the new point. When the surface point
        // agrees with it, curvature no longer matters over the step and the iteration has settled;
        // on a plane this holds after one step.
        const double foot[3] = {adTarget[0] - x[2] * n[0], adTarget[1] - x[2] * n[1], adTarget[2] - x[2] * n[2]};
        if (fs_PointDistance(adPoint, foot) <= 1e-10)
            return 0;
    }
    // Steps of w, w/2, w/4 and so on add up to less than 2 w, which bounds how far the walk can go
    // from its start.
    double step[2] = {widthU, widthV};
    for (int r = 0; r < 32; ++r) {
        if ((iRc = st_BestOfNine(zData, adTarget, step, nullptr, nullptr, true, adUV)) != 0)
            return iRc;
        if ((iRc = srfitEvalSurfData(&zData, adUV, adPoint)) != 0)
            return iRc;
        // This stops early only for a target on the surface. For others all 32 rounds run, and the
        // nearest pair found is returned with code 0.
        if (fs_PointDistance(adPoint, adTarget) <= 1e-10)
            return 0;
        step[0] *= 0.5;
        step[1] *= 0.5;
    }
    return 0;
}
