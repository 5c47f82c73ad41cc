#include "vuq_topology/face_shell_check/ax_PrepareVolumeBspTree.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_mesh/bsp_tree/KBspTree.h"
#include "vuq_mesh/bsp_tree/KmsBspTreeHolder.h"

#include "vuq_list/KliListServices.h"
#include "mox_model/rep/KxmBrepVolume.h"

#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

mox::KxmSmartPtr<mox::KxmBrepVolume> st_VolumeObject(AX_ELEMENT* pzVolume)
{
    mox::KxmObjectPtr pz = kliObjectOfHandle(pzVolume);
    return mox::KxmSmartPtr<mox::KxmBrepVolume>(dynamic_cast<mox::KxmBrepVolume*>(pz.Get()));
}

const double kMeshTol[2] = {0.1, 10.0};
const double kCentre[3] = {5, 5, 5};

class VolumeBspTreeTest : public solidtest::SolidFixture {};

// The same pair on an unchanged volume returns the kept tree; another pair
// replaces it; freeing drops it, and the next preparation builds again.
TEST_F(VolumeBspTreeTest, KeptReplacedAndFreed)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {10, 10, 10});
    EXPECT_EQ(0, ax_FreeVolumeBspTree(Volume(z)));
    vuq::KBspTree* pzFirst = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzFirst));
    ASSERT_NE(nullptr, pzFirst);
    EXPECT_EQ(-1, pzFirst->PointInSolid(0.01, kCentre));
    vuq::KBspTree* pzAgain = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzAgain));
    EXPECT_EQ(pzFirst, pzAgain);

    const double adOther[2] = {0.05, 10.0};
    vuq::KBspTree* pzOther = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), adOther, &pzOther));
    ASSERT_NE(nullptr, pzOther);
    // The holder keeps the new pair (the old tree is freed before the new
    // one is built, so the addresses may meet).
    const auto* pzHolder = dynamic_cast<const mox::KmsBspTreeHolder*>(
        st_VolumeObject(Volume(z))->GetBspTreeHolderForVuqInternalUse().Get());
    ASSERT_NE(nullptr, pzHolder);
    EXPECT_EQ(adOther[0], pzHolder->GetTolMesh()[0]);
    EXPECT_EQ(-1, pzOther->PointInSolid(0.01, kCentre));
    EXPECT_EQ(0, ax_FreeVolumeBspTree(Volume(z)));
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), adOther, nullptr));
}

// A second shell added to the volume is an edit: the kept tree is not
// taken, the rebuilt one has the new shell's inside; asked again on the
// unchanged volume, the rebuilt tree is kept.
TEST_F(VolumeBspTreeTest, RebuiltAfterTheVolumeIsEdited)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {10, 10, 10});
    vuq::KBspTree* pzTree = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzTree));
    const double adInNew[3] = {21, 21, 21};
    ASSERT_EQ(-1, pzTree->PointInSolid(0.01, kCentre));
    ASSERT_EQ(1, pzTree->PointInSolid(0.01, adInNew));

    axtest::BrepBodyBuilder b(m_pzBody);
    axtest::AddCube(b, {20, 20, 20}, 2.0, axtest::BREP_CUBE_ALL, Volume(z));
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzTree));
    EXPECT_EQ(-1, pzTree->PointInSolid(0.01, kCentre));
    EXPECT_EQ(-1, pzTree->PointInSolid(0.01, adInNew));
    const double adBetween[3] = {15, 15, 15};
    EXPECT_EQ(1, pzTree->PointInSolid(0.01, adBetween));
    vuq::KBspTree* pzKept = nullptr;
    ASSERT_EQ(0, ax_PrepareVolumeBspTree(Volume(z), kMeshTol, &pzKept));
    EXPECT_EQ(pzTree, pzKept);
}

TEST_F(VolumeBspTreeTest, Refused)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    QrvErrorLogScope log;
    vuq::KBspTree* pzTree = reinterpret_cast<vuq::KBspTree*>(&log);
    EXPECT_EQ(99, ax_PrepareVolumeBspTree(Volume(z), nullptr, &pzTree));
    EXPECT_EQ(nullptr, pzTree);
    EXPECT_EQ(99, ax_PrepareVolumeBspTree(Shell(z), kMeshTol, nullptr));
    EXPECT_EQ(99, ax_FreeVolumeBspTree(nullptr));
}

} // namespace
