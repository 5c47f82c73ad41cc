// The version-2 guard of structure steps: what it converts and converts
// back, with recorded conversions and on a model with an occurrence tree.
#include "vuq_cleaner/healing_driver/curves_surfaces/KclAutoRestoreQox3Assembly.h"

#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3All.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccTree;
using mox::KxmSmartPtr;

const char* const WARNING = "Warning: Converted to QOX2 for ";

// The calls of the recorded conversions, in order, and which one fails.
std::string g_strCalls;
// One of the letters 'a' to 'd'; 0 matches none of them, so all conversions succeed.
char g_cFail = 0;

// The letter is recorded before the failure is decided, so a failing conversion appears in the
// record too: with 'a' failing the record is "a", not empty.
int st_Call(char c)
{
    g_strCalls += c;
    return c == g_cFail ? 99 : 0;
}
int st_FakeOccTreeToV2() { return st_Call('a'); }
int st_FakeAttributeToV2() { return st_Call('b'); }
int st_FakeAttributeToV3() { return st_Call('c'); }
int st_FakeCleanV2() { return st_Call('d'); }
const KclQox3AssemblyConversions g_zFake = {st_FakeOccTreeToV2, st_FakeAttributeToV2, st_FakeAttributeToV3,
                                             st_FakeCleanV2};

// What one guard's life did: the conversions called, the warnings shown,
// whether its creation threw.
struct GuardRun {
    std::string strCalls;
    int nWarning = 0;
    bool bThrew = false;
};

// Resets the record and the failing letter on each run, so cases do not depend on one another.
// Real conversions can be mixed into zConv; they leave no letter in the record.
GuardRun st_RunGuard(bool bActive, char cFail, const KclQox3AssemblyConversions& zConv = g_zFake)
{
    GuardRun z;
    g_strCalls.clear();
    g_cFail = cFail;
    {
        // The inner block ends the capture before logging is switched on again, and the warnings
        // are counted while it still lives.
        msgtest::MessageCapture zShown(1);
        try {
            // The guard is destroyed at the end of the try block, after '|' is added. When
            // creation throws, the mark is missing: with 'b' failing, the undo runs within
            // creation and the record reads "abcd".
            const KclAutoRestoreQox3Assembly zGuard(bActive, "BODYGRP_TO_BODY", zConv);
            g_strCalls += '|';
        } catch (KxuException&) {
            z.bThrew = true;
        }
        z.nWarning = msgtest::MessageCapture::Count(std::string(WARNING) + "BODYGRP_TO_BODY");
    }
    // Leaves logging on for the next run, whatever this one did to the flag.
    KxuErrorLog::SetLoggingFlag(true);
    // Copied after the guard is gone, so the destructor's calls are included.
    z.strCalls = g_strCalls;
    return z;
}

// '|' marks the guarded scope: calls before it are the creation's, calls
// after it the destruction's.
TEST(KclAutoRestoreQox3Assembly, ConvertsAndConvertsBackAsAsked)
{
    // Take 'c' as the failing letter: creation records "ab", the scope adds '|', then the way back
    // records 'c', gets 99 and stops before 'd', giving "ab|c". No exception reaches the test, so
    // bThrew stays false.
    const struct {
        const char* acCase;
        bool bActive;
        char cFail;
        const char* acCalls;
        int nWarning;
        bool bThrew;
    } azCase[] = {
        {"not asked: nothing at all", false, 0, "|", 0, false},
        {"both forms there and back", true, 0, "ab|cd", 1, false},
        {"first conversion fails: nothing to undo", true, 'a', "a", 1, true},
        {"second conversion fails: the first is undone", true, 'b', "abcd", 1, true},
        {"attributes back fail: the structure stays", true, 'c', "ab|c", 1, false},
        {"structure clean-up fails", true, 'd', "ab|cd", 1, false},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        QrvErrorLogScope zLog;
        // A failure on the way back does not leave the destructor, so the printed errors are where
        // the test can see it.
        QrvPrintedErrors zPrinted;
        const GuardRun z = st_RunGuard(c.bActive, c.cFail);
        EXPECT_EQ(c.acCalls, z.strCalls);
        EXPECT_EQ(c.nWarning, z.nWarning);
        EXPECT_EQ(c.bThrew, z.bThrew);
        if (c.bThrew) {
            EXPECT_TRUE(QrvErrorLogScope::HasName("KclAutoRestoreQox3Assembly::KclAutoRestoreQox3Assembly"));
        }
        // 'b' is left out on purpose: there the undo itself succeeds, so the message about the way
        // back must not appear.
        const bool bBackFailed = c.cFail == 'c' || c.cFail == 'd';
        EXPECT_EQ(bBackFailed, zPrinted.Has("Conversion to QOX3 failed"));
    }
}

