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

// Reads through the fixed-size buffer form. The buffer is not initialised here, so the returned
// text relies on the getter writing an empty string for a missing key.
std::string Get(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, bool* pbFound)
{
    char ac[MOG_ELEMENT_PROPERTY_LABEL_SIZE];
    MogGetElementProperty(pzElement, acKey, ac, pbFound);
    return ac;
}

// Reads through the allocating form. "<null>" stands for a null pointer, so a missing key can be
// told from a stored empty string. The text is copied before the memory is freed.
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
    // Starts as true so that the check below proves the setter wrote false.
    bool bSet = true;
    KxmSmartPtr<KxmAttribute> pzAttr;
    MogSetElementProperty(pzFace, "COLOR_NAME", "red", &bSet, &pzAttr);
    EXPECT_FALSE(bSet);
    ASSERT_FALSE(pzAttr.IsNull());
    EXPECT_EQ(pzAttr->GetAttributeType(), AX_NOTE);
    // The new note is related to the face and to nothing else.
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
    // The note that holds the conflicting value is handed out, so the caller can inspect it.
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
    // The text splits at each "\n", and the one at the end leaves an empty third line.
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
    // Joining the three lines with "\n" gives the original text back, final line break included.
    // The buffer form stops at the first line.
    EXPECT_EQ(Get2(pzFace, "HISTORY", &bFound), "first\nsecond\n");
    EXPECT_TRUE(bFound);
    EXPECT_EQ(Get(pzFace, "HISTORY", &bFound), "first");
    // Any existing key counts as set, whatever the value.
    MogSetElementProperty2(pzFace, "HISTORY", "first\nsecond\n", &bSet, nullptr);
    // The text is identical, yet the flag is true: unlike MogSetElementProperty, this setter does
    // not compare values.
    EXPECT_TRUE(bSet);
}

TEST_F(ElementPropertyTest, TheFirstRelatedNoteAnswers)
{
    const KxmElementPtr pzFace(m_zBrep.pzFace);
    bool bSet = false;
    MogSetElementProperty2(pzFace, "K", "a\nb", &bSet, nullptr);
    // A second note with the same key, made directly.
    KxmSmartPtr<KxmAttribute> pzSecond;
    // The setters refuse a key that is already there, so the duplicate has to be built by hand.
    MogCreateAttributeWithRelElm(AX_NOTE, 1, &pzFace, m_pzSession, &pzSecond);
    MogAddNoteProperty(pzSecond, "K", "c");
    // One entry before the call plus two related notes make three, so pzSecond appears at index 0
    // and again at index 2.
    std::vector<KxmSmartPtr<KxmAttribute>> vec{pzSecond};
    MogGetElmRelatedAttribute(pzFace, AX_NOTE, &vec);
    // Appended after what the vector held, in relation order.
    ASSERT_EQ(vec.size(), 3u);
    EXPECT_EQ(vec[2], pzSecond);
    bool bFound = false;
    // Both forms take the note that was related first; "c" from the second note is neither
    // returned nor joined to the lines.
    EXPECT_EQ(Get(pzFace, "K", &bFound), "a");
    EXPECT_EQ(Get2(pzFace, "K", &bFound), "a\nb");
}

