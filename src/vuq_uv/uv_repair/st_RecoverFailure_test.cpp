// Recovery of UV curves left without precise geometry: the top circle of a
// cylinder face is rebuilt between the seam uses around it.
#include "vuq_uv/uv_repair/UvRepairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_uv/uv_repair/st_RecoverFailure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uvtest::Uv;

class RecoverFailureTest : public uvtest::UvFaceFixture {
protected:
    // Bottom (0, 0)-(2 pi, 0), seam up at u = 2 pi, top without geometry,
    // seam down at u = 0; the seam uses carry their side flags.
    void NewLoop()
    {
        NewCylinderFace(1.0, 2.0);
        m_v = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(4u, m_v.size());
        const double t = 2 * uvtest::PI;
        uvtest::AttachPolyline(m_v[0], {{0.0, 0.0}, {t, 0.0}});
        uvtest::AttachPolyline(m_v[1], {{t, 0.0}, {t, 2.0}});
        uvtest::AttachPolyline(m_v[3], {{0.0, 0.0}, {0.0, 2.0}});
        const int aiFlag[4] = {1, 14, 2, 13};
        for (size_t i = 0; i < 4; ++i)
            ASSERT_EQ(0, ax_SetUvcBndFlag(m_v[i], aiFlag[i]));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    std::vector<AX_ELEMENT*> m_v;
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(RecoverFailureTest, CurveJoinsItsNeighboursAndFollowsTheEdge)
{
    NewLoop();
    int bChanged = 0;
    ASSERT_EQ(0, st_RecoverFailure(m_adTol, m_vLoop.at(0), &bChanged));
    EXPECT_EQ(1, bChanged);
    ASSERT_NE(nullptr, Curve2DOf(m_v[2]));
    EXPECT_EQ(1, uvtest::StatusOf(m_v[2]));
    NF_SURFACE* s = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &s));
    EXPECT_LT(MaxImageGap(m_v[2], s), m_adTol[2]);
    // Used against its edge: its geometry runs from the next use's start to
    // the previous use's end.
    const std::vector<Uv> v = uvtest::ControlPointsOf(m_v[2]);
    EXPECT_NEAR(0.0, v.front()[0], 1e-6);
    EXPECT_NEAR(2.0, v.front()[1], 1e-9);
    EXPECT_NEAR(2 * uvtest::PI, v.back()[0], 1e-6);
    EXPECT_NEAR(2.0, v.back()[1], 1e-9);
    EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-6);
}

// Not recovered: a neighbour flagged as a seam of undecided side, or a UV
// curve whose direction is not set; the walk itself succeeds.
TEST_F(RecoverFailureTest, SeamNeighboursAndUnsetDirectionsAreLeft)
{
    for (int iCase = 0; iCase < 3; ++iCase) {
        SCOPED_TRACE(iCase);
        NewLoop();
        if (iCase < 2)
            ASSERT_EQ(0, ax_SetUvcBndFlag(m_v[iCase == 0 ? 1 : 3], 6));
        else
            ASSERT_EQ(0, ax_SetUvcDirectionFlag(m_v[2], 0));
        int bChanged = 0;
        ASSERT_EQ(0, st_RecoverFailure(m_adTol, m_vLoop.at(0), &bChanged));
        EXPECT_EQ(0, bChanged);
        EXPECT_EQ(nullptr, Curve2DOf(m_v[2]));
    }
    double adS[2], adE[2];
    ASSERT_EQ(2001, st_GetStartEndOfUvFromLoop(m_v[2], adS, adE, nullptr));
}

TEST(ScaleUvcTest, UnitSquareOntoTheBox)
{
    NW_CURVE* pz = uvtest::Polyline2D({{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.25}}, {1.0, 2.0, 1.0});
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, st_ScaleUvc(pz, 2.0, 4.0, -1.0, 3.0, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    const Uv aExpected[3] = {{2.0, -1.0}, {3.0, 3.0}, {4.0, 0.0}};
    for (int i = 0; i < 3; ++i) {
        double ad[4] = {0, 0, 0, 0};
        ASSERT_EQ(0, nwGetXYZW(pzOut, i, ad));
        const double w = i == 1 ? 2.0 : 1.0;
        EXPECT_DOUBLE_EQ(w, ad[3]);
        EXPECT_DOUBLE_EQ(aExpected[i][0] * w, ad[0]);
        EXPECT_DOUBLE_EQ(aExpected[i][1] * w, ad[1]);
        EXPECT_DOUBLE_EQ(pz->knot[i + 1], pzOut->knot[i + 1]);
    }
    EXPECT_NE(0, pzOut->ratflg);
    nwFreNbs(&pzOut);
    nwFreNbs(&pz);
    EXPECT_EQ(1, st_ScaleUvc(nullptr, 0, 1, 0, 1, &pzOut));
}

} // namespace
