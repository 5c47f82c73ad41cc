// Mirror copying on version-2 and format-3 assemblies built with the
// element interface and the object model: the world is kept, every
// placement becomes right-handed, content shown both ways is split once.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyMirrorInstance.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyMirrorInstance.h"

#include "vuq_element/heal_helper/ax_ReplaceContent.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

// The values come from the world walk, which fills them when given a vector. The comparison is
// strict, so a flat placement with determinant 0 fails as well as a negative one. An empty vector
// passes, which is why the callers also compare the worlds.
void ExpectRightHanded(const std::vector<double>& vDet)
{
    for (double d : vDet)
        EXPECT_GT(d, 0.0) << "a left-handed placement is left";
}

class MirrorQox2Test : public Qox2AssemblyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// Handedness is the parity of the mirrors on the way down. Under the plain sub, A has none and B
// has one; under the mirrored sub, A has one and B has two, which cancel; the direct A has one.
// Both bodies are therefore needed both ways, and so is sub.
TEST_F(MirrorQox2Test, ASharedSubAssemblyShownBothWaysIsCopiedOnce)
{
    AX_ELEMENT* pzA = Body(NewCubeBody({0, 0, 0}, 1.0));
    AX_ELEMENT* pzB = Body(NewCubeBody({2, 1, 0}, 0.5));
    AX_ELEMENT* pzSub = AssemblyOf("sub", {Instance(pzA, Placement(0.5, 1, false, 0, 1, 0)),
                                           Instance(pzB, Placement(0.2, 1, true, 0, 0, 1))});
    AssemblyOf("top", {Instance(pzSub, Placement(0.3, 1, false, 1, 2, 3)),
                       Instance(pzSub, Placement(1.1, 1, true, 10, 0, 0)), Instance(pzA, Placement(0, 1, true, 0, 5, 0))});
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    // Sub is shown twice with two bodies each, which makes four, and the direct A is the fifth.
    ASSERT_EQ(5u, vBefore.size());

    ASSERT_EQ(0, ax_CopyMirrorInstance()) << ErrorStackText();
    std::vector<double> vDet;
    ExpectSameWorld(vBefore, WorldOfQox2(&vDet));
    ExpectRightHanded(vDet);
    EXPECT_EQ(3u, AssemblyCount()) << "sub and its mirrored copy";
    ExpectBodiesOutward();
    // A plain and mirrored; B plain and mirrored.
    EXPECT_EQ(4u, ModelBodies().size());
    // After the first run no placement is mirrored, so the second has nothing to split and the
    // body count must stay at 4.
    ASSERT_EQ(0, ax_CopyMirrorInstance()) << ErrorStackText();
    EXPECT_EQ(4u, ModelBodies().size());
}

// One body has a single mirror above it and no plain use, so its mirrored copy takes its place.
// The other has a mirror on its own instance and one on the instance of sub; the two give a
// right-handed result, so that body needs no copy.
TEST_F(MirrorQox2Test, ABodyShownOnlyMirroredIsReplacedAndTwoMirrorsCancel)
{
    _AX_BODY* pzOnly = NewCubeBody({1, 2, 3}, 1.0);
    AX_ELEMENT* pzOnlyInst = Instance(Body(pzOnly), Placement(0.4, 1, true, 0, 0, 0));
    AX_ELEMENT* pzInner = Instance(Body(NewCubeBody({0, 0, 0}, 2.0)), Placement(0, 1, true, 1, 0, 0));
    AX_ELEMENT* pzOuter = Instance(AssemblyOf("sub", {pzInner}), Placement(0.7, 1, true, 0, 3, 0));
    AssemblyOf("top", {pzOnlyInst, pzOuter});
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    // Read before the run, because the body itself is expected to be removed and its pointer can't
    // be used afterwards.
    const int32_t iOnly = BrepIdOf(pzOnly);

    // With RECREATE_VOLUME at 3 the closed shells are oriented afterwards.
    ax_SetSwitch(64, 3);
    const int iRc = ax_CopyMirrorInstance();
    // Reset before the return code is asserted: a failing ASSERT leaves the test at once, and the
    // switch would stay at 3 for the tests that follow.
    ax_SetSwitch(64, 0);
    ASSERT_EQ(0, iRc) << ErrorStackText();
    ExpectBodiesOutward();
    std::vector<double> vDet;
    ExpectSameWorld(vBefore, WorldOfQox2(&vDet));
    ExpectRightHanded(vDet);
    EXPECT_EQ(2u, ModelBodies().size()) << "the mirrored copy replaced the body; the inner one stays plain";
    for (_AX_BODY* p : ModelBodies())
        EXPECT_NE(iOnly, BrepIdOf(p)) << "the body shown only mirrored is gone";
    // Top and sub: sub is shown only mirrored, so no plain sub has to remain beside a mirrored
    // one.
    EXPECT_EQ(2u, AssemblyCount());
}

