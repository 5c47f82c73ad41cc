// The trims of self-intersecting surfaces run before other repairs, on the
// unit cube: its faces have no closed profile and no tabulated cylinder, so
// nothing is trimmed; a face with a UV curve that lost its 2D curve is
// passed over by both workers without an error.
#include "vuq_cleaner/face_surface_repair/ax_TrimFaceClosedProfileSubrevolutionSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimSelfIntersectingTabcylAll.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class TrimSelfIntersectingSurfaceTest : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(TrimSelfIntersectingSurfaceTest, TheCleanCubeKeepsItsArchive)
{
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(Body()));
    EXPECT_EQ(0, ax_TrimSelfIntersectingTabcylInBody(Body()));
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        EXPECT_EQ(0, st_CheckFaceUvcExistence(pFace));
        EXPECT_EQ(0, st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(m_adTol, pFace));
        EXPECT_EQ(0, st_TrimSelfIntersectingTabcylForFace(m_adTol, pFace));
    }
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(TrimSelfIntersectingSurfaceTest, AFaceWithoutItsTwoDimensionalCurveIsPassedOver)
{
    AX_ELEMENT* pFace = m_zCube.vFace.at(0);
    const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pFace, 4);
    ASSERT_FALSE(vLoop.empty());
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(vLoop[0], 3);
    ASSERT_GE(vUvc.size(), 2u);
    ASSERT_EQ(0, ax_SetUvcGeomStatus(vUvc[1], 0));
    EXPECT_EQ(0, st_CheckUvcExistence(vUvc[0]));
    EXPECT_EQ(-1, st_CheckUvcExistence(vUvc[1]));
    EXPECT_EQ(-1, st_CheckFaceUvcExistence(pFace));
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(m_adTol, pFace));
    EXPECT_EQ(0, st_TrimSelfIntersectingTabcylForFace(m_adTol, pFace));
    EXPECT_EQ(0, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(Body()));
    EXPECT_EQ(0, ax_TrimSelfIntersectingTabcylInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(TrimSelfIntersectingSurfaceTest, NullArgumentsAreRefused)
{
    EXPECT_EQ(1, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(nullptr));
    EXPECT_EQ(1, ax_TrimSelfIntersectingTabcylInBody(nullptr));
    EXPECT_EQ(1, st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(nullptr, m_zCube.vFace.at(0)));
    EXPECT_EQ(1, st_TrimSelfIntersectingTabcylForFace(m_adTol, nullptr));
    EXPECT_EQ(4, TakeErrors());
}

}  // namespace
