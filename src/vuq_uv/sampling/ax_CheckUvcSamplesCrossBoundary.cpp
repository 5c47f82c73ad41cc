/*
 * Detects where a sampled UV curve reaches or leaves the four sides of its surface's parameter
 * range. A sample is turned into one flag per side, and a change of flags between successive
 * samples names the side concerned. The curve is then evaluated around that sample to find the
 * crossing parameter, by bisection if no tested point already lies on the side. A walk begins with
 * the start-point function, which supplies the first index and flags; after that, the current
 * flags of one call serve as the previous flags of the next.
 */
#include "vuq_uv/sampling/ax_CheckUvcSamplesCrossBoundary.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_length.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NAME_POINT = "ax_CheckUvPointOutOfRange";
const char* const NAME_START = "ax_GetStartPntToCheckUvcCrossBoundary";
const char* const NAME_CROSS = "ax_CheckUvcSamplesCrossBoundary";
// Ends the bisection when no midpoint comes within the tolerance, as with a tolerance of 0, which
// the strict comparison can never meet.
const int AX_MAX_HALVINGS = 10000;

int st_Range(const NF_SURFACE* pzSurface, double adRange[4])
{
    return gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]);
}

// The limits are moved inwards by t, so a point just inside a side is flagged like one beyond it.
// In [0, 1] with t = 0.01, u = 0.995 exceeds 0.99 and sets the u-max flag. A point in a corner
// sets two flags.
void st_Flags(double t, const double adP[2], const double adR[4], int aiFlag[4])
{
    aiFlag[0] = adP[0] < adR[0] + t ? 1 : 0;
    aiFlag[1] = adP[0] > adR[1] - t ? 1 : 0;
    aiFlag[2] = adP[1] < adR[2] + t ? 1 : 0;
    aiFlag[3] = adP[1] > adR[3] - t ? 1 : 0;
}

// Status 2 leaving a side, 1 reaching one (only from no side), 0 else.
void st_CompareStatus(const int aiPrev[4], const int aiCur[4], int* piStatus, int* piSide)
{
    *piStatus = 0;
    *piSide = 0;
    // Leaving is looked for before reaching, and the lowest side wins. A step from flags 1,0,0,0
    // to 0,0,1,0 is therefore reported as leaving side 1, not as reaching side 3.
    for (int s = 0; s < 4; ++s)
        if (aiPrev[s] != 0 && aiCur[s] == 0) {
            *piStatus = 2;
            *piSide = s + 1;
            return;
        }
    // A curve that already lies on a side and runs into a corner, as from 1,0,0,0 to 1,0,1,0,
    // gives status 0.
    if (aiPrev[0] == 0 && aiPrev[1] == 0 && aiPrev[2] == 0 && aiPrev[3] == 0)
        for (int s = 0; s < 4; ++s)
            if (aiCur[s] != 0) {
                *piStatus = 1;
                *piSide = s + 1;
                return;
            }
}

// Classifies curve parameters against one side. It only borrows the tolerance, range and curve,
// which must outlive it.
struct st_Crossing {
    const double* adTol;
    const double* adRange;
    NW_CURVE* pz2D;
    int iSide;
    // Half the width of the band around the side that counts as being on it, in parameter units.
    double dTol;

    // 0 on the side within dTol, +1 inside, -1 outside; false when the
    // curve cannot be evaluated.
    bool InOut(double t, int* piState) const
    {
        double ad[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, t, pz2D, ad, nullptr, nullptr) != 0)
            return false;
        // The distance is signed so that inside is positive for each side. With u-max = 1, u = 0.9
        // gives 0.1 and u = 1.2 gives -0.2.
        const double w = iSide == 1 ? ad[0] - adRange[0]
                       : iSide == 2 ? adRange[1] - ad[0]
                       : iSide == 3 ? ad[1] - adRange[2]
                                    : adRange[3] - ad[1];
        *piState = std::fabs(w) < dTol ? 0 : (w > 0 ? 1 : -1);
        return true;
    }

    // Halves the interval while a keeps state sa and b keeps state sb, until a midpoint falls in
    // the band. The callers pass ends with states +1 and -1, one of which a nonzero midpoint must
    // match. For u = t and u-min = 0, starting from -1 and 2, the midpoint 0.5 is inside and
    // replaces b, then -0.25 is outside and replaces a.
    int Refine(double a, int sa, double b, int sb, double* pdParam) const
    {
        static const char* const NAME = "st_RefineCrossingParameter";
        if (sa == sb)
            return ax_Fail(NAME, 1, "Status of start and end point must be different!!");
        double m = 0.5 * (a + b);
        for (int i = 0; i < AX_MAX_HALVINGS; ++i) {
            m = 0.5 * (a + b);
            int sm = 0;
            if (!InOut(m, &sm))
                return ax_Fail(NAME, 22, "ax_gtptvc");
            if (sm == 0)
                break;
            if (sm == sa)
                a = m;
            else if (sm == sb)
                b = m;
            else
                return ax_Fail(NAME, 23, "Internal error");
        }
        *pdParam = m;
        return 0;
    }
};

