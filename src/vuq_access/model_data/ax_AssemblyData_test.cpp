// The assembly and instance families: names, spare integers, the structure
// of instances between assemblies and bodies, placements, display data and
// colours, and the way from an occurrence instance back to its instance.
#include "vuq_access/model_data/ax_AssemblyData.h"

#include "vuq_access/model_data/ax_AssemblyTestSupport.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmBody.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using kevtest::HandleOf;
using mox::KxmSmartPtr;

// Adds nothing to the shared fixture and gives these tests a group name of their own. Instances
// from NewInstance and links from Link or Place are undone in the fixture's TearDown, so a test
// frees just the arrays that the getters hand out.
class AssemblyDataTest : public axtest::AssemblyFixture {};

// Covers both forms of the name getter: the one that is told the buffer's size and cuts a long
// name, and the one that takes 80 bytes for granted and refuses it.
TEST_F(AssemblyDataTest, NameIntoACallersBufferOrTheShortOne)
{
    QrvErrorLogScope log;
    _AX_ASSEMBLY* pzAssembly = MakeAssembly();
    int iLength = -1;
    char acName[128];
    // The buffer starts with a known text, so a call that writes an empty name can be told from
    // one that writes nothing.
    std::strcpy(acName, "kept");
    ASSERT_EQ(0, ax_GetAssemblyName(pzAssembly, sizeof(acName), &iLength, acName));
    EXPECT_EQ(0, iLength);
    EXPECT_STREQ("", acName) << "no name: an empty text";

    mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    ASSERT_EQ(0, ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly));
    pzKxmAssembly->SetAssemblyName("wheel");
    // Size 0 gives the length and leaves the buffer alone.
    std::strcpy(acName, "kept");
    ASSERT_EQ(0, ax_GetAssemblyName(pzAssembly, 0, &iLength, acName));
    EXPECT_EQ(5, iLength);
    EXPECT_STREQ("kept", acName);
    // Four bytes hold three characters and the terminator, so "wheel" is cut to "whe" and the
    // status is still 0. The null length shows that this output is optional.
    ASSERT_EQ(0, ax_GetAssemblyName(pzAssembly, 4, nullptr, acName));
    EXPECT_STREQ("whe", acName) << "a buffer of four bytes";
    char acShort[80];
    ASSERT_EQ(0, ax_GetAssemblyName(pzAssembly, acShort));
    EXPECT_STREQ("wheel", acShort);

    // The 80-byte form refuses a name that does not fit.
    pzKxmAssembly->SetAssemblyName(std::string(80, 'w'));
    std::strcpy(acShort, "kept");
    // Eighty characters need 81 bytes with the terminator. The answer is 99 and the old text
    // stays, where the sized form would have cut the name.
    EXPECT_EQ(99, ax_GetAssemblyName(pzAssembly, acShort));
    EXPECT_STREQ("kept", acShort);
    ASSERT_TRUE(log.Has("ax_GetAssemblyName", "Warning: Check bytes owerwrite"));
    EXPECT_EQ(99, ax_GetAssemblyName(pzAssembly, nullptr));
    EXPECT_TRUE(log.Has("ax_GetAssemblyName", "NULL pointer"));
    // Seventy-nine characters and the terminator fill the 80 bytes exactly, so this is the longest
    // name that the short form takes.
    pzKxmAssembly->SetAssemblyName(std::string(79, 'w'));
    ASSERT_EQ(0, ax_GetAssemblyName(pzAssembly, acShort));
    EXPECT_EQ(std::string(79, 'w'), acShort);
}

