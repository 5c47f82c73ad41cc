// What an assembly instance shows: taking it off its content and giving it
// another, with the model's top assemblies kept right.
#include "vuq_element/heal_helper/ax_ReplaceContent.h"

#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/heal_helper/ax_DetachContent.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/KliListType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets two assemblies and two kernel bodies that nothing uses yet, so every user counted
// later comes from an instance the test made itself.
class InstanceContentTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        m_pzTop = NewAssembly();
        m_pzSub = NewAssembly();
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewKernelBody());
        m_pzOtherBody = reinterpret_cast<AX_ELEMENT*>(NewKernelBody());
    }
    // The assemblies are freed first and the base fixture goes last, the reverse of the order in
    // SetUp.
    void TearDown() override
    {
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        KernelBodyFixture::TearDown();
    }
    static AX_ELEMENT* NewAssembly()
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, nullptr, &pz));
        return pz;
    }
    // An instance of the content under the top assembly.
    AX_ELEMENT* NewInstance(AX_ELEMENT* pzContent)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzContent, nullptr, nullptr, &pz));
        EXPECT_EQ(0, ax_AttachAssemblyInstance(m_pzTop, pz));
        return pz;
    }
    // Return code -1 is taken as an instance without content and becomes a null pointer. Any other
    // nonzero code fails the test.
    static AX_ELEMENT* ContentOf(AX_ELEMENT* pzInstance)
    {
        unsigned char uc = 0;
        AX_ELEMENT* pz = nullptr;
        const int iRc = ax_GetInstanceContent(pzInstance, &uc, &pz);
        EXPECT_TRUE(iRc == 0 || iRc == -1);
        return iRc == 0 ? pz : nullptr;
    }
    static bool IsTop(AX_ELEMENT* pz)
    {
        // The start value -1 makes an answer that was never written count as not top.
        int b = -1;
        EXPECT_EQ(0, ax_IsTopAssembly(reinterpret_cast<_AX_ASSEMBLY*>(pz), &b));
        return b == 1;
    }
    // Counts the instances that show this content. Bodies and assemblies keep them in different
    // lists, so the type is read first; whatever is not a body is looked up in the assembly list.
    static int Users(AX_ELEMENT* pzContent)
    {
        char c = 0;
        ax_GetElementType(pzContent, &c);
        return static_cast<int>(axtest::BrepListOf(pzContent, c == AX_TYPE_BODY ? AX_LIST_BODY_ASMINST
                                                                                : AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST)
                                    .size());
    }
    // The index is one of the constants kNone to kOtherBody, so the array must keep their order.
    // Index 0 gives null, which stands for an instance without content.
    AX_ELEMENT* Pick(int i) const
    {
        AX_ELEMENT* const apz[] = {nullptr, m_pzSub, m_pzBody, m_pzOtherBody};
        return apz[i];
    }

    AX_ELEMENT* m_pzTop = nullptr;
    AX_ELEMENT* m_pzSub = nullptr;
    AX_ELEMENT* m_pzBody = nullptr;
    AX_ELEMENT* m_pzOtherBody = nullptr;
    QrvErrorLogScope m_zLog;
};

enum : int { kNone = 0, kSub = 1, kBody = 2, kOtherBody = 3 };

