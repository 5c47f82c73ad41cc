// Element properties and part properties: note attributes found back through
// "$RelElem", values read as written, never overwritten, and refused where a
// part property does not belong.
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_attribute/MogCreateAttributeWithRelElm.h"
#include "mox_attribute/MogGetAttributeAllProperty.h"
#include "mox_attribute/MogGetElementProperty.h"
#include "mox_attribute/MogGetElmRelatedAttribute.h"
#include "mox_attribute/MogHandlePartProperty.h"
#include "mox_attribute/MogSetElementProperty.h"

#include <cstring>
#include <functional>
#include <string>

namespace mox {
namespace attr_test {
namespace {

using ElementPropertyTest = AttributeFunctionTest;

std::string Get(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, bool* pbFound)
{
    char ac[MOG_ELEMENT_PROPERTY_LABEL_SIZE];
    MogGetElementProperty(pzElement, acKey, ac, pbFound);
    return ac;
}

std::string Get2(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, bool* pbFound)
{
    char* ac = nullptr;
    MogGetElementProperty2(pzElement, acKey, &ac, pbFound);
    std::string str = ac != nullptr ? ac : "<null>";
    MogFreeMemory(&ac);
    return str;
}

TEST_F(ElementPropertyTest, AValueIsWrittenOnceAndReadBack)
{
    const KxmElementPtr pzFace(m_zBrep.pzFace);
    bool bSet = true;
    KxmSmartPtr<KxmAttribute> pzAttr;
    MogSetElementProperty(pzFace, "COLOR_NAME", "red", &bSet, &pzAttr);
    EXPECT_FALSE(bSet);
    ASSERT_FALSE(pzAttr.IsNull());
    EXPECT_EQ(pzAttr->GetAttributeType(), AX_NOTE);
    EXPECT_EQ(RelElems(pzAttr), (std::vector<const KxmObject*>{Obj(m_zBrep.pzFace)}));
    bool bFound = false;
    EXPECT_EQ(Get(pzFace, "COLOR_NAME", &bFound), "red");
    EXPECT_TRUE(bFound);

    // The same value: nothing set, no attribute handed out.
    KxmSmartPtr<KxmAttribute> pzNone;
    MogSetElementProperty(pzFace, "COLOR_NAME", "red", &bSet, &pzNone);
    EXPECT_FALSE(bSet);
    EXPECT_TRUE(pzNone.IsNull());
    // Another value: reported, the old one stays.
    MogSetElementProperty(pzFace, "COLOR_NAME", "blue", &bSet, &pzNone);
    EXPECT_TRUE(bSet);
    EXPECT_EQ(pzNone, pzAttr);
    EXPECT_EQ(Get(pzFace, "COLOR_NAME", &bFound), "red");

    // An absent key: empty label, not found.
    EXPECT_EQ(Get(pzFace, "SHADE", &bFound), "");
    EXPECT_FALSE(bFound);
    EXPECT_EQ(Get2(pzFace, "SHADE", &bFound), "<null>");
    EXPECT_FALSE(bFound);
}

TEST_F(ElementPropertyTest, MultiLineValuesAreOnePropertyPerLine)
{
    const KxmElementPtr pzFace(m_zBrep.pzFace);
    bool bSet = true;
    KxmSmartPtr<KxmAttribute> pzAttr;
    MogSetElementProperty2(pzFace, "HISTORY", "first\nsecond\n", &bSet, &pzAttr);
    EXPECT_FALSE(bSet);
    int32_t nCount = 0;
    char** aacKey = nullptr;
    char** aacValue = nullptr;
    MogGetAttributeAllProperty(pzAttr, &nCount, &aacKey, &aacValue);
    ASSERT_EQ(nCount, 3);
    EXPECT_STREQ(aacValue[0], "first");
    EXPECT_STREQ(aacValue[1], "second");
    EXPECT_STREQ(aacValue[2], "");
    MogFreePointerArray(nCount, &aacKey);
    MogFreePointerArray(nCount, &aacValue);

    bool bFound = false;
    EXPECT_EQ(Get2(pzFace, "HISTORY", &bFound), "first\nsecond\n");
    EXPECT_TRUE(bFound);
    EXPECT_EQ(Get(pzFace, "HISTORY", &bFound), "first");
    // Any existing key counts as set, whatever the value.
    MogSetElementProperty2(pzFace, "HISTORY", "first\nsecond\n", &bSet, nullptr);
    EXPECT_TRUE(bSet);
}

TEST_F(ElementPropertyTest, TheFirstRelatedNoteAnswers)
{
    const KxmElementPtr pzFace(m_zBrep.pzFace);
    bool bSet = false;
    MogSetElementProperty2(pzFace, "K", "a\nb", &bSet, nullptr);
    // A second note with the same key, made directly.
    KxmSmartPtr<KxmAttribute> pzSecond;
    MogCreateAttributeWithRelElm(AX_NOTE, 1, &pzFace, m_pzSession, &pzSecond);
    MogAddNoteProperty(pzSecond, "K", "c");
    std::vector<KxmSmartPtr<KxmAttribute>> vec{pzSecond};
    MogGetElmRelatedAttribute(pzFace, AX_NOTE, &vec);
    // Appended after what the vector held, in relation order.
    ASSERT_EQ(vec.size(), 3u);
    EXPECT_EQ(vec[2], pzSecond);
    bool bFound = false;
    EXPECT_EQ(Get(pzFace, "K", &bFound), "a");
    EXPECT_EQ(Get2(pzFace, "K", &bFound), "a\nb");
}

TEST_F(ElementPropertyTest, KeysOfTwentyBytesAndLongValues)
{
    const KxmElementPtr pzFace(m_zBrep.pzFace);
    const std::string str20(20, 'K');
    const std::string str21(21, 'K');
    bool bSet = false;
    MogSetElementProperty(pzFace, str20.c_str(), "v", &bSet, nullptr);
    bool bFound = false;
    EXPECT_EQ(Get(pzFace, str20.c_str(), &bFound), "v");
    ExpectFailure([&] { MogSetElementProperty(pzFace, str21.c_str(), "v", &bSet, nullptr); }, "Too long key",
                  "MogSetElementProperty");
    ExpectFailure([&] { Get(pzFace, str21.c_str(), &bFound); }, "invalid key pointer", "MogGetElementProperty");
    ExpectFailure([&] { MogGetElementProperty(pzFace, "K", nullptr, &bFound); }, "invalid label pointer",
                  "MogGetElementProperty");
    ExpectFailure([&] { MogGetElementProperty2(pzFace, "K", nullptr, &bFound); }, "invalid label pointer",
                  "MogGetElementProperty2");
    ExpectFailure([&] { MogSetElementProperty2(pzFace, "K", nullptr, &bSet, nullptr); }, "invalid key pointer",
                  "MogSetElementProperty2");
    std::vector<KxmSmartPtr<KxmAttribute>> vec;
    ExpectFailure([&] { MogGetElmRelatedAttribute(KxmElementPtr(), AX_NOTE, &vec); }, "!pzElement.IsNull()",
                  "MogGetElmRelatedAttribute");
    ExpectFailure([&] { MogGetElmRelatedAttribute(pzFace, AX_NOTE, nullptr); }, "pzAttributeArray != NULL",
                  "MogGetElmRelatedAttribute");

    // A value longer than the label buffer is cut, never written past it.
    const std::string strLong(400, 'x');
    MogSetElementProperty(pzFace, "LONG", strLong.c_str(), &bSet, nullptr);
    char ac[MOG_ELEMENT_PROPERTY_LABEL_SIZE + 8];
    std::memset(ac, '#', sizeof ac);
    MogGetElementProperty(pzFace, "LONG", ac, &bFound);
    EXPECT_EQ(std::strlen(ac), 259u);
    EXPECT_EQ(ac[MOG_ELEMENT_PROPERTY_LABEL_SIZE], '#');
    EXPECT_EQ(Get2(pzFace, "LONG", &bFound), strLong);
}

using PartPropertyTest = AttributeFunctionTest;

TEST_F(PartPropertyTest, PartPropertiesLiveOnComponents)
{
    const KxmElementPtr pzPart(m_pzPart);
    bool bSet = true;
    KxmSmartPtr<KxmAttribute> pzAttr;
    MogSetPartNumberProperty(pzPart, "4711  ", &bSet, &pzAttr);
    EXPECT_FALSE(bSet);
    ASSERT_FALSE(pzAttr.IsNull());
    // A part's note goes to the model's own component.
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);
    char ac[MOG_PART_PROPERTY_VALUE_SIZE];
    bool bExist = false;
    MogGetPartNumberProperty(pzPart, ac, &bExist);
    EXPECT_TRUE(bExist);
    // Cut and without the trailing blanks.
    EXPECT_STREQ(ac, "4711");
    MogGetPartNameProperty(pzPart, ac, &bExist);
    EXPECT_FALSE(bExist);

