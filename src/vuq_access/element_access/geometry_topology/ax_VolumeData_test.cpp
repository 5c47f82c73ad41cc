// The volume accessors on the cube's volume and on volumes added beside it:
// defaults, the property-backed settings, names, the open/closed state and
// the compound legacy getter.
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"

#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_env/environment/KevTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axtest::BrepObjectOf;
using axtest::FreeBlock;
using kevtest::HandleOf;

// The cube's volume comes with a shell, while NewVolume adds bare volumes to the same body, so a
// case can start from one with no shell, name or property. HasProperty looks beneath the accessors
// at what is really stored.
class VolumeDataTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* Volume() const { return m_zCube.vVolume[0]; }
    AX_ELEMENT* NewVolume()
    {
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        return zBuilder.AddVolume();
    }
    bool HasProperty(AX_ELEMENT* pVolume, const char* acKey) const
    {
        // The value read into d is dropped, since only the success of the lookup counts. The
        // getters return -1.0 for an absent tolerance, so they alone can't tell an absent property
        // from a stored one.
        double d = 0.0;
        return BrepObjectOf<mox::KxmBrepVolume>(pVolume)->GetFloatingPointProperty(acKey, &d);
    }
};

TEST_F(VolumeDataTest, ToleranceSettingsAreTheirOwnProperties)
{
    double d = 0.0;
    ASSERT_EQ(0, ax_GetVolPointCoinc(Volume(), &d));
    EXPECT_EQ(-1.0, d);
    ASSERT_EQ(0, ax_GetVolCrvMinLen(Volume(), &d));
    EXPECT_EQ(-1.0, d);
    // Both settings run through one loop by function pointer. acOther names the property that must
    // not appear when acKey is written, which would expose two accessors sharing one key.
    const struct {
        const char* acKey;
        const char* acOther;
        int (*pfSet)(AX_ELEMENT*, double);
        int (*pfGet)(AX_ELEMENT*, double*);
    } aCase[] = {
        {"$CoincTol", "$MinCurveLen", ax_SetVolPointCoinc, ax_GetVolPointCoinc},
        {"$MinCurveLen", "$CoincTol", ax_SetVolCrvMinLen, ax_GetVolCrvMinLen},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acKey);
        AX_ELEMENT* pVolume = NewVolume();
        // Zero is a real tolerance and gets stored, so the property must exist afterwards.
        ASSERT_EQ(0, c.pfSet(pVolume, 0.0));
        EXPECT_TRUE(HasProperty(pVolume, c.acKey));
        EXPECT_FALSE(HasProperty(pVolume, c.acOther));
        ASSERT_EQ(0, c.pfGet(pVolume, &d));
        EXPECT_EQ(0.0, d);
        // Writing -1.0 removes the property instead of storing it, and the -1.0 read below is
        // again the default for absence.
        ASSERT_EQ(0, c.pfSet(pVolume, -1.0));
        EXPECT_FALSE(HasProperty(pVolume, c.acKey));
        ASSERT_EQ(0, c.pfGet(pVolume, &d));
        EXPECT_EQ(-1.0, d);
    }
}

TEST_F(VolumeDataTest, DummiesAndTheirRanges)
{
    // The start value 7 differs from the default 0, so the loop shows that the getter really
    // writes its output.
    int iValue = 7;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, ax_GetVolDummy(Volume(), i, &iValue));
        EXPECT_EQ(0, iValue);
    }
    ASSERT_EQ(0, ax_SetVolDummy(Volume(), 1, 33));
    ASSERT_EQ(0, ax_GetVolDummy(Volume(), 1, &iValue));
    EXPECT_EQ(33, iValue);
    // Index 2 is the first one out of range. The setter reports it as 2 and the getter as 3,
    // because in the getter code 2 already stands for a null output.
    EXPECT_EQ(2, ax_SetVolDummy(Volume(), 2, 5));
    EXPECT_TRUE(m_zLog.Has("ax_SetVolDummy", "Index is out of range"));
    EXPECT_EQ(3, ax_GetVolDummy(Volume(), 2, &iValue));
    EXPECT_TRUE(m_zLog.Has("ax_GetVolDummy", "Index is out of range"));
    EXPECT_EQ(1, ax_GetVolDummy(nullptr, 0, &iValue));
    EXPECT_EQ(2, ax_GetVolDummy(Volume(), 0, nullptr));
    EXPECT_EQ(1, ax_SetVolDummy(nullptr, 0, 5));
    // The two failed reads that were given iValue must have left it at the 33 read before them.
    EXPECT_EQ(33, iValue);
}

