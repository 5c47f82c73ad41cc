#include "nurbs/analysis/na_surface_projection.h"

#include "nurbs/analysis/na_sample_grid.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_surface_projection_start.h"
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
#include <new>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
// Levels 2 and 3 sample at most 7 x 7 values (eighth steps).
constexpr int64_t kRefineDoubles = 8 * 8 * 4;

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

// Break values of one direction over its whole knot vector. NA_START_OK;
// NA_START_NO_INTERVAL; NA_START_U_KNOTS more distinct knots than
// intervals + 1.
int Breaks(const double* K, int32_t nKnot, double p, Values& vBreak)
{
    int n = 0;
    for (int32_t i = 1; i < nKnot; ++i)
        n += K[i - 1] < K[i] - p ? 1 : 0;
    if (n == 0)
        return NA_START_NO_INTERVAL;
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
                    return NA_START_U_KNOTS;
                vBreak.push_back(K[i]);
            }
        }
    }
    return NA_START_OK;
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

// The level-1 values of both directions, range ends included. NA_START_OK,
// NA_START_NO_INTERVAL, NA_START_U_KNOTS or NA_START_V_KNOTS.
int LevelOneValues(const NF_SURFACE* pzSrf, double p, Values& vuFull, Values& vvFull)
{
    Values vuBreak, vvBreak;
    int iRc = Breaks(pzSrf->uknot, pzSrf->uord + pzSrf->ucpnt, p, vuBreak);
    if (iRc == NA_START_OK) {
        iRc = Breaks(pzSrf->vknot, pzSrf->vord + pzSrf->vcpnt, p, vvBreak);
        if (iRc == NA_START_U_KNOTS)
            iRc = NA_START_V_KNOTS;
    }
    if (iRc != NA_START_OK)
        return iRc;
    LevelOne(vuBreak, vuFull);
    LevelOne(vvBreak, vvFull);
    return NA_START_OK;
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

// Samples every (u, v) pair through the sample generator (nBuf doubles of
// work space and output) and visits them v outer, u inner; a sample
// replaces the best only when strictly nearer. The positions of a winner go
// to piU, piV. NA_START_OK, NA_START_SAMPLER or NA_START_ZERO_WEIGHT.
int Sample(const double* adPair, const NF_SURFACE* pzSrf, const double* P, const double* au, int nu,
           const double* av, int nv, double* adWork, double* adOut, int64_t nBuf, Best& best, int* piU, int* piV)
{
    if (nfGenerateSamplePointInSurf(adPair, 1, pzSrf, nu, au, nv, av, adWork, nBuf, adOut) != 0)
        return NA_START_SAMPLER;
    for (int j = 0; j < nv; ++j) {
        for (int i = 0; i < nu; ++i) {
            const double* q = adOut + (static_cast<size_t>(i) * nv + j) * 4;
            if (std::fabs(q[3]) < adPair[1])
                return NA_START_ZERO_WEIGHT;
            const double S[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
            const double d = Dist(S, P);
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
    return NA_START_OK;
}

// Levels 2 and 3 round the level-1 value au[iu], av[iv] (whose neighbours
// in the full lists bound them): the even inner positions of the fine
// lists, then 3 x 3 fine values round the best level-2 position (that of
// the level-1 value when level 2 found nothing nearer).
int Refine(const double* adPair, const NF_SURFACE* pzSrf, const double* P, const double* au, int iu,
           const double* av, int iv, Best& best)
{
    Values vuFine, vvFine;
    FineList(au[iu - 1], au[iu], au[iu + 1], pzSrf->uratflg != 0, vuFine);
    FineList(av[iv - 1], av[iv], av[iv + 1], pzSrf->vratflg != 0, vvFine);
    Values vu2, vv2;
    for (int k = 2; k + 2 < vuFine.size(); k += 2)
        vu2.push_back(vuFine[k]);
    for (int k = 2; k + 2 < vvFine.size(); k += 2)
        vv2.push_back(vvFine[k]);
    double adOut[kRefineDoubles], adWork[kRefineDoubles];
    int ju = -1, jv = -1;
    if (const int r = Sample(adPair, pzSrf, P, vu2.data(), vu2.size(), vv2.data(), vv2.size(), adWork, adOut,
                             kRefineDoubles, best, &ju, &jv))
        return r;
    const int cu = ju >= 0 ? 2 + 2 * ju : vuFine.size() / 2;
    const int cv = jv >= 0 ? 2 + 2 * jv : vvFine.size() / 2;
    const double au3[3] = {vuFine[cu - 1], vuFine[cu], vuFine[cu + 1]};
    const double av3[3] = {vvFine[cv - 1], vvFine[cv], vvFine[cv + 1]};
    return Sample(adPair, pzSrf, P, au3, 3, av3, 3, adWork, adOut, kRefineDoubles, best, nullptr, nullptr);
}

// The distance of the grid's point (i, j) to its farthest neighbour's.
double Reach(const StartGrid& g, int i, int j)
{
    const int nu = static_cast<int>(g.vu.size()), nv = static_cast<int>(g.vv.size());
    const size_t k = static_cast<size_t>(j) * nu + i;
    const double r[3] = {g.vX[k], g.vY[k], g.vZ[k]};
    double dReach = 0.0;
    for (int jj = std::max(0, j - 1); jj <= std::min(nv - 1, j + 1); ++jj)
        for (int ii = std::max(0, i - 1); ii <= std::min(nu - 1, i + 1); ++ii)
            if (ii != i || jj != j) {
                const size_t m = static_cast<size_t>(jj) * nu + ii;
                const double q[3] = {g.vX[m], g.vY[m], g.vZ[m]};
                dReach = std::max(dReach, Dist(r, q));
            }
    return dReach;
}

// The distances of P to the grid's points, as Dist gives them, into adDist
// (one entry more than the grid has samples).
void Distances(const StartGrid& g, const double* P, double* adDist)
{
    const size_t n = g.vX.size();
    const double* x = g.vX.data();
    const double* y = g.vY.data();
    const double* z = g.vZ.data();
#ifdef __SSE2__
    const __m128d px = _mm_set1_pd(P[0]), py = _mm_set1_pd(P[1]), pz = _mm_set1_pd(P[2]);
    for (size_t k = 0; k + 1 < n; k += 2) {
        const __m128d dx = _mm_sub_pd(_mm_loadu_pd(x + k), px);
        const __m128d dy = _mm_sub_pd(_mm_loadu_pd(y + k), py);
        const __m128d dz = _mm_sub_pd(_mm_loadu_pd(z + k), pz);
        const __m128d s = _mm_add_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)), _mm_mul_pd(dz, dz));
        _mm_storeu_pd(adDist + k, _mm_sqrt_pd(s));
    }
    if (n % 2 != 0) {
        const double q[3] = {x[n - 1], y[n - 1], z[n - 1]};
        adDist[n - 1] = Dist(q, P);
    }
#else
    for (size_t k = 0; k < n; ++k) {
        const double q[3] = {x[k], y[k], z[k]};
        adDist[k] = Dist(q, P);
    }
#endif
}

// The grid samples that are no farther than any of their neighbours, but
// for the one at (iSkipU, iSkipV): up to nMax of them, nearest first, as
// (u, v, d, lower bound). The lower bound is the distance less one and a
// half times the reach: no point of the surface round the sample comes
// nearer.
void LocalMinima(const StartGrid& g, const double* adDist, int iSkipU, int iSkipV, int nMax,
                 std::vector<std::array<double, 4>>& vMin)
{
    const int nu = static_cast<int>(g.vu.size()), nv = static_cast<int>(g.vv.size());
    vMin.clear();
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            if (i == iSkipU && j == iSkipV)
                continue;
            const double d = adDist[static_cast<size_t>(j) * nu + i];
            bool bMin = true;
            for (int jj = std::max(0, j - 1); bMin && jj <= std::min(nv - 1, j + 1); ++jj)
                for (int ii = std::max(0, i - 1); ii <= std::min(nu - 1, i + 1); ++ii)
                    if ((ii != i || jj != j) && !(d <= adDist[static_cast<size_t>(jj) * nu + ii])) {
                        bMin = false;
                        break;
                    }
            if (!bMin)
                continue;
            const double dReach = g.vReach.empty() ? Reach(g, i, j) : g.vReach[static_cast<size_t>(j) * nu + i];
            vMin.push_back({g.vu[i], g.vv[j], d, std::max(0.0, d - 1.5 * dReach)});
        }
    std::stable_sort(vMin.begin(), vMin.end(),
                     [](const std::array<double, 4>& a, const std::array<double, 4>& b) { return a[2] < b[2]; });
    if (static_cast<int>(vMin.size()) > nMax)
        vMin.resize(static_cast<size_t>(nMax));
}

