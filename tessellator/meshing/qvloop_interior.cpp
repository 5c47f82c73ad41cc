/*
 * Finds a point inside a loop: the centroid of a triangle, or for longer loops the midpoint of the
 * first internal diagonal. GetInteriorPoint gathers the loop's uv indices in order, and the search
 * tries vertex pairs until one passes the cone, side and orientation tests. The helpers address
 * vertices by their position in that index list and reach coordinates through it. An outer loop
 * must run counter-clockwise and a hole clockwise, or the search finds no diagonal.
 */
#include "tessellator/meshing/qvloop.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloopaccess.h"
#include "tessellator/meshing/qvloopdiagonal.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

namespace QvTess {

namespace {

constexpr double kConeTol = 1e-10;

// Twice the signed area of the triangle o, a, b, positive when it runs counter-clockwise.
double Cross(const double* o, const double* a, const double* b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

}  // namespace

namespace LoopDiagonal {

// Does the diagonal leave vertex j inside the polygon's angle at j?
bool st_IsInCone(int32_t nFace, const double (*adUv)[2], int32_t j, int32_t i, bool bInner, double dTol,
                 int32_t n, const int32_t* aiIdx)
{
    try {
        // j and i are positions in the polygon, while InCone takes indices into adUv, hence the
        // lookup. The neighbours wrap round at both ends of the list.
        const int32_t iPrev = aiIdx[j == 0 ? n - 1 : j - 1];
        const int32_t iNext = aiIdx[j == n - 1 ? 0 : j + 1];
        return CQvFace::InCone(nFace, adUv, aiIdx[j], iPrev, iNext, aiIdx[i], bInner, dTol);
    } catch (...) {
        PassOn("st_IsInCone", __FILE__, __LINE__);
    }
}

// Does the diagonal a-b meet a side that touches neither a nor b?
bool st_IsIntersectDiagonal(const double (*adUv)[2], int32_t a, int32_t b, double dTol, int32_t n,
                            const int32_t* aiIdx)
{
    try {
        const double* A = adUv[aiIdx[a]];
        const double* B = adUv[aiIdx[b]];
        for (int32_t k = 0; k < n; ++k) {
            const int32_t k1 = k + 1 == n ? 0 : k + 1;
            // Sides that share a vertex with the diagonal meet it there in any case, so testing
            // them would refuse valid diagonals.
            if (k == a || k == b || k1 == a || k1 == b) {
                continue;
            }
            const double* C = adUv[aiIdx[k]];
            const double* D = adUv[aiIdx[k1]];
            if (G_INTSEG(A[0], A[1], B[0], B[1], C[0], C[1], D[0], D[1], dTol) != 0) {
                return true;
            }
        }
        return false;
    } catch (...) {
        PassOn("st_IsIntersectDiagonal", __FILE__, __LINE__);
    }
}

// Both parts the diagonal splits the polygon into keep its orientation.
bool st_IsInternalDiagonal(const double (*adUv)[2], int32_t a, int32_t b, bool bInner, int32_t n,
                           const int32_t* aiIdx)
{
    try {
        const int32_t lo = std::min(a, b);
        const int32_t hi = std::max(a, b);
        // The modulo lets the second sum run on past the last vertex to the first.
        auto P = [&](int32_t k) { return adUv[aiIdx[k % n]]; };
        // Adds up a fan of triangles from vertex hi over the part lo to hi, which gives twice its
        // signed area. For a counter-clockwise square of side 4 and the diagonal 1-3, both parts
        // give 16.
        double s1 = 0.0;
        for (int32_t k = lo; k <= hi - 2; ++k) {
            s1 += Cross(P(hi), P(k), P(k + 1));
        }
        // A part without area counts as not negative, so it passes for an outer loop and is
        // refused for a hole.
        if ((s1 < 0.0) != bInner) {
            return false;
        }
        double s2 = 0.0;
        for (int32_t k = hi; k <= n + lo - 2; ++k) {
            s2 += Cross(P(lo), P(k), P(k + 1));
        }
        return (s2 < 0.0) == bInner;
    } catch (...) {
        PassOn("st_IsInternalDiagonal", __FILE__, __LINE__);
    }
}

bool st_IsDiagonal(int32_t nFace, const double (*adUv)[2], int32_t j, int32_t i, bool bInner, int32_t n,
                   const int32_t* aiIdx, double dConeTol)
{
    try {
        if (aiIdx == nullptr) {
            throw QV_ERR_CRITERIA;
        }
        // The cone test looks at the neighbours of j alone and comes first, so the two tests that
        // run round the polygon are spared for pairs it refuses.
        return st_IsInCone(nFace, adUv, j, i, bInner, dConeTol, n, aiIdx) &&
               !st_IsIntersectDiagonal(adUv, j, i, Body().m_dTolZero, n, aiIdx) &&
               st_IsInternalDiagonal(adUv, j, i, bInner, n, aiIdx);
    } catch (...) {
        PassOn("st_IsDiagonal", __FILE__, __LINE__);
    }
}

// The first internal diagonal: for every vertex j the candidates start
// half-way round the polygon.
void st_GetDiagonal(int32_t nFace, const double (*adUv)[2], int32_t n, const int32_t* aiIdx, bool bInner,
                    double adP1[2], double adP2[2])
{
    try {
        // A triangle has no diagonal, since the two other vertices are both neighbours.
        if (n < 4) {
            throw QV_ERR_NO_DIAGONAL;
        }
        for (int32_t j = 0; j < n; ++j) {
            const int32_t jPrev = j == 0 ? n - 1 : j - 1;
            const int32_t jNext = j == n - 1 ? 0 : j + 1;
            for (int32_t k = 0; k < n; ++k) {
                // The start n / 2 does not depend on j. With n = 5 and j = 0 the candidates are 2
                // and then 3; 4, 0 and 1 are skipped as a neighbour, the vertex itself and the
                // other neighbour.
                const int32_t i = (n / 2 + k) % n;
                if (i == j || i == jPrev || i == jNext) {
                    continue;
                }
                if (st_IsDiagonal(nFace, adUv, j, i, bInner, n, aiIdx, kConeTol)) {
                    adP1[0] = adUv[aiIdx[j]][0];
                    adP1[1] = adUv[aiIdx[j]][1];
                    adP2[0] = adUv[aiIdx[i]][0];
                    adP2[1] = adUv[aiIdx[i]][1];
                    return;
                }
            }
        }
        // adP1 and adP2 are still untouched here, as they are written just before the successful
        // return.
        throw QV_ERR_NO_DIAGONAL;
    } catch (...) {
        PassOn("st_GetDiagonal", __FILE__, __LINE__);
    }
}

}  // namespace LoopDiagonal

using LoopDiagonal::st_GetDiagonal;

// The midpoint lies inside because an accepted diagonal runs within the polygon between its ends.
// adUv is written on success only.
void CQvLoop::GetInteriorPoint(double adUv[2]) const
{
    try {
        const int32_t n = GetLoopTessPointNum();
        if (n < 3) {
            throw QV_ERR_INTERIOR_POINT;
        }
        // Holds each point's index into the face's uv array, in loop order, which is what the
        // diagonal search expects.
        std::vector<int32_t> viIdx;
        viIdx.reserve(n);
        ForEachLoopPoint(m_uvEdges, [&](TessPoint& p) {
            double u = 0.0;
            double v = 0.0;
            LoopUv(m_pFace, p, u, v);  // error 27 for a point outside the store
            viIdx.push_back(p.iFaceUv);
            return false;
        });
        const double(*adFaceUv)[2] = LoopUvArray(m_pFace);
        // A triangle offers no diagonal, but its centroid is inside whichever way it runs, so
        // orientation plays no part in this branch.
        if (n == 3) {
            adUv[0] = (adFaceUv[viIdx[0]][0] + adFaceUv[viIdx[1]][0] + adFaceUv[viIdx[2]][0]) / 3.0;
            adUv[1] = (adFaceUv[viIdx[0]][1] + adFaceUv[viIdx[1]][1] + adFaceUv[viIdx[2]][1]) / 3.0;
            return;
        }
        double adP1[2] = {0.0, 0.0};
        double adP2[2] = {0.0, 0.0};
        try {
            st_GetDiagonal(LoopUvCount(m_pFace), adFaceUv, n, viIdx.data(), IsInner(), adP1, adP2);
        } catch (_eTessError iErr) {
            // A missing diagonal keeps its own code for the caller. Other tessellation errors of
            // the search are turned into QV_ERR_INTERIOR_POINT below.
            if (iErr == QV_ERR_NO_DIAGONAL) {
                throw;
            }
            if (iErr == kQvErrUseNotTessellated) {
                ax_ErrorClear("CQvLoop::GetInteriorPoint", iErr, "QvTess Error.", __FILE__, __LINE__);
            }
            // The search set no end points: a midpoint of them would be no
            // point of the loop at all.
            throw QV_ERR_INTERIOR_POINT;
        }
        adUv[0] = (adP1[0] + adP2[0]) * 0.5;
        adUv[1] = (adP1[1] + adP2[1]) * 0.5;
    } catch (...) {
        PassOn("CQvLoop::GetInteriorPoint", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
