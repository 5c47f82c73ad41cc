#include "vuq_topology/face_shell_check/ax_PrepareVolumeBspTree.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

const double kMeshTol[2] = {0.1, 10.0};
const double kCentre[3] = {5, 5, 5};

class VolumeBspTreeTest : public solidtest::SolidFixture {};

// The same pair on an unchanged volume returns the kept tree; another pair
// replaces it; freeing drops it, and the next preparation builds again.
TEST_F(VolumeBspTreeTest, KeptReplacedAndFreed)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {10, 10, 10});
    EXPECT_EQ(0, ax_FreeVolumeBspTree(Volume(z)));
    KBspTree* pzFirst = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzFirst));
    ASSERT_NE(nullptr, pzFirst);
    EXPECT_EQ(KMS_BSP_INSIDE, pzFirst->ClassifyPoint(0.01, kCentre));
    KBspTree* pzAgain = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzAgain));
    EXPECT_EQ(pzFirst, pzAgain);

    const double adOther[2] = {0.05, 10.0};
    KBspTree* pzOther = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), adOther, &pzOther));
    ASSERT_NE(nullptr, pzOther);
    EXPECT_NE(pzFirst, pzOther);
    EXPECT_EQ(KMS_BSP_INSIDE, pzOther->ClassifyPoint(0.01, kCentre));
    EXPECT_EQ(0, ax_FreeVolumeBspTree(Volume(z)));
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), adOther, nullptr));
}

// A void added to the volume is an edit: the kept tree is not taken, the
// rebuilt one has the centre outside; turning the void's face uses is
// another edit, after which the centre is inside again.
TEST_F(VolumeBspTreeTest, RebuiltAfterTheVolumeIsEdited)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {10, 10, 10});
    KBspTree* pzTree = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzTree));
    ASSERT_EQ(KMS_BSP_INSIDE, pzTree->ClassifyPoint(0.01, kCentre));

    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zVoid = axtest::AddCube(b, {4, 4, 4}, 2.0, axtest::BREP_CUBE_ALL, Volume(z));
    for (AX_ELEMENT* pzTFace : zVoid.vTFace)
        ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -1));
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzTree));
    EXPECT_EQ(KMS_BSP_OUTSIDE, pzTree->ClassifyPoint(0.01, kCentre));
    const double adWall[3] = {2, 5, 5};
    EXPECT_EQ(KMS_BSP_INSIDE, pzTree->ClassifyPoint(0.01, adWall));

    for (AX_ELEMENT* pzTFace : zVoid.vTFace)
        ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, 1));
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzTree));
    EXPECT_EQ(KMS_BSP_INSIDE, pzTree->ClassifyPoint(0.01, kCentre));
}

TEST_F(VolumeBspTreeTest, Refused)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    QrvErrorLogScope log;
    KBspTree* pzTree = reinterpret_cast<KBspTree*>(&log);
    EXPECT_EQ(99, ax_PrepareVolumeBspTree(Volume(z), nullptr, &pzTree));
    EXPECT_EQ(nullptr, pzTree);
    EXPECT_EQ(99, ax_PrepareVolumeBspTree(Shell(z), kMeshTol, nullptr));
    EXPECT_EQ(99, ax_FreeVolumeBspTree(nullptr));
}

} // namespace
