// Comparison options of the current model: reading, typed reading, writing
// and replacing, the limits of keys and values, and the one table of the
// comparison attribute kinds.
#include "vuq_element/element_ops/assembly_compare/ax_HandleCompGeomInfo.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetCompGeomOptionLong.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetCompFailDescriptionFunc.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetIgnorableEdgeFunc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace vuq;

namespace {

// The index table is set up after the base SetUp and ended before the base TearDown, because both
// steps need m_pzModel. TearDown deletes the option attributes first, while the table is still
// there.
class CompGeomOptionTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        axtest::KernelBodyFixture::SetUp();
        // The model's attribute ids are found through its index table.
        AX_INDEX_TABLE* pzIndex = nullptr;
        ASSERT_EQ(0, ax_GetModelAttrIndex(m_pzModel, &pzIndex));
        ASSERT_EQ(0, ax_InitializeIndexTable(pzIndex));
    }
    void TearDown() override
    {
        // The vector is a snapshot taken before the first deletion, so deleting attributes does
        // not disturb the walk. ax_delatr gets the address of the loop's own copy of the handle.
        for (AX_ELEMENT* pz : OptionAttributes())
            ax_delatr(&pz);
        AX_INDEX_TABLE* pzIndex = nullptr;
        if (ax_GetModelAttrIndex(m_pzModel, &pzIndex) == 0)
            ax_TerminateIndexTable(pzIndex);
        axtest::KernelBodyFixture::TearDown();
    }
    // Copies the handles into a vector and frees the array, so that tests own nothing. The check
    // is EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    std::vector<AX_ELEMENT*> OptionAttributes() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzModel, AX_COMP_GEOM_OPTION, &n, &apz));
        // A null array gives an empty range whatever n says.
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // An absent option and an option with an empty value both come back as an empty string;
    // pbFound tells them apart. The flag starts at -1, so that a flag left unwritten is not
    // mistaken for 0 or 1.
    static std::string Get(const char* acName, int* pbFound = nullptr)
    {
        char acValue[AX_COMP_OPTION_VALUE_MAX + 1] = "unchanged";
        int bFound = -1;
        EXPECT_EQ(0, ax_GetCompGeomOption(acName, &bFound, acValue));
        if (pbFound != nullptr)
            *pbFound = bFound;
        return bFound == 1 ? std::string(acValue) : std::string();
    }
    // The list is empty unless exactly one option attribute exists, so a comparison with the
    // expected keys also fails when a replacement leaves two attributes behind.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> v;
        const std::vector<AX_ELEMENT*> vAttr = OptionAttributes();
        if (vAttr.size() != 1)
            return v;
        int n = 0;
        char** apcKey = nullptr;
        EXPECT_EQ(0, ax_GetAttributeAllProperty(vAttr[0], &n, &apcKey, nullptr));
        for (int i = 0; i < n; ++i)
            v.emplace_back(apcKey[i]);
        ax_FreePointerArray(n, reinterpret_cast<void***>(&apcKey));
        return v;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(CompGeomOptionTest, AModelWithoutOptionsReadsNothingAndTheFirstWriteMakesTheAttribute)
{
    int bFound = -1;
    EXPECT_EQ("", Get("PolygonOnlyCompS", &bFound));
    EXPECT_EQ(0, bFound);
    int32_t iValue = 7;
    EXPECT_EQ(AX_COMP_OPT_RC_NO_KEYWORD, ax_GetCompGeomOptionLong("PolygonOnlyCompS", &iValue));
    // The failed read must leave the caller's number alone.
    EXPECT_EQ(7, iValue);
    double dValue = 0;
    EXPECT_EQ(AX_COMP_OPT_RC_NO_KEYWORD, ax_GetCompGeomOptionDouble("PolygonOnlyCompS", &dValue));
    EXPECT_EQ(AX_COMP_OPT_RC_NULL, ax_GetCompGeomOption("PolygonOnlyCompS", nullptr, nullptr));

    ASSERT_EQ(0, ax_SetCompGeomOptionLong("PolygonOnlyCompS", 42)) << axtest::ErrorStackText();
    EXPECT_EQ(1u, OptionAttributes().size());
    // "%8ld" pads the two digits of 42 with six blanks.
    EXPECT_EQ("      42", Get("PolygonOnlyCompS"));
    EXPECT_EQ(0, ax_GetCompGeomOptionLong("PolygonOnlyCompS", &iValue));
    EXPECT_EQ(42, iValue);
    ASSERT_EQ(0, ax_SetCompGeomOptionDouble("Tolerance", 0.1));
    // "%25.16E" writes 0.1 as 22 characters, so three blanks come first. One digit before the
    // point and 16 after it are 17 significant digits, enough for a double to survive the way to
    // text and back.
    EXPECT_EQ("   1.0000000000000001E-01", Get("Tolerance"));
    EXPECT_EQ(0, ax_GetCompGeomOptionDouble("Tolerance", &dValue));
    EXPECT_DOUBLE_EQ(0.1, dValue);
}