// The status tells which argument was refused: 1 for the assembly, 2 for the output, 3 for the
// index. An absent value is no failure and reads as 0.
TEST_F(AssemblyDataTest, SpareIntegersOfTheComponent)
{
    QrvErrorLogScope log;
    _AX_ASSEMBLY* pzAssembly = MakeAssembly();
    int32_t iValue = 9;
    ASSERT_EQ(0, ax_GetAssemblyDummy(pzAssembly, 1, &iValue));
    EXPECT_EQ(0, iValue) << "absent";
    mox::KxmSmartPtr<mox::KxmComponent> pzComp;
    ASSERT_EQ(0, ax_GetAssemblyQox3Component(pzAssembly, &pzComp));
    // The value is written to element 1 of the array property on the component itself, which shows
    // that the getter reads it from there and not from a field of the assembly.
    pzComp->SetIntegerProperty(mox::KxmPropertyKey("$Dummy").GetArrayElementKey(1), 17);
    ASSERT_EQ(0, ax_GetAssemblyDummy(pzAssembly, 1, &iValue));
    EXPECT_EQ(17, iValue);
    EXPECT_EQ(3, ax_GetAssemblyDummy(pzAssembly, 2, &iValue));
    EXPECT_TRUE(log.Has("ax_GetAssemblyDummy", "Index is out of range"));
    EXPECT_EQ(2, ax_GetAssemblyDummy(pzAssembly, 0, nullptr));
    EXPECT_EQ(1, ax_GetAssemblyDummy(nullptr, 0, &iValue));
}

// Builds one parent with two children, an assembly and a body, then reads that structure from the
// parent, from the placed assembly and from the instances between them.
TEST_F(AssemblyDataTest, ChildrenAndWhatTheyPlace)
{
    _AX_ASSEMBLY* pzTop = MakeAssembly();
    _AX_ASSEMBLY* pzSub = MakeAssembly();
    _AX_BODY* pzBody = MakePlaceableBody();

    // No child: count 0 and no arrays.
    int n = -1;
    // Both pointers start as non-null marks, so the null checks below pass just when the getter
    // itself clears them.
    unsigned char* aucType = reinterpret_cast<unsigned char*>(0x1);
    AX_ELEMENT** apzContent = reinterpret_cast<AX_ELEMENT**>(0x1);
    ASSERT_EQ(0, ax_GetAssemblyChildData(pzTop, &n, &aucType, &apzContent));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, aucType);
    EXPECT_EQ(nullptr, apzContent);

    // The order of these two calls is the order expected from the getters below: the assembly at
    // subscript 0 and the body at 1.
    AX_ELEMENT* pzToSub = Place(pzTop, pzSub);
    AX_ELEMENT* pzToBody = Place(pzTop, pzBody);
    ASSERT_EQ(0, ax_GetAssemblyChildData(pzTop, &n, &aucType, &apzContent));
    ASSERT_EQ(2, n);
    EXPECT_EQ(AX_TYPE_ASSEMBLY, aucType[0]);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzSub), apzContent[0]);
    EXPECT_EQ(AX_TYPE_BODY, aucType[1]);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzBody), apzContent[1]);
    // The arrays belong to the caller. ax_free takes the address of a void pointer, so each array
    // passes through pv, and aucType and apzContent keep their old addresses until the next call
    // sets them.
    void* pv = aucType;
    ax_free(&pv);
    pv = apzContent;
    ax_free(&pv);
    n = 0;
    ASSERT_EQ(0, ax_GetAssemblyChildData(pzTop, &n, nullptr, nullptr));
    EXPECT_EQ(2, n) << "the count alone";

    AX_ELEMENT** apzChild = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyChildInstance(pzTop, &n, &apzChild));
    ASSERT_EQ(2, n);
    EXPECT_EQ(pzToSub, apzChild[0]);
    EXPECT_EQ(pzToBody, apzChild[1]);
    pv = apzChild;
    ax_free(&pv);
    // The same two instances seen as the children of pzTop. The next getter looks the other way
    // and counts the instances that place pzSub, of which there is one.
    ASSERT_EQ(0, ax_GetAssemblyInstance(pzTop, &n, nullptr));
    EXPECT_EQ(2, n);
    ASSERT_EQ(0, ax_GetAssemblyTransformedInstance(pzSub, &n, nullptr));
    EXPECT_EQ(1, n);

    // What each instance places.
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    ASSERT_EQ(0, ax_GetInstanceContent(pzToSub, &ucType, &pzContent));
    EXPECT_EQ(AX_TYPE_ASSEMBLY, ucType);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzSub), pzContent);
    ASSERT_EQ(0, ax_GetInstanceContent(pzToBody, &ucType, &pzContent));
    EXPECT_EQ(AX_TYPE_BODY, ucType);
    // One that places nothing: -1, nothing written, nothing reported.
    AX_ELEMENT* pzEmpty = NewInstance();
    QrvErrorLogScope log;
    // Set to another instance first, so the check after the call proves that -1 leaves the output
    // as it was.
    pzContent = pzToSub;
    EXPECT_EQ(-1, ax_GetInstanceContent(pzEmpty, &ucType, &pzContent));
    EXPECT_EQ(pzToSub, pzContent);
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    // A child that places nothing stops the child data.
    Link(pzEmpty, pzTop, 36);
    // pzTop now has three children and the last has neither a 37 nor a 38 link. The call answers
    // 4, although the first two children have a content each.
    EXPECT_EQ(4, ax_GetAssemblyChildData(pzTop, &n, &aucType, nullptr));
    EXPECT_TRUE(log.Has("ax_GetAssemblyChildData", "Instance without content"));

    AX_ELEMENT* pzParent = nullptr;
    ASSERT_EQ(0, ax_GetInstanceParent(pzToBody, &pzParent));
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzTop), pzParent);
    AX_ELEMENT** apzParent = nullptr;
    // The list form gives the same parent in an array that the caller frees; the instance hangs
    // under pzTop alone, so the count is 1.
    ASSERT_EQ(0, ax_GetInstanceParents(pzToBody, &n, &apzParent));
    ASSERT_EQ(1, n);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzTop), apzParent[0]);
    pv = apzParent;
    ax_free(&pv);
    EXPECT_EQ(1, ax_GetInstanceParent(pzToBody, nullptr));
    EXPECT_EQ(1, ax_GetInstanceParents(pzToBody, &n, nullptr));
}

