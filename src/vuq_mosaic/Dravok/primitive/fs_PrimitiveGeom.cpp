/*
 * Fits cones, circles and local frames to points and normals by accumulating small moment matrices
 * and solving or diagonalising them. For a cone, an apex comes from the tangent planes, an axis
 * from that apex, and both feed the shift along the axis and the frame with its mean distance and
 * angle. Arrays are packed, three doubles per point or normal and two per point in the circle
 * fits. In the fits with a pbFound output, a return of 0 alone does not mean success: the flag
 * must be read too.
 */
#include "vuq_mosaic/Dravok/primitive/fs_PrimitiveGeom.h"

#include "vuq_mosaic/Dravok/linalg/fs_DenseSolve.h"
#include "vuq_mosaic/Dravok/linalg/fs_EigenGeneral.h"
#include "vuq_mosaic/Dravok/linalg/fs_EigenSym.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cmath>

namespace {

constexpr double st_RadToDeg = 57.295779513082320877;

const double* st_At(const double* a, int32_t i)
{
    // The index is widened before the multiplication, since 3 * i would overflow int32 from about
    // 716 million points on.
    return a + 3 * static_cast<int64_t>(i);
}

// Distance of p from the line through o along the unit direction d.
double st_PointLineDistance(const double p[3], const double o[3], const double d[3])
{
    const double w[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
    // d must have unit length, otherwise t is not the foot of the perpendicular. For p = (3, 4,
    // 7), o = 0 and d = (0, 0, 1), t = 7 leaves e = (3, 4, 0) and a distance of 5.
    const double t = srfitDot(w, d);
    const double e[3] = {w[0] - t * d[0], w[1] - t * d[1], w[2] - t * d[2]};
    const double d2 = srfitDot(e, e);
    return d2 <= SRFIT_ZERO ? 0.0 : std::sqrt(d2);
}

// Symmetric 3 x 3 eigenrows, the largest absolute eigenvalue first.
void st_SortedEigen3(const double m[9], double l[3], double e[9])
{
    fs_EigenSym3(m, l, e);
    fs_SortEigenSym3(l, e);
}

} // namespace

// The tangent planes of a cone all pass through its apex x, so q . x = q . p for each point. The
// sums build the 3 x 3 normal equations of that least-squares problem.
int fs_FitConeApex(int32_t n, const double* adPoints, const double* adNormals, int32_t* pbFound, double adApex[3])
{
    *pbFound = 0;
    double m[9] = {}, r[3] = {};
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        const double* q = st_At(adNormals, i);
        const double qp = srfitDot(q, p);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b)
                m[a * 3 + b] += q[a] * q[b];
            r[a] += q[a] * qp;
        }
    }
    // Tangent planes of a cylinder or plane make M singular only up to
    // rounding; measured against the scale of M (its trace is the sum of
    // the squared normal lengths) such a system has no apex.
    const double tr = (m[0] + m[4] + m[8]) / 3.0;
    // The determinant grows with the cube of the matrix scale, hence the cubed bound: 300 unit
    // normals give tr = 100 and a bound of 1e-6. The negated test also turns away NaN and n = 0.
    if (!(std::fabs(fs_Det3x3(m)) > 1e-12 * tr * tr * tr)) {
        adApex[0] = adApex[1] = adApex[2] = 0.0;
        return 0;
    }
    if (fs_Solve3x3(m, r, adApex) == 0)
        *pbFound = 1;
    return 0;
}

int fs_FitConeAxis(int32_t n, const double* adPoints, const double* adNormals, const double adApex[3],
                   int32_t* pbFound, double adAxis[3])
{
    *pbFound = 0;
    double m[9] = {};
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        const double w[3] = {p[0] - adApex[0], p[1] - adApex[1], p[2] - adApex[2]};
        double c[3];
        // On a cone the normal, the line from the apex to the point and the axis lie in one plane,
        // so this product is perpendicular to the axis.
        srfitCross(st_At(adNormals, i), w, c);
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                m[a * 3 + b] += c[a] * c[b];
    }
    // All cross products zero: every normal points at the apex, no axis.
    if (m[0] + m[4] + m[8] < SRFIT_ZERO)
        return 0;
    // The axis is the direction in which the products have the least spread. That is the
    // eigenvector of the smallest absolute eigenvalue, the last row after sorting; its sign is
    // arbitrary.
    double l[3], e[9];
    st_SortedEigen3(m, l, e);
    for (int k = 0; k < 3; ++k)
        adAxis[k] = e[6 + k];
    if (srfitNormalizeVector(adAxis) == 0)
        *pbFound = 1;
    return 0;
}

