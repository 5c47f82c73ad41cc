// Attaching instances to parents and contents, keeping the model's top
// assemblies right, and deleting instances.
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"

#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyToModel.h"
#include "vuq_element/element_ops/brep_records/ax_AttachInstanceContent.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture with small helpers around the creating and querying calls. The helpers use EXPECT, which
// records a failure without stopping the test, so a returned handle may be null after one.
class AssemblyInstanceListTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // Must give 0 even when no assembly is left, as after the table test, which frees them at
        // the end of its rounds.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    static AX_ELEMENT* NewAssembly(int32_t iId)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(iId, 0, nullptr, nullptr, &pz));
        return pz;
    }
    static AX_ELEMENT* NewInstance(int32_t iId, AX_ELEMENT* pzContent)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(iId, pzContent, nullptr, nullptr, &pz));
        return pz;
    }
    static bool IsTop(AX_ELEMENT* pz)
    {
        // Starts at -1, so a query that writes nothing does not read as a top assembly; only an
        // exact 1 does.
        int b = -1;
        EXPECT_EQ(0, ax_IsTopAssembly(reinterpret_cast<_AX_ASSEMBLY*>(pz), &b));
        return b == 1;
    }
    static int Count(AX_ELEMENT* pzParent, int iList)
    {
        return static_cast<int>(axtest::BrepListOf(pzParent, iList).size());
    }
    static int TopCount() { return Count(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_ASSEMBLY); }
};

// A top assembly T holds instances of a sub-assembly S or of a body; one
// of them is deleted.
struct DeleteCase {
    const char* acName;
    int nUse;          // instances of the content under T
    int iContent;      // 0 none, 1 the sub-assembly S, 2 a body
    bool bSubTopAfter; // S is a top assembly afterwards
};

// S is created in each row but shown only in the first two. One use less one leaves none, so S
// returns to the top list; two less one leaves one, so S stays out. In the last two rows S is
// never shown and is a top assembly throughout.
const DeleteCase g_azDeleteCase[] = {
    {"OnlyUseOfASubAssembly", 1, 1, true},
    {"OneOfTwoUsesOfASubAssembly", 2, 1, false},
    {"OneOfTwoUsesOfABody", 2, 2, true},
    {"InstanceWithoutContent", 1, 0, true},
};

