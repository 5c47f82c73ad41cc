// Angles between the oriented face normals along an edge, on two faces that
// meet flat, folded up, folded down or tangentially.
#include "vuq_element/heal_helper/ax_CheckAngleBetweenFacesWithConvexity.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FaceAngleTest : public shapetest::ElementShapesFixture {
protected:
    struct Result {
        double dMax = -7, dMaxParam = -7, dMin = -7, dMinParam = -7;
        int bMax = -7, bMin = -7;
    };
    int Measure(AX_ELEMENT* pEdge, Result* p)
    {
        return ax_CheckAngleBetweenFacesWithConvexity(m_adTol, pEdge, &p->dMax, &p->dMaxParam, &p->bMax, &p->dMin,
                                                      &p->dMinParam, &p->bMin);
    }
    QrvErrorLogScope m_zLog;
};

// The first face lies in z = 0 with normal +z; the second continues it
// (flat), stands up at x = 1 facing -x (a valley seen from +z) or hangs
// down facing +x (a ridge).
TEST_F(FaceAngleTest, FoldAnglesAndConvexityOnFacePairs)
{
    struct Case {
        const char* acName;
        shapetest::FacePairKind eKind;
        double dAngle;
        int bConvex;
    };
    const Case aCase[] = {
        {"flat", shapetest::FacePairKind::FLAT, 0.0, 1},
        {"fold up", shapetest::FacePairKind::FOLD_UP, M_PI / 2, 0},
        {"fold down", shapetest::FacePairKind::FOLD_DOWN, M_PI / 2, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildFacePair(c.eKind);
        Result z;
        ASSERT_EQ(0, Measure(m_pShared, &z)) << axtest::ErrorStackText();
        EXPECT_NEAR(c.dAngle, z.dMax, 1e-9);
        EXPECT_NEAR(c.dAngle, z.dMin, 1e-9);
        EXPECT_EQ(c.bConvex, z.bMax);
        EXPECT_EQ(c.bConvex, z.bMin);
    }
}

TEST_F(FaceAngleTest, TangentJoinHasNoAngle)
{
    BuildTangentPair(true);
    Result z;
    ASSERT_EQ(0, Measure(m_pShared, &z)) << axtest::ErrorStackText();
    EXPECT_NEAR(0.0, z.dMin, 1e-6);
    EXPECT_NEAR(0.0, z.dMax, 1e-6);
    EXPECT_EQ(1, z.bMin);
}

TEST_F(FaceAngleTest, EdgesThatAreNotMeasured)
{
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    Result z;
    // A free edge.
    AX_ELEMENT* pFree = m_zShape.vEdge.front() == m_pShared ? m_zShape.vEdge.back() : m_zShape.vEdge.front();
    EXPECT_EQ(4, Measure(pFree, &z));
    EXPECT_TRUE(m_zLog.Has("ax_CheckAngleBetweenFacesWithConvexity", "Nonmanifold"));
    EXPECT_EQ(1, ax_CheckAngleBetweenFacesWithConvexity(m_adTol, nullptr, &z.dMax, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr));
    // No output asked: nothing read, not even the edge's uv-curves.
    EXPECT_EQ(0, ax_CheckAngleBetweenFacesWithConvexity(m_adTol, pFree, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr));
    // A degenerate edge leaves the outputs as they were.
    shapetest::SetEdgeDegenFlag(m_pShared, 1);
    EXPECT_EQ(0, Measure(m_pShared, &z));
    EXPECT_EQ(-7, z.dMax);
    EXPECT_EQ(-7, z.bMin);
}

TEST_F(FaceAngleTest, FaceWithTwoUsesIsRefused)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    axtest::BrepBodyBuilder b(m_pzBody);
    b.AddTFace(m_zShape.vFace.at(0), b.AddShell(b.AddVolume()));
    Result z;
    EXPECT_EQ(9, Measure(m_pShared, &z));
    EXPECT_TRUE(m_zLog.Has("st_PrepareData", "Nonmani face."));
}

} // namespace
