/*
 * Finds the boundary of a polygon set by counting how often each vertex pair is used and chaining
 * the edges used once. Both searches begin in st_SortAndExtract, which collects one record per
 * polygon side, sorts equal edges together and keeps the single ones. st_PrepareVertexNeighbor
 * turns these into a map from vertex to neighbours, which is then walked either into closed loops,
 * using up the map, or into sequences that stop at branch and end points. Helpers push a message
 * before they return false, so a failure leaves a trail on the error stack.
 */
#include "mox_model/polygon/KxmHandlePolygonSet.h"

#include "mox_model/polygon/KxmPolygonSet.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace mox {

namespace {

// One side of one polygon, with its vertices in ascending order so that both users of a shared
// edge produce the same pair. A side from 3 to 1 becomes iFirst 1, iSecond 3, bReversed true.
struct st_Edge {
    int64_t iFirst;  // the smaller vertex
    int64_t iSecond; // the larger vertex
    bool bReversed;  // the polygon runs from the larger to the smaller
};

typedef std::pair<int64_t, int64_t> st_FreeEdge;
// Ordered by vertex number, so walks start at the lowest vertex that qualifies and the output does
// not depend on the order of the polygons.
typedef std::map<int64_t, std::vector<int64_t>> st_NeighborMap;
typedef std::vector<std::vector<uint64_t>> st_VertexLists;

bool st_Fail(const char* acFunction, const char* acMessage, int iLine)
{
    KxuErrorLog::ErrorPush(acFunction, 0, acMessage, __FILE__, iLine);
    return false;
}

// Calls the listing function twice, first without an array to learn the count, then with one of
// that size, so the set must not change in between. A count of zero or less gives an empty list.
std::vector<int64_t> st_List(const std::function<int64_t(int64_t, int64_t*)>& fnList)
{
    const int64_t n = fnList(0, nullptr);
    std::vector<int64_t> v(static_cast<size_t>(n > 0 ? n : 0));
    if (n > 0)
        fnList(n, v.data());
    return v;
}

bool st_RegisterVertexPair(int64_t a, int64_t b, std::vector<st_Edge>& vEdge)
{
    if (a == b)
        return st_Fail("st_RegisterVertexPair", "cannot register two same vertices", __LINE__);
    vEdge.push_back(st_Edge{std::min(a, b), std::max(a, b), b < a});
    return true;
}

// A null region stands for the whole set, while an empty list yields no edges. A polygon listed
// twice adds its sides twice, so they no longer count as free.
bool st_CollectAllEdges(const KxmPolygonSet& zSet, const std::vector<int64_t>* pviRegion, std::vector<st_Edge>& vEdge)
{
    return KXU_GUARD("st_CollectAllEdges", [&] {
        const std::vector<int64_t> viPolygon =
            pviRegion != nullptr ? *pviRegion
                                 : st_List([&](int64_t n, int64_t* a) { return zSet.GetAllPolygonIndex(n, a); });
        for (int64_t p : viPolygon) {
            const std::vector<int64_t> viLoop =
                st_List([&](int64_t n, int64_t* a) { return zSet.GetAllLoopIndexInPolygon(p, n, a); });
            for (int64_t l : viLoop) {
                const std::vector<int64_t> viTVertex =
                    st_List([&](int64_t n, int64_t* a) { return zSet.GetAllTVertexIndexInLoop(p, l, n, a); });
                // A single vertex would be paired with itself and fail the whole call. A loop of
                // two is kept: 1, 2 gives 1-2 and 2-1, which cancel like a shared edge.
                if (viTVertex.size() < 2)
                    continue;
                std::vector<int64_t> viVertex;
                viVertex.reserve(viTVertex.size());
                for (int64_t t : viTVertex)
                    viVertex.push_back(zSet.GetTVertexVertexIndex(p, l, t));
                for (size_t i = 0; i < viVertex.size(); ++i) {
                    // The modulo closes the loop: vertices 1, 2, 3 give the sides 1-2, 2-3 and
                    // 3-1.
                    const int64_t b = viVertex[(i + 1) % viVertex.size()];
                    if (!st_RegisterVertexPair(viVertex[i], b, vEdge))
                        return st_Fail("st_CollectAllEdges", "st_RegisterVertexPair", __LINE__);
                }
            }
        }
        return true;
    });
}

// Decides by the length of each run of equal edges. One record is a free edge, two are an inner
// edge, more set the flag and give no free edge; whether that is an error is left to the caller.
// vEdge must be sorted by both vertices, or one edge would fall into several runs.
bool st_ExtractFreeEdges(const std::vector<st_Edge>& vEdge, bool bIgnoreDir, int32_t* pbFoundNonManiEdge,
                         std::vector<st_FreeEdge>& vFree)
{
    return KXU_GUARD("st_ExtractFreeEdges", [&] {
        KXU_ASSERT(pbFoundNonManiEdge);
        *pbFoundNonManiEdge = 0;
        // The records are sorted: the records of one edge lie together.
        for (size_t b = 0; b < vEdge.size();) {
            size_t e = b;
            int64_t i = 0;
            while (e < vEdge.size() && vEdge[e].iFirst == vEdge[b].iFirst && vEdge[e].iSecond == vEdge[b].iSecond) {
                if (vEdge[e].bReversed)
                    ++i;
                ++e;
            }
            const size_t j = e - b;
            if (j > 2)
                *pbFoundNonManiEdge = 1;
            if (j == 1) {
                const st_Edge& z = vEdge[b];
                // Puts back the direction that ordering the vertices took away: the record 1, 3
                // with bReversed set becomes the free edge from 3 to 1.
                if (bIgnoreDir || !z.bReversed)
                    vFree.emplace_back(z.iFirst, z.iSecond);
                else
                    vFree.emplace_back(z.iSecond, z.iFirst);
            } else if (j == 2 && !bIgnoreDir && i != 1) {
                // Polygons of equal orientation run along a shared edge in opposite ways, so
                // exactly one of the two records must be reversed. Triangles 1 2 3 and 1 3 4 give
                // 3-1 and 1-3, so i is 1; with 1 4 3 as the second, both give 3-1 and i is 2.
                return st_Fail("st_ExtractFreeEdges", "neighboring polygons have different directions", __LINE__);
            }
            b = e;
        }
        return true;
    });
}

// Undirected edges are entered at both ends, directed ones at their start only, so a vertex on a
// simple loop has two neighbours or one successor. vFree comes in sorted order, which puts
// undirected neighbours in ascending order and so decides which way a walk sets out.
bool st_PrepareVertexNeighbor(const std::vector<st_FreeEdge>& vFree, bool bIgnoreDir, bool bAllowBranch,
                              st_NeighborMap& mapVertexToNeighbor)
{
    return KXU_GUARD("st_PrepareVertexNeighbor", [&] {
        const char* const acTooMany = "a vertex is used by too many free edges";
        for (const st_FreeEdge& z : vFree) {
            std::vector<int64_t>& vU = mapVertexToNeighbor[z.first];
            vU.push_back(z.second);
            if (bIgnoreDir) {
                if (!bAllowBranch && vU.size() > 2)
                    return st_Fail("st_PrepareVertexNeighbor", acTooMany, __LINE__);
                std::vector<int64_t>& vV = mapVertexToNeighbor[z.second];
                vV.push_back(z.first);
                if (!bAllowBranch && vV.size() > 2)
                    return st_Fail("st_PrepareVertexNeighbor", acTooMany, __LINE__);
            } else if (!bAllowBranch && vU.size() > 1) {
                return st_Fail("st_PrepareVertexNeighbor", acTooMany, __LINE__);
            }
        }
        return true;
    });
}

// Every step removes one vertex from the map, so a walk ends: at its start,
// or with an error where its next vertex was already taken.
bool st_GetFreeEdgeloops(st_NeighborMap& mapVertexToNeighbor, bool bIgnoreDir, st_VertexLists& vviVertex)
{
    return KXU_GUARD("st_GetFreeEdgeloops", [&] {
        while (!mapVertexToNeighbor.empty()) {
            st_NeighborMap::iterator itCurr = mapVertexToNeighbor.begin();
            if (itCurr->second.size() != (bIgnoreDir ? 2u : 1u))
                KXU_THROW("itCurr->second.size() == (bIgnoreDir? 2: 1)");
            const int64_t s = itCurr->first;
            int64_t c = s;
            // c is the vertex being left, n the one being entered. On the ring 1-2-3-4 they go 1
            // 2, 2 3, 3 4; the step after 4 is the start, so 4 is added and the loop is 1 2 3 4,
            // without repeating 1.
            int64_t n = itCurr->second.front();
            std::vector<uint64_t> viLoop;
            for (;;) {
                st_NeighborMap::iterator itNext = mapVertexToNeighbor.find(n);
                if (itNext == mapVertexToNeighbor.end())
                    return st_Fail("st_GetFreeEdgeloops",
                                   "internal error (cannot find next free edge of a free edge)", __LINE__);
                viLoop.push_back(static_cast<uint64_t>(c));
                // itNext stays valid, because std::map keeps iterators to its other elements on
                // erase.
                mapVertexToNeighbor.erase(c);
                itCurr = itNext;
                int64_t iStep = 0;
                if (bIgnoreDir) {
                    KXU_ASSERT(itCurr->second.size() == 2);
                    iStep = itCurr->second[0] != c ? itCurr->second[0] : itCurr->second[1];
                } else {
                    KXU_ASSERT(itCurr->second.size() == 1);
                    iStep = itCurr->second[0];
                }
                if (iStep == s) {
                    viLoop.push_back(static_cast<uint64_t>(n));
                    mapVertexToNeighbor.erase(itCurr);
                    vviVertex.push_back(std::move(viLoop));
                    break;
                }
                c = n;
                n = iStep;
            }
        }
        return true;
    });
}

// True only the first time an edge is given, whichever end comes first, so 2-5 and 5-2 count as
// one.
bool st_RegisterEdgeData(std::set<st_FreeEdge>& szEdgeRegistered, int64_t a, int64_t b)
{
    if (a == b)
        return false;
    return szEdgeRegistered.insert(st_FreeEdge(std::min(a, b), std::max(a, b))).second;
}

// Each step walks an edge not walked before, so a walk ends.
bool st_GetFreeEdgeSequences(const st_NeighborMap& mapVertexToNeighbor, st_VertexLists* pvviVertex)
{
    return KXU_GUARD("st_GetFreeEdgeSequences", [&] {
        KXU_ASSERT(pvviVertex);
        std::set<st_FreeEdge> szEdgeRegistered;
        std::set<int64_t> setVisited;
        // Pass 1 starts at vertices that do not have exactly two neighbours, so sequences begin at
        // branch and end points. Pass 2 finds the closed rings left over; each starts at its
        // smallest vertex and repeats it at the end, as in 1 2 3 4 1.
        for (int iPass = 1; iPass <= 2; ++iPass) {
            for (const auto& entry : mapVertexToNeighbor) {
                const int64_t c = entry.first;
                if ((iPass == 1 && entry.second.size() == 2) || setVisited.count(c) != 0)
                    continue;
                for (int64_t m : entry.second) {
                    std::vector<uint64_t> viSequence(1, static_cast<uint64_t>(c));
                    // The edge may already have been walked from its other end, as when a sequence
                    // returns to the branch point it left.
                    if (!st_RegisterEdgeData(szEdgeRegistered, c, m))
                        continue;
                    int64_t f = c;
                    int64_t iVertexCurr = m;
                    for (;;) {
                        viSequence.push_back(static_cast<uint64_t>(iVertexCurr));
                        const st_NeighborMap::const_iterator citNext = mapVertexToNeighbor.find(iVertexCurr);
                        KXU_ASSERT(citNext != mapVertexToNeighbor.end());
                        if (citNext->second.size() != 2 || iVertexCurr == c)
                            break;
                        int64_t iVertexNext = 0;
                        if (citNext->second[0] == f)
                            iVertexNext = citNext->second[1];
                        else if (citNext->second[1] == f)
                            iVertexNext = citNext->second[0];
                        else
                            return st_Fail("st_GetFreeEdgeSequences",
                                           "internal error (cannot find next free edge of a free edge)", __LINE__);
                        KXU_ASSERT(st_RegisterEdgeData( szEdgeRegistered, iVertexCurr, iVertexNext ));
                        // Inner vertices are marked so that pass 2 does not start a sequence from
                        // them.
                        setVisited.insert(iVertexCurr);
                        f = iVertexCurr;
                        iVertexCurr = iVertexNext;
                    }
                    pvviVertex->push_back(std::move(viSequence));
                }
                setVisited.insert(c);
            }
        }
        return true;
    });
}

bool st_SortAndExtract(const KxmPolygonSet& zSet, const std::vector<int64_t>* pviRegion, bool bIgnoreDir,
                       const char* acCaller, int32_t* pbFoundNonManiEdge, std::vector<st_FreeEdge>& vFree)
{
    std::vector<st_Edge> vEdge;
    if (!st_CollectAllEdges(zSet, pviRegion, vEdge))
        return st_Fail(acCaller, "st_CollectAllEdges", __LINE__);
    std::sort(vEdge.begin(), vEdge.end(), [](const st_Edge& a, const st_Edge& b) {
        return a.iFirst != b.iFirst ? a.iFirst < b.iFirst : a.iSecond < b.iSecond;
    });
    if (!st_ExtractFreeEdges(vEdge, bIgnoreDir, pbFoundNonManiEdge, vFree))
        return st_Fail(acCaller, "st_ExtractFreeEdges", __LINE__);
    return true;
}

} // namespace

