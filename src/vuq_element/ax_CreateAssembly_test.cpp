// Creating assemblies and instances: ids, default names, placements scaled
// by the model unit, and contents that take an assembly out of the top
// assemblies.
#include "vuq_element/ax_CreateAssembly.h"

#include "vuq_element/ax_CreateAssemblyInstance.h"

#include "vuq_access/ax_AssemblyData.h"
#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_GetInstanceData.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_element/ax_addbdy.h"
#include "vuq_element/BodyOperationTestSupport.h"
#include "vuq_env/ax_clrall.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the tests short readers for name, top state and child count. Each one also expects its
// access call to return 0, so a failed read shows up as a test failure and not just as an odd
// value.
class CreateAssemblyTest : public axtest::KernelBodyFixture {
protected:
    // Freeing the model record leaves its assemblies to the kernel clear:
    // the test takes them apart itself.
    void TearDown() override
    {
        // Has to run before the base TearDown, while the model that lists the assemblies still
        // exists.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    static std::string AssemblyName(AX_ELEMENT* pz)
    {
        char ac[256] = {};
        EXPECT_EQ(0, ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pz), ac));
        return ac;
    }
    static std::string InstanceName(AX_ELEMENT* pz)
    {
        char ac[256] = {};
        EXPECT_EQ(0, ax_GetInstanceName(pz, ac));
        return ac;
    }
    static bool IsTop(AX_ELEMENT* pz)
    {
        // Starts at -1, so an output that was never written does not pass for a valid answer;
        // ChildCount does the same.
        int b = -1;
        EXPECT_EQ(0, ax_IsTopAssembly(reinterpret_cast<_AX_ASSEMBLY*>(pz), &b));
        return b == 1;
    }
    static int ChildCount(AX_ELEMENT* pz)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pz), &n, &apz));
        // The array of children is the caller's to free, the instances in it are not. ax_free
        // takes the address of a void pointer, hence the extra variable.
        void* p = apz;
        ax_free(&p);
        return n;
    }
};

// Follows the largest ids through a growing structure: assemblies 7, 8, 3 and 9, instances 40 and
// 41. The order of the calls matters, since each default id depends on what exists by then.
TEST_F(CreateAssemblyTest, NextFreeIdsAndDefaultNamesFollowTheStructure)
{
    AX_ELEMENT* pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(7, 0, nullptr, "top", &pzTop));
    AX_ELEMENT* pzSub = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, nullptr, &pzSub));
    int32_t iId = 0;
    ax_getidx(pzSub, &iId);
    EXPECT_EQ(8, iId);
    EXPECT_EQ("top", AssemblyName(pzTop));
    EXPECT_EQ("Assembly8", AssemblyName(pzSub));
    EXPECT_TRUE(IsTop(pzSub));

    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(40, pzSub, "sub", nullptr, &pzInstance));
    EXPECT_FALSE(IsTop(pzSub)) << "an assembly an instance shows is no top assembly";
    // A sub-assembly reached through an instance still counts for the ids.
    AX_ELEMENT* pzHolder = nullptr;
    // The explicit id 3 lies below the maximum and must not lower it. Assembly 8 is now reachable
    // only through instance 40, so the next default id is 9 only if the walk goes down into
    // instances; from the top assemblies 7 and 3 alone it would be 8.
    ASSERT_EQ(0, ax_CreateAssembly(3, 1, &pzInstance, nullptr, &pzHolder));
    EXPECT_EQ(1, ChildCount(pzHolder));
    ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, nullptr, &pzHolder));
    ax_getidx(pzHolder, &iId);
    EXPECT_EQ(9, iId);
    int32_t iMax = 0;
    ASSERT_EQ(0, ax_MaxAssemblyId(&iMax));
    EXPECT_EQ(9, iMax);
    AX_ELEMENT* pzNext = nullptr;
    // Instance 40 is found as a child of assembly 3, which makes the next id 41. The null name
    // then shows that the default text uses the resolved id.
    ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, nullptr, nullptr, nullptr, &pzNext));
    ax_getidx(pzNext, &iId);
    EXPECT_EQ(41, iId);
    EXPECT_EQ("Instance41", InstanceName(pzNext));
    // Puts the loose instance under an assembly, the structure that TearDown frees.
    EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzNext, nullptr, nullptr));
}

TEST_F(CreateAssemblyTest, ThePlacementIsStoredWithTheOriginInModelUnits)
{
    _AX_BODY* pzBody = nullptr;
    ASSERT_EQ(0, ax_addbdy(1, -1, 1, &pzBody));
    // The unit must be set before the instance is created, because the origin is scaled once, at
    // creation.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 10.0));
    // A quarter turn about Z: the X axis points along Y, the Y axis along negative X, and the
    // origin is (1, 2, 3). With unit 10 the last column has to read 10, 20, 30.
    const double adPlacement[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3};
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(1, reinterpret_cast<AX_ELEMENT*>(pzBody), "", adPlacement, &pzInstance));
    double adMatrix[16];
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInstance, adMatrix));
    // Row-major: the axes are the columns, the origin the last one.
    const double adExpected[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    // Exact comparison is fine here, as small whole numbers and their products are exact in a
    // double.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(adExpected[i], adMatrix[i]) << i;
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    ASSERT_EQ(0, ax_GetInstanceContent(pzInstance, &ucType, &pzContent));
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(pzBody), pzContent);
    EXPECT_EQ("", InstanceName(pzInstance)) << "an empty name is kept, not defaulted";
    EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzInstance, nullptr, nullptr));
}

TEST_F(CreateAssemblyTest, AContentThatIsNoBodyOrAssemblyIsRefused)
{
    AX_ELEMENT* pzOther = nullptr;
    // An instance serves as the wrong content, being neither a body nor an assembly.
    ASSERT_EQ(0, ax_CreateAssemblyInstance(1, nullptr, "i", nullptr, &pzOther));
    AX_ELEMENT* pzInstance = nullptr;
    // The refusal leaves the output variable untouched, so the null it was set to above is still
    // there.
    EXPECT_EQ(51, ax_CreateAssemblyInstance(2, pzOther, "j", nullptr, &pzInstance));
    EXPECT_EQ(nullptr, pzInstance);
    // One child is announced but no array is given, which counts as a failed append.
    EXPECT_EQ(21, ax_CreateAssembly(-1, 1, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, ax_CreateAssembly(-1, 1, &pzOther, nullptr, nullptr));
}

} // namespace