TEST_F(CompGeomOptionTest, ReplacingAValueKeepsTheOrderAndRenewsTheAttribute)
{
    ASSERT_EQ(0, ax_SetCompGeomOption("First", "1"));
    ASSERT_EQ(0, ax_SetCompGeomOption("Second", "2"));
    ASSERT_EQ(0, ax_SetCompGeomOption("Third", "3"));
    const AX_ELEMENT* pzOld = OptionAttributes().at(0);
    // The id must be read before the replacement, as pzOld is deleted by it. Ids are compared, not
    // handles, because a new attribute could be given the address of the old one.
    const int32_t iOldId = axtest::BrepIdOf(const_cast<AX_ELEMENT*>(pzOld));
    ASSERT_EQ(0, ax_SetCompGeomOption("Second", "two"));
    const std::vector<AX_ELEMENT*> vAttr = OptionAttributes();
    ASSERT_EQ(1u, vAttr.size());
    EXPECT_NE(iOldId, axtest::BrepIdOf(vAttr[0]));
    EXPECT_EQ((std::vector<std::string>{"First", "Second", "Third"}), Keys());
    EXPECT_EQ("1", Get("First"));
    EXPECT_EQ("two", Get("Second"));
    EXPECT_EQ("3", Get("Third"));
    // A null value keeps the list and still renews the attribute.
    const int32_t iRenewedId = axtest::BrepIdOf(vAttr[0]);
    EXPECT_EQ(0, ax_SetCompGeomOption("Third", nullptr));
    EXPECT_EQ("3", Get("Third"));
    EXPECT_NE(iRenewedId, axtest::BrepIdOf(OptionAttributes().at(0)));
}

TEST_F(CompGeomOptionTest, ValuesUpTo256CharactersAreKeptAndLongerOnesRefusedOrCut)
{
    const std::string str256(256, 'v');
    ASSERT_EQ(0, ax_SetCompGeomOption("Long", "x"));
    EXPECT_EQ(0, ax_SetCompGeomOption("Long", str256.c_str()));
    // 256 characters and the terminator fill the 257 bytes of the buffer in Get exactly.
    EXPECT_EQ(str256, Get("Long"));
    const std::string str257(257, 'w');
    // The refusal comes before the stored option is lost: the next line still reads the 256
    // characters set earlier.
    EXPECT_EQ(31, ax_SetCompGeomOption("Long", str257.c_str()));
    EXPECT_EQ(str256, Get("Long"));
    // Stored by another path, a longer value is read back cut to 256.
    ASSERT_EQ(0, ax_AddAttributeProperty(OptionAttributes().at(0), "Longer", str257.c_str(), 1));
    EXPECT_EQ(std::string(256, 'w'), Get("Longer"));
}

// iLong is what the caller's variable holds after the read: the number on success, the preset -5
// on failure.
struct NumberCase {
    const char* acName;
    const char* acText;
    int iLongRc;
    int32_t iLong;
};

TEST_F(CompGeomOptionTest, TheTypedReadersScanOneNumber)
{
    const NumberCase azCase[] = {
        {"plain", "12", 0, 12},
        {"blanks before", "      42", 0, 42},
        {"digits then letters", "17abc", 0, 17},
        {"empty", "", AX_COMP_OPT_RC_INVALID_NUMBER, -5},
        {"letters", "abc", AX_COMP_OPT_RC_INVALID_NUMBER, -5},
    };
    for (const NumberCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        // The first case adds the option; the later ones replace it under the same key, so each
        // read must see the newest text.
        ASSERT_EQ(0, ax_SetCompGeomOption("Number", z.acText));
        int32_t iValue = -5;
        // "17abc" reads as 17, since the scan stops at the first character that is no digit. "abc"
        // and the empty text give no number and return 20.
        EXPECT_EQ(z.iLongRc, ax_GetCompGeomOptionLong("Number", &iValue));
        EXPECT_EQ(z.iLong, iValue);
    }
}

