/*
 * Checks the property functions against a real part built by the fixture: values are set, read
 * back and compared, then absent keys, wrong type codes and bad handles are tried. Three outcomes
 * are kept apart throughout: 0 for done, -1 for absent and 99 for a refused call. Many outputs
 * start with a value that the function would not produce, so that a test can tell a written output
 * from an untouched one. Calls straight into the vuq layer have no guard around them, so there a
 * refusal is expected as a thrown KxuException.
 */
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"

#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/KelQox3PropertyUtil.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_property_impl.h"
#include "vuq_utility/ax_SetCharacterSetMode.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuMemory.h"
#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace mox;
using q3test::FreeArray;
using q3test::Part;
using q3test::WrongKind;

namespace {

// The character-set mode for the life of the holder.
class ModeScope {
public:
    // The mode in force is saved in the initializer, before the body changes it.
    explicit ModeScope(KxuCharSetMode eMode) : m_eSaved(KxuString::GetCurrentCharSetMode())
    {
        ax_SetCharacterSetMode(eMode);
    }
    // Runs also when an ASSERT leaves the test early, so a failed test does not pass its mode on
    // to the next.
    ~ModeScope() { ax_SetCharacterSetMode(m_eSaved); }

private:
    KxuCharSetMode m_eSaved;
};

// Returns the stored keys as strings and frees the array. It uses EXPECT throughout because the
// ASSERT macros need a function that returns void.
std::vector<std::string> KeysOf(KxmElement* pzElem)
{
    // Neither start value is a valid result, so the function has to write both outputs, including
    // the null array for a count of 0.
    int nKey = -1;
    char** apcKey = reinterpret_cast<char**>(0x1);
    EXPECT_EQ(0, q3_GetElementAllStoredPropertyKey(pzElem, &nKey, &apcKey));
    std::vector<std::string> vecKey;
    for (int i = 0; i < nKey; ++i)
        vecKey.push_back(apcKey[i]);
    if (nKey == 0) {
        EXPECT_EQ(nullptr, apcKey);
    }
    // The names were copied into vecKey above, so the array can be freed before returning.
    void** ppv = reinterpret_cast<void**>(apcKey);
    ax_FreePointerArray(nKey, &ppv);
    return vecKey;
}

// Gives each test a new part, its component as the plain element and a new attribute on that
// component. A smart pointer added to the fixture should be dropped in ReleaseElements as well.
class Q3ElementPropertyTest : public q3test::Q3ModelFixture {
protected:
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        m_zPart = MakePart();
        // A bare pointer borrowed from m_zPart, usable only as long as m_zPart holds the
        // component.
        m_pElem = m_zPart.pzComponent.Get();
        m_pzAttr = m_zPart.pzComponent->CreateAttribute();
    }
    // Drops the references held by the fixture: first the part, then the attribute made on its
    // component.
    void ReleaseElements() override
    {
        m_zPart = Part();
        m_pzAttr = nullptr;
    }
    Part m_zPart;
    KxmElement* m_pElem = nullptr;
    KxmSmartPtr<KxmAttribute> m_pzAttr;
};

