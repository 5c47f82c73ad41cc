// Feature groups on a cube body: creation, the forest of groups, names,
// types and texts, and the display fields that mirror material colours.
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelEventListener.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuException.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using axtest::BrepObjectOf;

// Copies the n entries before the array is released, so a test can compare by value and still give
// back what the call allocated. A null array gives an empty vector whatever n says. n has to be
// the count from the same call that handed out the array.
template <class T>
std::vector<T> TakeArray(T* ap, int n)
{
    std::vector<T> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    // ax_free takes the address of a void pointer, so a local copy is passed. The caller's own
    // variable is not touched and must not be read or freed again afterwards.
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// Same ownership rule as TakeArray. A null text turns into "<null>", because building a
// std::string from null is undefined, and because the marker keeps a missing text apart from the
// empty one an unnamed group has.
std::string TakeText(char* ac)
{
    std::string str = ac != nullptr ? ac : "<null>";
    void* pv = ac;
    ax_free(&pv);
    return str;
}

// The braces zero every value first, so the entries a plain RGB colour does not use are zero and
// not leftovers from the stack.
mox::MogMaterialColor Rgb(double r, double g, double b)
{
    mox::MogMaterialColor z{};
    z.nType = mox::MATERIAL_COLOR_RGB;
    z.adValue[0] = r;
    z.adValue[1] = g;
    z.adValue[2] = b;
    return z;
}

// The fourth value is opacity from 0 to 1, the reverse of the percent transparency in the fill
// row: alpha 0.8 there becomes 20. The type has to be set again, since Rgb marks the colour as
// having no alpha.
mox::MogMaterialColor Rgba(double r, double g, double b, double a)
{
    mox::MogMaterialColor z = Rgb(r, g, b);
    z.nType = mox::MATERIAL_COLOR_RGBA;
    z.adValue[3] = a;
    return z;
}

// Colour ids of RGB colours in whole percent: 100 + r * 10201 + g * 101 + b.
constexpr int kRed = 100 + 100 * 10201;          // 1020200
// The weights 10201 = 101 * 101, 101 and 1 give each channel its own range of 0 to 100, so no two
// colours share an id. White comes to 100 + 1020100 + 10100 + 100 = 1030400, seven digits, which
// still leaves a blank in an 8-wide field.
constexpr int kAzure = 100 + 50 * 101 + 100;     // 5250: (0, 0.5, 1)

// GoogleTest builds a new fixture for each test, so groups and ids made in one test do not reach
// the next.
class FeatureGroupTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Body() const { return m_pzBody; }

    // Creates with id -1, so the owner picks the next id. It uses EXPECT because ASSERT cannot be
    // used in a function that returns a value; after a failed creation the test goes on and may
    // get a null group. An empty list is valid: with a count of 0 the child array may be null.
    AX_ELEMENT* NewGroup(int iType, std::vector<AX_ELEMENT*> vpzChild, const char* acName = nullptr)
    {
        AX_ELEMENT* pzGroup = nullptr;
        EXPECT_EQ(0, ax_CreateFeatureGroup(-1, Body(), iType, static_cast<int>(vpzChild.size()), vpzChild.data(),
                                           acName, &pzGroup));
        return pzGroup;
    }
    // Reads the stored text of a legacy row directly, blanks included, so tests can check the
    // exact field layout. "<absent>" separates a property that is not there from one holding an
    // empty text. For a key held twice it shows the first one.
    static std::string Property(AX_ELEMENT* pzAttr, const char* acKey)
    {
        char ac[256] = {0};
        int bFound = 0;
        EXPECT_EQ(0, ax_GetAttributeOnePropertyValue(pzAttr, acKey, sizeof ac, &bFound, ac));
        return bFound ? std::string(ac) : std::string("<absent>");
    }
    // Asks for the material colour itself and not through the feature group getters, which fall
    // back to the colour id in the row. Only this way can a test tell that the material colour was
    // really written or removed. *pz is overwritten even when no colour is found.
    static bool HasColor(AX_ELEMENT* pzGroup, const char* acKey, mox::MogMaterialColor* pz = nullptr)
    {
        mox::MogMaterialColor z{};
        int bFound = 0;
        EXPECT_EQ(0, ax_GetAttributeMaterialColor(pzGroup, mox::KxmPropertyKey(acKey), &z, &bFound));
        if (pz != nullptr)
            *pz = z;
        return bFound != 0;
    }
    // A group attribute holding only the given legacy properties, as a file
    // that lost or spoilt some may give it.
    AX_ELEMENT* RawGroup(const std::vector<std::pair<const char*, const char*>>& vProperty)
    {
        // Uses the plain attribute creator, since ax_CreateFeatureGroup would add the type, the
        // name and all four display rows, and the tests need groups where some of these are
        // missing or malformed.
        AX_ELEMENT* pzGroup = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(m_iRawId++, AX_ATTR_FEATURE_GROUP, m_pzBody, &pzGroup));
        // Adding does not replace, so a key listed twice ends up twice on the attribute. A list of
        // pairs allows that where a map would merge them.
        for (const auto& z : vProperty)
            EXPECT_EQ(0, ax_AddAttributeProperty(pzGroup, z.first, z.second, 1));
        return pzGroup;
    }
    // Goes up by one per raw group, so that several of them in one test get different ids. It
    // starts well above the fixed ids 41, 300 and 301 used elsewhere in these tests.
    int m_iRawId = 500;
    QrvErrorLogScope m_zErrors;
};

