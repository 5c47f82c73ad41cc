/*
 * Checks user attributes from creation through reading to modification. The fixture offers two
 * views of the same attribute: the raw property list in stored order, and the values that the
 * getter returns. Comparing them shows how a type, key, value and subtype are laid out as
 * properties and how several value lines are joined again. Failure cases compare the expected
 * message and the name of the reporting function, and some tests build incomplete or shuffled
 * attributes by hand to try the getter and the modifier on them.
 */
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_attribute/MogCreateUserAttribute.h"
#include "mox_attribute/MogGetUserAttributeData.h"

namespace mox {
namespace attr_test {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class UserAttributeTest : public AttributeFunctionTest {
protected:
    // The pairs as stored, in memory form.
    static Pairs Stored(const KxmSmartPtr<KxmAttribute>& pzAttr)
    {
        // Order and repeated keys are kept, so a test can check the sequence of several USER_VALUE
        // lines.
        Pairs v;
        for (const auto& zProp : pzAttr->GetQox2PropertiesForMoxInternalUse()) {
            KxuString strKey = zProp.first;
            KxuString strValue = zProp.second;
            v.emplace_back(strKey.GetString(), strValue.GetString());
        }
        return v;
    }
    // iType starts outside the accepted range of 0 to 5, so a type that was not written shows up.
    // The bool fields tell a null result from an empty string.
    struct Data {
        int32_t iType = -99;
        std::string strKey;
        bool bValue = false;
        std::string strValue;
        bool bSubtype = false;
        std::string strSubtype;
    };
    // Copies the three strings before freeing them. The key is copied without a null test because
    // the getter throws "Not Found" when the key is missing; value and subtype may come back null.
    static Data Read(const KxmSmartPtr<KxmAttribute>& pzAttr)
    {
        Data z;
        char* pcKey = nullptr;
        char* pcValue = nullptr;
        char* pcSubtype = nullptr;
        MogGetUserAttributeData(pzAttr, &z.iType, &pcKey, &pcValue, &pcSubtype);
        z.strKey = pcKey;
        z.bValue = pcValue != nullptr;
        z.strValue = pcValue != nullptr ? pcValue : "";
        z.bSubtype = pcSubtype != nullptr;
        z.strSubtype = pcSubtype != nullptr ? pcSubtype : "";
        MogFreeMemory(&pcKey);
        MogFreeMemory(&pcValue);
        MogFreeMemory(&pcSubtype);
        return z;
    }
    KxmSmartPtr<KxmAttribute> Create(int32_t iType, const char* acKey, const char* acValue)
    {
        KxmSmartPtr<KxmAttribute> pzAttr;
        MogCreateUserAttribute(m_pzRep, iType, acKey, acValue, &pzAttr);
        return pzAttr;
    }
};

TEST_F(UserAttributeTest, DataAreStoredAsTypedPropertiesOneLinePerValueLine)
{
    KxmSmartPtr<KxmAttribute> pzAttr = Create(2, "Weight", "line one  \nline two\n");
    EXPECT_EQ(pzAttr->GetAttributeType(), 23);
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzRep);
    // The type is padded to eight characters, and the blanks after "line one" are dropped. The
    // final "\n" makes a third, empty line.
    EXPECT_EQ(Stored(pzAttr), (Pairs{{"USER_VALUE_TYPE", "       2"},
                                     {"USER_KEY", "Weight"},
                                     {"USER_VALUE", "line one"},
                                     {"USER_VALUE", "line two"},
                                     {"USER_VALUE", ""}}));
    const Data z = Read(pzAttr);
    EXPECT_EQ(z.iType, 2);
    EXPECT_EQ(z.strKey, "Weight");
    EXPECT_TRUE(z.bValue);
    EXPECT_EQ(z.strValue, "line one\nline two\n");
    EXPECT_FALSE(z.bSubtype);