TEST_F(Q3ElementPropertyTest, TypedValuesComeBackAsWritten)
{
    ASSERT_EQ(0, q3_SetElementBoolProperty(m_pElem, KEL_PROPTYPE_BOOL, "$B", 5));
    // Starts at -1, so neither 0 nor 1 can be there by chance.
    int bValue = -1;
    ASSERT_EQ(0, q3_GetElementBoolProperty(m_pElem, "$B", &bValue));
    EXPECT_EQ(1, bValue) << "non-zero reads back as exactly 1";

    ASSERT_EQ(0, q3_SetElementIntegerProperty(m_pElem, KEL_PROPTYPE_INTEGER, "$I", -7));
    int iValue = 0;
    ASSERT_EQ(0, q3_GetElementIntegerProperty(m_pElem, "$I", &iValue));
    EXPECT_EQ(-7, iValue);

    ASSERT_EQ(0, q3_SetElementFloatingPointProperty(m_pElem, KEL_PROPTYPE_FLOATING_POINT, "$D", 0.25));
    double dValue = 0.0;
    ASSERT_EQ(0, q3_GetElementFloatingPointProperty(m_pElem, "$D", &dValue));
    EXPECT_EQ(0.25, dValue);

    const double adPoint[3] = {1.0, -2.0, 3.5};
    // The code carries a minor type on top of the major one; the type query below must return the
    // whole of it.
    ASSERT_EQ(0, q3_SetElementFloatingPoint3Property(m_pElem, 0x20004, "$V", adPoint));
    double adRead[3] = {0, 0, 0};
    ASSERT_EQ(0, q3_GetElementFloatingPoint3Property(m_pElem, "$V", adRead));
    // A comparison of bytes is exact here because the values are stored, not computed, on the way.
    EXPECT_EQ(0, std::memcmp(adPoint, adRead, sizeof(adRead)));
    int iType = 0;
    ASSERT_EQ(0, q3_GetElementPropertyType(m_pElem, "$V", &iType));
    EXPECT_EQ(0x20004, iType) << "the minor type is stored";

    double adMatrix[16];
    // Sixteen different values from 0 to 7.5, so swapped or transposed entries would show.
    for (int i = 0; i < 16; ++i)
        adMatrix[i] = i * 0.5;
    ASSERT_EQ(0, q3_SetElementTransformationProperty(m_pElem, KEL_PROPTYPE_TRANSFORMATION, "$X", adMatrix));
    double adMatrixRead[16] = {};
    ASSERT_EQ(0, q3_GetElementTransformationProperty(m_pElem, "$X", adMatrixRead));
    EXPECT_EQ(0, std::memcmp(adMatrix, adMatrixRead, sizeof(adMatrix)));
    EXPECT_EQ(0, q3_GetElementTransformationProperty(m_pElem, "$X", nullptr)) << "a test for presence";
    EXPECT_EQ(-1, q3_GetElementTransformationProperty(m_pElem, "$NoX", nullptr));

    ASSERT_EQ(0, q3_SetElementTextProperty(m_pElem, KEL_PROPTYPE_TEXT, "$T", "text"));
    char* acText = nullptr;
    ASSERT_EQ(0, q3_GetElementTextProperty(m_pElem, "$T", &acText));
    EXPECT_STREQ("text", acText);
    // ax_free takes the address of a void*, hence the local copy of the pointer.
    void* pv = acText;
    ax_free(&pv);

    const double adArray[4] = {1, 2, 3, 4};
    ASSERT_EQ(0, q3_SetAttributeFloatingPointArrayProperty(m_pzAttr.Get(), 0x20008, "$A", adArray, 4));
    double* pdArray = nullptr;
    int nArray = 0;
    ASSERT_EQ(0, q3_GetAttributeFloatingPointArrayProperty(m_pzAttr.Get(), "$A", &pdArray, &nArray));
    ASSERT_EQ(4, nArray);
    EXPECT_EQ(0, std::memcmp(adArray, pdArray, sizeof(adArray)));
    // Value arrays belong to MogFreeMemory, not to ax_free as the text above.
    MogFreeMemory(reinterpret_cast<void**>(&pdArray));
    // An attribute is an element too, so the general type query accepts it.
    ASSERT_EQ(0, q3_GetElementPropertyType(m_pzAttr.Get(), "$A", &iType));
    EXPECT_EQ(0x20008, iType);
    // Writing no values, with a null pointer, is accepted by the setter; only the getter treats
    // the result as absent.
    ASSERT_EQ(0,
              q3_SetAttributeFloatingPointArrayProperty(m_pzAttr.Get(), KEL_PROPTYPE_FLOATING_ARRAY, "$E", nullptr, 0));
    EXPECT_EQ(-1, q3_GetElementFloatingPointArrayProperty(m_pzAttr.Get(), "$E", &pdArray, &nArray))
        << "an array of 0 values reads as absent";
}

