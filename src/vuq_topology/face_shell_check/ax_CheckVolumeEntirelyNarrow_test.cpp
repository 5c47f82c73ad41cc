#include "vuq_topology/face_shell_check/ax_CheckVolumeEntirelyNarrow.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const double kMeshTol[2] = {0.1, 10.0};

class NarrowVolumeTest : public solidtest::SolidFixture {};

// Width 1: a plate 0.3 thick is narrow by its box alone; one 0.9 thick is
// narrow everywhere (no inside point is farther than 0.45 from a face); one
// 1.2 thick has inside points 0.6 from every face, and so has the cube.
// Face uses that pointed inward are oriented for the test and put back.
TEST_F(NarrowVolumeTest, PlatesAndCube)
{
    const struct {
        double dThick;
        int iResult;
    } az[] = {{0.3, AX_NARROW_ENTIRELY}, {0.9, AX_NARROW_ENTIRELY}, {1.2, AX_NARROW_NOT}, {10.0, AX_NARROW_NOT}};
    for (const auto& c : az) {
        SCOPED_TRACE(c.dThick);
        const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {10, 6, c.dThick});
        for (size_t i = 0; i < z.vTFace.size(); i += 2)
            ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace[i], -1));
        const std::vector<int> vBefore = Directions(Shell(z));
        int iResult = -7;
        ASSERT_EQ(0, ax_CheckVolumeEntirelyNarrowByMesh(Volume(z), 1.0, 0.5, kMeshTol, &iResult));
        EXPECT_EQ(c.iResult, iResult);
        EXPECT_EQ(vBefore, Directions(Shell(z)));
    }
}

// The region closed by a plate's faces, tested on copies in a temporary
// volume that goes again; the switch of face-direction changes is as before.
TEST_F(NarrowVolumeTest, ClosedRegionOfFaces)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {8, 8, 0.9});
    int iOld = 0;
    ax_GetSwitch(AX_SW_CHANGE_FACE_DIR, &iOld);
    const size_t nVolume = axtest::BrepListOf(Body(), AX_LIST_BODY_VOLUME).size();
    int iResult = -7;
    ASSERT_EQ(0, ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByMesh(
                     static_cast<int>(z.vFace.size()), z.vFace.data(), 1.0, 0.5, kMeshTol, &iResult));
    EXPECT_EQ(AX_NARROW_ENTIRELY, iResult);
    ASSERT_EQ(0, ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByMesh(
                     static_cast<int>(z.vFace.size()), z.vFace.data(), 0.5, 0.25, kMeshTol, &iResult));
    EXPECT_EQ(AX_NARROW_NOT, iResult);
    EXPECT_EQ(nVolume, axtest::BrepListOf(Body(), AX_LIST_BODY_VOLUME).size());
    int iNow = -1;
    ax_GetSwitch(AX_SW_CHANGE_FACE_DIR, &iNow);
    EXPECT_EQ(iOld, iNow);
}

// An open shell has no inside to judge; widths and steps that are not above
// 0 are refused before any work.
TEST_F(NarrowVolumeTest, OpenShellAndRefusedSteps)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zOpen = axtest::AddCube(b, {0, 0, 0}, 2.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    int iResult = 7;
    ASSERT_EQ(0, ax_CheckVolumeEntirelyNarrowByMesh(Volume(zOpen), 1.0, 0.5, kMeshTol, &iResult));
    EXPECT_EQ(AX_NARROW_SHELL_OPEN, iResult);

    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 2, 2});
    QrvErrorLogScope log;
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double aad[][2] = {{1.0, 0.0}, {1.0, -0.5}, {0.0, 0.5}, {-1.0, 0.5}, {dNaN, 0.5}, {1.0, dNaN}};
    for (const auto& ad : aad) {
        EXPECT_EQ(1, ax_CheckVolumeEntirelyNarrowByMesh(Volume(z), ad[0], ad[1], kMeshTol, &iResult));
        EXPECT_EQ(1, ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByMesh(
                         static_cast<int>(z.vFace.size()), z.vFace.data(), ad[0], ad[1], kMeshTol, &iResult));
    }
    EXPECT_EQ(1, ax_CheckVolumeEntirelyNarrowByMesh(nullptr, 1.0, 0.5, kMeshTol, &iResult));
}

} // namespace
