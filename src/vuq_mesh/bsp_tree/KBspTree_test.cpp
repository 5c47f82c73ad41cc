#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

const double kMeshTol[2] = {0.1, 10.0};

class BspTreeTest : public solidtest::SolidFixture {
protected:
    KmsBspBuildSettings Settings() const
    {
        KmsBspBuildSettings z;
        z.adMeshTol[0] = kMeshTol[0];
        z.adMeshTol[1] = kMeshTol[1];
        return z;
    }
};

// A cube of edge 10 with a cubic void [4, 6]^3 whose face uses point into
// the void: the solid between them is inside, the void and the world
// outside, the faces on the boundary.
TEST_F(BspTreeTest, CubeWithVoid)
{
    const axtest::BrepHandles zOuter = AddBoxBody({0, 0, 0}, {10, 10, 10});
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zVoid = axtest::AddCube(b, {4, 4, 4}, 2.0, axtest::BREP_CUBE_ALL, Volume(zOuter));
    for (AX_ELEMENT* pzTFace : zVoid.vTFace)
        ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -1));
    std::vector<AX_ELEMENT*> vFace = zOuter.vFace;
    vFace.insert(vFace.end(), zVoid.vFace.begin(), zVoid.vFace.end());
    KBspTree zTree(-1.0);
    ASSERT_TRUE(zTree.BuildBspTreePB(vFace, Settings(), nullptr, nullptr));
    const struct {
        double p[3];
        int iClass;
    } az[] = {
        {{1, 1, 1}, KMS_BSP_INSIDE},   {{9, 2, 8}, KMS_BSP_INSIDE},    {{5, 5, 3.5}, KMS_BSP_INSIDE},
        {{5, 5, 5}, KMS_BSP_OUTSIDE},  {{-1, 5, 5}, KMS_BSP_OUTSIDE},  {{5, 5, 30}, KMS_BSP_OUTSIDE},
        {{11, 11, 11}, KMS_BSP_OUTSIDE}, {{5, 5, 10}, KMS_BSP_ON},     {{0, 3, 7}, KMS_BSP_ON},
        {{5, 5, 4}, KMS_BSP_ON},       {{10, 10, 10}, KMS_BSP_ON},     {{5, 20, 10}, KMS_BSP_OUTSIDE},
    };
    for (const auto& z : az) {
        SCOPED_TRACE(::testing::Message() << z.p[0] << " " << z.p[1] << " " << z.p[2]);
        EXPECT_EQ(z.iClass, zTree.ClassifyPoint(0.01, z.p));
    }
}

// With the void's face uses left outward the void is a second solid: its
// inside classifies as inside when the face uses count, and the same
// triangles read by winding alone say the same.
TEST_F(BspTreeTest, FaceUseDirectionTurnsTriangles)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 2, 2});
    for (AX_ELEMENT* pzTFace : z.vTFace)
        ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -1));
    const double adCentre[3] = {1, 1, 1}, adFar[3] = {5, 5, 5};
    KBspTree zByUse(-1.0);
    ASSERT_TRUE(zByUse.BuildBspTreePB(z.vFace, Settings(), nullptr, nullptr));
    EXPECT_EQ(KMS_BSP_OUTSIDE, zByUse.ClassifyPoint(0.01, adCentre));
    EXPECT_EQ(KMS_BSP_INSIDE, zByUse.ClassifyPoint(0.01, adFar));
    KmsBspBuildSettings zWinding = Settings();
    zWinding.bByFaceUse = 0;
    KBspTree zByWinding(-1.0);
    ASSERT_TRUE(zByWinding.BuildBspTreePB(z.vFace, zWinding, nullptr, nullptr));
    EXPECT_EQ(KMS_BSP_INSIDE, zByWinding.ClassifyPoint(0.01, adCentre));
    EXPECT_EQ(KMS_BSP_OUTSIDE, zByWinding.ClassifyPoint(0.01, adFar));
}

// Settings it does not know and faces it cannot mesh fail the build, which
// then holds no tree: every point is outside.
TEST_F(BspTreeTest, RefusedBuilds)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 2, 2});
    QrvErrorLogScope log;
    const double adCentre[3] = {1, 1, 1};
    KmsBspBuildSettings zOdd = Settings();
    zOdd.iReserved = 3;
    KBspTree zTree(-1.0);
    EXPECT_FALSE(zTree.BuildBspTreePB(z.vFace, zOdd, nullptr, nullptr));
    EXPECT_EQ(KMS_BSP_OUTSIDE, zTree.ClassifyPoint(0.01, adCentre));
    KmsBspBuildSettings zNoMesh = Settings();
    zNoMesh.bPrepareMesh = 0;
    EXPECT_FALSE(zTree.BuildBspTreePB(z.vFace, zNoMesh, nullptr, nullptr));
    EXPECT_EQ(0, zTree.GetNodeCount());
}

} // namespace
