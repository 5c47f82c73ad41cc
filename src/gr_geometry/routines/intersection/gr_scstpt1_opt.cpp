/*
 * Finds a start point for a foot-point search by comparing sampled distances. The distinct knots
 * split the surface into patches, whose grid points all pass through one lambda that keeps the
 * nearest. A finer grid around the winner follows. Only if the coarse pass accepted no point does
 * the stationary-point search step in, unless the caller forbids it.
 */
#include "gr_geometry/routines/intersection/gr_scstpt1_opt.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Besides the nearest point this keeps the grid steps of its patch, since patches differ in size
// and the refinement scales with them.
struct Best {
    bool bFound = false;
    double d = 1e16;
    double u = 0.0, v = 0.0;
    double du = 0.0, dv = 0.0;
    double p[3] = {0, 0, 0};
};

// Distinct knots of one direction over its parameter range.
std::vector<double> st_Breaks(double dGap, const double* adKnot, int32_t nOrder, int32_t nCpnt)
{
    // Knots within dGap of the last one kept are dropped, so no patch has zero width. Order 3 with
    // 4 points and knots 0 0 0 0.5 1 1 1 reads the indices 2 to 4 and gives 0, 0.5, 1.
    std::vector<double> v;
    for (int32_t i = nOrder - 1; i <= nCpnt; ++i)
        if (v.empty() || adKnot[i] - v.back() > dGap)
            v.push_back(adKnot[i]);
    return v;
}

// Flag 3 means poles at both ends, 1 at the start only and 2 at the end only.
bool st_HasPole(int32_t iFlag, bool bEnd)
{
    return iFlag == 3 || iFlag == (bEnd ? 2 : 1);
}

} // namespace

int gr_scstpt1_opt(const double adTol[3], double dTol, const double adPoint[3], NF_SURFACE* pzSurface,
                   int bNoFallback, int iPoleMode, double adFoot[3], double* pdU, double* pdV, double* pdDist)
{
    (void)dTol;
    (void)iPoleMode;
    if (adTol == nullptr || adPoint == nullptr || pzSurface == nullptr || pzSurface->uknot == nullptr ||
        pzSurface->vknot == nullptr)
        return 1;
    const double z = adTol[1];
    // Order 3 gives 6 steps, hence 7 samples per patch in u, and 12 steps if u is rational.
    const int nU = 2 * pzSurface->uord * (pzSurface->uratflg == 1 ? 2 : 1);
    const int nV = 2 * pzSurface->vord * (pzSurface->vratflg == 1 ? 2 : 1);
    const std::vector<double> vU = st_Breaks(z, pzSurface->uknot, pzSurface->uord, pzSurface->ucpnt);
    const std::vector<double> vV = st_Breaks(z, pzSurface->vknot, pzSurface->vord, pzSurface->vcpnt);
    if (vU.size() < 2 || vV.size() < 2)
        return 1;
    const double u0 = vU.front(), u1 = vU.back(), v0 = vV.front(), v1 = vV.back();
    Best best;
    // Evaluates one parameter pair and keeps it if strictly nearer, so the first of several equal
    // points stays. A nonzero return ends the whole search.
    auto consider = [&](double u, double v, double du, double dv) -> int {
        double adS[3];
        if (const int iRc = nfSfVect(pzSurface, u, v, 0, adS, nullptr, nullptr); iRc != 0)
            return 10 * iRc + 3;
        const double d = std::hypot(adS[0] - adPoint[0], adS[1] - adPoint[1], adS[2] - adPoint[2]);
        if (!std::isfinite(d))
            return 12;
        if (!best.bFound || d < best.d) {
            best.bFound = true;
            best.d = d;
            best.u = u;
            best.v = v;
            best.du = du;
            best.dv = dv;
            std::copy(adS, adS + 3, best.p);
        }
        return 0;
    };
    for (size_t iu = 0; iu + 1 < vU.size(); ++iu) {
        for (size_t iv = 0; iv + 1 < vV.size(); ++iv) {
            const double du = (vU[iu + 1] - vU[iu]) / nU, dv = (vV[iv + 1] - vV[iv]) / nV;
            for (int i = 0; i <= nU; ++i) {
                // Rounding in the sum could pass the end of the range, so it is clamped.
                const double u = std::min(vU[iu] + i * du, u1);
                // At a pole the whole row is one point, so its other parameter would be arbitrary.
                if ((u - u0 < z && st_HasPole(pzSurface->upolflg, false)) ||
                    (u1 - u < z && st_HasPole(pzSurface->upolflg, true)))
                    continue;
                for (int j = 0; j <= nV; ++j) {
                    const double v = std::min(vV[iv] + j * dv, v1);
                    if ((v - v0 < z && st_HasPole(pzSurface->vpolflg, false)) ||
                        (v1 - v < z && st_HasPole(pzSurface->vpolflg, true)))
                        continue;
                    if (const int iRc = consider(u, v, du, dv); iRc != 0)
                        return iRc;
                }
            }
        }
    }
    if (best.bFound) {
        // The copy keeps the fine grid centred on the coarse winner while consider goes on
        // updating best.
        const Best kept = best;
        // Fractions of a coarse step: around u = 0.5 with a step of 0.1 the samples run from 0.425
        // to 0.575.
        static const double adOffset[7] = {-0.75, -0.5, -0.25, 0.0, 0.25, 0.5, 0.75};
        for (double fu : adOffset) {
            const double u = kept.u + fu * kept.du;
            // Leaves out the ends of the range, and with them any pole row. A winner on the border
            // is refined inwards only.
            if (u < u0 + z || u > u1 - z)
                continue;
            for (double fv : adOffset) {
                const double v = kept.v + fv * kept.dv;
                if (v < v0 + z || v > v1 - z)
                    continue;
                // The lambda's code is wrapped once more: evaluator code 1 becomes 13 there and
                // 136 here.
                if (const int iRc = consider(u, v, kept.du, kept.dv); iRc != 0)
                    return 10 * iRc + 6;
            }
        }
    } else {
        // Reached when each coarse sample lay on a skipped pole row.
        if (bNoFallback != 0)
            return -1;
        if (const int iRc = nfStatPt(pzSurface, adPoint, best.p, &best.u, &best.v, &best.d); iRc != 0)
            return 10 * iRc + 4;
    }
    if (adFoot != nullptr)
        std::copy(best.p, best.p + 3, adFoot);
    if (pdU != nullptr)
        *pdU = best.u;
    if (pdV != nullptr)
        *pdV = best.v;
    if (pdDist != nullptr)
        *pdDist = best.d;
    return 0;
}

int gr_scstpt1(const double adTol[3], double dTol, const double adPoint[3], NF_SURFACE* pzSurface, int bNoFallback,
               double adFoot[3], double* pdU, double* pdV, double* pdDist)
{
    return gr_scstpt1_opt(adTol, dTol, adPoint, pzSurface, bNoFallback, 0, adFoot, pdU, pdV, pdDist);
}
