// Removal of empty bodies and of the instances and assemblies they leave
// without content, on models built from kernel bodies and assemblies.
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckAndRemoveEmptyBodyAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_RemoveEmptyInsAndAsm.h"

#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fixture for the empty-body and empty-assembly tests. Its static helpers build assemblies with
// one instance for each content and count assemblies and children straight from the model, so the
// tests compare the model before and after a removal.
class EmptyBodyRemovalTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // Assemblies a test leaves behind are freed before the base fixture's own teardown, and a
        // failing free fails the test.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    static int AssemblyCount()
    {
        // Starts at -1, so a getter that leaves the count untouched cannot pass for an empty
        // model.
        int n = -1;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_GetAllAssembly(&n, &ppz));
        // The array is the caller's to release. ax_free takes the address of a void pointer, hence
        // the untyped copy.
        void* pv = ppz;
        ax_free(&pv);
        return n;
    }
    static int ChildCount(AX_ELEMENT* pzAssembly)
    {
        int n = -1;
        // A null list address asks for the count alone, so there is nothing to free here.
        EXPECT_EQ(0, ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &n, nullptr));
        return n;
    }
    // A new assembly with one instance of each content.
    static AX_ELEMENT* NewAssembly(const std::vector<AX_ELEMENT*>& vpzContent)
    {
        AX_ELEMENT* pzAssembly = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, nullptr, &pzAssembly));
        // A content may be a body or another assembly. The instance is made over the content first
        // and then attached, and an empty list gives an assembly without children.
        for (AX_ELEMENT* pzContent : vpzContent) {
            AX_ELEMENT* pzInstance = nullptr;
            EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzContent, nullptr, nullptr, &pzInstance));
            EXPECT_EQ(0, ax_AttachAssemblyInstance(pzAssembly, pzInstance));
        }
        return pzAssembly;
    }
    static AX_ELEMENT* E(_AX_BODY* pz) { return reinterpret_cast<AX_ELEMENT*>(pz); }
};

TEST_F(EmptyBodyRemovalTest, AnEmptyBodyGoesWithItsInstancesAndAFullOneStays)
{
    QrvErrorLogScope zLog;
    // A null address and the address of a null body are separate cases, and both give 1.
    EXPECT_EQ(1, ax_CheckAndRemoveEmptyBody(nullptr, 0));
    _AX_BODY* pzNull = nullptr;
    EXPECT_EQ(1, ax_CheckAndRemoveEmptyBody(&pzNull, 0));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CheckAndRemoveEmptyBody", "NULL input"));
    // Drops the records provoked on purpose above, so that a later failure text does not show
    // them.
    erClear();

    _AX_BODY* pzEmpty = NewKernelBody();
    _AX_BODY* pzCube = NewCubeBody();
    AX_ELEMENT* pzTop = NewAssembly({E(pzEmpty), E(pzCube)});
    ASSERT_EQ(2, ChildCount(pzTop));
    // A copy is handed over, so that pzCube still holds the expected address if the call were to
    // clear its handle.
    _AX_BODY* pzKeep = pzCube;
    EXPECT_EQ(0, ax_CheckAndRemoveEmptyBody(&pzKeep, 0));
    EXPECT_EQ(pzCube, pzKeep);
    // The variable itself is handed over here, because the cleared handle is part of what is
    // checked.
    EXPECT_EQ(0, ax_CheckAndRemoveEmptyBody(&pzEmpty, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(nullptr, pzEmpty);
    EXPECT_EQ(std::vector<_AX_BODY*>{pzCube}, axtest::ModelBodies());
    // Two children before, one for the empty body and one for the cube; the one that remains is
    // the cube's.
    EXPECT_EQ(1, ChildCount(pzTop)) << "the empty body's instance went with it";
}

// One empty body is made before the cube and one after it, so the walk has to go on correctly
// after a removal. The second call finds only the cube and must still give 0.
TEST_F(EmptyBodyRemovalTest, TheModelFormRemovesEveryEmptyBody)
{
    NewKernelBody();
    _AX_BODY* pzCube = NewCubeBody();
    NewKernelBody();
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CheckAndRemoveEmptyBodyAll(0)) << axtest::ErrorStackText();
    EXPECT_EQ(std::vector<_AX_BODY*>{pzCube}, axtest::ModelBodies());
    EXPECT_EQ(0, ax_CheckAndRemoveEmptyBodyAll(0)) << "nothing left to do";
}

// Empty assemblies go pass by pass, so an assembly emptied by its child's
// removal goes too; one that still places something stays.
TEST_F(EmptyBodyRemovalTest, AssembliesEmptiedByTheRemovalGoUpTheTree)
{
    // In the first row the empty body goes, its instance leaves the lower assembly without
    // content, and that one's removal empties the top: 2 assemblies become 0. With the cube, the
    // top still has one child and stays: 1 assembly and 1 body.
    const struct {
        const char* acCase;
        bool bWithCube;
        bool bRemoveBodies;
        int nAssemblyAfter;
        size_t nBodyAfter;
    } azCase[] = {
        {"empty body under two levels", false, true, 0, 0},
        {"a cube keeps the top", true, true, 1, 1},
        {"bodies not removed: everything stays", false, false, 2, 1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        _AX_BODY* pzEmpty = NewKernelBody();
        AX_ELEMENT* pzSub = NewAssembly({E(pzEmpty)});
        std::vector<AX_ELEMENT*> vpzTop = {pzSub};
        if (c.bWithCube)
            vpzTop.push_back(E(NewCubeBody()));
        NewAssembly(vpzTop);
        // The lower assembly places the empty body and the top places the lower one, so each row
        // starts with two assemblies, with or without the cube.
        ASSERT_EQ(2, AssemblyCount());
        QrvErrorLogScope zLog;
        // ax_RemoveEmptyBody takes the bodies and then what they leave empty.
        // ax_RemoveEmptyInsAndAsm leaves bodies alone, so an instance of an empty body still
        // counts as content and the third row keeps 2 assemblies and 1 body.
        EXPECT_EQ(0, c.bRemoveBodies ? ax_RemoveEmptyBody() : ax_RemoveEmptyInsAndAsm()) << axtest::ErrorStackText();
        EXPECT_EQ(c.nAssemblyAfter, AssemblyCount());
        EXPECT_EQ(c.nBodyAfter, axtest::ModelBodies().size());
        // The rows share one model and TearDown runs only after the last, so assemblies and bodies
        // are cleared here for the next row's counts.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        for (_AX_BODY* pz : axtest::ModelBodies())
            ax_DeleteBodyCompulsory(&pz);
    }
}

// An assembly with no child at all goes without any body removal.
TEST_F(EmptyBodyRemovalTest, AnAssemblyWithoutChildrenGoesWithItsPlacement)
{
    _AX_BODY* pzCube = NewCubeBody();
    AX_ELEMENT* pzEmptyAssembly = NewAssembly({});
    AX_ELEMENT* pzTop = NewAssembly({pzEmptyAssembly, E(pzCube)});
    // One child is the instance of the childless assembly, the other the cube's. After the call
    // the cube's instance alone is left, and it keeps the top: 2 assemblies become 1.
    ASSERT_EQ(2, ChildCount(pzTop));
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_RemoveEmptyInsAndAsm()) << axtest::ErrorStackText();
    EXPECT_EQ(1, AssemblyCount());
    EXPECT_EQ(1, ChildCount(pzTop));
}

}  // namespace
