#include "nurbs/nf/nf_project_start.h"

#include "nurbs/analysis/na_sample_grid.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The search is that of st_nfStatPtStarts (three levels of samples refined
// round the nearest, and the other local minima of the first level), with
// the first level's points taken from the cache. The values and their
// order of visit are kept, so the starts are the same numbers.

namespace {

using hx::Dist;

// The first level's value lists, as the search makes them from the knots.
constexpr int kMaxIntervals = 10;
// Surfaces with more control points are searched without the cache: the
// cache keeps a copy of them to tell whether the surface has changed.
constexpr int64_t kMaxCachedPoints = 16384;
// Grids kept per thread, the most recently used first.
constexpr size_t kCachedGrids = 4;

// Break values of one direction; false where the search refuses the knots
// (it reports that itself).
bool Breaks(const double* K, int32_t nKnot, double p, std::vector<double>& vBreak)
{
    int n = 0;
    for (int32_t i = 1; i < nKnot; ++i)
        n += K[i - 1] < K[i] - p ? 1 : 0;
    if (n == 0)
        return false;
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
        vBreak.push_back(a);
        for (int32_t i = 1; i < nKnot; ++i) {
            if (K[i] - vBreak.back() > p) {
                if (static_cast<int>(vBreak.size()) >= n + 1)
                    return false;
                vBreak.push_back(K[i]);
            }
        }
    }
    return true;
}

// Six values per break interval and the last break.
void LevelOne(const std::vector<double>& vBreak, std::vector<double>& vFull)
{
    vFull.clear();
    for (size_t i = 0; i + 1 < vBreak.size(); ++i) {
        const double c = vBreak[i], h = vBreak[i + 1] - vBreak[i];
        for (double f : {0.0, 0.05, 0.25, 0.5, 0.75, 0.95})
            vFull.push_back(c + h * f);
    }
    vFull.push_back(vBreak.back());
}

// Values between the neighbours G and E of F at quarter (eighth) steps.
int FineList(double G, double F, double E, bool bRational, double* adFine)
{
    const int m = bRational ? 8 : 4;
    int n = 0;
    for (int k = 0; k < m; ++k)
        adFine[n++] = G + (F - G) * k / m;
    for (int k = 0; k < m; ++k)
        adFine[n++] = F + (E - F) * k / m;
    adFine[n++] = E;
    return n;
}

// The record's numbers besides its arrays that the points depend on: the
// evaluation takes the polynomial form when there is one.
using IntKey = std::array<int32_t, 9>;

IntKey MakeIntKey(const NF_SURFACE* pzSrf)
{
    const NF_POLYSURFACE* pol = pzSrf->plsurf;
    return {pzSrf->uord,
            pzSrf->vord,
            pzSrf->ucpnt,
            pzSrf->vcpnt,
            pzSrf->uratflg,
            pzSrf->vratflg,
            pol != nullptr ? 1 : 0,
            pol != nullptr ? pol->uratflg : 0,
            pol != nullptr ? pol->vratflg : 0};
}

// Everything the first level's points depend on, and the points, one array
// per coordinate so that the distances go two at a time; per sample, v
// outer, u inner. Reach: the distance to the farthest neighbour's point.
struct Grid {
    const NF_SURFACE* pzSrf = nullptr;
    IntKey aiKey{};
    std::vector<double> vdKey;  // tolerances, knots, control points
    std::vector<double> vu, vv;
    std::vector<double> vX, vY, vZ, vReach;
};

void MakeKey(const NF_SURFACE* pzSrf, const double* adPair, double p, Grid& g)
{
    g.aiKey = MakeIntKey(pzSrf);
    g.vdKey.assign({adPair[0], adPair[1], p});
    g.vdKey.insert(g.vdKey.end(), pzSrf->uknot, pzSrf->uknot + pzSrf->uord + pzSrf->ucpnt);
    g.vdKey.insert(g.vdKey.end(), pzSrf->vknot, pzSrf->vknot + pzSrf->vord + pzSrf->vcpnt);
    g.vdKey.insert(g.vdKey.end(), pzSrf->cpnt, pzSrf->cpnt + static_cast<size_t>(pzSrf->ucpnt) * pzSrf->vcpnt * 4);
}