// Slides the apex along the axis until the signed distances to the tangent planes sum to zero: the
// step is (s - t) / w, so s = 10, t = 4 and w = 3 move it by 2 axis lengths.
int fs_AdjustApexOnAxis(int32_t n, const double* adPoints, const double* adNormals, const double adApex[3],
                        const double adAxis[3], double adPoint[3])
{
    double s = 0.0, t = 0.0, w = 0.0, wAbs = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double* q = st_At(adNormals, i);
        s += srfitDot(q, st_At(adPoints, i));
        t += srfitDot(q, adApex);
        w += srfitDot(q, adAxis);
        wAbs += std::sqrt(srfitDot(q, q));
    }
    // Copied before the test, so a return of 1 still leaves the unshifted apex in the output.
    for (int k = 0; k < 3; ++k)
        adPoint[k] = adApex[k];
    // Normals all across the axis (a cylinder): no point of the line is
    // preferred; a sum that is zero only to rounding counts as zero.
    if (!(std::fabs(w) > 1e-12 * wAbs) || std::fabs(w) < SRFIT_ZERO)
        return 1;
    for (int k = 0; k < 3; ++k)
        adPoint[k] += (s - t) / w * adAxis[k];
    return 0;
}

int fs_CalcConeFrame(int32_t n, const double* adPoints, const double* adNormals, const double adApex[3],
                     const double adAxis[3], double* pdMeanDistance, double* pdMeanAngle, double adFrame[9])
{
    double z[3] = {adAxis[0], adAxis[1], adAxis[2]};
    // Both refusals come before any output is written.
    if (n < 1 || srfitNormalizeVector(z) != 0)
        return 1;
    double sp[3] = {}, sn[3] = {};
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        const double* q = st_At(adNormals, i);
        for (int k = 0; k < 3; ++k) {
            sp[k] += p[k] - adApex[k];
            sn[k] += q[k];
        }
    }
    // Turns z towards the side of the apex where the points lie on balance. This must precede the
    // frame, as y and x are derived from z.
    if (srfitDot(sp, z) <= 0.0)
        for (double& c : z)
            c = -c;

    // The reference direction is the normals' sum made orthogonal to z; when
    // it runs along z (normals all round the axis cancel across it) the
    // coordinate axis least aligned with z takes its place.
    srfitNormalizeVector(sn);
    double m[3];
    const double mz = srfitDot(sn, z);
    for (int k = 0; k < 3; ++k)
        m[k] = sn[k] - mz * z[k];
    // The bound applies to a squared length, so it means 1e-10 relative to the normalised sum.
    if (srfitDot(m, m) < 1e-20) {
        int iMin = 0;
        for (int k = 1; k < 3; ++k)
            if (std::fabs(z[k]) < std::fabs(z[iMin]))
                iMin = k;
        const double e[3] = {iMin == 0 ? 1.0 : 0.0, iMin == 1 ? 1.0 : 0.0, iMin == 2 ? 1.0 : 0.0};
        for (int k = 0; k < 3; ++k)
            m[k] = e[k] - z[iMin] * z[k];
    }
    // y = z x m and x = y x z make the frame right-handed, with x along m. For z = (0, 0, 1) and m
    // = (1, 0, 0) this gives y = (0, 1, 0) and x = (1, 0, 0).
    double x[3], y[3];
    srfitCross(z, m, y);
    srfitNormalizeVector(y);
    srfitCross(y, z, x);
    srfitNormalizeVector(x);

    double dDist = 0.0, dAngle = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        // Distances from the line along the given axis; its sign does not matter.
        dDist += st_PointLineDistance(p, adApex, z);
        double u[3] = {p[0] - adApex[0], p[1] - adApex[1], p[2] - adApex[2]};
        srfitNormalizeVector(u);
        // Rounding can push the cosine just above 1, where acos gives NaN. The absolute value
        // folds the angle into 0 to 90 degrees, so points on either side of the apex count alike.
        dAngle += std::acos(std::fmin(1.0, std::fabs(srfitDot(u, z))));
    }
    *pdMeanDistance = dDist / n;
    *pdMeanAngle = dAngle / n * st_RadToDeg;
    for (int k = 0; k < 3; ++k) {
        adFrame[k] = x[k];
        adFrame[3 + k] = y[k];
        adFrame[6 + k] = z[k];
    }
    return 0;
}

