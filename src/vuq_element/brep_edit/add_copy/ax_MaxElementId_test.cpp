// The largest ids of a kind, the deletion of volumes and attribute uses,
// and which attributes go with their element.
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/add_copy/ax_IsElmDependentAttr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "mox_model/scope/KxmEnumAttributeType.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

// Supplies cube bodies and attributes to the tests below, which cover the id queries as well as
// deletions and dependent attributes.
class MaxElementIdTest : public attrtest::AttributeModelFixture {
protected:
    AX_MATERIAL_COLOR Color()
    {
        AX_MATERIAL_COLOR z{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&z));
        return z;
    }
    // A cube body whose largest face id is iMaxFace.
    _AX_BODY* CubeBody(int32_t iBodyId, int iMaxFace)
    {
        // The cube brings its own faces. The one added on its first trimmed surface takes the id
        // iMaxFace, which has to lie above theirs to be the largest; the tests pass 7 and 12.
        _AX_BODY* pzBody = AddBody(iBodyId);
        axtest::BrepBodyBuilder zBuilder(pzBody);
        const axtest::BrepHandles z = axtest::AddCube(zBuilder);
        AX_ELEMENT* pzFace = nullptr;
        EXPECT_EQ(0, ax_addfac3(nullptr, z.vTSur[0], iMaxFace, 1, 0, 1, 1, 0, Color(), &pzFace));
        return pzBody;
    }
    AX_ELEMENT* Attribute(_AX_BODY* pzBody, int iType)
    {
        int iMax = 0;
        // Numbering one above the largest attribute id lets a test create several attributes in
        // the same body without a clash.
        EXPECT_EQ(0, ax_MaxAttrIdBody(pzBody, &iMax));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, iType, pzBody, &pzAttr));
        return pzAttr;
    }
    static bool InBody(_AX_BODY* pzBody, AX_ELEMENT* pzAttr)
    {
        // Compares handles only and does not read through pzAttr, so it can be asked about an
        // attribute that has been deleted.
        const std::vector<AX_ELEMENT*> v = BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE);
        return std::find(v.begin(), v.end(), pzAttr) != v.end();
    }
};

TEST_F(MaxElementIdTest, AModelWithoutBodiesHasNoIds)
{
    // -5 is neither the expected 0 nor the -1 that the function writes first, so a 0 after the
    // first call must come from its result.
    int iMax = -5;
    EXPECT_EQ(0, ax_mxegid(&iMax));
    EXPECT_EQ(0, iMax);
    EXPECT_EQ(0, ax_mxbdid(&iMax));
    EXPECT_EQ(0, iMax);
    EXPECT_EQ(1, ax_mxfcid(nullptr));
    erClear();
}

TEST_F(MaxElementIdTest, TheModelFormTakesTheLargestOverTheBodies)
{
    _AX_BODY* pzFirst = CubeBody(3, 7);
    _AX_BODY* pzSecond = CubeBody(8, 12);
    // With body 3 current, the body form has to answer 7 while the model form answers 12 from body
    // 8.
    ASSERT_EQ(0, ax_SetCurrentBody(pzFirst));
    int iMax = -1;
    EXPECT_EQ(0, ax_mxfcid(&iMax));
    EXPECT_EQ(12, iMax);
    EXPECT_EQ(0, ax_mxfcid2(&iMax));
    EXPECT_EQ(7, iMax);
    EXPECT_EQ(0, ax_mxbdid(&iMax));
    EXPECT_EQ(8, iMax);
    struct Case {
        // Each case pairs the model form with the body form. Both bodies hold the same cube and
        // the extra face raises none of these ids, so one expected value serves both.
        const char* acName;
        int (*fnModel)(int*);
        int (*fnBody)(int*);
        int iExpected;
    } azCase[] = {{"edges", ax_mxegid, ax_mxegid2, 12}, {"trimmed surfaces", ax_mxtsid, ax_mxtsid2, 6},
                  {"loops", ax_mxlpid, ax_mxlpid2, 6},  {"shells", ax_mxshid, ax_mxshid2, 1}};
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        int iModel = -1, iBody = -1;
        EXPECT_EQ(0, z.fnModel(&iModel));
        EXPECT_EQ(0, z.fnBody(&iBody));
        EXPECT_EQ(z.iExpected, iModel);
        EXPECT_EQ(z.iExpected, iBody);
    }
    // The tables keep the largest volume id they ever held.
    int32_t iFirst = 0, iSecond = 0;
    // The expected volume ids are read from the tables instead of being written as numbers: the
    // model form must give the larger, the body form that of the current first body.
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(pzFirst, AX_TYPE_VOLUME, &iFirst));
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(pzSecond, AX_TYPE_VOLUME, &iSecond));
    int iModel = -1, iBody = -1;
    EXPECT_EQ(0, ax_mxvlid(&iModel));
    EXPECT_EQ(0, ax_mxvlid2(&iBody));
    EXPECT_EQ(std::max(iFirst, iSecond), iModel);
    EXPECT_EQ(iFirst, iBody);
}

