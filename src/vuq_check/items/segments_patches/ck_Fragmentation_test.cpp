// Fragmented curves, UV-3D curves and surfaces against their thresholds,
// and surfaces and patches of bad aspect, on a cube and on planar nets.
#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/items/segments_patches/SegmentsPatchesTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sptest::AddBoxFace;
using sptest::FlatNet;
using sptest::TSurOf;

class FragmentationTest : public cktest::CheckItemFixture {};

TEST_F(FragmentationTest, CleanBoxRecordsNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    EXPECT_EQ(0, ck_CheckCurveMaxNumSegInBody(m_pzBody, 100));
    EXPECT_EQ(0, ck_CheckUv3dMaxNumSegInBody(m_pzBody, 100));
    EXPECT_EQ(0, ck_CheckSurfaceMaxNumPatchInBody(m_pzBody, 2500));
    EXPECT_EQ(0, ck_CheckSurfaceBadAspectPatchInBody(m_pzBody, 10.0));
    EXPECT_EQ(0, ck_CheckSurfaceBadAspectInBody(m_pzBody, 10.0));
    for (int32_t iId : {AX_CHECK_CURVE_MAX_NUM_SEG, AX_CHECK_UV3D_MAX_NUM_SEG, AX_CHECK_SURFACE_MAX_NUM_PATCH,
                        AX_CHECK_SURFACE_BAD_ASPECT_PATCH, AX_CHECK_SURFACE_BAD_ASPECT})
        EXPECT_TRUE(Records(iId).empty()) << iId;
}

// Three segments: as many as the threshold is no error, one more is.
TEST_F(FragmentationTest, CurveSegmentsAgainstTheThreshold)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzEdge = b.AddLineEdge(b.AddVertex({0, 0, 5}), b.AddVertex({3, 0, 5}));
    fptest::SetEdgeCurve(pzEdge, sptest::Polyline({{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {3, 0, 5}},
                                                  {0, 0, 1.0 / 3, 2.0 / 3, 1, 1}));
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckCurveMaxNumSeg(pzEdge, 3, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckCurveMaxNumSegInBody(m_pzBody, 2));
    const std::vector<std::vector<AX_ELEMENT*>> vv = Related(AX_CHECK_CURVE_MAX_NUM_SEG);
    ASSERT_EQ(1u, vv.size());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzEdge}, vv[0]);
    EXPECT_EQ("   Edge ID[" + Id(pzEdge) + "], NumSeg[3]\n", Log(AX_CHECK_CURVE_MAX_NUM_SEG));
}

// Every UV curve of the cube has a one-segment UV-3D curve: a threshold of
// 0 records each on its UV curve, 1 records none, a negative one fails
// every test and records nothing.
TEST_F(FragmentationTest, Uv3dSegmentsOfTheCubesUvCurves)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    int bFound = -1;
    AX_ELEMENT* pzUvc = fptest::UvcOf(z.vEdge[0], z.vFace[0]);
    EXPECT_EQ(2, ck_CheckUv3dMaxNumSeg(pzUvc, -1, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckUv3dMaxNumSegInBody(m_pzBody, -1));
    EXPECT_EQ(0, ck_CheckUv3dMaxNumSegInBody(m_pzBody, 1));
    EXPECT_TRUE(Records(AX_CHECK_UV3D_MAX_NUM_SEG).empty());
    EXPECT_EQ(0, ck_CheckUv3dMaxNumSegInBody(m_pzBody, 0));
    EXPECT_EQ(z.vUvc.size(), Records(AX_CHECK_UV3D_MAX_NUM_SEG).size());
    const std::string str = Log(AX_CHECK_UV3D_MAX_NUM_SEG);
    EXPECT_NE(std::string::npos, str.find(",," + Id(z.vEdge[0]) + "," + Id(z.vFace[0]) + ",1\n")) << str;
}

