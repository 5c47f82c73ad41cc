// Empty shells and volumes go; everything that still holds faces stays.
#include "vuq_element/element_ops/brep_records/ax_DeleteEmptyVolumeAndShellInBody.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepListOf;

// Fixture for bodies put together by hand, so that empty shells and volumes can be placed on
// purpose.
class DeleteEmptyVolumeAndShellTest : public axtest::BrepBodyFixture {
protected:
    // As a member it is built after the base fixture and destroyed before it, so it spans the
    // whole test body.
    QrvErrorLogScope m_zErrors;
};

TEST_F(DeleteEmptyVolumeAndShellTest, OnlyTheEmptyOnesGo)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    // The cube's volume gets a second shell without faces; a volume of its
    // own holds one empty shell; a third volume has no shell at all.
    zBuilder.AddShell(zCube.vVolume[0]);
    AX_ELEMENT* pzLoneVolume = zBuilder.AddVolume();
    zBuilder.AddShell(pzLoneVolume);
    zBuilder.AddVolume();
    // The three shells are the cube's own, its empty second one and that of the lone volume; the
    // three volumes are the cube's, the lone one and the one without shells.
    ASSERT_EQ(3u, BrepListOf(pzBody, AX_LIST_BODY_SHELL).size());
    ASSERT_EQ(3u, BrepListOf(pzBody, AX_LIST_BODY_VOLUME).size());

    ASSERT_EQ(0, ax_DeleteEmptyVolumeAndShellInBody(pzBody));
    // Compared with the handles from the building step, not just by count, so deleting the wrong
    // shell would show.
    EXPECT_EQ(zCube.vShell, BrepListOf(pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(zCube.vVolume, BrepListOf(pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(zCube.vShell, BrepListOf(zCube.vVolume[0], AX_LIST_VOLUME_SHELL));
    // The surviving shell still has the six face uses of the cube.
    EXPECT_EQ(6u, BrepListOf(zCube.vShell[0], AX_LIST_SHELL_TFACE).size());
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
}

// Both walks visit their elements here but must delete none of them.
TEST_F(DeleteEmptyVolumeAndShellTest, ABodyWithNothingEmptyStaysAsItIs)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    ASSERT_EQ(0, ax_DeleteEmptyVolumeAndShellInBody(pzBody));
    EXPECT_EQ(zCube.vShell, BrepListOf(pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(zCube.vVolume, BrepListOf(pzBody, AX_LIST_BODY_VOLUME));
    // The faces are compared as well, since the function must not reach below the shells.
    EXPECT_EQ(zCube.vFace, BrepListOf(pzBody, AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
}

// Pins the order of the walks: the volume holds one shell at the start, so with volumes first it
// would count 1 and stay.
TEST_F(DeleteEmptyVolumeAndShellTest, AVolumeWhoseOnlyShellWasEmptyGoesToo)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    zBuilder.AddShell(zBuilder.AddVolume());
    ASSERT_EQ(0, ax_DeleteEmptyVolumeAndShellInBody(pzBody));
    EXPECT_TRUE(BrepListOf(pzBody, AX_LIST_BODY_SHELL).empty());
    EXPECT_TRUE(BrepListOf(pzBody, AX_LIST_BODY_VOLUME).empty());
}

} // namespace
