// The PMI differences of the comparison log.
#include "vuq_file/log/comparison/st_WritePmiDiffAll.h"

#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"
#include "vuq_file/log/comparison/st_WriteRelElemInfo.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mox::KxmSmartPtr;

// The same group comes back whatever object is passed, so the expected texts can carry a fixed
// diffGroup="4" on both unmatched and paired PMIs.
int32_t TestDiffGroup(mox::KxmObject*)
{
    return 4;
}

// Keeps a difference-group function installed while a test runs, because the PMI writers fail
// without one: code 15 for a pair, code 20 for a PMI without counterpart.
class RkdPmiDiffTest : public rkdtest::RkdModelFixture {
protected:
    void SetUp() override
    {
        rkdtest::RkdModelFixture::SetUp();
        q3_SetGetDiffGroupFunc(TestDiffGroup);
    }
    void TearDown() override
    {
        // Cleared before the base fixture takes the models down, so the function set here does not
        // carry over into later tests.
        q3_SetGetDiffGroupFunc(nullptr);
        rkdtest::RkdModelFixture::TearDown();
    }
    // One comp rep per side is enough: a PMI or result created in SourceRep() or TargetRep() can
    // then be assigned to its model through these sets.
    RkdElemSet Sources() const { return {KxmSmartPtr<mox::KxmElement>(SourceRep())}; }
    RkdElemSet Targets() const { return {KxmSmartPtr<mox::KxmElement>(TargetRep())}; }
    // A PMI annotation of the kind in the body's comp rep.
    static KxmSmartPtr<mox::KxmAttribute> Pmi(const KxmSmartPtr<mox::KxmCompRep>& pzRep, int32_t iType,
                                             const std::string& strName = "")
    {
        KxmSmartPtr<mox::KxmAttribute> pz = NewAttribute(pzRep, 0);
        pz->SetIntegerProperty("$ann/typeof", iType);
        // An empty name leaves the property unset, so such a PMI exercises the missing-name path
        // and is expected to be written with name="".
        if (!strName.empty())
            pz->SetTextProperty("$ann/feature-name", strName);
        return pz;
    }
    // The result is created in the same comp rep that the caller names for its side, and iCorreId
    // is what links a source result to its target result.
    AX_ELEMENT* PmiResult(const KxmSmartPtr<mox::KxmCompRep>& pzRep, int32_t iCorreId,
                          const KxmSmartPtr<mox::KxmAttribute>& pzPmi, const KRK_COMP_ATTR_RESULT& z)
    {
        return HandleOf(NewResult(pzRep, AX_COMP_PMI_ATTR_RESULT, iCorreId, KRK_COMP_ATTR_TAREGT_ELEM_TYPE_GEN_PMI,
                                  KxmSmartPtr<mox::KxmElement>(pzPmi), z));
    }
    QrvErrorLogScope m_zErrors;
};