// The first row is the dominant direction of the weighted normals. The matrix cannot tell q from
// -q, so the plain sum of the normals, taken without weights, decides the sign.
int fs_CalcNormalFrame(int32_t n, const double* adNormals, const double* adWeights, double adFrame[9])
{
    if (n < 1)
        return 1;
    double m[9] = {}, sn[3] = {};
    for (int32_t i = 0; i < n; ++i) {
        const double* q = st_At(adNormals, i);
        const double w = adWeights[i];
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b)
                m[a * 3 + b] += w * q[a] * q[b];
            sn[a] += q[a];
        }
    }
    double l[3], e[9];
    st_SortedEigen3(m, l, e);
    if (srfitDot(e, sn) < 0.0)
        for (int k = 0; k < 3; ++k)
            e[k] = -e[k];
    // Recomputed after the possible flip, because reversing one row alone would change the
    // handedness of the frame.
    srfitCross(e + 6, e, e + 3);
    srfitNormalizeVector(e + 3);
    for (int k = 0; k < 9; ++k)
        adFrame[k] = e[k];
    return 0;
}

// Fits a (x^2 + y^2) + b x + c y + d = 0, which covers lines as a = 0. Fewer than three points, no
// eigenpair or an imaginary circle leave pbFound at 0 and the other outputs unwritten.
int fs_FitCircle2D(int32_t n, const double* adPoints, const double* adWeights, int32_t* pbFound, double* pdRadius,
                   double adCentre[2], double adCoef[4])
{
    *pbFound = 0;
    if (n < 3)
        return 0;
    // N^-1 M of the Pratt problem, M the moments of (x^2 + y^2, x, y, 1) and
    // N the normalisation's matrix; its row-major table is the column-major
    // matrix the eigen-solver takes.
    double sw = 0, sx = 0, sy = 0, so = 0, sxx = 0, sxy = 0, syy = 0, sxo = 0, syo = 0, soo = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double x = adPoints[2 * int64_t(i)], y = adPoints[2 * int64_t(i) + 1], w = adWeights[i];
        const double o = x * x + y * y;
        sw += w;
        sx += w * x;
        sy += w * y;
        so += w * o;
        sxx += w * x * x;
        sxy += w * x * y;
        syy += w * y * y;
        sxo += w * x * o;
        syo += w * y * o;
        soo += w * o * o;
    }
    const double a[16] = {-0.5 * so, sxo, syo, -0.5 * soo, -0.5 * sx, sxx, sxy, -0.5 * sxo,
                          -0.5 * sy, sxy, syy, -0.5 * syo, -0.5 * sw, sx,  sy,  -0.5 * so};
    int32_t nFound = 0;
    double dValue = 0.0, v[4];
    const int iRc = fs_CalcEigenPairs(4, a, 1, &nFound, &dValue, v);
    if (iRc != 0 || nFound < 1)
        return iRc;
    // For a nonzero v[0], q / (4 v[0]^2) is the squared radius, so q must be positive. The circle
    // about (3, 0) with radius 5 has v = (1, -6, 0, -16) and q = 100; scaling gives (0.1, -0.6, 0,
    // -1.6), then the radius sqrt(1 / 0.04) = 5 and the centre x 0.6 / 0.2 = 3.
    const double q = v[1] * v[1] + v[2] * v[2] - 4.0 * v[0] * v[3];
    if (!(q > 0.0))
        return 0;
    const double f = 1.0 / std::sqrt(q);
    for (int k = 0; k < 4; ++k)
        adCoef[k] = v[k] * f;
    const double ca = adCoef[0], cb = adCoef[1], cc = adCoef[2], cd = adCoef[3];
    // After scaling the radius is 1 / (2 |ca|), so the bound lies at a radius of 5e9. Flatter
    // results become a circle of radius 1e10, while adCoef keeps the fitted coefficients.
    if (std::fabs(ca) > 1e-10) {
        *pdRadius = std::sqrt((cb * cb + cc * cc - 4.0 * ca * cd) / (4.0 * ca * ca));
        adCentre[0] = -cb / (2.0 * ca);
        adCentre[1] = -cc / (2.0 * ca);
    } else {
        double g[2], ax[4];
        fs_CalcPrincipalAxes2D(n, adPoints, g, ax);
        // The second principal axis is perpendicular to the line.
        *pdRadius = 1e10;
        adCentre[0] = g[0] + 1e10 * ax[2];
        adCentre[1] = g[1] + 1e10 * ax[3];
    }
    *pbFound = 1;
    return 0;
}