// Each round builds T, S and a body anew, then checks the lists on both sides of the deleted
// instance.
TEST_F(AssemblyInstanceListTest, DeletingAnInstanceDetachesItEverywhere)
{
    for (const DeleteCase& c : g_azDeleteCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzTop = NewAssembly(-1);
        AX_ELEMENT* pzSub = NewAssembly(-1);
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(NewKernelBody());
        AX_ELEMENT* pzContent = c.iContent == 1 ? pzSub : c.iContent == 2 ? pzBody : nullptr;
        std::vector<AX_ELEMENT*> vInstance;
        for (int i = 0; i < c.nUse; ++i) {
            vInstance.push_back(NewInstance(-1, pzContent));
            ASSERT_EQ(0, ax_AttachAssemblyInstance(pzTop, vInstance.back()));
        }
        // Creating an instance with S as content is enough to take S off the top list, so this is
        // false for S even before the deletion.
        EXPECT_EQ(c.iContent != 1, IsTop(pzSub));
        // A copy of the handle: only pzGone becomes null, and the vector's first entry must not be
        // used after the deletion.
        AX_ELEMENT* pzGone = vInstance.front();
        ASSERT_EQ(0, ax_DeleteAssemblyInstance(&pzGone)) << axtest::ErrorStackText();
        EXPECT_EQ(nullptr, pzGone) << "the caller's handle is cleared";
        EXPECT_EQ(c.nUse - 1, Count(pzTop, AX_LIST_ASSEMBLY_ASMINST));
        EXPECT_EQ(c.bSubTopAfter, IsTop(pzSub));
        // The content lists shrink by exactly one: two uses of S leave 2 - 1 = 1 here, while rows
        // with a body or no content expect 0.
        EXPECT_EQ(c.iContent == 1 ? c.nUse - 1 : 0, Count(pzSub, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST));
        EXPECT_EQ(c.iContent == 2 ? c.nUse - 1 : 0, Count(pzBody, AX_LIST_BODY_ASMINST));
        // Deleting a child must not disturb the parent's own place in the model.
        EXPECT_TRUE(IsTop(pzTop));
        // Frees this round's assemblies, so they do not pile up over the rows.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    }
}

// Covers both nulls, the address of the handle and the handle itself.
TEST_F(AssemblyInstanceListTest, DeletingRefusesANullHandle)
{
    EXPECT_EQ(99, ax_DeleteAssemblyInstance(nullptr));
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(99, ax_DeleteAssemblyInstance(&pzNull));
}

TEST_F(AssemblyInstanceListTest, TopAssembliesFollowTheContentsOfInstances)
{
    AX_ELEMENT* pzTop = NewAssembly(-1);
    AX_ELEMENT* pzSub = NewAssembly(-1);
    // A new assembly starts as a top assembly, so both are counted before anything is attached.
    ASSERT_EQ(2, TopCount());
    // Attaching a top assembly again changes nothing.
    EXPECT_EQ(0, ax_AttachAssemblyToModel(pzTop));
    EXPECT_EQ(2, TopCount());

    // Created without content, so that the later call alone is responsible for moving S.
    AX_ELEMENT* pzInstance = NewInstance(-1, nullptr);
    ASSERT_EQ(0, ax_AttachAssemblyInstance(pzTop, pzInstance));
    ASSERT_EQ(0, ax_AttachInstanceContent(pzInstance, pzSub));
    EXPECT_FALSE(IsTop(pzSub)) << "an assembly an instance shows is no top assembly";
    EXPECT_EQ(1, Count(pzSub, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST));

    // Used by an instance: not made a top assembly.
    int bAttached = -1;
    // S has one user, so the call succeeds without attaching and overwrites the starting -1 with
    // 0.
    EXPECT_EQ(0, ax_AttachAssemblyToModelIfNeeded(pzSub, &bAttached));
    EXPECT_EQ(0, bAttached);
    EXPECT_FALSE(IsTop(pzSub));
    // Unused and out of the list: made one, and told so.
    AX_ELEMENT* pzLoose = NewAssembly(-1);
    int fEmpty = 0;
    // Taken out by hand, because a new assembly is in the list already and the call would have
    // nothing to append.
    ASSERT_EQ(0, ax_RemoveFromList(pzLoose, AX_LIST_MODEL_ASSEMBLY, &fEmpty));
    ASSERT_FALSE(IsTop(pzLoose));
    EXPECT_EQ(0, ax_AttachAssemblyToModelIfNeeded(pzLoose, &bAttached));
    EXPECT_EQ(1, bAttached);
    EXPECT_TRUE(IsTop(pzLoose));
    // The null assembly is refused before the flag is written.
    EXPECT_EQ(99, ax_AttachAssemblyToModelIfNeeded(nullptr, &bAttached));
}

// Offers a face as content, which is neither of the two kinds an instance can show.
TEST_F(AssemblyInstanceListTest, AContentOfAnotherKindChangesNoList)
{
    axtest::BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    AX_ELEMENT* pzTop = NewAssembly(-1);
    AX_ELEMENT* pzInstance = NewInstance(-1, nullptr);
    ASSERT_EQ(0, ax_AttachAssemblyInstance(pzTop, pzInstance));
    {
        // The scope ends with the block, so the log is looked at only for the wrong-type call.
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_AttachInstanceContent(pzInstance, zCube.vFace.front()));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_AttachInstanceContent", "Invalid Content Type"));
    }
    // A null content already fails at reading the type, hence 1 and not the 99 of a readable but
    // unsuitable type.
    EXPECT_EQ(1, ax_AttachInstanceContent(pzInstance, nullptr));
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    // -1 is the answer for an instance without content, the one ax_DeleteAssemblyInstance accepts
    // as no error.
    EXPECT_EQ(-1, ax_GetInstanceContent(pzInstance, &ucType, &pzContent)) << "still without content";
    EXPECT_EQ(0, Count(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_ASMINST));
    EXPECT_EQ(1, ax_AttachAssemblyInstance(pzTop, nullptr));
}

} // namespace