int FailStat(int iCode, const char* acComment)
{
    erPush("nfStatPt", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

int FailStart(int iCode)
{
    switch (iCode) {
    case NA_START_BAD_INPUT:
        return FailStat(iCode, "illegal inputs ( srfp == NULL )");
    case NA_START_NO_INTERVAL:
        return FailStat(iCode, "surf. parametric degen ?");
    case NA_START_SAMPLER:
        return FailStat(iCode, "err in nfGenerateSamplePointInSurf()");
    case NA_START_NOTHING_NEAR:
        return FailStat(iCode, "pnt too far from surface");
    case NA_START_ZERO_WEIGHT:
        return FailStat(iCode, "zeto weight");
    default:
        return FailStat(iCode, "memory allocation error");
    }
}

// The search of st_nfStatPt: the inner level-1 samples, then levels 2
// and 3 round the nearest.
int StatPt(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0, double* pdD0)
{
    if (pzSrf == nullptr || adPnt == nullptr || adS0 == nullptr)
        return FailStart(NA_START_BAD_INPUT);
    const StartTolerances zTol = GetStartTolerances();
    Values vuFull, vvFull;
    if (const int iRc = LevelOneValues(pzSrf, zTol.dPrm, vuFull, vvFull))
        return FailStart(iRc);
    std::vector<double> vOut, vWork;
    if (!zb::Resize(vOut, static_cast<size_t>(kGridDoubles)))
        return FailStart(NA_START_NO_MEMORY);
    if (!zb::Resize(vWork, static_cast<size_t>(kGridDoubles)))
        return FailStart(NA_START_NO_WORK);
    Best best;
    int iu = 0, iv = 0;
    if (const int r = Sample(zTol.adPair, pzSrf, adPnt, vuFull.data() + 1, vuFull.size() - 2, vvFull.data() + 1,
                             vvFull.size() - 2, vWork.data(), vOut.data(), kGridDoubles, best, &iu, &iv))
        return FailStart(r);
    if (best.d < 0.0)
        return FailStart(NA_START_NOTHING_NEAR);
    // Positions in the full lists, whose ends serve as neighbours.
    if (const int r = Refine(zTol.adPair, pzSrf, adPnt, vuFull.data(), iu + 1, vvFull.data(), iv + 1, best))
        return FailStart(r);
    Copy3(adS0, best.S);
    Put(pdU0, best.u);
    Put(pdV0, best.v);
    Put(pdD0, best.d);
    return 0;
}

} // namespace

namespace na {

StartTolerances GetStartTolerances()
{
    const ZB_TOL* pzTol = zbGetThreadTol();
    // Some callers search before any tolerance is set; with an underflow
    // tolerance of 0 a value on a patch border would belong to no patch.
    return {{pzTol->pnttol, pzTol->undflw > 0.0 ? pzTol->undflw : 1e-12}, zbGetPrmTol()};
}

int MakeStartGrid(const NF_SURFACE* pzSrf, const StartTolerances& zTol, bool bReach, StartGrid& g)
{
    Values vuFull, vvFull;
    if (const int iRc = LevelOneValues(pzSrf, zTol.dPrm, vuFull, vvFull))
        return iRc;
    const int nu = vuFull.size(), nv = vvFull.size();
    const size_t n = static_cast<size_t>(nu) * nv;
    std::vector<double> vOut, vWork;
    if (!zb::Resize(vOut, n * 4))
        return NA_START_NO_MEMORY;
    if (!zb::Resize(vWork, n * 4))
        return NA_START_NO_WORK;
    if (!zb::Resize(g.vu, static_cast<size_t>(nu)) || !zb::Resize(g.vv, static_cast<size_t>(nv)) ||
        !zb::Resize(g.vX, n + 1) || !zb::Resize(g.vY, n + 1) || !zb::Resize(g.vZ, n + 1) ||
        !zb::Resize(g.vReach, bReach ? n : 0))
        return NA_START_NO_MEMORY;
    std::copy(vuFull.data(), vuFull.data() + nu, g.vu.begin());
    std::copy(vvFull.data(), vvFull.data() + nv, g.vv.begin());
    // The ring of samples on the four edges is taken in the same pass: the
    // search keeps it apart from the nearest, but a foot on an edge or in a
    // corner shows among the other starts.
    if (nfGenerateSamplePointInSurf(zTol.adPair, 1, pzSrf, nu, g.vu.data(), nv, g.vv.data(), vWork.data(),
                                    static_cast<int64_t>(vWork.size()), vOut.data()) != 0)
        return NA_START_SAMPLER;
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const double* q = vOut.data() + (static_cast<size_t>(i) * nv + j) * 4;
            if (std::fabs(q[3]) < zTol.adPair[1])
                return NA_START_ZERO_WEIGHT;
            const size_t k = static_cast<size_t>(j) * nu + i;
            g.vX[k] = q[0] / q[3], g.vY[k] = q[1] / q[3], g.vZ[k] = q[2] / q[3];
        }
    g.vX[n] = g.vY[n] = g.vZ[n] = 0.0;
    if (bReach)
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i)
                g.vReach[static_cast<size_t>(j) * nu + i] = Reach(g, i, j);
    return NA_START_OK;
}

