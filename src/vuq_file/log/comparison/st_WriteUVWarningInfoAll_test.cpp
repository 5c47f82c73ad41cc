// The UV warnings of the comparison log.
#include "vuq_file/log/comparison/st_WriteUVWarningInfoAll.h"

#include "vuq_element/element_ops/assembly_compare/ax_CreateUVWarningAttr.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"
#include "vuq_file/log/comparison/ax_GetRkdAllAttribute.h"

#include "mox_model/object/KxmComponent.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mox::KxmSmartPtr;

// A fixed number, the same for any object, which the tests find again as diffGroup="7".
int32_t TestDiffGroup(mox::KxmObject*)
{
    return 7;
}

// The function is a global setting, so it is bound to a scope here. The destructor sets it back to
// null and not to an earlier function, so an inner scope would leave the outer one without its
// function.
struct DiffGroupScope {
    explicit DiffGroupScope(Q3_GET_DIFF_GROUP_FUNC pfn) { q3_SetGetDiffGroupFunc(pfn); }
    ~DiffGroupScope() { q3_SetGetDiffGroupFunc(nullptr); }
};

// Used both for presence and for absence: a count of 0 shows that a dropped warning left no text
// behind.
size_t CountOf(const std::string& str, const std::string& strPart)
{
    size_t n = 0;
    for (size_t i = str.find(strPart); i != std::string::npos; i = str.find(strPart, i + 1))
        ++n;
    return n;
}

// Warnings are attached to faces of the two fixture models and then collected again from the whole
// model, so the tests feed the writer with attributes found the way the log finds them.
class RkdUVWarningTest : public rkdtest::RkdModelFixture {
protected:
    // The warnings of the current model, in the order the comparison log
    // collects them.
    static std::vector<AX_ELEMENT*> Warnings()
    {
        std::vector<AX_ELEMENT*> apzAll;
        EXPECT_EQ(0, ax_GetRkdAllAttribute(apzAll));
        std::vector<AX_ELEMENT*> apz;
        // The collection also returns attributes of other types, such as those MarkSides()
        // creates, so only the UV warnings are kept.
        for (AX_ELEMENT* pz : apzAll)
            if (vuq::KelElementCast::GetQox3Attribute(pz)->GetAttributeType() == AX_COMP_UV_WARNING_ATTR)
                apz.push_back(pz);
        return apz;
    }
    // Names the side of both components, as an assembly comparison does.
    void MarkSides()
    {
        const std::pair<KxmSmartPtr<mox::KxmCompRep>, const char*> az[2] = {{SourceRep(), "Source"},
                                                                              {TargetRep(), "Target"}};
        for (const auto& z : az) {
            KxmSmartPtr<mox::KxmAttribute> pz = NewAttribute(z.first, AX_COMP_ASM_STRUCT_ATTR);
            // The attribute names its component by reference and the side as text. Without such a
            // mark the side of a component cannot be determined, which the last test relies on.
            pz->InsertElementProperty("KRK_MAIN_ELEM", KxmSmartPtr<mox::KxmElement>(z.first->GetOwnerComponent()));
            pz->SetTextProperty("KRK_DIFF_MODEL_ID", z.second);
        }
    }
    QrvErrorLogScope m_zErrors;
};

TEST_F(RkdUVWarningTest, AWarningReadsBackWhatWasStored)
{
    // Count and gaps all differ, so a mix-up of the 2D and the 3D gap would show when they are
    // read back.
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zSource.vFace[2], 3, 0.25, 1.5));
    const std::vector<AX_ELEMENT*> apz = Warnings();
    ASSERT_EQ(1u, apz.size());
    AX_ELEMENT* pzFace = nullptr;
    int nNoUv = 0;
    double adGap[2] = {0.0, 0.0};
    ASSERT_EQ(0, ax_GetUVWarningAttr(apz[0], &pzFace, &nNoUv, &adGap[0], &adGap[1]));
    EXPECT_EQ(m_zSource.vFace[2], pzFace);
    EXPECT_EQ(3, nNoUv);
    EXPECT_EQ(0.25, adGap[0]);
    EXPECT_EQ(1.5, adGap[1]);
    // A null face on creation and a null attribute on reading both give 10; neither may crash.
    EXPECT_EQ(10, ax_CreateUVWarningAttr(nullptr, 0, 0.0, 0.0));
    EXPECT_EQ(10, ax_GetUVWarningAttr(nullptr, &pzFace, nullptr, nullptr, nullptr));
}

// Without an assembly comparison the sides are not told apart: every face
// is a target face, whichever model it lies in.
TEST_F(RkdUVWarningTest, WithoutAnAssemblyEveryFaceCountsAsTarget)
{
    // The sides are marked although they must not matter: the source count of 0 below then comes
    // from the flag passed to the writer and not from missing marks.
    MarkSides();
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zSource.vFace[0], 1, 0.5, 0.5));
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zSource.vFace[1], 1, 0.5, 0.5));
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zTarget.vFace[0], 1, 0.5, 0.5));
    const std::vector<AX_ELEMENT*> apz = Warnings();
    // Required even though no face is written, since the writer asks for the group function for
    // each new face.
    DiffGroupScope zGroup(TestDiffGroup);
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteUVWarningInfoAll(static_cast<int>(apz.size()), apz.data(), 0));
    // The whole body is compared, so this also proves that nothing is written per face.
    EXPECT_EQ("<DiffWarningUVNum number=\"3\" source=\"0\" target=\"3\" />\n", zLog.Body());
}

