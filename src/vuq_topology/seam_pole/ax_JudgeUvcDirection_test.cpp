// Direction flags decided on a closed surface: the seam tells on which side
// each end of a UV curve lies.
#include "vuq_topology/seam_pole/ax_JudgeUvcDirection.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace axtest;

struct UnknownCase {
    const char* acName;
    std::vector<int> vUnknown;  // indices of UV curves whose direction is cleared
};

class JudgeDirectionTest : public KernelBodyFixture, public ::testing::WithParamInterface<UnknownCase> {
protected:
    static constexpr double kR = 2.0;
    // The face on the full cylinder of radius 2 (u over [0, 1] from angle
    // 0, closed; heights 0 to 1 in v) whose loop runs along the bottom
    // circle, up the seam at angle 0 (at u = 1), back along the top circle
    // and down the seam (at u = 0); the seam's UV curves flagged 6.
    std::vector<AX_ELEMENT*> BuildSeamCylinder(double dSurfaceTop = 1.0)
    {
        m_pzBody = NewKernelBody();
        BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({kR, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({kR, 0, 1});
        AX_ELEMENT* pSeam = b.AddLineEdge(v1, v2);
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v1);
        AX_ELEMENT* pTop = b.AddLineEdge(v2, v2);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, kR, 0, 2 * M_PI, 4));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, 0, 2 * M_PI, 4));
        const double vTop = 1.0 / dSurfaceTop;
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()),
                                           geotest::FullCylinder({0, 0, 0}, kR, 0, dSurfaceTop),
                                           {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                            {pSeam, 1, {1, 0}, {1, vTop}, 6},
                                            {pTop, -1, {0, vTop}, {1, vTop}, vTop < 1.0 ? 0 : 2},
                                            {pSeam, -1, {0, 0}, {0, vTop}, 6}});
        b.AddVolume();
        m_pLoop = BrepListOf(m_pFace, AX_LIST_FACE_LOOP).front();
        return BrepListOf(m_pLoop, AX_LIST_LOOP_UVC);
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pFace = nullptr;
    AX_ELEMENT* m_pLoop = nullptr;
};

// Whatever was cleared comes back as the loop runs: along the bottom circle
// and the rising seam, against the top circle and the falling seam; the
// seam's UV curves then carry their sides, u-end (4) and u-start (3).
TEST_P(JudgeDirectionTest, SeamDecidesTheDirections)
{
    const std::vector<AX_ELEMENT*> vUvc = BuildSeamCylinder();
    ASSERT_EQ(4u, vUvc.size());
    for (int i : GetParam().vUnknown)
        ASSERT_EQ(0, ax_SetUvcDirectionFlag(vUvc[i], 0));
    // The free-form cylinder is read as analytic during the judgement only.
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pzSurface));
    int iTypeBefore = 9, iType = 9;
    ASSERT_EQ(0, ac_GetNbfType(pzSurface, &iTypeBefore));
    ASSERT_TRUE(iTypeBefore == 0 || iTypeBefore == -1);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_JudgeUvcDirection(adTol, m_pLoop));
    ASSERT_EQ(0, ac_GetNbfType(pzSurface, &iType));
    EXPECT_EQ(iTypeBefore, iType);
    const int aiWantDir[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        int iDir = 9;
        ASSERT_EQ(0, ax_GetUvcDirectionFlag(vUvc[i], &iDir));
        EXPECT_EQ(aiWantDir[i], iDir) << "UV curve " << i;
    }
    const int aiWantBnd[4] = {1, 4, 2, 3};
    for (int i = 0; i < 4; ++i) {
        int iBnd = 9;
        ASSERT_EQ(0, ax_GetUvcBndFlag(vUvc[i], &iBnd));
        EXPECT_EQ(aiWantBnd[i], iBnd) << "UV curve " << i;
    }
}

// On a cylinder twice as tall as the face the seam's UV curves cover only
// half of their sides: graded part, 14 and 13.
TEST_P(JudgeDirectionTest, SeamOfHalfTheHeightIsGradedPart)
{
    const std::vector<AX_ELEMENT*> vUvc = BuildSeamCylinder(2.0);
    for (int i : GetParam().vUnknown)
        ASSERT_EQ(0, ax_SetUvcDirectionFlag(vUvc[i], 0));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_JudgeUvcDirection(adTol, m_pLoop));
    const int aiWantDir[4] = {1, 1, -1, -1}, aiWantBnd[4] = {1, 14, 0, 13};
    for (int i = 0; i < 4; ++i) {
        int iDir = 9, iBnd = 9;
        ASSERT_EQ(0, ax_GetUvcDirectionFlag(vUvc[i], &iDir));
        ASSERT_EQ(0, ax_GetUvcBndFlag(vUvc[i], &iBnd));
        EXPECT_EQ(aiWantDir[i], iDir) << "UV curve " << i;
        EXPECT_EQ(aiWantBnd[i], iBnd) << "UV curve " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Unknowns, JudgeDirectionTest,
                         ::testing::Values(UnknownCase{"Bottom", {0}}, UnknownCase{"Top", {2}},
                                           UnknownCase{"BottomAndTop", {0, 2}}),
                         [](const ::testing::TestParamInfo<UnknownCase>& info) {
                             return std::string(info.param.acName);
                         });

} // namespace