// Whether the grid was made from this surface as it is now. The numbers are
// compared bit for bit, so any change of the record makes a new grid.
bool Matches(const Grid& g, const NF_SURFACE* pzSrf, const double* adPair, double p)
{
    if (g.aiKey != MakeIntKey(pzSrf))
        return false;
    const size_t nu = static_cast<size_t>(pzSrf->uord) + pzSrf->ucpnt;
    const size_t nv = static_cast<size_t>(pzSrf->vord) + pzSrf->vcpnt;
    const size_t nc = static_cast<size_t>(pzSrf->ucpnt) * pzSrf->vcpnt * 4;
    const double adTol[3] = {adPair[0], adPair[1], p};
    const double* d = g.vdKey.data();
    return g.vdKey.size() == 3 + nu + nv + nc && std::memcmp(d, adTol, sizeof adTol) == 0 &&
           std::memcmp(d + 3, pzSrf->uknot, nu * sizeof(double)) == 0 &&
           std::memcmp(d + 3 + nu, pzSrf->vknot, nv * sizeof(double)) == 0 &&
           std::memcmp(d + 3 + nu + nv, pzSrf->cpnt, nc * sizeof(double)) == 0;
}

// The grid of the surface, or null where the search goes without it.
std::unique_ptr<Grid> BuildGrid(const NF_SURFACE* pzSrf, const double* adPair, double p)
{
    auto pg = std::make_unique<Grid>();
    Grid& g = *pg;
    g.pzSrf = pzSrf;
    MakeKey(pzSrf, adPair, p, g);
    std::vector<double> vuBreak, vvBreak;
    if (!Breaks(pzSrf->uknot, pzSrf->uord + pzSrf->ucpnt, p, vuBreak) ||
        !Breaks(pzSrf->vknot, pzSrf->vord + pzSrf->vcpnt, p, vvBreak))
        return nullptr;
    LevelOne(vuBreak, g.vu);
    LevelOne(vvBreak, g.vv);
    const int nu = static_cast<int>(g.vu.size()), nv = static_cast<int>(g.vv.size());
    const size_t n = static_cast<size_t>(nu) * nv;
    std::vector<double> vOut(n * 4), vWork(n * 4);
    if (nfGenerateSamplePointInSurf(adPair, 1, pzSrf, nu, g.vu.data(), nv, g.vv.data(), vWork.data(),
                                    static_cast<int64_t>(vWork.size()), vOut.data()) != 0)
        return nullptr;
    // One spare entry lets the distances go in pairs.
    g.vX.assign(n + 1, 0.0);
    g.vY.assign(n + 1, 0.0);
    g.vZ.assign(n + 1, 0.0);
    g.vReach.assign(n, 0.0);
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const double* q = vOut.data() + (static_cast<size_t>(i) * nv + j) * 4;
            if (std::fabs(q[3]) < adPair[1])
                return nullptr;
            const size_t k = static_cast<size_t>(j) * nu + i;
            g.vX[k] = q[0] / q[3], g.vY[k] = q[1] / q[3], g.vZ[k] = q[2] / q[3];
        }
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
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
            g.vReach[k] = dReach;
        }
    return pg;
}

// The distances of P to the grid's points, as Dist gives them, into adDist
// (one entry more than the grid has samples).
void Distances(const Grid& g, const double* P, double* adDist)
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

struct Cache {
    std::vector<std::unique_ptr<Grid>> vGrid;  // most recently used first
    std::vector<double> vDist;
    int64_t nBuilt = 0;
};

thread_local Cache t_zCache;

// The calling thread's grid of the surface, made when missing or stale;
// null where the search goes without it.
const Grid* FindGrid(const NF_SURFACE* pzSrf, const double* adPair, double p)
{
    std::vector<std::unique_ptr<Grid>>& v = t_zCache.vGrid;
    for (size_t k = 0; k < v.size(); ++k) {
        if (v[k]->pzSrf != pzSrf)
            continue;
        if (!Matches(*v[k], pzSrf, adPair, p)) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
        const auto it = v.begin() + static_cast<std::ptrdiff_t>(k);
        std::rotate(v.begin(), it, it + 1);
        return v.front().get();
    }
    std::unique_ptr<Grid> pg = BuildGrid(pzSrf, adPair, p);
    if (pg == nullptr)
        return nullptr;
    ++t_zCache.nBuilt;
    if (v.size() >= kCachedGrids)
        v.pop_back();
    v.insert(v.begin(), std::move(pg));
    return v.front().get();
}