TEST_F(FeatureGroupTest, ANewGroupHoldsItsTypeNameAndUnsetDisplayRows)
{
    AX_ELEMENT* pzGroup = NewGroup(16, {m_zCube.vFace[0], m_zCube.vFace[3]});
    ASSERT_NE(nullptr, pzGroup);
    // "%8ld" pads to eight places: 16 becomes six blanks and two digits, and -1 likewise six
    // blanks and two characters.
    EXPECT_EQ("      16", Property(pzGroup, "FE_TYPE"));
    // The null name is stored as an empty property; had it been left out, this would read
    // "<absent>".
    EXPECT_EQ("", Property(pzGroup, "FE_NAME"));
    EXPECT_EQ("      -1      -1      -1", Property(pzGroup, "FE_DISP_GEN"));
    EXPECT_EQ("      -1      -1      -1      -1      -1", Property(pzGroup, "FE_DISP_FILL"));
    EXPECT_EQ("      -1      -1      -1", Property(pzGroup, "FE_DISP_CRV"));
    EXPECT_EQ("      -1      -1", Property(pzGroup, "FE_DISP_PNT"));

    int n = -1;
    char* acType = nullptr;
    AX_ELEMENT** apz = nullptr;
    // The type codes and the elements are parallel arrays of the same length, each allocated
    // separately, so each has to be freed.
    ASSERT_EQ(0, ax_GetFeatureGroupChildren(pzGroup, &n, &acType, &apz));
    ASSERT_EQ(2, n);
    EXPECT_EQ((std::vector<char>{AX_TYPE_FACE, AX_TYPE_FACE}), TakeArray(acType, n));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[0], m_zCube.vFace[3]}), TakeArray(apz, n));

    int iType = 0;
    ASSERT_EQ(0, ax_GetFeatureGroupType(pzGroup, &iType));
    EXPECT_EQ(16, iType);
    char* acName = nullptr;
    ASSERT_EQ(0, ax_GetFeatureGroupName(pzGroup, &acName));
    EXPECT_EQ("", TakeText(acName));
    // The count is the one output that is required; without it the call returns 1 even though no
    // array is asked for.
    EXPECT_EQ(1, ax_GetFeatureGroupChildren(pzGroup, nullptr, nullptr, nullptr));
}

