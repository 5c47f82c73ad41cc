// Hole-side breaking on three faces of an open shell: A on z = 0 over
// [0, 4] x [0, 2] and B over [0, 4] x [2, 4], sharing y = 2 from x = 0 to 1
// and from 3 to 4; between 1 and 3 A runs down to a notch tip (2, 1.5) and B
// up to a tip 1 above y = 2, closing a hole; C stands on B's far side. A is
// broken at x = 2; its halves and B each meet the hole with a run of a
// third face, so nothing breaks again. A cube has no hole and stays as it
// was.
#include "vuq_cleaner/topology_repair/ax_BreakFaceAtHoleSideAll.h"

#include "vuq_topology/face_division/HoleSideTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "testing/ErrorLogScope.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using holesidetest::P2;

class HoleSideStepTest : public holesidetest::HoleSideFixture {
protected:
    // The x ranges of the body's faces on z = 0 (A and its pieces), sorted.
    std::vector<P2> PlaneRanges() const
    {
        std::vector<P2> v;
        for (AX_ELEMENT* pFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            if (pFace != m_pB && pFace != m_pC)
                v.push_back(XRange(pFace));
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(HoleSideStepTest, TheFaceIsBrokenOnceAndItsPiecesAreLeft)
{
    const Layout zNotch = {1, 3, true, {2, 1.5}, {2, 1}, 0};
    for (int iEntry = 0; iEntry < 3; ++iEntry) {
        SCOPED_TRACE(iEntry);
        Build(zNotch);
        QrvErrorLogScope zLog;
        const int iRc = iEntry == 0   ? st_BreakFaceAtHoleSideFace(m_pA)
                        : iEntry == 1 ? ax_BreakFaceAtHoleSideInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody))
                                      : ax_BreakFaceAtHoleSideAll();
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(0, zLog.Count());
        EXPECT_EQ(4, BodyFaces());
        const std::vector<P2> v = PlaneRanges();
        ASSERT_EQ(2u, v.size());
        EXPECT_NEAR(0.0, v[0][0], 1e-9);
        EXPECT_NEAR(2.0, v[0][1], 1e-6);
        EXPECT_NEAR(2.0, v[1][0], 1e-6);
        EXPECT_NEAR(4.0, v[1][1], 1e-9);
        // Once broken, the body is settled.
        const axtest::BrepArchiveBytes vBroken = axtest::BodyArchive(m_pzBody);
        EXPECT_EQ(0, ax_BreakFaceAtHoleSideInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
        EXPECT_TRUE(vBroken == axtest::BodyArchive(m_pzBody));
    }
}

TEST_F(HoleSideStepTest, UnbrokenFacesForbiddenFacesAndTheCube)
{
    // B folded up: the hole is not flat.
    // Looking at the hole may compute UV curves; the faces stay whole.
    Build({1, 3, true, {2, 1.5}, {2, 1}, 0.5});
    EXPECT_EQ(0, ax_BreakFaceAtHoleSideInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_EQ(3, BodyFaces());
    const std::vector<P2> v = PlaneRanges();
    ASSERT_EQ(1u, v.size());
    EXPECT_NEAR(0.0, v[0][0], 1e-9);
    EXPECT_NEAR(4.0, v[0][1], 1e-9);

    Build({1, 3, true, {2, 1.5}, {2, 1}, 0});
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_pA, 1));
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_pB, 1));
    axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(-100, st_BreakFaceAtHoleSideFace(m_pA));
    EXPECT_EQ(0, ax_BreakFaceAtHoleSideInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));

    BuildCube();
    vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_BreakFaceAtHoleSideAll());
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    erClear();
}

// The body entry breaks the faces of the body it is given, its pieces
// found again in that body, also when a twin of the body is current; the
// twin keeps its three faces.
TEST_F(HoleSideStepTest, BodyThatIsNotCurrentIsBroken)
{
    const Layout zNotch = {1, 3, true, {2, 1.5}, {2, 1}, 0};
    Build(zNotch);
    _AX_BODY* pzTwin = m_pzBody;
    Build(zNotch);
    ASSERT_EQ(0, ax_SetCurrentBody(pzTwin));
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_BreakFaceAtHoleSideInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(4, BodyFaces());
    EXPECT_EQ(3u, axtest::BrepListOf(pzTwin, AX_LIST_BODY_FACE).size());
}

} // namespace
