/*
 * Checks the free-edge functions on small sets whose polygons are written as vertex lists. Whole
 * result lists are compared, so the start vertex, the direction and the order of the chains are
 * fixed as well. Loops and Sequences wrap the calls and return status and lists together. The
 * cases lead from single and joined polygons to edges and vertices with too many users, then to
 * regions, repeated vertices and null arguments.
 */
#include "mox_model/polygon/KxmHandlePolygonSet.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace mox {
namespace {

using test::ErrorLogOn;
using test::StackHas;
using test::ThrowsWith;

typedef std::vector<std::vector<uint64_t>> Lists;

// A set of n vertices on a line (the free-edge functions look at numbers
// only) with the given polygons.
std::unique_ptr<KxmDefaultPolygonSet> MakeSet(int n, std::initializer_list<std::vector<int64_t>> polygons)
{
    std::unique_ptr<KxmDefaultPolygonSet> p(new KxmDefaultPolygonSet(2, 2));
    for (int i = 0; i < n; ++i)
        p->AddVertex({double(i), 0, 0});
    for (const std::vector<int64_t>& v : polygons)
        p->AddPolygon(static_cast<int64_t>(v.size()), v.data(), nullptr, nullptr);
    return p;
}

struct Result {
    bool bOk;
    Lists vv;
};

// Without a region the call goes through the whole-set function, so both loop functions are
// exercised.
Result Loops(const KxmPolygonSet& zSet, bool bIgnoreDir, const std::vector<int64_t>* pRegion = nullptr)
{
    Result r;
    r.bOk = pRegion != nullptr ? MogGetFreeEdgeLoopsOfRegionInPolygonSet(&zSet, pRegion, bIgnoreDir, &r.vv)
                               : MogGetFreeEdgeLoopsOfPolygonSet(&zSet, bIgnoreDir, &r.vv);
    return r;
}

Result Sequences(const KxmPolygonSet& zSet, int32_t& bNonManifold)
{
    Result r;
    // Neither 0 nor 1, so a comparison with either shows that the function has written the flag.
    bNonManifold = -1;
    r.bOk = MogGetFreeEdgeSequencesOfPolygonSet(&zSet, &r.vv, &bNonManifold);
    return r;
}

} // namespace

TEST(KxmHandlePolygonSetTest, QuadrilateralAndTwoTriangles)
{
    auto pQuad = MakeSet(4, {{1, 2, 3, 4}});
    EXPECT_EQ((Lists{{1, 2, 3, 4}}), Loops(*pQuad, false).vv);
    EXPECT_EQ((Lists{{1, 2, 3, 4}}), Loops(*pQuad, true).vv);
    int32_t bNonManifold = -1;
    const Result zSeq = Sequences(*pQuad, bNonManifold);
    EXPECT_TRUE(zSeq.bOk);
    // A closed ring comes back as a sequence that repeats its start, while the loop functions
    // leave the repetition out.
    EXPECT_EQ((Lists{{1, 2, 3, 4, 1}}), zSeq.vv);
    EXPECT_EQ(0, bNonManifold);

    // Clockwise quad: the directed loop follows the polygon, the undirected
    // one starts at 1 and goes to its smaller neighbour.
    auto pBack = MakeSet(4, {{1, 4, 3, 2}});
    EXPECT_EQ((Lists{{1, 4, 3, 2}}), Loops(*pBack, false).vv);
    EXPECT_EQ((Lists{{1, 2, 3, 4}}), Loops(*pBack, true).vv);

    // The triangles run along 1-3 in opposite ways, so it is an inner edge and only the outline is
    // left.
    auto pTwo = MakeSet(4, {{1, 2, 3}, {1, 3, 4}});
    EXPECT_EQ((Lists{{1, 2, 3, 4}}), Loops(*pTwo, false).vv);
    EXPECT_EQ((Lists{{1, 2, 3, 4}}), Loops(*pTwo, true).vv);

    // The second triangle turned round: both run 1-3 the same way.
    auto pFlip = MakeSet(4, {{1, 2, 3}, {1, 4, 3}});
    {
        ErrorLogOn zLog;
        const Result r = Loops(*pFlip, false);
        EXPECT_FALSE(r.bOk);
        EXPECT_TRUE(StackHas("neighboring polygons have different directions"));
        EXPECT_TRUE(StackHas("st_ExtractFreeEdges"));
    }
    // Without direction, two uses of 1-3 are enough to make it an inner edge.
    EXPECT_EQ((Lists{{1, 2, 3, 4}}), Loops(*pFlip, true).vv);

    // Two separate triangles, the lower numbers first; the output is appended to.
    auto pApart = MakeSet(6, {{4, 5, 6}, {1, 2, 3}});
    Result r;
    r.vv.push_back({99});
    r.bOk = MogGetFreeEdgeLoopsOfPolygonSet(pApart.get(), false, &r.vv);
    EXPECT_TRUE(r.bOk);
    EXPECT_EQ((Lists{{99}, {1, 2, 3}, {4, 5, 6}}), r.vv);
}