// Every stored type reads as its neutral-format text.
TEST_F(Q3ElementPropertyTest, ValuesReadAsTheirText)
{
    const double adPoint[3] = {1.0, 2.5, -3.0};
    ASSERT_EQ(0, q3_SetElementIntegerProperty(m_pElem, KEL_PROPTYPE_INTEGER, "$I", -7));
    // 0.1 has no exact binary form. Its text below, 0.10000000000000001, has 17 significant
    // digits, enough to read the same double back.
    ASSERT_EQ(0, q3_SetElementFloatingPointProperty(m_pElem, KEL_PROPTYPE_FLOATING_POINT, "$D", 0.1));
    ASSERT_EQ(0, q3_SetElementFloatingPoint3Property(m_pElem, 0x20004, "$V", adPoint));
    ASSERT_EQ(0, q3_SetElementBoolProperty(m_pElem, KEL_PROPTYPE_BOOL, "$B", 1));
    ASSERT_EQ(0, q3_SetElementTextProperty(m_pElem, KEL_PROPTYPE_TEXT, "$T", "a text"));
    // Pairs each key with the exact text expected: the three values are parted by single spaces
    // and true is written as "t".
    const struct {
        const char* acKey;
        const char* acText;
    } azCase[] = {{"$I", "-7"}, {"$D", "0.10000000000000001"}, {"$V", "1 2.5 -3"}, {"$B", "t"}, {"$T", "a text"}};
    for (const auto& zCase : azCase) {
        char* acText = nullptr;
        ASSERT_EQ(0, q3_GetElementPropertyAsText(m_pElem, zCase.acKey, &acText)) << zCase.acKey;
        EXPECT_STREQ(zCase.acText, acText) << zCase.acKey;
        void* pv = acText;
        ax_free(&pv);
    }
    // Starts as null and must still be null after the absent key, since that result writes no
    // output.
    char* acText = nullptr;
    EXPECT_EQ(-1, q3_GetElementPropertyAsText(m_pElem, "$Absent", &acText));
    EXPECT_EQ(nullptr, acText);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_GetElementPropertyAsText(nullptr, "$I", &acText));
    EXPECT_EQ(99, q3_GetElementPropertyAsText(m_pElem, "$I", nullptr));
}

TEST_F(Q3ElementPropertyTest, AbsentAndOtherTypesAreToldApart)
{
    ASSERT_EQ(0, q3_SetElementIntegerProperty(m_pElem, KEL_PROPTYPE_INTEGER, "$I", 3));
    // A start value that is not stored anywhere, so it shows below that a failed read wrote
    // nothing.
    double dValue = 42.0;
    {
        QrvErrorLogScope zLog;
        // The key exists but holds an integer. This must be 99 and not -1, or a caller would take
        // a wrong type for a missing property.
        EXPECT_EQ(99, q3_GetElementFloatingPointProperty(m_pElem, "$I", &dValue)) << "another type is no absence";
        EXPECT_TRUE(zLog.Raised("GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT"));
    }
    EXPECT_EQ(-1, q3_GetElementFloatingPointProperty(m_pElem, "$None", &dValue));
    EXPECT_EQ(42.0, dValue) << "the output is left as it was";
    // Unlike the value getters, the type query writes its output for an absent key: 5 must become
    // 0.
    int iType = 5;
    EXPECT_EQ(-1, q3_GetElementPropertyType(m_pElem, "$None", &iType));
    EXPECT_EQ(0, iType);
    // Removing a key that is not there succeeds just as the real removal after it does; only the
    // type query that follows proves that "$I" is gone.
    EXPECT_EQ(0, q3_RemoveElementProperty(m_pElem, "$None"));
    EXPECT_EQ(0, q3_RemoveElementProperty(m_pElem, "$I"));
    EXPECT_EQ(-1, q3_GetElementPropertyType(m_pElem, "$I", &iType));
}