struct Best {
    double S[3] = {0.0, 0.0, 0.0};
    double u = 0.0;
    double v = 0.0;
    double d = -1.0;
};

// A refining level: every (u, v) pair visited v outer, u inner; a sample
// replaces the best only when strictly nearer, its positions then go to
// piU, piV. False where the sample generator fails or a weight vanishes.
bool Refine(const double* adPair, const NF_SURFACE* pzSrf, const double* P, const double* au, int nu,
            const double* av, int nv, Best& best, int* piU, int* piV)
{
    double adOut[8 * 8 * 4], adWork[8 * 8 * 4];
    if (nfGenerateSamplePointInSurf(adPair, 1, pzSrf, nu, au, nv, av, adWork, std::size(adWork), adOut) != 0)
        return false;
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const double* q = adOut + (static_cast<size_t>(i) * nv + j) * 4;
            if (std::fabs(q[3]) < adPair[1])
                return false;
            const double S[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
            const double d = Dist(S, P);
            if (best.d < 0.0 || d < best.d) {
                best.S[0] = S[0], best.S[1] = S[1], best.S[2] = S[2];
                best.u = au[i];
                best.v = av[j];
                best.d = d;
                if (piU != nullptr)
                    *piU = i;
                if (piV != nullptr)
                    *piV = j;
            }
        }
    return true;
}