TEST_F(MaxElementIdTest, AVolumeGoesWithItsShellsInListOrder)
{
    _AX_BODY* pzBody = CubeBody(1, 7);
    AX_ELEMENT* pzVolume = nullptr;
    ASSERT_EQ(0, ax_addvol3(pzBody, 5, 0, 1, 1, Color(), -1.0, -1.0, "V5", &pzVolume));
    for (int iId : {21, 22, 23}) {
        AX_ELEMENT* pzShell = nullptr;
        ASSERT_EQ(0, ax_addshl2(pzVolume, iId, 0, &pzShell));
    }
    // The cube's own shell and the new shells 21, 22 and 23. After volume 5 is deleted, only the
    // cube's shell and volume may be left.
    ASSERT_EQ(4, BrepCount(pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(0, ax_delvlm(pzVolume));
    EXPECT_EQ(1, BrepCount(pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(1, BrepCount(pzBody, AX_LIST_BODY_VOLUME));
    AX_ELEMENT* pzFound = nullptr;
    // The deleted ids must no longer be found through the index tables either. Shell 22 is the
    // middle one, which deleting just the first or the last shell would leave behind.
    EXPECT_NE(0, ax_CheckIndexTable(pzBody, AX_TYPE_VOLUME, 5, &pzFound));
    EXPECT_NE(0, ax_CheckIndexTable(pzBody, AX_TYPE_SHELL, 22, &pzFound));
    EXPECT_EQ(1, ax_delvlm(nullptr));
    erClear();
}

TEST_F(MaxElementIdTest, AnAttributeUseGoesAndItsAttributeStays)
{
    _AX_BODY* pzBody = CubeBody(1, 7);
    AX_ELEMENT* pzFace = BrepListOf(pzBody, AX_LIST_BODY_FACE)[0];
    AX_ELEMENT* pzAttr = Attribute(pzBody, 2);
    ASSERT_EQ(0, ax_AttachAttribute2(pzFace, pzAttr, 0));
    // Attaching put one entry into this list of the face. That entry, and not the attribute, is
    // what ax_delatu is given.
    const std::vector<AX_ELEMENT*> vUses = BrepListOf(pzFace, AX_LIST_FACE_ATU);
    ASSERT_EQ(1u, vUses.size());
    EXPECT_EQ(0, ax_delatu(vUses[0]));
    EXPECT_TRUE(BrepListOf(pzFace, AX_LIST_FACE_ATU).empty());
    EXPECT_TRUE(InBody(pzBody, pzAttr));
}

TEST_F(MaxElementIdTest, NotesWithAPartPropertyDependOnTheirElement)
{
    _AX_BODY* pzBody = CubeBody(1, 7);
    AX_ELEMENT* pzFace = BrepListOf(pzBody, AX_LIST_BODY_FACE)[0];
    // iDependent and iWithAny are the two expected outputs of ax_IsElmDependentAttr2. The key is
    // compared with regard to case: PART_NAME makes the note dependent, part_name does not.
    struct Case {
        const char* acName;
        const char* acKey;
        int iDependent;
        int iWithAny;
    } azCase[] = {{"part name", "PART_NAME", 1, 0}, {"config name", "CONFIG_NAME", 1, 0},
                  {"lower case", "part_name", 0, 1}, {"plain text", "NOTE", 0, 1}};
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzNote = nullptr;
        AX_ELEMENT* apz[1] = {pzFace};
        ASSERT_EQ(0, ax_CreateNote2(-1, pzBody, 1, apz, &pzNote));
        ASSERT_EQ(0, ax_AddNoteProperty(pzNote, z.acKey, "value"));
        int bDependent = -1, bWithAny = -1;
        EXPECT_EQ(0, ax_IsElmDependentAttr2(pzNote, &bDependent, &bWithAny));
        EXPECT_EQ(z.iDependent, bDependent);
        EXPECT_EQ(z.iWithAny, bWithAny);
        // The form with one output must agree with the first output of the longer form.
        EXPECT_EQ(0, ax_IsElmDependentAttr(pzNote, &bDependent));
        EXPECT_EQ(z.iDependent, bDependent);
        // Deleting the element takes a dependent note of no other element.
        ASSERT_EQ(0, ax_ElmDependentAttr(pzFace));
        // A note with PART_NAME must be gone and one with NOTE must still be there. The face
        // itself stays and serves the next case.
        EXPECT_EQ(z.iDependent == 0, InBody(pzBody, pzNote));
    }
    // Other types answer by their type.
    for (int iType : {2, 30, 1000003}) {
        SCOPED_TRACE(iType);
        uint8_t bFlag = 1;
        // The expected answer is taken from the attribute type class, so the test checks that both
        // agree and not a fixed table.
        const bool bExpected = mox::KxmEnumAttributeType(iType).IsDependentOnElement(&bFlag);
        int bDependent = -1, bWithAny = -1;
        EXPECT_EQ(0, ax_IsElmDependentAttr2(Attribute(pzBody, iType), &bDependent, &bWithAny));
        EXPECT_EQ(bExpected ? 1 : 0, bDependent);
        // For a dependent type the second output follows the flag; for any other it is 1, as with
        // the plain notes above.
        EXPECT_EQ(bExpected ? (bFlag != 0 ? 1 : 0) : 1, bWithAny);
    }
    int bDependent = 0;
    // Without any output pointer the code is 1, while a null attribute with a valid output gives
    // 2.
    EXPECT_EQ(1, ax_IsElmDependentAttr2(Attribute(pzBody, 2), nullptr, nullptr));
    EXPECT_EQ(2, ax_IsElmDependentAttr2(nullptr, &bDependent, nullptr));
    erClear();
}

} // namespace