TEST_F(Q3ElementPropertyTest, SettersCheckTheMajorTypeAndWriteNothingOtherwise)
{
    // All the element cases below aim at this key, so a setter that wrote before checking would
    // replace or retype the text.
    ASSERT_EQ(0, q3_SetElementTextProperty(m_pElem, KEL_PROPTYPE_TEXT, "$T", "kept"));
    // Long enough for each setter that takes an array below: 3 values, 16 values, and a count of
    // 2.
    const double adValue[16] = {};
    // A valid colour, so the type code is the only reason for a refusal.
    const AX_MATERIAL_COLOR zColor = {MATERIAL_COLOR_RGB, {0.1, 0.2, 0.3}};
    const struct {
        // The source text of the failed assertion. Renaming a variable or constant inside the
        // assertion means changing it here too.
        const char* acRaised;
        std::function<int()> fnSet;
    } azCase[] = {
        {"eType.GetMajorType() == KEL_PROPTYPE_TEXT",
         [&] { return q3_SetElementTextProperty(m_pElem, KEL_PROPTYPE_INTEGER, "$T", "lost"); }},
        {"eType.GetMajorType() == KEL_PROPTYPE_BOOL",
         [&] { return q3_SetElementBoolProperty(m_pElem, KEL_PROPTYPE_INTEGER, "$T", 1); }},
        {"eType.GetMajorType() == KEL_PROPTYPE_INTEGER",
         [&] { return q3_SetElementIntegerProperty(m_pElem, KEL_PROPTYPE_TEXT, "$T", 1); }},
        {"eType.GetMajorType() == KEL_PROPTYPE_FLOATING_POINT",
         [&] { return q3_SetElementFloatingPointProperty(m_pElem, 0x10004, "$T", 1.0); }},
        {"eType.GetMajorType() == KEL_PROPTYPE_FLOATING_POINT_3",
         [&] { return q3_SetElementFloatingPoint3Property(m_pElem, 0x10003, "$T", adValue); }},
        {"eType.GetMajorType() == KEL_PROPTYPE_TRANSFORMATION",
         [&] { return q3_SetElementTransformationProperty(m_pElem, KEL_PROPTYPE_FLOATING_ARRAY, "$T", adValue); }},
        {"eType.GetMajorType() == KEL_PROPTYPE_COLOR",
         [&] { return q3_SetElementMaterialColorProperty(m_pElem, KEL_PROPTYPE_TEXT, "$T", &zColor); }},
        {"eType.GetMajorType() == KEL_PROPTYPE_FLOATING_ARRAY",
         [&] { return q3_SetAttributeFloatingPointArrayProperty(m_pzAttr.Get(), 4, "$T", adValue, 2); }},
        {"KelEnumPropertyType(eType).GetMajorType() == KEL_PROPTYPE_ELEMENT",
         [&] { return q3_SetAttributeElementProperty(m_pzAttr.Get(), KEL_PROPTYPE_TEXT, "$T", m_pElem); }},
    };
    for (const auto& zCase : azCase) {
        // Opened again for each case, so that each one is judged by its own records.
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, zCase.fnSet()) << zCase.acRaised;
        EXPECT_TRUE(zLog.Raised(zCase.acRaised)) << zCase.acRaised;
    }
    char* acText = nullptr;
    ASSERT_EQ(0, q3_GetElementTextProperty(m_pElem, "$T", &acText));
    EXPECT_STREQ("kept", acText);
    void* pv = acText;
    ax_free(&pv);
    int iType = 0;
    // The last two cases write "$T" to the attribute, which never had it, so absence shows that
    // neither left anything behind.
    EXPECT_EQ(-1, q3_GetElementPropertyType(m_pzAttr.Get(), "$T", &iType));
}