class Qox3GuardModelTest : public axtest::KernelBodyFixture {
protected:
    void TearDown() override
    {
        // Drops any version-2 structure a test has left, before the base fixture takes the model
        // down.
        q3_CleanQox2AssemblyStructure();
        axtest::KernelBodyFixture::TearDown();
    }
    // A top assembly holding one B-rep part, in the occurrence-tree form only.
    void BuildTree()
    {
        const KxmSmartPtr<KxmComponent> pzTop = m_pzSession->GetModel()->CreateComponent(2);
        pzTop->SetTextProperty("$Name", "top");
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzTop->GetComponentScope()->AddRepresentation(pzRep);
        const KxmSmartPtr<KxmOccTree> pzTree = pzTop->CreateOccTree(pzRep);
        _AX_BODY* pzBody = NewKernelBody();
        KxmSmartPtr<KxmCompRep> pzPartRep;
        ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzPartRep));
        const KxmSmartPtr<KxmOccTree> pzPart = pzPartRep->GetOwnerComponent()->GetFirstOccTree();
        // The part's tree is placed under the top's root before it is detached from the model;
        // afterwards the model holds the top's tree, with the part inside it.
        pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzPart);
        m_pzSession->GetModel()->DetachOccTree(pzPart);
        m_pzSession->GetModel()->AttachOccTree(pzTree);
        // Starts the test with no version-2 assemblies, so one counted later must come from the
        // guard's conversion.
        ASSERT_EQ(0, q3_CleanQox2AssemblyStructure());
        ASSERT_EQ(0, AssemblyCount());
    }
    static int AssemblyCount()
    {
        // Starts at -1, so a call that fails without setting the count cannot pass for an empty
        // model.
        int n = -1;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_GetAllAssembly(&n, &ppz));
        // ax_free takes the address of a void pointer, hence the copy; the array is released here
        // while the count is kept.
        void* pv = ppz;
        ax_free(&pv);
        return n;
    }
};

TEST_F(Qox3GuardModelTest, TheStepSeesVersion2AssembliesOnlyInsideTheGuard)
{
    BuildTree();
    QrvErrorLogScope zLog;
    {
        const KclAutoRestoreQox3Assembly zGuard(true, "CREATE_LOWEST_ASM");
        ASSERT_TRUE(zGuard.IsActive()) << axtest::ErrorStackText();
        // The tree has a top component and one part, and a count of 1 shows that the part is not
        // taken for an assembly.
        EXPECT_EQ(1, AssemblyCount());
    }
    EXPECT_EQ(0, AssemblyCount()) << "converted back on leaving";
    {
        // Runs on the model that the first guard has just converted back, so it also shows that no
        // version-2 assembly lingers from that round.
        const KclAutoRestoreQox3Assembly zGuard(false, "CREATE_LOWEST_ASM");
        EXPECT_FALSE(zGuard.IsActive());
        EXPECT_EQ(0, AssemblyCount()) << "not asked: the model as it was";
    }
}

// A failing attribute conversion after the assemblies were converted
// leaves the model in the occurrence-tree form, not half in each.
TEST_F(Qox3GuardModelTest, AFailedAttributeConversionUndoesTheAssemblyConversion)
{
    BuildTree();
    // Only the attribute conversion is a fake. The assembly conversion and both undo steps are
    // real, so the count at the end is about the model itself and not about recorded calls.
    const KclQox3AssemblyConversions zConv = {ax_CnvOccTreeToV2AssemblyAll, st_FakeAttributeToV2,
                                              ax_CnvAttributeV2ToV3All, q3_CleanQox2AssemblyStructure};
    QrvErrorLogScope zLog;
    // 'b' is the letter of the one fake in the table, so it is the one call that returns 99.
    const GuardRun z = st_RunGuard(true, 'b', zConv);
    EXPECT_TRUE(z.bThrew);
    EXPECT_EQ(1, z.nWarning);
    // The real first conversion had made an assembly, as the test above shows with its count of 1;
    // 0 here means the undo removed it.
    EXPECT_EQ(0, AssemblyCount());
}

// The body the fixture makes sits in the model as ax_addbdy puts it there:
// guarded steps one after the other leave its B-rep in place.
class Qox3GuardCubeTest : public axtest::BrepCubeFixture {
protected:
    void TearDown() override
    {
        q3_CleanQox2AssemblyStructure();
        axtest::BrepCubeFixture::TearDown();
    }
};

TEST_F(Qox3GuardCubeTest, TwoGuardedStepsKeepTheBodysEdges)
{
    QrvErrorLogScope zLog;
    // The second round starts from what the first guard's way back left, so damage that shows only
    // on converting again is caught as well.
    for (int iRound = 1; iRound <= 2; ++iRound) {
        SCOPED_TRACE(iRound);
        {
            // The guarded scope does no work of its own: any change to the body comes from the
            // conversions.
            const KclAutoRestoreQox3Assembly zGuard(true, "REMOVE_ISO_GROUP");
            ASSERT_TRUE(zGuard.IsActive()) << axtest::ErrorStackText();
        }
        // Asked by id: a body whose component went would be left empty.
        const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY);
        // Fatal on purpose, since the first entry is used right below.
        ASSERT_EQ(1u, vBody.size());
        ASSERT_EQ(1, axtest::BrepIdOf(vBody[0]));
        _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]));
        // A cube has 12 edges and 6 faces; fewer would mean the B-rep was lost in a conversion.
        EXPECT_EQ(12, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
        mox::KxmSmartPtr<KxmCompRep> pzRep;
        // Checks the chain from body to representation to owning component, which could be broken
        // even if a body record were still listed.
        ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        ASSERT_FALSE(pzRep.IsNull());
        EXPECT_FALSE(pzRep->GetOwnerComponent().IsNull());
    }
}

}  // namespace
