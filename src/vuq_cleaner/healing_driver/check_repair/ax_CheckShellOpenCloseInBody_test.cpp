// Refreshing shell open/closed flags on a body holding a closed cube and an
// open box (no top), each flag first set stale by hand.
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"

#include <gtest/gtest.h>

namespace {

// Puts an open box beside the fixture's closed cube in one body, so a correct refresh must give
// the two shells different flags, and treating both alike cannot pass.
class ShellOpenCloseTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        // Leaving out the top gives five faces and a rim of edges with a face on one side only, so
        // 0 is the true flag of this shell.
        m_zBox = axtest::AddCube(zBuilder, {3, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    }
    AX_ELEMENT* CubeShell() const { return m_zCube.vShell[0]; }
    AX_ELEMENT* BoxShell() const { return m_zBox.vShell[0]; }
    static int Flag(AX_ELEMENT* pShell)
    {
        // -99 is none of the flag values used here (-1, 0, 1), so a getter that writes nothing
        // cannot pass for a real answer.
        int i = -99;
        EXPECT_EQ(0, ax_GetShellOpenClose(pShell, &i));
        return i;
    }
    void SetFlags(int iCube, int iBox)
    {
        ASSERT_EQ(0, ax_SetShellOpenClose(CubeShell(), iCube));
        ASSERT_EQ(0, ax_SetShellOpenClose(BoxShell(), iBox));
    }

    axtest::BrepHandles m_zBox;
    QrvSwitchScope m_zSwitches;
    QrvErrorLogScope m_zLog;
};

// Stale flags (the cube flagged open, the box closed) against the options
// and switch 213; unknown flags are decided from the topology.
TEST_F(ShellOpenCloseTest, OptionsAndSwitch213DecideWhatIsRecomputed)
{
    const struct {
        const char* acName;
        int iOptions;
        int iSwitch213;
        // Flags are 1 for closed, 0 for open and -1 for unknown.
        int iCubeBefore, iBoxBefore;
        int iCubeAfter, iBoxAfter;
    } azCases[] = {
        {"options 1 decide unknown flags", 1, 0, -1, -1, 1, 0},
        {"options 1 only read known flags", 1, 0, 0, 1, 0, 1},
        {"options 0 read as 1 does", 0, 0, 0, 1, 0, 1},
        {"options 5 reset and recompute", 5, 0, 0, 1, 1, 0},
        {"options 4 alone recompute too", 4, 0, 0, 1, 1, 0},
        {"switch 213 at 1 keeps every flag", 5, 1, 0, 1, 0, 1},
        {"switch 213 at 2 resets only closed shells", 5, 2, 0, 1, 0, 0},
        {"switch 213 at 2, the cube flagged closed", 5, 2, 1, 1, 1, 0},
        {"options 8 recompute without reset", 8, 0, 0, 1, 1, 0},
        {"options 2 test connectivity and read", 2, 0, 0, 1, 0, 1},
        {"options 6 reset, then connectivity", 6, 0, 0, 1, 1, 0},
        {"switch 213 does not hold back options 8", 8, 1, 0, 1, 1, 0},
    };
    // Switch and flags are set anew for each row because the previous row leaves its own values
    // behind. Options 5, for example, are 4 + 1: the reset turns 0 and 1 into -1 and -1, and the
    // read then decides 1 for the cube and 0 for the box. With switch 213 at 2 the cube's 0 is
    // kept and only the box's 1 is reset, which gives 0 and 0.
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        ax_SetSwitch(AX_SW_KEEP_ORG_SHL_OPCL, c.iSwitch213);
        SetFlags(c.iCubeBefore, c.iBoxBefore);
        EXPECT_EQ(0, ax_CheckShellOpenCloseInBody2(m_pzBody, c.iOptions));
        EXPECT_EQ(c.iCubeAfter, Flag(CubeShell()));
        EXPECT_EQ(c.iBoxAfter, Flag(BoxShell()));
        // The walk logs a failing shell and still goes on, so the return code alone would not show
        // the failure.
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

// The forms without options take switch 105; the model forms reach every
// loaded body.
TEST_F(ShellOpenCloseTest, DefaultOptionsComeFromSwitch105AndTheModelFormVisitsEveryBody)
{
    _AX_BODY* pzSecond = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzSecond);
    const axtest::BrepHandles zOther = axtest::AddCube(zBuilder, {0, 3, 0});
    // The model form visits loaded bodies only, so both bodies need their load flag.
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    ASSERT_EQ(0, ax_SetBodyLoadF(pzSecond, 1));
    // Gives all three shells the wrong flag: 0 for the two closed cubes and 1 for the open box.
    auto stale = [&] {
        SetFlags(0, 1);
        ASSERT_EQ(0, ax_SetShellOpenClose(zOther.vShell[0], 0));
    };

    // Option 1 trusts a known flag, so the wrong values must survive both the body form and the
    // model form.
    ax_SetSwitch(AX_SW_CHECK_SHELL_CLOSE, 1);
    stale();
    EXPECT_EQ(0, ax_CheckShellOpenCloseInBody(m_pzBody));
    EXPECT_EQ(0, ax_CheckShellOpenCloseAll());
    EXPECT_EQ(0, Flag(CubeShell()));
    EXPECT_EQ(1, Flag(BoxShell()));
    EXPECT_EQ(0, Flag(zOther.vShell[0]));

    // Option 5 adds the reset, so the same body call now corrects the first body, while the second
    // keeps its wrong 0 until the model form runs.
    ax_SetSwitch(AX_SW_CHECK_SHELL_CLOSE, 5);
    EXPECT_EQ(0, ax_CheckShellOpenCloseInBody(m_pzBody));
    EXPECT_EQ(1, Flag(CubeShell()));
    EXPECT_EQ(0, Flag(BoxShell()));
    EXPECT_EQ(0, Flag(zOther.vShell[0])) << "the other body is not touched";

    stale();
    EXPECT_EQ(0, ax_CheckShellOpenCloseAll());
    EXPECT_EQ(1, Flag(CubeShell()));
    EXPECT_EQ(0, Flag(BoxShell()));
    EXPECT_EQ(1, Flag(zOther.vShell[0]));

    stale();
    // Switch 105 at 0 would only read the flags; the corrected flag therefore shows that the
    // argument 4 was used and not the switch.
    ax_SetSwitch(AX_SW_CHECK_SHELL_CLOSE, 0);
    EXPECT_EQ(0, ax_CheckShellOpenCloseAll2(4));
    EXPECT_EQ(1, Flag(zOther.vShell[0]));
    EXPECT_EQ(0, QrvErrorLogScope::Count());

    // The null call comes last because it logs a record, which would upset the count of 0 checked
    // just above.
    EXPECT_EQ(1, ax_CheckShellOpenCloseInBody2(nullptr, 1));
    EXPECT_TRUE(QrvErrorLogScope::HasName("ax_CheckShellOpenCloseInBody2"));
}

} // namespace