// Bounded reads into a caller buffer, whole characters only.
TEST_F(Q3ElementPropertyTest, TextIntoACallerBufferIsCutBetweenCharacters)
{
    // The bytes C3 A9 below are one character only in UTF-8, so the mode is fixed for the whole
    // test.
    ModeScope zUtf8(KXU_CHARSET_UTF8);
    ASSERT_EQ(0, q3_SetElementTextProperty(m_pElem, KEL_PROPTYPE_TEXT, "$Ten", "0123456789"));
    // Five bytes for four characters. The escape \xA9 ends before the z because z is no
    // hexadecimal digit.
    ASSERT_EQ(0, q3_SetElementTextProperty(m_pElem, KEL_PROPTYPE_TEXT, "$Wide", "ab\xC3\xA9z"));
    int nLength = 0;
    char acBuffer[8];
    // Fills the buffer with a marker, so a write beyond the given size can be seen.
    std::memset(acBuffer, '#', sizeof(acBuffer));
    // The size counts the NUL: 4 leaves room for "012" at indexes 0 to 2 and the NUL at 3, so
    // index 4 must still be the marker.
    ASSERT_EQ(0, vuq::st_GetTextProperty(m_pElem, "$Ten", 4, &nLength, acBuffer));
    EXPECT_EQ(10, nLength) << "the full length";
    EXPECT_STREQ("012", acBuffer);
    EXPECT_EQ('#', acBuffer[4]) << "nothing written past the buffer";
    // Three bytes are free for text, but the third would be C3, the first half of a character, so
    // the cut falls after "ab". The length reported is still the full 5.
    ASSERT_EQ(0, vuq::st_GetTextProperty(m_pElem, "$Wide", 4, &nLength, acBuffer));
    EXPECT_EQ(5, nLength);
    EXPECT_STREQ("ab", acBuffer) << "the two-byte character does not fit";
    // Size 0 with a null buffer asks for the length alone, which lets a caller allocate 5 + 1
    // bytes and read again.
    ASSERT_EQ(0, vuq::st_GetTextProperty(m_pElem, "$Wide", 0, &nLength, nullptr));
    EXPECT_EQ(5, nLength);
    // Six is the smallest size that holds the whole text with its NUL. The length output may be
    // null.
    ASSERT_EQ(0, vuq::st_GetTextProperty(m_pElem, "$Wide", 6, nullptr, acBuffer));
    EXPECT_STREQ("ab\xC3\xA9z", acBuffer);
    EXPECT_EQ(-1, vuq::st_GetTextProperty(m_pElem, "$None", 4, &nLength, acBuffer));
    // There is no guard around this function, so the refusal arrives as an exception and not as
    // 99.
    EXPECT_THROW(vuq::st_GetTextProperty(m_pElem, "$Ten", -1, &nLength, acBuffer), KxuException)
        << "a negative size is refused, not taken as large";
}

TEST_F(Q3ElementPropertyTest, TextWrittenInTheAnsiCodePageIsReadInTheCurrentMode)
{
    {
        // The block ends this mode before the next begins; the text is written in one mode and
        // read in another.
        ModeScope zAnsi(KXU_CHARSET_ACP);
        ASSERT_EQ(0, q3_SetElementTextProperty(m_pElem, KEL_PROPTYPE_TEXT, "$T", "caf\xE9"));
    }
    ModeScope zUtf8(KXU_CHARSET_UTF8);
    char* acText = nullptr;
    ASSERT_EQ(0, q3_GetElementTextProperty(m_pElem, "$T", &acText));
    // In code pages where the byte E9 is the letter U+00E9, its UTF-8 form is the two bytes C3 A9,
    // so the text grows from 4 to 5 bytes.
    EXPECT_STREQ("caf\xC3\xA9", acText);
    void* pv = acText;
    ax_free(&pv);
}

TEST_F(Q3ElementPropertyTest, EqualColourDefinitionsShareOneInstance)
{
    const AX_MATERIAL_COLOR zColor = {MATERIAL_COLOR_RGBA, {0.5, 0.25, 0.125, 0.75}};
    ASSERT_EQ(0, q3_SetElementMaterialColorProperty(m_pElem, KEL_PROPTYPE_COLOR, "$Color", &zColor));
    // The same definition, set on a different element of the part.
    ASSERT_EQ(0, q3_SetElementMaterialColorProperty(m_zPart.pzTree.Get(), KEL_PROPTYPE_COLOR, "$Color", &zColor));
    KxmMaterialColor* pzFirst = nullptr;
    KxmMaterialColor* pzSecond = nullptr;
    // The model's own getter is used because it gives the instance itself; the q3 getter only
    // copies the values out, which could not show sharing.
    ASSERT_TRUE(m_pElem->GetMaterialColorProperty("$Color", &pzFirst));
    ASSERT_TRUE(m_zPart.pzTree->GetMaterialColorProperty("$Color", &pzSecond));
    EXPECT_EQ(pzFirst, pzSecond);
    AX_MATERIAL_COLOR zRead = {};
    ASSERT_EQ(0, q3_GetElementMaterialColorProperty(m_zPart.pzTree.Get(), "$Color", &zRead));
    EXPECT_EQ(MATERIAL_COLOR_RGBA, zRead.nType);
    // Compares the four values that this test's RGBA definition fills.
    EXPECT_EQ(0, std::memcmp(zColor.adValue, zRead.adValue, 4 * sizeof(double)));
    // The 99 in the definition is a colour type that must be refused; the 99 expected from the
    // call is the result code. The two are unrelated.
    const AX_MATERIAL_COLOR zUnknown = {99, {}};
    EXPECT_EQ(99, q3_SetElementMaterialColorProperty(m_pElem, KEL_PROPTYPE_COLOR, "$Other", &zUnknown));
}