TEST_F(RkdPmiDiffTest, UnmatchedPmisComeFirstThenTheDifferingPairs)
{
    KRK_COMP_ATTR_RESULT zS = Result(KRK_ATTR_RESULT_TYPE_NOTE_LABEL_TEXT, 1, "a<b");
    zS.m_bValid = 1;
    KRK_COMP_ATTR_RESULT zT = Result(KRK_ATTR_RESULT_TYPE_NOTE_LABEL_TEXT, 0, "a&b");
    zT.m_bValid = 1;
    KxmSmartPtr<mox::KxmAttribute> pzNote = Pmi(SourceRep(), 100, "Note 1");
    pzNote->SetIntegerProperty("$note/type", 1);
    // The unmatched target PMI stands before the source one here, while the expected log has the
    // source first, so the output does not simply follow the input order. Both results with id 7
    // form the one differing pair.
    std::vector<AX_ELEMENT*> apz = {
        PmiResult(TargetRep(), 3, Pmi(TargetRep(), 101, "Datum A"), Result(KRK_ATTR_RESULT_TYPE_NO_CORRE, 0, "gone")),
        PmiResult(SourceRep(), 2, Pmi(SourceRep(), 104), Result(KRK_ATTR_RESULT_TYPE_NO_CORRE, -1, "new")),
        PmiResult(SourceRep(), 7, pzNote, zS),
        PmiResult(TargetRep(), 7, Pmi(TargetRep(), 100, "Note 1"), zT),
    };
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WritePmiDiffAll(apz, Sources(), Targets()));
    const std::string strZero = "x=\"0.000000\" y=\"0.000000\" z=\"0.000000\" />\n";
    // The kinds 104, 101 and 100 appear as GDT, DATUM and NOTE. Only the source note has
    // "$note/type" 1, hence COORDINATE_NOTE there and an empty subType on the target. The label
    // texts must come out escaped: a<b as a&lt;b and a&b as a&amp;b.
    EXPECT_EQ("<NoCorrePMI diffGroup=\"4\" reason=\"new\" >\n"
              "<SourcePMI name=\"\" type=\"GDT\" subType=\"\" " + strZero + "</NoCorrePMI>\n"
              "<NoCorrePMI diffGroup=\"4\" reason=\"gone\" >\n"
              "<TargetPMI name=\"Datum A\" type=\"DATUM\" subType=\"\" " + strZero + "</NoCorrePMI>\n"
              "<NoCorrePMINum number=\"2\" />\n"
              "<DiffPMI diffGroup=\"4\" >\n"
              "<SourcePMI name=\"Note 1\" type=\"NOTE\" subType=\"COORDINATE_NOTE\" " + strZero +
              "<TargetPMI name=\"Note 1\" type=\"NOTE\" subType=\"\" " + strZero +
              "<SourceNoteLabelText value=\"a&lt;b\" />\n<TargetNoteLabelText value=\"a&amp;b\" />\n"
              "</DiffPMI>\n<DiffPMINum number=\"1\" />\n",
              zLog.Body());
    // The well-formedness check runs only where the lint tool is present; the text comparison
    // above does not depend on it.
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

TEST_F(RkdPmiDiffTest, APairNeedsBothSidesAndALongNameIsCut)
{
    KRK_COMP_ATTR_RESULT zS = Result(KRK_ATTR_RESULT_TYPE_NOTE_LABEL_TEXT, 1, "x");
    zS.m_bValid = 1;
    {
        // Id 7 exists on the source side only, so one id faces zero target entries and the size
        // check raises. The empty body shows that this happens before any output, even before the
        // count of unmatched PMIs.
        std::vector<AX_ELEMENT*> apz = {PmiResult(SourceRep(), 7, Pmi(SourceRep(), 100), zS)};
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(99, st_WritePmiDiffAll(apz, Sources(), Targets()));
        EXPECT_EQ("", zLog.Body());
        EXPECT_TRUE(QrvErrorLogScope::Raised("setCorreId.size() == mapCorreIdToAttrInTarget.size()"));
    }
    // 1500 characters go in and 1023 come out; the call still returns 0, so an overlong name is
    // shortened rather than treated as a failure.
    KxmSmartPtr<mox::KxmAttribute> pzLong = Pmi(SourceRep(), 110, std::string(1500, 'n'));
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WritePmiInfo("SourcePMI", HandleOf(pzLong)));
    EXPECT_EQ("<SourcePMI name=\"" + std::string(1023, 'n') +
                  "\" type=\"FREE_SYMBOL_PMI\" subType=\"\" x=\"0.000000\" y=\"0.000000\" z=\"0.000000\" />\n",
              zLog.Body());
}

