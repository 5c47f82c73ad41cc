// Lowest assemblies above bodies, on kernel bodies under one top assembly.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateLowestAssembly.h"

#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LowestAssemblyTest : public axtest::KernelBodyFixture {
protected:
    // The assemblies go first, while the bodies that their instances show still exist; the base
    // fixture is torn down after that.
    void TearDown() override
    {
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    _AX_BODY* NamedBody(const char* acName)
    {
        _AX_BODY* pzBody = NewCubeBody();
        EXPECT_EQ(0, ax_SetBodyName(pzBody, acName));
        return pzBody;
    }
    static AX_ELEMENT* Instance(AX_ELEMENT* pzContent)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzContent, nullptr, nullptr, &pz));
        return pz;
    }
    // An empty list is allowed and passes a count of 0; the second top assembly further down is
    // made that way.
    static AX_ELEMENT* Assembly(const char* acName, std::vector<AX_ELEMENT*> vpzInstance)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(-1, static_cast<int32_t>(vpzInstance.size()), vpzInstance.data(), acName, &pz));
        return pz;
    }
    static AX_ELEMENT* ContentOf(AX_ELEMENT* pzInstance)
    {
        unsigned char uc = 0;
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetInstanceContent(pzInstance, &uc, &pz));
        return pz;
    }
    static std::string NameOf(AX_ELEMENT* pzAssembly)
    {
        char ac[80] = {0};
        EXPECT_EQ(0, ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), ac));
        return ac;
    }
    // Takes the collector as a parameter because the top and the full assembly lists share one
    // signature. The count starts at -1, so a collector that never writes it can't pass for an
    // empty model. The array belongs to the caller and is released here.
    static int Count(int (*pf)(int*, AX_ELEMENT***))
    {
        int n = -1;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, pf(&n, &ppz));
        void* pv = ppz;
        ax_free(&pv);
        return n;
    }
};

// Body "a" sits directly in "top", so it must gain an assembly; body "c" already sits in an
// assembly "c", so it must not. The assembly count goes from 2 to 3.
TEST_F(LowestAssemblyTest, ABodyGetsAnAssemblyOfItsNameUnlessItHasOne)
{
    _AX_BODY* pzA = NamedBody("a");
    _AX_BODY* pzC = NamedBody("c");
    AX_ELEMENT* pzInstanceA = Instance(reinterpret_cast<AX_ELEMENT*>(pzA));
    AX_ELEMENT* pzOwnC = Assembly("c", {Instance(reinterpret_cast<AX_ELEMENT*>(pzC))});
    Assembly("top", {pzInstanceA, Instance(pzOwnC)});
    ASSERT_EQ(1, Count(ax_CollectTopAssembly));
    ASSERT_EQ(2, Count(ax_GetAllAssembly));

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateLowestAssembly()) << axtest::ErrorStackText();
    // The old instance object is still in "top"; what changed is its content, from the body to the
    // new assembly, which in turn holds one new instance of the body.
    AX_ELEMENT* pzLowest = ContentOf(pzInstanceA);
    ASSERT_NE(reinterpret_cast<AX_ELEMENT*>(pzA), pzLowest) << "the old instance shows the new assembly";
    EXPECT_EQ("a", NameOf(pzLowest));
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzLowest), &n, &ppz));
    ASSERT_EQ(1, n);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(pzA), ContentOf(ppz[0]));
    void* pv = ppz;
    ax_free(&pv);
    EXPECT_EQ(3, Count(ax_GetAllAssembly)) << "c had its own already";
    EXPECT_EQ(1, Count(ax_CollectTopAssembly));

    // Now the one instance of "a" has a parent named "a", so both plans are marked done and
    // nothing is written.
    ASSERT_EQ(0, ax_CreateLowestAssembly());
    EXPECT_EQ(3, Count(ax_GetAllAssembly)) << "a second run makes nothing";
}

// Follows the order of the checks. Without assemblies the run ends before any body is read; with
// one top, the body "loose" fails on its missing instance; with two tops, the run is refused
// before "loose" is reached, so the code is 12 and not 31.
TEST_F(LowestAssemblyTest, TwoTopAssembliesAreRefusedAndABodyWithoutInstanceFails)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CreateLowestAssembly()) << "no assembly: nothing to do";
    _AX_BODY* pzA = NamedBody("a");
    Assembly("one", {Instance(reinterpret_cast<AX_ELEMENT*>(pzA))});
    NamedBody("loose");
    EXPECT_EQ(31, ax_CreateLowestAssembly());
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CreateLowestAssembly", "invalid structure"));
    // Empties the stack, so that the check after the next run does not look at entries left by
    // this one.
    erClear();
    Assembly("two", {});
    const int nBefore = Count(ax_GetAllAssembly);
    EXPECT_EQ(12, ax_CreateLowestAssembly());
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CreateLowestAssembly", "invalid assembly structure"));
    EXPECT_EQ(nBefore, Count(ax_GetAllAssembly));
}

}  // namespace
