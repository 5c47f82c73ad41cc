/*
 * Keeps the body's points, the merge map that forwards a merged point to its root, and the lookup
 * from face points to the triangles that use them. Point indices handed out stay usable after
 * merges, because reads and writes of coordinates and types resolve the root first. Triangle
 * lookups use face point indices instead and see only what was registered through AddPntTriMap.
 * Deleting a triangle changes both the map and the corner row, and replacing a point builds on
 * that deletion, so the order of steps matters in both.
 */
#include "tessellator/meshing/qvbody.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvtesspoint.h"

#include <algorithm>
#include <limits>
#include <new>
#include <unordered_set>

namespace QvTess {

// Addresses are compared as integers because < on pointers to unrelated objects has no specified
// order. Entries of one face lie together, but the order between faces follows memory layout and
// can differ from run to run.
bool CQvBody::PntTriKeyLess::operator()(const std::pair<CQvFace*, int32_t>& a,
                                        const std::pair<CQvFace*, int32_t>& b) const
{
    const uintptr_t uA = reinterpret_cast<uintptr_t>(a.first);
    const uintptr_t uB = reinterpret_cast<uintptr_t>(b.first);
    if (uA != uB) {
        return uA < uB;
    }
    return a.second < b.second;
}

namespace {

// The store grows in large steps so that a run reallocates rarely.
constexpr int32_t kPntGrowth = 5000;

// The face keeps its triangles as arrays of three; the editing operations
// take them as plain rows.
static_assert(sizeof(QvTriangle) == 3 * sizeof(int32_t), "a saved triangle is three indices");
// The rows alias the face's own storage, so an edit through them changes the face. The result is
// null when the face holds no triangle array.
int32_t (*SavedTris(CQvFace& zFace))[3]
{
    return reinterpret_cast<int32_t(*)[3]>(zFace.m_pTris.get());
}

}  // namespace

int32_t CQvBody::AddPoint(const EvPoint3& zPnt)
{
    try {
        if (m_nPnts >= m_nPntCapacity) {
            // The limit is tested by subtraction, since adding first could overflow int32_t.
            if (m_nPntCapacity > std::numeric_limits<int32_t>::max() - kPntGrowth) {
                throw QV_ERR_MEMORY;
            }
            const int32_t nCapacity = m_nPntCapacity + kPntGrowth;
            std::unique_ptr<EvPoint3[]> pNew(new (std::nothrow) EvPoint3[static_cast<size_t>(nCapacity)]);
            if (pNew == nullptr) {
                throw QV_ERR_MEMORY;
            }
            if (m_nPnts > 0) {
                std::copy(m_pPnts.get(), m_pPnts.get() + m_nPnts, pNew.get());
            }
            // The resize can throw, so it runs before the store and the capacity are replaced;
            // after a failure the old points and the old capacity still belong together.
            m_mergeMap.resize(static_cast<size_t>(nCapacity), -1);
            m_pPnts = std::move(pNew);
            m_nPntCapacity = nCapacity;
        }
        const int32_t iNew = m_nPnts;
        m_pPnts[static_cast<size_t>(iNew)] = zPnt;
        // The entry that names itself marks a root and is what ends the walk in GetPntNdx.
        m_mergeMap[static_cast<size_t>(iNew)] = iNew;
        ++m_nPnts;
        return iNew;
    } catch (...) {
        PassOn("CQvBody::AddPoint", __FILE__, __LINE__);
    }
}

// After merging 7 into 3 and then 3 into 1 the map reads 7 -> 3, 3 -> 1, 1 -> 1, and index 7
// yields 1. Chains are not shortened, so a lookup takes as many steps as there are merges on its
// path.
int32_t CQvBody::GetPntNdx(int32_t iPnt) const
{
    if (iPnt < 0 || iPnt >= m_nPnts) {
        return -1;
    }
    // Merges only ever point a root at another root, so chains end.
    while (m_mergeMap[static_cast<size_t>(iPnt)] != iPnt) {
        iPnt = m_mergeMap[static_cast<size_t>(iPnt)];
    }
    return iPnt;
}

void CQvBody::GetPnt(int32_t iPnt, EvPoint3& zPnt) const
{
    const int32_t iRoot = GetPntNdx(iPnt);
    if (iRoot < 0) {
        throw QV_ERR_BODY_INDEX;
    }
    zPnt = m_pPnts[static_cast<size_t>(iRoot)];
}

void CQvBody::SetPnt(int32_t iPnt, const EvPoint3& zPnt)
{
    const int32_t iRoot = GetPntNdx(iPnt);
    if (iRoot < 0) {
        throw QV_ERR_INTERNAL;
    }
    m_pPnts[static_cast<size_t>(iRoot)] = zPnt;
}

double CQvBody::GetDist(int32_t iA, int32_t iB) const
{
    try {
        EvPoint3 zA{}, zB{};
        GetPnt(iA, zA);
        GetPnt(iB, zB);
        return EvDistance(zA, zB);
    } catch (...) {
        PassOn("CQvBody::GetDist", __FILE__, __LINE__);
    }
}

void CQvBody::Merge3dPoints(int32_t iA, int32_t iB)
{
    try {
        const int32_t iRootA = GetPntNdx(iA);
        const int32_t iRootB = GetPntNdx(iB);
        // Two indices without a root are both -1 and return here as equal; the error below is for
        // exactly one bad index.
        if (iRootA == iRootB) {
            return;
        }
        if (iRootA < 0 || iRootB < 0) {
            throw QV_ERR_BODY_INDEX;
        }
        // This has to come before the link. DeleteBndPnt resolves the root itself, and once a is
        // linked it would erase the type of b's root instead.
        DeleteBndPnt(iRootA);
        m_mergeMap[static_cast<size_t>(iRootA)] = iRootB;
    } catch (...) {
        PassOn("CQvBody::Merge3dPoints", __FILE__, __LINE__);
    }
}

int32_t CQvBody::GetVertexNdx(AX_ELEMENT* pzVertex) const
{
    try {
        const auto it = m_vertexMap.find(pzVertex);
        // The map keeps the index first stored for the vertex; resolving it on each lookup means
        // merges need not touch this map.
        return it == m_vertexMap.end() ? -1 : GetPntNdx(it->second);
    } catch (...) {
        PassOn("CQvBody::GetVertexNdx", __FILE__, __LINE__);
    }
}

void CQvBody::UpdateBndPntMap(int32_t iPnt, int32_t iType)
{
    try {
        const int32_t iRoot = GetPntNdx(iPnt);
        // The type is filed under the root, so it holds for every index merged into it. An index
        // without a root is ignored, not reported.
        if (iRoot >= 0) {
            m_bndPntMap[iRoot] = iType;
        }
    } catch (...) {
        PassOn("CQvBody::UpdateBndPntMap", __FILE__, __LINE__);
    }
}

void CQvBody::DeleteBndPnt(int32_t iPnt)
{
    try {
        // An invalid index becomes key -1, which UpdateBndPntMap does not store, so nothing is
        // erased.
        m_bndPntMap.erase(GetPntNdx(iPnt));
    } catch (...) {
        PassOn("CQvBody::DeleteBndPnt", __FILE__, __LINE__);
    }
}

int32_t CQvBody::GetPntType(int32_t iPnt) const
{
    try {
        const int32_t iRoot = GetPntNdx(iPnt);
        if (iRoot < 0) {
            return kPntTypeInterior;
        }
        const auto it = m_bndPntMap.find(iRoot);
        return it == m_bndPntMap.end() ? kPntTypeInterior : it->second;
    } catch (...) {
        PassOn("CQvBody::GetPntType", __FILE__, __LINE__);
    }
}

void CQvBody::AddPntTriMap(const TessPointRef& zRef, int32_t iTri)
{
    try {
        // A triangle is registered once for each of its corners. The multimap accepts a repeated
        // pair, while DeleteTri removes one entry per corner, so a second registration would
        // outlive the deletion.
        m_pntTriMap.emplace(std::make_pair(zRef.pFace, zRef.iFaceUv), iTri);
    } catch (...) {
        PassOn("CQvBody::AddPntTriMap", __FILE__, __LINE__);
    }
}

bool CQvBody::IsPntUsed(const TessPointRef& zRef) const
{
    try {
        return m_pntTriMap.find(std::make_pair(zRef.pFace, zRef.iFaceUv)) != m_pntTriMap.end();
    } catch (...) {
        PassOn("CQvBody::IsPntUsed", __FILE__, __LINE__);
    }
}

void CQvBody::GetTriNdx(const TessPointRef& zRef, int32_t& nTri, int32_t* aiTri) const
{
    try {
        if (nTri < 1 || aiTri == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        // nTri is the capacity on entry and the count on return. Extra triangles are dropped
        // silently: a count equal to the capacity may mean there are more.
        const int32_t nCapacity = nTri;
        nTri = 0;
        const auto zRange = m_pntTriMap.equal_range(std::make_pair(zRef.pFace, zRef.iFaceUv));
        for (auto it = zRange.first; it != zRange.second && nTri < nCapacity; ++it) {
            aiTri[nTri++] = it->second;
        }
    } catch (...) {
        PassOn("CQvBody::GetTriNdx", __FILE__, __LINE__);
    }
}

void CQvBody::GetTriNdx(CQvFace* pzFace, int32_t iA, int32_t iB, int32_t& nTri, int32_t* aiTri) const
{
    try {
        if (aiTri == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        nTri = 0;
        const auto zA = m_pntTriMap.equal_range(std::make_pair(pzFace, iA));
        const auto zB = m_pntTriMap.equal_range(std::make_pair(pzFace, iB));
        for (auto x = zA.first; x != zA.second; ++x) {
            for (auto y = zB.first; y != zB.second; ++y) {
                if (x->second == y->second) {
                    aiTri[nTri++] = x->second;
                    // An inner edge of a mesh borders two triangles, so the search ends at two and
                    // the caller's array needs no more room.
                    if (nTri == 2) {
                        return;
                    }
                }
            }
        }
    } catch (...) {
        PassOn("CQvBody::GetTriNdx", __FILE__, __LINE__);
    }
}

int32_t CQvBody::DeleteTri(CQvFace* pzFace, int32_t iA, int32_t iB, int32_t (*paiTris)[3])
{
    try {
        std::vector<int32_t> viVisited;
        return DeleteTriRecursively(pzFace, iA, iB, paiTris, viVisited);
    } catch (...) {
        PassOn("CQvBody::DeleteTri", __FILE__, __LINE__);
    }
}

int32_t CQvBody::DeleteTriRecursively(CQvFace* pzFace, int32_t iA, int32_t iB, int32_t (*paiTris)[3],
                                      std::vector<int32_t>& viVisited)
{
    try {
        if (paiTris == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        // One shared triangle per round, the first found; the rounds run
        // in a loop so that a point with many triangles needs no deep stack.
        int32_t iFirst = -1;
        // Triangles the caller lists as visited are skipped, and the ones found here are appended
        // to that list. Marking them also ends the loop when a deletion leaves map entries behind,
        // as with a row whose corners are already negative.
        std::unordered_set<int32_t> sVisited(viVisited.begin(), viVisited.end());
        for (;;) {
            int32_t iFound = -1;
            // Both ranges are looked up again each round because DeleteTri erases entries from
            // them. With triangles 4 and 9 on the edge, the rounds delete 4, then 9, then find
            // nothing and return 4.
            const auto zA = m_pntTriMap.equal_range(std::make_pair(pzFace, iA));
            const auto zB = m_pntTriMap.equal_range(std::make_pair(pzFace, iB));
            for (auto x = zA.first; x != zA.second && iFound < 0; ++x) {
                for (auto y = zB.first; y != zB.second; ++y) {
                    if (x->second == y->second && sVisited.count(x->second) == 0) {
                        iFound = x->second;
                        viVisited.push_back(iFound);
                        sVisited.insert(iFound);
                        break;
                    }
                }
            }
            if (iFound < 0) {
                return iFirst;
            }
            if (iFirst < 0) {
                iFirst = iFound;
            }
            DeleteTri(pzFace, iFound, paiTris[iFound]);
        }
    } catch (...) {
        PassOn("CQvBody::DeleteTriRecursively", __FILE__, __LINE__);
    }
}

int32_t CQvBody::DeleteTri(CQvFace* pzFace, int32_t iTri, int32_t* aiTri)
{
    try {
        if (aiTri == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        int32_t nErased = 0;
        // The corners are the map keys, so the entries must go before the corners are negated
        // below.
        for (int k = 0; k < 3; ++k) {
            const auto zRange = m_pntTriMap.equal_range(std::make_pair(pzFace, aiTri[k]));
            for (auto it = zRange.first; it != zRange.second; ++it) {
                if (it->second == iTri) {
                    m_pntTriMap.erase(it);
                    ++nErased;
                    // Erasing invalidates the iterator, so the loop must be left before it
                    // advances.
                    break;
                }
            }
        }
        for (int k = 0; k < 3; ++k) {
            // Corners that are already negative stay so; a second deletion cannot revive the
            // triangle. Index 0 has no negative: (4, 0, 7) becomes (-4, 0, -7).
            if (aiTri[k] > 0) {
                aiTri[k] = -aiTri[k];
            }
        }
        return nErased;
    } catch (...) {
        PassOn("CQvBody::DeleteTri", __FILE__, __LINE__);
    }
}

void CQvBody::ReplaceBndPnt(const TessPointRef& zOld, const TessPointRef& zNew, bool bUpdate,
                            int32_t (*paiTris)[3])
{
    try {
        // Without this return, DeleteTri below would be given the same point twice, match every
        // triangle of that point and delete them all.
        if (bUpdate && zOld.iFaceUv == zNew.iFaceUv) {
            return;
        }
        CQvFace* pzFace = zOld.pFace;
        if (pzFace == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        int32_t (*paiUsed)[3] = paiTris != nullptr ? paiTris : SavedTris(*pzFace);
        if (bUpdate && paiUsed != nullptr) {
            // A triangle with both points would end up with two equal corners. Replacing 5 by 8
            // deletes (5, 8, 2) here, which also takes it out of the map and so out of the list
            // collected next, while (5, 2, 3) is kept and moved.
            DeleteTri(pzFace, zOld.iFaceUv, zNew.iFaceUv, paiUsed);
        }
        // Every triangle of the old point moves, however many there are.
        std::vector<int32_t> viMoved;
        // The numbers are copied out first, because erasing the key later invalidates this range.
        const auto zKey = std::make_pair(pzFace, zOld.iFaceUv);
        const auto zRange = m_pntTriMap.equal_range(zKey);
        for (auto it = zRange.first; it != zRange.second; ++it) {
            viMoved.push_back(it->second);
        }
        for (const int32_t iTri : viMoved) {
            pzFace->ReplaceTriPnt(iTri, zOld.iFaceUv, zNew, bUpdate, paiUsed);
        }
        if (bUpdate) {
            m_pntTriMap.erase(zKey);
            TessPointRef zMoved = zNew;
            // The rows changed belong to the old point's face, so the new entries are filed under
            // that face whichever one zNew names.
            zMoved.pFace = pzFace;
            for (const int32_t iTri : viMoved) {
                AddPntTriMap(zMoved, iTri);
            }
        }
    } catch (...) {
        PassOn("CQvBody::ReplaceBndPnt", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