TEST_F(FeatureGroupTest, GroupsOfGroupsFormAForest)
{
    AX_ELEMENT* pzChild = NewGroup(12, {m_zCube.vEdge[0], m_zCube.vVertex[0]}, "hole");
    // Groups are nested by handing an existing group over as a child, so the inner group has to be
    // created first.
    AX_ELEMENT* pzParent = NewGroup(2, {pzChild, m_zCube.vFace[1]}, "pocket");
    AX_ELEMENT* pzLone = NewGroup(20, {}, "plane");

    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllTopFeatureGroup(Body(), &n, &apz));
    // The inner group is missing here because it is a member of pzParent, while the group without
    // members counts as a top group. The order is that of creation.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzParent, pzLone}), TakeArray(apz, n));
    ASSERT_EQ(0, ax_GetElementParentFeatureGroup(pzChild, &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzParent}), TakeArray(apz, n));
    ASSERT_EQ(0, ax_GetElementParentFeatureGroup(m_zCube.vEdge[0], &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzChild}), TakeArray(apz, n));
    // Belonging to no group is not an error: the code is 0 and the count 0.
    ASSERT_EQ(0, ax_GetElementParentFeatureGroup(m_zCube.vEdge[1], &n, &apz));
    EXPECT_EQ(0, n);

    char* acType = nullptr;
    // The element array is left out to show that the types can be read alone. A group as member is
    // reported as an attribute.
    ASSERT_EQ(0, ax_GetFeatureGroupChildren(pzParent, &n, &acType, nullptr));
    EXPECT_EQ((std::vector<char>{AX_TYPE_ATTRIBUTE, AX_TYPE_FACE}), TakeArray(acType, n));

    // The same forest seen from the object model.
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(m_pzBody);
    ASSERT_EQ(0, q3_GetAllTopFeatureGroup(pzRep.Get(), &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzParent, pzLone}), TakeArray(apz, n));
    mox::KxmSmartPtr<mox::KxmAttribute> pzChildAttr = vuq::KelElementCast::GetQox3Attribute(pzChild);
    ASSERT_EQ(0, q3_GetElementParentFeatureGroup(pzChildAttr.Get(), &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzParent}), TakeArray(apz, n));
    mox::KxmElement** apzMember = nullptr;
    ASSERT_EQ(0, q3_GetFeatureGroupChildren(pzParent, &n, &apzMember));
    ASSERT_EQ(2, n);
    // Frees only the array of pointers; the elements it points to belong to the model and stay as
    // they are.
    std::vector<mox::KxmElement*> vMember = TakeArray(apzMember, n);
    EXPECT_EQ(pzChildAttr.Get(), vMember[0]);
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[1]).Get(), vMember[1]);
    ASSERT_EQ(0, q3_GetFeatureGroupChildren(pzLone, &n, &apzMember));
    EXPECT_EQ(0, n);
}

TEST_F(FeatureGroupTest, AnObjectModelGroupReadsLikeALegacyOne)
{
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(m_pzBody);
    mox::KxmObject* apzChild[] = {BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[2]).Get(),
                                  BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[5]).Get()};
    AX_ELEMENT* pzGroup = nullptr;
    ASSERT_EQ(0, q3_CreateFeatureGroup(pzRep.Get(), 14, 2, apzChild, "rib", &pzGroup));
    ASSERT_NE(nullptr, pzGroup);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    // Reads through the legacy functions what the object-model creator wrote: both work on the
    // same attribute, and the child order survives the change of interface.
    ASSERT_EQ(0, ax_GetFeatureGroupChildren(pzGroup, &n, nullptr, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[2], m_zCube.vFace[5]}), TakeArray(apz, n));
    EXPECT_EQ("      14", Property(pzGroup, "FE_TYPE"));
    char* acName = nullptr;
    ASSERT_EQ(0, ax_GetFeatureGroupName(pzGroup, &acName));
    EXPECT_EQ("rib", TakeText(acName));
    EXPECT_EQ(99, q3_CreateFeatureGroup(nullptr, 14, 0, nullptr, nullptr, &pzGroup));
}

TEST_F(FeatureGroupTest, CreationRefusesMissingChildrenAndTakesTheNextId)
{
    AX_ELEMENT* pzGroup = nullptr;
    // One child is announced but no array given. This is refused before anything is created, so
    // the output stays null.
    EXPECT_EQ(1, ax_CreateFeatureGroup(-1, Body(), 2, 1, nullptr, nullptr, &pzGroup));
    EXPECT_EQ(nullptr, pzGroup);
    AX_ELEMENT* pzOther = nullptr;
    // An attribute of another type, placed at 41 to show that the next id is taken over all
    // attributes of the owner and not just the groups: 41 + 1 = 42.
    ASSERT_EQ(0, ax_CreateAttribute(41, 6, m_pzBody, &pzOther));
    pzGroup = NewGroup(2, {});
    EXPECT_EQ(42, axtest::BrepIdOf(pzGroup));
    // An id of 0 or more is used as given, even when it lies below the largest one.
    ASSERT_EQ(0, ax_CreateFeatureGroup(7, Body(), 2, 0, nullptr, nullptr, &pzGroup));
    EXPECT_EQ(7, axtest::BrepIdOf(pzGroup));
}

