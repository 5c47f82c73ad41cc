/*
 * Splits each edge of an intersection graph at the other edges' end vertices that lie on its
 * inside, comparing positions in UV. st_BreakEdgesByVertices gathers the distinct vertices, boxes
 * them, sorts their indices into square-grid cells, then tests against each edge only the vertices
 * in cells the edge may touch. The box origin, cell size and nGrid must be the same when the grid
 * is filled and when it is searched, since both steps compute cell indices from them. Hits are
 * ordered along the edge before it is cut, so each cut falls on the piece still left.
 */
#include "vuq_intersect/surface_surface/st_BreakEdgesByVertices.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <utility>

namespace vuq {

namespace {

const int ST_MAX_GRID_LEVEL = 10;

const double* st_Uv(const KitSsi2VertexPtr& pzVtx)
{
    return pzVtx->m_adUvDiv;
}

double st_SquaredDistance2D(const double* a, const double* b)
{
    const double du = a[0] - b[0];
    const double dv = a[1] - b[1];
    return du * du + dv * dv;
}

// Cell of a coordinate. The widened box keeps it in range; the clamp only
// guards against rounding and non-finite parameters.
int st_CellOf(double x, double dLow, double dCell, int nGrid)
{
    // Written as !(d >= 0.0) so that NaN also lands in cell 0. Both bounds are tested before the
    // cast because converting an out-of-range double to int is undefined.
    const double d = (x - dLow) / dCell;
    if (!(d >= 0.0))
        return 0;
    if (d >= static_cast<double>(nGrid - 1))
        return nGrid - 1;
    return static_cast<int>(d);
}

} // namespace

// Vertices are told apart by pointer, not position, so two vertices at the same UV are both kept.
// A null edge throws, while a null end is skipped here and makes st_CollectGridNearEdge throw
// later.
KitSsi2VertexList st_CollectEdgesVertex(const KitSsi2EdgeList& vpzEdge)
{
    return KXU_GUARD("st_CollectEdgesVertex", [&] {
        KitSsi2VertexList vpzVtx;
        std::unordered_set<const KitSsi2Vertex*> zSeen;
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge) {
            if (pzEdge.IsNull())
                KXU_THROW("!pzEdge.IsNull()");
            for (int i = 0; i < 2; ++i) {
                KitSsi2VertexPtr pzVtx = pzEdge->GetVertex(i);
                if (!pzVtx.IsNull() && zSeen.insert(pzVtx.Get()).second)
                    vpzVtx.push_back(pzVtx);
            }
        }
        return vpzVtx;
    });
}

void st_GetMMBOfVertices(double dTol, const KitSsi2VertexList& vpzVtx, double* pzMinAll, double* pzMaxAll)
{
    KXU_GUARD("st_GetMMBOfVertices", [&] {
        if (!(!vpzVtx.empty() && pzMinAll && pzMaxAll))
            KXU_THROW("!vpzVtx.empty() && pzMinAll && pzMaxAll");
        const double dInf = std::numeric_limits<double>::infinity();
        double adLow[2] = {dInf, dInf};
        double adHigh[2] = {-dInf, -dInf};
        for (const KitSsi2VertexPtr& pzVtx : vpzVtx) {
            for (int k = 0; k < 2; ++k) {
                adLow[k] = std::min(adLow[k], st_Uv(pzVtx)[k]);
                adHigh[k] = std::max(adHigh[k], st_Uv(pzVtx)[k]);
            }
        }
        // The margin also gives the box a width when all vertices share one coordinate: with u =
        // 0.5 and dTol = 0.001 it runs from 0.499 to 0.501.
        for (int k = 0; k < 2; ++k) {
            pzMinAll[k] = adLow[k] - dTol;
            pzMaxAll[k] = adHigh[k] + dTol;
        }
    });
}

// Column i comes from u and row j from v, so with nGrid = 8 cell (2, 3) is index 19.
// st_CollectGridNearEdge must number cells the same way. Existing cell contents are not cleared,
// so pass an empty grid for a fresh one.
void st_ClassifyVertices(const KitSsi2VertexList& vpzVtx, int nGrid, const double adLow[2],
                         const double adCell[2], std::vector<std::vector<int>>* pvviVtxInGrid)
{
    KXU_GUARD("st_ClassifyVertices", [&] {
        if (pvviVtxInGrid == nullptr)
            KXU_THROW("pvviVtxInGrid");
        pvviVtxInGrid->resize(static_cast<size_t>(nGrid) * static_cast<size_t>(nGrid));
        for (size_t k = 0; k < vpzVtx.size(); ++k) {
            const double* adUv = st_Uv(vpzVtx[k]);
            const int i = st_CellOf(adUv[0], adLow[0], adCell[0], nGrid);
            const int j = st_CellOf(adUv[1], adLow[1], adCell[1], nGrid);
            (*pvviVtxInGrid)[static_cast<size_t>(nGrid * i + j)].push_back(static_cast<int>(k));
        }
    });
}

