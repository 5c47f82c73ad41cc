// The volume clean-ups (original-volume marks, one-face volumes, volumes
// with an open shell among others) and the removal of planar faces' UV
// boundary data, on factory bodies: counts, shells and flags by hand; a
// clean cube is left as it was.
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AvoidOpenVolumeWithShellAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkOrgVolAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_RemoveOpenVolume.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_mntpln.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rmvl1f.h"

#include "nurbs/ac/ac_surface.h"
#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

class VolumeCleanupTest : public axtest::RepairStepCubeFixture {
protected:
    AX_ELEMENT* CubeVolume() const { return m_zCube.vVolume.at(0); }
    // A volume of its own holding only the top face of a unit cube at x = 3.
    AX_ELEMENT* AddOneFaceVolume()
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        const axtest::BrepHandles z = axtest::AddCube(b, {3, 0, 0}, 1.0, axtest::BREP_CUBE_TOP);
        m_pOneFace = z.vFace.at(0);
        return z.vVolume.at(0);
    }
    // A second shell in the cube's volume: the 2 x 2 x 2 box at x = 3,
    // without its top when bOpen.
    void AddSecondShell(bool bOpen)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        const unsigned uMask = bOpen ? axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP : axtest::BREP_CUBE_ALL;
        axtest::AddCube(b, {3, 0, 0}, 2.0, uMask, CubeVolume());
        // Decided from the topology, not from what the factory stored.
        for (AX_ELEMENT* pShell : BrepListOf(Body(), AX_LIST_BODY_SHELL))
            ASSERT_EQ(0, ax_SetShellOpenClose(pShell, -1));
    }
    // Per volume its shells' face counts and closed flags.
    std::vector<std::vector<std::pair<int, bool>>> Shells() const
    {
        std::vector<std::vector<std::pair<int, bool>>> v;
        for (AX_ELEMENT* pVolume : BrepListOf(Body(), AX_LIST_BODY_VOLUME)) {
            v.emplace_back();
            for (AX_ELEMENT* pShell : BrepListOf(pVolume, AX_LIST_VOLUME_SHELL)) {
                int b = 0;
                EXPECT_EQ(0, ax_IsClosedShellFromTopology(pShell, &b));
                v.back().emplace_back(static_cast<int>(BrepListOf(pShell, AX_LIST_SHELL_TFACE).size()), b != 0);
            }
        }
        return v;
    }

    AX_ELEMENT* m_pOneFace = nullptr;
    QrvSwitchScope m_zSwitches;
    QrvErrorLogScope m_zLog;
};

using ShellLook = std::vector<std::vector<std::pair<int, bool>>>;

// Every volume clean-up leaves the clean cube as it was.
TEST_F(VolumeCleanupTest, CleanCubeUnchanged)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_RemoveVolWith1FaceInBody(Body()));
    EXPECT_EQ(0, ax_AvoidOpenVolumeWithShellInBody(Body()));
    EXPECT_EQ(0, ax_RemoveOpenVolumeInBody(Body()));
    EXPECT_EQ(0, ax_rmvl1f());
    EXPECT_EQ(0, ax_AvoidOpenVolumeWithShellAll());
    EXPECT_EQ(0, ax_RemoveOpenVolume());
    EXPECT_TRUE(zBefore == Archive());
    EXPECT_EQ(0, TakeErrors());
}

// The mark: one attribute of type 1000009 per volume, ids above the
// body's largest; an unmarked volume is no original one.
TEST_F(VolumeCleanupTest, MarksEveryVolumeAsOriginal)
{
    AX_ELEMENT* pSecond = AddOneFaceVolume();
    EXPECT_EQ(0, ax_IsOrgVol(CubeVolume()));
    int iMaxBefore = -1;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMaxBefore));
    EXPECT_EQ(0, ax_MarkOrgVolInBody(Body()));
    EXPECT_EQ(1, ax_IsOrgVol(CubeVolume()));
    EXPECT_EQ(1, ax_IsOrgVol(pSecond));
    int iMaxAfter = -1;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMaxAfter));
    EXPECT_EQ(iMaxBefore + 2, iMaxAfter);
    int n = 0;
    EXPECT_EQ(0, ax_GetElmRelatedAttribute(CubeVolume(), AX_ATTR_ORG_VOLUME, &n, nullptr));
    EXPECT_EQ(1, n);
    EXPECT_EQ(11, ax_MarkOrgVol(nullptr));
    EXPECT_GT(TakeErrors(), 0);
}

