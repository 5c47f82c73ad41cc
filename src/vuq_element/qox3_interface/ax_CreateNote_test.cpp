/*
 * Checks notes from creation to read-back, and the identifications built on them, against the
 * model of two cubes that the fixture supplies. Most tests create a note, add properties through
 * the public functions, then compare both the stored texts and the values the getters return.
 * Error cases open a log scope first, so that the message can be checked as well as the return
 * code. The exact texts matter, because the getters parse what the adders wrote.
 */
#include "vuq_element/qox3_interface/ax_CreateNote.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateDimension.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/qox3_interface/ax_CreateSpotWeld.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_model/object/KxmElement.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::Property;
using pmitest::RelatedOf;
using pmitest::TypeOf;

class NoteTest : public pmitest::PmiFixture {
protected:
    // Uses EXPECT because the fatal ASSERT forms need a function returning void. A caller that
    // can't go on without the note has to check the pointer itself.
    AX_ELEMENT* Note(std::vector<AX_ELEMENT*> vElement)
    {
        AX_ELEMENT* pzNote = nullptr;
        EXPECT_EQ(0, ax_CreateNote(static_cast<int>(vElement.size()), vElement.data(), &pzNote));
        return pzNote;
    }
    // The array handed out, freed.
    static std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
    {
        std::vector<AX_ELEMENT*> v;
        if (apz != nullptr)
            v.assign(apz, apz + n);
        // ax_free gets the address of a local copy, so the caller's own pointer keeps its old
        // value after the array is gone. The elements in the array are not freed.
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
};

TEST_F(NoteTest, NotePropertiesAreOneLineTexts)
{
    AX_ELEMENT* pzNote = Note({m_zCubeA.vFace[2]});
    ASSERT_NE(nullptr, pzNote);
    EXPECT_EQ(6, TypeOf(pzNote));
    // No owner was given: the note belongs to the body of the face it annotates.
    EXPECT_EQ(BodyA(), OwnerOf(pzNote));
    const double adHead[3] = {1.0, 0.0, 0.0};
    const double adCorner[3] = {-1.0, 0.5, 0.0};
    // The line break is stored as a blank and the blanks at the end are dropped, which gives "two
    // lines" below.
    ASSERT_EQ(0, ax_AddNoteText(pzNote, "two\nlines  "));
    ASSERT_EQ(0, ax_AddNoteArrowHead(pzNote, adHead));
    ASSERT_EQ(0, ax_AddNoteArrowTail(pzNote, adCorner));
    ASSERT_EQ(0, ax_AddNoteColor(pzNote, 7));
    ASSERT_EQ(0, ax_AddNoteFrameType(pzNote, 3));
    ASSERT_EQ(0, ax_AddNoteTextBox(pzNote, adCorner, adHead));
    ASSERT_EQ(0, ax_AddNoteTextSize(pzNote, 3.5));
    // Each real takes 25 characters, so the sign of -1.0 uses up one of the leading blanks and the
    // columns stay aligned.
    const std::string strHead = "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00";
    const std::string strCorner = "  -1.0000000000000000E+00   5.0000000000000000E-01   0.0000000000000000E+00";
    // The list is compared in order, so it also checks that properties keep the order in which
    // they were added.
    EXPECT_EQ((std::vector<Property>{{"NOTE", "two lines"},
                                     {"ARWPOSI", strHead},
                                     {"ARWTAIL", strCorner},
                                     {"COLOR", "       7"},
                                     {"TEXTFRAME", "       3"},
                                     {"TEXT_BOX", strCorner + "     " + strHead},
                                     {"SIZE", "   3.5000000000000000E+00"}}),
              PropertiesOf(pzNote));

    int bFound = 0;
    int iFrame = 0;
    EXPECT_EQ(0, ax_GetNoteFrameType(pzNote, &bFound, &iFrame));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(3, iFrame);
    double adFirst[3] = {};
    double adSecond[3] = {};
    EXPECT_EQ(0, ax_GetNoteTextBox(pzNote, &bFound, adFirst, adSecond));
    // Exact comparison works because -1.0, 0.5 and 0.0 have exact binary values and the text
    // carries 17 significant digits.
    EXPECT_EQ((std::vector<double>{-1.0, 0.5, 0.0}), std::vector<double>(adFirst, adFirst + 3));
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0}), std::vector<double>(adSecond, adSecond + 3));
    char acText[257] = {};
    EXPECT_EQ(0, ax_GetNoteProperty(pzNote, "NOTE", &bFound, acText));
    EXPECT_STREQ("two lines", acText);
}

