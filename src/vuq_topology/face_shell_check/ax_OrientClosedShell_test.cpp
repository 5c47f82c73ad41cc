#include "vuq_topology/face_shell_check/ax_OrientClosedShell.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"

#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class OrientShellTest : public solidtest::SolidFixture {
protected:
    static void SetAll(const axtest::BrepHandles& z, const std::vector<int>& vi)
    {
        for (size_t i = 0; i < z.vTFace.size(); ++i)
            ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace[i], vi[i % vi.size()]));
    }
};

// The box's surfaces face out (direction 1 is outward). Face uses pointing
// in, or a mixture with unknown ones, come out all outward; asked for the
// inside, all inward.
TEST_F(OrientShellTest, SeedTurnsAnInwardShellOutward)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {10, 4, 7});
    const std::vector<int> vOut(6, 1), vIn(6, -1);
    SetAll(z, {-1});
    ASSERT_EQ(0, ax_OrientClosedShell(Shell(z), 1));
    EXPECT_EQ(vOut, Directions(Shell(z)));
    SetAll(z, {1, 0, -1});
    ASSERT_EQ(0, ax_OrientClosedShell(Shell(z), 1));
    EXPECT_EQ(vOut, Directions(Shell(z)));
    ASSERT_EQ(0, ax_OrientClosedShell(Shell(z), 0));
    EXPECT_EQ(vIn, Directions(Shell(z)));
}

// A volume with a void: the outer shell points out, the void into itself,
// whatever they pointed to before; the body form does the same.
TEST_F(OrientShellTest, VolumeWithVoid)
{
    const axtest::BrepHandles zOuter = AddBoxBody({0, 0, 0}, {10, 10, 10});
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zVoid = axtest::AddCube(b, {3, 3, 3}, 4.0, axtest::BREP_CUBE_ALL, Volume(zOuter));
    SetAll(zOuter, {-1});
    ASSERT_EQ(0, ax_OrientClosedShellsInVolume(Volume(zOuter)));
    EXPECT_EQ(std::vector<int>(6, 1), Directions(Shell(zOuter)));
    EXPECT_EQ(std::vector<int>(6, -1), Directions(Shell(zVoid)));
    SetAll(zVoid, {1, -1});
    SetAll(zOuter, {0, -1});
    ASSERT_EQ(0, ax_OrientClosedShellsInBody(Body()));
    EXPECT_EQ(std::vector<int>(6, 1), Directions(Shell(zOuter)));
    EXPECT_EQ(std::vector<int>(6, -1), Directions(Shell(zVoid)));
}

// The meshes follow the face uses: each step below changes directions of a
// meshed box, and the volume taken afterwards with the same mesh pair has
// the sign of the new directions. A kept mesh would face the old way.
TEST_F(OrientShellTest, TurnedFaceUsesLeaveNoStaleMesh)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {3, 3, 3});
    const double adMeshTol[2] = {0.1, 10.0};
    const auto volume = [&] {
        double dV = 0.0;
        EXPECT_EQ(0, ax_CalculateShellVolume(adMeshTol, Shell(z), &dV, nullptr));
        return dV;
    };
    struct Step {
        const char* acName;
        std::function<void()> fnRun;
        double dVolume;
    };
    const Step az[] = {
        {"made outward", [&] { SetAll(z, {1}); }, 27.0},
        {"oriented inward", [&] { ASSERT_EQ(0, ax_OrientClosedShell(Shell(z), 0)); }, -27.0},
        {"oriented outward", [&] { ASSERT_EQ(0, ax_OrientClosedShell(Shell(z), 1)); }, 27.0},
        // Unknown uses keep their meshes (made along the normal); the
        // spreading then turns them after the one turned use.
        {"spread from one turned use",
         [&] {
             SetAll(z, {0});
             ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace[0], -1));
             ASSERT_EQ(0, ax_CheckTFaceSenseInShell2(Shell(z), 1, 0));
             ASSERT_EQ(std::vector<int>(6, -1), Directions(Shell(z)));
         },
         -27.0},
        {"turned use by use", [&] { SetAll(z, {1}); }, 27.0},
    };
    for (const Step& c : az) {
        SCOPED_TRACE(c.acName);
        c.fnRun();
        EXPECT_NEAR(c.dVolume, volume(), 1e-9);
    }
}

// An open shell is left as it is.
TEST_F(OrientShellTest, OpenShellUnchanged)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 2.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_LEFT);
    SetAll(z, {-1, 1});
    const std::vector<int> v = Directions(Shell(z));
    ASSERT_EQ(0, ax_OrientClosedShell(Shell(z), 1));
    EXPECT_EQ(v, Directions(Shell(z)));
    ASSERT_EQ(0, ax_OrientClosedShellsInModel());
    EXPECT_EQ(v, Directions(Shell(z)));
}

} // namespace