// Throws on the Nth change of a feature-group attribute: the object model
// refusing a write part-way through.
class RefuseNthGroupChange : public mox::KxmModelEventListener {
public:
    // Runs before the change is made, so throwing here leaves the property unwritten. Changes to
    // other objects, and to attributes that are not feature groups, are passed over and not
    // counted.
    void OnObjectPreChange(mox::KxmObject* pObject) override
    {
        auto* pAttr = dynamic_cast<mox::KxmAttribute*>(pObject);
        if (pAttr == nullptr || pAttr->GetAttributeType() != AX_ATTR_FEATURE_GROUP)
            return;
        // Compares for equality, so exactly one change is refused and later ones go through. With
        // m_nRefuse at -1 the count, which starts at 0 and rises, never matches, and the listener
        // only counts.
        if (++m_nSeen == m_nRefuse)
            KXU_THROW("refused");
    }
    int m_nSeen = 0;
    int m_nRefuse = -1;
};

// A property that cannot be written leaves the group, attached and handed
// out, and the creator says which property failed.
TEST_F(FeatureGroupTest, AFailedPropertyWriteKeepsTheGroupAndReportsIt)
{
    RefuseNthGroupChange zListener;
    m_pzSession->GetModelEventDispatcher().AddListener(&zListener);
    // A trial run that measures how many group changes one creation makes, so the test does not
    // depend on a fixed number. It has one child, like the creation that is to fail, so the two
    // counts agree.
    NewGroup(2, {m_zCube.vFace[0]});
    const int nChanges = zListener.m_nSeen;
    ASSERT_GT(nChanges, 0);

    // The last change of a creation is the point row.
    zListener.m_nSeen = 0;
    zListener.m_nRefuse = nChanges;
    AX_ELEMENT* pzGroup = nullptr;
    const int iRc = ax_CreateFeatureGroup(-1, Body(), 15, 1, &m_zCube.vFace[4], "boss", &pzGroup);
    // The return code is kept and checked later, so that the listener, a local object the
    // dispatcher still points to, is taken off before an assertion can leave the test.
    m_pzSession->GetModelEventDispatcher().RemoveListener(&zListener);
    // 32 stands for a display row other than "FE_DISP_GEN"; the type and the name were written
    // earlier and remain.
    EXPECT_EQ(32, iRc);
    ASSERT_NE(nullptr, pzGroup);
    EXPECT_EQ("      15", Property(pzGroup, "FE_TYPE"));
    EXPECT_EQ("boss", Property(pzGroup, "FE_NAME"));
    EXPECT_EQ("<absent>", Property(pzGroup, "FE_DISP_PNT"));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // Looks from the face to its groups, which shows that the failed write did not undo the
    // attachment.
    ASSERT_EQ(0, ax_GetElementParentFeatureGroup(m_zCube.vFace[4], &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzGroup}), TakeArray(apz, n));
}

TEST_F(FeatureGroupTest, NameTypeAndTexts)
{
    AX_ELEMENT* pzGroup = NewGroup(20, {m_zCube.vFace[0]}, "datum");
    ASSERT_EQ(0, ax_SetFeatureGroupName(pzGroup, "datum A"));
    char* ac = nullptr;
    ASSERT_EQ(0, ax_GetFeatureGroupName(pzGroup, &ac));
    EXPECT_EQ("datum A", TakeText(ac));

    // Texts absent until set; a null text takes them away again.
    char* acKept = reinterpret_cast<char*>(&ac);
    ac = acKept;
    EXPECT_EQ(-1, ax_GetFeatureGroupLayerText(pzGroup, &ac));
    EXPECT_EQ(acKept, ac);
    EXPECT_EQ(-1, ax_GetFeatureGroupUserDefinedTypeName(pzGroup, &ac));
    ASSERT_EQ(0, ax_SetFeatureGroupLayerText(pzGroup, "layer 7"));
    ASSERT_EQ(0, ax_SetFeatureGroupUserDefinedTypeName(pzGroup, "weld seam"));
    ASSERT_EQ(0, ax_GetFeatureGroupLayerText(pzGroup, &ac));
    EXPECT_EQ("layer 7", TakeText(ac));
    ASSERT_EQ(0, ax_GetFeatureGroupUserDefinedTypeName(pzGroup, &ac));
    EXPECT_EQ("weld seam", TakeText(ac));
    ASSERT_EQ(0, ax_SetFeatureGroupLayerText(pzGroup, nullptr));
    // TakeText has freed the text ac pointed to, so the marker is put back before the next read.
    ac = acKept;
    EXPECT_EQ(-1, ax_GetFeatureGroupLayerText(pzGroup, &ac));
    // A null output is an error, 99, and so differs from -1, which only says that the text is
    // absent.
    EXPECT_EQ(99, ax_GetFeatureGroupLayerText(pzGroup, nullptr));

    // Not a group; a name held twice; a type that is no number.
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(300, 6, m_pzBody, &pzNote));
    EXPECT_EQ(99, ax_SetFeatureGroupName(pzNote, "x"));
    // Adds a second "FE_NAME" beside the first. The getter then finds two values and gives 12, and
    // the setter refuses as well instead of choosing one of them.
    ASSERT_EQ(0, ax_AddAttributeProperty(pzGroup, "FE_NAME", "second", 1));
    EXPECT_EQ(12, ax_GetFeatureGroupName(pzGroup, &ac));
    EXPECT_EQ(99, ax_SetFeatureGroupName(pzGroup, "third"));
    AX_ELEMENT* pzBadType = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(301, AX_ATTR_FEATURE_GROUP, m_pzBody, &pzBadType));
    ASSERT_EQ(0, ax_AddAttributeProperty(pzBadType, "FE_TYPE", "plane", 1));
    int iType = 0;
    EXPECT_EQ(13, ax_GetFeatureGroupType(pzBadType, &iType));
    // The note gives 12 and not 13 because it has no "FE_TYPE" value at all; 13 needs a single
    // value that is no integer.
    EXPECT_EQ(12, ax_GetFeatureGroupType(pzNote, &iType));
    EXPECT_EQ(1, ax_GetFeatureGroupType(pzGroup, nullptr));
}

