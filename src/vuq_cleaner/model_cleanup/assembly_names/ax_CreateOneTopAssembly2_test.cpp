// One top assembly over the version-2 model, and the test for lowest
// assemblies placed away from the identity: kernel cube bodies under
// assemblies built with the element interface.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateOneTopAssembly2.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_CheckLowestAssemblyToDuruzar.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateLowestAssembly.h"
#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "vuq_env/environment/ax_GetModel.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace axtest;

class OneTopAssemblyTest : public Qox2AssemblyFixture {
protected:
    // The name is set on the model after the base fixture has prepared it, so the tests can tell a
    // newly made top from the assemblies they built.
    void SetUp() override
    {
        Qox2AssemblyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelNewTopAssemblyName(ax_GetModel(), "NewTop"));
    }
    static std::vector<AX_ELEMENT*> Tops()
    {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_CollectTopAssembly(&n, &ppz));
        return st_Take(n, ppz);
    }
    static std::string NameOf(AX_ELEMENT* pzAssembly)
    {
        char ac[80] = {0};
        EXPECT_EQ(0, ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), ac));
        return ac;
    }
    // The contents of the assembly's instances, each placed by the identity.
    static std::vector<AX_ELEMENT*> IdentityChildren(AX_ELEMENT* pzAssembly)
    {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &n, &ppz));
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzInst : st_Take(n, ppz)) {
            Matrix44 m;
            EXPECT_EQ(0, ax_GetInstanceMatrix44(pzInst, m.data()));
            EXPECT_EQ(Identity44(), m);
            unsigned char uc = 0;
            AX_ELEMENT* pzContent = nullptr;
            EXPECT_EQ(0, ax_GetInstanceContent(pzInst, &uc, &pzContent));
            v.push_back(pzContent);
        }
        return v;
    }
    QrvErrorLogScope m_zLog;
};

// One isolated body already counts as a single top, so mode 1 leaves it; modes 0, 3 and -1 return
// before reading anything. With the second body there are no tops and two isolated bodies, and the
// new top is made while the first of them is attached.
TEST_F(OneTopAssemblyTest, IsolatedBodiesAreGatheredOnlyWhenThereAreTwo)
{
    AX_ELEMENT* pzA = Body(NewCubeBody({0, 0, 0}, 1.0));
    EXPECT_EQ(0, ax_CreateOneTopAssembly());
    EXPECT_EQ(0u, AssemblyCount()) << "a single isolated body stays as it is";
    for (int iMode : {0, 3, -1}) {
        EXPECT_EQ(0, ax_CreateOneTopAssembly2(iMode));
        EXPECT_EQ(0u, AssemblyCount()) << "mode " << iMode;
    }

    AX_ELEMENT* pzB = Body(NewCubeBody({3, 0, 0}, 0.5));
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    ASSERT_EQ(0, ax_CreateOneTopAssembly2(1)) << ErrorStackText();
    const std::vector<AX_ELEMENT*> vzTop = Tops();
    ASSERT_EQ(1u, vzTop.size());
    EXPECT_EQ("NewTop", NameOf(vzTop[0]));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA, pzB}), IdentityChildren(vzTop[0]));
    ExpectSameWorld(vBefore, WorldOfQox2());

    // Now there is one top and no isolated body, which is the early return of mode 1.
    ASSERT_EQ(0, ax_CreateOneTopAssembly2(1));
    EXPECT_EQ(1u, AssemblyCount()) << "a second run changes nothing";
}

// Alone, the old top is left in place. Once a loose body stands beside it, both go under a new
// top, the old one first because the tops are placed before the bodies are looked at.
TEST_F(OneTopAssemblyTest, OneTopAssemblyTakesAnIsolatedBodyBesideIt)
{
    AX_ELEMENT* pzA = Body(NewCubeBody({0, 0, 0}, 1.0));
    AX_ELEMENT* pzOld = AssemblyOf("old", {Instance(pzA, Placement(0.5, 1, false, 1, 2, 3))});
    ASSERT_EQ(0, ax_CreateOneTopAssembly2(1));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzOld}), Tops()) << "one top and no isolated body: nothing to do";

    AX_ELEMENT* pzB = Body(NewCubeBody({3, 0, 0}, 0.5));
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    ASSERT_EQ(0, ax_CreateOneTopAssembly2(1)) << ErrorStackText();
    const std::vector<AX_ELEMENT*> vzTop = Tops();
    ASSERT_EQ(1u, vzTop.size());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzOld, pzB}), IdentityChildren(vzTop[0]));
    ExpectSameWorld(vBefore, WorldOfQox2());
}