// A volume has no line type: kind 3 is the legacy transparency, kind 4 the
// legacy colour id, 5 to 7 read 0.
TEST_F(VolumeDataTest, DisplayAttributesByKind)
{
    AX_ELEMENT* pVolume = Volume();
    // What each kind reads on a volume with no display data: shown and pickable are 1, the colour
    // id is -1 and the others are 0.
    const struct {
        int iKind;
        int iExpected;
    } aAbsent[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, -1}, {5, 0}, {6, 0}, {7, 0}};
    for (const auto& c : aAbsent) {
        SCOPED_TRACE(c.iKind);
        // No expected value is 99, so a getter that returned 0 without writing would be noticed.
        int iValue = 99;
        ASSERT_EQ(0, ax_GetVolDispAttr(pVolume, c.iKind, &iValue));
        EXPECT_EQ(c.iExpected, iValue);
    }
    int iValue = 0;
    EXPECT_EQ(99, ax_GetVolDispAttr(pVolume, 8, &iValue));
    EXPECT_TRUE(m_zLog.Has("ax_GetVolDispAttr", "Invalid index"));
    EXPECT_EQ(99, ax_SetVolDispAttr(pVolume, -1, 0));
    // The same kind of bad value gets a different text for display and pick, so the log check
    // tells which branch refused it.
    EXPECT_EQ(99, ax_SetVolDispAttr(pVolume, 1, -1));
    EXPECT_TRUE(m_zLog.Has("ax_SetVolDispAttr", "Invalid display value"));
    EXPECT_EQ(99, ax_SetVolDispAttr(pVolume, 2, -3));
    EXPECT_TRUE(m_zLog.Has("ax_SetVolDispAttr", "Invalid pick value"));

    // Layer 300 is stored in full, as ax_GetVolLayer shows. Only the reading as display kind 0
    // turns it into 0.
    ASSERT_EQ(0, ax_SetVolDispAttr(pVolume, 0, 300));
    ASSERT_EQ(0, ax_GetVolLayer(pVolume, &iValue));
    EXPECT_EQ(300, iValue);
    ASSERT_EQ(0, ax_GetVolDispAttr(pVolume, 0, &iValue));
    EXPECT_EQ(0, iValue) << "layers above 255 display as 0";
    // Layer 12 and display 0 stay set until the compound getter reads them at the end of this
    // test. Kind 5 accepts a write although it carries nothing.
    ASSERT_EQ(0, ax_SetVolDispAttr(pVolume, 0, 12));
    ASSERT_EQ(0, ax_SetVolDispAttr(pVolume, 1, 0));
    ASSERT_EQ(0, ax_SetVolDispAttr(pVolume, 5, 77));
    // The colour id and transparency are written together.
    int iColor = -5, iTransparency = -5, iColorAfter = -5;
    // The id read back need not be 3, it only has to differ from -1, the value for no colour. The
    // transparency was not given and comes out as 0.
    ASSERT_EQ(0, ax_SetVolDispAttr(pVolume, 4, 3));
    ASSERT_EQ(0, ax_GetVolDispAttr(pVolume, 4, &iColor));
    ASSERT_EQ(0, ax_GetVolDispAttr(pVolume, 3, &iTransparency));
    EXPECT_NE(-1, iColor);
    EXPECT_EQ(0, iTransparency);
    // Changing one half of the pair must keep the other, so the id is compared with the one read
    // before this write.
    ASSERT_EQ(0, ax_SetVolDispAttr(pVolume, 3, 40));
    ASSERT_EQ(0, ax_GetVolDispAttr(pVolume, 3, &iTransparency));
    ASSERT_EQ(0, ax_GetVolDispAttr(pVolume, 4, &iColorAfter));
    EXPECT_EQ(40, iTransparency);
    EXPECT_EQ(iColor, iColorAfter) << "the colour id stays";
    AX_MATERIAL_COLOR zColor{};
    int bOk = 0;
    ASSERT_EQ(0, ax_GetVolMaterialColor(pVolume, &zColor, &bOk));
    EXPECT_EQ(1, bOk);
    // A missing colour is no error: the getter still returns 0 and tells the absence through bOk
    // alone.
    ASSERT_EQ(0, ax_RemoveVolMaterialColor(pVolume));
    ASSERT_EQ(0, ax_GetVolMaterialColor(pVolume, &zColor, &bOk));
    EXPECT_EQ(0, bOk);
    ASSERT_EQ(0, ax_SetVolMaterialColor(pVolume, &zColor));
    ASSERT_EQ(0, ax_GetVolMaterialColor(pVolume, &zColor, &bOk));
    EXPECT_EQ(1, bOk);

    // The compound getter's three attribute bytes.
    unsigned char acAttributes[3] = {9, 9, 9};
    int32_t iId = 0;
    AX_ELEMENT *pBody = nullptr, *pPrev = nullptr, *pNext = nullptr, *pShell = nullptr;
    double adTol[2] = {0.0, 0.0};
    char acName[80] = "";
    // The name has to be set first, because the compound getter returns 99 for a volume without
    // one.
    ASSERT_EQ(0, ax_SetVolName(pVolume, "Solid"));
    ASSERT_EQ(0, ax_gtvldt(pVolume, &iId, &pBody, &pPrev, &pNext, adTol, &pShell, acAttributes, acName));
    // The bytes are layer, display and pick in that order. The pick value was never successfully
    // set here, so it still reads its default 1.
    EXPECT_EQ(12, acAttributes[0]);
    EXPECT_EQ(0, acAttributes[1]);
    EXPECT_EQ(1, acAttributes[2]);
    EXPECT_STREQ("Solid", acName);
    EXPECT_EQ(m_zCube.vShell[0], pShell);
    EXPECT_EQ(-1.0, adTol[0]);
    EXPECT_EQ(-1.0, adTol[1]);
}

