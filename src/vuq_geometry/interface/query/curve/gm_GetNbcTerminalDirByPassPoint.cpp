/*
 * Walks along the curve from one end until a point's distance from that end falls inside the
 * window, then normalises the vector to it. A first probe close to the end decides the route: too
 * far leads to interpolation back towards the end, too near to extrapolation onwards, which itself
 * hands over to interpolation once it overshoots the window. The searches aim at the geometric
 * mean but accept the first point inside the window. Failures inside are thrown and become code 99
 * at the enclosing guard.
 */
#include "vuq_geometry/interface/query/curve/gm_GetNbcTerminalDirByPassPoint.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// The distance is continuous and the window open around its mean, so a
// search ends; but a curve that jumps across the window (a knot of full
// multiplicity) or a window narrower than the distance's rounding would
// keep it going forever. Both searches therefore stop after this many rounds.
constexpr int kMaxRounds = 1000;
const char* const s_acRoundLimit = "round limit of the pass-point search";

// The fixed data of one search. The distances are measured from adT, so it must be filled before
// st_Dist or st_SetResult is called.
struct Search {
    const double* adTol;
    // g is the target distance, the geometric mean of dMin and dMax: 2 for a window of 1 to 4.
    double dMin, dMax, g;
    NW_CURVE* pzCurve;
    double adT[3];  // terminal point
};

void st_Point(const Search& z, double t, double adP[3])
{
    if (ax_gtptvc(z.adTol, 0, t, z.pzCurve, adP, nullptr, nullptr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_gtptvc", __FILE__, __LINE__);
}

double st_Dist(const Search& z, const double adP[3])
{
    const double adV[3] = {adP[0] - z.adT[0], adP[1] - z.adT[1], adP[2] - z.adT[2]};
    double adU[3];
    return hxVecNrm(z.adTol[1], adV, adU);
}

void st_SetResult(const Search& z, const double adP[3], double adDir[3], double adPass[3])
{
    if (adDir != nullptr) {
        const double adV[3] = {adP[0] - z.adT[0], adP[1] - z.adT[1], adP[2] - z.adT[2]};
        hxVecNrm(z.adTol[1], adV, adDir);
    }
    if (adPass != nullptr)
        std::copy(adP, adP + 3, adPass);
}

// Narrows a bracket by false position. It needs dlo below dMin and dhi above dMax, and each round
// keeps that so. The names follow distance, not parameter: when the search starts from the curve's
// end, thi is smaller than tlo.
int st_FindPassPointByInterpolation(const Search& z, double tlo, double thi, double dlo, double dhi, double adDir[3],
                                    double adPass[3])
{
    const char* const acName = "st_FindPassPointByInterpolation";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        for (int iRound = 0; iRound < kMaxRounds; ++iRound) {
            // With g = 2, distance 0 at parameter 0 and 8 at parameter 1, the next try is 0.25.
            // Halving takes over when the two distances are too close to divide by their
            // difference.
            const double t =
                dhi - dlo > z.adTol[1] ? tlo + (z.g - dlo) * (thi - tlo) / (dhi - dlo) : 0.5 * (tlo + thi);
            double adP[3];
            st_Point(z, t, adP);
            const double D = st_Dist(z, adP);
            if (D < z.dMin) {
                tlo = t;
                dlo = D;
            } else if (D > z.dMax) {
                thi = t;
                dhi = D;
            } else {
                st_SetResult(z, adP, adDir, adPass);
                return 0;
            }
        }
        throw KxuRuntimeErrorWithMsg(s_acRoundLimit, __FILE__, __LINE__);
    });
}

