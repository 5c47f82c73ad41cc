#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"

#include "vuq_topology/edge_sequence/EdgeGraphTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using edgegraph::EdgeIndex;
using edgegraph::Point;

// Five points on a pentagon-ish line; only the topology matters.
const std::vector<Point> kPoints = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};

class TemporaryLoop : public edgegraph::EdgeGraphFixture {};

TEST_F(TemporaryLoop, ChainsGiveTheirOpenFlagAndDirections)
{
    struct Case {
        const char* acName;
        std::vector<EdgeIndex> vEdge; // all passed in this order
        int bOpen;
        std::vector<int> viDir; // expected flags in input order; a closed
                                // loop may run either way round
    };
    const std::vector<Case> vCase = {
        {"one closed edge", {{0, 0}}, 0, {1}},
        {"one open edge", {{0, 1}}, 1, {1}},
        {"two edges start to start", {{0, 1}, {0, 2}}, 1, {-1, 1}},
        {"two edges start to end", {{0, 1}, {2, 0}}, 1, {-1, -1}},
        {"two edges end to start", {{0, 1}, {1, 2}}, 1, {1, 1}},
        {"two edges end to end", {{0, 1}, {2, 1}}, 1, {1, -1}},
        {"lens, opposite edges", {{0, 1}, {1, 0}}, 0, {1, 1}},
        {"lens, parallel edges", {{0, 1}, {0, 1}}, 0, {1, -1}},
        {"triangle with a reversed edge", {{0, 1}, {2, 1}, {2, 0}}, 0, {1, -1, 1}},
        {"open chain of three, middle reversed", {{0, 1}, {2, 1}, {2, 3}}, 1, {1, -1, 1}},
        {"open chain of four", {{1, 0}, {1, 2}, {3, 2}, {3, 4}}, 1, {-1, 1, -1, 1}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        BuildGraph(kPoints, c.vEdge);
        const size_t nLoopBefore = LoopCount();
        std::vector<AX_ELEMENT*> vEdge = m_vEdge;
        AX_ELEMENT* pLoop = nullptr;
        int bOpen = -7;
        ASSERT_EQ(0, ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), vEdge.data(), &pLoop, &bOpen));
        ASSERT_NE(nullptr, pLoop);
        EXPECT_EQ(c.bOpen, bOpen);
        AX_ELEMENT* pFace = reinterpret_cast<AX_ELEMENT*>(1);
        EXPECT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
        EXPECT_EQ(nullptr, pFace);
        const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(pLoop);
        ASSERT_EQ(vEdge.size(), vUvc.size());
        std::vector<int> viDir;
        for (size_t i = 0; i < vUvc.size(); ++i) {
            AX_ELEMENT* pEdge = nullptr;
            int iDir = 0;
            EXPECT_EQ(0, ax_GetUvcEdge(vUvc[i], &pEdge));
            EXPECT_EQ(vEdge[i], pEdge) << i;
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[i], &iDir));
            viDir.push_back(iDir);
        }
        std::vector<int> viReversed = c.viDir;
        for (int& i : viReversed)
            i = -i;
        if (c.bOpen != 0 || c.vEdge.size() == 1)
            EXPECT_EQ(c.viDir, viDir);
        else
            EXPECT_TRUE(viDir == c.viDir || viDir == viReversed) << viDir[0] << " " << viDir[1];
        // Deleting the loop takes its uv-curves and nothing else.
        EXPECT_EQ(0, ax_dellop(1, pLoop));
        EXPECT_EQ(nLoopBefore, LoopCount());
        for (AX_ELEMENT* pEdge : vEdge)
            EXPECT_EQ(0, UvcCount(pEdge));
    }
}

// Three or more edges close as soon as the first and the last touch, even
// away from the chain's free end.
TEST_F(TemporaryLoop, ClosedWhenFirstAndLastTouchAnywhere)
{
    BuildGraph(kPoints, {{0, 1}, {1, 2}, {2, 1}});
    AX_ELEMENT* pLoop = nullptr;
    int bOpen = -7;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(3, m_vEdge.data(), &pLoop, &bOpen));
    EXPECT_EQ(0, bOpen);
    EXPECT_EQ(0, ax_dellop(1, pLoop));
}