TEST_F(VolumeDataTest, TextPropertiesAreCopiesForTheCaller)
{
    const struct {
        const char* acKey;
        int (*pfSet)(AX_ELEMENT*, const char*);
        int (*pfGet)(AX_ELEMENT*, char**);
    } aCase[] = {
        {"$LayerText", ax_SetVolLayerText, ax_GetVolLayerText},
        {"$Material", ax_SetVolumeMaterial, ax_GetVolumeMaterial},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acKey);
        AX_ELEMENT* pVolume = NewVolume();
        // The fixture's own address serves as a recognisable mark and is never read through. An
        // absent text must give -1 and leave the caller's pointer as it was.
        char* acText = reinterpret_cast<char*>(this);
        EXPECT_EQ(-1, c.pfGet(pVolume, &acText));
        EXPECT_EQ(reinterpret_cast<char*>(this), acText);
        ASSERT_EQ(0, c.pfSet(pVolume, "steel"));
        ASSERT_EQ(0, c.pfGet(pVolume, &acText));
        EXPECT_STREQ("steel", acText);
        // The text handed out is a block of the caller's own, so it is released before the pointer
        // is used again.
        FreeBlock(&acText);
        // A null text removes the property, which brings back the -1 of a volume that never had
        // one.
        ASSERT_EQ(0, c.pfSet(pVolume, nullptr));
        EXPECT_EQ(-1, c.pfGet(pVolume, &acText));
        // A failure leaves a record of the inner function and of the public
        // one.
        m_zLog.Clear();
        // A null handle is an error with code 99 and log records, unlike the -1 that only reports
        // an absent text.
        EXPECT_EQ(99, c.pfGet(nullptr, &acText));
        EXPECT_TRUE(m_zLog.HasName("st_GetVolumeTextProperty"));
    }
}

TEST_F(VolumeDataTest, NamesGeneratedAndRead)
{
    AX_ELEMENT* pFirst = NewVolume();
    AX_ELEMENT* pSecond = NewVolume();
    // The preset text shows that a failed read leaves the buffer alone.
    char acName[80] = "kept";
    EXPECT_EQ(99, ax_GetVolName(pFirst, acName));
    EXPECT_TRUE(m_zLog.Raised("bFound"));
    EXPECT_STREQ("kept", acName);
    // A null name asks for a generated one, made of "Vol" and a number.
    ASSERT_EQ(0, ax_SetVolName(pFirst, nullptr));
    ASSERT_EQ(0, ax_SetVolName(pSecond, nullptr));
    char acSecond[80] = "";
    ASSERT_EQ(0, ax_GetVolName(pFirst, acName));
    ASSERT_EQ(0, ax_GetVolName(pSecond, acSecond));
    const std::string strFirst = acName, strSecond = acSecond;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name begins with "Vol". This must hold before the digits after it are converted.
    ASSERT_EQ(0u, strFirst.rfind("Vol", 0));
    ASSERT_EQ(0u, strSecond.rfind("Vol", 0));
    // Only the step between the two numbers is checked, for example Vol4 and then Vol5, so the
    // test doesn't depend on where the numbering starts.
    EXPECT_EQ(std::stol(strFirst.substr(3)) + 1, std::stol(strSecond.substr(3)));
    int nLength = 0;
    char acShort[4] = "";
    ASSERT_EQ(0, ax_SetVolName(pFirst, "Housing"));
    // The buffer holds 4 characters, so "Housing" is cut to three letters and the terminator,
    // while nLength still reports the full 7.
    ASSERT_EQ(0, ax_GetVolName2(pFirst, sizeof(acShort), &nLength, acShort));
    EXPECT_EQ(7, nLength);
    EXPECT_STREQ("Hou", acShort);
    // A size of 0 with a null buffer is a valid way to ask for the length alone.
    ASSERT_EQ(0, ax_GetVolName2(pFirst, 0, &nLength, nullptr));
    EXPECT_EQ(99, ax_GetVolName(nullptr, acName));

    // Without a name the compound getter fills everything before the name.
    AX_ELEMENT* pThird = NewVolume();
    int32_t iId = 0;
    // pShell starts out non-null, so the null found after the call proves that the getter wrote it
    // even though it failed on the name.
    AX_ELEMENT *pBody = nullptr, *pPrev = nullptr, *pNext = nullptr, *pShell = pThird;
    double adTol[2] = {0.0, 0.0};
    EXPECT_EQ(99, ax_gtvldt(pThird, &iId, &pBody, &pPrev, &pNext, adTol, &pShell, nullptr, acName));
    EXPECT_EQ(pSecond, pPrev);
    EXPECT_EQ(nullptr, pShell);
    EXPECT_EQ(-1.0, adTol[0]);
    EXPECT_NE(0, iId);
}

