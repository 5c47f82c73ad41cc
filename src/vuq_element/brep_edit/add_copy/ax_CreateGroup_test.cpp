/*
 * Checks groups made as bodies, from creation with and without elements to the removal of full,
 * unloaded and placed bodies. The tests compare the element counts of the bodies before and after,
 * since an element that moves must appear in one body and vanish from the other. They also follow
 * which body is current, because creation changes that only when no elements are given.
 */
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include <gtest/gtest.h>

#include <string>

using namespace axtest;

namespace {

class CreateGroupTest : public KernelBodyFixture {
protected:
    static std::string NameOf(_AX_BODY* pzBody)
    {
        char ac[80] = {0};
        int n = 0;
        EXPECT_EQ(0, ax_GetBodyName2(pzBody, sizeof(ac), &n, ac));
        return ac;
    }
    // Null stands for a current body that cannot be read, so a comparison with a real body then
    // fails.
    static _AX_BODY* Current()
    {
        _AX_BODY* pz = nullptr;
        return ax_GetCurrentBody(&pz) == 0 ? pz : nullptr;
    }
};

// The first body is given id 4, so the groups must get 5 and then 6. The second group also shows
// that a null name reads back as an empty one.
TEST_F(CreateGroupTest, AnEmptyGroupTakesTheNextIdAndTheNameAndBecomesCurrent)
{
    _AX_BODY* pzFirst = NewKernelBody();
    ASSERT_EQ(0, ax_setidx(pzFirst, 4));
    _AX_BODY* pzGroup = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateGroup(-1, 0, nullptr, "group", &pzGroup)) << ErrorStackText();
    ASSERT_NE(nullptr, pzGroup);
    EXPECT_EQ(5, BrepIdOf(pzGroup));
    EXPECT_EQ("group", NameOf(pzGroup));
    EXPECT_EQ(pzGroup, Current());
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzFirst, pzGroup}));
    _AX_BODY* pzNameless = nullptr;
    ASSERT_EQ(0, ax_CreateGroup(-1, 0, nullptr, nullptr, &pzNameless));
    EXPECT_EQ(6, BrepIdOf(pzNameless));
    EXPECT_EQ("", NameOf(pzNameless));
}

// Elements move into the group with what they are built of; the current
// body is the same afterwards.
TEST_F(CreateGroupTest, GivenElementsMoveWithWhatTheyAreBuiltOf)
{
    BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    _AX_BODY* pzOther = NewKernelBody();
    // A third body is made current, so the check after the move cannot pass by finding the source
    // body or the group.
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    // Only the volume is handed over, yet the group must end with the counts of a whole cube and
    // the source with zeros.
    AX_ELEMENT* const apz[1] = {zCube.vVolume[0]};
    _AX_BODY* pzGroup = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateGroup(-1, 1, apz, "moved", &pzGroup)) << ErrorStackText();
    EXPECT_EQ(pzOther, Current());
    EXPECT_EQ(BodyCounts(pzGroup), CubeCounts());
    EXPECT_EQ(BodyCounts(pzBody), (std::array<int, 7>{}));
    EXPECT_TRUE(CheckClosedShell(pzGroup));
}

TEST_F(CreateGroupTest, MovingAnElementNeedsBoth)
{
    _AX_BODY* pzBody = NewCubeBody();
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_MoveElementToGroup(nullptr, pzBody));
    EXPECT_EQ(1, ax_MoveElementToGroup(BrepListOf(pzBody, AX_LIST_BODY_VERTEX)[0], nullptr));
    EXPECT_TRUE(zLog.Has("ax_MoveElementToGroup", "NULL Input"));
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
}

TEST_F(CreateGroupTest, TheCompulsoryRemovalDeletesLoadedAndUnloadedBodies)
{
    _AX_BODY* pzLoaded = NewCubeBody();
    _AX_BODY* pzUnloaded = NewCubeBody({3, 0, 0});
    // An unloaded body takes the other way through the removal, which clears elements only when
    // the load flag is 1.
    UnloadCubes(pzUnloaded);
    QrvErrorLogScope zLog;
    for (_AX_BODY* pzBody : {pzLoaded, pzUnloaded}) {
        // The removal nulls the pointer it is given, so it works on a local copy.
        _AX_BODY* p = pzBody;
        ASSERT_EQ(0, ax_RemoveBodyCompulsory(&p)) << ErrorStackText();
        EXPECT_EQ(nullptr, p);
    }
    EXPECT_TRUE(ModelBodies().empty());
    _AX_BODY* pzNull = nullptr;
    EXPECT_EQ(0, ax_RemoveBodyCompulsory(&pzNull));
    EXPECT_EQ(1, ax_RemoveBodyCompulsory(nullptr));
    EXPECT_TRUE(zLog.Has("ax_RemoveBodyCompulsory", "invalid input"));
}

// A body an assembly instance places is left whole, not emptied and kept.
TEST_F(CreateGroupTest, TheCompulsoryRemovalLeavesAPlacedBodyWhole)
{
    _AX_BODY* pzBody = NewCubeBody();
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    // One entry in this list is what makes the removal see the body as placed and answer -2.
    ASSERT_EQ(0, ax_PushBack(pzInstance, pzBody, AX_LIST_BODY_ASMINST));
    _AX_BODY* p = pzBody;
    EXPECT_EQ(-2, ax_RemoveBodyCompulsory(&p));
    EXPECT_EQ(pzBody, p);
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
    EXPECT_TRUE(CheckClosedShell(pzBody));
    int fEmpty = 0;
    // The instance leaves the body's list before it is freed; otherwise the list would keep a
    // pointer to freed memory.
    ASSERT_EQ(0, ax_RemoveFromList(pzInstance, AX_LIST_BODY_ASMINST, &fEmpty));
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
}

} // namespace