TEST_F(ElementPropertyTest, KeysOfTwentyBytesAndLongValues)
{
    const KxmElementPtr pzFace(m_zBrep.pzFace);
    // The two lengths on either side of the key limit.
    const std::string str20(20, 'K');
    const std::string str21(21, 'K');
    bool bSet = false;
    MogSetElementProperty(pzFace, str20.c_str(), "v", &bSet, nullptr);
    bool bFound = false;
    EXPECT_EQ(Get(pzFace, str20.c_str(), &bFound), "v");
    ExpectFailure([&] { MogSetElementProperty(pzFace, str21.c_str(), "v", &bSet, nullptr); }, "Too long key",
                  "MogSetElementProperty");
    // The getter answers a key that is too long with "invalid key pointer", whereas the setter has
    // a message of its own for it.
    ExpectFailure([&] { Get(pzFace, str21.c_str(), &bFound); }, "invalid key pointer", "MogGetElementProperty");
    ExpectFailure([&] { MogGetElementProperty(pzFace, "K", nullptr, &bFound); }, "invalid label pointer",
                  "MogGetElementProperty");
    ExpectFailure([&] { MogGetElementProperty2(pzFace, "K", nullptr, &bFound); }, "invalid label pointer",
                  "MogGetElementProperty2");
    // The null argument is the text, not the key: the setters use one message for key, text and
    // flag.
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
    // Eight spare bytes follow the label and are filled with '#', so the byte right after the
    // label keeps its mark only if the getter stops in time.
    char ac[MOG_ELEMENT_PROPERTY_LABEL_SIZE + 8];
    std::memset(ac, '#', sizeof ac);
    MogGetElementProperty(pzFace, "LONG", ac, &bFound);
    EXPECT_EQ(std::strlen(ac), 259u);
    EXPECT_EQ(ac[MOG_ELEMENT_PROPERTY_LABEL_SIZE], '#');
    // The stored value is whole; the cut belongs to the buffer form.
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
    // The name was never set, so having a number on the same part must not make it exist.
    MogGetPartNameProperty(pzPart, ac, &bExist);
    EXPECT_FALSE(bExist);

    // The description keeps its lines, and its getter allocates the text, which the caller has to
    // free.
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
    // Each of the three setters made a note of its own instead of adding to an existing one.
    MogGetElmRelatedAttribute(pzModel, AX_NOTE, &vec);
    EXPECT_EQ(vec.size(), 3u);

    const KxmElementPtr pzFace(m_zBrep.pzFace);
    // Each call is paired with its function name, because ExpectFailure also checks which function
    // reported the error. The lambdas share the outputs above by reference.
    const std::vector<std::pair<const char*, std::function<void(const KxmElementPtr&)>>> vCases = {
        {"MogSetPartNumberProperty", [&](const KxmElementPtr& p) { MogSetPartNumberProperty(p, "1", &bSet); }},
        {"MogGetBinName", [&](const KxmElementPtr& p) { MogGetBinName(p, ac, &bExist); }},
        {"MogGetChangeHistory",
         [&](const KxmElementPtr& p) {
             // The call is expected to throw, so there is no text to free.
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
    // The face would be refused as well, so this message shows that the null check comes before
    // the element check.
    ExpectFailure([&] { MogGetPartLayer(pzFace, ac, nullptr); }, "pbExist != NULL", "MogGetPartLayer");
    ExpectFailure([&] { MogSetPartLayer(KxmElementPtr(), "x", &bSet); },
                  "!pzElement.IsNull() && pbAlreadySet != NULL", "MogSetPartLayer");
}

// Each getter reads its own key from what its setter wrote, and only the
// two that any component may carry answer on the model's own component.
TEST_F(PartPropertyTest, EachGetterReadsItsOwnKey)
{
    using BufferGet = void (*)(const KxmSmartPtr<KxmElement>&, char*, bool*);
    using TextGet = void (*)(const KxmSmartPtr<KxmElement>&, char**, bool*);
    using Set = void (*)(const KxmSmartPtr<KxmElement>&, const char*, bool*, KxmSmartPtr<KxmAttribute>*);
    // One row per getter. Exactly one of pfBuffer and pfText is set, which selects how the value
    // is read. bAnyComponent marks the rows that also work on the model's own component; the
    // others must throw there.
    struct Case {
        const char* acGetter;
        BufferGet pfBuffer;
        TextGet pfText;
        Set pfSet;
        const char* acKey;
        bool bAnyComponent;
    };
    const Case aCase[] = {
        {"MogGetBinName", MogGetBinName, nullptr, MogSetBinName, "BIN_NAME", false},
        {"MogGetChangeHistory", nullptr, MogGetChangeHistory, MogSetChangeHistory, "CHANGE_HISTORY", false},
        {"MogGetConfigName", MogGetConfigName, nullptr, MogSetConfigName, "CONFIG_NAME", false},
        {"MogGetDescription", nullptr, MogGetDescription, MogSetDescription, "DESCRIPTION", true},
        {"MogGetMaterialProperty", MogGetMaterialProperty, nullptr, MogSetMaterialProperty, "MATERIAL", false},
        {"MogGetNativeFileName", MogGetNativeFileName, nullptr, MogSetNativeFileName, "NFNAME", true},
        {"MogGetPartComment", MogGetPartComment, nullptr, MogSetPartComment, "PART_COMMENT", false},
        {"MogGetPartDefinition", MogGetPartDefinition, nullptr, MogSetPartDefinition, "PART_DEFINITION", false},
        {"MogGetPartLayer", MogGetPartLayer, nullptr, MogSetPartLayer, "PART_LAYER", false},
        {"MogGetPartNameProperty", MogGetPartNameProperty, nullptr, MogSetPartNameProperty, "PART_NAME", false},
        {"MogGetPartNumberProperty", MogGetPartNumberProperty, nullptr, MogSetPartNumberProperty, "PART_NUMBER",
         false},
        {"MogGetPartRevisionProperty", MogGetPartRevisionProperty, nullptr, MogSetPartRevisionProperty,
         "PART_REVISION", false},
        {"MogGetPartSource", MogGetPartSource, nullptr, MogSetPartSource, "PART_SOURCE", false},
        {"MogGetPartVersionProperty", MogGetPartVersionProperty, nullptr, MogSetPartVersionProperty, "PART_VERSION",
         false},
    };
    const KxmElementPtr pzPart(m_pzPart);
    const KxmElementPtr pzModel(m_pzModelComp);
    // Reads one getter: the value, or "<none>" when it does not exist.
    auto zRead = [](const Case& c, const KxmElementPtr& pz) {
        // Starts as true, so a missing property has to be reported by the getter itself.
        bool bExist = true;
        std::string str;
        if (c.pfBuffer != nullptr) {
            char ac[MOG_PART_PROPERTY_VALUE_SIZE];
            // A non-zero fill, so an empty result shows that the getter wrote the terminator.
            std::memset(ac, '#', sizeof ac);
            c.pfBuffer(pz, ac, &bExist);
            str = ac;
        } else {
            char* acText = nullptr;
            c.pfText(pz, &acText, &bExist);
            str = acText != nullptr ? acText : "<null>";
            MogFreeMemory(&acText);
        }
        return bExist ? str : (str.empty() || str == "<null>" ? std::string("<none>") : "<stale " + str + ">");
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acGetter);
        EXPECT_EQ(zRead(c, pzPart), "<none>");
        bool bSet = true;
        // The key doubles as the value, so a getter that reads another row's key returns a visibly
        // wrong name. The null is spelled out because default arguments do not apply to calls
        // through a function pointer.
        c.pfSet(pzPart, c.acKey, &bSet, nullptr);
        EXPECT_FALSE(bSet);
        // The getter's own key, also through the element properties.
        bool bFound = false;
        EXPECT_EQ(Get(pzPart, c.acKey, &bFound), c.acKey);
        EXPECT_TRUE(bFound);
        if (c.bAnyComponent) {
            // The part has its value by now, yet the model's own component still has none: the two
            // are looked up separately.
            EXPECT_EQ(zRead(c, pzModel), "<none>");
            c.pfSet(pzModel, "model", &bSet, nullptr);
            EXPECT_EQ(zRead(c, pzModel), "model");
        } else {
            ExpectFailure([&] { zRead(c, pzModel); }, "Illegal element to attach part_property", c.acGetter);
        }
    }
    // Every key was written once, so each getter sees only its own.
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acGetter);
        // The first loop read the part before each write; here all keys are present, so a mix-up
        // between any two rows would show.
        EXPECT_EQ(zRead(c, pzPart), c.acKey);
    }
}