TEST_F(CompGeomOptionTest, TwoOptionAttributesAreABadEnvironment)
{
    ASSERT_EQ(0, ax_SetCompGeomOption("First", "1"));
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdModel(&iMax));
    AX_ELEMENT* pzSecond = nullptr;
    // The second attribute is made directly, because the option functions would use the first one.
    // The highest id in the model plus 1 keeps the new id from clashing.
    ASSERT_EQ(0, ax_CreateAttribute(iMax + 1, AX_COMP_GEOM_OPTION, m_pzModel, &pzSecond));
    char acValue[AX_COMP_OPTION_VALUE_MAX + 1];
    int bFound = -1;
    EXPECT_EQ(AX_COMP_OPT_RC_NO_ENVIRONMENT, ax_GetCompGeomOption("First", &bFound, acValue));
    // The flag is set to 0 on this failure too; it does not stay at -1.
    EXPECT_EQ(0, bFound);
    // The same state is -1 from the reader but 20 from the writer. For the typed readers 20 means
    // a text that is not a number.
    EXPECT_EQ(20, ax_SetCompGeomOption("First", "2"));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetCompGeomOption", "Bad environment"));
}

TEST(CompAttrKinds, EveryTypeOfTheFamilyHasOneRow)
{
    std::vector<int> vType;
    // The list below fixes the order of the table as well as its content, so a new kind must be
    // added in both places.
    for (int i = 0; i < AX_COMP_ATTR_KIND_NUM; ++i)
        vType.push_back(AX_COMP_ATTR_KINDS[i].eType);
    EXPECT_EQ((std::vector<int>{400, 401, 402, 403, 404, 406, 407, 408, 409, 410, 411, 412, 413, 414, 416, 417, 418}),
              vType);
    // 405 and 415 are gaps in the enum and must give null, not a neighbouring row.
    EXPECT_EQ(nullptr, ax_FindCompAttrKind(405));
    EXPECT_EQ(nullptr, ax_FindCompAttrKind(415));
    ASSERT_NE(nullptr, ax_FindCompAttrKind(403));
    EXPECT_STREQ("AX_COMP_ELEM_GROUP", ax_FindCompAttrKind(403)->acName);
    EXPECT_EQ(AX_COMP_PLACE_ELEMENT_OWNER, ax_FindCompAttrKind(414)->ePlace);
}

// Each registry hands back what it held before; null clears it; the six
// are independent.
template <class F>
void ExpectRegistry(F (*pfGet)(), F (*pfSet)(F), F pfA, F pfB)
{
    // The slot must be empty at the start, so a test that registers a function has to clear it
    // again. This helper does so with its last call to pfSet.
    ASSERT_EQ(nullptr, pfGet());
    EXPECT_EQ(nullptr, pfSet(pfA));
    EXPECT_EQ(pfA, pfGet());
    EXPECT_EQ(pfA, pfSet(pfB));
    EXPECT_EQ(pfB, pfGet());
    EXPECT_EQ(pfB, pfSet(nullptr));
    EXPECT_EQ(nullptr, pfGet());
}

// Two functions for each signature; the tests compare their addresses and do not call them. The
// differing results keep a linker that folds identical functions from giving both one address.
int32_t GroupA(mox::KxmObject*) { return 1; }
int32_t GroupB(mox::KxmObject*) { return 2; }
const char* TextA(mox::KxmObject*) { return "a"; }
const char* TextB(mox::KxmObject*) { return "b"; }
const char* DescA(int) { return "a"; }
const char* DescB(int) { return "b"; }
int IgnoreA(mox::KxmObject*, int*) { return 0; }
int IgnoreB(mox::KxmObject*, int*) { return 1; }

TEST(CompLogCallbacks, EachRegistryGivesBackThePreviousFunction)
{
    ExpectRegistry(q3_GetGetDiffGroupFunc, q3_SetGetDiffGroupFunc, GroupA, GroupB);
    ExpectRegistry(q3_GetGetDiffTreeIDFunc, q3_SetGetDiffTreeIDFunc, TextA, TextB);
    ExpectRegistry(q3_GetGetDiffTreePathIDFunc, q3_SetGetDiffTreePathIDFunc, TextA, TextB);
    ExpectRegistry(q3_GetGetDiffErrorDescriptionFunc, q3_SetGetDiffErrorDescriptionFunc, DescA, DescB);
    ExpectRegistry(q3_GetGetDiffEdgeIgnorableFunc, q3_SetGetDiffEdgeIgnorableFunc, IgnoreA, IgnoreB);
    ExpectRegistry(q3_GetGetDiffFaceIgnorableFunc, q3_SetGetDiffFaceIgnorableFunc, IgnoreA, IgnoreB);
    // The edge and face registries do not share a slot.
    q3_SetGetDiffEdgeIgnorableFunc(IgnoreA);
    EXPECT_EQ(nullptr, q3_GetGetDiffFaceIgnorableFunc());
    // Clears the slot, so that a repeated run in the same process again finds it empty.
    q3_SetGetDiffEdgeIgnorableFunc(nullptr);
}

} // namespace