// Covers the three answers about parents: a top assembly has the model, a placed one has the
// assemblies that place it, and one outside the structure has none.
TEST_F(AssemblyDataTest, ParentsOfTopAndOtherAssemblies)
{
    _AX_ASSEMBLY* pzTop = MakeAssembly();
    _AX_ASSEMBLY* pzSub = MakeAssembly();
    _AX_ASSEMBLY* pzLone = MakeAssembly();
    Link(pzTop, m_pzModel, 35);
    int bTop = -1;
    // The link of type 35 to the model makes an assembly a top one. pzSub has no such link and
    // answers 0, with status 0 in both cases.
    ASSERT_EQ(0, ax_IsTopAssembly(pzTop, &bTop));
    EXPECT_EQ(1, bTop);
    ASSERT_EQ(0, ax_IsTopAssembly(pzSub, &bTop));
    EXPECT_EQ(0, bTop);

    unsigned char ucType = 0;
    int n = -1;
    AX_ELEMENT** apzParent = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyParentData(pzTop, &ucType, &n, &apzParent));
    EXPECT_EQ(AX_TYPE_MODEL, ucType);
    ASSERT_EQ(1, n);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzModel), apzParent[0]);
    void* pv = apzParent;
    ax_free(&pv);

    // Placed twice by the same parent: that parent twice.
    Place(pzTop, pzSub);
    Place(pzTop, pzSub);
    apzParent = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyParentData(pzSub, &ucType, &n, &apzParent));
    EXPECT_EQ(AX_TYPE_ASSEMBLY, ucType);
    // The array has one entry for each placing instance, so callers that want distinct parents
    // must drop the duplicates themselves.
    ASSERT_EQ(2, n);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzTop), apzParent[0]);
    EXPECT_EQ(static_cast<AX_ELEMENT*>(pzTop), apzParent[1]);
    pv = apzParent;
    ax_free(&pv);

    // Not top and placed by nobody: 16, no parent, no array.
    apzParent = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyParentData(pzLone, &ucType, &n, &apzParent));
    EXPECT_EQ(AX_TYPE_ASSEMBLY, ucType);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apzParent);
    ASSERT_EQ(0, ax_GetAssemblyParentData(pzLone, &ucType, nullptr, nullptr)) << "the type alone";
    QrvErrorLogScope log;
    // The count and the array may be null, as the call before shows, but the type may not: without
    // it the answer is 2.
    EXPECT_EQ(2, ax_GetAssemblyParentData(pzLone, nullptr, &n, nullptr));
}