// Steps outwards by the secant through the last two points until the window is reached, overshot
// or the far end t1 has been tried. The caller guarantees that the probe distance l is below dMin.
int st_FindPassPointByExtrapolation(const Search& z, double t0, double h, double t1, const double adQ[3], double l,
                                    double adDir[3], double adPass[3], int* pbFarthest)
{
    const char* const acName = "st_FindPassPointByExtrapolation";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The probe is the first candidate, so there is a point to return even if none farther is
        // found.
        double adBest[3] = {adQ[0], adQ[1], adQ[2]};
        double dBest = st_Dist(z, adQ), v = h, dv = l, u = 2.0 * h - t0;
        bool bFound = false, bLast = false;
        for (int iRound = 0; !bFound && !bLast; ++iRound) {
            if (iRound == kMaxRounds)
                throw KxuRuntimeErrorWithMsg(s_acRoundLimit, __FILE__, __LINE__);
            // Absolute differences make the test work in both directions of travel. A step
            // reaching t1 or beyond is cut back to t1 and becomes the last one.
            if (std::fabs(t1 - h) <= std::fabs(u - h)) {
                u = t1;
                bLast = true;
            }
            double adP[3];
            st_Point(z, u, adP);
            const double D = st_Dist(z, adP);
            // The previous point is still nearer than dMin, since the loop would have ended
            // otherwise, so v and u form a valid bracket.
            if (D > z.dMax) {
                const int iRc = st_FindPassPointByInterpolation(z, v, u, dv, D, adDir, adPass);
                if (iRc != 0)
                    (void)ax_Fail(acName, iRc, "st_FindPassPointByInterpolation");
                return iRc;
            }
            // The farthest point is kept rather than the latest, because the curve may turn back;
            // on a closed curve the far end lies at the terminal again. Until something is found
            // dBest stays below dMin, so a point no farther than it cannot be in the window.
            if (D > dBest) {
                std::copy(adP, adP + 3, adBest);
                dBest = D;
                bFound = D >= z.dMin;
            }
            // With g = 2, distance 0.1 at 0.001 and 0.2 at 0.002, the next parameter is 0.020. If
            // the distance did not grow, the secant would divide by zero or step backwards, so the
            // step from t0 is doubled instead.
            const double uNext = D - dv > z.adTol[1] ? v + (z.g - dv) * (u - v) / (D - dv) : 2.0 * u - t0;
            v = u;
            dv = D;
            u = uNext;
        }
        if (!bFound && pbFarthest != nullptr)
            *pbFarthest = 1;
        const double adV[3] = {adBest[0] - z.adT[0], adBest[1] - z.adT[1], adBest[2] - z.adT[2]};
        double adUnit[3];
        // Checked only when a direction is wanted, and before any result is written, so adDir and
        // adPass stay untouched on code 1.
        if (adDir != nullptr && hxVecNrm(z.adTol[1], adV, adUnit) == 0.0)
            return ax_Fail(acName, 1, "hxVecNrm");
        st_SetResult(z, adBest, adDir, adPass);
        return 0;
    });
}

int st_GetNbcTerminalDirByPassPoint(const Search& zIn, double t0, double t1, double adDir[3], double adPass[3],
                                    double adTerminal[3], int* pbFarthest)
{
    const char* const acName = "st_GetNbcTerminalDirByPassPoint";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // A copy, because the terminal point has to be filled in. adTerminal is written before the
        // search and so keeps its value even if that fails.
        Search z = zIn;
        st_Point(z, t0, z.adT);
        if (adTerminal != nullptr)
            std::copy(z.adT, z.adT + 3, adTerminal);
        // The probe lies a thousandth of the range from the terminal. From the end of [2, 4] the
        // step is negative and gives 3.998.
        const double h = t0 + 0.001 * (t1 - t0);
        double adQ[3];
        st_Point(z, h, adQ);
        const double l = st_Dist(z, adQ);
        if (l > z.dMax) {
            // The terminal itself, at distance 0, serves as the near side of the bracket.
            const int iRc = st_FindPassPointByInterpolation(z, t0, h, 0.0, l, adDir, adPass);
            if (iRc != 0)
                (void)ax_Fail(acName, iRc, "st_FindPassPointByInterpolation");
            return iRc;
        }
        if (l >= z.dMin) {
            st_SetResult(z, adQ, adDir, adPass);
            return 0;
        }
        const int iRc = st_FindPassPointByExtrapolation(z, t0, h, t1, adQ, l, adDir, adPass, pbFarthest);
        if (iRc != 0)
            (void)ax_Fail(acName, iRc, "st_FindPassPointByExtrapolation");
        return iRc;
    });
}

} // namespace

int gm_GetNbcTerminalDirByPassPoint(const double adTol[3], double dDistanceMin, double dDistanceMax,
                                    NW_CURVE* pzCurve, int eTerm, double adDir[3], double adPassPoint[3],
                                    double adTerminal[3], int* pbFarthest)
{
    const char* const acName = "gm_GetNbcTerminalDirByPassPoint";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzCurve == nullptr)
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        // Written as negated comparisons so that a NaN distance is refused as well.
        if (!(adTol[0] < dDistanceMin))
            throw KxuRuntimeErrorWithMsg("adTol[0] < dDistanceMin", __FILE__, __LINE__);
        if (!(dDistanceMin < dDistanceMax))
            throw KxuRuntimeErrorWithMsg("dDistanceMin < dDistanceMax", __FILE__, __LINE__);
        if (pbFarthest != nullptr)
            *pbFarthest = 0;
        double dStart = 0.0, dEnd = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &dStart, &dEnd) != 0)
            throw KxuRuntimeErrorWithMsg("gm_GetCurveParamRange", __FILE__, __LINE__);
        if (eTerm != GM_TERM_START && eTerm != GM_TERM_END)
            throw KxuRuntimeErrorWithMsg("invalid eTerm", __FILE__, __LINE__);
        // Swapping the two ends is all that tells the terminals apart; the searches work with
        // signed steps from t0 to t1.
        const double t0 = eTerm == GM_TERM_START ? dStart : dEnd, t1 = eTerm == GM_TERM_START ? dEnd : dStart;
        const Search z{adTol, dDistanceMin, dDistanceMax, std::sqrt(dDistanceMin * dDistanceMax), pzCurve, {0, 0, 0}};
        return st_GetNbcTerminalDirByPassPoint(z, t0, t1, adDir, adPassPoint, adTerminal, pbFarthest);
    });
}
