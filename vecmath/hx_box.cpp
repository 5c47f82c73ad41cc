/*
 * Tests, joins and builds axis-aligned boxes in which entry nDim + k closes the range that entry k
 * opens. The general routines take the dimension as an argument and the 3D ones forward to them
 * with 3; the segment test is written for 3D alone. The inclusion and overlap tests reject on the
 * first axis that fails and share one tolerance floor. Minima are taken to be no larger than
 * maxima, without a check.
 */
#include "vecmath/hx_box.h"

#include <cmath>

namespace {

// Keeps the tolerance at 1e-15 or more, so a zero or negative argument cannot shrink a box in the
// tests.
inline double st_Floor(double dTol)
{
    return dTol > 1e-15 ? dTol : 1e-15;
}

} // namespace

extern "C" int hxBxnInc(double dTol, int nDim, const double* adPoint, const double* adBox)
{
    if (adPoint == nullptr || adBox == nullptr || nDim <= 0)
        return 0;
    const double t = st_Floor(dTol);
    for (int k = 0; k < nDim; ++k) {
        if (adPoint[k] < adBox[k] - t || adPoint[k] > adBox[nDim + k] + t)
            return 0;
    }
    return 1;
}

extern "C" int hxBoxInc(double dTol, const double* adPoint, const double* adBox)
{
    return hxBxnInc(dTol, 3, adPoint, adBox);
}

// The union's extent against the sum of the extents: no branch on which box
// lies left of the other.
extern "C" int hxBxnInt(double dTol, int nDim, const double* adBoxA, const double* adBoxB)
{
    if (adBoxA == nullptr || adBoxB == nullptr || nDim < 1)
        return 0;
    const double t = st_Floor(dTol);
    for (int k = 0; k < nDim; ++k) {
        const double dMinA = adBoxA[k];
        const double dMaxA = adBoxA[nDim + k];
        const double dMinB = adBoxB[k];
        const double dMaxB = adBoxB[nDim + k];
        const double dUnion = std::fmax(dMaxA, dMaxB) - std::fmin(dMinA, dMinB);
        // The excess of the union over the summed lengths is the gap. For [0, 1] and [1.1, 2] it
        // is 2 - 1.9 = 0.1, so a tolerance of 0.2 lets them count as meeting.
        if (dUnion > (dMaxA - dMinA) + (dMaxB - dMinB) + t)
            return 0;
    }
    return 1;
}

extern "C" int hxBoxInt(double dTol, const double* adBoxA, const double* adBoxB)
{
    return hxBxnInt(dTol, 3, adBoxA, adBoxB);
}

extern "C" int hxBxnAdd(int nDim, const double* adBoxA, const double* adBoxB, double* adOut)
{
    if (adBoxA == nullptr || adBoxB == nullptr || adOut == nullptr || nDim <= 0)
        return 1;
    for (int k = 0; k < nDim; ++k) {
        // Both results are formed before either is stored, and each axis touches only its own two
        // entries, which lets adOut be one of the inputs.
        const double dMin = adBoxA[k] < adBoxB[k] ? adBoxA[k] : adBoxB[k];
        const double dMax = adBoxA[nDim + k] > adBoxB[nDim + k] ? adBoxA[nDim + k] : adBoxB[nDim + k];
        adOut[k] = dMin;
        adOut[nDim + k] = dMax;
    }
    return 0;
}

extern "C" int hxBoxAdd(const double* adBoxA, const double* adBoxB, double* adOut)
{
    return hxBxnAdd(3, adBoxA, adBoxB, adOut);
}

extern "C" int hxBxnPnt(int nPoint, int nDim, const double* adPoints, double* adBox)
{
    if (adPoints == nullptr || adBox == nullptr || nPoint <= 0 || nDim < 1)
        return 1;
    // Seeding from the first point avoids an artificial start value; a single point gives a box of
    // zero size.
    for (int k = 0; k < nDim; ++k) {
        adBox[k] = adPoints[k];
        adBox[nDim + k] = adPoints[k];
    }
    for (int i = 1; i < nPoint; ++i) {
        const double* adP = adPoints + static_cast<long>(i) * nDim;
        for (int k = 0; k < nDim; ++k) {
            if (adP[k] < adBox[k])
                adBox[k] = adP[k];
            if (adP[k] > adBox[nDim + k])
                adBox[nDim + k] = adP[k];
        }
    }
    return 0;
}

extern "C" int hxBoxPnt(int nPoint, const double (*aadPoints)[3], double* adBox)
{
    return hxBxnPnt(nPoint, 3, aadPoints == nullptr ? nullptr : aadPoints[0], adBox);
}

extern "C" int hxBxnCpy(int nDim, const double* adSrc, double* adDst)
{
    if (adSrc == nullptr || adDst == nullptr || nDim <= 0)
        return 1;
    for (int k = 0; k < 2 * nDim; ++k)
        adDst[k] = adSrc[k];
    return 0;
}

extern "C" int hxBoxCpy(const double* adSrc, double* adDst)
{
    return hxBxnCpy(3, adSrc, adDst);
}

extern "C" int hxBxnIni(int nDim, double* adBox)
{
    if (adBox == nullptr || nDim <= 0)
        return 1;
    // This is a zero-size box at the origin, not an empty one: a union with it takes in the
    // origin.
    for (int k = 0; k < 2 * nDim; ++k)
        adBox[k] = 0.0;
    return 0;
}

extern "C" int hxBoxSegInt(double dTol, const double* adBox, const double* adP0, const double* adP1)
{
    if (adBox == nullptr || adP0 == nullptr || adP1 == nullptr)
        return 0;
    // Box centre c and half extents e, segment midpoint m and half vector h, and their offset d
    // let each axis be tested as a distance against a sum of radii.
    double c[3], e[3], m[3], h[3], d[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = 0.5 * (adBox[k] + adBox[3 + k]);
        e[k] = 0.5 * (adBox[3 + k] - adBox[k]);
        m[k] = 0.5 * (adP0[k] + adP1[k]);
        h[k] = adP1[k] - m[k];
        d[k] = m[k] - c[k];
    }
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(d[k]) > e[k] + std::fabs(h[k]))
            return 0;
    }
    // For a segment nearly parallel to a box axis both sides of a cross-axis test tend to zero and
    // rounding would decide; the tolerance added here absorbs that.
    const double ax = std::fabs(h[0]) + dTol;
    const double ay = std::fabs(h[1]) + dTol;
    const double az = std::fabs(h[2]) + dTol;
    if (std::fabs(h[2] * d[1] - d[2] * h[1]) > ay * e[2] + az * e[1])
        return 0;
    if (std::fabs(d[2] * h[0] - h[2] * d[0]) > ax * e[2] + az * e[0])
        return 0;
    if (std::fabs(h[1] * d[0] - d[1] * h[0]) > ax * e[1] + ay * e[0])
        return 0;
    return 1;
}

extern "C" int hxSegBoxInt(double dTol, const double* adBox, const double* adP0, const double* adP1)
{
    return hxBoxSegInt(dTol, adBox, adP0, adP1);
}
