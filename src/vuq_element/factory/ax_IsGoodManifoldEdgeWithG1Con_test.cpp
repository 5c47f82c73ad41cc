// The good-G1-edge test on faces that meet flat, tangent or folded.
#include "vuq_element/factory/ax_IsGoodManifoldEdgeWithG1Con.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class GoodManifoldEdgeTest : public shapetest::ElementShapesFixture {
protected:
    int Good(AX_ELEMENT* pEdge, int bCheckBoundary, double dGap = 0.01, double dAngle = 1.0)
    {
        int bGood = -1;
        EXPECT_EQ(0, ax_IsGoodManifoldEdgeWithG1Con(m_adTol, dGap, dAngle, pEdge, bCheckBoundary, &bGood))
            << axtest::ErrorStackText();
        return bGood;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(GoodManifoldEdgeTest, FlatJoinIsGoodUnlessItsBoundaryCounts)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    // The shared edge runs along the side u = 1 of the first face's plane
    // and u = 0 of the second's: a whole-boundary uv-curve on both.
    EXPECT_EQ(1, Good(m_pShared, 0));
    EXPECT_EQ(0, Good(m_pShared, 1));
}

// The shared edge's curve lifted 0.005 off both planes: good only while
// that stays within the gap tolerance.
TEST_F(GoodManifoldEdgeTest, CurveOffTheSurfacesCountsAgainstTheGapTolerance)
{
    struct Case {
        double dGap;
        int bGood;
    };
    for (const Case& c : {Case{0.01, 1}, Case{0.002, 0}}) {
        SCOPED_TRACE(c.dGap);
        BuildFacePair(shapetest::FacePairKind::FLAT);
        fptest::SetEdgeCurve(m_pShared, geotest::Line({1, 0, 0.005}, {1, 1, 0.005}));
        EXPECT_EQ(c.bGood, Good(m_pShared, 0, c.dGap));
    }
}

TEST_F(GoodManifoldEdgeTest, FoldsAreNotTangent)
{
    for (const auto eKind : {shapetest::FacePairKind::FOLD_UP, shapetest::FacePairKind::FOLD_DOWN}) {
        BuildFacePair(eKind);
        EXPECT_EQ(0, Good(m_pShared, 0));
    }
}

TEST_F(GoodManifoldEdgeTest, TangentPlaneAndCylinderJoinIsGood)
{
    BuildTangentPair(true);
    EXPECT_EQ(1, Good(m_pShared, 0));
}

TEST_F(GoodManifoldEdgeTest, EdgesOfOneFaceOrNoneAreNotGood)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    for (AX_ELEMENT* pEdge : m_zShape.vEdge) {
        if (pEdge != m_pShared) {
            EXPECT_EQ(0, Good(pEdge, 0));
        }
    }
    axtest::BrepBodyBuilder b(m_pzBody);
    EXPECT_EQ(0, Good(b.AddLineEdge(b.AddVertex({5, 5, 5}), b.AddVertex({6, 5, 5})), 0));
    EXPECT_EQ(1, ax_IsGoodManifoldEdgeWithG1Con(m_adTol, 0.01, 1.0, m_pShared, 0, nullptr));
}

} // namespace