namespace {

// The box's face uses moved into the cube's shell: one shell of two parts
// that do not touch. Only the connectivity test calls it invalid (-1); a
// plain read takes -1 for unknown and decides it open from the box's rim.
TEST_F(ShellOpenCloseTest, ConnectivityTestFindsAShellThatFallsApart)
{
    // The loop runs over the handles saved by the builder, not over the shell's own list, so
    // taking face uses out of that list does not disturb it.
    for (AX_ELEMENT* pTFace : m_zBox.vTFace) {
        int fEmpty = 0;
        ASSERT_EQ(0, ax_RemoveFromList(pTFace, AX_LIST_SHELL_TFACE, &fEmpty));
        ASSERT_EQ(0, ax_PushBack(pTFace, CubeShell(), AX_LIST_SHELL_TFACE));
    }
    // Six faces of the cube and five of the box make 11.
    ASSERT_EQ(11u, axtest::BrepFacesOfShell(CubeShell()).size());
    const struct {
        int iOptions;
        int iAfter;
    } azCases[] = {{5, 0}, {6, -1}, {2, -1}, {1, 0}, {8, 0}};
    // The flag is not set between rows, so their order matters: each starts from what the last one
    // left. Options 5 reset and decide 0, 6 and 2 find the split and leave -1, 1 takes that -1 for
    // unknown and decides 0 again, and 8 ends at 0 because it does not test connectivity.
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.iOptions);
        EXPECT_EQ(0, ax_CheckShellOpenCloseInBody2(m_pzBody, c.iOptions));
        EXPECT_EQ(c.iAfter, Flag(CubeShell()));
    }
}

} // namespace