// A one-face volume goes and its face stays in the body; the cube stays.
// Marked original, the one-face volume is kept.
TEST_F(VolumeCleanupTest, OneFaceVolumeRemovedUnlessOriginal)
{
    AX_ELEMENT* pSecond = AddOneFaceVolume();
    const int32_t iFace = axtest::BrepIdOf(m_pOneFace);
    ASSERT_EQ(0, ax_MarkOrgVol(pSecond));
    EXPECT_EQ(0, ax_RemoveVolWith1FaceInBody(Body()));
    EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));

    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    m_zCube = axtest::AddCube(b);
    AddOneFaceVolume();
    EXPECT_EQ(0, ax_RemoveVolWith1FaceInBody(Body()));
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(7, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(iFace, axtest::BrepIdOf(m_pOneFace));
    EXPECT_EQ((ShellLook{{{6, true}}}), Shells());
    EXPECT_EQ(0, TakeErrors());
}

// The volume's groups take its face before the volume goes.
TEST_F(VolumeCleanupTest, OneFaceJoinsTheVolumesGroups)
{
    AX_ELEMENT* pSecond = AddOneFaceVolume();
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    AX_ELEMENT* pGroup = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, 3, Body(), &pGroup));
    ASSERT_EQ(0, ax_AttachAttribute(pSecond, pGroup));
    int n = -1;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(m_pOneFace, 3, &n, nullptr));
    ASSERT_EQ(0, n);
    EXPECT_EQ(0, ax_RemoveVolWith1FaceInBody(Body()));
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(m_pOneFace, 3, &n, nullptr));
    EXPECT_EQ(1, n);
}

// A closed and an open shell: rebuilt into a volume per shell, or the
// volume deleted with its faces left in the body.
TEST_F(VolumeCleanupTest, ClosedAndOpenShellRebuiltOrRemoved)
{
    AddSecondShell(true);
    EXPECT_EQ(0, ax_AvoidOpenVolumeWithShellInBody(Body()));
    EXPECT_EQ((ShellLook{{{6, true}}, {{5, false}}}), Shells());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));

    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    m_zCube = axtest::AddCube(b);
    AddSecondShell(true);
    EXPECT_EQ(0, ax_RemoveOpenVolumeInBody(Body()));
    EXPECT_EQ(0, BrepCount(m_pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(11, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

// Two closed shells, or one open shell alone: neither operation acts.
TEST_F(VolumeCleanupTest, TwoClosedShellsOrOneOpenShellStay)
{
    AddSecondShell(false);
    const ShellLook zTwoClosed{{{6, true}, {6, true}}};
    EXPECT_EQ(zTwoClosed, Shells());
    EXPECT_EQ(0, ax_AvoidOpenVolumeWithShellInBody(Body()));
    EXPECT_EQ(0, ax_RemoveOpenVolumeInBody(Body()));
    EXPECT_EQ(zTwoClosed, Shells());

    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    m_zCube = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    const axtest::BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_AvoidOpenVolumeWithShellInBody(Body()));
    EXPECT_EQ(0, ax_RemoveOpenVolumeInBody(Body()));
    EXPECT_TRUE(zBefore == Archive());
    EXPECT_EQ(0, TakeErrors());
}

// Planar faces lose their UV geometry and boundary flags; the cylinder
// beside them keeps both.
TEST_F(VolumeCleanupTest, PlanarFacesLoseUvBoundaryData)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const fptest::SeamCylinder zCylinder = fptest::AddSeamCylinder(b, 2.0);
    b.AddVolume();
    auto look = [](AX_ELEMENT* pFace) {
        std::vector<std::pair<int, int>> v;
        for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = -1, iFlag = -1;
                EXPECT_EQ(0, ax_GetUvcGeomStatus(pUvc, &iStatus));
                EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
                v.emplace_back(iStatus != 0 ? 1 : 0, iFlag);
            }
        return v;
    };
    // The factory's faces are general surfaces: the first three are made
    // planes (type 1), the others stay general.
    for (size_t i = 0; i < 3; ++i) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zCube.vFace.at(i), &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, 1));
    }
    const std::vector<std::pair<int, int>> vCylinder = look(zCylinder.pFace);
    const std::vector<std::pair<int, int>> vGeneral = look(m_zCube.vFace.at(3));
    ASSERT_EQ(4u, vCylinder.size());
    ASSERT_EQ(4u, vGeneral.size());
    EXPECT_NE(0, vGeneral[0].first);
    EXPECT_EQ(0, ax_RemovePlaneBoundaryInfoInBody(Body()));
    const std::vector<std::pair<int, int>> vRemoved(4, {0, 0});
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(i < 3 ? vRemoved : vGeneral, look(m_zCube.vFace.at(i))) << i;
    EXPECT_EQ(vCylinder, look(zCylinder.pFace));
    EXPECT_EQ(0, TakeErrors());
}

} // namespace
