#include "vuq_topology/illegal_face/ax_TempEdgeData.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

// Dense enough that a chord of a quarter circle stays within 1e-3 of it
// relative to the radius; slivers are judged at widths far above that.
constexpr int SAMPLES = 64;

std::vector<P3> st_Sample(const double adTol[3], NW_CURVE* pz)
{
    std::vector<P3> v;
    if (pz == nullptr || pz->knot == nullptr || pz->ncpnt < 2)
        return v;
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    for (int i = 0; i <= SAMPLES; ++i) {
        P3 p = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, t0 + (t1 - t0) * i / SAMPLES, pz, p.data(), nullptr, nullptr) == 0)
            v.push_back(p);
    }
    return v;
}

double st_SegDist(const P3& p, const P3& a, const P3& b)
{
    P3 d{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w{p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    double s = dd > 0 ? (w[0] * d[0] + w[1] * d[1] + w[2] * d[2]) / dd : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    return std::hypot(std::hypot(w[0] - s * d[0], w[1] - s * d[1]), w[2] - s * d[2]);
}

// Largest distance from the points of a to the polyline b.
double st_OneSided(const std::vector<P3>& a, const std::vector<P3>& b)
{
    double dMax = 0.0;
    for (const P3& p : a) {
        double dMin = 1e300;
        for (size_t i = 0; i + 1 < b.size(); ++i)
            dMin = std::min(dMin, st_SegDist(p, b[i], b[i + 1]));
        dMax = std::max(dMax, dMin);
    }
    return dMax;
}

double st_Hausdorff(const std::vector<P3>& a, const std::vector<P3>& b)
{
    if (a.size() < 2 || b.size() < 2)
        return 1e300;
    return std::max(st_OneSided(a, b), st_OneSided(b, a));
}

template <class T>
int st_Alloc(size_t n, T** pp)
{
    *pp = nullptr;
    if (n == 0)
        return 0;
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        return 1;
    *pp = static_cast<T*>(pv);
    return 0;
}

int st_SetBreakData(const char* acName, double dTol, int n1, const AX_SIDE_ENTRY* az1, int n2,
                    const AX_SIDE_ENTRY* az2, int* pbFound, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2,
                    int* pnRest, AX_ELEMENT*** pppzRest)
{
    if (pbFound == nullptr || pnPair == nullptr || ppz1 == nullptr || ppz2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    *pnPair = 0;
    *ppz1 = *ppz2 = nullptr;
    if (pnRest != nullptr)
        *pnRest = 0;
    if (pppzRest != nullptr)
        *pppzRest = nullptr;
    if (n1 < 0 || n2 < 0 || (n1 > 0 && az1 == nullptr) || (n2 > 0 && az2 == nullptr))
        return ax_Fail(acName, 2, "invalid input");
    const double adTol[3] = {1e-7, 1e-14, 1e-7};
    std::vector<std::vector<P3>> v1, v2;
    for (int i = 0; i < n1; ++i)
        v1.push_back(st_Sample(adTol, az1[i].pzCurve));
    for (int j = 0; j < n2; ++j)
        v2.push_back(st_Sample(adTol, az2[j].pzCurve));
    std::vector<int> vMate(static_cast<size_t>(n1), -1);
    std::vector<bool> vUsed(static_cast<size_t>(n2), false);
    std::vector<double> vDist(static_cast<size_t>(n1), -1.0);
    int nPair = 0;
    for (int i = 0; i < n1; ++i) {
        double dBest = dTol;
        for (int j = 0; j < n2; ++j) {
            if (vUsed[static_cast<size_t>(j)])
                continue;
            const double d = st_Hausdorff(v1[static_cast<size_t>(i)], v2[static_cast<size_t>(j)]);
            if (d <= dBest) {
                dBest = d;
                vMate[static_cast<size_t>(i)] = j;
            }
        }
        if (vMate[static_cast<size_t>(i)] >= 0) {
            vUsed[static_cast<size_t>(vMate[static_cast<size_t>(i)])] = true;
            ++nPair;
        }
    }
    TempEdgeData* pz1 = nullptr;
    TempEdgeData* pz2 = nullptr;
    AX_ELEMENT** ppzRest = nullptr;
    const size_t nRest = static_cast<size_t>(n1 + n2 - 2 * nPair);
    if (st_Alloc(static_cast<size_t>(nPair), &pz1) != 0 || st_Alloc(static_cast<size_t>(nPair), &pz2) != 0 ||
        (pppzRest != nullptr && st_Alloc(nRest, &ppzRest) != 0)) {
        ax_free(reinterpret_cast<void**>(&pz1));
        ax_free(reinterpret_cast<void**>(&pz2));
        return ax_Fail(acName, 11, "ax_calloc");
    }
    int k = 0, r = 0;
    auto fill = [](TempEdgeData& z, const AX_SIDE_ENTRY& e) {
        int iId = 0;
        z.pzElement = e.pzElement;
        z.iEdgeId = ax_storeidx(e.pzElement, &iId) == 0 ? iId : -1;
        z.iSign = e.iDirection == 1 ? 1 : -1;
        z.bCurveNotSet = e.pzCurve == nullptr ? 1 : 0;
        z.pzCurve = e.pzCurve;
        z.dDistance = -1.0;
    };
    for (int i = 0; i < n1; ++i) {
        const int j = vMate[static_cast<size_t>(i)];
        if (j >= 0) {
            fill(pz1[k], az1[i]);
            fill(pz2[k], az2[j]);
            ++k;
        } else if (ppzRest != nullptr) {
            ppzRest[r++] = az1[i].pzElement;
        }
    }
    for (int j = 0; j < n2; ++j)
        if (!vUsed[static_cast<size_t>(j)] && ppzRest != nullptr)
            ppzRest[r++] = az2[j].pzElement;
    *pbFound = nPair > 0 ? 1 : 0;
    *pnPair = nPair;
    *ppz1 = pz1;
    *ppz2 = pz2;
    if (pnRest != nullptr)
        *pnRest = static_cast<int>(nRest);
    if (pppzRest != nullptr)
        *pppzRest = ppzRest;
    return 0;
}

} // namespace

int ax_SetBreakData(double dTol, int iKind, int n1, const AX_SIDE_ENTRY* az1, int n2, const AX_SIDE_ENTRY* az2,
                    int iOption, int* pbFound, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2, int* pnRest,
                    AX_ELEMENT*** pppzRest)
{
    (void)iKind;
    (void)iOption;
    return st_SetBreakData("ax_SetBreakData", dTol, n1, az1, n2, az2, pbFound, pnPair, ppz1, ppz2, pnRest,
                           pppzRest);
}

int ax_SetBreakDataUvc(double dTol, int iKind, int n1, const AX_SIDE_ENTRY* az1, int n2, const AX_SIDE_ENTRY* az2,
                       int iOption, int* pbFound, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2,
                       int* pnRest, AX_ELEMENT*** pppzRest)
{
    (void)iKind;
    (void)iOption;
    return st_SetBreakData("ax_SetBreakDataUvc", dTol, n1, az1, n2, az2, pbFound, pnPair, ppz1, ppz2, pnRest,
                           pppzRest);
}

int ax_CheckOnNbs4SliverFace(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int bOnlyOnePair,
                             int* pbWithin, double* pdDistance)
{
    (void)bOnlyOnePair;
    if (adTol == nullptr || pzA == nullptr || pzB == nullptr || pbWithin == nullptr)
        return ax_Fail("ax_CheckOnNbs4SliverFace", 1, "NULL pointer");
    const double d = st_Hausdorff(st_Sample(adTol, pzA), st_Sample(adTol, pzB));
    *pbWithin = d <= dTol ? 1 : 0;
    if (pdDistance != nullptr)
        *pdDistance = d;
    return 0;
}

int ax_GetParameter2DivideClosedEdge(const double adTol[3], NW_CURVE* pzCurve, double* pdParam, double* pdDistance)
{
    const char* acName = "ax_GetParameter2DivideClosedEdge";
    if (adTol == nullptr || pzCurve == nullptr || pdParam == nullptr || pzCurve->knot == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const double t0 = pzCurve->knot[pzCurve->mord - 1], t1 = pzCurve->knot[pzCurve->ncpnt];
    P3 s = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, t0, pzCurve, s.data(), nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_gtptvc");
    auto dist = [&](double t) {
        P3 p = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, t, pzCurve, p.data(), nullptr, nullptr) != 0)
            return -1.0;
        return std::hypot(std::hypot(p[0] - s[0], p[1] - s[1]), p[2] - s[2]);
    };
    int iBest = 0;
    double dBest = -1.0;
    for (int i = 0; i <= SAMPLES; ++i) {
        const double d = dist(t0 + (t1 - t0) * i / SAMPLES);
        if (d > dBest) {
            dBest = d;
            iBest = i;
        }
    }
    // Golden-section refinement between the neighbours of the best sample.
    double a = t0 + (t1 - t0) * std::max(0, iBest - 1) / SAMPLES;
    double b = t0 + (t1 - t0) * std::min(SAMPLES, iBest + 1) / SAMPLES;
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int k = 0; k < 60 && b - a > adTol[1]; ++k) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (dist(c) > dist(d))
            b = d;
        else
            a = c;
    }
    *pdParam = 0.5 * (a + b);
    if (pdDistance != nullptr)
        *pdDistance = std::max(dBest, dist(*pdParam));
    return 0;
}