// Every colour slot through its own functions: a colour id written into
// the display field becomes the material colour and back, a material
// colour gives the field its nearest id, and removing clears both.
TEST_F(FeatureGroupTest, EachColourSlotKeepsFieldAndMaterialColourInStep)
{
    using GetField = int (*)(AX_ELEMENT*, int, int*);
    using SetField = int (*)(AX_ELEMENT*, int, int);
    using GetColor = int (*)(AX_ELEMENT*, mox::MogMaterialColor*, int*);
    using SetColor = int (*)(AX_ELEMENT*, const mox::MogMaterialColor*);
    using GetRgb = int (*)(AX_ELEMENT*, double*, int*);
    using Remove = int (*)(AX_ELEMENT*);
    // One table row per colour family. As the families share their signatures, a single loop can
    // run the same checks on all four, and a function tied to the wrong key or field shows up
    // under its slot name.
    struct Slot {
        const char* acName;
        const char* acKey;      // material colour
        const char* acRow;      // legacy row
        int iField;             // colour id field of the row
        GetField pfGetField;
        SetField pfSetField;
        GetColor pfGetColor;
        SetColor pfSetColor;
        // An array parameter such as double adRgb[3] is a pointer to the compiler, which is why
        // the Rgb getters fit this type.
        GetRgb pfGetRgb;
        Remove pfRemove;
        // The whole row is compared, not just the one field, so a write that spills into a
        // neighbour is caught. This matters most for fill and fill curve, which share
        // "FE_DISP_FILL" at fields 0 and 4.
        const char* acRowRed;   // the row after writing kRed into the field
        const char* acRowAzure; // after setting the material colour (0, 0.5, 1)
    };
    const Slot aSlot[] = {
        {"curve", "$FeatureGroup/$CrvColor", "FE_DISP_CRV", 2, ax_GetFeatureGroupCrvDispAttr,
         ax_SetFeatureGroupCrvDispAttr, ax_GetFeatureGroupCrvMaterialColor, ax_SetFeatureGroupCrvMaterialColor,
         ax_GetFeatureGroupCrvMaterialColorRgb, ax_RemoveFeatureGroupCrvMaterialColor, "      -1      -1 1020200",
         "      -1      -1    5250"},
        {"fill", "$FeatureGroup/$FillColor", "FE_DISP_FILL", 0, ax_GetFeatureGroupFillDispAttr,
         ax_SetFeatureGroupFillDispAttr, ax_GetFeatureGroupFillMaterialColor, ax_SetFeatureGroupFillMaterialColor,
         ax_GetFeatureGroupFillMaterialColorRgb, ax_RemoveFeatureGroupFillMaterialColor,
         " 1020200      -1      -1      -1      -1", "    5250      -1      -1      -1      -1"},
        {"fill curve", "$FeatureGroup/$FillCrvColor", "FE_DISP_FILL", 4, ax_GetFeatureGroupFillDispAttr,
         ax_SetFeatureGroupFillDispAttr, ax_GetFeatureGroupFillCrvMaterialColor,
         ax_SetFeatureGroupFillCrvMaterialColor, ax_GetFeatureGroupFillCrvMaterialColorRgb,
         ax_RemoveFeatureGroupFillCrvMaterialColor, "      -1      -1      -1      -1 1020200",
         "      -1      -1      -1      -1    5250"},
        {"point", "$FeatureGroup/$PntColor", "FE_DISP_PNT", 1, ax_GetFeatureGroupPntDispAttr,
         ax_SetFeatureGroupPntDispAttr, ax_GetFeatureGroupPntMaterialColor, ax_SetFeatureGroupPntMaterialColor,
         ax_GetFeatureGroupPntMaterialColorRgb, ax_RemoveFeatureGroupPntMaterialColor, "      -1 1020200",
         "      -1    5250"},
    };
    for (const Slot& s : aSlot) {
        SCOPED_TRACE(s.acName);
        // A new group for each slot, so every row starts at -1 and no colour is left from the slot
        // before.
        AX_ELEMENT* pzGroup = NewGroup(2, {m_zCube.vFace[0]});
        int iValue = 0;
        mox::MogMaterialColor zColor{};
        // Starts at 1 so that the 0 expected below must have been written by the call.
        int bFound = 1;
        double adRgb[3] = {-1, -1, -1};
        ASSERT_EQ(0, s.pfGetField(pzGroup, s.iField, &iValue));
        EXPECT_EQ(-1, iValue);
        ASSERT_EQ(0, s.pfGetColor(pzGroup, &zColor, &bFound));
        EXPECT_EQ(0, bFound);
        bFound = 1;
        ASSERT_EQ(0, s.pfGetRgb(pzGroup, adRgb, &bFound));
        EXPECT_EQ(0, bFound);

        // A colour id in the field.
        ASSERT_EQ(0, s.pfSetField(pzGroup, s.iField, kRed));
        EXPECT_EQ(s.acRowRed, Property(pzGroup, s.acRow));
        // The id is taken apart again: 1020200 - 100 = 1020100 = 100 * 10201 with nothing left
        // over, so red is 100 percent and green and blue are 0.
        ASSERT_TRUE(HasColor(pzGroup, s.acKey, &zColor));
        EXPECT_EQ(mox::MATERIAL_COLOR_RGB, zColor.nType);
        EXPECT_DOUBLE_EQ(1.0, zColor.adValue[0]);
        EXPECT_DOUBLE_EQ(0.0, zColor.adValue[1]);
        EXPECT_DOUBLE_EQ(0.0, zColor.adValue[2]);
        ASSERT_EQ(0, s.pfGetRgb(pzGroup, adRgb, &bFound));
        EXPECT_EQ(1, bFound);
        EXPECT_DOUBLE_EQ(1.0, adRgb[0]);
        EXPECT_DOUBLE_EQ(0.0, adRgb[2]);
        // -1 in a colour field means not set, so it has to take the material colour away too;
        // otherwise the getters, which prefer that colour, would go on reporting red.
        ASSERT_EQ(0, s.pfSetField(pzGroup, s.iField, -1));
        EXPECT_FALSE(HasColor(pzGroup, s.acKey));
        ASSERT_EQ(0, s.pfGetColor(pzGroup, &zColor, &bFound));
        EXPECT_EQ(0, bFound);

        // A material colour gives the field its id.
        const mox::MogMaterialColor zAzure = Rgb(0.0, 0.5, 1.0);
        ASSERT_EQ(0, s.pfSetColor(pzGroup, &zAzure));
        // 0 * 10201 + 50 * 101 + 100 + 100 = 5250, padded to eight places.
        EXPECT_EQ(s.acRowAzure, Property(pzGroup, s.acRow));
        ASSERT_EQ(0, s.pfGetField(pzGroup, s.iField, &iValue));
        EXPECT_EQ(kAzure, iValue);
        ASSERT_EQ(0, s.pfGetColor(pzGroup, &zColor, &bFound));
        EXPECT_EQ(1, bFound);
        EXPECT_DOUBLE_EQ(0.5, zColor.adValue[1]);
        ASSERT_EQ(0, s.pfRemove(pzGroup));
        EXPECT_FALSE(HasColor(pzGroup, s.acKey));
        ASSERT_EQ(0, s.pfGetField(pzGroup, s.iField, &iValue));
        EXPECT_EQ(-1, iValue);

        // Only the legacy field set (a file of the older form): the colour
        // still reads, from the id.
        ASSERT_EQ(0, s.pfSetField(pzGroup, s.iField, kRed));
        // Removes the material colour behind the back of the feature group functions, by passing
        // -1 as the colour id. The row keeps kRed, so the colour read next can only come from
        // there.
        ASSERT_EQ(0, ax_SetAttributeMaterialColorRgb(pzGroup, mox::KxmPropertyKey(s.acKey), -1));
        ASSERT_EQ(0, s.pfGetColor(pzGroup, &zColor, &bFound));
        EXPECT_EQ(1, bFound);
        EXPECT_DOUBLE_EQ(1.0, zColor.adValue[0]);
        ASSERT_EQ(0, s.pfGetRgb(pzGroup, adRgb, &bFound));
        EXPECT_EQ(1, bFound);
        EXPECT_DOUBLE_EQ(1.0, adRgb[0]);

        EXPECT_EQ(99, s.pfGetColor(nullptr, &zColor, &bFound));
        EXPECT_EQ(99, s.pfSetColor(pzGroup, nullptr));
        // Index 7 lies outside every row, the longest having 5 fields. The colour rows answer 99
        // here, where the general row answers 2.
        EXPECT_EQ(99, s.pfGetField(pzGroup, 7, &iValue));
    }
}