    MogSetUserAttributeData(pzAttr, 0, "K2", nullptr, "sub");
    // Five properties plus a new type, key and subtype make eight; the null value adds no line.
    EXPECT_EQ(Stored(pzAttr).size(), 8u);
    EXPECT_EQ(Stored(pzAttr).back(), (std::pair<std::string, std::string>{"USER_SUBTYPE", "sub"}));
    // The first value type and key win.
    EXPECT_EQ(Read(pzAttr).iType, 2);
    EXPECT_EQ(Read(pzAttr).strSubtype, "sub");
}

TEST_F(UserAttributeTest, ValueTypeThreeStoresABooleanAndNoValueStoresNoLine)
{
    // For type 3 the text "0" reads back as "0", while "abc" and the empty text become "1".
    struct Case {
        const char* acValue;
        const char* acRead;
    } aCases[] = {{"abc", "1"}, {"", "1"}, {"0", "0"}, {"1", "1"}};
    for (const Case& c : aCases) {
        const Data z = Read(Create(3, "B", c.acValue));
        EXPECT_EQ(z.strValue, c.acRead) << c.acValue;
    }
    // A null value differs from an empty one: it stores no USER_VALUE, and the getter returns
    // null.
    KxmSmartPtr<KxmAttribute> pzAttr = Create(0, "Empty", nullptr);
    EXPECT_EQ(Stored(pzAttr), (Pairs{{"USER_VALUE_TYPE", "       0"}, {"USER_KEY", "Empty"}}));
    EXPECT_FALSE(Read(pzAttr).bValue);
}

TEST_F(UserAttributeTest, BadCreationInputCreatesNothing)
{
    const int32_t nBefore = m_pzRep->GetAllAttributeOfType(23, nullptr);
    // The nearest values on each side of the accepted range.
    for (int32_t iType : {6, -1})
        ExpectFailure([&] { Create(iType, "K", "v"); }, "iType >= 0 && iType <= 5", "MogCreateUserAttribute");
    ExpectFailure([&] { Create(1, nullptr, "v"); }, "acKey != NULL", "st_CreateUserAttribute");
    EXPECT_EQ(m_pzRep->GetAllAttributeOfType(23, nullptr), nBefore);
}

TEST_F(UserAttributeTest, ReadingNeedsAUserAttributeWithTypeAndKey)
{
    KxmSmartPtr<KxmAttribute> pzNote;
    MogCreateAttribute(AX_NOTE, m_pzRep, &pzNote);
    int32_t iType = 0;
    ExpectFailure([&] { MogGetUserAttributeData(pzNote, &iType, nullptr, nullptr, nullptr); },
                  "This attribute is not USER_ATTR", "MogGetUserAttributeData");
    ExpectFailure([&] { MogGetUserAttributeData(KxmSmartPtr<KxmAttribute>(), nullptr, nullptr, nullptr); },
                  "This attribute is not USER_ATTR", "MogGetUserAttributeData");

    KxmSmartPtr<KxmAttribute> pzBare;
    MogCreateAttribute(23, m_pzRep, &pzBare);
    MogAddAttributeProperty(pzBare, "USER_KEY", "K", 1);
    // The short form always needs the value type; the full one only when asked.
    ExpectFailure([&] { MogGetUserAttributeData(pzBare, nullptr, nullptr, nullptr); }, "Not Found",
                  "MogGetUserAttributeData");
    // A non-null start value shows that the getter overwrites the pointer without using what it
    // held.
    char* pcKey = reinterpret_cast<char*>(&iType);
    MogGetUserAttributeData(pzBare, nullptr, &pcKey, nullptr, nullptr);
    EXPECT_STREQ(pcKey, "K");
    MogFreeMemory(&pcKey);

    KxmSmartPtr<KxmAttribute> pzNoKey;
    MogCreateAttribute(23, m_pzRep, &pzNoKey);
    MogAddAttributeProperty(pzNoKey, "USER_VALUE_TYPE", "1", 0);
    pcKey = reinterpret_cast<char*>(&iType);
    ExpectFailure([&] { MogGetUserAttributeData(pzNoKey, nullptr, &pcKey, nullptr, nullptr); }, "Not Found",
                  "MogGetUserAttributeData");
    // Even on failure the getter has cleared the output; otherwise the pointer would still hold
    // the address of iType.
    EXPECT_EQ(pcKey, nullptr);
    // The short form asks for no key, so the missing one does not matter.
    MogGetUserAttributeData(pzNoKey, &iType, nullptr, nullptr);
    EXPECT_EQ(iType, 1);
}

TEST_F(UserAttributeTest, ModifyKeepsWhatIsNotGivenAndRestoresTheStandardOrder)
{
    KxmSmartPtr<KxmAttribute> pzAttr;
    MogCreateAttribute(23, m_pzRep, &pzAttr);
    // Added out of order on purpose, with the two values apart, so that the reordering below can
    // be seen.
    MogAddAttributeProperty(pzAttr, "USER_SUBTYPE", "sub", 1);
    MogAddAttributeProperty(pzAttr, "USER_VALUE", "b", 1);
    MogAddAttributeProperty(pzAttr, "USER_KEY", "old", 1);
    MogAddAttributeProperty(pzAttr, "USER_VALUE_TYPE", "4", 0);
    MogAddAttributeProperty(pzAttr, "USER_VALUE", "c", 1);

    // -1 keeps the type, and a null value or subtype keeps what is stored. The values "b" and "c"
    // stay in their relative order.
    MogModifyUserAttributeData(pzAttr, "new", -1, nullptr, nullptr);
    EXPECT_EQ(Stored(pzAttr), (Pairs{{"USER_VALUE_TYPE", "       4"},
                                     {"USER_KEY", "new"},
                                     {"USER_VALUE", "b"},
                                     {"USER_VALUE", "c"},
                                     {"USER_SUBTYPE", "sub"}}));
    // The two new lines replace both old values instead of being added to them, and the null key
    // keeps "new".
    MogModifyUserAttributeData(pzAttr, nullptr, 5, "x\ny", "s2");
    const Data z = Read(pzAttr);
    EXPECT_EQ(z.iType, 5);
    EXPECT_EQ(z.strKey, "new");
    EXPECT_EQ(z.strValue, "x\ny");
    EXPECT_EQ(z.strSubtype, "s2");

    ExpectFailure([&] { MogModifyUserAttributeData(KxmSmartPtr<KxmAttribute>(), "k", 1, "v", nullptr); },
                  "!pzUserAttr.IsNull()", "MogModifyUserAttributeData");
    KxmSmartPtr<KxmAttribute> pzNote;
    MogCreateAttribute(AX_NOTE, m_pzRep, &pzNote);
    ExpectFailure([&] { MogModifyUserAttributeData(pzNote, "k", 1, "v", nullptr); },
                  "This attribute is not USER_ATTR", "MogModifyUserAttributeData");
}

TEST_F(UserAttributeTest, ModelUserAttributesLiveInTheModelComponent)
{
    KxmSmartPtr<KxmAttribute> pzAttr;
    MogCreateModelUserAttribute(m_pzRep, 1, "OnRep", "v", &pzAttr);
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);
    // The attribute is related to the part, not to the representation that was passed in.
    EXPECT_EQ(RelElems(pzAttr), std::vector<const KxmObject*>{m_pzPart.Get()});

    MogCreateModelUserAttribute(m_pzModelComp, 1, "OnModel", "v", &pzAttr);
    EXPECT_EQ(pzAttr->GetElementOwner(), m_pzModelComp);
    EXPECT_TRUE(RelElems(pzAttr).empty());
    EXPECT_EQ(Read(pzAttr).strKey, "OnModel");

    ExpectFailure([&] { MogCreateModelUserAttribute(m_zBrep.pzFace, 1, "K", "v", nullptr); },
                  "Illegal element to attach model user attribute", "MogCreateModelUserAttribute");
    // A component that is not the model's own fails an assertion, not the element type message
    // used for the face.
    ExpectFailure([&] { MogCreateModelUserAttribute(m_pzPart, 1, "K", "v", nullptr); },
                  "pzComp->GetModelSession()->IsModelComponentForMoxInternalUse(pzComp)",
                  "MogCreateModelUserAttribute");
    // A representation outside any component has no owner to attach to.
    ExpectFailure([&] { MogCreateModelUserAttribute(Make<KxmCompRep>(), 1, "K", "v", nullptr); },
                  "!bAttachedElemNotExist && !bAttrIsLinked", "MogCreateModelUserAttribute");
}

} // namespace

} // namespace attr_test
} // namespace mox
