// The debug checks reach every SFace and STEdge of a box's S-brep.
#include "vuq_simplify/step_recognition/ax_DebugSFace.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class DebugSbrepTest : public sbreptest::SbrepFixture {};

// Walks from each SFace through its SLoops to their STEdges, so an STEdge is checked once for each
// loop that lists it.
TEST_F(DebugSbrepTest, EverySFaceAndSTEdgeOfABoxIsReached)
{
    const sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(reinterpret_cast<AX_ELEMENT*>(m_pzBody), m_zCube);
    ASSERT_EQ(6u, z.vSFace.size());
    int nSTEdge = 0;
    for (AX_ELEMENT* pzSFace : z.vSFace) {
        EXPECT_EQ(0, ax_DebugSFace(pzSFace));
        int nSLoop = 0;
        AX_ELEMENT** apzSLoop = nullptr;
        ASSERT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &apzSLoop));
        for (AX_ELEMENT* pzSLoop : sbreptest::Take(nSLoop, apzSLoop)) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz));
            for (AX_ELEMENT* pzSTEdge : sbreptest::Take(n, apz)) {
                EXPECT_EQ(0, ax_DebugSTEdge(pzSTEdge));
                ++nSTEdge;
            }
        }
    }
    // Six faces with four STEdges each give 6 * 4 = 24: the box's 12 edges are met twice, once
    // from each side.
    EXPECT_EQ(24, nSTEdge);
    // Opened only here, ahead of the two calls that must fail, since the walk above expects no
    // errors.
    QrvErrorLogScope zErrors;
    EXPECT_EQ(99, ax_DebugSFace(nullptr));
    EXPECT_EQ(99, ax_DebugSTEdge(nullptr));
}

} // namespace
