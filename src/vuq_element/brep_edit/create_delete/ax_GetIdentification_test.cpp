#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

enum : int { AX_NOTE = 6 };

class IdentificationTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder);
    }
    // A note on the element; with a name it carries "ID".
    AX_ELEMENT* Note(AX_ELEMENT* pzElement, const char* acId)
    {
        AX_ELEMENT* pzNote = nullptr;
        EXPECT_EQ(0, ax_CreateNote(1, &pzElement, &pzNote));
        EXPECT_EQ(0, acId != nullptr ? ax_AddNoteProperty(pzNote, "ID", acId)
                                     : ax_AddNoteProperty(pzNote, "NOTE", "no name"));
        return pzNote;
    }
    static std::string Id(AX_ELEMENT* pzElement, int iExpected = 0)
    {
        char acText[AX_IDENTIFICATION_SIZE] = {0};
        EXPECT_EQ(iExpected, ax_GetIdentification(pzElement, acText));
        return acText;
    }
    // The faces of the edge's uv-curves.
    static std::set<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzEdge)
    {
        std::set<AX_ELEMENT*> spzFace;
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, ax_GetParentElement(pzUvc, AX_LIST_LOOP_UVC, &pzLoop));
            EXPECT_EQ(0, ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace));
            spzFace.insert(pzFace);
        }
        return spzFace;
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
};

TEST_F(IdentificationTest, TheLastNoteWithAnIdWins)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    Note(pzFace, "first");
    Note(pzFace, nullptr);
    AX_ELEMENT* const pzLast = Note(pzFace, "second");
    EXPECT_EQ("second", Id(pzFace));
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    AX_ELEMENT* pzNote = nullptr;
    EXPECT_EQ(0, ax_GetAttributeIdentification(pzFace, acText, &pzNote));
    EXPECT_EQ(pzLast, pzNote);
    EXPECT_EQ(0, ax_GetAttributeIdentification(pzFace, nullptr, nullptr));
}

TEST_F(IdentificationTest, NoIdentificationIsNoFailure)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ("", Id(m_zCube.vFace[1], -1));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    Note(m_zCube.vFace[1], nullptr);
    EXPECT_EQ("", Id(m_zCube.vFace[1], -1));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

TEST_F(IdentificationTest, ALongIdentificationIsCutAtTheBuffer)
{
    const std::string strLong(300, 'n');
    Note(m_zCube.vFace[0], strLong.c_str());
    EXPECT_EQ(std::string(255, 'n'), Id(m_zCube.vFace[0]));
    int n = 0;
    char* acBlock = nullptr;
    ASSERT_EQ(0, ax_GetAllIdentifications(m_zCube.vFace[0], &n, &acBlock));
    ASSERT_EQ(1, n);
    EXPECT_EQ(std::string(255, 'n'), std::string(acBlock));
    void* pv = acBlock;
    ax_free(&pv);
}

TEST_F(IdentificationTest, AVolumeIsNamedByItsName)
{
    AX_ELEMENT* const pzVolume = m_zCube.vVolume[0];
    mox::KxmSmartPtr<mox::KxmElement> pzObject(reinterpret_cast<mox::KxmObjectHeader*>(pzVolume));
    mox::MogSetElementTextProperty(pzObject, static_cast<uint32_t>(m_pzSession->GetNameMeaningCode()), "Vol7");
    EXPECT_EQ("Vol7", Id(pzVolume));
    int n = 0;
    char* acBlock = nullptr;
    ASSERT_EQ(0, ax_GetAllIdentifications(pzVolume, &n, &acBlock));
    ASSERT_EQ(1, n);
    EXPECT_STREQ("Vol7", acBlock);
    void* pv = acBlock;
    ax_free(&pv);

    // A longer name than the buffer holds is cut, never written past it.
    const std::string strLong(300, 'v');
    mox::MogSetElementTextProperty(pzObject, static_cast<uint32_t>(m_pzSession->GetNameMeaningCode()), strLong);
    char acText[AX_IDENTIFICATION_SIZE + 8];
    std::memset(acText, 'x', sizeof(acText));
    ASSERT_EQ(0, ax_GetIdentification(pzVolume, acText));
    EXPECT_EQ(std::string(255, 'v'), std::string(acText));
    for (size_t i = AX_IDENTIFICATION_SIZE; i < sizeof(acText); ++i)
        EXPECT_EQ('x', acText[i]) << i;
}