TEST_F(RkdUVWarningTest, AnAssemblyWritesEachFaceOnceOnItsSide)
{
    MarkSides();
    // Two warnings on one face: the first one counts.
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zSource.vFace[0], 2, 0.125, 2.5));
    // The values of 9 occur nowhere else in this test, so they would betray this warning in the
    // log.
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zSource.vFace[0], 9, 9.0, 9.0));
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zTarget.vFace[0], 1, 0.0, 1e-3));
    std::vector<AX_ELEMENT*> apz = Warnings();
    // Both warnings of the source face are stored; dropping the second one is left to the writer.
    ASSERT_EQ(3u, apz.size());
    // Keep the creation order, whatever order the handles sort in.
    std::vector<AX_ELEMENT*> apzOrdered;
    // The source face is looked for first, so its warning is already at index 0 when the target's
    // is inserted at index 1. Reversing the two faces would make begin() + 1 point past the end of
    // an empty vector.
    for (AX_ELEMENT* pzWanted : {m_zSource.vFace[0], m_zTarget.vFace[0]})
        for (AX_ELEMENT* pz : apz) {
            AX_ELEMENT* pzFace = nullptr;
            int nNoUv = 0;
            ASSERT_EQ(0, ax_GetUVWarningAttr(pz, &pzFace, &nNoUv, nullptr, nullptr));
            // The source face matches twice, so the stored count of 2 picks the warning that has
            // to lead.
            if (pzFace == pzWanted && (pzWanted != m_zSource.vFace[0] || nNoUv == 2))
                apzOrdered.insert(apzOrdered.begin() + (pzWanted == m_zSource.vFace[0] ? 0 : 1), pz);
        }
    for (AX_ELEMENT* pz : apz)
        if (std::find(apzOrdered.begin(), apzOrdered.end(), pz) == apzOrdered.end())
            apzOrdered.push_back(pz); // the second warning of the source face, last
    ASSERT_EQ(3u, apzOrdered.size());

    DiffGroupScope zGroup(TestDiffGroup);
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteUVWarningInfoAll(3, apzOrdered.data(), 1));
    const std::string str = zLog.Body();
    // Gaps are logged with six decimals: 0.125 becomes "0.125000" and 1e-3 becomes "0.001000".
    const std::string strSource =
        "<DiffWarningUV diffGroup=\"7\" numOfNoUV=\"2\" filleMaxGap2D=\"0.125000\" filleMaxGap3D=\"2.500000\" >\n";
    const std::string strTarget =
        "<DiffWarningUV diffGroup=\"7\" numOfNoUV=\"1\" filleMaxGap2D=\"0.000000\" filleMaxGap3D=\"0.001000\" >\n";
    EXPECT_EQ(0u, str.find(strSource)) << str;
    EXPECT_NE(std::string::npos, str.find(strTarget)) << str;
    EXPECT_EQ(0u, CountOf(str, "numOfNoUV=\"9\""));
    EXPECT_EQ(2u, CountOf(str, "</DiffWarningUV>"));
    // A cube face has four corners.
    EXPECT_EQ(4u, CountOf(str, "<SourceLocalPoint "));
    EXPECT_EQ(4u, CountOf(str, "<TargetLocalPoint "));
    // The last source point comes before the target element opens, so the points of the two faces
    // do not mix.
    EXPECT_LT(str.rfind("<SourceLocalPoint "), str.find(strTarget));
    // Three warnings went in, but the summary counts faces: one per side.
    EXPECT_NE(std::string::npos, str.find("<DiffWarningUVNum number=\"2\" source=\"1\" target=\"1\" />\n"));
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

TEST_F(RkdUVWarningTest, FailuresGiveTheirCodes)
{
    // MarkSides() is not called in this test, so no component has a known side. That decides the
    // last case: the side is looked up before the group function, so it gives 50, while the same
    // call without faces gets as far as 60.
    ASSERT_EQ(0, ax_CreateUVWarningAttr(m_zSource.vFace[0], 1, 0.5, 0.5));
    std::vector<AX_ELEMENT*> apz = Warnings();
    // An attribute of another type, used to show that reading it as a warning fails with 20.
    AX_ELEMENT* pzGroup = HandleOf(NewGroup(SourceRep(), 301, 1));
    struct Case {
        const char* acName;
        int nAttr;
        AX_ELEMENT* const* apzAttr;
        int bWriteFaces;
        bool bGroupFunc;
        int iRc;
        const char* acBody;
    } const az[] = {
        {"no warning", 0, nullptr, 0, false, 0, "<DiffWarningUVNum number=\"0\" source=\"0\" target=\"0\" />\n"},
        {"negative count", -1, nullptr, 0, true, 10, ""},
        {"count without list", 1, nullptr, 0, true, 10, ""},
        {"not a warning", 1, &pzGroup, 0, true, 20, ""},
        {"no group function without assembly", 1, apz.data(), 0, false, 60, ""},
        {"no group function with assembly", 1, apz.data(), 1, false, 50, ""}, // no side known either
    };
    for (const Case& z : az) {
        SCOPED_TRACE(z.acName);
        // Set anew in each round, as the cases differ in whether a function is installed; the end
        // of the round resets it to null.
        DiffGroupScope zGroup(z.bGroupFunc ? TestDiffGroup : nullptr);
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(z.iRc, st_WriteUVWarningInfoAll(z.nAttr, z.apzAttr, z.bWriteFaces));
        // Failed calls must leave the body empty. The case without warnings succeeds even with no
        // group function, because the loop that asks for it does not run.
        EXPECT_EQ(z.acBody, zLog.Body());
    }
}

} // namespace
