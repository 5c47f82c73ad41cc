#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

const double kMeshTol[2] = {0.1, 10.0};

class ShellVolumeTest : public solidtest::SolidFixture {};

// A 2 x 3 x 4 box at (1, -2, 5): volume 24, centre (2, -0.5, 7), whatever
// reference point the tetrahedra share; the mesh triangles are counted.
TEST_F(ShellVolumeTest, BoxVolumeAndCentre)
{
    const axtest::BrepHandles z = AddBoxBody({1, -2, 5}, {2, 3, 4});
    const double adRefs[2][3] = {{0, 0, 0}, {100, -50, 20}};
    for (int bRef = 0; bRef < 3; ++bRef) {
        SCOPED_TRACE(bRef);
        double dV = 0, adG[3] = {9, 9, 9};
        int n = 0;
        ASSERT_EQ(0, ax_CalculateShellVolume(kMeshTol, Shell(z), 1, bRef > 0, bRef > 0 ? adRefs[bRef - 1] : nullptr,
                                             &dV, &n, adG));
        EXPECT_NEAR(24.0, dV, 1e-9);
        EXPECT_GE(n, 12);
        EXPECT_NEAR(2.0, adG[0], 1e-9);
        EXPECT_NEAR(-0.5, adG[1], 1e-9);
        EXPECT_NEAR(7.0, adG[2], 1e-9);
    }
    double dV = 0;
    ASSERT_EQ(0, ax_CalculateVolumeVolume(kMeshTol, Volume(z), &dV, nullptr));
    EXPECT_NEAR(24.0, dV, 1e-9);
}

// Two disjoint cubes of edges 1 and 2 in one body: 1 + 8 = 9, the centre
// weighted by the volumes.
TEST_F(ShellVolumeTest, BodyOfTwoCubes)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    axtest::AddCube(b, {0, 0, 0}, 1.0);
    axtest::AddCube(b, {10, 0, 0}, 2.0);
    double dV = 0, adG[3] = {0, 0, 0};
    int n = 0;
    ASSERT_EQ(0, ax_CalculateBodyVolume(kMeshTol, Body(), 1, 0, nullptr, &dV, &n, adG));
    EXPECT_NEAR(9.0, dV, 1e-9);
    EXPECT_NEAR((0.5 * 1 + 11.0 * 8) / 9, adG[0], 1e-9);
    EXPECT_NEAR((0.5 * 1 + 1.0 * 8) / 9, adG[1], 1e-9);
    EXPECT_NEAR((0.5 * 1 + 1.0 * 8) / 9, adG[2], 1e-9);
}

// An open box gives 0 when only closed shells count; measured anyway, its
// five faces enclose less than the cube.
TEST_F(ShellVolumeTest, OpenShell)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 2.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    double dV = 7, adG[3] = {1, 1, 1};
    ASSERT_EQ(0, ax_CalculateShellVolume(kMeshTol, Shell(z), 1, 0, nullptr, &dV, nullptr, adG));
    EXPECT_EQ(0.0, dV);
    EXPECT_EQ(0.0, adG[0]);
    // With the reference point on the missing top's plane, the five faces
    // give the whole cube.
    const double adRef[3] = {0, 0, 2};
    ASSERT_EQ(0, ax_CalculateShellVolume(kMeshTol, Shell(z), 0, 1, adRef, &dV, nullptr, nullptr));
    EXPECT_NEAR(8.0, dV, 1e-9);
}

// A face use without direction fails the shell, and with it the volume and
// the body that hold it, also beside a good shell: none of them answers
// the volume of the good parts alone; a missing output is refused.
TEST_F(ShellVolumeTest, Failures)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zGood = axtest::AddCube(b, {10, 0, 0}, 2.0);
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0);
    QrvErrorLogScope log;
    double dV = 5;
    EXPECT_EQ(1, ax_CalculateShellVolume(kMeshTol, Shell(z), 1, 0, nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace.at(2), 0));
    EXPECT_EQ(21, ax_CalculateShellVolume(kMeshTol, Shell(z), 1, 0, nullptr, &dV, nullptr, nullptr));
    EXPECT_EQ(0.0, dV);
    dV = 5;
    ASSERT_EQ(0, ax_CalculateVolumeVolume(kMeshTol, Volume(zGood), &dV, nullptr));
    EXPECT_NEAR(8.0, dV, 1e-9);
    const struct {
        const char* acName;
        int (*pf)(const double*, AX_ELEMENT*, double*, int*);
        AX_ELEMENT* pzElement;
    } aCase[] = {
        {"volume", ax_CalculateVolumeVolume, Volume(z)},
        {"body", ax_CalculateBodyVolume, Body()},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        dV = 5;
        int n = 7;
        EXPECT_EQ(21, c.pf(kMeshTol, c.pzElement, &dV, &n));
        EXPECT_EQ(0.0, dV);
        EXPECT_EQ(0, n);
    }
}

// A face the mesher gave up on keeps an empty mesh of the requested pair,
// which the preparation takes as it is: the shell, its volume and its body
// fail with a code instead of counting the face as enclosing nothing.
TEST_F(ShellVolumeTest, AFaceWithAnEmptyMeshFailsTheVolume)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 2, 2});
    ASSERT_EQ(0, ax_AttachMeshForFace(kMeshTol, z.vFace.at(1), 0, nullptr, nullptr, nullptr, 0, nullptr));
    QrvErrorLogScope log;
    const struct {
        const char* acName;
        int (*pf)(const double*, AX_ELEMENT*, double*, int*);
        AX_ELEMENT* pzElement;
    } aCase[] = {
        {"shell", ax_CalculateShellVolume, Shell(z)},
        {"volume", ax_CalculateVolumeVolume, Volume(z)},
        {"body", ax_CalculateBodyVolume, Body()},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        double dV = 5;
        EXPECT_EQ(21, c.pf(kMeshTol, c.pzElement, &dV, nullptr));
        EXPECT_EQ(0.0, dV);
    }
}

} // namespace
