// Part properties between legacy notes and format-3 text properties, and
// their copy between bodies.
#include "vuq_element/conversion/ax_CnvPartPropertyV3ToFromV2.h"

#include "vuq_element/conversion/PropertyOwnerTestSupport.h"
#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PartPropertyConversionTest : public axtest::PropertyOwnerFixture {
protected:
    // The legacy notes of the name joined by "\n"; "-" when absent.
    static std::string Note(AX_ELEMENT* pzElement, const char* acName)
    {
        char* pcValue = nullptr;
        const int iRc = ax_GetElementProperty2(pzElement, acName, &pcValue);
        const std::string str = iRc == 0 ? std::string(pcValue) : std::string("-");
        ax_free(reinterpret_cast<void**>(&pcValue));
        return str;
    }
    // The format-3 text under the key; "-" when absent.
    static std::string Text(mox::KxmElement* pzElement, const char* acKey)
    {
        std::string str;
        return pzElement->GetTextProperty(mox::KxmPropertyKey(acKey), &str) ? str : std::string("-");
    }
};

// The fifteen rows: legacy name, format-3 key, allowed on the model, multi-line.
struct Row {
    const char* acNote;
    const char* acKey;
    bool bOnModel;
    bool bMultiLine;
};
const Row kRows[] = {
    {"CONFIG_NAME", "$ConfigName", false, false},     {"DESCRIPTION", "$Description", true, true},
    {"NFNAME", "$NFName", true, false},               {"PART_COMMENT", "$PartComment", false, false},
    {"PART_DEFINITION", "$PartDefinition", false, false}, {"PART_NAME", "$PartName", false, false},
    {"PART_NUMBER", "$PartNumber", false, false},     {"PART_REVISION", "$PartRevision", false, false},
    {"PART_SOURCE", "$PartSource", false, false},     {"PART_VERSION", "$PartVersion", false, false},
    {"TFNAME", "$TFName", true, false},               {"PART_LAYER", "$PartLayer", false, false},
    {"CHANGE_HISTORY", "$ChangeHistory", false, true}, {"MATERIAL", "$Material", false, false},
    {"BIN_NAME", "$BinName", false, false},
};

TEST_F(PartPropertyConversionTest, EveryRowMovesBothWaysOnBodiesAndAssemblies)
{
    struct Owner {
        const char* acName;
        AX_ELEMENT* pzHandle;
        mox::KxmElement* pzCarrier;
    };
    const Owner azOwners[] = {{"body", m_pzBody, m_pzBodyComponent.Get()},
                              {"assembly", m_pzAssembly, m_pzAssemblyComponent.Get()}};
    for (const Owner& zOwner : azOwners) {
        SCOPED_TRACE(zOwner.acName);
        // Each row its own value; multi-line rows with two lines, which the
        // single-line rows would cut to the first.
        for (const Row& zRow : kRows) {
            const std::string strValue = std::string(zRow.acNote) + "\nsecond";
            ASSERT_EQ(0, ax_SetElementProperty2(zOwner.pzHandle, zRow.acNote, strValue.c_str()));
        }
        ASSERT_EQ(0, ax_CnvPartPropertyV2ToV3(zOwner.pzHandle));
        for (const Row& zRow : kRows) {
            SCOPED_TRACE(zRow.acNote);
            const std::string strLines = std::string(zRow.acNote) + "\nsecond";
            EXPECT_EQ(zRow.bMultiLine ? strLines : std::string(zRow.acNote), Text(zOwner.pzCarrier, zRow.acKey));
            EXPECT_EQ("-", Note(zOwner.pzHandle, zRow.acNote));
        }
        ASSERT_EQ(0, ax_CnvPartPropertyV3ToV2(zOwner.pzHandle));
        for (const Row& zRow : kRows) {
            SCOPED_TRACE(zRow.acNote);
            const std::string strLines = std::string(zRow.acNote) + "\nsecond";
            EXPECT_EQ(zRow.bMultiLine ? strLines : std::string(zRow.acNote), Note(zOwner.pzHandle, zRow.acNote));
            EXPECT_EQ("-", Text(zOwner.pzCarrier, zRow.acKey));
        }
    }
}

