/*
 * Builds a table that pairs curve parameters with normalised length, and converts between the two
 * with it. ftSTconv samples the curve at even parameter steps and takes the chords between samples
 * as its length, so accuracy grows with the table size. Both converters share one bisection with
 * linear interpolation, and they need a filled table whose t and s never descend.
 */
#include "nurbs/ft/ftSTconv.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>

using zb::Fail;

extern "C" int ftSTconv(const NW_CURVE* pzCurve, int32_t m, FT_ST_ENTRY* azTable)
{
    static const char* const kName = "ftSTconv";
    if (pzCurve == nullptr || pzCurve->knot == nullptr || pzCurve->mord < 2 || pzCurve->ncpnt < pzCurve->mord)
        return Fail(kName, 1, "No input NURBS curve ?");
    if (m < 2)
        return Fail(kName, 2, "size of table < 2.");
    if (azTable == nullptr)
        return Fail(kName, 3, "No input s-t conv. table?");
    // The parameter range: beyond it an unclamped curve has no points.
    const double a = pzCurve->knot[pzCurve->mord - 1], b = pzCurve->knot[pzCurve->ncpnt];
    for (int32_t i = 0; i < m; ++i) {
        FT_ST_ENTRY& e = azTable[i];
        // The last entry takes b itself, since the computed step could miss it by rounding and
        // ftCvttss would then refuse the end parameter.
        e.t = i == m - 1 ? b : a + (b - a) / (m - 1) * i;
        double adP[3];
        if (nwCvVect(pzCurve, e.t, 0, adP, nullptr) != 0)
            return Fail(kName, 4, "err in nwCvVect().");
        e.x = adP[0], e.y = adP[1], e.z = adP[2];
    }
    auto Chord = [&](int32_t i) {
        const FT_ST_ENTRY &p = azTable[i], &q = azTable[i + 1];
        return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z));
    };
    // The total is needed before any fraction can be formed, hence two passes. Chords 1, 1 and 2
    // give L = 4 and s = 0, 0.25, 0.5, 1.
    double L = 0.0;
    for (int32_t i = 0; i + 1 < m; ++i)
        L += Chord(i);
    azTable[0].s = 0.0;
    // A curve shrunk to a point has no usable length to divide by. Even steps keep s ascending, so
    // the table can still be converted: five entries get 0, 0.25, 0.5, 0.75, 1.
    if (L < zbGetPntTol()) {
        for (int32_t i = 1; i + 1 < m; ++i)
            azTable[i].s = static_cast<double>(i) / (m - 1);
    } else {
        double dSum = 0.0;
        for (int32_t i = 1; i + 1 < m; ++i) {
            dSum += Chord(i - 1);
            azTable[i].s = dSum / L;
        }
    }
    // Set directly so that rounding in the sum cannot keep s = 1 out of range.
    azTable[m - 1].s = 1.0;
    return 0;
}

namespace {

// Interpolates the other member of the entry pair around x; x is s when bS.
int Convert(const char* acName, const char* acRange, const char* acDegen, int32_t m, const FT_ST_ENTRY* az, double x,
            double* pdOut, bool bS)
{
    if (m < 2 || az == nullptr)
        return Fail(acName, 1, "table size less than 2.");
    // Key is the member searched and Val the one returned, so one routine serves both directions.
    auto Key = [&](int32_t i) { return bS ? az[i].s : az[i].t; };
    auto Val = [&](int32_t i) { return bS ? az[i].t : az[i].s; };
    // The negated form refuses a NaN too.
    if (!(x >= Key(0) && x <= Key(m - 1)))
        return Fail(acName, 2, acRange);
    // The end of the table is its end value even when the last entries
    // coincide, where the bisection would land in an interval of no length.
    if (x == Key(m - 1)) {
        if (pdOut != nullptr)
            *pdOut = Val(m - 1);
        return 0;
    }
    int32_t lo = 0, hi = m - 1, mid = hi / 2;
    // Keeps Key(lo) <= x < Key(hi). Among equal keys lo moves to the last: for s = 0, 0.5, 0.5, 1
    // at t = 0, 1, 2, 3, converting s = 0.5 gives t = 2, so t = 1 does not survive the round trip.
    while (mid != lo) {
        if (x >= Key(mid))
            lo = mid;
        else
            hi = mid;
        mid = (lo + hi) / 2;
    }
    const double dLen = Key(lo + 1) - Key(lo);
    // The interval is not empty here, but it may be too short to divide by.
    if (dLen < zbGetUflTol())
        return Fail(acName, 3, acDegen);
    const double v = Val(lo) + (x - Key(lo)) / dLen * (Val(lo + 1) - Val(lo));
    // Rounding must not carry the result past the upper end of its interval.
    if (pdOut != nullptr)
        *pdOut = std::min(v, Val(lo + 1));
    return 0;
}

} // namespace

extern "C" int ftCvsstt(int32_t m, const FT_ST_ENTRY* azTable, double s, double* pdT)
{
    return Convert("ftCvsstt", "s parameter out of range.", "s parameter degenerated.", m, azTable, s, pdT, true);
}

extern "C" int ftCvttss(int32_t m, const FT_ST_ENTRY* azTable, double t, double* pdS)
{
    return Convert("ftCvttss", "t parameter out of range.", "t parameter degenerated.", m, azTable, t, pdS, false);
}
