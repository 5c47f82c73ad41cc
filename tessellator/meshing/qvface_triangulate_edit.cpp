/*
 * Edits the stored triangles and loop points of a face that is already meshed. SplitTri finds the
 * triangles on an edge through the body, removes each with DeleteTri and appends its two halves
 * with AddTessPoly. The triangle array and the body's map from points to triangles describe the
 * same mesh, so a change to one has to reach the other. Triangles are named by their position in
 * the array, and appending leaves earlier positions alone.
 */
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include <iterator>
#include <limits>

namespace QvTess {

namespace {

// Brings a face point to its body-wide index, so that two uv points on one 3D point compare equal.
int32_t st_Root(const CQvFace& zFace, int32_t iFacePoint)
{
    if (iFacePoint < 0 || static_cast<size_t>(iFacePoint) >= zFace.m_uvXyzIndex.size())
        throw QV_ERR_UV_INDEX;
    return Body().GetPntNdx(zFace.m_uvXyzIndex[static_cast<size_t>(iFacePoint)]);
}

}  // namespace

// Puts the new point on edge iA-iB in up to two triangles of this face. A face without triangles
// is left alone.
void CQvFace::SplitTri(int32_t iA, int32_t iB, const TessPointRef& zNewPoint)
{
    try {
        if (!m_pTris || m_nTris <= 0)
            return;
        int32_t nTri = 0;
        int32_t aiTri[2] = {-1, -1};
        Body().GetTriNdx(this, iA, iB, nTri, aiTri);
        const int32_t iP = zNewPoint.iFaceUv;
        for (int32_t i = 0; i < nTri; ++i) {
            const int32_t t = aiTri[i];
            if (t < 0 || t >= m_nTris)
                throw QV_ERR_INTERNAL;
            // Copied by value, because DeleteTri works on this slot and AddTessPoly replaces the
            // whole array.
            const QvTriangle c = m_pTris[static_cast<size_t>(t)];
            int k = -1;
            for (int s = 0; s < 3 && k < 0; ++s) {
                // Side s runs from corner s to the next, wrapping from 2 to 0, and either
                // direction matches.
                const int32_t ci = c[s], cj = c[(s + 1) % 3];
                if ((ci == iA && cj == iB) || (ci == iB && cj == iA))
                    k = s;
            }
            if (k < 0) {
                // Other face points on the same 3D points.
                const int32_t rA = st_Root(*this, iA), rB = st_Root(*this, iB);
                for (int s = 0; s < 3 && k < 0; ++s) {
                    const int32_t ri = st_Root(*this, c[s]), rj = st_Root(*this, c[(s + 1) % 3]);
                    if ((ri == rA && rj == rB) || (ri == rB && rj == rA))
                        k = s;
                }
            }
            if (k < 0)
                throw QV_ERR_INTERNAL;
            const int32_t ci = c[k], cj = c[(k + 1) % 3], ck = c[(k + 2) % 3];
            // Both halves keep the winding. Splitting side 4-9 of (4, 9, 6) at point 20 gives (4,
            // 20, 6) and (20, 9, 6).
            const int32_t aiNew[2][3] = {{ci, iP, ck}, {iP, cj, ck}};
            int32_t aiIndex[2];
            DeleteTri(t);
            AddTessPoly(2, aiNew, aiIndex);
        }
    } catch (...) {
        PassOn("CQvFace::SplitTri", __FILE__, __LINE__);
    }
}

// Hands the body the corners along with the number. The array is not compacted and m_nTris is not
// lowered here.
void CQvFace::DeleteTri(int32_t iTriangle)
{
    try {
        if (!m_pTris || iTriangle < 0 || iTriangle >= m_nTris)
            throw QV_ERR_INTERNAL;
        Body().DeleteTri(this, iTriangle, m_pTris[static_cast<size_t>(iTriangle)].data());
    } catch (...) {
        PassOn("CQvFace::DeleteTri", __FILE__, __LINE__);
    }
}

// Appends triangles and writes their numbers to piIndices, which needs room for nCount entries.
// Each call copies the whole array, so one call with many triangles is cheaper than many calls.
void CQvFace::AddTessPoly(int32_t nCount, const int32_t (*paiTris)[3], int32_t* piIndices)
{
    try {
        if (nCount <= 0)
            return;
        if (paiTris == nullptr || piIndices == nullptr)
            throw QV_ERR_INTERNAL;
        if (static_cast<int64_t>(m_nTris) + nCount > std::numeric_limits<int32_t>::max())
            throw QV_ERR_MEMORY;
        const int32_t nOld = m_pTris ? m_nTris : 0;
        // Filled completely before the swap, so a failed allocation leaves the face unchanged.
        std::unique_ptr<QvTriangle[]> pNew(new QvTriangle[static_cast<size_t>(nOld + nCount)]);
        for (int32_t t = 0; t < nOld; ++t)
            pNew[static_cast<size_t>(t)] = m_pTris[static_cast<size_t>(t)];
        for (int32_t t = 0; t < nCount; ++t)
            pNew[static_cast<size_t>(nOld + t)] = QvTriangle{paiTris[t][0], paiTris[t][1], paiTris[t][2]};
        // Pointers into the old array end here.
        m_pTris = std::move(pNew);
        m_nTris = nOld + nCount;
        CQvBody& zBody = Body();
        for (int32_t t = 0; t < nCount; ++t) {
            piIndices[t] = nOld + t;
            // All corners are registered, with -1 in place of a 3D index, whereas the overload
            // that fills a list registers boundary corners alone.
            for (int k = 0; k < 3; ++k)
                zBody.AddPntTriMap(TessPointRef{this, paiTris[t][k], -1}, nOld + t);
        }
    } catch (...) {
        PassOn("CQvFace::AddTessPoly", __FILE__, __LINE__);
    }
}

// Works on paiTris when given, where the caller answers for iTriangle being in range, and
// otherwise on the face's own array. Without a matching corner nothing changes.
void CQvFace::ReplaceTriPnt(int32_t iTriangle, int32_t iOldPoint, const TessPointRef& zNewPoint, bool bReplace,
                            int32_t (*paiTris)[3])
{
    try {
        int32_t* pTri = nullptr;
        if (paiTris != nullptr) {
            pTri = paiTris[iTriangle];
        } else {
            if (!m_pTris || iTriangle < 0 || iTriangle >= m_nTris)
                throw QV_ERR_INTERNAL;
            pTri = m_pTris[static_cast<size_t>(iTriangle)].data();
        }
        for (int k = 0; k < 3; ++k) {
            if (pTri[k] != iOldPoint)
                continue;
            if (iOldPoint < 0 || static_cast<size_t>(iOldPoint) >= m_uvXyzIndex.size())
                throw QV_ERR_UV_INDEX;
            if (bReplace)
                pTri[k] = zNewPoint.iFaceUv;
            // Done whether or not the corner was replaced. The entry belongs to the face point, so
            // it moves every triangle that still uses iOldPoint to the new 3D point.
            m_uvXyzIndex[static_cast<size_t>(iOldPoint)] = zNewPoint.i3d;
            return;
        }
    } catch (...) {
        PassOn("CQvFace::ReplaceTriPnt", __FILE__, __LINE__);
    }
}

// Walks each loop backwards and removes points that repeat the one last kept or that IsPntUsed
// rejects.
void CQvFace::RemoveUnwantedPointFromLoopPoly()
{
    try {
        for (int32_t j = 0; j < m_nLoops; ++j) {
            CQvLoop& zLoop = m_pLoops[j];
            // Carried from edge to edge within a loop, so a repeat across a joint is also noticed.
            int32_t iKept = -1;
            for (auto itEdge = zLoop.m_uvEdges.rbegin(); itEdge != zLoop.m_uvEdges.rend(); ++itEdge) {
                CQvUvEdge& e = *itEdge;
                TessPointList& pts = e.m_tessPoints;
                if (pts.size() < 2)
                    continue;
                // Starts at the last point but one, so an edge's final point is not examined. The
                // size check above makes this step back possible.
                auto it = std::prev(pts.end(), 2);
                while (pts.size() >= 2) {
                    TessPoint* p = &*it;
                    bool bRemove = false, bDeleteBnd = false;
                    if (p->iFaceUv == iKept) {
                        bRemove = true;
                    } else if (IsPntUsed(p->iFaceUv)) {
                        iKept = p->iFaceUv;
                    } else {
                        bRemove = true;
                        const int32_t iRoot = st_Root(*this, p->iFaceUv);
                        // The boundary point may go just when nothing else uses it. The count in
                        // this loop includes p itself, hence more than one; in other loops a
                        // single use is enough.
                        bool bShared = zLoop.IsUsedPointInMateTessellatedLoop(p) || zLoop.Count3dPoint(iRoot) > 1;
                        for (int32_t l = 0; l < m_nLoops && !bShared; ++l)
                            bShared = l != j && m_pLoops[l].Count3dPoint(iRoot) > 0;
                        bDeleteBnd = !bShared;
                    }
                    if (bRemove) {
                        const TessPointPos itAfter = e.RemoveTessPoint(p, bDeleteBnd);
                        // When the first point has gone there is nothing before it to visit.
                        // Otherwise the walk goes on with the point before the removed one: taking
                        // c from a, b, c, d returns d, and b is next.
                        if (itAfter == pts.begin() || itAfter == pts.end())
                            break;
                        it = std::prev(itAfter);
                        continue;
                    }
                    if (it == pts.begin())
                        break;
                    --it;
                }
            }
        }
    } catch (...) {
        PassOn("CQvFace::RemoveUnwantedPointFromLoopPoly", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