int fs_FitCircle2DUnweighted(int32_t n, const double* adPoints, int32_t* pbFound, double* pdRadius,
                             double adCentre[2], double adCoef[4])
{
    *pbFound = 0;
    // Tested here as well so that the work buffer is not sized from a zero or negative count.
    if (n < 3)
        return 0;
    SrfitWork<double> zW(n);
    for (int32_t i = 0; i < n; ++i)
        zW[i] = 1.0;
    return fs_FitCircle2D(n, adPoints, zW.Get(), pbFound, pdRadius, adCentre, adCoef);
}

// Looks for a rotation that keeps the angles from straddling the 0/360 seam. Angles 350 and 10
// with four shifts spread over 340 unshifted, but over 20 as 80 and 100 after adding 90, so the
// results are -90, 80 and 100. Adding the returned shift to the limits leads back to the input
// angles, up to a full turn.
int fs_CalcMinAngleRange(int32_t n, const double* adAngles, int32_t nShifts, double* pdShift, double* pdMin,
                         double* pdMax)
{
    *pdShift = 0.0;
    *pdMin = 0.0;
    *pdMax = 360.0;
    if (n < 1 || nShifts < 1 || adAngles == nullptr)
        return 1;
    double dBestSpread = SRFIT_HUGE;
    for (int32_t k = 0; k < nShifts; ++k) {
        const double s = k * 360.0 / nShifts;
        double lo = SRFIT_HUGE, hi = -SRFIT_HUGE;
        for (int32_t i = 0; i < n; ++i) {
            double a = adAngles[i] + s;
            // A single subtraction is enough only for input angles up to 360, as s stays below
            // 360.
            if (a > 360.0)
                a -= 360.0;
            lo = std::fmin(lo, a);
            hi = std::fmax(hi, a);
        }
        // The margin lets the earliest shift win among spreads that differ only by rounding.
        if (hi - lo < dBestSpread - 1e-10) {
            dBestSpread = hi - lo;
            *pdShift = -s;
            *pdMin = lo;
            *pdMax = hi;
        }
    }
    return 0;
}

// The axes are stored as rows, and the result is a true coordinate change only when they are
// orthonormal.
void fs_GlobalToLocalPoint(const double adPoint[3], const double adOrigin[3], const double adAxes[9],
                           double adLocal[3])
{
    const double d[3] = {adPoint[0] - adOrigin[0], adPoint[1] - adOrigin[1], adPoint[2] - adOrigin[2]};
    for (int k = 0; k < 3; ++k)
        adLocal[k] = srfitDot(d, adAxes + 3 * k);
}

void fs_LocalToGlobalPoint(const double adLocal[3], const double adOrigin[3], const double adAxes[9],
                           double adPoint[3])
{
    // Undoes fs_GlobalToLocalPoint for orthonormal rows. adPoint must not be the same array as
    // adLocal, whose values are read again after the first write.
    for (int k = 0; k < 3; ++k)
        adPoint[k] = adOrigin[k] + adLocal[0] * adAxes[k] + adLocal[1] * adAxes[3 + k] + adLocal[2] * adAxes[6 + k];
}