// Walks the columns from the edge's lower u end to its higher one and, in each, adds the rows
// between the v bands at the column's entry and exit. Cells are appended to pviCell, which the
// caller clears.
void st_CollectGridNearEdge(double dTol, const KitSsi2EdgePtr& pzEdge, int nGrid, const double adLow[2],
                            const double adCell[2], std::vector<int>* pviCell)
{
    KXU_GUARD("st_CollectGridNearEdge", [&] {
        if (pviCell == nullptr)
            KXU_THROW("pviCell");
        if (pzEdge.IsNull() || pzEdge->GetVertex(0).IsNull() || pzEdge->GetVertex(1).IsNull())
            KXU_THROW("!pzVtx0.IsNull() && !pzVtx1.IsNull()");
        const double* P = st_Uv(pzEdge->GetVertex(0));
        const double* Q = st_Uv(pzEdge->GetVertex(1));
        // Only the local pointers are swapped; the edge keeps its direction.
        if (P[0] > Q[0])
            std::swap(P, Q);
        const int c0 = st_CellOf(P[0], adLow[0], adCell[0], nGrid);
        const int c1 = st_CellOf(Q[0], adLow[0], adCell[0], nGrid);
        // A vertex within dTol of an end may sit one column further out. One extra column is
        // enough because cells are at least dTol wide. With adLow 0, cells of 0.15 and dTol 0.01,
        // an end at u = 0.305 is in column 2 but only 0.005 from its border, so column 1 is added.
        const bool bNearLow = P[0] - (adLow[0] + c0 * adCell[0]) < dTol;
        const bool bNearHigh = (adLow[0] + (c1 + 1) * adCell[0]) - Q[0] < dTol;
        const double vmin = std::min(P[1], Q[1]) - dTol;
        const double vmax = std::max(P[1], Q[1]) + dTol;
        const double du = Q[0] - P[0];
        // w is half the height of the dTol band measured along v: slope 0.75 and dTol 0.01 give
        // 0.0125. Below a u extent of dTol the slope is not computed, and the full v range is used
        // instead.
        double w = 0.0;
        if (du >= dTol) {
            const double s = (Q[1] - P[1]) / du;
            w = dTol * std::sqrt(1.0 + s * s);
        }
        double adEntry[2] = {P[1] - dTol, P[1] + dTol};
        auto AppendColumn = [&](int c, int r0, int r1) {
            for (int r = r0; r <= r1; ++r)
                pviCell->push_back(c * nGrid + r);
        };
        for (int c = c0; c <= c1; ++c) {
            double adExit[2];
            if (c == c1) {
                adExit[0] = Q[1] - dTol;
                adExit[1] = Q[1] + dTol;
            } else if (du < dTol) {
                adExit[0] = vmin;
                adExit[1] = vmax;
            } else {
                // v is where the segment crosses the right border of column c. From (0, 0) to
                // (0.4, 0.3) with a border at 0.15, v = 0.1125.
                const double v = P[1] + (Q[1] - P[1]) * ((adLow[0] + (c + 1) * adCell[0] - P[0]) / du);
                adExit[0] = v - w;
                adExit[1] = v + w;
            }
            // Taking min and max of both bands serves rising and falling edges alike. The clamp
            // matters for steep edges, where w can be as large as the edge is tall.
            const double lo = std::max(std::min(adEntry[0], adExit[0]), vmin);
            const double hi = std::min(std::max(adEntry[1], adExit[1]), vmax);
            const int r0 = std::max(0, st_CellOf(lo, adLow[1], adCell[1], nGrid));
            const int r1 = std::min(nGrid - 1, st_CellOf(hi, adLow[1], adCell[1], nGrid));
            if (c == c0 && bNearLow && c > 0)
                AppendColumn(c - 1, r0, r1);
            AppendColumn(c, r0, r1);
            if (c == c1 && bNearHigh && c < nGrid - 1)
                AppendColumn(c + 1, r0, r1);
            // The right border of this column is the left border of the next.
            adEntry[0] = adExit[0];
            adEntry[1] = adExit[1];
        }
    });
}

