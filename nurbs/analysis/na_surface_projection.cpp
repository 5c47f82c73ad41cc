#include "nurbs/analysis/na_surface_projection.h"

#include "nurbs/analysis/na_sample_grid.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace na;

namespace {

// ---- start-value search ----------------------------------------------------

struct Best {
    double S[3] = {0.0, 0.0, 0.0};
    double u = 0.0;
    double v = 0.0;
    double d = -1.0;
};

// At most ten break intervals a direction: 6 * 10 + 1 level-1 values, of
// which the 59 inner ones are sampled.
constexpr int kMaxIntervals = 10;
constexpr int kMaxValues = 6 * kMaxIntervals + 1;
constexpr int kMaxSampled = kMaxValues - 2;
constexpr int64_t kGridDoubles = static_cast<int64_t>(kMaxSampled) * kMaxSampled * 4;

// Fixed-size value list; push_back refuses to run past the end.
struct Values {
    double a[kMaxValues];
    int n = 0;
    void clear() { n = 0; }
    bool push_back(double d)
    {
        if (n >= kMaxValues)
            return false;
        a[n++] = d;
        return true;
    }
    double back() const { return a[n - 1]; }
    int size() const { return n; }
    const double* data() const { return a; }
    double operator[](int i) const { return a[i]; }
};

// Break values of one direction over its whole knot vector. 0; 2 no knot
// interval longer than p; 3 more distinct knots than intervals + 1.
int Breaks(const double* K, int32_t nKnot, double p, Values& vBreak)
{
    int n = 0;
    for (int32_t i = 1; i < nKnot; ++i)
        n += K[i - 1] < K[i] - p ? 1 : 0;
    if (n == 0)
        return 2;
    vBreak.clear();
    const double a = K[0], b = K[nKnot - 1], d = b - a;
    if (n >= kMaxIntervals) {
        for (double f : {0.0, 0.06, 0.17, 0.28, 0.39, 0.5, 0.61, 0.72, 0.83, 0.94})
            vBreak.push_back(a + d * f);
        vBreak.push_back(b);
    } else if (n <= 2) {
        for (double f : {0.0, 0.33, 0.67})
            vBreak.push_back(a + d * f);
        vBreak.push_back(b);
    } else {
        // Knots closer than p to the last kept one chain past the interval
        // count when they cluster: that is refused, not written past the list.
        vBreak.push_back(a);
        for (int32_t i = 1; i < nKnot; ++i) {
            if (K[i] - vBreak.back() > p) {
                if (vBreak.size() >= n + 1)
                    return 3;
                vBreak.push_back(K[i]);
            }
        }
    }
    return 0;
}

// Six values per break interval and the last break (6 n + 1 values).
void LevelOne(const Values& vBreak, Values& vFull)
{
    vFull.clear();
    for (int i = 0; i + 1 < vBreak.size(); ++i) {
        const double c = vBreak[i], h = vBreak[i + 1] - vBreak[i];
        for (double f : {0.0, 0.05, 0.25, 0.5, 0.75, 0.95})
            vFull.push_back(c + h * f);
    }
    vFull.push_back(vBreak.back());
}

// Values between the neighbours G and E of F at quarter (eighth) steps.
void FineList(double G, double F, double E, bool bRational, Values& vFine)
{
    const int m = bRational ? 8 : 4;
    vFine.clear();
    for (int k = 0; k < m; ++k)
        vFine.push_back(G + (F - G) * k / m);
    for (int k = 0; k < m; ++k)
        vFine.push_back(F + (E - F) * k / m);
    vFine.push_back(E);
}

struct Grid {
    double adPair[2] = {0.0, 0.0};
    std::vector<double> vOut;
    std::vector<double> vWork;
};

// Samples every (u, v) pair through the sample generator and visits them v
// outer, u inner; a sample replaces the best only when strictly nearer. The
// positions of a winner go to piU, piV. 0; 7 the generator failed; 11 a
// weight below undflw.
// A sample's point and its distance to P.
using SampleRecord = std::array<double, 4>;

// With pvRecord every sample's record is kept, and bRingApart leaves the
// first and last row and column out of the best.
int Sample(Grid& g, const NF_SURFACE* pzSrf, const double* P, const double* au, int nu, const double* av, int nv,
           Best& best, int* piU = nullptr, int* piV = nullptr, std::vector<SampleRecord>* pvRecord = nullptr,
           bool bRingApart = false)
{
    if (pvRecord != nullptr)
        pvRecord->assign(static_cast<size_t>(nu) * nv, SampleRecord{});
    if (nfGenerateSamplePointInSurf(g.adPair, 1, pzSrf, nu, au, nv, av, g.vWork.data(),
                                    static_cast<int64_t>(g.vWork.size()), g.vOut.data()) != 0)
        return 7;
    for (int j = 0; j < nv; ++j) {
        for (int i = 0; i < nu; ++i) {
            const double* q = g.vOut.data() + (static_cast<size_t>(i) * nv + j) * 4;
            if (std::fabs(q[3]) < g.adPair[1])
                return 11;
            const double S[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
            const double d = P != nullptr ? Dist(S, P) : 0.0;
            if (pvRecord != nullptr)
                (*pvRecord)[static_cast<size_t>(j) * nu + i] = {S[0], S[1], S[2], d};
            if (bRingApart && (i == 0 || j == 0 || i + 1 == nu || j + 1 == nv))
                continue;
            if (best.d < 0.0 || d < best.d) {
                Copy3(best.S, S);
                best.u = au[i];
                best.v = av[j];
                best.d = d;
                if (piU != nullptr)
                    *piU = i;
                if (piV != nullptr)
                    *piV = j;
            }
        }
    }
    return 0;
}

int FailStat(int iCode, const char* acComment)
{
    erPush("nfStatPt", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

int FailSample(int iCode)
{
    return FailStat(iCode, iCode == 11 ? "zeto weight" : "err in nfGenerateSamplePointInSurf()");
}

// The samples of an nu x nv grid (v outer, u inner) that are no farther
// than any of their neighbours, but for the one at (iSkipU, iSkipV): up to
// nMax of them, nearest first, as (u, v, d, lower bound). The lower bound
// is the distance less one and a half times the farthest neighbour's point:
// no point of the surface round the sample comes nearer.
void LocalMinima(const std::vector<SampleRecord>& vRecord, const double* au, int nu, const double* av, int nv,
                 int iSkipU, int iSkipV, int nMax, std::vector<std::array<double, 4>>& vMin)
{
    vMin.clear();
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const SampleRecord& r = vRecord[static_cast<size_t>(j) * nu + i];
            if (i == iSkipU && j == iSkipV)
                continue;
            const auto ForNeighbours = [&](const auto& fn) {
                for (int jj = std::max(0, j - 1); jj <= std::min(nv - 1, j + 1); ++jj)
                    for (int ii = std::max(0, i - 1); ii <= std::min(nu - 1, i + 1); ++ii)
                        if (ii != i || jj != j)
                            fn(vRecord[static_cast<size_t>(jj) * nu + ii]);
            };
            bool bMin = true;
            ForNeighbours([&](const SampleRecord& q) { bMin = bMin && r[3] <= q[3]; });
            if (!bMin)
                continue;
            double dReach = 0.0;
            ForNeighbours([&](const SampleRecord& q) { dReach = std::max(dReach, Dist(r.data(), q.data())); });
            vMin.push_back({au[i], av[j], r[3], std::max(0.0, r[3] - 1.5 * dReach)});
        }
    std::stable_sort(vMin.begin(), vMin.end(),
                     [](const std::array<double, 4>& a, const std::array<double, 4>& b) { return a[2] < b[2]; });
    if (static_cast<int>(vMin.size()) > nMax)
        vMin.resize(static_cast<size_t>(nMax));
}

// The search of st_nfStatPt; with pvMin, also the other local minima of
// the level-1 samples (LocalMinima).
int StatPt(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0, double* pdD0,
           int nMaxMin, std::vector<std::array<double, 4>>* pvMin)
{
    if (pzSrf == nullptr)
        return FailStat(1, "illegal inputs ( srfp == NULL )");
    const ZB_TOL* pzTol = zbGetThreadTol();
    const double p = zbGetPrmTol();  // distinct knots differ by more than this
    Values vuBreak, vvBreak;
    int iRc = Breaks(pzSrf->uknot, pzSrf->uord + pzSrf->ucpnt, p, vuBreak);
    if (iRc == 0) {
        iRc = Breaks(pzSrf->vknot, pzSrf->vord + pzSrf->vcpnt, p, vvBreak);
        if (iRc == 3)
            iRc = 4;
    }
    if (iRc == 2)
        return FailStat(2, "surf. parametric degen ?");
    if (iRc != 0)
        return FailStat(iRc, "memory allocation error");
    Values vuFull, vvFull;
    LevelOne(vuBreak, vuFull);
    LevelOne(vvBreak, vvFull);
    Grid g;
    g.adPair[0] = pzTol->pnttol;
    // Some callers search before any tolerance is set; with an underflow
    // tolerance of 0 a value on a patch border would belong to no patch.
    g.adPair[1] = pzTol->undflw > 0.0 ? pzTol->undflw : 1e-12;
    // The level-1 samples leave out the range ends, where a foot on an edge
    // or in a corner lies: for the local minima the ring of samples on the
    // four edges is taken in the same pass, apart from the best.
    const bool bRing = pvMin != nullptr;
    const int64_t nDoubles = bRing ? static_cast<int64_t>(kMaxValues) * kMaxValues * 4 : kGridDoubles;
    if (!zb::Resize(g.vOut, static_cast<size_t>(nDoubles)))
        return FailStat(5, "memory allocation error");
    if (!zb::Resize(g.vWork, static_cast<size_t>(nDoubles)))
        return FailStat(6, "memory allocation error");
    Best best;
    int iu = 0, iv = 0;
    std::vector<SampleRecord> vRecord;
    const int r = bRing ? Sample(g, pzSrf, adPnt, vuFull.data(), vuFull.size(), vvFull.data(), vvFull.size(), best,
                                 &iu, &iv, &vRecord, true)
                        : Sample(g, pzSrf, adPnt, vuFull.data() + 1, vuFull.size() - 2, vvFull.data() + 1,
                                 vvFull.size() - 2, best, &iu, &iv);
    if (r != 0)
        return FailSample(r);
    if (best.d < 0.0)
        return FailStat(8, "pnt too far from surface");
    // Positions in the full lists, whose ends serve as neighbours.
    if (bRing) {
        LocalMinima(vRecord, vuFull.data(), vuFull.size(), vvFull.data(), vvFull.size(), iu, iv, nMaxMin, *pvMin);
    } else {
        ++iu;
        ++iv;
    }
    Values vuFine, vvFine;
    const bool bRatU = pzSrf->uratflg != 0, bRatV = pzSrf->vratflg != 0;
    FineList(vuFull[iu - 1], vuFull[iu], vuFull[iu + 1], bRatU, vuFine);
    FineList(vvFull[iv - 1], vvFull[iv], vvFull[iv + 1], bRatV, vvFine);
    // Level 2: the even inner positions of the fine lists.
    Values vu2, vv2;
    for (int k = 2; k + 2 < vuFine.size(); k += 2)
        vu2.push_back(vuFine[k]);
    for (int k = 2; k + 2 < vvFine.size(); k += 2)
        vv2.push_back(vvFine[k]);
    int ju = -1, jv = -1;
    if (const int r = Sample(g, pzSrf, adPnt, vu2.data(), vu2.size(), vv2.data(), vv2.size(), best, &ju, &jv))
        return FailSample(r);
    // Level 3: 3 x 3 fine values round the best level-2 position (that of F
    // when level 2 found nothing nearer).
    const int cu = ju >= 0 ? 2 + 2 * ju : vuFine.size() / 2;
    const int cv = jv >= 0 ? 2 + 2 * jv : vvFine.size() / 2;
    const double au3[3] = {vuFine[cu - 1], vuFine[cu], vuFine[cu + 1]};
    const double av3[3] = {vvFine[cv - 1], vvFine[cv], vvFine[cv + 1]};
    if (const int r = Sample(g, pzSrf, adPnt, au3, 3, av3, 3, best))
        return FailSample(r);
    Copy3(adS0, best.S);
    Put(pdU0, best.u);
    Put(pdV0, best.v);
    Put(pdD0, best.d);
    return 0;
}

} // namespace

extern "C" {

int st_nfStatPt(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                double* pdD0)
{
    return StatPt(pzSrf, adPnt, adS0, pdU0, pdV0, pdD0, 0, nullptr);
}

int st_nfStatPtStarts(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                      double* pdD0, int32_t nMax, double* adU, double* adV, double* adLow, int32_t* pnStart)
{
    if (pnStart == nullptr || nMax < 0 || (nMax > 0 && (adU == nullptr || adV == nullptr || adLow == nullptr)))
        return FailStat(1, "illegal inputs ( srfp == NULL )");
    *pnStart = 0;
    std::vector<std::array<double, 4>> vMin;
    if (const int iRc = StatPt(pzSrf, adPnt, adS0, pdU0, pdV0, pdD0, nMax, &vMin))
        return iRc;
    for (const auto& m : vMin) {
        adU[*pnStart] = m[0];
        adV[*pnStart] = m[1];
        adLow[*pnStart] = m[3];
        ++*pnStart;
    }
    return 0;
}

int nfStatPt(NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0, double* pdD0)
{
    if (pzSrf == nullptr)
        return FailStat(1, "srfp == NULL");
    if (pzSrf->uratflg == -1 || pzSrf->vratflg == -1) {
        // Weights are judged against the parameter tolerance: a weight that
        // differs from 1 by rounding leaves the surface non-rational.
        const ZB_TOL zTol = {zbGetPntTol(), zbGetPrmTol(), zbGetFitTol()};
        if (nfStRatF(&zTol, pzSrf) != 0)
            return FailStat(51, "err in nfSfRatF()");
    }
    if (st_nfStatPt(pzSrf, adPnt, adS0, pdU0, pdV0, pdD0) != 0)
        return FailStat(11, "err in st_nfStatPt()");
    return 0;
}

} // extern "C"
