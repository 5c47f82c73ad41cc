#include "nurbs/nf/nf_project_start.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_surface_projection_start.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// The search is that of st_nfStatPtStarts, on a first level of samples
// kept from an earlier call on the same surface.

namespace {

// Surfaces with more control points are searched without the cache: the
// cache keeps a copy of them to tell whether the surface has changed.
constexpr int64_t kMaxCachedPoints = 16384;
// Grids kept per thread, the most recently used first.
constexpr size_t kCachedGrids = 4;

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

// Everything the first level's points depend on, and the grid (with the
// reach of every point, so that a call measures distances only).
struct Grid {
    const NF_SURFACE* pzSrf = nullptr;
    IntKey aiKey{};
    std::vector<double> vdKey;  // tolerances, knots, control points
    na::StartGrid zStart;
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
std::unique_ptr<Grid> BuildGrid(const NF_SURFACE* pzSrf, const na::StartTolerances& zTol)
{
    auto pg = std::make_unique<Grid>();
    pg->pzSrf = pzSrf;
    MakeKey(pzSrf, zTol.adPair, zTol.dPrm, *pg);
    if (na::MakeStartGrid(pzSrf, zTol, true, pg->zStart) != na::NA_START_OK)
        return nullptr;
    return pg;
}

struct Cache {
    std::vector<std::unique_ptr<Grid>> vGrid;  // most recently used first
    std::vector<double> vDist;
    int64_t nBuilt = 0;
};

thread_local Cache t_zCache;

// The calling thread's grid of the surface, made when missing or stale;
// null where the search goes without it.
const Grid* FindGrid(const NF_SURFACE* pzSrf, const na::StartTolerances& zTol)
{
    std::vector<std::unique_ptr<Grid>>& v = t_zCache.vGrid;
    for (size_t k = 0; k < v.size(); ++k) {
        if (v[k]->pzSrf != pzSrf)
            continue;
        if (!Matches(*v[k], pzSrf, zTol.adPair, zTol.dPrm)) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
        const auto it = v.begin() + static_cast<std::ptrdiff_t>(k);
        std::rotate(v.begin(), it, it + 1);
        return v.front().get();
    }
    std::unique_ptr<Grid> pg = BuildGrid(pzSrf, zTol);
    if (pg == nullptr)
        return nullptr;
    ++t_zCache.nBuilt;
    if (v.size() >= kCachedGrids)
        v.pop_back();
    v.insert(v.begin(), std::move(pg));
    return v.front().get();
}

// The cached search; false where it cannot answer (nothing written).
bool CachedStarts(const NF_SURFACE* pzSrf, const double* P, double* adS0, double* pdU0, double* pdV0,
                  double* pdD0, int32_t nMax, double* adU, double* adV, double* adLow, int32_t* pnStart)
{
    const int64_t nPoints = static_cast<int64_t>(pzSrf->ucpnt) * pzSrf->vcpnt;
    if (pzSrf->uknot == nullptr || pzSrf->vknot == nullptr || pzSrf->cpnt == nullptr || pzSrf->uord < 1 ||
        pzSrf->vord < 1 || pzSrf->ucpnt < 1 || pzSrf->vcpnt < 1 || nPoints > kMaxCachedPoints)
        return false;
    const na::StartTolerances zTol = na::GetStartTolerances();
    const Grid* pg = FindGrid(pzSrf, zTol);
    return pg != nullptr && na::StartsOnGrid(pg->zStart, pzSrf, zTol, P, adS0, pdU0, pdV0, pdD0, nMax, adU, adV,
                                             adLow, pnStart, t_zCache.vDist) == na::NA_START_OK;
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