TEST_F(NoteTest, AbsentKeysLeaveTheOutputs)
{
    // Without related elements the note goes to the model instead of a body.
    AX_ELEMENT* pzNote = Note({});
    EXPECT_EQ(Model(), OwnerOf(pzNote));
    // Neither 5 nor 42 is a value the getter would produce: the flag must change to 0 while the
    // frame type must stay.
    int bFound = 5;
    int iFrame = 42;
    EXPECT_EQ(0, ax_GetNoteFrameType(pzNote, &bFound, &iFrame));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(42, iFrame);
    // The nines must be overwritten. Unlike the frame type, the corners are written even when the
    // key is absent.
    double adFirst[3] = {9.0, 9.0, 9.0};
    EXPECT_EQ(0, ax_GetNoteTextBox(pzNote, &bFound, adFirst, nullptr));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0.0, adFirst[0]) << "zeros without a box";
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetNoteFrameType(pzNote, nullptr, &iFrame));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_GetNoteFrameType", "NULL output"));
    EXPECT_EQ(1, ax_AddNoteTextBox(pzNote, adFirst, nullptr));
    EXPECT_EQ(1, ax_AddNoteArrowHead(pzNote, nullptr));
    // Writes a box of five numbers directly, past the formatting of ax_AddNoteTextBox. The refused
    // call above stored nothing, so this is the first "TEXT_BOX" the getter meets, and the missing
    // sixth number gives 21.
    ASSERT_EQ(0, ax_AddNoteProperty(pzNote, "TEXT_BOX", "1 2 3 4 5"));
    EXPECT_EQ(21, ax_GetNoteTextBox(pzNote, &bFound, adFirst, nullptr));
}

TEST_F(NoteTest, TheNoteAdderTakesNotesOnly)
{
    AX_ELEMENT* pzDimension = nullptr;
    ASSERT_EQ(0, ax_CreateDimension(-1, 1, 2.0, 0, nullptr, &pzDimension));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_AddNoteProperty(pzDimension, "ID", "x"));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzAttr->GetAttributeType() == AX_NOTE"));
    EXPECT_EQ(99, ax_AddNoteProperty(nullptr, "ID", "x"));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_AddNoteProperty", "pzNote != 0"));
    // The same refusal as above, but seen through a value adder, which reports it as 1 instead of
    // 99.
    EXPECT_EQ(1, ax_AddNoteColor(pzDimension, 1));
    // None of the refused calls may leave a property behind.
    EXPECT_TRUE(PropertiesOf(pzDimension).empty());
}

