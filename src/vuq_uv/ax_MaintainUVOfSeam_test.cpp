// The side of seam UV curves: each use of a cylinder's seam edge goes onto
// the seam line its loop comes from.
#include "vuq_uv/uv_repair/UvRepairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_uv/ax_MaintainUVOfSeam.h"
#include "vuq_uv/ax_SetRoughUVCurveToLoop.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MaintainSeamTest : public uvtest::UvFaceFixture {
protected:
    // The rough loop of the cylinder face with both seam uses flagged 6
    // again and moved off their lines to u = 1.
    void NewUnplacedSeams()
    {
        NewCylinderFace(1.0, 2.0);
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_SetRoughUVCurveToLoop(adTol, m_vLoop.at(0)));
        const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
        for (size_t i : {1u, 3u}) {
            ASSERT_EQ(0, ax_SetUvcBndFlag(v[i], 6));
            int iStatus = 0;
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_CopyUvc2DCurveGeometry(v[i], &iStatus, &pz));
            const st_uv::CurvePtr z(pz);
            ASSERT_TRUE(st_uv::Shift(pz, 1.0 - StartOf(pz)[0], 0.0));
            ASSERT_EQ(0, ax_AttachUvcGeometry(v[i], pz, 2));
        }
    }
    int Flag(size_t i) const
    {
        int f = -9;
        EXPECT_EQ(0, ax_GetUvcBndFlag(UvcsOf(m_vLoop.at(0)).at(i), &f));
        return f;
    }
};

TEST_F(MaintainSeamTest, SeamUsesGoOntoTheLineTheirLoopComesFrom)
{
    NewUnplacedSeams();
    ASSERT_EQ(0, ax_MaintainUVOfSeam(m_vLoop.at(0), 2));
    EXPECT_EQ(14, Flag(1));
    EXPECT_EQ(13, Flag(3));
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
    EXPECT_DOUBLE_EQ(2 * uvtest::PI, EndOf(Curve2DOf(v[1]))[0]);
    EXPECT_DOUBLE_EQ(0.0, EndOf(Curve2DOf(v[3]))[0]);
    EXPECT_LT(LoopGap(m_vLoop.at(0)), 1e-3);
}

// A rational seam curve: its homogeneous control points get the seam
// parameter times their weight, so every Cartesian point lies on the line
// and the weights stay.
TEST_F(MaintainSeamTest, RationalSeamCurveLandsOnTheLineWithItsWeights)
{
    NewUnplacedSeams();
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
    const std::vector<uvtest::Uv> vBefore = uvtest::ControlPointsOf(v[1]);
    ASSERT_FALSE(vBefore.empty());
    const uvtest::Uv a = vBefore.front(), b = vBefore.back();
    uvtest::AttachPolyline(v[1], {a, {a[0], 0.5 * (a[1] + b[1])}, b}, 2, {1.0, 2.5, 1.0});
    ASSERT_EQ(0, ax_MaintainUVOfSeam(m_vLoop.at(0), 2));
    EXPECT_EQ(14, Flag(1));
    const NW_CURVE* pz = Curve2DOf(v[1]);
    ASSERT_NE(nullptr, pz);
    ASSERT_EQ(3, pz->ncpnt);
    ASSERT_NE(0, pz->ratflg);
    const double adWeight[3] = {1.0, 2.5, 1.0};
    for (int i = 0; i < 3; ++i) {
        double ad[4] = {0, 0, 0, 0};
        ASSERT_EQ(0, nwGetXYZW(pz, i, ad));
        EXPECT_DOUBLE_EQ(adWeight[i], ad[3]);
        EXPECT_DOUBLE_EQ(2 * uvtest::PI * adWeight[i], ad[0]);
    }
    EXPECT_NEAR(0.5 * (a[1] + b[1]), uvtest::ControlPointsOf(v[1])[1][1], 1e-12);
}

// On a surface no longer closed in u the curves are still placed, with
// flag 0.
TEST_F(MaintainSeamTest, OpenSurfaceGivesFlagZero)
{
    NewUnplacedSeams();
    NF_SURFACE* s = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &s));
    s->uclsflg = 0;
    ASSERT_EQ(0, ax_MaintainUVOfSeam(m_vLoop.at(0), 2));
    EXPECT_EQ(0, Flag(1));
    EXPECT_EQ(0, Flag(3));
    EXPECT_DOUBLE_EQ(2 * uvtest::PI, StartOf(Curve2DOf(UvcsOf(m_vLoop.at(0)).at(1)))[0]);
}

// Without seam flags nothing changes.
TEST_F(MaintainSeamTest, LoopWithoutSeamFlagsIsLeft)
{
    NewUnplacedSeams();
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
    for (size_t i : {1u, 3u})
        ASSERT_EQ(0, ax_SetUvcBndFlag(v[i], 0));
    const NW_CURVE* pzBefore = Curve2DOf(v[1]);
    ASSERT_EQ(0, ax_MaintainUVOfSeam(m_vLoop.at(0), 2));
    EXPECT_EQ(pzBefore, Curve2DOf(v[1]));
    EXPECT_EQ(0, Flag(1));
}

TEST_F(MaintainSeamTest, NullLoop)
{
    EXPECT_EQ(1, ax_MaintainUVOfSeam(nullptr, 2));
}

} // namespace