// With two instances of m_pzSub, detaching the first leaves 2 - 1 = 1 user, so the sub-assembly
// must not become a top assembly yet. With a single use it must become one again.
TEST_F(InstanceContentTest, DetachingTakesTheInstanceOffItsContent)
{
    const struct {
        const char* acName;
        int iContent;
        int nUse; // instances of the content
        bool bSubTopAfter;
    } azCase[] = {
        {"BodyContent", kBody, 2, true},
        {"OnlyUseOfAnAssembly", kSub, 1, true},
        {"OneOfTwoUsesOfAnAssembly", kSub, 2, false},
        {"NoContent", kNone, 1, true},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vInstance;
        for (int i = 0; i < c.nUse; ++i)
            vInstance.push_back(NewInstance(Pick(c.iContent)));
        EXPECT_EQ(0, ax_DetachContent(vInstance[0])) << axtest::ErrorStackText();
        EXPECT_EQ(nullptr, ContentOf(vInstance[0]));
        for (size_t i = 1; i < vInstance.size(); ++i)
            EXPECT_EQ(Pick(c.iContent), ContentOf(vInstance[i]));
        // Without content there is no element whose users could be counted.
        if (c.iContent != kNone) {
            EXPECT_EQ(c.nUse - 1, Users(Pick(c.iContent)));
        }
        EXPECT_EQ(c.bSubTopAfter, IsTop(m_pzSub));
        EXPECT_EQ(0, QrvErrorLogScope::Count()) << axtest::ErrorStackText();
        // Later cases reuse the same elements, so no use may be left over: the second instance of
        // m_pzSub would otherwise keep it from being top in the NoContent case. The first instance
        // is detached twice, and the return code is not looked at.
        for (AX_ELEMENT* pz : vInstance)
            ax_DetachContent(pz);
    }
}

// After each replacement the new content must have exactly one user and the former one none, and
// m_pzSub must be top unless the instance now shows it.
TEST_F(InstanceContentTest, ReplacingGivesTheInstanceTheNewContent)
{
    const struct {
        const char* acName;
        int iFrom, iTo;
        bool bSubTopAfter;
    } azCase[] = {
        {"BodyByBody", kBody, kOtherBody, true},
        {"BodyByAssembly", kBody, kSub, false},
        {"AssemblyByBody", kSub, kBody, true},
        {"NothingByBody", kNone, kBody, true},
        {"TheSameBody", kBody, kBody, true},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzInstance = NewInstance(Pick(c.iFrom));
        EXPECT_EQ(0, ax_ReplaceContent(pzInstance, Pick(c.iTo))) << axtest::ErrorStackText();
        EXPECT_EQ(Pick(c.iTo), ContentOf(pzInstance));
        EXPECT_EQ(1, Users(Pick(c.iTo)));
        // When a body is replaced by itself its count stays 1, so the check for 0 users applies
        // only to a former content that differs from the new one.
        if (c.iFrom != kNone && c.iFrom != c.iTo) {
            EXPECT_EQ(0, Users(Pick(c.iFrom)));
        }
        EXPECT_EQ(c.bSubTopAfter, IsTop(m_pzSub));
        // Frees the content for the next case. If BodyByAssembly kept its use of m_pzSub,
        // AssemblyByBody would find one user left where it expects 0.
        ax_DetachContent(pzInstance);
    }
}

TEST_F(InstanceContentTest, AContentOfAnotherKindIsRefusedAndChangesNothing)
{
    axtest::BrepBodyBuilder zBuilder(reinterpret_cast<_AX_BODY*>(m_pzOtherBody));
    // The cube is built in the other body and only supplies a real face and volume to offer as
    // content.
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    AX_ELEMENT* pzInstance = NewInstance(m_pzBody);
    const struct {
        const char* acName;
        AX_ELEMENT* pzContent;
    } azCase[] = {
        {"Face", zCube.vFace[0]},
        {"Volume", zCube.vVolume[0]},
        {"Model", reinterpret_cast<AX_ELEMENT*>(ax_GetModel())},
        {"Instance", pzInstance},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        // The log is emptied for each case, so that the message found below comes from this call
        // and not from the case before.
        erClear();
        EXPECT_EQ(99, ax_ReplaceContent(pzInstance, c.pzContent));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_ReplaceContent", "Invalid Content Type")) << axtest::ErrorStackText();
        EXPECT_EQ(m_pzBody, ContentOf(pzInstance));
        EXPECT_EQ(1, Users(m_pzBody));
    }
    // For a null content only the return code and the unchanged content are checked, not the
    // message.
    erClear();
    EXPECT_EQ(99, ax_ReplaceContent(pzInstance, nullptr));
    EXPECT_EQ(m_pzBody, ContentOf(pzInstance));
}

} // namespace
