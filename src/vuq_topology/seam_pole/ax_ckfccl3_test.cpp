#include "vuq_topology/seam_pole/ax_ckfccl3.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

class ClosedFaceTest : public fptest::CurvedFacesFixture {
protected:
    // A face without seam edge on a cylinder of radius 2 whose u runs over
    // 12 segments of 36 degrees from -36 to 396 degrees (the stored flag
    // says closed in u); the face runs round from u = k0 / 12 to k1 / 12 at
    // heights 0 to 1, its two sides separate edges on the same line when
    // k0 = 1 and k1 = 11 (angles 0 and 360).
    AX_ELEMENT* BuildSeamlessWrap(int k0, int k1)
    {
        m_pzBody = NewBody();
        BrepBodyBuilder b(m_pzBody);
        const double s = 2.0 * M_PI / 10.0;
        const double a0 = -s + k0 * s, a1 = -s + k1 * s;
        auto at = [](double a, double z) { return BrepPoint3{kR * std::cos(a), kR * std::sin(a), z}; };
        AX_ELEMENT* v00 = b.AddVertex(at(a0, 0));
        AX_ELEMENT* v01 = b.AddVertex(at(a0, 1));
        AX_ELEMENT* v10 = k1 - k0 == 10 ? v00 : b.AddVertex(at(a1, 0));
        AX_ELEMENT* v11 = k1 - k0 == 10 ? v01 : b.AddVertex(at(a1, 1));
        AX_ELEMENT* pBottom = b.AddLineEdge(v00, v10);
        AX_ELEMENT* pRight = b.AddLineEdge(v10, v11);
        AX_ELEMENT* pTop = b.AddLineEdge(v01, v11);
        AX_ELEMENT* pLeft = b.AddLineEdge(v00, v01);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, kR, a0, a1, k1 - k0));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, a0, a1, k1 - k0));
        geotest::SurfacePtr pzSurface = geotest::Cylinder({0, 0, 0}, kR, -s, 2.0 * M_PI + s, 0, 1, 12);
        pzSurface->uclsflg = 1;
        const double u0 = k0 / 12.0, u1 = k1 / 12.0;
        return fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface),
                                        {{pBottom, 1, {u0, 0}, {u1, 0}, 0},
                                         {pRight, 1, {u1, 0}, {u1, 1}, 0},
                                         {pTop, -1, {u0, 1}, {u1, 1}, 0},
                                         {pLeft, -1, {u0, 0}, {u0, 1}, 0}});
    }

    std::array<int, 2> Check(AX_ELEMENT* pFace, int iRepair, int iWantRc = 0)
    {
        std::array<int, 2> a = {-1, -1};
        EXPECT_EQ(iWantRc, ax_ckfccl3(pFace, iRepair, &a[0], &a[1]));
        return a;
    }
};

// A face with a seam edge on the full cylinder closes in u, not in v.
TEST_F(ClosedFaceTest, SeamFaceOnCylinderClosesInU)
{
    BuildSeamCylinder();
    EXPECT_EQ((std::array<int, 2>{1, 0}), Check(m_pLower, 0));
    EXPECT_EQ((std::array<int, 2>{1, 0}), Check(m_pLower, 1));
    int iClosed = -1;
    EXPECT_EQ(0, ax_ckfccl2(m_pLower, 0, &iClosed));
    EXPECT_EQ(1, iClosed);
    EXPECT_EQ(0, ax_ckfccl(m_pLower, &iClosed));
    EXPECT_EQ(1, iClosed);
    int nSeam = -1;
    EXPECT_EQ(0, st_CountSeamEdgesInLoop(BrepListOf(m_pLower, AX_LIST_FACE_LOOP).front(), &nSeam));
    EXPECT_EQ(1, nSeam);
}

// Faces on open surfaces are not closed, without further tests.
TEST_F(ClosedFaceTest, FacesOnOpenSurfacesAreNotClosed)
{
    BuildTangentPair(true);
    EXPECT_EQ((std::array<int, 2>{0, 0}), Check(m_pLower, 0));
    EXPECT_EQ((std::array<int, 2>{0, 0}), Check(m_pUpper, 1));
}

struct WrapCase {
    const char* acName;
    int k0, k1;
    std::array<int, 2> aiWant;
};

class ClosedFaceWrapTest : public ClosedFaceTest, public ::testing::WithParamInterface<WrapCase> {};

// A seamless face closes only when its box reaches from 10 % to 90 % of the
// range and the iso lines at its box ends coincide in space.
TEST_P(ClosedFaceWrapTest, SeamlessFace)
{
    const WrapCase& z = GetParam();
    AX_ELEMENT* pFace = BuildSeamlessWrap(z.k0, z.k1);
    EXPECT_EQ(z.aiWant, Check(pFace, 0));
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClosedFaceWrapTest,
                         ::testing::Values(WrapCase{"AroundFromEightToNinetyTwoPercent", 1, 11, {1, 0}},
                                           WrapCase{"StartsAtSeventeenPercent", 2, 11, {0, 0}},
                                           WrapCase{"EndsAtEightyThreePercent", 1, 10, {0, 0}}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             return std::string(info.param.acName);
                         });

// With repair, the seamless closed face gets its base surface trimmed to
// it (switch 12 at 1: closed surfaces are trimmed) and then answers from the
// new surface, which no longer closes; the model's margin flag, cleared on
// the way, is written back.
TEST_F(ClosedFaceTest, RepairTrimsSeamlessFaceAndRestoresFlag)
{
    AX_ELEMENT* pFace = BuildSeamlessWrap(1, 11);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    ax_SetSwitch(AX_SW_TRIM_SURFACE, 1);
    ax_SetFlagToSpecifyMarginInTrimSurf(ax_GetModel(), 1);
    EXPECT_EQ((std::array<int, 2>{0, 0}), Check(pFace, 1));
    EXPECT_EQ(1, ax_GetFlagToSpecifyMarginInTrimSurf(ax_GetModel()));
    AX_ELEMENT* pNewTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pNewTSur));
    EXPECT_NE(pTSur, pNewTSur);
    ax_SetSwitch(AX_SW_TRIM_SURFACE, 0);
}

TEST_F(ClosedFaceTest, BadArguments)
{
    BuildSeamCylinder();
    int i = 0;
    EXPECT_EQ(1, ax_ckfccl3(m_pLower, 0, nullptr, &i));
    EXPECT_EQ(1, ax_ckfccl2(m_pLower, 0, nullptr));
    EXPECT_EQ(3, ax_ckfccl3(nullptr, 0, &i, &i));
    EXPECT_EQ(11, ax_ckfccl2(nullptr, 0, &i));
}

} // namespace