// Ends that share no vertex stop the settling early: the chain is reported
// open and the flags stay undecided.
TEST_F(TemporaryLoop, DisconnectedEndsStopEarlyAsOpen)
{
    struct Case {
        const char* acName;
        std::vector<EdgeIndex> vEdge;
        std::vector<int> viDir;
    };
    const std::vector<Case> vCase = {
        {"first pair apart", {{0, 1}, {2, 3}, {3, 4}}, {0, 0, 0}},
        {"last pair apart", {{0, 1}, {1, 2}, {3, 4}}, {1, 1, 0}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        BuildGraph(kPoints, c.vEdge);
        AX_ELEMENT* pLoop = nullptr;
        int bOpen = -7;
        ASSERT_EQ(0, ax_CreateTemporaryLoop(3, m_vEdge.data(), &pLoop, &bOpen));
        EXPECT_EQ(1, bOpen);
        const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(pLoop);
        ASSERT_EQ(3u, vUvc.size());
        for (size_t i = 0; i < vUvc.size(); ++i) {
            int iDir = 9;
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[i], &iDir));
            EXPECT_EQ(c.viDir[i], iDir) << i;
        }
        EXPECT_EQ(0, ax_dellop(1, pLoop));
    }
}

TEST_F(TemporaryLoop, RefusedInputLeavesNoLoopBehind)
{
    BuildGraph(kPoints, {{0, 1}, {1, 2}});
    const size_t nLoopBefore = LoopCount();
    AX_ELEMENT* pLoop = reinterpret_cast<AX_ELEMENT*>(1);
    int bOpen = -7;
    // Nothing to build.
    EXPECT_EQ(-1, ax_CreateTemporaryLoop(0, m_vEdge.data(), &pLoop, &bOpen));
    EXPECT_EQ(-7, bOpen);
    EXPECT_EQ(nLoopBefore, LoopCount());
    // A missing edge after a good one: the loop and the first uv-curve go.
    std::vector<AX_ELEMENT*> vEdge = {m_vEdge[0], nullptr};
    EXPECT_EQ(12, ax_CreateTemporaryLoop(2, vEdge.data(), &pLoop, &bOpen));
    EXPECT_EQ(nullptr, pLoop);
    EXPECT_EQ(-7, bOpen);
    EXPECT_EQ(nLoopBefore, LoopCount());
    EXPECT_EQ(0, UvcCount(m_vEdge[0]));
}

TEST_F(TemporaryLoop, TerminalEdgesCloseByCount)
{
    BuildGraph(kPoints, {{0, 1}, {1, 0}, {0, 0}, {2, 1}, {2, 3}, {1, 2}});
    struct Case {
        int iFirst, iLast, nCount, bClosed;
    };
    const std::vector<Case> vCase = {
        {2, 0, 1, 1}, // one closed edge; the last edge is ignored
        {0, 2, 1, 0}, // one open edge
        {0, 1, 2, 1}, // lens
        {0, 5, 2, 0}, // two edges sharing one end only
        {0, 0, 2, 1}, // the same edge twice shares both ends
        {0, 3, 3, 1}, // end of the first meets end of the last
        {0, 5, 3, 1}, // end of the first meets start of the last
        {0, 4, 3, 0}, // nothing shared
    };
    for (const Case& c : vCase) {
        int bClosed = -7;
        EXPECT_EQ(0, ax_AreTerminalEdgesOfClosedLoop(m_vEdge[static_cast<size_t>(c.iFirst)],
                                                     m_vEdge[static_cast<size_t>(c.iLast)], c.nCount, &bClosed));
        EXPECT_EQ(c.bClosed, bClosed) << c.iFirst << " " << c.iLast << " " << c.nCount;
    }
    int bClosed = -7;
    EXPECT_EQ(11, ax_AreTerminalEdgesOfClosedLoop(m_vEdge[0], nullptr, 3, &bClosed));
    EXPECT_EQ(0, bClosed);
}

} // namespace