TEST_F(MirrorQox2Test, DegenerateAndBodilessContentIsLeftAndReported)
{
    Matrix44 mFlat = Identity44();
    // Entry 10 is the third diagonal element; with 0 there the determinant is 0, so the placement
    // is neither right-handed nor left-handed.
    mFlat[10] = 0.0;
    AX_ELEMENT* pzFlat = Instance(Body(NewCubeBody({0, 0, 0}, 1.0)), mFlat);
    AX_ELEMENT* pzEmpty = Instance(AssemblyOf("empty", {}), Placement(0, 1, true, 0, 0, 0));
    AssemblyOf("top", {pzFlat, pzEmpty});
    QrvPrintedErrors zPrinted;
    ASSERT_EQ(0, ax_CopyMirrorInstance()) << ErrorStackText();
    Matrix44 m;
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzFlat, m.data()));
    EXPECT_EQ(mFlat, m) << "a degenerate matrix is not rewritten";
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzEmpty, m.data()));
    EXPECT_LT(Det33(m.data()), 0.0) << "never visited: no body below";
    EXPECT_TRUE(zPrinted.Has("left: no body below its assembly")) << "reported, not silent";
    EXPECT_EQ(1u, ModelBodies().size());
}

TEST_F(MirrorQox2Test, BadArgumentsAreRefusedWithCodesAndATopSettlesPlain)
{
    AssemblyFlagMap zMap;
    // The element is null as well, yet the expected code is 3: the type is judged before the
    // element is used.
    EXPECT_EQ(3, st_CheckAsmOrBody(11, nullptr, &zMap));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CheckAsmOrBody", "invalid type"));
    int iType = 0;
    EXPECT_EQ(1, st_ModifyMatrix(nullptr, 1, &iType));
    // Settling an assembly that no body reached is refused for an unknown id.
    AX_ELEMENT* pzLone = AssemblyOf("lone", {});
    EXPECT_EQ(0, st_CheckAsmOrBody(AX_TYPE_ASSEMBLY, pzLone, &zMap)) << "a top assembly settles as plain";
    int32_t iId = 0;
    ASSERT_EQ(0, ax_getidx(pzLone, &iId));
    // Operator[] would insert 0 for an id that is not in the map, and 0 means not settled, so a
    // missing entry fails this check too.
    EXPECT_EQ(1, zMap[iId]);
}

TEST_F(MirrorQox2Test, AModelWithPrimitivesIsLeftAsItIs)
{
    _AX_BODY* pzCube = NewCubeBody({0, 0, 0}, 1.0);
    AX_ELEMENT* pzInst = Instance(Body(pzCube), Placement(0.3, 1, true, 1, 0, 0));
    AssemblyOf("top", {pzInst});
    _AX_PRIMITIVE* pzPrimitive = nullptr;
    ASSERT_EQ(0, ax_AllocatePrimitive(&pzPrimitive));
    // One primitive on one body is enough to make the whole run step back. The instance is
    // mirrored on purpose: without the primitive its matrix would be rewritten.
    ASSERT_EQ(0, ax_PushBack(pzPrimitive, pzCube, AX_LIST_BODY_PRIMITIVE));
    Matrix44 mBefore;
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInst, mBefore.data()));
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, ax_CopyMirrorInstance()) << ErrorStackText();
    EXPECT_TRUE(zPrinted.Has("Validate Matrix for CSG model --- not supported"));
    Matrix44 m;
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInst, m.data()));
    EXPECT_EQ(mBefore, m) << "still mirrored: nothing changed";
    EXPECT_EQ(1u, ModelBodies().size());
    int fEmpty = 0;
    // Taken off the body's list before it is freed, so that the list does not keep a pointer to a
    // freed element.
    ax_RemoveFromList(pzPrimitive, AX_LIST_BODY_PRIMITIVE, &fEmpty);
    EXPECT_EQ(0, ax_FreePrimitive(&pzPrimitive));
}