TEST_F(Q3ElementPropertyTest, StoredKeysAreSortedAndUnique)
{
    EXPECT_TRUE(KeysOf(m_pzAttr.Get()).empty());
    // "$b" is written before "$a", so the expected order can only come from sorting.
    ASSERT_EQ(0, q3_SetElementTextProperty(m_pzAttr.Get(), KEL_PROPTYPE_TEXT, "$b", "x"));
    ASSERT_EQ(0, q3_SetElementIntegerProperty(m_pzAttr.Get(), KEL_PROPTYPE_INTEGER, "$a", 1));
    ASSERT_EQ(0, q3_SetAttributeElementProperty(m_pzAttr.Get(), KEL_PROPTYPE_ELEMENT, "$c", m_zPart.pzRep.Get()));
    // "$a" now has both an integer and a relation, yet must be listed once.
    ASSERT_EQ(0, q3_SetAttributeElementProperty(m_pzAttr.Get(), KEL_PROPTYPE_ELEMENT, "$a", m_zPart.pzRep.Get()));
    // The outer parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::string>{"$a", "$b", "$c"}), KeysOf(m_pzAttr.Get()));
}

TEST_F(Q3ElementPropertyTest, RelatedElementsOfAnAttribute)
{
    // On a missing key the count must be overwritten with 0 while the array pointer keeps its
    // marker, which is compared but never followed.
    int nElement = 7;
    KxmElement** apzElement = reinterpret_cast<KxmElement**>(0x1);
    EXPECT_EQ(-1, q3_GetAttributeElementProperty(m_pzAttr.Get(), "$Rel", &nElement, &apzElement));
    EXPECT_EQ(0, nElement);
    EXPECT_EQ(reinterpret_cast<KxmElement**>(0x1), apzElement) << "untouched";

    KxmElement* pRep = m_zPart.pzRep.Get();
    KxmElement* pTree = m_zPart.pzTree.Get();
    ASSERT_EQ(0, q3_SetAttributeElementProperty(m_pzAttr.Get(), KEL_PROPTYPE_ELEMENT, "$Rel", pRep));
    ASSERT_EQ(0, q3_SetAttributeElementProperty(m_pzAttr.Get(), KEL_PROPTYPE_ELEMENT, "$Rel", pTree));
    // The third call repeats the first, so the count below stays at 2 and the order stays as first
    // inserted.
    ASSERT_EQ(0, q3_SetAttributeElementProperty(m_pzAttr.Get(), KEL_PROPTYPE_ELEMENT, "$Rel", pRep)) << "once";
    ASSERT_EQ(0, q3_GetAttributeElementProperty(m_pzAttr.Get(), "$Rel", &nElement, &apzElement));
    ASSERT_EQ(2, nElement);
    EXPECT_EQ(pRep, apzElement[0]);
    EXPECT_EQ(pTree, apzElement[1]);
    FreeArray(apzElement);
    int iType = 0;
    ASSERT_EQ(0, q3_GetElementPropertyType(m_pzAttr.Get(), "$Rel", &iType));
    // The cast avoids comparing a signed with an unsigned value.
    EXPECT_EQ(KEL_PROPTYPE_ELEMENT, static_cast<uint32_t>(iType));
    // Removal by key also covers relations, not only stored values.
    ASSERT_EQ(0, q3_RemoveElementProperty(m_pzAttr.Get(), "$Rel"));
    EXPECT_EQ(-1, q3_GetAttributeElementProperty(m_pzAttr.Get(), "$Rel", &nElement, &apzElement));
}