TEST_F(NoteTest, RelatedElementsAndSubNotesAreApart)
{
    AX_ELEMENT* pzSub = Note({m_zCubeA.vFace[0]});
    AX_ELEMENT* pzNote = Note({m_zCubeA.vFace[1], m_zCubeA.vEdge[2]});
    // The note now has three relations: a face, an edge and the sub-note. The getter must return
    // them as two elements and one note.
    ASSERT_EQ(0, ax_AddSubNote(pzNote, pzSub));
    int nElement = -1;
    int nNote = -1;
    AX_ELEMENT** apzElement = nullptr;
    AX_ELEMENT** apzNote = nullptr;
    ASSERT_EQ(0, ax_GetNoteRelatedElement(pzNote, &nElement, &apzElement, &nNote, &apzNote));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCubeA.vFace[1], m_zCubeA.vEdge[2]}), Take(nElement, apzElement));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzSub}), Take(nNote, apzNote));

    // An empty list goes out as null; counts alone are fine.
    ASSERT_EQ(0, ax_GetNoteRelatedElement(pzSub, &nElement, &apzElement, &nNote, &apzNote));
    // The relation runs one way only: the sub-note lists its own face and knows nothing of the
    // note above it.
    EXPECT_EQ(1, nElement);
    EXPECT_EQ(0, nNote);
    // This pointer still held the address of the array freed above, so null proves that the getter
    // wrote it.
    EXPECT_EQ(nullptr, apzNote);
    Take(nElement, apzElement);
    EXPECT_EQ(0, ax_GetNoteRelatedElement(pzNote, &nElement, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, nElement);

    AX_ELEMENT* pzWeld = nullptr;
    ASSERT_EQ(0, ax_CreateSpotWeld(0, nullptr, 0, 1, 1, 0, 1, 0, 1, 1, &pzWeld));
    QrvErrorLogScope zLog;
    // A spot weld is an attribute of the wrong type and gives 2. A face has no attribute type to
    // read and gives 1.
    EXPECT_EQ(2, ax_GetNoteRelatedElement(pzWeld, &nElement, nullptr, &nNote, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_GetNoteRelatedElement", "This attribute is not NOTE"));
    EXPECT_EQ(1, ax_GetNoteRelatedElement(m_zCubeA.vFace[0], &nElement, nullptr, &nNote, nullptr));
}

TEST_F(NoteTest, TheSecondFormTakesIdAndOwner)
{
    AX_ELEMENT* pzFace = m_zCubeB.vFace[4];
    AX_ELEMENT* pzNote = nullptr;
    // Id 12 and the second body are passed explicitly and must both arrive unchanged.
    ASSERT_EQ(0, ax_CreateNote2(12, BodyB(), 1, &pzFace, &pzNote));
    EXPECT_EQ(12, axtest::BrepIdOf(pzNote));
    EXPECT_EQ(BodyB(), OwnerOf(pzNote));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFace}), RelatedOf(pzNote));
}

TEST_F(NoteTest, AnIdentificationIsANoteOrAnInstanceText)
{
    AX_ELEMENT* const pzFace = m_zCubeA.vFace[3];
    ASSERT_EQ(0, ax_CreateIdentification(pzFace, "F4"));
    const std::vector<AX_ELEMENT*> vAttr = AttributesOf(BodyA());
    // The identification of a face is a note on its body, with the name under "ID".
    ASSERT_EQ(1u, vAttr.size());
    EXPECT_EQ(6, TypeOf(vAttr[0]));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFace}), RelatedOf(vAttr[0]));
    EXPECT_EQ((std::vector<Property>{{"ID", "F4"}}), PropertiesOf(vAttr[0]));
    char acText[AX_IDENTIFICATION_SIZE] = {};
    EXPECT_EQ(0, ax_GetIdentification(pzFace, acText));
    EXPECT_STREQ("F4", acText);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CreateIdentification(nullptr, "x"));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CreateIdentification", "pzElm != 0"));
    EXPECT_EQ(99, ax_CreateIdentification(pzFace, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CreateIdentification", "pcName != 0"));
    // The two refused calls must not have added a second note.
    EXPECT_EQ(1u, AttributesOf(BodyA()).size());
}

TEST_F(NoteTest, AnInstanceKeepsItsIdentificationAsText)
{
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    // Counted after the instance is allocated, so that only the identification could change the
    // number.
    const size_t nBefore = AttributeCount();
    EXPECT_EQ(0, ax_CreateIdentification(pzInstance, "I-1"));
    EXPECT_EQ(nBefore, AttributeCount()) << "no note";
    std::string strId;
    EXPECT_TRUE(vuq::KacElementCast::GetElementForProperty(pzInstance, false)->GetTextProperty("$Id", &strId));
    EXPECT_EQ("I-1", strId);
    // The instance was allocated by this test, so it is freed here.
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
}

} // namespace