// The attribute is made on the object-model tree, and the legacy getters must find it there: the
// first attribute is the very handle of the new object.
TEST_F(AssemblyDataTest, AttributesOfTheAssembly)
{
    _AX_ASSEMBLY* pzAssembly = MakeAssembly();
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    mox::MogCreateAttribute(26, TreeOf(pzAssembly), &pzAttr);
    ASSERT_FALSE(pzAttr.IsNull());
    int n = -1;
    ASSERT_EQ(0, ax_GetAssemblyAllAttribute(pzAssembly, &n, nullptr));
    EXPECT_EQ(1, n);
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, ax_GetAssemblyFirstAttribute(pzAssembly, &pzFirst));
    EXPECT_EQ(HandleOf(pzAttr.Get()), pzFirst);
}

// One placement read in three layouts. The sample rotation is not symmetric, so a getter that
// mixed up rows and columns would give other numbers.
TEST_F(AssemblyDataTest, MatricesAsStoredTransposedAndAsTwelveValues)
{
    AX_ELEMENT* pzInstance = NewInstance();
    // A rotation about z by 90 degrees with the translation (10, 20, 30) in
    // elements 3, 7 and 11.
    const double aadStored[4][4] = {{0, -1, 0, 10}, {1, 0, 0, 20}, {0, 0, 1, 30}, {0, 0, 0, 1}};
    AsmInstOf(pzInstance)->SetAsmInstMatrix(aadStored);
    double ad[16];
    // Gives the stored matrix row by row: value i is row i / 4 and column i % 4, so value 7 is row
    // 1, column 3, which is 20.
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInstance, ad));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(aadStored[i / 4][i % 4], ad[i]) << i;
    ASSERT_EQ(0, ax_GetInstanceMatrix(pzInstance, ad));
    // Just the 3 x 3 rotation is transposed. The -1 moves from element 1 to element 4 and the 1
    // from 4 to 1, while 10, 20 and 30 stay in elements 3, 7 and 11.
    const double adTransposed[16] = {0, 1, 0, 10, -1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(adTransposed[i], ad[i]) << i;
    // Twice transposed is the original.
    double adTwice[16];
    std::memcpy(adTwice, ad, sizeof(ad));
    // In a matrix stored by rows, the pairs (1, 4), (2, 8) and (6, 9) mirror each other across the
    // diagonal of the rotation. The last row and column are left alone.
    std::swap(adTwice[1], adTwice[4]);
    std::swap(adTwice[2], adTwice[8]);
    std::swap(adTwice[6], adTwice[9]);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(aadStored[i / 4][i % 4], adTwice[i]) << i;

    // A pure translation comes back the same from both.
    const double aadMove[4][4] = {{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}, {0, 0, 0, 1}};
    AsmInstOf(pzInstance)->SetAsmInstMatrix(aadMove);
    ASSERT_EQ(0, ax_GetInstanceMatrix(pzInstance, ad));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(aadMove[i / 4][i % 4], ad[i]) << i;

    double ad12[12];
    char acName[80];
    AsmInstOf(pzInstance)->SetAsmInstMatrix(aadStored);
    AsmInstOf(pzInstance)->SetAsmInstName("axle");
    ASSERT_EQ(0, ax_GetInstanceData(pzInstance, nullptr, acName, ad12));
    EXPECT_STREQ("axle", acName);
    // The twelve values are the three columns of the stored rotation, (0, 1, 0), (-1, 0, 0) and
    // (0, 0, 1), followed by the translation. The constant last row is dropped.
    const double adExpected[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 20, 30};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(adExpected[i], ad12[i]) << i;
    AX_ELEMENT* pzContent = nullptr;
    QrvErrorLogScope log;
    // The content is looked up when it is asked for: the call above passed null for it and
    // succeeded on the same instance, which places nothing.
    EXPECT_EQ(2, ax_GetInstanceData(pzInstance, &pzContent, nullptr, nullptr)) << "places nothing";
    EXPECT_TRUE(log.Has("ax_GetInstanceData", "ax_GetContent"));
}