TEST_F(Q3ElementPropertyTest, CopiesGoBetweenElementsOfOneKind)
{
    ASSERT_EQ(0, q3_SetElementTextProperty(m_pElem, KEL_PROPTYPE_TEXT, "$Name", "source"));
    ASSERT_EQ(0, q3_SetElementIntegerProperty(m_pElem, KEL_PROPTYPE_INTEGER, "$N", 4));
    const Part zOther = MakePart();
    // The target has its own "$Name" beforehand, so the copy must replace a value and not just add
    // one.
    ASSERT_EQ(0, q3_SetElementTextProperty(zOther.pzComponent.Get(), KEL_PROPTYPE_TEXT, "$Name", "target"));
    ASSERT_EQ(0, q3_CopyElementAllStoredProperty(m_pElem, zOther.pzComponent.Get()));
    char* acText = nullptr;
    ASSERT_EQ(0, q3_GetElementTextProperty(zOther.pzComponent.Get(), "$Name", &acText));
    EXPECT_STREQ("source", acText) << "replaced";
    void* pv = acText;
    ax_free(&pv);

    const Part zAssembly = MakeAssembly({m_zPart, zOther});
    KxmOccInst* pFirst = zAssembly.Root()->GetFirstChildOccInst().Get();
    // Steps from the first instance's link to its parent occurrence to the next link in that list,
    // whose owner is the second instance.
    KxmOccInst* pSecond = pFirst->GetParentOccurrenceRUHForMoxInternalUse().GetNextRUH()->GetOwner();
    ASSERT_EQ(0, q3_SetElementIntegerProperty(pFirst, KEL_PROPTYPE_INTEGER, "$Display", 1));
    ASSERT_EQ(0, q3_CopyElementAllStoredProperty(pFirst, pSecond));
    int iValue = 0;
    ASSERT_EQ(0, q3_GetElementIntegerProperty(pSecond, "$Display", &iValue));
    EXPECT_EQ(1, iValue);

    QrvErrorLogScope zLog;
    // An instance paired with a component is refused, and the reversed pair at the end of the test
    // is as well, since the check is the same for both directions.
    EXPECT_EQ(99, q3_CopyElementAllStoredProperty(pFirst, m_pElem));
    EXPECT_TRUE(zLog.Has("q3_CopyElementAllStoredProperty", "invalid pair of elements"));
    EXPECT_EQ(-1, q3_GetElementIntegerProperty(m_pElem, "$Display", &iValue)) << "nothing changed";
    EXPECT_EQ(99, q3_CopyElementAllStoredProperty(m_pElem, pFirst));
}

// A failed check in the typed layer leaves three records, innermost first.
TEST_F(Q3ElementPropertyTest, AFailedCheckIsRecordedAtEachLevel)
{
    QrvErrorLogScope zLog;
    int iValue = 0;
    // The null element passes the key check and fails inside the typed getter, which is why there
    // is a record for the assertion, one for the st_ function and one for the q3_ function.
    ASSERT_EQ(99, q3_GetElementIntegerProperty(nullptr, "$I", &iValue));
    ASSERT_EQ(3, zLog.Count());
    EXPECT_STREQ("KxuRuntimeError", zLog.Entry(0).acName);
    // Compares the first 11 characters, the length of "pzElem != 0", so whatever follows the
    // condition does not matter.
    EXPECT_EQ(0, std::strncmp(zLog.Entry(0).acComment, "pzElem != 0", 11));
    EXPECT_STREQ("st_GetIntegerProperty", zLog.Entry(1).acName);
    EXPECT_EQ(0, std::strncmp(zLog.Entry(2).acName, "q3_GetElementIntegerProperty", 28));
}

