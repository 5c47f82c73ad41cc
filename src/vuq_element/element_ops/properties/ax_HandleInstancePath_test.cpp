/*
 * Exercises instance paths against a small real model: a two-level assembly built afresh for each
 * test, with one extra body outside it. The tests build paths from the instances I1 and I2, write
 * display settings or colours through one function and read them back through another, so that
 * "$Color" and the display text are checked against each other. Further tests cover the property
 * reader's buffer limits and the assembly elements that refer to a path. Tests that expect logged
 * errors open a log scope before the failing call.
 */
#include "vuq_element/element_ops/properties/ax_HandleInstancePath.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/element_ops/properties/ax_AddInstancePathProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/properties/ax_CreateAssyElement.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/conversion/ax_GetAssyElementAllInfo.h"
#include "vuq_element/element_ops/properties/ax_GetInstancePathProperty.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuException.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::RelatedOf;
using pmitest::TypeOf;

// Colour ids encode RGB in whole percent: 100 + r * 10201 + g * 101 + b.
enum : int { RED = 100 + 100 * 10201, GREEN = 100 + 100 * 101 };

// A top assembly T with an instance I1 of a sub-assembly S, whose
// instance I2 places a cube body B; a second cube body C.
class InstancePathTest : public axtest::KernelBodyFixture {
protected:
    // The model is built from the bottom up, since an instance needs the body or assembly it
    // places and an assembly needs its instances. The attribute index table comes before the first
    // body and assembly.
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        m_pzBodyC = NewCubeBody({3, 0, 0}, 1.0, &m_zCubeC);
        m_pzBody = NewCubeBody({0, 0, 0}, 1.0, &m_zCube);
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, Body(), "I2", nullptr, &m_pzI2));
        ASSERT_EQ(0, ax_CreateAssembly(-1, 1, &m_pzI2, "S", &m_pzSub));
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, m_pzSub, "I1", nullptr, &m_pzI1));
        ASSERT_EQ(0, ax_CreateAssembly(-1, 1, &m_pzI1, "T", &m_pzTop));
        erClear();
    }
    // Runs in the reverse order: the assemblies are freed while the index table is still there,
    // and the table ends before the base class takes down the rest.
    void TearDown() override
    {
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        KernelBodyFixture::TearDown();
    }
    // The functions under test take bodies as plain elements, hence the cast.
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // Also serves to look a path up again, because creating an existing path returns that same
    // attribute. The vector is taken by value since the call wants a non-const array.
    AX_ELEMENT* NewPath(std::vector<AX_ELEMENT*> vMember)
    {
        AX_ELEMENT* pzPath = nullptr;
        EXPECT_EQ(0, ax_CreateInstancePath(-1, m_pzTop, static_cast<int>(vMember.size()), vMember.data(), &pzPath));
        return pzPath;
    }
    // The display values of the path (I1, I2); -7 where nothing was written.
    std::vector<int> DispAttr(int* pbFound)
    {
        // The value -7 is used by none of the tests as a setting, so it shows that an output was
        // not written, which -1 could not.
        std::vector<int> v(5, -7);
        AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
        EXPECT_EQ(0, ax_GetInstancePathDispAttr(m_pzTop, 2, apz, pbFound, &v[0], &v[1], &v[2], &v[3], &v[4]));
        return v;
    }
    static std::string DispText(AX_ELEMENT* pzPath)
    {
        char ac[AX_INSTANCE_PATH_VALUE_LENGTH + 1] = {0};
        int bFound = 0;
        EXPECT_EQ(0, ax_GetInstancePathProperty(pzPath, AX_PATH_DISP_ATTR, &bFound, ac, static_cast<int>(sizeof ac)));
        return bFound != 0 ? ac : "<none>";
    }

    _AX_BODY* m_pzBody = nullptr;
    _AX_BODY* m_pzBodyC = nullptr;
    // The handles give access to single faces and edges of the two cubes.
    axtest::BrepHandles m_zCube, m_zCubeC;
    AX_ELEMENT* m_pzTop = nullptr;
    AX_ELEMENT* m_pzSub = nullptr;
    AX_ELEMENT* m_pzI1 = nullptr;
    AX_ELEMENT* m_pzI2 = nullptr;
};