// Display values are read from properties of the instance until it is paired. From then on they
// come from the occurrence instance, with no way back to the values still stored on the instance.
TEST_F(AssemblyDataTest, DisplayDataComeFromThePairOccurrenceInstanceOnceThereIsOne)
{
    QrvErrorLogScope log;
    AX_ELEMENT* pzInstance = NewInstance();
    mox::KxmAsmInst* pzAsmInst = AsmInstOf(pzInstance);
    // Defaults: layer -1, display and pick 1, transparency 0, colour -1.
    const int32_t aiDefault[8] = {-1, 1, 1, 0, -1, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // No default is 99, so an output that was not written would show in each of the eight
        // rounds.
        int32_t iValue = 99;
        ASSERT_EQ(0, ax_GetInstanceDispAttr(pzInstance, i, &iValue)) << i;
        EXPECT_EQ(aiDefault[i], iValue) << i;
    }
    int32_t iValue = 0;
    // The valid indices are 0 to 7, so 8 and -1 are the nearest ones outside on either side.
    EXPECT_EQ(2, ax_GetInstanceDispAttr(pzInstance, 8, &iValue));
    EXPECT_TRUE(log.Has("ax_GetInstanceDispAttr", "Invalid index"));
    EXPECT_EQ(2, ax_GetInstanceDispAttr(pzInstance, -1, &iValue));

    pzAsmInst->SetIntegerProperty("$Layer", 7);
    pzAsmInst->SetIntegerProperty("$Display", 0);
    pzAsmInst->SetIntegerProperty(mox::KxmPropertyKey("$Dummy").GetArrayElementKey(0), 3);
    ASSERT_EQ(0, ax_GetInstanceDispAttr(pzInstance, 0, &iValue));
    EXPECT_EQ(7, iValue);
    ASSERT_EQ(0, ax_GetInstanceDispAttr(pzInstance, 1, &iValue));
    EXPECT_EQ(0, iValue);
    ASSERT_EQ(0, ax_GetInstanceDummy(pzInstance, 0, &iValue));
    EXPECT_EQ(3, iValue);
    EXPECT_EQ(3, ax_GetInstanceDummy(pzInstance, 2, &iValue));

    // Paired: the occurrence instance alone counts.
    const KxmSmartPtr<mox::KxmOccInst> pzOccInst = Make<mox::KxmOccInst>();
    pzAsmInst->SetPairOccInst(pzOccInst);
    // Layer 7 is still on the instance, but the new pair has no "$Layer". The default -1 comes
    // back, not the 7; the spare integer 3 gives way to 0 in the same manner.
    ASSERT_EQ(0, ax_GetInstanceDispAttr(pzInstance, 0, &iValue));
    EXPECT_EQ(-1, iValue);
    ASSERT_EQ(0, ax_GetInstanceDummy(pzInstance, 0, &iValue));
    EXPECT_EQ(0, iValue);
    pzOccInst->SetIntegerProperty("$Pick", 0);
    ASSERT_EQ(0, ax_GetInstanceDispAttr(pzInstance, 2, &iValue));
    EXPECT_EQ(0, iValue);
    // A layer below -1 is refused.
    pzOccInst->SetIntegerProperty("$Layer", -3);
    EXPECT_EQ(99, ax_GetInstanceDispAttr(pzInstance, 0, &iValue));
    // The pair is cut while pzOccInst still exists; the fixture frees the instance later, in
    // TearDown, when this local pointer is gone.
    pzAsmInst->SetPairOccInst(nullptr);
}

