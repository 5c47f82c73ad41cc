// The UV box of a face: the outer loop's box widened by inner loops that
// reach beyond it, with the margins of the mode; and whether a face needs
// precise UV curves.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_cluvmm.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using uvtest::P3;
using Box = std::array<double, 4>;  // u-min, u-max, v-min, v-max

// A loop of lines through the corners, as edges of its own.
struct Rect {
    double x0, y0, x1, y1;
    bool bClockwise;
};

class FaceBoxTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // Loops on the plane x = 10 u, y = 10 v (u, v over [0, 1]).
    void NewPlaneFace(const std::vector<Rect>& vRect)
    {
        std::vector<P3> vVertex;
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vLoop;
        for (const Rect& z : vRect) {
            const int i0 = static_cast<int>(vVertex.size());
            std::vector<P3> v = {{z.x0, z.y0, 0}, {z.x1, z.y0, 0}, {z.x1, z.y1, 0}, {z.x0, z.y1, 0}};
            if (z.bClockwise)
                std::swap(v[1], v[3]);
            vVertex.insert(vVertex.end(), v.begin(), v.end());
            std::vector<uvtest::EdgeUse> vUse;
            for (int k = 0; k < 4; ++k) {
                vUse.push_back({static_cast<int>(vEdge.size()), 1});
                vEdge.push_back({i0 + k, i0 + (k + 1) % 4, uvtest::Line(v[k], v[(k + 1) % 4])});
            }
            vLoop.push_back(vUse);
        }
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), vVertex, vEdge, vLoop);
    }

    Box FaceBox(int iMode, int iWantRc = 0)
    {
        Box z = {0, 0, 0, 0};
        EXPECT_EQ(iWantRc, ax_CalculateUVMinMaxOfFace2(m_adTol, m_pFace, iMode, &z[0], &z[1], &z[2], &z[3]));
        return z;
    }

    static void ExpectBox(const Box& want, const Box& got)
    {
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(want[i], got[i], 1e-9) << "index " << i;
    }

    double m_adTol[3] = {0, 0, 0};
};

struct BoxCase {
    const char* acName;
    std::vector<Rect> vRect;
    int iMode;
    Box zWant;
};

class FaceBoxCaseTest : public FaceBoxTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(FaceBoxCaseTest, Box)
{
    NewPlaneFace(GetParam().vRect);
    ExpectBox(GetParam().zWant, FaceBox(GetParam().iMode));
}

// The plane is 10 long in both directions: 0.5 in space is a parameter
// step of 0.05, the margin of mode 1.
INSTANTIATE_TEST_SUITE_P(
    Loops, FaceBoxCaseTest,
    ::testing::Values(BoxCase{"OuterLoopOnly", {{2, 1, 8, 4, false}}, 0, {0.2, 0.8, 0.1, 0.4}},
                      BoxCase{"InnerLoopInsideKeepsTheBox", {{2, 1, 8, 4, false}, {4, 2, 6, 3, true}}, 0,
                              {0.2, 0.8, 0.1, 0.4}},
                      BoxCase{"InnerLoopStickingOutWidens", {{2, 1, 8, 4, false}, {1, 2, 3, 5, true}}, 0,
                              {0.1, 0.8, 0.1, 0.5}},
                      BoxCase{"MarginsByDistance", {{2, 1, 8, 4, false}}, 1, {0.15, 0.85, 0.05, 0.45}},
                      // A side on the range's side gets no margin.
                      BoxCase{"NoMarginOnTheRangesSide", {{0, 1, 8, 4, false}}, 1, {0.0, 0.85, 0.05, 0.45}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.acName); });

// An outer loop without UV curves: the surface's whole range.
TEST_F(FaceBoxTest, OuterLoopWithoutUvcsGivesTheRange)
{
    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {}, {}, {{}});
    ExpectBox({0, 1, 0, 1}, FaceBox(1));
}