// -1 when the samples around iIndex show no crossing of the side.
int st_GetCrossingParameter(const st_Crossing& z, int nCount, int iIndex, const double* adParams, double* pdParam)
{
    static const char* const NAME = "st_GetCrossingParameter";
    if (iIndex < 1)
        return ax_Fail(NAME, 1, "iCnt is too small");
    // c is the sample before iIndex, d the one after it and e the one between. The last sample has
    // no successor, so it becomes d itself and e is the midpoint: 0.8 and 1 give 0.9. The flags
    // and the in/out states use different tolerances, so a changed flag need not mean a changed
    // sign between c and e.
    const double c = adParams[iIndex - 1];
    double d = 0, e = 0;
    if (iIndex < nCount - 1) {
        e = adParams[iIndex];
        d = adParams[iIndex + 1];
    } else {
        d = adParams[iIndex];
        e = 0.5 * (c + d);
    }
    int sc = 0, sd = 0, se = 0;
    if (!z.InOut(c, &sc) || !z.InOut(d, &sd))
        return ax_Fail(NAME, 2, "st_CheckInOut");
    // State 0 has no sign to bracket with, so a sample on the side is taken as the crossing
    // itself.
    if (sc == 0) {
        *pdParam = c;
        return 0;
    }
    if (sd == 0) {
        *pdParam = d;
        return 0;
    }
    // A negative product means one end is inside and the other outside. The point e is evaluated
    // only if c and d lie on the same side.
    if (sc * sd < 0)
        return z.Refine(c, sc, d, sd, pdParam) == 0 ? 0 : ax_Fail(NAME, 3, "st_RefineCrossingParameter");
    if (!z.InOut(e, &se))
        return ax_Fail(NAME, 2, "st_CheckInOut");
    if (se == 0) {
        *pdParam = e;
        return 0;
    }
    // Since c and d agree here, an opposite e means the curve crosses and comes back; the first
    // crossing is the one refined.
    if (sc * se < 0)
        return z.Refine(c, sc, e, se, pdParam) == 0 ? 0 : ax_Fail(NAME, 3, "st_RefineCrossingParameter");
    if (sd * se < 0)
        return z.Refine(e, se, d, sd, pdParam) == 0 ? 0 : ax_Fail(NAME, 3, "st_RefineCrossingParameter");
    return -1;
}

// The parameter tolerance of the surface across side iSide at a sample.
int st_GetCoincidentTolInUV(const double adTol[3], const NF_SURFACE* pzSurface, const double adRange[4], int iSide,
                            const double adP[2], double* pdTol)
{
    static const char* const NAME = "st_GetCoincidentTolInUV";
    if (iSide < 1 || iSide > 4)
        return ax_Fail(NAME, 12, "Illegal value for fIdChanged");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // A sample may lie beyond the side it crosses, so it is brought into the range before the
    // surface is asked for its tolerance there.
    const double u = std::clamp(adP[0], adRange[0], adRange[1]), v = std::clamp(adP[1], adRange[2], adRange[3]);
    double du = 0, dv = 0;
    // Sides 1 and 2 are crossed in u, 3 and 4 in v, which decides both the direction requested and
    // the result used.
    if (nfStEPSU(&zTol, iSide <= 2 ? 1 : 2, u, v, pzSurface, &du, &dv) != 0)
        return ax_Fail(NAME, 11, "nfStEPSU");
    *pdTol = iSide <= 2 ? du : dv;
    return 0;
}

} // namespace

int ax_CheckUvPointOutOfRange(const double adTol[3], const double adPoint[2], const double adRange[4], int aiFlag[4])
{
    if (adTol == nullptr || adPoint == nullptr || adRange == nullptr || aiFlag == nullptr)
        return ax_Fail(NAME_POINT, 1, "NULL pointer");
    st_Flags(adTol[1], adPoint, adRange, aiFlag);
    return 0;
}