int ax_CheckRemovableOneNbc4SliverFace(const double adTol[3], double dTol, NW_CURVE* pzCurve, int* pbCollapse)
{
    const char* acName = "ax_CheckRemovableOneNbc4SliverFace";
    if (adTol == nullptr || pzCurve == nullptr || pbCollapse == nullptr || pzCurve->knot == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbCollapse = 0;
    double tm = 0.0;
    if (ax_GetParameter2DivideClosedEdge(adTol, pzCurve, &tm, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_GetParameter2DivideClosedEdge");
    const double t0 = pzCurve->knot[pzCurve->mord - 1], t1 = pzCurve->knot[pzCurve->ncpnt];
    std::vector<P3> vA, vB;
    for (int i = 0; i <= SAMPLES; ++i) {
        P3 p = {0, 0, 0}, q = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, t0 + (tm - t0) * i / SAMPLES, pzCurve, p.data(), nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, tm + (t1 - tm) * i / SAMPLES, pzCurve, q.data(), nullptr, nullptr) != 0)
            return ax_Fail(acName, 3, "ax_gtptvc");
        vA.push_back(p);
        vB.push_back(q);
    }
    *pbCollapse = st_Hausdorff(vA, vB) <= dTol ? 1 : 0;
    return 0;
}

int ax_FreeTempEdgeData(int nRecord, TempEdgeData** ppz)
{
    (void)nRecord;  // the curves are borrowed from the elements
    if (ppz == nullptr)
        return 1;
    ax_free(reinterpret_cast<void**>(ppz));
    return 0;
}

int ax_FreeTempUvcData(int nRecord, TempEdgeData** ppz)
{
    return ax_FreeTempEdgeData(nRecord, ppz);
}