// Mode 2 asks for the model's margin: with the model's flag 0 there is
// none to take, and the loop's box is the surface's range.
TEST_F(FaceBoxTest, ModelMarginWithoutFlagFails)
{
    NewPlaneFace({{2, 1, 8, 4, false}});
    FaceBox(0);
    ASSERT_EQ(0, ax_GetFlagToSpecifyMarginInTrimSurf(ax_GetModel()));
    Box z = {9, 9, 9, 9};
    EXPECT_EQ(2, ax_cluvmm2(m_adTol, m_vLoop.at(0), 0.5, 2, &z[0], &z[1], &z[2], &z[3]));
    ExpectBox({0, 1, 0, 1}, z);
    // The ratio margin: 3 % of the box's width and height.
    ax_SetFlagToSpecifyMarginInTrimSurf(ax_GetModel(), 2);
    EXPECT_EQ(0, ax_cluvmm2(m_adTol, m_vLoop.at(0), 0.5, 2, &z[0], &z[1], &z[2], &z[3]));
    ExpectBox({0.2 - 0.018, 0.8 + 0.018, 0.1 - 0.009, 0.4 + 0.009}, z);
    ax_SetFlagToSpecifyMarginInTrimSurf(ax_GetModel(), 0);
}

TEST_F(FaceBoxTest, LoopBoxOfControlPoints)
{
    NewPlaneFace({{2, 1, 8, 4, false}});
    double ad[4] = {9, 9, 9, 9};
    EXPECT_EQ(-1, ax_CalculateUVMinMaxOfLoop(m_adTol, m_vLoop.at(0), ad));  // no 2D curves yet
    FaceBox(0);
    ASSERT_EQ(0, ax_CalculateUVMinMaxOfLoop(m_adTol, m_vLoop.at(0), ad));
    // u-min, v-min, u-max, v-max.
    EXPECT_NEAR(0.2, ad[0], 1e-9);
    EXPECT_NEAR(0.1, ad[1], 1e-9);
    EXPECT_NEAR(0.8, ad[2], 1e-9);
    EXPECT_NEAR(0.4, ad[3], 1e-9);
}

TEST_F(FaceBoxTest, PlaneFaceOfLinesNeedsNoPreciseUv)
{
    NewPlaneFace({{2, 1, 8, 4, false}});
    int b = -1;
    ASSERT_EQ(0, ax_PreciseUvIsNeeded(m_pFace, &b));
    EXPECT_EQ(0, b);
}

// The half disc over the diameter from (3, 5) to (7, 5): its arc is a
// rational curve.
TEST_F(FaceBoxTest, RationalArcNeedsPreciseUv)
{
    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {{3, 5, 0}, {7, 5, 0}},
            {{0, 1, uvtest::Line({3, 5, 0}, {7, 5, 0})}, {1, 0, geotest::Arc({5, 5, 0}, 2.0, 0.0, uvtest::PI, 1).release()}},
            {{{0, 1}, {1, 1}}});
    int b = -1;
    ASSERT_EQ(0, ax_PreciseUvIsNeeded(m_pFace, &b));
    EXPECT_EQ(1, b);
}

TEST_F(FaceBoxTest, ClosedSurfaceNeedsPreciseUv)
{
    NewCylinderFace(1.0, 2.0);
    int b = -1;
    ASSERT_EQ(0, ax_PreciseUvIsNeeded(m_pFace, &b));
    EXPECT_EQ(1, b);
}

// The box of a face on a cylinder periodic in u: the query decides the
// closed state but leaves the periodic one in the model.
TEST_F(FaceBoxTest, BoxQueryKeepsAPeriodicDirectionPeriodic)
{
    NewCylinderFace(1.0, 2.0);
    NF_SURFACE* s = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &s));
    ASSERT_EQ(2, s->uclsflg);
    for (int iMode : {0, 1}) {
        const Box z = FaceBox(iMode);
        EXPECT_NEAR(0.0, z[0], 1e-9);
        EXPECT_NEAR(2.0 * uvtest::PI, z[1], 1e-9);
        EXPECT_EQ(2, s->uclsflg);
        EXPECT_EQ(0, s->vclsflg);
    }
}

TEST_F(FaceBoxTest, NullArguments)
{
    double d = 0.0;
    EXPECT_EQ(1, ax_CalculateUVMinMaxOfFace(m_adTol, nullptr, &d, &d, &d, &d));
    EXPECT_EQ(1, ax_PreciseUvIsNeeded(nullptr, nullptr));
}

} // namespace
