#include "vuq_apx/ax_RemoveKnotsFromCurve.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using P4 = std::array<double, 4>;

struct Spline {
    int k = 0;                 // order
    std::vector<double> vKnot; // n + k
    std::vector<P4> vPoint;    // homogeneous (x w, y w, z w, w)
};

P4 Lerp(const P4& a, const P4& b, double s, double t)
{
    return {s * a[0] + t * b[0], s * a[1] + t * b[1], s * a[2] + t * b[2], s * a[3] + t * b[3]};
}

// One occurrence of the knot at index r (the last of its run of s) taken
// out of the spline; false when the equations break down.
bool RemoveOnce(const Spline& z, int r, int s, Spline* pzOut)
{
    const int p = z.k - 1, n = static_cast<int>(z.vPoint.size());
    const double u = z.vKnot[r];
    const int first = r - p, last = r - s, off = first - 1;
    if (first < 1 || last + 1 >= n || last < first - 1)
        return false;
    std::vector<P4> vTemp(static_cast<size_t>(last - off + 2));
    vTemp[0] = z.vPoint[off];
    vTemp[last + 1 - off] = z.vPoint[last + 1];
    int i = first, j = last, ii = 1, jj = last - off;
    while (j - i > 0) {
        const double dI = z.vKnot[i + p + 1] - z.vKnot[i], dJ = z.vKnot[j + p + 1] - z.vKnot[j];
        if (dI <= 0.0 || dJ <= 0.0)
            return false;
        const double ai = (u - z.vKnot[i]) / dI, aj = (u - z.vKnot[j]) / dJ;
        if (ai == 0.0 || aj == 1.0)
            return false;
        vTemp[ii] = Lerp(z.vPoint[i], vTemp[ii - 1], 1.0 / ai, -(1.0 - ai) / ai);
        vTemp[jj] = Lerp(z.vPoint[j], vTemp[jj + 1], 1.0 / (1.0 - aj), -aj / (1.0 - aj));
        ++i, ++ii, --j, --jj;
    }
    Spline zNew = z;
    for (i = first, j = last; j - i > 0; ++i, --j) {
        zNew.vPoint[i] = vTemp[i - off];
        zNew.vPoint[j] = vTemp[j - off];
    }
    zNew.vKnot.erase(zNew.vKnot.begin() + r);
    const int fout = (2 * r - s - p) / 2;
    zNew.vPoint.erase(zNew.vPoint.begin() + fout);
    for (const P4& q : zNew.vPoint)
        if (!(q[3] > 0.0))
            return false;
    *pzOut = std::move(zNew);
    return true;
}

NW_CURVE* Build(const Spline& z, int32_t iDim, int32_t iRational)
{
    std::vector<double> v;
    for (const P4& q : z.vPoint)
        v.insert(v.end(), q.begin(), q.end());
    NW_CURVE* pz = nullptr;
    if (nwStNURB2(z.k, static_cast<int32_t>(z.vPoint.size()), v.data(), z.vKnot.data(), iDim, iRational, &pz) != 0)
        return nullptr;
    return pz;
}

// The largest distance between the two curves at the same parameters,
// sampled over every span of the original; negative when evaluation fails.
double Deviation(const ZB_TOL& zTol, const NW_CURVE* pzA, const std::vector<double>& vKnot, const NW_CURVE* pzB)
{
    double dMax = 0.0;
    const int nSample = 16;
    for (size_t i = 0; i + 1 < vKnot.size(); ++i) {
        if (!(vKnot[i + 1] > vKnot[i]))
            continue;
        for (int m = 0; m <= nSample; ++m) {
            const double t = vKnot[i] + (vKnot[i + 1] - vKnot[i]) * m / nSample;
            double a[3], b[3];
            if (nwGtPtVc(&zTol, 0, t, pzA, a, nullptr, nullptr) != 0 ||
                nwGtPtVc(&zTol, 0, t, pzB, b, nullptr, nullptr) != 0)
                return -1.0;
            dMax = std::fmax(dMax, std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                             (a[2] - b[2]) * (a[2] - b[2])));
        }
    }
    return dMax;
}

} // namespace

int ax_RemoveKnotsFromCurve(const double adTol[3], const NW_CURVE* pzCurve, int* pnRemoved, NW_CURVE** ppzResult)
{
    static const char* const NAME = "ax_RemoveKnotsFromCurve";
    if (adTol == nullptr || pzCurve == nullptr || pnRemoved == nullptr || ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnRemoved = 0;
    *ppzResult = nullptr;
    int32_t k = 0, n = 0, nKnot = 0;
    if (nwGetInt(pzCurve, &k, &n, &nKnot) != 0 || k < 2 || n < k || nKnot != n + k)
        return ax_Fail(NAME, 2, "nwGetInt");
    std::vector<double> vFlat(4 * static_cast<size_t>(n));
    Spline z;
    z.k = k;
    z.vKnot.resize(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, vFlat.data(), z.vKnot.data()) != 0)
        return ax_Fail(NAME, 2, "nwGetDbl");
    for (int i = 0; i < n; ++i)
        z.vPoint.push_back({vFlat[4 * i], vFlat[4 * i + 1], vFlat[4 * i + 2], vFlat[4 * i + 3]});
    const std::vector<double> vOriginalKnot = z.vKnot;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};

    // Each interior knot in turn, as often as it goes.
    int nRemoved = 0;
    for (int r = k; r < static_cast<int>(z.vPoint.size());) {
        int last = r;
        while (last + 1 < static_cast<int>(z.vPoint.size()) && z.vKnot[last + 1] - z.vKnot[r] <= adTol[1])
            ++last;
        const int s = last - r + 1;
        Spline zTry;
        bool bGone = false;
        if (RemoveOnce(z, last, s, &zTry)) {
            NW_CURVE* pzTry = Build(zTry, pzCurve->dim, pzCurve->ratflg);
            if (pzTry != nullptr) {
                int32_t nKeep = 0;
                erGetNum(&nKeep);
                const double d = Deviation(zTol, pzCurve, vOriginalKnot, pzTry);
                erClearTo(nKeep);
                nwFreNbs(&pzTry);
                if (d >= 0.0 && d <= adTol[2]) {
                    z = std::move(zTry);
                    ++nRemoved;
                    bGone = true;
                }
            }
        }
        if (!bGone)
            r = last + 1;
    }
    if (nRemoved == 0)
        return 0;
    NW_CURVE* pzNew = Build(z, pzCurve->dim, pzCurve->ratflg);
    if (pzNew == nullptr)
        return ax_Fail(NAME, 2, "nwStNURB2");
    *pnRemoved = nRemoved;
    *ppzResult = pzNew;
    return 0;
}
