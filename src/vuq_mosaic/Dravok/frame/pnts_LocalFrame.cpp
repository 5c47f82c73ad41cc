/*
 * Builds a right-handed local frame for a point cloud whose z axis is a given mean normal.
 * pntsCalcLocalFrame fits a plane with srfitPrincipalAxes3D, drops the points whose normals stray
 * most until the plane agrees with the mean normal, and then lets srfitPrincipalAxes2D choose x
 * from all points projected across z. Both analyses look at an evenly stepped sample, and the heap
 * sort supplies the cut-off for dropping points.
 */
#include "vuq_mosaic/Dravok/frame/pnts_LocalFrame.h"

#include "vuq_mosaic/Dravok/linalg/fs_EigenSym.h"
#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cmath>
#include <utility>

namespace {

// Rounds up so that the sample never exceeds the cap: with a cap of 400, 400 points give step 1
// and 1000 give step 3, which takes 334 of them.
int32_t st_SampleStep(int32_t nCap, int32_t n)
{
    return nCap < n ? n / nCap + 1 : 1;
}

// cos 18 degrees: the best plane's normal must lie this close to m.
constexpr double st_PlaneCos = 0.9510565;

// Restores a max-heap in a[0, n) when only the entry at i may be too small; the subtrees below it
// must already be heaps.
void st_SiftDown(double* a, int32_t i, int32_t n)
{
    for (;;) {
        int32_t c = 2 * i + 1;
        if (c >= n)
            return;
        if (c + 1 < n && a[c + 1] > a[c])
            ++c;
        if (a[i] >= a[c])
            return;
        std::swap(a[i], a[c]);
        i = c;
    }
}

} // namespace

void srfitHeapSort(int32_t nCount, double* adValues)
{
    if (nCount < 2)
        return;
    // Starts at the last entry that has a child; for 5 values that is index 1, with children 3 and
    // 4.
    for (int32_t i = nCount / 2 - 1; i >= 0; --i)
        st_SiftDown(adValues, i, nCount);
    for (int32_t e = nCount - 1; e > 0; --e) {
        // The largest remaining value moves to the end and the heap shrinks by one, which leaves
        // the array in ascending order.
        std::swap(adValues[0], adValues[e]);
        st_SiftDown(adValues, 0, e);
    }
}

int srfitPrincipalAxes3D(int32_t nCap, int32_t n, const double* adPoints, double adMean[3], double adAxes[9])
{
    if (n < 1 || nCap < 1)
        return 1;
    const int32_t t = st_SampleStep(nCap, n);
    double mean[3] = {0.0, 0.0, 0.0};
    int32_t nSample = 0;
    for (int32_t i = 0; i < n; i += t, ++nSample)
        for (int k = 0; k < 3; ++k)
            mean[k] += adPoints[3 * int64_t(i) + k];
    for (int k = 0; k < 3; ++k)
        mean[k] /= nSample;
    double s[9] = {};
    for (int32_t i = 0; i < n; i += t) {
        const double* p = adPoints + 3 * int64_t(i);
        const double d[3] = {p[0] - mean[0], p[1] - mean[1], p[2] - mean[2]};
        // The sums are not divided by the sample count, because scaling the matrix changes neither
        // its axes nor their order.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                s[r * 3 + c] += d[r] * d[c];
    }
    double values[3];
    fs_EigenSym3(s, values, adAxes);
    const int iRc = fs_SortEigenSym3(values, adAxes);
    double* a0 = adAxes;
    double* a1 = adAxes + 3;
    double* a2 = adAxes + 6;
    // The third axis keeps its direction and the other two are rebuilt from it by cross products,
    // so the rows come out orthonormal and right-handed whatever signs the eigenvectors had.
    srfitNormalizeVector(a2);
    srfitCross(a2, a0, a1);
    srfitNormalizeVector(a1);
    srfitCross(a1, a2, a0);
    srfitNormalizeVector(a0);
    for (int k = 0; k < 3; ++k)
        adMean[k] = mean[k];
    return iRc;
}

int srfitPrincipalAxes2D(int32_t nCap, int32_t n, const double* adPoints, double adMean[2], double adAxes[4])
{
    if (n < 1 || nCap < 1)
        return 1;
    const int32_t t = st_SampleStep(nCap, n);
    double mean[2] = {0.0, 0.0};
    int32_t nSample = 0;
    for (int32_t i = 0; i < n; i += t, ++nSample) {
        mean[0] += adPoints[2 * int64_t(i)];
        mean[1] += adPoints[2 * int64_t(i) + 1];
    }
    mean[0] /= nSample;
    mean[1] /= nSample;
    double s[4] = {};
    for (int32_t i = 0; i < n; i += t) {
        const double dx = adPoints[2 * int64_t(i)] - mean[0], dy = adPoints[2 * int64_t(i) + 1] - mean[1];
        s[0] += dx * dx;
        s[1] += dx * dy;
        s[3] += dy * dy;
    }
    s[2] = s[1];
    double values[2];
    int iRc = fs_EigenSym2(s, values, adAxes);
    if (iRc == 0)
        iRc = fs_SortEigenSym2(values, adAxes);
    adMean[0] = mean[0];
    adMean[1] = mean[1];
    return iRc;
}