int StartsOnGrid(const StartGrid& g, const NF_SURFACE* pzSrf, const StartTolerances& zTol, const double adPnt[3],
                 double adS0[3], double* pdU0, double* pdV0, double* pdD0, int32_t nMax, double* adU, double* adV,
                 double* adLow, int32_t* pnStart, std::vector<double>& vDist)
{
    const int nu = static_cast<int>(g.vu.size()), nv = static_cast<int>(g.vv.size());
    if (!zb::Resize(vDist, g.vX.size()))
        return NA_START_NO_MEMORY;
    Distances(g, adPnt, vDist.data());
    const double* pDist = vDist.data();
    // Level 1: the inner samples; those on the edges only serve as
    // neighbours and as other starts.
    Best best;
    int iu = 0, iv = 0;
    for (int j = 1; j + 1 < nv; ++j)
        for (int i = 1; i + 1 < nu; ++i) {
            const double d = pDist[static_cast<size_t>(j) * nu + i];
            if (best.d < 0.0 || d < best.d) {
                best.u = g.vu[i];
                best.v = g.vv[j];
                best.d = d;
                iu = i;
                iv = j;
            }
        }
    if (best.d < 0.0)
        return NA_START_NOTHING_NEAR;
    const size_t k = static_cast<size_t>(iv) * nu + iu;
    best.S[0] = g.vX[k], best.S[1] = g.vY[k], best.S[2] = g.vZ[k];
    std::vector<std::array<double, 4>> vMin;
    LocalMinima(g, pDist, iu, iv, nMax, vMin);
    if (const int r = Refine(zTol.adPair, pzSrf, adPnt, g.vu.data(), iu, g.vv.data(), iv, best))
        return r;
    Copy3(adS0, best.S);
    Put(pdU0, best.u);
    Put(pdV0, best.v);
    Put(pdD0, best.d);
    *pnStart = 0;
    for (const auto& m : vMin) {
        adU[*pnStart] = m[0];
        adV[*pnStart] = m[1];
        adLow[*pnStart] = m[3];
        ++*pnStart;
    }
    return NA_START_OK;
}

} // namespace na

