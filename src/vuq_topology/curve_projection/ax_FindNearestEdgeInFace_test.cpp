// The boundary UV curve nearest to a UV point. Faces lie on planes through
// the origin; the square face (2, 2) .. (8, 8) on x = 10 u, y = 10 v has
// the sides 0 (bottom), 1 (right), 2 (top) and 3 (left), each a line edge
// over [0, 1] in loop direction.
#include "vuq_topology/curve_projection/ax_FindNearestEdgeInFace.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include <gtest/gtest.h>

namespace {

using FindNearestEdgeTest = cptest::PlaneFaceFixture;

TEST_F(FindNearestEdgeTest, BothModesFindTheNearestSideWithItsFootAndEdgeParameter)
{
    NewPlaneFace({looptest::Rect(2, 2, 8, 8)}, false);
    struct Case {
        const char* acName;
        double u, v;
        int iEdge;
        double dDistance, dEdgeParam, uFoot, vFoot;
    };
    const Case azCases[] = {
        {"just above the bottom", 0.5, 0.21, 0, 0.1, 0.5, 0.5, 0.2},
        {"outside, right of the face", 0.9, 0.5, 1, 1.0, 0.5, 0.8, 0.5},
        {"below the top", 0.35, 0.75, 2, 0.5, 0.75, 0.35, 0.8},
        {"left of the face", 0.1, 0.4, 3, 1.0, 2.0 / 3.0, 0.2, 0.4},
        {"near the surface's rim, no distance limit", 0.98, 0.5, 1, 1.8, 0.5, 0.8, 0.5},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        const double adUv[2] = {c.u, c.v};
        for (int iMode : {0, 1}) {
            SCOPED_TRACE(iMode);
            AX_ELEMENT* pzUvc = nullptr;
            double dParam = -1.0, dUvDist = -1.0, dDist = -1.0, adFoot[2] = {-1.0, -1.0};
            ASSERT_EQ(0, ax_FindNearestEdgeInFace(m_adTol, m_pFace, adUv, iMode, &pzUvc, &dParam, &dUvDist, adFoot,
                                                  &dDist));
            EXPECT_EQ(c.iEdge, IndexOf(pzUvc));
            EXPECT_NEAR(c.dDistance, dDist, 1e-7);
            EXPECT_NEAR(c.dEdgeParam, dParam, 1e-7);
            if (iMode == 0) {
                EXPECT_NEAR(c.dDistance / 10.0, dUvDist, 1e-8);
                EXPECT_NEAR(c.uFoot, adFoot[0], 1e-8);
                EXPECT_NEAR(c.vFoot, adFoot[1], 1e-8);
            } else {
                // The UV outputs are not given in 3D.
                EXPECT_EQ(-1.0, dUvDist);
                EXPECT_EQ(-1.0, adFoot[0]);
                EXPECT_EQ(-1.0, adFoot[1]);
            }
        }
    }
    // Every output may be left out.
    const double adUv[2] = {0.5, 0.5};
    EXPECT_EQ(0, ax_FindNearestEdgeInFace(m_adTol, m_pFace, adUv, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(FindNearestEdgeTest, UvModeChoosesByUvDistanceAndReportsThatCurvesSpatialDistance)
{
    // x = 10 u, y = v: a UV step along u is ten times longer in space.
    using uvtest::Line;
    const std::vector<uvtest::P3> v = {{2, 0.2, 0}, {8, 0.2, 0}, {8, 0.8, 0}, {2, 0.8, 0}};
    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 1, 0}).release(), v,
            {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    const double adUv[2] = {0.25, 0.5};  // (2.5, 0.5): 0.05 from the left side in UV, 0.3 from the bottom in space

    AX_ELEMENT* pzUvc = nullptr;
    double dParam = 0.0, dUvDist = 0.0, dDist = 0.0;
    ASSERT_EQ(0, ax_FindNearestEdgeInFace(m_adTol, m_pFace, adUv, 0, &pzUvc, &dParam, &dUvDist, nullptr, &dDist));
    EXPECT_EQ(3, IndexOf(pzUvc));
    EXPECT_NEAR(0.05, dUvDist, 1e-9);
    EXPECT_NEAR(0.5, dDist, 1e-7);  // not the smallest spatial distance
    EXPECT_NEAR(0.5, dParam, 1e-7);

    // In space the bottom and the top are 0.3 away: the bottom, met first.
    ASSERT_EQ(0, ax_FindNearestEdgeInFace(m_adTol, m_pFace, adUv, 1, &pzUvc, &dParam, nullptr, nullptr, &dDist));
    EXPECT_EQ(0, IndexOf(pzUvc));
    EXPECT_NEAR(0.3, dDist, 1e-7);
    EXPECT_NEAR(1.0 / 12.0, dParam, 1e-7);
}

TEST_F(FindNearestEdgeTest, EqualDistancesKeepTheCurveMetFirst)
{
    NewSquareWithHole();
    struct Case {
        const char* acName;
        double u, v;
        int iEdge;
    };
    const Case azCases[] = {
        {"the centre of the hole, its sides alike: its first side", 0.5, 0.5, 4},
        {"between the outer left side and the hole: the outer loop", 0.3, 0.5, 3},
        {"the outer and the hole's bottom side: the outer loop", 0.5, 0.3, 0},
        {"nearer to the hole", 0.5, 0.38, 7},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        const double adUv[2] = {c.u, c.v};
        for (int iMode : {0, 1}) {
            AX_ELEMENT* pzUvc = nullptr;
            ASSERT_EQ(0, ax_FindNearestEdgeInFace(m_adTol, m_pFace, adUv, iMode, &pzUvc, nullptr, nullptr, nullptr,
                                                  nullptr));
            EXPECT_EQ(c.iEdge, IndexOf(pzUvc)) << "mode " << iMode;
        }
    }
}

TEST_F(FindNearestEdgeTest, AFaceWithoutUvCurvesOrANullFaceFails)
{
    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {}, {}, {});
    const double adUv[2] = {0.5, 0.5};
    AX_ELEMENT* pzUvc = nullptr;
    for (int iMode : {0, 1}) {
        EXPECT_EQ(99, ax_FindNearestEdgeInFace(m_adTol, m_pFace, adUv, iMode, &pzUvc, nullptr, nullptr, nullptr,
                                               nullptr));
        EXPECT_EQ(nullptr, pzUvc);
        EXPECT_EQ(99, ax_FindNearestEdgeInFace(m_adTol, nullptr, adUv, iMode, &pzUvc, nullptr, nullptr, nullptr,
                                               nullptr));
    }
}

} // namespace
