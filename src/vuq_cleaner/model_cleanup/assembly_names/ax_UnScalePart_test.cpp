// Unscaling of the version-2 model on an assembly with a shared
// sub-assembly under scaled instances: the world is kept, every instance
// becomes rigid, assemblies and bodies are copied once per scale.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_UnScalePart.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

class UnScaleQox2Test : public Qox2AssemblyFixture {
protected:
    // Lives as long as each test; the bad-row test asks it which messages were logged.
    QrvErrorLogScope m_zLog;
};

// Sub is used at scales 2, 3 and 2, with A at scale 1 and B at scale 2 inside it, and A is also
// used directly at 1. The third use of sub has the scale of the first and must share its element
// rather than cause another copy.
TEST_F(UnScaleQox2Test, TheWorldIsKeptAndEveryInstanceBecomesRigid)
{
    AX_ELEMENT* pzA = Body(NewCubeBody({0, 0, 0}, 1.0));
    AX_ELEMENT* pzB = Body(NewCubeBody({2, 0, 0}, 0.5));
    AX_ELEMENT* pzSub =
        AssemblyOf("sub", {Instance(pzA, Placement(0.5, 1, false, 0, 1, 0)), Instance(pzB, Placement(0, 2, false, 0, 0, 1))});
    AssemblyOf("top", {Instance(pzSub, Placement(0.3, 2, false, 1, 2, 3)), Instance(pzSub, Placement(0, 3, false, 10, 0, 0)),
                       Instance(pzSub, Placement(1.0, 2, false, -5, 0, 0)), Instance(pzA, Identity44())});
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    // Three uses of sub with two bodies each, plus the direct A: 3 x 2 + 1 = 7.
    ASSERT_EQ(7u, vBefore.size());
    ASSERT_EQ(2u, AssemblyCount());

    ASSERT_EQ(0, ax_UnScalePart()) << ErrorStackText();
    std::vector<double> vDet;
    ExpectSameWorld(vBefore, WorldOfQox2(&vDet));
    for (double d : vDet)
        EXPECT_NEAR(1.0, d, 1e-9) << "no scale left";
    EXPECT_EQ(3u, AssemblyCount()) << "sub copied once, for scale 3";
    // A at scales 1, 2, 3; B at 4, 6.
    EXPECT_EQ(5u, ModelBodies().size());
    // Nothing is scaled any more, so this run ends after the scan and replaces no body.
    ASSERT_EQ(0, ax_UnScalePart()) << ErrorStackText();
    EXPECT_EQ(5u, ModelBodies().size());
    ExpectSameWorld(vBefore, WorldOfQox2());
}

// The inner instance has scale 3 and translation 1 in a parent at scale 2, so its content is
// recorded at 6. Its linear part becomes 3 x 2 / 6 = 1 and its translation 1 x 2 = 2.
TEST_F(UnScaleQox2Test, NestedScalesMultiplyAndTheTranslationFollowsTheParent)
{
    AX_ELEMENT* pzInner = Instance(Body(NewCubeBody({0, 0, 0}, 1.0)), Placement(0, 3, false, 1, 0, 0));
    AX_ELEMENT* pzOuter = Instance(AssemblyOf("sub", {pzInner}), Placement(0, 2, false, 0, 0, 0));
    AssemblyOf("top", {pzOuter});
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    ASSERT_EQ(0, ax_UnScalePart()) << ErrorStackText();
    ExpectSameWorld(vBefore, WorldOfQox2());
    Matrix44 m;
    // The instance is edited in place, so pzInner can still be read, whereas its body has been
    // replaced and is fetched again from the model below.
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInner, m.data()));
    EXPECT_NEAR(2.0, m[3], 1e-12) << "the inner translation times the outer scale";
    EXPECT_NEAR(1.0, m[0], 1e-12);
    ASSERT_EQ(1u, ModelBodies().size());
    EXPECT_NEAR(6.0, CubesOf(ModelBodies()[0])[0].d, 1e-9) << "the body scaled by 2 x 3";
}

// A scale of 1 + 4e-7 lies within the 1e-6 tolerance and counts as unscaled, so it stays in the
// matrix. The residue of 1e-7 in the last row is also within tolerance and becomes 0.
TEST_F(UnScaleQox2Test, NearlyUnitScalesOnlyTidyTheLastRowAndABadRowFails)
{
    AX_ELEMENT* pzA = Body(NewCubeBody({0, 0, 0}, 1.0));
    Matrix44 m = Placement(0.2, 1 + 4e-7, false, 1, 0, 0);
    m[12] = 1e-7;
    AX_ELEMENT* pzInst = Instance(pzA, m);
    AssemblyOf("top", {pzInst});
    ASSERT_EQ(0, ax_UnScalePart()) << ErrorStackText();
    Matrix44 mAfter;
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInst, mAfter.data()));
    m[12] = 0.0;
    // An exact comparison, since the other twelve elements must come back bit for bit.
    EXPECT_EQ(m, mAfter) << "only the last row set exactly";

    // Ten times the tolerance: the matrix check fails, which ends the scan and gives 11.
    m[14] = 1e-5;
    ASSERT_EQ(0, ax_SetInstanceMatrix44(pzInst, m.data()));
    EXPECT_EQ(11, ax_UnScalePart());
    EXPECT_TRUE(QrvErrorLogScope::Has("st_GetScaleOfInstance", "invalid instance matrix")) << ErrorStackText();
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_UnScalePart", "st_CheckAllInstMatrix"));
}

// A reflection turns the determinant negative, yet the scale must still read as 1, or the body
// would be copied and rescaled for nothing.
TEST_F(UnScaleQox2Test, AMirrorHasScaleOneAndIsLeftAlone)
{
    AX_ELEMENT* pzInst = Instance(Body(NewCubeBody({0, 0, 0}, 1.0)), Placement(0.4, 1, true, 1, 2, 3));
    AssemblyOf("top", {pzInst});
    // Starts at 0 so that a call that stores nothing cannot pass the check.
    double dScale = 0.0;
    ASSERT_EQ(0, st_GetScaleOfInstance(pzInst, &dScale));
    EXPECT_NEAR(1.0, dScale, 1e-12);
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    ASSERT_EQ(0, ax_UnScalePart()) << ErrorStackText();
    ExpectSameWorld(vBefore, WorldOfQox2());
    EXPECT_EQ(1u, ModelBodies().size());
}

} // namespace
