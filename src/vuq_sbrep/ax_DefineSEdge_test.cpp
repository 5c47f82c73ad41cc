/*
 * Checks the chain of edges that ax_DefineSharpSEdgeRegion grows from a seed, using records
 * written by hand over the edges of a cube and records read from real face loops. The fixture
 * supplies one empty SLoop for the records to name and helpers that turn tables of edge indices
 * into uv-curves. Grow makes the call and returns edges and directions as a pair, which the tests
 * compare with expected lists; the refused inputs are passed to the function directly.
 */
#include "vuq_sbrep/ax_DefineSEdge.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using sbreptest::Fails;
using sbreptest::Take;
using vuq::KsbInchostSLoopPtr;

// Records over the cube's edges: entry k is (edge, the index of the
// edge's uv-curve used, direction). Two records on either side of a run
// take the two different uv-curves of each edge, as two SLoops do.
class SharpSEdgeRegionTest : public sbreptest::SbrepFixture {
protected:
    // One step of a hand-written record; iUse picks from the edge's list of uv-curves and eDir is
    // the direction stored beside it.
    struct Entry {
        int iEdge;
        int iUse;
        int eDir;
    };
    // The SLoop stays empty, because the walk reads uv-curves from the record alone; a record must
    // name an SLoop all the same, as a null one is refused.
    void SetUp() override
    {
        SbrepFixture::SetUp();
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
        ASSERT_EQ(0, ax_CreateEmptySLoop(pzSFace, &m_pzSLoop));
    }
    AX_ELEMENT* Use(const std::vector<AX_ELEMENT*>& vEdge, int iEdge, int iUse) const
    {
        return axtest::BrepListOf(vEdge[static_cast<size_t>(iEdge)], AX_LIST_EDGE_UVC)[static_cast<size_t>(iUse)];
    }
    KsbInchostSLoopPtr Record(const std::vector<Entry>& vEntry, const std::vector<AX_ELEMENT*>& vEdge) const
    {
        KsbInchostSLoopPtr z(m_pzSLoop);
        for (const Entry& e : vEntry) {
            // Both arrays grow in step, as the code under test requires equal lengths.
            z.m_vpzUvc.push_back(Use(vEdge, e.iEdge, e.iUse));
            z.m_veUvcDir.push_back(e.eDir);
        }
        return z;
    }
    // A face loop as its record: its uv-curves in loop order with the
    // sense of the loop on each edge.
    static KsbInchostSLoopPtr FaceRecord(AX_ELEMENT* pzFace, AX_ELEMENT* pzSLoop)
    {
        KsbInchostSLoopPtr z(pzSLoop);
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)[0], AX_LIST_LOOP_UVC)) {
            int eDir = 0;
            EXPECT_EQ(0, ax_getdir(pzUvc, &eDir));
            z.m_vpzUvc.push_back(pzUvc);
            z.m_veUvcDir.push_back(eDir);
        }
        return z;
    }
    // Gives null when no uv-curve of the edge is found to lie on the face.
    static AX_ELEMENT* UvcOn(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
    {
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pz = nullptr;
            if (ax_GetUvcFace(pzUvc, &pz) == 0 && pz == pzFace)
                return pzUvc;
        }
        return nullptr;
    }
    using Chain = std::pair<std::vector<AX_ELEMENT*>, std::vector<int>>;
    // vSeedUvc[i] must be the seed's uv-curve in vRecord[i], so both vectors need the same length.
    // Empty vectors give a call with no record.
    static Chain Grow(AX_ELEMENT* pzSeed, const std::vector<KsbInchostSLoopPtr>& vRecord,
                      const std::vector<AX_ELEMENT*>& vSeedUvc)
    {
        int n = -1;
        AX_ELEMENT** apEdge = nullptr;
        int* aeDir = nullptr;
        EXPECT_EQ(0, ax_DefineSharpSEdgeRegion(pzSeed, static_cast<int>(vRecord.size()), vRecord.data(),
                                               vSeedUvc.data(), &n, &apEdge, &aeDir));
        Chain z;
        z.first = Take(n, apEdge);
        z.second = Take(n, aeDir);
        return z;
    }

    AX_ELEMENT* m_pzSLoop = nullptr;
};