TEST_F(FeatureGroupTest, TheFillColourCarriesItsTransparency)
{
    AX_ELEMENT* pzGroup = NewGroup(2, {m_zCube.vFace[0]});
    double dOpacity = 0.0;
    int bFound = 1;
    ASSERT_EQ(0, ax_GetFeatureGroupFillOpacity(pzGroup, &dOpacity, &bFound));
    EXPECT_EQ(0, bFound);

    const mox::MogMaterialColor zGlass = Rgba(1.0, 0.0, 0.0, 0.8);
    ASSERT_EQ(0, ax_SetFeatureGroupFillMaterialColor(pzGroup, &zGlass));
    // Alpha 0.8 gives a transparency of (1 - 0.8) * 100 = 20 percent in field 1, beside the colour
    // id in field 0.
    EXPECT_EQ(" 1020200      20      -1      -1      -1", Property(pzGroup, "FE_DISP_FILL"));
    int iValue = 0;
    ASSERT_EQ(0, ax_GetFeatureGroupFillDispAttr(pzGroup, 1, &iValue));
    EXPECT_EQ(20, iValue);
    ASSERT_EQ(0, ax_GetFeatureGroupFillOpacity(pzGroup, &dOpacity, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_DOUBLE_EQ(0.8, dOpacity);

    // Only the legacy transparency.
    ASSERT_EQ(0, ax_RemoveFeatureGroupFillMaterialColor(pzGroup));
    // Removing the fill colour clears field 1 along with field 0, since the transparency was
    // written as part of the colour.
    EXPECT_EQ("      -1      -1      -1      -1      -1", Property(pzGroup, "FE_DISP_FILL"));
    ASSERT_EQ(0, ax_SetFeatureGroupFillDispAttr(pzGroup, 1, 30));
    // Makes sure that no material colour can supply an alpha, so the opacity has to come from the
    // field: (100 - 30) / 100 = 0.7.
    ASSERT_EQ(0, ax_SetAttributeMaterialColorRgb(pzGroup, mox::KxmPropertyKey("$FeatureGroup/$FillColor"), -1));
    ASSERT_EQ(0, ax_GetFeatureGroupFillOpacity(pzGroup, &dOpacity, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_NEAR(0.7, dOpacity, 1e-12);

    // A transparency written while the colour id is set makes the colour
    // that id with that transparency.
    AX_ELEMENT* pzOther = NewGroup(2, {m_zCube.vFace[1]});
    ASSERT_EQ(0, ax_SetFeatureGroupFillDispAttr(pzOther, 0, kRed));
    // The colour id is already set, so this write also changes the material colour: 40 percent
    // transparency becomes alpha 0.6 and the type changes from RGB to RGBA.
    ASSERT_EQ(0, ax_SetFeatureGroupFillDispAttr(pzOther, 1, 40));
    mox::MogMaterialColor zColor{};
    ASSERT_TRUE(HasColor(pzOther, "$FeatureGroup/$FillColor", &zColor));
    EXPECT_EQ(mox::MATERIAL_COLOR_RGBA, zColor.nType);
    EXPECT_DOUBLE_EQ(1.0, zColor.adValue[0]);
    EXPECT_NEAR(0.6, zColor.adValue[3], 1e-12);
    EXPECT_EQ(" 1020200      40      -1      -1      -1", Property(pzOther, "FE_DISP_FILL"));
    ASSERT_EQ(0, ax_GetFeatureGroupFillMaterialColor(pzOther, &zColor, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_NEAR(0.6, zColor.adValue[3], 1e-12);
    // A negative transparency goes back to the plain colour.
    ASSERT_EQ(0, ax_SetFeatureGroupFillDispAttr(pzOther, 1, -1));
    // The colour itself has to survive; only its alpha goes, which the type RGB shows.
    ASSERT_TRUE(HasColor(pzOther, "$FeatureGroup/$FillColor", &zColor));
    EXPECT_EQ(mox::MATERIAL_COLOR_RGB, zColor.nType);
    ASSERT_EQ(0, ax_GetFeatureGroupFillDispAttr(pzOther, 1, &iValue));
    EXPECT_EQ(-1, iValue);
}

TEST_F(FeatureGroupTest, ALostOrBrokenRowReadsAsUnsetOrIsRefused)
{
    // This group has no curve, fill or point row. Reading a missing row succeeds with -1, and the
    // first write adds it with its other fields at -1.
    AX_ELEMENT* pzGroup = RawGroup({{"FE_TYPE", "       2"}, {"FE_DISP_GEN", "      -1      -1      -1"}});
    int iValue = 0;
    ASSERT_EQ(0, ax_GetFeatureGroupPntDispAttr(pzGroup, 0, &iValue));
    EXPECT_EQ(-1, iValue);
    ASSERT_EQ(0, ax_GetFeatureGroupPntDispAttr(pzGroup, 1, &iValue));
    EXPECT_EQ(-1, iValue);
    ASSERT_EQ(0, ax_SetFeatureGroupPntDispAttr(pzGroup, 0, 4));
    EXPECT_EQ("       4      -1", Property(pzGroup, "FE_DISP_PNT"));

    // The general row has no colours and keeps the row's own codes.
    ASSERT_EQ(0, ax_SetFeatureGroupGeneralDispAttr(pzGroup, 2, 9));
    EXPECT_EQ("      -1      -1       9", Property(pzGroup, "FE_DISP_GEN"));
    // The three fields have the indices 0 to 2, so 3 is the first one refused.
    EXPECT_EQ(2, ax_SetFeatureGroupGeneralDispAttr(pzGroup, 3, 9));
    EXPECT_EQ(2, ax_GetFeatureGroupGeneralDispAttr(pzGroup, -1, &iValue));
    EXPECT_EQ(1, ax_GetFeatureGroupGeneralDispAttr(pzGroup, 0, nullptr));

    AX_ELEMENT* pzShort = RawGroup({{"FE_DISP_GEN", "1 2"}, {"FE_DISP_CRV", "red"}});
    // Field 0 could be read as 1, yet the whole row is refused because it holds two integers and
    // not three. The setter applies the same test and leaves the text as it was.
    EXPECT_EQ(13, ax_GetFeatureGroupGeneralDispAttr(pzShort, 0, &iValue));
    EXPECT_EQ(13, ax_SetFeatureGroupGeneralDispAttr(pzShort, 0, 5));
    EXPECT_EQ("1 2", Property(pzShort, "FE_DISP_GEN"));
    // A curve row that is no row of integers refuses both ways.
    EXPECT_EQ(99, ax_GetFeatureGroupCrvDispAttr(pzShort, 0, &iValue));
    EXPECT_EQ(99, ax_SetFeatureGroupCrvDispAttr(pzShort, 0, 1));
    EXPECT_EQ("red", Property(pzShort, "FE_DISP_CRV"));

    // A row held twice reads as unset and is not written.
    AX_ELEMENT* pzTwice = RawGroup({{"FE_DISP_GEN", "1 2 3"}, {"FE_DISP_GEN", "4 5 6"}});
    // With two rows there is no telling which one counts, so reading gives -1 with code 0, while
    // writing is refused with 12.
    ASSERT_EQ(0, ax_GetFeatureGroupGeneralDispAttr(pzTwice, 0, &iValue));
    EXPECT_EQ(-1, iValue);
    EXPECT_EQ(12, ax_SetFeatureGroupGeneralDispAttr(pzTwice, 0, 5));
    EXPECT_EQ("1 2 3", Property(pzTwice, "FE_DISP_GEN"));
}

} // namespace
