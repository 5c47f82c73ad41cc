/*
 * Fits height polynomials by least squares from one set of sums. A single pass over the points
 * fills S and r for all 15 monomials; since the lower degrees sit at the end, each solver up to
 * the cubic copies out the trailing block of its size and leaves the sums usable. The quartic
 * solver consumes them, so it must be the last solve on a given S and r. The coefficients then
 * feed the normal and curvature functions, which differentiate term by term in the same layout.
 */
#include "vuq_mosaic/Dravok/height/fs_HeightFit.h"

#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cmath>

namespace {

constexpr int st_N = FS_HEIGHT_MONOMIALS;

void st_Monomials(double x, double y, double m[15])
{
    const double x2 = x * x, y2 = y * y;
    m[0] = x2 * x2;
    m[1] = x2 * x * y;
    m[2] = x2 * y2;
    m[3] = x * y2 * y;
    m[4] = y2 * y2;
    m[5] = x2 * x;
    m[6] = x2 * y;
    m[7] = x * y2;
    m[8] = y2 * y;
    m[9] = x2;
    m[10] = x * y;
    m[11] = y2;
    m[12] = x;
    m[13] = y;
    m[14] = 1.0;
}

// Copies the trailing k x k block of S and the tail of r.
void st_TrailingBlock(const double* adS, const double* adR, int k, double* adM, double* adB)
{
    // First monomial kept. For a plane k = 3 gives o = 12, so the block starts at S[12 * 15 + 12]
    // = S[192], the sum of x * x, and adB starts at r[12], the sum of x * z.
    const int o = st_N - k;
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j)
            adM[i * k + j] = adS[(o + i) * st_N + o + j];
        adB[i] = adR[o + i];
    }
}

int st_Normal(double fx, double fy, double adNormal[3])
{
    adNormal[0] = -fx;
    adNormal[1] = -fy;
    // With z at 1 before scaling, the length is at least 1 for finite slopes, and the result
    // points towards +z.
    adNormal[2] = 1.0;
    return srfitNormalizeVector(adNormal);
}

} // namespace

int fs_AccumulateHeightMoments(int32_t n, const double* adPoints, double adS[225], double adR[15])
{
    // Clearing precedes the argument check, so a rejected call leaves zeros and not the sums of an
    // earlier point set.
    for (int i = 0; i < st_N * st_N; ++i)
        adS[i] = 0.0;
    for (int i = 0; i < st_N; ++i)
        adR[i] = 0.0;
    if (n < 0 || (n > 0 && adPoints == nullptr))
        return 1;
    double m[st_N];
    for (int32_t p = 0; p < n; ++p) {
        // The index is widened first because 3 * p would overflow 32 bits beyond p = 715827882.
        const double* q = adPoints + 3 * static_cast<int64_t>(p);
        st_Monomials(q[0], q[1], m);
        for (int i = 0; i < st_N; ++i) {
            // Both triangles of the symmetric matrix are filled, so any trailing block can be
            // copied as a complete system.
            for (int j = 0; j < st_N; ++j)
                adS[i * st_N + j] += m[i] * m[j];
            adR[i] += m[i] * q[2];
        }
    }
    return 0;
}

int fs_SolvePlaneHeight(const double adS[225], const double adR[15], double adCoef[3])
{
    double m[9], b[3];
    st_TrailingBlock(adS, adR, 3, m, b);
    return fs_Solve3x3(m, b, adCoef);
}

int fs_SolveQuadraticHeight(const double adS[225], const double adR[15], double adCoef[6])
{
    double m[36], b[6];
    st_TrailingBlock(adS, adR, 6, m, b);
    return fs_Solve6x6(m, b, adCoef);
}

int fs_SolveCubicHeight(const double adS[225], const double adR[15], double adCoef[10])
{
    double m[100], b[10];
    st_TrailingBlock(adS, adR, 10, m, b);
    return fs_Solve10x10(m, b, adCoef);
}

int fs_SolveQuarticHeight(double adS[225], double adR[15], double adCoef[15])
{
    return fs_Solve15x15(adS, adR, adCoef);
}

int fs_CalcPlaneHeightNormal(const double* /*adXY*/, const double adCoef[3], double adNormal[3])
{
    // The slopes of a plane are constant, so the point goes unused; the parameter keeps the
    // signature equal to that of the other degrees, which are called through one pointer type.
    return st_Normal(adCoef[0], adCoef[1], adNormal);
}

int fs_CalcQuadraticHeightNormal(const double adXY[2], const double c[6], double adNormal[3])
{
    const double x = adXY[0], y = adXY[1];
    return st_Normal(2 * c[0] * x + c[1] * y + c[3], c[1] * x + 2 * c[2] * y + c[4], adNormal);
}

int fs_CalcCubicHeightNormal(const double adXY[2], const double c[10], double adNormal[3])
{
    const double x = adXY[0], y = adXY[1];
    const double fx = 3 * c[0] * x * x + 2 * c[1] * x * y + c[2] * y * y + 2 * c[4] * x + c[5] * y + c[7];
    const double fy = c[1] * x * x + 2 * c[2] * x * y + 3 * c[3] * y * y + c[5] * x + 2 * c[6] * y + c[8];
    return st_Normal(fx, fy, adNormal);
}

int fs_CalcQuarticHeightNormal(const double adXY[2], const double c[15], double adNormal[3])
{
    const double x = adXY[0], y = adXY[1];
    const double x2 = x * x, y2 = y * y;
    const double fx = 4 * c[0] * x2 * x + 3 * c[1] * x2 * y + 2 * c[2] * x * y2 + c[3] * y2 * y + 3 * c[5] * x2 +
                      2 * c[6] * x * y + c[7] * y2 + 2 * c[9] * x + c[10] * y + c[12];
    const double fy = c[1] * x2 * x + 2 * c[2] * x2 * y + 3 * c[3] * x * y2 + 4 * c[4] * y2 * y + c[6] * x2 +
                      2 * c[7] * x * y + 3 * c[8] * y2 + c[10] * x + 2 * c[11] * y + c[13];
    return st_Normal(fx, fy, adNormal);
}

int fs_CalcQuarticCurvatureY(const double adXY[2], const double c[15], double* pdValue, double adVector[3])
{
    const double x = adXY[0], y = adXY[1];
    // Terms with y to the power 0 or 1 vanish. For y^4 alone at (0, 1) this gives 12, and with the
    // normal (0, -4, 1) / sqrt(17) the value is 12 / sqrt(17).
    const double fyy = 2 * c[2] * x * x + 6 * c[3] * x * y + 12 * c[4] * y * y + 2 * c[7] * x + 6 * c[8] * y + 2 * c[11];
    adVector[0] = 0.0;
    adVector[1] = 0.0;
    adVector[2] = fyy;
    double nrm[3];
    fs_CalcQuarticHeightNormal(adXY, c, nrm);
    *pdValue = fyy * nrm[2];
    return 0;
}