// Three steps build on each other: mode 2 on an empty model, mode 1 on two tops, mode 2 on one
// top.
TEST_F(OneTopAssemblyTest, TwoTopsAreCollectedAndModeTwoAlwaysMakesANewTop)
{
    ASSERT_EQ(0, ax_CreateOneTopAssembly2(2));
    std::vector<AX_ELEMENT*> vzTop = Tops();
    ASSERT_EQ(1u, vzTop.size()) << "an empty model gets an empty top assembly";
    EXPECT_TRUE(IdentityChildren(vzTop[0]).empty());
    EXPECT_EQ("NewTop", NameOf(vzTop[0]));
    AX_ELEMENT* pzEmpty = vzTop[0];

    AX_ELEMENT* pzA = Body(NewCubeBody({0, 0, 0}, 1.0));
    AX_ELEMENT* pzOther = AssemblyOf("other", {Instance(pzA, Placement(1.0, 1, true, 0, 0, 2))});
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    // The empty assembly from the first step counts as a top like any other, so with "other" there
    // are two and mode 1 has to act.
    ASSERT_EQ(0, ax_CreateOneTopAssembly2(1)) << ErrorStackText();
    vzTop = Tops();
    ASSERT_EQ(1u, vzTop.size());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzEmpty, pzOther}), IdentityChildren(vzTop[0]));
    ExpectSameWorld(vBefore, WorldOfQox2());

    AX_ELEMENT* pzOnly = vzTop[0];
    // Mode 1 would return here without a change. Mode 2 has no such early return and adds a level
    // each time it is run.
    ASSERT_EQ(0, ax_CreateOneTopAssembly2(2));
    vzTop = Tops();
    ASSERT_EQ(1u, vzTop.size());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzOnly}), IdentityChildren(vzTop[0])) << "mode 2 wraps a single top";
    ExpectSameWorld(vBefore, WorldOfQox2());
}

// The body is "Part" and its assembly "PART", so they belong together only when case is ignored.
// The limit itself does not count: a move of 1e-12 is not found, 2e-12 is, and the same 2e-12 is
// not found once case matters.
TEST_F(OneTopAssemblyTest, ALowestAssemblyAwayFromTheIdentityIsFoundBeyond1em12)
{
    _AX_BODY* pzBody = NewCubeBody();
    ASSERT_EQ(0, ax_SetBodyName(pzBody, "Part"));
    AX_ELEMENT* pzInst = Instance(Body(pzBody), Identity44());
    AssemblyOf("top", {Instance(AssemblyOf("PART", {pzInst}), Identity44())});
    const struct {
        double dMove;
        int bIgnoreCase;
        int bFound;
    } azCase[] = {{1e-12, 1, 0}, {2e-12, 1, 1}, {2e-12, 0, 0}, {0.0, 1, 0}};
    for (const auto& z : azCase) {
        // Starts from the identity in each round, so that the moves do not add up across the
        // cases.
        Matrix44 m = Identity44();
        m[3] = z.dMove;
        ASSERT_EQ(0, ax_SetInstanceMatrix44(pzInst, m.data()));
        // Neither 0 nor 1, so a result that was never written fails the comparison.
        int bFound = -1;
        EXPECT_EQ(0, ax_CheckLowestAssemblyToDuruzar(z.bIgnoreCase, &bFound));
        EXPECT_EQ(z.bFound, bFound) << "move " << z.dMove << ", ignore case " << z.bIgnoreCase;
    }
    EXPECT_EQ(1, ax_CheckLowestAssemblyToDuruzar(0, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CheckLowestAssemblyToDuruzar", "NULL pointer"));
}

// The placed body would need a new assembly, because its parent is called "top" and not "placed".
// The second cube has no instance, so reading its plan fails, and the plan for the first is never
// applied.
TEST_F(OneTopAssemblyTest, ABodyWithoutInstanceStopsLowestAssembliesBeforeAnyChange)
{
    _AX_BODY* pzPlaced = NewCubeBody();
    ASSERT_EQ(0, ax_SetBodyName(pzPlaced, "placed"));
    AX_ELEMENT* pzInst = Instance(Body(pzPlaced), Identity44());
    AssemblyOf("top", {pzInst});
    NewCubeBody({3, 0, 0}, 1.0);
    EXPECT_EQ(31, ax_CreateLowestAssembly());
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CreateLowestAssembly", "invalid structure"));
    // If reading and writing were done body by body, the count would already be 2 here.
    EXPECT_EQ(1u, AssemblyCount()) << "the placed body, read first, got no assembly either";
    unsigned char uc = 0;
    AX_ELEMENT* pzContent = nullptr;
    ASSERT_EQ(0, ax_GetInstanceContent(pzInst, &uc, &pzContent));
    // The instance must still show the body itself, not an assembly put in between.
    EXPECT_EQ(Body(pzPlaced), pzContent);
}

}  // namespace