// Covers the search and the comparison behind it, then reads a path back in the order in which it
// was made.
TEST_F(InstancePathTest, APathIsFoundAgainAndItsMembersKeepTheirOrder)
{
    AX_ELEMENT* pzPath = NewPath({m_pzI1, m_pzI2});
    ASSERT_NE(nullptr, pzPath);
    EXPECT_EQ(AX_ATTR_INSTANCE_PATH, TypeOf(pzPath));
    EXPECT_EQ(pzPath, NewPath({m_pzI1, m_pzI2})) << "the same path is not made twice";
    // I1 is the last member here and already carries the first path, so that path is a candidate
    // and has to be rejected by position.
    AX_ELEMENT* pzReversed = NewPath({m_pzI2, m_pzI1});
    EXPECT_NE(pzPath, pzReversed) << "order matters";
    // I2 carries the path (I1, I2) as well; here the differing count rejects it.
    EXPECT_NE(pzPath, NewPath({m_pzI2})) << "so does the length";

    AX_ELEMENT* pzOwner = nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The reversed path is the telling one to read, because its order differs from the order in
    // which the assembly is nested.
    ASSERT_EQ(0, ax_GetInstancePathAllInfo(pzReversed, &pzOwner, &n, &apz));
    EXPECT_EQ(m_pzTop, pzOwner);
    ASSERT_EQ(2, n);
    EXPECT_EQ(m_pzI2, apz[0]);
    EXPECT_EQ(m_pzI1, apz[1]);
    // The member array belongs to the caller and is released through a void pointer, as ax_free
    // requires.
    void* pv = apz;
    ax_free(&pv);
}

TEST_F(InstancePathTest, BadPathsAndInputsAreRefused)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzPath = nullptr;
    // An explicit id skips the search for the largest one, so the input check is what answers. The
    // count 0 is refused although the array pointer is valid.
    EXPECT_EQ(10, ax_CreateInstancePath(5, m_pzTop, 0, &m_pzI1, &pzPath));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CreateInstancePath", "Invalid input for instance-path"));
    EXPECT_EQ(10, ax_CreateInstancePath(5, nullptr, 1, &m_pzI1, &pzPath));
    // The output is null after both refusals.
    EXPECT_EQ(nullptr, pzPath);

    // A type-28 attribute of a body, and one of another type.
    AX_ELEMENT* pzBodyPath = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, AX_ATTR_INSTANCE_PATH, Body(), &pzBodyPath));
    AX_ELEMENT* pzOwner = nullptr;
    // The owner output must be given, because the assembly check runs just when the owner is
    // requested.
    EXPECT_EQ(22, ax_GetInstancePathAllInfo(pzBodyPath, &pzOwner, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetInstancePathAllInfo", "Owner must be assembly"));
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 6, m_pzTop, &pzNote));
    // The type is checked before the owner, so an attribute of the right assembly but the wrong
    // type gives 12.
    EXPECT_EQ(12, ax_GetInstancePathAllInfo(pzNote, &pzOwner, nullptr, nullptr));
    // Adding a property is refused for the same reason, and the next line confirms that nothing
    // was stored.
    EXPECT_EQ(2, ax_AddInstancePathProperty(pzNote, "A", "1"));
    EXPECT_TRUE(PropertiesOf(pzNote).empty());
    // A path with a member that is no instance.
    AX_ELEMENT* pzMixed = NewPath({m_pzI1});
    // Attaches a face behind the instance, which gives a path whose second member has the wrong
    // type.
    ASSERT_EQ(0, ax_ForceToAttachAttribute(m_zCube.vFace[0], pzMixed));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(33, ax_GetInstancePathAllInfo(pzMixed, nullptr, &n, &apz));
    // The array had been read when the check failed; it is freed inside and not handed out.
    EXPECT_EQ(nullptr, apz);
}