TEST(KxmHandlePolygonSetTest, NonManifoldAndTouchingPolygons)
{
    // Three triangles on the edge 1-2.
    auto pFin = MakeSet(5, {{1, 2, 3}, {2, 1, 4}, {1, 2, 5}});
    // Edge 1-2 is the only one used more than once, so the directed run is not stopped earlier by
    // the direction check.
    for (bool bIgnoreDir : {false, true}) {
        ErrorLogOn zLog;
        EXPECT_FALSE(Loops(*pFin, bIgnoreDir).bOk);
        EXPECT_TRUE(StackHas("non-manifold edge is detected"));
    }
    int32_t bNonManifold = -1;
    const Result zFinSeq = Sequences(*pFin, bNonManifold);
    // Each sequence leaves 1 and ends at 2, which has three neighbours; from 2 no unwalked edge is
    // left. Edge 1-2 itself is not free and does not appear.
    EXPECT_TRUE(zFinSeq.bOk);
    EXPECT_EQ(1, bNonManifold);
    // Free edges 1-3, 2-3, 1-4, 2-4, 1-5, 2-5: 1 and 2 are branch points.
    EXPECT_EQ((Lists{{1, 3, 2}, {1, 4, 2}, {1, 5, 2}}), zFinSeq.vv);

    // Two quadrilaterals meeting only in vertex 5.
    auto pBow = MakeSet(7, {{1, 2, 5, 3}, {5, 4, 6, 7}});
    {
        ErrorLogOn zLog;
        // Vertex 5 has the neighbours 2, 3, 4 and 7, where a loop allows two.
        EXPECT_FALSE(Loops(*pBow, true).bOk);
        EXPECT_TRUE(StackHas("a vertex is used by too many free edges"));
        EXPECT_TRUE(StackHas("st_PrepareVertexNeighbor"));
    }
    const Result zBowSeq = Sequences(*pBow, bNonManifold);
    EXPECT_TRUE(zBowSeq.bOk);
    EXPECT_EQ(0, bNonManifold);
    // Only vertex 5 does not have exactly two neighbours, so both sequences start there, each
    // towards the smallest neighbour not yet reached; 3 and 7 are skipped because their edges to 5
    // are used by then.
    EXPECT_EQ((Lists{{5, 2, 1, 3, 5}, {5, 4, 6, 7, 5}}), zBowSeq.vv);
}

TEST(KxmHandlePolygonSetTest, RegionsAndRepeatedVertices)
{
    // A strip of three quads: 1 2 6 5 | 2 3 7 6 | 3 4 8 7.
    auto pStrip = MakeSet(8, {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}});
    // Edge 2-6 is shared with polygon 1, which is outside the region, so the edge is free here and
    // closes the loop.
    const std::vector<int64_t> vRegion = {2, 3};
    EXPECT_EQ((Lists{{2, 3, 4, 8, 7, 6}}), Loops(*pStrip, false, &vRegion).vv);
    EXPECT_EQ((Lists{{1, 2, 3, 4, 8, 7, 6, 5}}), Loops(*pStrip, false).vv);

    auto pTwice = MakeSet(3, {{1, 2, 2, 3}});
    {
        ErrorLogOn zLog;
        EXPECT_FALSE(Loops(*pTwice, false).bOk);
        EXPECT_TRUE(StackHas("cannot register two same vertices"));
        EXPECT_TRUE(StackHas("st_CollectAllEdges"));
    }
    int32_t bNonManifold = 0;
    {
        ErrorLogOn zLog;
        EXPECT_FALSE(Sequences(*pTwice, bNonManifold).bOk);
        EXPECT_TRUE(StackHas("cannot register two same vertices"));
    }
    // An open chain has no loop: the walk stops with its check, not in a cycle.
    KxmDefaultPolygonSet zOpen(2, 2);
    for (int i = 0; i < 3; ++i)
        zOpen.AddVertex({double(i), 0, 0});
    // Null pointers throw instead of returning false, and the expected text is the name of the
    // parameter checked.
    EXPECT_TRUE(ThrowsWith([&] { Lists vv; MogGetFreeEdgeLoopsOfPolygonSet(nullptr, true, &vv); }, "pzPolySet"));
    EXPECT_TRUE(ThrowsWith([&] { MogGetFreeEdgeSequencesOfPolygonSet(&zOpen, nullptr, &bNonManifold); },
                           "pvviVertex"));
    EXPECT_TRUE(ThrowsWith([&] { Lists vv; MogGetFreeEdgeSequencesOfPolygonSet(&zOpen, &vv, nullptr); },
                           "pbFoundNonManiEdge"));
}

} // namespace mox