    MogSetDescription(pzPart, "one\ntwo", &bSet);
    char* acText = nullptr;
    MogGetDescription(pzPart, &acText, &bExist);
    EXPECT_TRUE(bExist);
    EXPECT_STREQ(acText, "one\ntwo");
    MogFreeMemory(&acText);

    // Values over 259 bytes come back cut to 259 bytes.
    const std::string strLong(300, 'm');
    MogSetMaterialProperty(pzPart, strLong.c_str(), &bSet);
    MogGetMaterialProperty(pzPart, ac, &bExist);
    EXPECT_EQ(std::strlen(ac), 259u);
}

TEST_F(PartPropertyTest, TheModelComponentTakesThreeAndOtherElementsNone)
{
    const KxmElementPtr pzModel(m_pzModelComp);
    bool bSet = true;
    KxmSmartPtr<KxmAttribute> pzAttr;
    MogSetNativeFileName(pzModel, "model.x", &bSet, &pzAttr);
    ASSERT_FALSE(pzAttr.IsNull());
    char ac[MOG_PART_PROPERTY_VALUE_SIZE];
    bool bExist = false;
    MogGetNativeFileName(pzModel, ac, &bExist);
    EXPECT_TRUE(bExist);
    EXPECT_STREQ(ac, "model.x");
    MogSetTargetFileName(pzModel, "t", &bSet);
    MogSetDescription(pzModel, "d", &bSet);
    // The model's notes relate to no element, so they are what it lists.
    std::vector<KxmSmartPtr<KxmAttribute>> vec;
    MogGetElmRelatedAttribute(pzModel, AX_NOTE, &vec);
    EXPECT_EQ(vec.size(), 3u);

    const KxmElementPtr pzFace(m_zBrep.pzFace);
    const std::vector<std::pair<const char*, std::function<void(const KxmElementPtr&)>>> vCases = {
        {"MogSetPartNumberProperty", [&](const KxmElementPtr& p) { MogSetPartNumberProperty(p, "1", &bSet); }},
        {"MogGetBinName", [&](const KxmElementPtr& p) { MogGetBinName(p, ac, &bExist); }},
        {"MogGetChangeHistory",
         [&](const KxmElementPtr& p) {
             char* acText = nullptr;
             MogGetChangeHistory(p, &acText, &bExist);
         }},
        {"MogSetPartVersionProperty", [&](const KxmElementPtr& p) { MogSetPartVersionProperty(p, "1", &bSet); }},
    };
    for (const auto& c : vCases) {
        SCOPED_TRACE(c.first);
        ExpectFailure([&] { c.second(pzModel); }, "Illegal element to attach part_property", c.first);
        ExpectFailure([&] { c.second(pzFace); }, "Illegal element to attach part_property", c.first);
    }
    ExpectFailure([&] { MogGetPartLayer(pzFace, ac, nullptr); }, "pbExist != NULL", "MogGetPartLayer");
    ExpectFailure([&] { MogSetPartLayer(KxmElementPtr(), "x", &bSet); },
                  "!pzElement.IsNull() && pbAlreadySet != NULL", "MogSetPartLayer");
}

} // namespace
} // namespace attr_test
} // namespace mox
