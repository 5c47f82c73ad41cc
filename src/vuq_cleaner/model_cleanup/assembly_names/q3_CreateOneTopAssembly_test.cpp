// One top assembly over the format-3 model: object-model parts placed at
// the top of the model end up under one new assembly component, in the
// same places.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CreateOneTopAssembly.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "vuq_env/environment/ax_GetModel.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace axtest;

// Works on the object model through the fixture's session. The new top name is set before each
// test, since the step reads it from the model and the first test compares it.
class OneTopAssemblyQox3Test : public Qox3AssemblyFixture {
protected:
    void SetUp() override
    {
        Qox3AssemblyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelNewTopAssemblyName(ax_GetModel(), "NewTop"));
    }
    std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> TopTrees()
    {
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> v;
        m_pzSession->GetModel()->CollectTopComponentOccTree(&v);
        return v;
    }
    // Follows each child of the root occurrence back to its base occurrence and takes the tree
    // that owns it. That is the tree the child was made from, so the result can be compared
    // directly with the handles the test created.
    static std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> ChildTrees(const mox::KxmSmartPtr<mox::KxmOccTree>& pzTree)
    {
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> v;
        for (const auto& pzInst : pzTree->GetRootOccurrence()->GetChildOccInstList())
            v.push_back(pzInst->GetChildOccurrence()->GetBaseOccurrence()->GetOwnerOccTree());
        return v;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(OneTopAssemblyQox3Test, TwoTopTreesGoUnderOneAssemblyInTheirPlaces)
{
    // The parts differ in position and size, and below in placement, so swapping or losing a
    // placement would change the list of world bodies.
    const auto pzA = CubePart({0, 0, 0}, 1.0);
    const auto pzB = CubePart({2, 0, 0}, 0.5);
    Top(pzA, Placement(0.5, 1, false, 1, 2, 3));
    Top(pzB, Placement(1.0, 1, true, -4, 0, 1));
    ASSERT_EQ(2u, TopTreeCount());
    // Taken before the step as the reference; the comparison afterwards covers the whole chain of
    // placements and not one matrix alone.
    const std::vector<WorldBody> vBefore = WorldOfQox3(m_pzSession);

    ASSERT_EQ(0, q3_CreateOneTopAssembly(1)) << ErrorStackText();
    const auto vzTop = TopTrees();
    ASSERT_EQ(1u, vzTop.size()) << "only the new tree is attached";
    const auto pzComponent = vzTop[0]->GetOwnerComponent();
    EXPECT_EQ(KEL_COMPONENT_TYPE_ASSEMBLY, pzComponent->GetType());
    std::string strName;
    ASSERT_TRUE(pzComponent->GetTextProperty("$Name", &strName));
    EXPECT_EQ("NewTop", strName);
    // Compares handles and order: the old trees themselves must hang under the new root, not
    // copies of them.
    EXPECT_EQ((std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>{pzA, pzB}), ChildTrees(vzTop[0]));
    ExpectSameWorld(vBefore, WorldOfQox3(m_pzSession));

    // The first run left a single top tree, fewer than the two that mode 1 asks for, so a repeated
    // call must not wrap it again.
    ASSERT_EQ(0, q3_CreateOneTopAssembly(1));
    EXPECT_EQ(vzTop, TopTrees()) << "one top tree: nothing to do";
}

TEST_F(OneTopAssemblyQox3Test, ASingleTopTreeIsWrappedOnlyInModeTwo)
{
    const auto pzA = CubePart({0, 0, 0}, 1.0);
    Top(pzA, Placement(0.25, 1, false, 0, 5, 0));
    ASSERT_EQ(1u, TopTreeCount());
    const std::vector<WorldBody> vBefore = WorldOfQox3(m_pzSession);
    // Mode 1 has too few trees here, and 0 and 3 are not modes of the step. All three return 0, so
    // only the unchanged top list shows that nothing was done.
    for (int iMode : {1, 0, 3}) {
        ASSERT_EQ(0, q3_CreateOneTopAssembly(iMode));
        EXPECT_EQ((std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>{pzA}), TopTrees()) << "mode " << iMode;
    }
    ASSERT_EQ(0, q3_CreateOneTopAssembly(2)) << ErrorStackText();
    const auto vzTop = TopTrees();
    ASSERT_EQ(1u, vzTop.size());
    // The top tree must be a new one with the old tree as its only child, which tells wrapping
    // apart from leaving the model as it was.
    EXPECT_NE(pzA, vzTop[0]);
    EXPECT_EQ((std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>{pzA}), ChildTrees(vzTop[0]));
    ExpectSameWorld(vBefore, WorldOfQox3(m_pzSession));
}

}  // namespace
