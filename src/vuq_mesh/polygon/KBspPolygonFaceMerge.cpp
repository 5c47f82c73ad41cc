// Greedy merge of a face's triangles into larger convex polygons, so that
// the BSP tree has fewer and larger polygons to split and store.
#include "vuq_mesh/polygon/KBspPolygonPool.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_mesh/polygon/st_PolygonPlane.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vuq {

namespace {

bool st_CalcLoopPlane(double dTol, const KBspPolygonFace::PolygonInFace& zLoop, KBspPlane* pPlane)
{
    return st_PlaneOfVertices(
        dTol, zLoop.GetVertexCount(), [&](int32_t i) -> const KPoint3& { return zLoop.GetVertex(i); }, pPlane);
}

// 2 on both sides, 1 only in front, -1 only behind, 0 all on the plane.
int st_ClassifyLoopSide(double dTol, const KBspPolygonFace::PolygonInFace& zLoop, const KBspPlane& zPlane)
{
    bool bFront = false, bBack = false;
    for (int32_t i = 0; i < zLoop.GetVertexCount(); ++i) {
        const int s = ms_ClassifyPointToPlane(dTol, zLoop.GetVertex(i).data(), zPlane);
        bFront = bFront || s == 1;
        bBack = bBack || s == -1;
    }
    if (bFront && bBack)
        return 2;
    return bFront ? 1 : bBack ? -1 : 0;
}

// The loop from one end of edge {a, b} round to the vertex before the
// other end: rotated to start where the edge ends, its last vertex dropped.
std::vector<int32_t> st_OpenAtEdge(const std::vector<int32_t>& vLoop, int32_t a, int32_t b)
{
    const size_t n = vLoop.size();
    for (size_t c = 0; c < n; ++c) {
        const int32_t p = vLoop[(c + n - 1) % n];
        if ((p == a && vLoop[c] == b) || (p == b && vLoop[c] == a)) {
            std::vector<int32_t> v;
            for (size_t k = 0; k + 1 < n; ++k)
                v.push_back(vLoop[(c + k) % n]);
            if (v.size() < 2)
                throw KxuRuntimeError("nCurr >= 2", __FILE__, __LINE__);
            return v;
        }
    }
    throw KxuRuntimeErrorWithMsg("Diagonal not found in loop", __FILE__, __LINE__);
}

} // namespace

void KBspPolygonFace::IsMergeablePolygons(double dTol, const std::array<int32_t, 2>& aiEdge,
                                          const std::vector<int32_t>& vLoopA, const std::vector<int32_t>& vLoopB,
                                          bool* pbMergeable, std::vector<int32_t>& vMerged)
{
    KXU_GUARD("KBspPolygonFace::IsMergeablePolygons", [&] {
        if (pbMergeable == nullptr)
            throw KxuRuntimeError("pbMergeable", __FILE__, __LINE__);
        *pbMergeable = false;
        KBspPlane zPlane;
        if (!st_CalcLoopPlane(1e-12, PolygonInFace(this, &vLoopA), &zPlane))
            return;
        if (st_ClassifyLoopSide(dTol, PolygonInFace(this, &vLoopB), zPlane) != 0)
            return;
        const std::vector<int32_t> vA = st_OpenAtEdge(vLoopA, aiEdge[0], aiEdge[1]);
        const std::vector<int32_t> vB = st_OpenAtEdge(vLoopB, aiEdge[0], aiEdge[1]);
        // Strictly convex at both ends of the shared edge, seen along A's
        // normal; the other corners were corners of A or B already.
        auto convex = [&](int32_t u, int32_t v, int32_t w) {
            const KPoint3& U = m_aPoint[u];
            const KPoint3& V = m_aPoint[v];
            const KPoint3& W = m_aPoint[w];
            const double d1[3] = {V[0] - U[0], V[1] - U[1], V[2] - U[2]};
            const double d2[3] = {W[0] - V[0], W[1] - V[1], W[2] - V[2]};
            const double c[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                                 d1[0] * d2[1] - d1[1] * d2[0]};
            return zPlane.adNormal[0] * c[0] + zPlane.adNormal[1] * c[1] + zPlane.adNormal[2] * c[2] >= 1e-12;
        };
        if (!convex(vB.back(), vA[0], vA[1]) || !convex(vA.back(), vB[0], vB[1]))
            return;
        vMerged = vA;
        vMerged.insert(vMerged.end(), vB.begin(), vB.end());
        *pbMergeable = true;
    });
}

// One pass over the shared edges in key order; a merge replaces its two
// polygons for every later test. The face is rewritten once, at the end,
// so a failure leaves it as it was.
int KBspPolygonFace::MergeConvexPolygon(double dTol)
{
    return KXU_GUARD_RC("KBspPolygonFace::MergeConvexPolygon", 99, [&] {
        std::vector<std::vector<int32_t>> vvLoop;
        std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> mapEdge;
        for (int32_t i = 0; i < m_nPolygon; ++i) {
            const int32_t n = m_aPolygon[i][0];
            std::vector<int32_t> v(m_aiVertex.begin() + m_aPolygon[i][1], m_aiVertex.begin() + m_aPolygon[i][1] + n);
            for (int32_t j = 0; j < n; ++j) {
                const int32_t a = v[j], b = v[(j + 1) % n];
                mapEdge[{std::min(a, b), std::max(a, b)}].push_back(i);
            }
            vvLoop.push_back(std::move(v));
        }
        std::vector<int32_t> viOwner(vvLoop.size());
        for (size_t i = 0; i < viOwner.size(); ++i)
            viOwner[i] = static_cast<int32_t>(i);
        bool bMerged = false;
        for (const auto& zEntry : mapEdge) {
            if (zEntry.second.size() != 2)
                continue;
            const int32_t A = viOwner[zEntry.second[0]];
            const int32_t B = viOwner[zEntry.second[1]];
            // Both sides already in one polygon: an inner edge of it.
            if (A == B)
                continue;
            bool bMergeable = false;
            std::vector<int32_t> vMerged;
            IsMergeablePolygons(dTol, {zEntry.first.first, zEntry.first.second}, vvLoop[A], vvLoop[B], &bMergeable,
                                vMerged);
            if (!bMergeable)
                continue;
            const int32_t m = static_cast<int32_t>(vvLoop.size());
            vvLoop.push_back(std::move(vMerged));
            for (int32_t& iOwner : viOwner)
                if (iOwner == A || iOwner == B)
                    iOwner = m;
            viOwner.push_back(m);
            bMerged = true;
        }
        if (!bMerged)
            return 0;
        std::vector<bool> vbKeep(vvLoop.size(), false);
        for (const int32_t iOwner : viOwner)
            vbKeep[iOwner] = true;
        m_aiVertex.clear();
        m_aPolygon.clear();
        m_nPolygon = 0;
        for (size_t k = 0; k < vvLoop.size(); ++k)
            if (vbKeep[k])
                AddPolygon(vvLoop[k]);
        return 0;
    });
}

} // namespace vuq