// Two records that run together over edges 0, 1 and 2 of the bottom
// square and part at edges 3 and 8: the chain is the shared run in the
// seed's running sense, each edge once.
TEST_F(SharpSEdgeRegionTest, TwoSLoopsGiveTheRunTheyShare)
{
    const std::vector<AX_ELEMENT*>& e = m_zCube.vEdge;
    // Each case lists the two cycles, the seed's edge index and the expected chain with its
    // directions. In the first case record 0 goes from edge 1 to 2 and then 3, while record 1,
    // entered at index 1 and run backwards, goes to 2 and then round to 8; 3 and 8 differ, so the
    // chain ends at 2.
    const struct {
        const char* acCase;
        std::vector<Entry> vRecord0;
        std::vector<Entry> vRecord1;
        int iSeed;
        std::vector<int> viEdge;
        std::vector<int> veDir;
    } aCase[] = {
        {"a run of three, the seed in the middle",
         {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}},
         {{2, 1, -1}, {1, 1, -1}, {0, 1, -1}, {8, 0, 1}},
         1,
         {0, 1, 2},
         {1, 1, 1}},
        {"an edge of the run against the seed",
         {{0, 0, -1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}},
         {{2, 1, -1}, {1, 1, -1}, {0, 1, 1}, {8, 0, 1}},
         1,
         {0, 1, 2},
         {-1, 1, 1}},
        {"a ring shared whole: every edge once",
         {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}},
         {{3, 1, -1}, {2, 1, -1}, {1, 1, -1}, {0, 1, -1}},
         0,
         {0, 1, 2, 3},
         {1, 1, 1, 1}},
        {"neighbours on different edges at both ends",
         {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}},
         {{9, 0, 1}, {0, 1, -1}, {8, 0, 1}, {4, 0, 1}},
         0,
         {0},
         {1}},
        {"a record of a single uv-curve",
         {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}},
         {{0, 1, -1}},
         0,
         {0},
         {1}},
    };
    for (const auto& c : aCase) {
        const std::vector<KsbInchostSLoopPtr> vRecord = {Record(c.vRecord0, e), Record(c.vRecord1, e)};
        // Record 0 uses uv-curve 0 of the seed and record 1 uses uv-curve 1, so the seed's entries
        // in the table have to carry these uses or the seed is not found.
        const std::vector<AX_ELEMENT*> vSeedUvc = {Use(e, c.iSeed, 0), Use(e, c.iSeed, 1)};
        const Chain z = Grow(e[static_cast<size_t>(c.iSeed)], vRecord, vSeedUvc);
        std::vector<AX_ELEMENT*> vExpected;
        for (int i : c.viEdge)
            vExpected.push_back(e[static_cast<size_t>(i)]);
        EXPECT_EQ(vExpected, z.first) << c.acCase;
        EXPECT_EQ(c.veDir, z.second) << c.acCase;
    }
}