TEST_F(RkdPmiDiffTest, TheSubTypeNamesANoteTypeOrTheOneSymbolMarker)
{
    // Builds a symbol element that carries just a marker type, the value from which a free symbol
    // PMI takes its subType.
    auto symbol = [&](int32_t iMarker) {
        KxmSmartPtr<mox::KxmAttribute> pz = Pmi(SourceRep(), 13);
        pz->SetIntegerProperty("$free-symbol-elm/2d-marker-type", iMarker);
        return pz;
    };
    KxmSmartPtr<mox::KxmAttribute> pzOne = Pmi(SourceRep(), 110);
    pzOne->InsertElementProperty("$free-symbol/elm", KxmSmartPtr<mox::KxmElement>(symbol(3)));
    KxmSmartPtr<mox::KxmAttribute> pzTwo = Pmi(SourceRep(), 110);
    // A second insert under the same key adds an element instead of replacing the first. With two
    // symbols the subType stays empty, although marker 3 alone gives MARKER2D_LINE.
    pzTwo->InsertElementProperty("$free-symbol/elm", KxmSmartPtr<mox::KxmElement>(symbol(3)));
    pzTwo->InsertElementProperty("$free-symbol/elm", KxmSmartPtr<mox::KxmElement>(symbol(4)));
    KxmSmartPtr<mox::KxmAttribute> pzUnknown = Pmi(SourceRep(), 110);
    // Marker 9 has no name in the writer: the subType becomes "Unexpected Type" and the call still
    // succeeds.
    pzUnknown->InsertElementProperty("$free-symbol/elm", KxmSmartPtr<mox::KxmElement>(symbol(9)));
    KxmSmartPtr<mox::KxmAttribute> pzNote0 = Pmi(SourceRep(), 100);
    // Note type 0 gives an empty subType, whereas the unknown type 7 below gives "Unexpected
    // Type"; the two cases must stay distinct.
    pzNote0->SetIntegerProperty("$note/type", 0);
    KxmSmartPtr<mox::KxmAttribute> pzNote7 = Pmi(SourceRep(), 100);
    pzNote7->SetIntegerProperty("$note/type", 7);
    struct Case {
        const char* acName;
        KxmSmartPtr<mox::KxmAttribute> pzPmi;
        const char* acType;
        const char* acSubType;
    } const az[] = {
        {"one symbol", pzOne, "FREE_SYMBOL_PMI", "MARKER2D_LINE"},
        {"two symbols", pzTwo, "FREE_SYMBOL_PMI", ""},
        {"unknown marker", pzUnknown, "FREE_SYMBOL_PMI", "Unexpected Type"},
        {"ordinary note", pzNote0, "NOTE", ""},
        {"unknown note type", pzNote7, "NOTE", "Unexpected Type"},
    };
    for (const Case& z : az) {
        SCOPED_TRACE(z.acName);
        // A fresh log per case keeps the body down to the single element that this case wrote.
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(0, st_WritePmiInfo("P", HandleOf(z.pzPmi)));
        EXPECT_EQ("<P name=\"\" type=\"" + std::string(z.acType) + "\" subType=\"" + z.acSubType +
                      "\" x=\"0.000000\" y=\"0.000000\" z=\"0.000000\" />\n",
                  zLog.Body());
    }
}

// The ampersand is deliberate input: the id must reach the attribute as tree&amp;1.
const char* TestTreeId(mox::KxmObject*)
{
    return "tree&1";
}

TEST_F(RkdPmiDiffTest, APmiAsRelatedElementHoldsItsPmiElement)
{
    q3_SetGetDiffTreeIDFunc(TestTreeId);
    KxmSmartPtr<mox::KxmAttribute> pzPmi = Pmi(TargetRep(), 107, "Weld");
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // The return code is kept in a variable so that the tree id function can be cleared before the
    // expectations run. The PMI of kind 107 is expected as a nested TargetPMI element inside the
    // related element.
    const int iRc = st_WriteRelElemInfo(KxmSmartPtr<mox::KxmElement>(pzPmi), "TargetRelElem", 0);
    q3_SetGetDiffTreeIDFunc(nullptr);
    EXPECT_EQ(0, iRc);
    EXPECT_EQ("<TargetRelElem elemType=\"PMI\" diffTreeID=\"tree&amp;1\" >\n"
              "<TargetPMI name=\"Weld\" type=\"SPOT_WELD\" subType=\"\" x=\"0.000000\" y=\"0.000000\" "
              "z=\"0.000000\" />\n</TargetRelElem>\n",
              zLog.Body());
}

} // namespace