class MirrorQox3Test : public Qox3AssemblyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// The same structure as in the version-2 test, run with a plain and with a mirrored top. A
// mirrored top flips the parity of all five placements: A goes from one plain and two mirrored to
// two plain and one mirrored, and B still has one of each. Four bodies are expected in both
// rounds.
TEST_F(MirrorQox3Test, ASharedSubAssemblyShownBothWaysGetsOneMirroredTree)
{
    for (bool bTopMirrored : {false, true}) {
        SCOPED_TRACE(bTopMirrored);
        {
            // The handles go before the session they belong to.
            const auto pzTop = Assembly();
            const auto pzSub = Assembly();
            const auto pzA = CubePart({0, 0, 0}, 1.0);
            const auto pzB = CubePart({2, 1, 0}, 0.5);
            Show(pzSub, pzA, Placement(0.5, 1, false, 0, 1, 0));
            Show(pzSub, pzB, Placement(0.2, 1, true, 0, 0, 1));
            Show(pzTop, pzSub, Placement(0.3, 1, false, 1, 2, 3));
            Show(pzTop, pzSub, Placement(1.1, 1, true, 10, 0, 0));
            Show(pzTop, pzA, Placement(0, 1, true, 0, 5, 0));
            Top(pzTop, Placement(0.1, 1, bTopMirrored, 0, 0, 0));
            const std::vector<WorldBody> vBefore = WorldOfQox3(m_pzSession);
            ASSERT_EQ(5u, vBefore.size());

            ASSERT_EQ(0, q3_CopyMirrorInstance()) << ErrorStackText();
            std::vector<double> vDet;
            ExpectSameWorld(vBefore, WorldOfQox3(m_pzSession, &vDet));
            ExpectRightHanded(vDet);
            EXPECT_EQ(4u, ModelBodies().size()) << "A and B each plain and mirrored";
        ExpectBodiesOutward();
            EXPECT_EQ(1u, TopTreeCount());
            ASSERT_EQ(0, q3_CopyMirrorInstance()) << ErrorStackText();
            EXPECT_EQ(4u, ModelBodies().size());
        }
        // Gives the second round an empty model. The pair stays balanced with the SetUp before and
        // the TearDown after the test body that gtest runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(MirrorQox3Test, NothingMirroredChangesNothingAndDegenerateCountsAsRight)
{
    const auto pzTop = Assembly();
    Matrix44 mFlat = Identity44();
    mFlat[10] = 0.0;
    const auto pzInst = Show(pzTop, CubePart({0, 0, 0}, 1.0), mFlat);
    Top(pzTop, Identity44());
    // The flat matrix has determinant 0 and must be reported as 0, not as mirrored; otherwise the
    // run below would build new trees for it.
    EXPECT_EQ(0, st_GetInstSystemType(pzInst));
    ASSERT_EQ(0, q3_CopyMirrorInstance()) << ErrorStackText();
    EXPECT_EQ(mFlat, XformOf(pzInst));
    EXPECT_FALSE(pzTop->IsDeletedObject()) << "no new trees";
    // A null handle is answered with an exception, unlike the version-2 functions, which return a
    // code.
    EXPECT_ANY_THROW(st_GetInstSystemType(mox::KxmSmartPtr<mox::KxmOccInst>()));
}

} // namespace