TEST_F(IdentificationTest, AllIdentificationsInUseOrder)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[2];
    Note(pzFace, "one");
    Note(pzFace, nullptr);
    Note(pzFace, "two");
    int n = -1;
    char* acBlock = nullptr;
    ASSERT_EQ(0, ax_GetAllIdentifications(pzFace, &n, &acBlock));
    ASSERT_EQ(2, n);
    EXPECT_STREQ("one", acBlock);
    EXPECT_STREQ("two", acBlock + AX_IDENTIFICATION_SIZE);
    void* pv = acBlock;
    ax_free(&pv);
    // Without uses: count 0 and no block.
    ASSERT_EQ(0, ax_GetAllIdentifications(m_zCube.vFace[3], &n, &acBlock));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, acBlock);
}

TEST_F(IdentificationTest, AnInstancesIdWinsOverItsNotes)
{
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    const mox::KxmSmartPtr<mox::KxmElement> pzObject(reinterpret_cast<mox::KxmObjectHeader*>(pzInstance));
    // Without "$Id" the notes answer.
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(90, AX_NOTE, m_pzModel, &pzNote));
    ASSERT_EQ(0, ax_AddNoteProperty(pzNote, "ID", "from a note"));
    ASSERT_EQ(0, ax_ForceToAttachAttribute(pzInstance, pzNote));
    EXPECT_EQ("from a note", Id(pzInstance));
    pzObject->SetTextProperty(mox::KxmPropertyKey("$Id"), std::string(300, 'i'));
    EXPECT_EQ(std::string(255, 'i'), Id(pzInstance));
    int n = 0;
    char* acBlock = nullptr;
    ASSERT_EQ(0, ax_GetAllIdentifications(pzInstance, &n, &acBlock));
    ASSERT_EQ(1, n);
    EXPECT_EQ(std::string(255, 'i'), std::string(acBlock));
    void* pv = acBlock;
    ax_free(&pv);
    ASSERT_EQ(0, ax_RemoveRelatedAttribute(pzInstance, AX_NOTE));
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
}

TEST_F(IdentificationTest, NullAndWrongKindHandles)
{
    QrvErrorLogScope zLog;
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    EXPECT_EQ(1, ax_GetIdentification(nullptr, acText));
    EXPECT_EQ(1, ax_GetIdentification(m_zCube.vFace[0], nullptr));
    EXPECT_EQ(1, ax_GetAttributeIdentification(nullptr, acText, nullptr));
    int n = 0;
    EXPECT_EQ(1, ax_GetAllIdentifications(nullptr, &n, nullptr));
    EXPECT_EQ(1, ax_GetAllIdentifications(m_zCube.vFace[0], nullptr, nullptr));
    // A vertex-edge use has no attribute uses.
    AX_ELEMENT* const pzVxe = axtest::BrepListOf(m_zCube.vVertex[0], AX_LIST_VERTEX_VXE).front();
    EXPECT_EQ(11, ax_GetIdentification(pzVxe, acText));
    EXPECT_EQ(25, ax_GetAllIdentifications(pzVxe, &n, nullptr));
}

TEST_F(IdentificationTest, AnEdgeTakesTheNameItsFacesShare)
{
    // Two edges and their two faces each.
    AX_ELEMENT* const pzNamedEdge = m_zCube.vEdge[0];
    const std::set<AX_ELEMENT*> spzFirst = FacesOf(pzNamedEdge);
    ASSERT_EQ(2u, spzFirst.size());
    AX_ELEMENT* pzOtherEdge = nullptr;
    std::set<AX_ELEMENT*> spzOther;
    for (AX_ELEMENT* pzEdge : m_zCube.vEdge) {
        spzOther = FacesOf(pzEdge);
        bool bDisjoint = true;
        for (AX_ELEMENT* pzFace : spzOther)
            bDisjoint = bDisjoint && spzFirst.count(pzFace) == 0;
        if (bDisjoint) {
            pzOtherEdge = pzEdge;
            break;
        }
    }
    ASSERT_NE(nullptr, pzOtherEdge);
    for (AX_ELEMENT* pzFace : spzFirst)
        ASSERT_EQ(0, ax_CreateIdentification(pzFace, "shared"));
    ASSERT_EQ(0, ax_CreateIdentification(*spzOther.begin(), "left"));
    ASSERT_EQ(0, ax_CreateIdentification(*spzOther.rbegin(), "right"));

    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_AttachRelatedFacesIdentificationInModel());
    EXPECT_EQ("shared", Id(pzNamedEdge));
    EXPECT_EQ("", Id(pzOtherEdge, -1));
    // Once named, an edge keeps its name.
    for (AX_ELEMENT* pzFace : spzFirst)
        ASSERT_EQ(0, ax_RemoveRelatedAttribute(pzFace, AX_NOTE));
    EXPECT_EQ(0, ax_AttachRelatedFacesIdentificationInModel());
    EXPECT_EQ("shared", Id(pzNamedEdge));
}

} // namespace