// The strict search: an edge with more than two polygons, or a vertex where loops touch, makes it
// fail. An edge between the region and the rest of the set counts as free, because only sides of
// the region's polygons are collected.
bool MogGetFreeEdgeLoopsOfRegionInPolygonSet(const KxmPolygonSet* pzPolySet, const std::vector<int64_t>* pviRegion,
                                             bool bIgnoreDir, std::vector<std::vector<uint64_t>>* pvviVertex)
{
    return KXU_GUARD("MogGetFreeEdgeLoopsOfRegionInPolygonSet", [&] {
        const char* const acName = "MogGetFreeEdgeLoopsOfRegionInPolygonSet";
        KXU_ASSERT(pzPolySet);
        KXU_ASSERT(pvviVertex);
        std::vector<st_FreeEdge> vFree;
        int32_t bFoundNonManiEdge = 0;
        if (!st_SortAndExtract(*pzPolySet, pviRegion, bIgnoreDir, acName, &bFoundNonManiEdge, vFree))
            return false;
        if (bFoundNonManiEdge != 0)
            return st_Fail(acName, "non-manifold edge is detected", __LINE__);
        st_NeighborMap mapVertexToNeighbor;
        if (!st_PrepareVertexNeighbor(vFree, bIgnoreDir, false, mapVertexToNeighbor))
            return st_Fail(acName, "st_PrepareVertexNeighbor", __LINE__);
        if (!st_GetFreeEdgeloops(mapVertexToNeighbor, bIgnoreDir, *pvviVertex))
            return st_Fail(acName, "st_GetFreeEdgeloops", __LINE__);
        return true;
    });
}