TEST_F(PartPropertyConversionTest, TheModelMovesOnlyItsThreeRows)
{
    mox::KxmElement* pzCarrier = ModelHolder();
    for (const Row& zRow : kRows)
        pzCarrier->SetTextProperty(mox::KxmPropertyKey(zRow.acKey), zRow.acNote);
    ASSERT_EQ(0, ax_CnvPartPropertyV3ToV2(ax_GetModel()));
    for (const Row& zRow : kRows) {
        SCOPED_TRACE(zRow.acNote);
        EXPECT_EQ(zRow.bOnModel ? std::string(zRow.acNote) : std::string("-"), Note(ax_GetModel(), zRow.acNote));
        EXPECT_EQ(zRow.bOnModel ? std::string("-") : std::string(zRow.acNote), Text(pzCarrier, zRow.acKey));
    }
    ASSERT_EQ(0, ax_CnvPartPropertyV2ToV3(ax_GetModel()));
    for (const Row& zRow : kRows)
        EXPECT_EQ(zRow.acNote, Text(pzCarrier, zRow.acKey)) << zRow.acNote;
}

TEST_F(PartPropertyConversionTest, WritingBackCutsLongTextsAndReplacesOtherNotes)
{
    // 250 letters, 10 blanks and 40 letters: the first 256 bytes end in blanks.
    const std::string strComment = std::string(250, 'c') + std::string(10, ' ') + std::string(40, 'd');
    m_pzBodyComponent->SetTextProperty(mox::KxmPropertyKey("$PartComment"), strComment);
    // A note that holds another text is replaced; one with the same text kept.
    ASSERT_EQ(0, ax_SetElementProperty(m_pzBody, "PART_NAME", "old"));
    m_pzBodyComponent->SetTextProperty(mox::KxmPropertyKey("$PartName"), "new");
    ASSERT_EQ(0, ax_SetElementProperty(m_pzBody, "PART_NUMBER", "same"));
    m_pzBodyComponent->SetTextProperty(mox::KxmPropertyKey("$PartNumber"), "same");
    // A multi-line row, too, takes the format-3 text over an older note.
    ASSERT_EQ(0, ax_SetElementProperty2(m_pzBody, "DESCRIPTION", "old\nlines"));
    m_pzBodyComponent->SetTextProperty(mox::KxmPropertyKey("$Description"), "new\nlines");

    ASSERT_EQ(0, ax_CnvPartPropertyV3ToV2(m_pzBody));
    EXPECT_EQ(std::string(250, 'c'), Note(m_pzBody, "PART_COMMENT"));
    EXPECT_EQ("new", Note(m_pzBody, "PART_NAME"));
    EXPECT_EQ("same", Note(m_pzBody, "PART_NUMBER"));
    EXPECT_EQ("new\nlines", Note(m_pzBody, "DESCRIPTION"));
    EXPECT_EQ("-", Text(m_pzBodyComponent.Get(), "$PartName"));
}

TEST_F(PartPropertyConversionTest, OtherElementsAreLeftAndNullFails)
{
    ASSERT_EQ(0, ax_SetElementProperty(m_zCube.vFace[0], "PART_NAME", "face"));
    EXPECT_EQ(0, ax_CnvPartPropertyV2ToV3(m_zCube.vFace[0]));
    EXPECT_EQ("face", Note(m_zCube.vFace[0], "PART_NAME"));
    EXPECT_EQ(0, ax_CnvPartPropertyV3ToV2(m_zCube.vFace[0]));
    EXPECT_EQ(99, ax_CnvPartPropertyV2ToV3(nullptr));
    EXPECT_EQ(99, ax_CnvPartPropertyV3ToV2(nullptr));
}

TEST_F(PartPropertyConversionTest, CopyingGivesTheTargetTheSourcesNotes)
{
    _AX_BODY* pzTarget = NewBody();
    ASSERT_EQ(0, ax_SetPartNumberProperty(m_pzBody, "P1"));
    ASSERT_EQ(0, ax_SetDescription(m_pzBody, "two\nlines"));
    ASSERT_EQ(0, ax_CopyComponentPropertiesOfAsmOrBody(m_pzBody, pzTarget));
    for (AX_ELEMENT* pzBody : {static_cast<AX_ELEMENT*>(m_pzBody), static_cast<AX_ELEMENT*>(pzTarget)}) {
        char acText[260];
        EXPECT_EQ(0, ax_GetPartNumberProperty(pzBody, acText));
        EXPECT_STREQ("P1", acText);
        EXPECT_EQ("two\nlines", Note(pzBody, "DESCRIPTION"));
        EXPECT_EQ(-1, ax_GetPartNameProperty(pzBody, acText));
    }
    // Only bodies and assemblies take part.
    EXPECT_EQ(99, ax_CopyComponentPropertiesOfAsmOrBody(m_pzBody, ax_GetModel()));
    EXPECT_EQ(99, ax_CopyComponentPropertiesOfAsmOrBody(nullptr, pzTarget));
    // The failed copy left the source as it was.
    char acText[260];
    EXPECT_EQ(0, ax_GetPartNumberProperty(m_pzBody, acText));
    EXPECT_STREQ("P1", acText);
}

} // namespace
