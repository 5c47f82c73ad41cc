// Loops that start at a pole are turned to start at the first UV curve that
// neither is degenerate nor follows a degenerate one; their order stays.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_uv/seam_pole/ax_AvoidLoopStartingAtPole.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class LoopStartTest : public uvtest::UvFaceFixture {
protected:
    // The edge index of each UV curve of the loop, from its first.
    std::vector<int> EdgesOf(AX_ELEMENT* pLoop)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : UvcsOf(pLoop)) {
            AX_ELEMENT* pEdge = nullptr;
            EXPECT_EQ(0, ax_GetUvcEdge(p, &pEdge));
            v.push_back(static_cast<int>(std::find(m_vEdge.begin(), m_vEdge.end(), pEdge) - m_vEdge.begin()));
        }
        return v;
    }
};

// The half sphere's loop (0 equator, 1 meridian, 2 pole edge) begun at
// each of its four UV curves: it ends up begun at the equator unless it
// was begun at the meridian already; a loop of the pole edge alone (a
// vertex loop) keeps its start with the message, and the result is 0.
TEST_F(LoopStartTest, LoopStartsAfterThePole)
{
    const std::vector<uvtest::EdgeUse> vRing = {{0, 1}, {1, 1}, {2, 1}, {1, -1}};
    const std::vector<std::vector<int>> vExpected = {
        {0, 1, 2, 1}, {1, 2, 1, 0}, {0, 1, 2, 1}, {0, 1, 2, 1}};
    for (size_t k = 0; k < vRing.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<uvtest::EdgeUse> vLoop;
        for (size_t i = 0; i < vRing.size(); ++i)
            vLoop.push_back(vRing[(k + i) % vRing.size()]);
        const double r = 1.0;
        NewFace(uvtest::HalfSphere(r), {{r, 0, 0}, {0, 0, r}},
                {{0, 0, uvtest::Circle(r, 0)},
                 {0, 1, uvtest::Meridian(r)},
                 {1, 1, uvtest::Line({0, 0, r}, {0, 0, r}), true}},
                {vLoop, {{2, 1}}});
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        ASSERT_EQ(0, ax_AvoidLoopStartingAtPole(m_pTSur)) << readtest::ErrorText();
        EXPECT_EQ(vExpected[k], EdgesOf(m_vLoop.at(0)));
        EXPECT_EQ((std::vector<int>{2}), EdgesOf(m_vLoop.at(1)));
        EXPECT_TRUE(zPrinted.Has("cannot find good UVC")) << zPrinted.All();
    }
}

} // namespace