TEST_F(InstancePathTest, DisplayValuesOfAMissingPathAreNotWritten)
{
    // Starts at -1 so that the 0 below proves the flag was written.
    int bFound = -1;
    EXPECT_EQ((std::vector<int>(5, -7)), DispAttr(&bFound));
    EXPECT_EQ(0, bFound);
    QrvErrorLogScope zLog;
    AX_ELEMENT* apz[] = {m_pzI1};
    // The null flag is tested before anything else, so it gives 1; with a flag present the null
    // owner gives 10.
    EXPECT_EQ(1, ax_GetInstancePathDispAttr(m_pzTop, 1, apz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(10, ax_GetInstancePathDispAttr(nullptr, 1, apz, &bFound, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(InstancePathTest, DisplayValuesAndColoursReadBack)
{
    struct Case {
        const char* acName;
        int iColorId, iTransparency;
        int iKind;              // of "$Color"; 0 none
        double dOpacity;        // -1 none
        std::vector<int> vRead; // layer, display, colour id, transparency, pick
    };
    // The kinds are 3 for colour with alpha, 2 for alpha alone and 1 for colour alone. A
    // transparency of 20 reads back as opacity 0.8 and one of 0 as 1.0, while -1 means there is no
    // opacity.
    const std::vector<Case> vCase = {
        {"colour and transparency 20", RED, 20, 3, 0.8, {4, 1, RED, 20, 2}},
        {"default colour, opaque", -1, 0, 2, 1.0, {4, 1, -1, 0, 2}},
        {"colour alone", GREEN, -1, 1, -1.0, {4, 1, GREEN, -1, 2}},
        {"neither", -1, -1, 0, -1.0, {4, 1, -1, -1, 2}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzPath = NewPath({m_pzI1, m_pzI2});
        // All the cases share one path, as NewPath finds it again. Without this step the last
        // case, which sets neither value and so leaves "$Color" alone, would still see GREEN from
        // the case before.
        ASSERT_EQ(0, ax_RemoveInstancePathMaterialColor(pzPath));
        AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
        ASSERT_EQ(0, ax_SetInstancePathDispAttr(m_pzTop, 2, apz, 4, 1, c.iColorId, c.iTransparency, 2));
        int bFound = 0;
        EXPECT_EQ(c.vRead, DispAttr(&bFound));
        EXPECT_EQ(1, bFound);
        mox::MogMaterialColor zColor{};
        int bExists = -1;
        ASSERT_EQ(0, ax_GetAttributeMaterialColor(pzPath, mox::KxmPropertyKey(AX_PATH_COLOR_KEY), &zColor, &bExists));
        EXPECT_EQ(c.iKind != 0, bExists != 0);
        if (c.iKind != 0) {
            EXPECT_EQ(c.iKind, zColor.nType);
        }
        // An alpha-only colour keeps its alpha in the first value, not in the fourth as a colour
        // with alpha does.
        if (c.iKind == 2) {
            EXPECT_DOUBLE_EQ(1.0, zColor.adValue[0]);
        }
        // Colour alone and neither must both report no opacity, since neither "$Color" nor the
        // text holds a transparency then.
        double dOpacity = -1.0;
        ASSERT_EQ(0, ax_GetInstancePathOpacity(pzPath, &dOpacity, &bExists));
        EXPECT_EQ(c.dOpacity >= 0.0, bExists != 0);
        if (c.dOpacity >= 0.0) {
            EXPECT_NEAR(c.dOpacity, dOpacity, 1e-12);
        }
    }
}

// All five values differ between the two calls, so a leftover from the first would show in the
// comparison.
TEST_F(InstancePathTest, ANewDisplaySettingReplacesTheOldOne)
{
    AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
    ASSERT_EQ(0, ax_SetInstancePathDispAttr(m_pzTop, 2, apz, 1, 1, RED, 20, 0));
    ASSERT_EQ(0, ax_SetInstancePathDispAttr(m_pzTop, 2, apz, 5, 0, GREEN, 50, 1));
    int bFound = 0;
    EXPECT_EQ((std::vector<int>{5, 0, GREEN, 50, 1}), DispAttr(&bFound));
    // One entry proves that the display property was replaced and not added a second time. The
    // colour under "$Color" does not count among these properties.
    EXPECT_EQ(1u, PropertiesOf(NewPath({m_pzI1, m_pzI2})).size());
}

TEST_F(InstancePathTest, AnRgbColourPropertyLeavesTheLegacyTransparency)
{
    AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
    ASSERT_EQ(0, ax_SetInstancePathDispAttr(m_pzTop, 2, apz, 1, 1, RED, 30, 0));
    AX_ELEMENT* pzPath = NewPath({m_pzI1, m_pzI2});
    // Written straight to "$Color", past the display text, so the two now disagree: the text still
    // says RED and 30. The read below takes the colour from the property and the transparency from
    // the text.
    ASSERT_EQ(0, ax_SetAttributeMaterialColorRgb(pzPath, mox::KxmPropertyKey(AX_PATH_COLOR_KEY), GREEN));
    int bFound = 0;
    EXPECT_EQ((std::vector<int>{1, 1, GREEN, 30, 0}), DispAttr(&bFound));
    // Starts outside the range 0 to 1, so a component left unwritten would fail the checks.
    double adRgb[3] = {-1, -1, -1};
    int bExists = 0;
    ASSERT_EQ(0, ax_GetInstancePathMaterialColorRgb(pzPath, &adRgb[0], &adRgb[1], &adRgb[2], &bExists));
    EXPECT_EQ(1, bExists);
    EXPECT_NEAR(0.0, adRgb[0], 1e-9);
    EXPECT_NEAR(1.0, adRgb[1], 1e-9);
    EXPECT_NEAR(0.0, adRgb[2], 1e-9);
}

TEST_F(InstancePathTest, ColourSetterKeepsTheOtherDisplayValues)
{
    AX_ELEMENT* pzPath = NewPath({m_pzI1, m_pzI2});
    // On a path without a display property, removing the colour creates one with all five values
    // at -1.
    ASSERT_EQ(0, ax_RemoveInstancePathMaterialColor(pzPath));
    EXPECT_EQ("      -1      -1      -1      -1      -1", DispText(pzPath));
    // Gives layer, display and pick values of their own, so that the setter has something to
    // preserve.
    ASSERT_EQ(0, ax_ReplaceAttributeProperty(pzPath, AX_PATH_DISP_ATTR, "       3       1      -1      -1       2"));
    mox::MogMaterialColor zRgba{};
    zRgba.nType = mox::MATERIAL_COLOR_RGBA;
    // Red is 1 and green and blue stay 0, which makes the colour id RED. The alpha 0.25 becomes
    // transparency 100 - 25 = 75.
    zRgba.adValue[0] = 1.0;
    zRgba.adValue[3] = 0.25;
    ASSERT_EQ(0, ax_SetInstancePathMaterialColor(pzPath, &zRgba));
    // RED has seven digits, so a single blank fills its column of eight.
    EXPECT_EQ("       3       1 " + std::to_string(RED) + "      75       2", DispText(pzPath));
    mox::MogMaterialColor zRead{};
    int bExists = 0;
    ASSERT_EQ(0, ax_GetInstancePathMaterialColor(pzPath, &zRead, &bExists));
    EXPECT_EQ(1, bExists);
    EXPECT_EQ(mox::MATERIAL_COLOR_RGBA, zRead.nType);
    ASSERT_EQ(0, ax_RemoveInstancePathMaterialColor(pzPath));
    EXPECT_EQ("       3       1      -1      -1       2", DispText(pzPath));
    // Both sources have to be empty for this: "$Color" is gone and the text holds -1 for colour id
    // and transparency.
    ASSERT_EQ(0, ax_GetInstancePathMaterialColor(pzPath, &zRead, &bExists));
    EXPECT_EQ(0, bExists);
}

// The setter has no guard of its own, so the raise arrives as an exception and not as code 99.
TEST_F(InstancePathTest, ATransparencyAbove100ReachesTheCallerAsAnException)
{
    AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
    QrvErrorLogScope zLog;
    EXPECT_THROW(ax_SetInstancePathDispAttr(m_pzTop, 2, apz, 1, 1, RED, 101, 0), KxuRuntimeErrorWithMsg);
    int bFound = -1;
    // The colour is converted before anything is stored, so "$Color" is missing too; otherwise the
    // third value would no longer be -7.
    EXPECT_EQ((std::vector<int>(5, -7)), DispAttr(&bFound)) << "no display property was written";
    EXPECT_EQ(0, bFound);
}

TEST_F(InstancePathTest, LongPropertyValuesAreCutTo256)
{
    AX_ELEMENT* pzPath = NewPath({m_pzI1});
    const std::string str300(300, 'x');
    ASSERT_EQ(0, ax_AddInstancePathProperty(pzPath, "LONG", str300.c_str()));
    // A second property under the same name must not hide the first, which is the one read back
    // below.
    ASSERT_EQ(0, ax_AddInstancePathProperty(pzPath, "LONG", "second"));
    // The buffer is larger than a value can be and filled with '#', so a write past the terminator
    // would be visible.
    std::vector<char> vBuffer(AX_INSTANCE_PATH_VALUE_LENGTH + 8, '#');
    int bFound = 0;
    ASSERT_EQ(0, ax_GetInstancePathProperty(pzPath, "LONG", &bFound, vBuffer.data(),
                                            static_cast<int>(vBuffer.size())));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(std::string(256, 'x'), std::string(vBuffer.data()));
    EXPECT_EQ('#', vBuffer[AX_INSTANCE_PATH_VALUE_LENGTH + 1]) << "nothing beyond 257 bytes";
    // A smaller buffer bounds the copy.
    char acSmall[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
    // A size of 5 allows four characters and the terminator, so the bytes from index 5 on keep
    // their '#'.
    ASSERT_EQ(0, ax_GetInstancePathProperty(pzPath, "LONG", &bFound, acSmall, 5));
    EXPECT_STREQ("xxxx", acSmall);
    EXPECT_EQ('#', acSmall[5]);
    // A name matches as a whole, so the beginning of "LONG" is not found. Absence is no failure,
    // and asking without a buffer is allowed.
    ASSERT_EQ(0, ax_GetInstancePathProperty(pzPath, "LON", &bFound, nullptr, 0));
    EXPECT_EQ(0, bFound);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetInstancePathProperty(pzPath, "LONG", nullptr, nullptr, 0));
}

// Creates an element attribute through two instances and checks that the path is made along the
// way and leads back to the same face.
TEST_F(InstancePathTest, AnAssemblyElementNamesItsElementThroughThePath)
{
    AX_ELEMENT* apz[] = {m_pzI1, m_pzI2};
    AX_ELEMENT* pzFace = m_zCube.vFace[2];
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAssyElement(-1, m_pzTop, 2, apz, pzFace, &pzAttr));
    EXPECT_EQ(AX_ATTR_ASSY_ELEMENT, TypeOf(pzAttr));
    EXPECT_EQ(m_pzTop, OwnerOf(pzAttr));
    // Looks up the path that the call above made; the order in the next line, path first and
    // element second, is part of the check.
    AX_ELEMENT* pzPath = NewPath({m_pzI1, m_pzI2});
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzPath, pzFace}), RelatedOf(pzAttr));

    AX_ELEMENT* pzAssembly = nullptr;
    int n = -1;
    AX_ELEMENT** apzInstance = nullptr;
    AX_ELEMENT* pzReadPath = nullptr;
    AX_ELEMENT* pzElement = nullptr;
    ASSERT_EQ(0, ax_GetAssyElementAllInfo(pzAttr, &pzAssembly, &n, &apzInstance, &pzReadPath, &pzElement));
    EXPECT_EQ(m_pzTop, pzAssembly);
    ASSERT_EQ(2, n);
    EXPECT_EQ(m_pzI1, apzInstance[0]);
    EXPECT_EQ(m_pzI2, apzInstance[1]);
    EXPECT_EQ(pzPath, pzReadPath);
    EXPECT_EQ(pzFace, pzElement);
    // The instance array is a new one that the caller has to free.
    void* pv = apzInstance;
    ax_free(&pv);

    QrvErrorLogScope zLog;
    EXPECT_EQ(4, ax_CreateAssyElement(-1, nullptr, 2, apz, pzFace, &pzAttr)) << "a path needs an assembly";
}

TEST_F(InstancePathTest, ADirectAssemblyElementIgnoresAnElementOfAnotherBody)
{
    AX_ELEMENT* pzAttr = nullptr;
    // An edge of the placed body itself is recorded after the body.
    ASSERT_EQ(0, ax_CreateAssyElementDirect(-1, m_pzTop, Body(), m_zCube.vEdge[0], &pzAttr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Body(), m_zCube.vEdge[0]}), RelatedOf(pzAttr));
    // This edge belongs to the other cube. The call still succeeds, but just the body is recorded.
    ASSERT_EQ(0, ax_CreateAssyElementDirect(-1, m_pzTop, Body(), m_zCubeC.vEdge[0], &pzAttr));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Body()}), RelatedOf(pzAttr));
    int n = -1;
    // Path and element start as non-null pointers, so the null results below show that both were
    // written.
    AX_ELEMENT* pzPath = Body();
    AX_ELEMENT* pzElement = Body();
    ASSERT_EQ(0, ax_GetAssyElementAllInfo(pzAttr, nullptr, &n, nullptr, &pzPath, &pzElement));
    // A direct element has no instances and no path, and the body alone is not reported as an
    // element.
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pzPath);
    EXPECT_EQ(nullptr, pzElement);
    QrvErrorLogScope zLog;
    // Without a body there is nothing to refer to, so this one is refused and logged.
    EXPECT_EQ(3, ax_CreateAssyElementDirect(-1, m_pzTop, nullptr, nullptr, &pzAttr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CreateAssyElementDirect", "NULL input body"));
}

} // namespace