// adMeanNormal must have unit length: it is compared with a cosine and copied unchanged as the z
// axis, while only a near-zero vector is refused. adAxes is written at the very end, so an error
// leaves it as it was.
int pntsCalcLocalFrame(int32_t n, const double* adPoints, const double* adNormals, const double adMeanNormal[3],
                       const double adCentroid[3], double adAxes[9])
{
    if (n < 1 || adPoints == nullptr || adNormals == nullptr)
        return 1;
    const double* m = adMeanNormal;
    if (srfitDot(m, m) < SRFIT_ZERO)
        return 2;
    SrfitWork<double> selPoints(3 * int64_t(n)), selNormals(3 * int64_t(n)), dev(n), sorted(n);
    for (int64_t i = 0; i < 3 * int64_t(n); ++i) {
        selPoints[i] = adPoints[i];
        selNormals[i] = adNormals[i];
    }
    int32_t nSel = n;
    double mean[3], axes[9];
    for (int k = 0;; ++k) {
        const int iRc = srfitPrincipalAxes3D(PNTS_SAMPLE_CAP, nSel, selPoints.Get(), mean, axes);
        if (iRc != 0)
            return iRc;
        // The sign of the plane's normal does not matter. After four rounds of dropping points the
        // fifth plane is taken as it is, which bounds the loop.
        if (std::fabs(srfitDot(axes + 6, m)) > st_PlaneCos || k == 4)
            break;
        for (int32_t i = 0; i < nSel; ++i) {
            dev[i] = 1.0 - std::fabs(srfitDot(selNormals.Get() + 3 * int64_t(i), m));
            sorted[i] = dev[i];
        }
        srfitHeapSort(nSel, sorted.Get());
        // With 10 points this is sorted[8], so at least 9 stay, ties included. The index is always
        // below nSel and the value itself passes the test, so the selection never becomes empty.
        const double tau = sorted[static_cast<int32_t>(0.8 * nSel)];
        int32_t nKept = 0;
        for (int32_t i = 0; i < nSel; ++i) {
            if (dev[i] > tau)
                continue;
            for (int c = 0; c < 3; ++c) {
                // Compacting in place works because nKept never runs ahead of i.
                selPoints[3 * int64_t(nKept) + c] = selPoints[3 * int64_t(i) + c];
                selNormals[3 * int64_t(nKept) + c] = selNormals[3 * int64_t(i) + c];
            }
            ++nKept;
        }
        nSel = nKept;
    }
    // The in-plane reference; when axis 1 lies along m, axis 0 serves (the
    // 2D principal direction below decides x either way).
    double e1[3], e2[3];
    srfitCross(axes + 3, m, e1);
    if (srfitNormalizeVector(e1) != 0) {
        srfitCross(axes, m, e1);
        srfitNormalizeVector(e1);
    }
    srfitCross(m, e1, e2);
    srfitNormalizeVector(e2);
    // All points take part again here, not just the selection, since x should follow the extent of
    // the whole cloud.
    SrfitWork<double> q(2 * int64_t(n));
    for (int32_t i = 0; i < n; ++i) {
        const double* p = adPoints + 3 * int64_t(i);
        const double d[3] = {p[0] - adCentroid[0], p[1] - adCentroid[1], p[2] - adCentroid[2]};
        q[2 * int64_t(i)] = srfitDot(d, e1);
        q[2 * int64_t(i) + 1] = srfitDot(d, e2);
    }
    double mean2[2], axes2[4];
    const int iRc = srfitPrincipalAxes2D(PNTS_SAMPLE_CAP, n, q.Get(), mean2, axes2);
    if (iRc != 0)
        return iRc;
    double x[3], y[3];
    for (int k = 0; k < 3; ++k)
        x[k] = axes2[0] * e1[k] + axes2[1] * e2[k];
    srfitNormalizeVector(x);
    // y is m cross x, which makes the rows x, y, m right-handed.
    srfitCross(m, x, y);
    srfitNormalizeVector(y);
    for (int k = 0; k < 3; ++k) {
        adAxes[k] = x[k];
        adAxes[3 + k] = y[k];
        adAxes[6 + k] = m[k];
    }
    return 0;
}