// A long value is cut at a character boundary and loses the blanks the
// cut leaves at its end.
TEST_F(PartPropertyTest, LongValuesAreCutWholeCharactersWithoutTrailingBlanks)
{
    // The character set mode is shared state, saved here and restored at the end. The loop uses
    // EXPECT rather than ASSERT, so a failed comparison still reaches the restoring line.
    const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    const KxmElementPtr pzPart(m_pzPart);
    // The euro sign, three bytes in UTF-8.
    const std::string strEuro = "\xE2\x82\xAC";
    // A fresh key per case: setters never overwrite.
    struct Case {
        const char* acName;
        std::string strValue;
        std::string strExpected;
        void (*pfSet)(const KxmSmartPtr<KxmElement>&, const char*, bool*, KxmSmartPtr<KxmAttribute>*);
        void (*pfGet)(const KxmSmartPtr<KxmElement>&, char*, bool*);
    };
    // The cut is at 259 bytes. In the third row the text up to "x" has 252 bytes and the blanks
    // run to 272, so the cut leaves seven blanks, and these are removed. In the first row the
    // character would end at 260 and is dropped whole.
    const Case aCase[] = {
        // 257 bytes, then a 3-byte character across the 259th byte.
        {"split character", std::string(257, 'a') + strEuro + "tail", std::string(257, 'a'), MogSetPartComment,
         MogGetPartComment},
        // 256 bytes, then a character that ends on the 259th byte.
        {"whole character", std::string(256, 'a') + strEuro + "tail", std::string(256, 'a') + strEuro,
         MogSetPartSource, MogGetPartSource},
        // Blanks that reach the cut are dropped, those inside stay.
        {"blanks at the cut", std::string(250, 'b') + " x" + std::string(20, ' ') + "y",
         std::string(250, 'b') + " x", MogSetPartLayer, MogGetPartLayer},
        {"trailing tab and blanks", "value \t  ", "value", MogSetBinName, MogGetBinName},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        bool bSet = true;
        c.pfSet(pzPart, c.strValue.c_str(), &bSet, nullptr);
        EXPECT_FALSE(bSet);
        char ac[MOG_PART_PROPERTY_VALUE_SIZE];
        bool bExist = false;
        c.pfGet(pzPart, ac, &bExist);
        EXPECT_TRUE(bExist);
        EXPECT_EQ(std::string(ac), c.strExpected);
    }
    KxuString::SetCurrentCharSetModeForVuqInternalUse(eMode);
}

} // namespace
} // namespace attr_test
} // namespace mox
