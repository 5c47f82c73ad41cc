// The model's own notes broken, and a body's notes left alone.
#include "vuq_cleaner/model_cleanup/display_attributes/ax_BreakModelNoteHierarchy.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BreakModelNoteTest : public attrtest::AttributeModelFixture {
protected:
    AX_ELEMENT* Model() const { return reinterpret_cast<AX_ELEMENT*>(m_pzModel); }
    // The owner's own notes in list order, which lets the tests compare whole vectors and so catch
    // a note too many as well as one missing.
    static std::vector<AX_ELEMENT*> NotesOf(AX_ELEMENT* pzOwner)
    {
        int n = -1;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzOwner, 6, &n, &ppz));
        // With a null array both ends are null and the vector is empty, whatever n holds.
        std::vector<AX_ELEMENT*> v(ppz, ppz + (ppz != nullptr ? n : 0));
        void* pv = ppz;
        ax_free(&pv);
        return v;
    }
    // Each note carries one property, so that breaking a hierarchy has something to hand down.
    AX_ELEMENT* Note(AX_ELEMENT* pzOwner)
    {
        AX_ELEMENT* pzNote = nullptr;
        EXPECT_EQ(0, ax_CreateNote2(-1, pzOwner, 0, nullptr, &pzNote));
        EXPECT_EQ(0, ax_AddNoteProperty(pzNote, "A", "first"));
        return pzNote;
    }
};

// Mode 1 drops a note that only leads to another note.
TEST_F(BreakModelNoteTest, AModelNoteOverAnotherGoesAndABodyNoteStays)
{
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(AddBody(1));
    AX_ELEMENT* pzTop = Note(Model());
    AX_ELEMENT* pzSub = Note(Model());
    ASSERT_EQ(0, ax_AddSubNote(pzTop, pzSub));
    // The same pair is built on the body as a control: it must survive a call that drops the
    // model's upper note.
    AX_ELEMENT* pzBodyTop = Note(pzBody);
    AX_ELEMENT* pzBodySub = Note(pzBody);
    ASSERT_EQ(0, ax_AddSubNote(pzBodyTop, pzBodySub));

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_BreakModelNoteHierarchy(1)) << axtest::ErrorStackText();
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzSub}, NotesOf(Model()));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzBodyTop, pzBodySub}), NotesOf(pzBody)) << "a body's notes are not the model's";
    // The remaining note leads to no other, so a second run must change nothing.
    ASSERT_EQ(0, ax_BreakModelNoteHierarchy(1));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzSub}, NotesOf(Model())) << "nothing more to break";
}

TEST_F(BreakModelNoteTest, AFailingNoteStopsWithTwelve)
{
    // One note is needed: without it the loop would not run, and the illegal mode would go
    // unnoticed with a result of 0.
    Note(Model());
    QrvErrorLogScope zLog;
    EXPECT_EQ(12, ax_BreakModelNoteHierarchy(3)) << "an illegal mode";
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_BreakModelNoteHierarchy", "ax_BreakNoteHierarchy"));
}

}  // namespace