TEST_F(Q3ElementPropertyTest, BadHandlesAndKeysAreRefused)
{
    // pzGone stays in scope for the whole test because pGone below is a bare pointer taken from
    // it.
    const KxmSmartPtr<KxmAttribute> pzGone = Deleted(m_zPart.pzComponent->CreateAttribute());
    KxmElement* pNoElement = WrongKind<KxmElement>(NoElement());
    KxmElement* pGone = pzGone.Get();
    KxmAttribute* pRepAsAttr = WrongKind<KxmAttribute>(m_zPart.pzRep.Get());
    int iValue = 0;
    double dValue = 0.0;
    char* acText = nullptr;
    int nKey = 0;
    char** apcKey = nullptr;
    const double adArray[2] = {1.0, 2.0};
    // The three bad handles are null, an object of another kind and a deleted element. The cast
    // gives the list one element type, which a plain nullptr would prevent.
    for (KxmElement* pBad : {static_cast<KxmElement*>(nullptr), pNoElement, pGone}) {
        q3test::ExpectAllRefused("q3_GetElementIntegerProperty",
                                 {{"element", [&] { return q3_GetElementIntegerProperty(pBad, "$I", &iValue); }}});
        q3test::ExpectAllRefused(
            "q3_SetElementFloatingPointProperty",
            {{"element",
              [&] { return q3_SetElementFloatingPointProperty(pBad, KEL_PROPTYPE_FLOATING_POINT, "$D", 1.0); }}});
        q3test::ExpectAllRefused("q3_GetElementTextProperty",
                                 {{"element", [&] { return q3_GetElementTextProperty(pBad, "$T", &acText); }}});
        q3test::ExpectAllRefused("q3_GetElementPropertyType",
                                 {{"element", [&] { return q3_GetElementPropertyType(pBad, "$T", &iValue); }}});
        q3test::ExpectAllRefused("q3_RemoveElementProperty",
                                 {{"element", [&] { return q3_RemoveElementProperty(pBad, "$T"); }}});
        q3test::ExpectAllRefused(
            "q3_GetElementAllStoredPropertyKey",
            {{"element", [&] { return q3_GetElementAllStoredPropertyKey(pBad, &nKey, &apcKey); }}});
        // Each side is tried with a good element on the other, so that both handles are shown to
        // be checked.
        q3test::ExpectAllRefused("q3_CopyElementAllStoredProperty",
                                 {{"source", [&] { return q3_CopyElementAllStoredProperty(pBad, m_pElem); }},
                                  {"destination", [&] { return q3_CopyElementAllStoredProperty(m_pElem, pBad); }}});
        // Called without a guard, so the same bad handles must throw here.
        EXPECT_THROW(vuq::KelQox3PropertyUtil::RemoveProperty(pBad, "$T"), KxuException);
    }
    q3test::ExpectAllRefused(
        "q3_SetAttributeFloatingPointArrayProperty",
        {{"comp rep as attribute",
          [&] { return q3_SetAttributeFloatingPointArrayProperty(pRepAsAttr, 8, "$A", adArray, 2); }},
         {"negative count",
          [&] { return q3_SetAttributeFloatingPointArrayProperty(m_pzAttr.Get(), 8, "$A", adArray, -1); }}});
    // "$D" was never stored on this element, so the null output is refused before absence could be
    // reported.
    q3test::ExpectAllRefused(
        "q3_GetElementFloatingPointProperty",
        {{"null key", [&] { return q3_GetElementFloatingPointProperty(m_pElem, nullptr, &dValue); }},
         {"null output", [&] { return q3_GetElementFloatingPointProperty(m_pElem, "$D", nullptr); }}});
    q3test::ExpectAllRefused("q3_SetElementTextProperty",
                             {{"null key", [&] { return q3_SetElementTextProperty(m_pElem, 1, nullptr, "x"); }},
                              {"null text", [&] { return q3_SetElementTextProperty(m_pElem, 1, "$T", nullptr); }}});
    q3test::ExpectAllRefused("q3_RemoveElementProperty",
                             {{"null key", [&] { return q3_RemoveElementProperty(m_pElem, nullptr); }}});
    q3test::ExpectAllRefused(
        "q3_SetAttributeElementProperty",
        {{"null element", [&] { return q3_SetAttributeElementProperty(m_pzAttr.Get(), 5, "$R", nullptr); }},
         {"deleted element", [&] { return q3_SetAttributeElementProperty(m_pzAttr.Get(), 5, "$R", pGone); }}});
    // Both pointers still being null shows that the refused calls wrote no output.
    EXPECT_EQ(nullptr, acText);
    EXPECT_EQ(nullptr, apcKey);
    // The refused array and relation setters must not have left a key on the attribute.
    EXPECT_TRUE(KeysOf(m_pzAttr.Get()).empty());
}

} // namespace