// Colour, RGB and opacity are asked for separately, because a colour can have one part without the
// other. The flag tells whether the part is there, and the status stays 0 either way.
TEST_F(AssemblyDataTest, ColoursByKind)
{
    AX_ELEMENT* pzInstance = NewInstance();
    mox::KxmAsmInst* pzAsmInst = AsmInstOf(pzInstance);
    AX_MATERIAL_COLOR zColor{};
    double adRgb[3] = {-1, -1, -1};
    double dOpacity = -1;
    int bOk = -1;
    ASSERT_EQ(0, ax_GetInstanceMaterialColor(pzInstance, &zColor, &bOk));
    EXPECT_EQ(0, bOk);

    // Each row names the colour, the parts that it has, and the two integers that the display
    // getter derives from it.
    const struct {
        const char* acName;
        mox::MogMaterialColor zValue;
        int bRgb, bOpacity;
        double dOpacity;
        int32_t iTransparency, iColorId;
    } aCase[] = {
        // The default colour with an opacity: no RGB, colour id -1.
        {"alpha", {mox::MATERIAL_COLOR_ALPHA, {0.25}}, 0, 1, 0.25, 75, -1},
        {"rgb", {mox::MATERIAL_COLOR_RGB, {1.0, 0.0, 0.0}}, 1, 0, 0.0, 0, 100 + 100 * 10201},
        {"rgba", {mox::MATERIAL_COLOR_RGBA, {0.0, 0.0, 1.0, 0.5}}, 1, 1, 0.5, 50, 100 + 100},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The property takes a pointer to a colour object of the session, not the value, so the
        // session is asked for the object of this value first.
        mox::KxmMaterialColor* pzShared = m_pzSession->GetMaterialColorInstanceFor(c.zValue);
        ASSERT_NE(nullptr, pzShared);
        pzAsmInst->SetMaterialColorProperty("$Color", pzShared);
        ASSERT_EQ(0, ax_GetInstanceMaterialColor(pzInstance, &zColor, &bOk));
        EXPECT_EQ(1, bOk);
        EXPECT_EQ(c.zValue.nType, zColor.nType);
        ASSERT_EQ(0, ax_GetInstanceMaterialColorRgb(pzInstance, adRgb, &bOk));
        EXPECT_EQ(c.bRgb, bOk);
        if (c.bRgb) {
            // Blue is 0.0 in one case and 1.0 in the other, while adRgb starts at -1, so a value
            // that was not written would be noticed.
            EXPECT_EQ(c.zValue.adValue[2], adRgb[2]);
        }
        ASSERT_EQ(0, ax_GetInstanceOpacity(pzInstance, &dOpacity, &bOk));
        EXPECT_EQ(c.bOpacity, bOk);
        if (c.bOpacity) {
            EXPECT_EQ(c.dOpacity, dOpacity);
        }
        int32_t iValue = 0;
        ASSERT_EQ(0, ax_GetInstanceDispAttr(pzInstance, 3, &iValue));
        // Transparency is the percentage that opacity leaves: 0.25 gives 75 and 0.5 gives 50. A
        // colour without opacity counts as opaque and gives 0.
        EXPECT_EQ(c.iTransparency, iValue);
        ASSERT_EQ(0, ax_GetInstanceDispAttr(pzInstance, 4, &iValue));
        // The colour id is built from channels of 0 to 100 with 100 added: full blue gives 100 +
        // 100 = 200, full red 100 + 100 * 10201 = 1020200. Without RGB it stays -1.
        EXPECT_EQ(c.iColorId, iValue);
    }

    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_GetInstanceMaterialColor(pzInstance, nullptr, &bOk));
    EXPECT_TRUE(log.Raised("pzColor != 0"));
    EXPECT_EQ(99, ax_GetInstanceMaterialColorRgb(pzInstance, nullptr, &bOk));
    EXPECT_TRUE(log.Raised("adValue != 0"));
    EXPECT_EQ(99, ax_GetInstanceOpacity(pzInstance, &dOpacity, nullptr));
    EXPECT_TRUE(log.Raised("pbOk != 0"));
    EXPECT_EQ(99, ax_GetInstanceOpacity(nullptr, &dOpacity, &bOk));
    EXPECT_TRUE(log.Has("ax_GetInstanceOpacity", "NULL pointer"));
}