// On one SLoop the chain follows free edges only: on a box of a bottom and
// a front face, the bottom loop's free edges 1, 2, 3 (edge 0 is shared).
TEST_F(SharpSEdgeRegionTest, OneSLoopFollowsFreeEdges)
{
    axtest::BrepBodyBuilder zBuilder(m_pzCube);
    const axtest::BrepHandles zOpen = axtest::AddCube(zBuilder, {3, 0, 0}, 1.0, 0x1u | 0x4u);
    const std::vector<AX_ELEMENT*>& e = zOpen.vEdge;
    AX_ELEMENT* pzBottom = zOpen.vFace[0];
    const KsbInchostSLoopPtr zBottom = FaceRecord(pzBottom, m_pzSLoop);
    const struct {
        const char* acCase;
        int iSeed;
        std::vector<int> viEdge;
    } aCase[] = {
        {"a free seed between free edges", 2, {1, 2, 3}},
        {"the free run from its first edge", 1, {1, 2, 3}},
        {"the free run from its last edge", 3, {1, 2, 3}},
    };
    for (const auto& c : aCase) {
        AX_ELEMENT* pzSeed = e[static_cast<size_t>(c.iSeed)];
        // From seed 2 the forward pass adds 3 and stops before edge 0, which has two uv-curves;
        // the backward pass adds 1 and stops before edge 0 as well. The other two seeds reach the
        // same list.
        const Chain z = Grow(pzSeed, {zBottom}, {UvcOn(pzSeed, pzBottom)});
        std::vector<AX_ELEMENT*> vExpected;
        for (int i : c.viEdge)
            vExpected.push_back(e[static_cast<size_t>(i)]);
        EXPECT_EQ(vExpected, z.first) << c.acCase;
        EXPECT_EQ(std::vector<int>(vExpected.size(), 1), z.second) << c.acCase;
    }
    // The bottom square alone: a ring of free edges.
    const axtest::BrepHandles zSquare = axtest::AddCube(zBuilder, {6, 0, 0}, 1.0, 0x1u);
    AX_ELEMENT* pzSeed = zSquare.vEdge[0];
    const Chain z = Grow(pzSeed, {FaceRecord(zSquare.vFace[0], m_pzSLoop)}, {UvcOn(pzSeed, zSquare.vFace[0])});
    // The forward pass goes all the way round and closes at the seed, so nothing is put in front
    // of it.
    EXPECT_EQ(4u, z.first.size());
    EXPECT_EQ(pzSeed, z.first.empty() ? nullptr : z.first.front());
}

TEST_F(SharpSEdgeRegionTest, WhatIsHandedOutAndWhatIsRefused)
{
    const std::vector<AX_ELEMENT*>& e = m_zCube.vEdge;
    // No record: the seed alone.
    Chain z = Grow(e[5], {}, {});
    EXPECT_EQ(std::vector<AX_ELEMENT*>{e[5]}, z.first);
    EXPECT_EQ(std::vector<int>{1}, z.second);
    // Without a count nothing is handed out.
    AX_ELEMENT** apEdge = nullptr;
    int* aeDir = nullptr;
    // The arrays are asked for, yet both pointers must keep their null because no count can go
    // with them.
    EXPECT_EQ(0, ax_DefineSharpSEdgeRegion(e[5], 0, nullptr, nullptr, nullptr, &apEdge, &aeDir));
    EXPECT_EQ(nullptr, apEdge);
    EXPECT_EQ(nullptr, aeDir);

    const std::vector<KsbInchostSLoopPtr> vRecord = {Record({{0, 0, 1}, {1, 0, 1}}, e)};
    // A copy that differs only in the missing SLoop, so the failure can be put down to that alone.
    KsbInchostSLoopPtr zNoSLoop = vRecord[0];
    zNoSLoop.m_pzSLoop = nullptr;
    // A uv-curve of edge 7, which the record of edges 0 and 1 does not hold.
    AX_ELEMENT* pzOff = Use(e, 7, 0);
    AX_ELEMENT* pzSeedUvc = Use(e, 0, 0);
    // Direction 0 on the seed's entry is refused; the walk needs a decided direction there to
    // choose its way through the record.
    const std::vector<KsbInchostSLoopPtr> vUndecided = {Record({{0, 0, 0}, {1, 0, 1}}, e)};
    int n = 0;
    EXPECT_TRUE(Fails([&] { return ax_DefineSharpSEdgeRegion(e[0], 1, vUndecided.data(), &pzSeedUvc, &n, nullptr,
                                                             nullptr); },
                      "ax_IsSbrepDirection(veSeedDir.back())"));
    EXPECT_TRUE(Fails([&] { return ax_DefineSharpSEdgeRegion(nullptr, 0, nullptr, nullptr, &n, nullptr, nullptr); },
                      "0 != pzSeedEdge"));
    EXPECT_TRUE(Fails([&] { return ax_DefineSharpSEdgeRegion(e[0], 1, vRecord.data(), &pzOff, &n, nullptr, nullptr); },
                      "iIndex >= 0"));
    EXPECT_TRUE(Fails([&] { return ax_DefineSharpSEdgeRegion(e[0], 1, &zNoSLoop, &pzSeedUvc, &n, nullptr, nullptr); },
                      "0 != (AX_ANYPTR)pzSLoop"));
}

} // namespace