// *pdParam is written only when the result is true.
bool st_IsUvOnEdge(double dTol, const double adUv[2], const KitSsi2EdgePtr& pzEdge, double* pdParam)
{
    return KXU_GUARD("st_IsUvOnEdge", [&] {
        const double* A = st_Uv(pzEdge->GetVertex(0));
        const double* B = st_Uv(pzEdge->GetVertex(1));
        double dParam = 0.0;
        double dDist = 0.0;
        double adFoot[2] = {0.0, 0.0};
        const int iRc = hxVecPointToLineSegment2D(dTol, adUv, A, B, &dParam, &dDist, adFoot);
        // A failed distance call counts as no hit, so the edge is left whole there.
        if (iRc != 0) {
            KxuErrorLog::ErrorClear("st_IsUvOnEdge", iRc, "hxVecPointToLineSegment2D", __FILE__, __LINE__);
            return false;
        }
        const double dTolSq = dTol * dTol;
        // The end test measures from the foot on the segment, not from the point itself, which
        // keeps pieces shorter than dTol from being cut off at either end.
        if (dDist >= dTol || st_SquaredDistance2D(adFoot, A) < dTolSq || st_SquaredDistance2D(adFoot, B) < dTolSq)
            return false;
        if (pdParam != nullptr)
            *pdParam = dParam;
        return true;
    });
}

KitSsi2EdgeList st_BreakEdgesByVertices(double dTol, const KitSsi2EdgeList& vpzEdge)
{
    return KXU_GUARD("st_BreakEdgesByVertices", [&] {
        KitSsi2EdgeList vpzResult;
        if (vpzEdge.empty())
            return vpzResult;
        if (!(dTol > 0.0))
            KXU_THROW("dTol > 0.0");
        const KitSsi2VertexList vpzVtx = st_CollectEdgesVertex(vpzEdge);
        const double n = static_cast<double>(vpzVtx.size());
        // Halving the logarithm's argument by the square root aims at about one vertex per cell:
        // 100 vertices give level 3, an 8 x 8 grid. The cap stops it at 1024 x 1024.
        const int iLevel = std::min(ST_MAX_GRID_LEVEL, static_cast<int>(std::log(std::sqrt(n)) / std::log(2.0)));
        const int nGrid = 1 << std::max(0, iLevel);

        double adLow[2];
        double adHigh[2];
        st_GetMMBOfVertices(dTol, vpzVtx, adLow, adHigh);
        double adCell[2];
        // The lower limit of dTol is what st_CollectGridNearEdge relies on when it looks only one
        // column beyond each end.
        for (int k = 0; k < 2; ++k)
            adCell[k] = std::max(dTol, (adHigh[k] - adLow[k]) / nGrid);
        std::vector<std::vector<int>> vviGrid;
        st_ClassifyVertices(vpzVtx, nGrid, adLow, adCell, &vviGrid);

        std::vector<int> viCell;
        std::vector<std::pair<double, KitSsi2VertexPtr>> vHit;
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge) {
            viCell.clear();
            st_CollectGridNearEdge(dTol, pzEdge, nGrid, adLow, adCell, &viCell);
            const KitSsi2Vertex* pzEnd0 = pzEdge->GetVertex(0).Get();
            const KitSsi2Vertex* pzEnd1 = pzEdge->GetVertex(1).Get();
            vHit.clear();
            // Each vertex is in one cell and no cell is listed twice, so a vertex can be hit only
            // once per edge.
            for (int iCell : viCell) {
                for (int iVtx : vviGrid[static_cast<size_t>(iCell)]) {
                    const KitSsi2VertexPtr& pzVtx = vpzVtx[static_cast<size_t>(iVtx)];
                    if (pzVtx.Get() == pzEnd0 || pzVtx.Get() == pzEnd1)
                        continue;
                    double dParam = 0.0;
                    if (st_IsUvOnEdge(dTol, st_Uv(pzVtx), pzEdge, &dParam))
                        vHit.emplace_back(dParam, pzVtx);
                }
            }
            // Equal parameters fall back to pointer order, which keeps the comparison consistent.
            std::sort(vHit.begin(), vHit.end(), [](const auto& a, const auto& b) {
                if (a.first != b.first)
                    return a.first < b.first;
                return std::less<const KitSsi2Vertex*>()(a.second.Get(), b.second.Get());
            });
            vpzResult.push_back(pzEdge);
            // The last entry of vpzResult is the piece that still reaches vertex 1. Cutting edge
            // 0-1 at vertex 4 (0.25) and then 2 (0.75) gives 0-4, 4-1 and then 0-4, 4-2, 2-1. All
            // hits are found beforehand because breaking alters the input edge itself, which loses
            // its vertices.
            for (const auto& zHit : vHit) {
                KitSsi2EdgePtr pzRest = vpzResult.back();
                KitSsi2EdgePtr pzPart0;
                KitSsi2EdgePtr pzPart1;
                pzRest->BreakByVertex(zHit.second, &pzPart0, &pzPart1);
                vpzResult.pop_back();
                vpzResult.push_back(pzPart0);
                vpzResult.push_back(pzPart1);
            }
        }
        return vpzResult;
    });
}

} // namespace vuq