extern "C" {

int st_nfStatPt(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                double* pdD0)
{
    return StatPt(pzSrf, adPnt, adS0, pdU0, pdV0, pdD0);
}

int st_nfStatPtStarts(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                      double* pdD0, int32_t nMax, double* adU, double* adV, double* adLow, int32_t* pnStart)
{
    if (pnStart == nullptr || nMax < 0 || (nMax > 0 && (adU == nullptr || adV == nullptr || adLow == nullptr)))
        return FailStart(NA_START_BAD_INPUT);
    *pnStart = 0;
    if (pzSrf == nullptr || adPnt == nullptr || adS0 == nullptr)
        return FailStart(NA_START_BAD_INPUT);
    try {
        const StartTolerances zTol = GetStartTolerances();
        // The reach is taken only for the samples that need it.
        StartGrid g;
        if (const int iRc = MakeStartGrid(pzSrf, zTol, false, g))
            return FailStart(iRc);
        std::vector<double> vDist;
        if (const int iRc =
                StartsOnGrid(g, pzSrf, zTol, adPnt, adS0, pdU0, pdV0, pdD0, nMax, adU, adV, adLow, pnStart, vDist))
            return FailStart(iRc);
    } catch (const std::bad_alloc&) {
        return FailStart(NA_START_NO_MEMORY);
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