TEST_F(VolumeDataTest, OpenCloseFollowsTheFirstShell)
{
    // The two start values differ, so the comparison below can't succeed when neither getter
    // writes.
    int iState = 5, iShellState = 7;
    ASSERT_EQ(0, ax_GetVolOpenClose(Volume(), &iState));
    ASSERT_EQ(0, ax_GetShellOpenClose(m_zCube.vShell[0], &iShellState));
    EXPECT_EQ(iShellState, iState);
    // A volume without a shell has no state to follow: the call succeeds and gives -1.
    AX_ELEMENT* pEmpty = NewVolume();
    ASSERT_EQ(0, ax_GetVolOpenClose(pEmpty, &iState));
    EXPECT_EQ(-1, iState);
    EXPECT_EQ(1, ax_GetVolOpenClose(nullptr, &iState));
    EXPECT_EQ(2, ax_GetVolOpenClose(pEmpty, nullptr));

    int nShell = 0;
    AX_ELEMENT** apShell = nullptr;
    ASSERT_EQ(0, ax_GetVolAllShell(Volume(), &nShell, &apShell));
    EXPECT_EQ(axtest::ArrayOf(nShell, apShell), m_zCube.vShell);
    FreeBlock(&apShell);
    int nGroup = 7;
    // The count and the array start with marks, so the 0 and the null must come from the call.
    // Having no groups is a success.
    AX_ELEMENT** apGroup = reinterpret_cast<AX_ELEMENT**>(this);
    ASSERT_EQ(0, ax_GetVolumeAllGroup(Volume(), &nGroup, &apGroup));
    EXPECT_EQ(0, nGroup);
    EXPECT_EQ(nullptr, apGroup);
}

// Only the group attributes among the volume's attribute uses, in list
// order.
TEST_F(VolumeDataTest, GroupsAmongTheAttributeUses)
{
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(m_pzBody, &pzRep));
    const mox::KxmSmartPtr<mox::KxmBrepVolume> pzVolume = BrepObjectOf<mox::KxmBrepVolume>(Volume());
    std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> vpzAttr;
    // Type 3 is the group type here. The 26 between the two groups checks that another attribute
    // is skipped without disturbing the order, so entries 0 and 2 remain.
    for (const int32_t iType : {3, 26, 3}) {
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
        mox::MogCreateAttribute(iType, pzRep, &pzAttr);
        ASSERT_FALSE(pzAttr.IsNull());
        // This property ties the attribute to the volume and so makes it one of the volume's
        // attribute uses.
        pzAttr->InsertElementProperty("$RelElem", pzVolume);
        vpzAttr.push_back(pzAttr);
    }
    int nGroup = 0;
    AX_ELEMENT** apGroup = nullptr;
    ASSERT_EQ(0, ax_GetVolumeAllGroup(Volume(), &nGroup, &apGroup));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{HandleOf(vpzAttr[0].Get()), HandleOf(vpzAttr[2].Get())}),
              axtest::ArrayOf(nGroup, apGroup));
    FreeBlock(&apGroup);
    // The reset shows that the 2 comes from the call without an array, which only counts.
    nGroup = 0;
    ASSERT_EQ(0, ax_GetVolumeAllGroup(Volume(), &nGroup, nullptr));
    EXPECT_EQ(2, nGroup);
}

} // namespace
