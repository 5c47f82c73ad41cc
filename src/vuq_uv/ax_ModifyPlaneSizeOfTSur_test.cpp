// Fitting a plane's rectangle to the edges of its faces: the new rectangle
// against hand-worked boxes, and the faces' UV curves still on their edges.
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "nurbs/ac/ac_surface.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using looptest::Polygon;
using looptest::Rect;

class PlaneSizeTest : public looptest::LoopFaceFixture {
protected:
    void SetUp() override
    {
        LoopFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    const NF_SURFACE* Plane() const
    {
        NF_SURFACE* s = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(m_pTSur, &s));
        return s;
    }
    // The plane's corners P(0,0), P(1,0), P(0,1) as (s-min, t-min), (s-max,
    // t-min), (s-min, t-max) in x, y.
    void ExpectRectangle(double s0, double s1, double t0, double t1) const
    {
        const NF_SURFACE* s = Plane();
        ASSERT_NE(nullptr, s);
        ASSERT_EQ(2, s->ucpnt);
        ASSERT_EQ(2, s->vcpnt);
        auto P = [&](int i, int j) { return s->cpnt + static_cast<size_t>(i + j * s->ucpnt) * 4; };
        const double aadWant[3][2] = {{s0, t0}, {s1, t0}, {s0, t1}};
        const double* aap[3] = {P(0, 0), P(1, 0), P(0, 1)};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(aadWant[k][0], aap[k][0], 1e-12);
            EXPECT_NEAR(aadWant[k][1], aap[k][1], 1e-12);
            EXPECT_NEAR(0.0, aap[k][2], 1e-12);
        }
    }
    // Every UV curve's image on the plane lies on its edge.
    void ExpectUvOnEdges() const
    {
        for (AX_ELEMENT* pLoop : m_vLoop)
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                const double d = MaxImageGap(pUvc, Plane());
                EXPECT_GE(d, 0.0);
                EXPECT_LT(d, 1e-9);
            }
    }
    double m_adTol[3] = {0, 0, 0};
};

struct PlaneCase {
    const char* acName;
    Polygon v;
    int iForce, iMinimal;
    double s0, s1, t0, t1;
};

// The plane spans 10 x 10 from the origin.
const PlaneCase ACASE[] = {
    {"InsideIsKept", Rect(2, 2, 8, 8), 0, 0, 0, 10, 0, 10},
    {"ForcedFitsTheBoxWithMargins", Rect(2, 2, 8, 8), 1, 0, 1.4, 8.6, 1.4, 8.6},
    {"EdgeTwoUnitsOutside", Rect(2, 2, 12, 8), 0, 0, 1, 13, 1.4, 8.6},
    {"EdgeOutsideMinimalTakesTheUnion", Rect(2, 2, 12, 8), 0, 1, 0, 12, 0, 10},
    {"SmallFaceGetsAtLeastTheLeastMargin", Rect(4, 4, 4.2, 4.1), 1, 0, 3.95, 4.25, 3.95, 4.15},
    {"FaceOnTheOldSideAndOutside", Rect(0, 2, 12, 8), 0, 0, -1.2, 13.2, 1.4, 8.6},
};

class PlaneSizeCaseTest : public PlaneSizeTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneSizeCaseTest, RectangleAndUvCurves)
{
    const PlaneCase& z = GetParam();
    NewPlaneFace({z.v, Rect(z.v[0][0] + 0.05, z.v[0][1] + 0.02, z.v[0][0] + 0.1, z.v[0][1] + 0.05, true)}, false);
    ASSERT_EQ(0, ax_ModifyPlaneSizeOfTSur(m_adTol, m_pTSur, 0, z.iForce, z.iMinimal));
    ExpectRectangle(z.s0, z.s1, z.t0, z.t1);
    ExpectUvOnEdges();
    if (z.s1 - z.s0 != 10.0) {
        int iType = 0;
        EXPECT_EQ(0, ac_GetNbfType(Plane(), &iType));
        EXPECT_EQ(1, iType);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, PlaneSizeCaseTest, ::testing::ValuesIn(ACASE),
                         [](const ::testing::TestParamInfo<PlaneCase>& info) {
                             return std::string(info.param.acName);
                         });

// A face without edges says nothing about the size: even forced, the plane
// stays.
TEST_F(PlaneSizeTest, FaceWithoutEdgesKeepsThePlane)
{
    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {}, {}, {{}});
    for (int iMinimal : {0, 1}) {
        ASSERT_EQ(0, ax_ModifyPlaneSizeOfTSur(m_adTol, m_pTSur, 0, 1, iMinimal));
        ExpectRectangle(0, 10, 0, 10);
    }
}

// With the type check, a surface not known as a plane is left alone.
TEST_F(PlaneSizeTest, TypeCheckLeavesOtherSurfacesAlone)
{
    NewPlaneFace({Rect(2, 2, 12, 8)}, false);
    int iType = 0;
    ASSERT_EQ(0, ac_GetNbfType(Plane(), &iType));
    ASSERT_NE(1, iType);
    ASSERT_EQ(0, ax_ModifyPlaneSizeOfTSur(m_adTol, m_pTSur, 1, 1));
    ExpectRectangle(0, 10, 0, 10);
    ASSERT_EQ(0, ax_ModifyPlaneSizeOfTSur(m_adTol, m_pTSur, 0, 0));
    ExpectRectangle(1, 13, 1.4, 8.6);
}

// Mapped UV curves lose their boundary flags.
TEST_F(PlaneSizeTest, MappedUvCurvesGetUndecidedFlags)
{
    NewPlaneFace({Rect(2, 2, 12, 8)}, false);
    ASSERT_EQ(0, ax_ModifyPlaneSize(m_adTol, m_pTSur));
    for (AX_ELEMENT* pUvc : UvcsOf(m_vLoop[0])) {
        int iFlag = 9;
        ASSERT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
        EXPECT_EQ(-1, iFlag);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_ModifyPlaneSize(nullptr, m_pTSur));
}

} // namespace