// A net of 2 x 2 patches: the product equal to the threshold is no error.
TEST_F(FragmentationTest, SurfacePatchesAgainstTheThreshold)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzTSur = TSurOf(AddBoxFace(b, FlatNet(2, {0, 0, 0.5, 1, 1}, 2, {0, 0, 0.5, 1, 1}, 1, 1), 0, 1, 0, 1));
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckSurfaceMaxNumPatch(pzTSur, 4, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckSurfaceMaxNumPatchInBody(m_pzBody, 3));
    ASSERT_EQ(1u, Records(AX_CHECK_SURFACE_MAX_NUM_PATCH).size());
    EXPECT_EQ("   Surface ID[" + Id(pzTSur) + "], NumPatch[4 = 2 * 2]\n", Log(AX_CHECK_SURFACE_MAX_NUM_PATCH));
}

// A plane 20 long and 1 wide in one patch is of bad aspect against 10 as
// a surface and as a patch, and logged with its ratio; a threshold below
// 1 fails each test and records nothing.
TEST_F(FragmentationTest, BadAspectOfALongStrip)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzTSur = TSurOf(AddBoxFace(b, FlatNet(2, {0, 0, 1, 1}, 2, {0, 0, 1, 1}, 20, 1), 0, 1, 0, 1));
    int bFound = -1;
    EXPECT_EQ(21, ck_CheckSurfaceBadAspect(pzTSur, 0.5, &bFound));
    EXPECT_EQ(21, ck_CheckSurfaceBadAspectPatch(pzTSur, 0.5, &bFound));
    EXPECT_EQ(0, ck_CheckSurfaceBadAspectInBody(m_pzBody, 0.5));
    EXPECT_TRUE(Records(AX_CHECK_SURFACE_BAD_ASPECT).empty());
    ASSERT_EQ(0, ck_CheckSurfaceBadAspect(pzTSur, 30.0, &bFound));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ck_CheckSurfaceBadAspect(pzTSur, 10.0, &bFound));
    EXPECT_EQ(1, bFound);
    ASSERT_EQ(0, ck_CheckSurfaceBadAspectPatch(pzTSur, 10.0, &bFound));
    EXPECT_EQ(1, bFound);

    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_SURFACE_BAD_ASPECT);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOut = nullptr;
    int iDirection = -1;
    double dValue = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceBadAspect(v[0], &pzOut, &iDirection, &dValue));
    EXPECT_EQ(pzTSur, pzOut);
    EXPECT_NEAR(0.05, dValue, 1e-9);
    const std::string strSurface = Log(AX_CHECK_SURFACE_BAD_ASPECT);
    EXPECT_EQ(0u, strSurface.find(",," + Id(pzTSur) + (iDirection == 0 ? ",U" : ",V"))) << strSurface;
    EXPECT_NE(std::string::npos, strSurface.find("20.000000\n")) << strSurface;

    const std::string strPatch = Log(AX_CHECK_SURFACE_BAD_ASPECT_PATCH);
    EXPECT_EQ(0u, strPatch.find(",," + Id(pzTSur) + ",1,0.000000,1.000000,0.000000,1.000000,")) << strPatch;
    EXPECT_NE(std::string::npos, strPatch.find("20.000000\n")) << strPatch;
}

// The UV-3D curve the test made is kept, unless switch NOT_KEEP_UV3D asks
// to drop it again, also after a recorded defect.
TEST_F(FragmentationTest, Uv3dCurveIsDroppedUnderTheSwitch)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* pzUvc = fptest::UvcOf(z.vEdge[0], z.vFace[0]);
    auto Uv3d = [](AX_ELEMENT* pz) {
        int iStatus = 0;
        NW_CURVE* pz3d = nullptr;
        EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(pz, &iStatus, nullptr, &pz3d));
        return pz3d;
    };
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckUv3dMaxNumSeg(pzUvc, 1, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_NE(nullptr, Uv3d(pzUvc));
    ax_SetSwitch(AX_SW_NOT_KEEP_UV3D, 1);
    const int iRc = ck_CheckUv3dMaxNumSeg(pzUvc, 0, &bFound);
    ax_SetSwitch(AX_SW_NOT_KEEP_UV3D, 0);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(nullptr, Uv3d(pzUvc));
    EXPECT_EQ(1u, Records(AX_CHECK_UV3D_MAX_NUM_SEG).size());
}

} // namespace