// The cached search; false where it cannot answer (nothing written).
bool CachedStarts(const NF_SURFACE* pzSrf, const double* P, double* adS0, double* pdU0, double* pdV0,
                  double* pdD0, int32_t nMax, double* adU, double* adV, double* adLow, int32_t* pnStart)
{
    const int64_t nPoints = static_cast<int64_t>(pzSrf->ucpnt) * pzSrf->vcpnt;
    if (pzSrf->uknot == nullptr || pzSrf->vknot == nullptr || pzSrf->cpnt == nullptr || pzSrf->uord < 1 ||
        pzSrf->vord < 1 || pzSrf->ucpnt < 1 || pzSrf->vcpnt < 1 || nPoints > kMaxCachedPoints)
        return false;
    const ZB_TOL* pzTol = zbGetThreadTol();
    // As the search: an underflow tolerance of 0 would leave patch borders
    // in no patch.
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw > 0.0 ? pzTol->undflw : 1e-12};
    const double p = zbGetPrmTol();
    const Grid* pg = FindGrid(pzSrf, adPair, p);
    if (pg == nullptr)
        return false;
    const Grid& g = *pg;
    const int nu = static_cast<int>(g.vu.size()), nv = static_cast<int>(g.vv.size());
    std::vector<double>& vDist = t_zCache.vDist;
    vDist.resize(g.vX.size());
    // Level 1: the ring of samples on the edges is measured but kept apart
    // from the best.
    Distances(g, P, vDist.data());
    const double* pDist = vDist.data();
    Best best;
    int iu = 0, iv = 0;
    for (int j = 1; j + 1 < nv; ++j)
        for (int i = 1; i + 1 < nu; ++i) {
            const size_t k = static_cast<size_t>(j) * nu + i;
            const double d = pDist[k];
            if (best.d < 0.0 || d < best.d) {
                best.u = g.vu[i];
                best.v = g.vv[j];
                best.d = d;
                iu = i;
                iv = j;
            }
        }
    if (best.d >= 0.0) {
        const size_t k = static_cast<size_t>(iv) * nu + iu;
        best.S[0] = g.vX[k], best.S[1] = g.vY[k], best.S[2] = g.vZ[k];
    }
    if (best.d < 0.0)
        return false;
    // The other samples no farther than their neighbours, nearest first,
    // each with a distance no point round it comes below.
    std::vector<std::array<double, 4>> vMin;
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            if (i == iu && j == iv)
                continue;
            const double d = pDist[static_cast<size_t>(j) * nu + i];
            bool bMin = true;
            for (int jj = std::max(0, j - 1); bMin && jj <= std::min(nv - 1, j + 1); ++jj)
                for (int ii = std::max(0, i - 1); ii <= std::min(nu - 1, i + 1); ++ii)
                    if ((ii != i || jj != j) && !(d <= pDist[static_cast<size_t>(jj) * nu + ii])) {
                        bMin = false;
                        break;
                    }
            if (!bMin)
                continue;
            const double dReach = g.vReach[static_cast<size_t>(j) * nu + i];
            vMin.push_back({g.vu[i], g.vv[j], d, std::max(0.0, d - 1.5 * dReach)});
        }
    std::stable_sort(vMin.begin(), vMin.end(),
                     [](const std::array<double, 4>& a, const std::array<double, 4>& b) { return a[2] < b[2]; });
    if (static_cast<int>(vMin.size()) > nMax)
        vMin.resize(static_cast<size_t>(nMax));
    // Levels 2 and 3 round the best sample.
    double auFine[17], avFine[17];
    const int nuFine = FineList(g.vu[iu - 1], g.vu[iu], g.vu[iu + 1], pzSrf->uratflg != 0, auFine);
    const int nvFine = FineList(g.vv[iv - 1], g.vv[iv], g.vv[iv + 1], pzSrf->vratflg != 0, avFine);
    double au2[8], av2[8];
    int nu2 = 0, nv2 = 0;
    for (int k = 2; k + 2 < nuFine; k += 2)
        au2[nu2++] = auFine[k];
    for (int k = 2; k + 2 < nvFine; k += 2)
        av2[nv2++] = avFine[k];
    int ju = -1, jv = -1;
    if (!Refine(adPair, pzSrf, P, au2, nu2, av2, nv2, best, &ju, &jv))
        return false;
    const int cu = ju >= 0 ? 2 + 2 * ju : nuFine / 2;
    const int cv = jv >= 0 ? 2 + 2 * jv : nvFine / 2;
    const double au3[3] = {auFine[cu - 1], auFine[cu], auFine[cu + 1]};
    const double av3[3] = {avFine[cv - 1], avFine[cv], avFine[cv + 1]};
    if (!Refine(adPair, pzSrf, P, au3, 3, av3, 3, best, nullptr, nullptr))
        return false;
    adS0[0] = best.S[0], adS0[1] = best.S[1], adS0[2] = best.S[2];
    *pdU0 = best.u;
    *pdV0 = best.v;
    *pdD0 = best.d;
    *pnStart = 0;
    for (const auto& m : vMin) {
        adU[*pnStart] = m[0];
        adV[*pnStart] = m[1];
        adLow[*pnStart] = m[3];
        ++*pnStart;
    }
    return true;
}

} // namespace

namespace nf {

int ProjectionStarts(const NF_SURFACE* pzSrf, const double adPnt[3], double adS0[3], double* pdU0, double* pdV0,
                     double* pdD0, int32_t nMax, double* adU, double* adV, double* adLow, int32_t* pnStart)
{
    const bool bInputs = pzSrf != nullptr && adPnt != nullptr && adS0 != nullptr && pdU0 != nullptr &&
                         pdV0 != nullptr && pdD0 != nullptr && pnStart != nullptr && nMax >= 0 &&
                         (nMax == 0 || (adU != nullptr && adV != nullptr && adLow != nullptr));
    if (bInputs) {
        try {
            if (CachedStarts(pzSrf, adPnt, adS0, pdU0, pdV0, pdD0, nMax, adU, adV, adLow, pnStart))
                return 0;
        } catch (const std::bad_alloc&) {
            // The search below needs no cache.
        }
    }
    return st_nfStatPtStarts(pzSrf, adPnt, adS0, pdU0, pdV0, pdD0, nMax, adU, adV, adLow, pnStart);
}

void ClearProjectionStartCache()
{
    t_zCache.vGrid.clear();
}

int64_t ProjectionStartGridsBuilt()
{
    return t_zCache.nBuilt;
}

} // namespace nf