// The way back goes from the occurrence instance to the component above it, to that component's
// legacy element, and then through the children of that assembly to the one paired with it. The
// cases below break one step after another.
TEST_F(AssemblyDataTest, TheInstanceOfAnOccurrenceInstance)
{
    _AX_ASSEMBLY* pzAssembly = MakeAssembly();
    AX_ELEMENT* pzFirst = NewInstance();
    AX_ELEMENT* pzSecond = NewInstance();
    Link(pzFirst, pzAssembly, 36);
    Link(pzSecond, pzAssembly, 36);
    // An occurrence instance under the root of the assembly's tree, paired
    // with the second child.
    _AX_ASSEMBLY* pzPart = MakeAssembly();
    const KxmSmartPtr<mox::KxmOccInst> pzOccInst =
        TreeOf(pzAssembly)->GetRootOccurrence()->AddChildOccurrenceFromOccTree(TreeOf(pzPart));
    // The first child stays without a pair, so a search that took the first child unseen would
    // return the wrong instance.
    AsmInstOf(pzFirst)->SetPairOccInst(nullptr);
    AsmInstOf(pzSecond)->SetPairOccInst(pzOccInst);
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_GetInstanceFromQox3OccInst(pzOccInst, &pzFound));
    EXPECT_EQ(pzSecond, pzFound);

    // No child is its pair: 10.
    AsmInstOf(pzSecond)->SetPairOccInst(nullptr);
    EXPECT_EQ(10, ax_GetInstanceFromQox3OccInst(pzOccInst, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    // The component has no legacy element: 1 and null.
    TreeOf(pzAssembly)->GetOwnerComponent()->SetElementLayerRecord(nullptr);
    // Set to a real instance first, which shows that a failed search clears the output and leaves
    // no stale result.
    pzFound = pzFirst;
    EXPECT_EQ(1, ax_GetInstanceFromQox3OccInst(pzOccInst, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    // A legacy element that is no assembly.
    _AX_BODY* pzBody = MakeBody();
    TreeOf(pzAssembly)->GetOwnerComponent()->SetElementLayerRecord(pzBody);
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_GetInstanceFromQox3OccInst(pzOccInst, &pzFound));
    EXPECT_TRUE(log.Has("ax_GetInstanceFromQox3OccInst", "unexpected status"));
    // The assembly is put back before the null case, so that the component again points to its own
    // legacy element when the test ends.
    TreeOf(pzAssembly)->GetOwnerComponent()->SetElementLayerRecord(pzAssembly);
    EXPECT_EQ(99, ax_GetInstanceFromQox3OccInst(KxmSmartPtr<mox::KxmOccInst>(), &pzFound));
    EXPECT_TRUE(log.Raised("!pzOccInst.IsNull()"));
}

// Instance names follow the rules of assembly names: an absent name is an empty text, and the
// 80-byte form refuses 80 characters.
TEST_F(AssemblyDataTest, InstanceNames)
{
    QrvErrorLogScope log;
    AX_ELEMENT* pzInstance = NewInstance();
    int iLength = -1;
    char acName[80];
    ASSERT_EQ(0, ax_GetInstanceName(pzInstance, sizeof(acName), &iLength, acName));
    EXPECT_EQ(0, iLength);
    EXPECT_STREQ("", acName);
    AsmInstOf(pzInstance)->SetAsmInstName(std::string(80, 'i'));
    // With size 0 the buffer may be null, and the full length 80 comes back for the caller to make
    // room.
    ASSERT_EQ(0, ax_GetInstanceName(pzInstance, 0, &iLength, nullptr));
    EXPECT_EQ(80, iLength);
    std::strcpy(acName, "kept");
    EXPECT_EQ(99, ax_GetInstanceName(pzInstance, acName));
    EXPECT_STREQ("kept", acName);
    EXPECT_TRUE(log.Has("ax_GetInstanceName", "Warning: Check bytes owerwrite"));
    // The data getter's name goes to an 80-byte buffer as well.
    EXPECT_EQ(1, ax_GetInstanceData(pzInstance, nullptr, acName, nullptr));
    EXPECT_STREQ("kept", acName);
}

} // namespace