int ax_GetStartPntToCheckUvcCrossBoundary(const double adTol[3], int nCount, const double* adSamples,
                                          const NF_SURFACE* pzSurface, int* pnNext, int aiFlag[4])
{
    return KXU_GUARD_RC(NAME_START, 99, [&] {
        if (adTol == nullptr || adSamples == nullptr || pzSurface == nullptr || pnNext == nullptr || aiFlag == nullptr)
            return ax_Fail(NAME_START, 1, "NULL pointer");
        double adR[4];
        if (st_Range(pzSurface, adR) != 0)
            return ax_Fail(NAME_START, 2, "gm_GetSurfParamRange");
        for (int i = 0; i + 1 < nCount; ++i) {
            int ai[4];
            // Samples are three doubles apart, and only the first two, u and v, are compared.
            if (ax_CheckUvPointOutOfRange(adTol, adSamples + 3 * i, adR, ai) != 0)
                return ax_Fail(NAME_START, 11, "ax_CheckUvPointOutOfRange");
            // Opposite sides can be flagged together only if the range is narrower than twice the
            // tolerance, so more than two flags mean a degenerate range.
            const int d = ai[0] + ai[1] + ai[2] + ai[3];
            if (d > 2)
                return ax_Fail(NAME_START, 12, "internal error");
            // Near the head of a longer curve whose samples have 2, 1 and 0 flags, the second is
            // chosen and *pnNext becomes 2. Its flag is passed on, so leaving that side shows up
            // in the first comparison.
            if (d == 0 || (d == 1 && i > 0)) {
                *pnNext = i + 1;
                std::copy(ai, ai + 4, aiFlag);
                if (i + 1 == nCount - 1)
                    return ax_Fail(NAME_START, 21, "degenerated at the corner?");
                return 0;
            }
        }
        // No sample qualifies: the whole curve runs along corners.
        return ax_Fail(NAME_START, 21, "degenerated at the corner?");
    });
}

int ax_CheckUvcSamplesCrossBoundary(const double adTol[3], double dTol, const NF_SURFACE* pzSurface, NW_CURVE* pz2D,
                                    int nCount, int iIndex, const double* adSamples, const double* adParams,
                                    const int aiPrev[4], int aiCur[4], int* piStatus, int* piSide, double* pdParam)
{
    return KXU_GUARD_RC(NAME_CROSS, 99, [&] {
        if (adTol == nullptr || pzSurface == nullptr || pz2D == nullptr || adSamples == nullptr ||
            adParams == nullptr || aiPrev == nullptr || aiCur == nullptr || piStatus == nullptr ||
            piSide == nullptr || pdParam == nullptr || iIndex < 0 || iIndex >= nCount)
            return ax_Fail(NAME_CROSS, 1, "NULL pointer");
        double adR[4];
        if (st_Range(pzSurface, adR) != 0)
            return ax_Fail(NAME_CROSS, 2, "gm_GetSurfParamRange");
        if (ax_CheckUvPointOutOfRange(adTol, adSamples + 3 * iIndex, adR, aiCur) != 0)
            return ax_Fail(NAME_CROSS, 11, "ax_CheckUvPointOutOfRange");
        int iStatus = 0, iSide = 0;
        st_CompareStatus(aiPrev, aiCur, &iStatus, &iSide);
        *piStatus = iStatus;
        *piSide = 0;
        if (iStatus == 0)
            return 0;
        st_Crossing z{adTol, adR, pz2D, iSide, dTol};
        // A nonzero status guarantees a side from 1 to 4 here. The tolerance must be replaced
        // before the search, because a negative one would never match.
        if (dTol < 0.0 &&
            st_GetCoincidentTolInUV(adTol, pzSurface, adR, iSide, adSamples + 3 * iIndex, &z.dTol) != 0)
            return ax_Fail(NAME_CROSS, 21, "st_GetCoincidentTolInUV");
        double dParam = 0;
        const int iRc = st_GetCrossingParameter(z, nCount, iIndex, adParams, &dParam);
        if (iRc > 0)
            return ax_Fail(NAME_CROSS, 21, "st_GetCrossingParameter");
        if (iRc < 0) {
            // No crossing after all: the sample counts as unchanged.
            *piStatus = 0;
            // Only this side's flag is put back, so the next call compares with the old state and
            // can still report the change at a later sample.
            aiCur[iSide - 1] = aiPrev[iSide - 1];
            return 0;
        }
        *piSide = iSide;
        *pdParam = dParam;
        return 0;
    });
}