bool MogGetFreeEdgeLoopsOfPolygonSet(const KxmPolygonSet* pzPolySet, bool bIgnoreDir,
                                     std::vector<std::vector<uint64_t>>* pvviVertex)
{
    return KXU_GUARD("MogGetFreeEdgeLoopsOfPolygonSet",
                     [&] { return MogGetFreeEdgeLoopsOfRegionInPolygonSet(pzPolySet, nullptr, bIgnoreDir, pvviVertex); });
}

// Works without direction and with branches allowed, so neither opposed neighbours nor touching
// loops make it fail.
bool MogGetFreeEdgeSequencesOfPolygonSet(const KxmPolygonSet* pzPolySet, std::vector<std::vector<uint64_t>>* pvviVertex,
                                         int32_t* pbFoundNonManiEdge)
{
    return KXU_GUARD("MogGetFreeEdgeSequencesOfPolygonSet", [&] {
        const char* const acName = "MogGetFreeEdgeSequencesOfPolygonSet";
        KXU_ASSERT(pzPolySet);
        KXU_ASSERT(pvviVertex);
        // The flag is cleared right after this check, because a failure while the edges are
        // collected returns before st_ExtractFreeEdges would clear it.
        KXU_ASSERT(pbFoundNonManiEdge);
        *pbFoundNonManiEdge = 0;
        std::vector<st_FreeEdge> vFree;
        if (!st_SortAndExtract(*pzPolySet, nullptr, true, acName, pbFoundNonManiEdge, vFree))
            return false;
        st_NeighborMap mapVertexToNeighbor;
        if (!st_PrepareVertexNeighbor(vFree, true, true, mapVertexToNeighbor))
            return st_Fail(acName, "st_PrepareVertexNeighbor", __LINE__);
        if (!st_GetFreeEdgeSequences(mapVertexToNeighbor, pvviVertex))
            return st_Fail(acName, "st_GetFreeEdgeSequences", __LINE__);
        return true;
    });
}

} // namespace mox
