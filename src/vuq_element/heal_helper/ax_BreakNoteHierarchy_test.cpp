// Note hierarchies broken into one note per element, and the note
// listings the clean-up walks.
#include "vuq_element/heal_helper/ax_BreakNoteHierarchy.h"
#include "vuq_element/heal_helper/ax_GetAllNote.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

// Gives the notes in the order the element lists them, which the tests rely on to tell old notes
// from new. A null array yields an empty vector, whatever the count says.
std::vector<AX_ELEMENT*> NotesOf(AX_ELEMENT* pz)
{
    int n = -1;
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(0, ax_GetElementNote(pz, &n, &pp));
    std::vector<AX_ELEMENT*> v(pp, pp + (pp != nullptr ? n : 0));
    void* pv = pp;
    ax_free(&pv);
    return v;
}

Props PropsOf(AX_ELEMENT* pzNote)
{
    int n = 0;
    char** ppKey = nullptr;
    char** ppText = nullptr;
    EXPECT_EQ(0, ax_GetNoteAllProperty(pzNote, &n, &ppKey, &ppText));
    Props v;
    // The texts are copied into strings before the arrays that own them are freed.
    for (int i = 0; i < n; ++i)
        v.emplace_back(ppKey[i], ppText[i]);
    ax_FreePointerArray(n, reinterpret_cast<void***>(&ppKey));
    ax_FreePointerArray(n, reinterpret_cast<void***>(&ppText));
    return v;
}

// Counts over all notes, so tests compare against an earlier count or know exactly what they have
// made.
int CountNotes()
{
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(0, ax_GetAllNote(&n, &pp));
    void* pv = pp;
    ax_free(&pv);
    return n;
}

class BreakNoteTest : public axtest::BrepCubeFixture {
protected:
    // A note without elements needs the other creation function, which takes an id and the body;
    // the counter gives each such note a new id, the first being 901.
    AX_ELEMENT* Note(std::vector<AX_ELEMENT*> vz, const Props& vProps)
    {
        AX_ELEMENT* pzNote = nullptr;
        if (vz.empty())
            EXPECT_EQ(0, ax_CreateNote2(++m_iId, m_pzBody, 0, nullptr, &pzNote));
        else
            EXPECT_EQ(0, ax_CreateNote(static_cast<int>(vz.size()), vz.data(), &pzNote));
        for (const auto& p : vProps)
            EXPECT_EQ(0, ax_AddNoteProperty(pzNote, p.first.c_str(), p.second.c_str()));
        return pzNote;
    }
    int m_iId = 900;
    // The two sets share no key, so a note's properties show whether it was made from the top note
    // or is the sub-note.
    const Props kTop = {{"A", "first"}, {"B", "second"}};
    const Props kOwn = {{"Q", "own"}};
};

TEST_F(BreakNoteTest, PropertiesGoDownToEveryElement)
{
    AX_ELEMENT* pzFace0 = m_zCube.vFace[0];
    AX_ELEMENT* pzFace1 = m_zCube.vFace[1];
    AX_ELEMENT* pzEdge0 = m_zCube.vEdge[0];
    AX_ELEMENT* pzEdge1 = m_zCube.vEdge[1];
    AX_ELEMENT* pzTop = Note({pzFace0, pzFace1}, kTop);
    AX_ELEMENT* pzSub = Note({pzEdge0, pzEdge1}, kOwn);
    // The sub-note has two edges, so it gets new notes of its own as well; the hand-down reaches
    // two levels.
    ASSERT_EQ(0, ax_AddSubNote(pzTop, pzSub));
    ASSERT_EQ(2, CountNotes());

    ASSERT_EQ(0, ax_BreakNoteHierarchy(&pzTop, 2));
    EXPECT_EQ(nullptr, pzTop);
    // Faces: only the new note; edges: the sub-note and a new one.
    for (AX_ELEMENT* pzFace : {pzFace0, pzFace1}) {
        const std::vector<AX_ELEMENT*> v = NotesOf(pzFace);
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(kTop, PropsOf(v[0]));
    }
    for (AX_ELEMENT* pzEdge : {pzEdge0, pzEdge1}) {
        const std::vector<AX_ELEMENT*> v = NotesOf(pzEdge);
        ASSERT_EQ(2u, v.size());
        // The sub-note comes first because it was on the edge before the new note was made, and
        // its own property is unchanged.
        EXPECT_EQ(pzSub, v[0]);
        EXPECT_EQ(kOwn, PropsOf(pzSub));
        EXPECT_EQ(kTop, PropsOf(v[1]));
    }
    // Two notes at the start, two new ones on the faces and two on the edges, less the deleted top
    // note: 2 + 4 - 1 = 5.
    EXPECT_EQ(5, CountNotes());
}

// What stays and what is made, by the shape of the hierarchy and the flag.
TEST_F(BreakNoteTest, WhatStaysByShapeAndFlag)
{
    // One hierarchy shape with its flag, and the expected outcome: whether the note survives and
    // how many new ones appear.
    struct Case {
        const char* acName;
        int nElement;
        bool fSubNote;
        int iFlag;
        bool fKept;
        int nNewNotes;
    };
    const Case acCase[] = {
        {"one face, flag 2", 1, false, 2, true, 0},
        {"three edges, flag 2", 3, false, 2, false, 3},
        {"only a sub-note, flag 2", 0, true, 2, true, 0},
        {"a sub-note, flag 1", 1, true, 1, false, 0},
        {"only elements, flag 1", 3, false, 1, true, 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        // Takes the first nElement edges of the same cube in each case, so notes from earlier
        // cases are still on them.
        std::vector<AX_ELEMENT*> vz(m_zCube.vEdge.begin(), m_zCube.vEdge.begin() + c.nElement);
        AX_ELEMENT* pzNote = Note(vz, kTop);
        AX_ELEMENT* pzSub = nullptr;
        if (c.fSubNote) {
            // The sub-note sits on a vertex, which keeps it out of the note lists of the edges.
            pzSub = Note({m_zCube.vVertex[0]}, kOwn);
            ASSERT_EQ(0, ax_AddSubNote(pzNote, pzSub));
        }
        // Taken after the case's own notes are made, since those of earlier cases still count.
        const int nMade = CountNotes();
        ASSERT_EQ(0, ax_BreakNoteHierarchy(&pzNote, c.iFlag));
        EXPECT_EQ(c.fKept, pzNote != nullptr);
        // For three edges with flag 2 that is three new notes less the deleted one, so the count
        // grows by 2; for a sub-note with flag 1 it falls by 1.
        EXPECT_EQ(nMade + c.nNewNotes - (c.fKept ? 0 : 1), CountNotes());
        if (pzSub != nullptr) {
            EXPECT_EQ(kOwn, PropsOf(pzSub));
        }
        for (int i = 0; i < c.nElement && c.nNewNotes > 0; ++i) {
            // The last note on the edge is the newest one; those before it may stem from earlier
            // cases.
            EXPECT_EQ(kTop, PropsOf(NotesOf(m_zCube.vEdge[i]).back()));
        }
    }
}

TEST_F(BreakNoteTest, BadFlagsAndLoopingHierarchiesFail)
{
    AX_ELEMENT* pzNote = Note({m_zCube.vEdge[0], m_zCube.vEdge[1]}, kTop);
    QrvErrorLogScope log;
    // The flag is checked by the worker, whose code 2 is passed on, and the note is left alone.
    EXPECT_EQ(2, ax_BreakNoteHierarchy(&pzNote, 3));
    EXPECT_NE(nullptr, pzNote);
    EXPECT_TRUE(log.Has("ax_AssignPropertyToEachElement", "Illegal flag"));
    EXPECT_EQ(1, ax_BreakNoteHierarchy(nullptr, 2));
    EXPECT_EQ(1, ax_AssignPropertyToEachElement(pzNote, 0, nullptr, nullptr, 2, nullptr));

    // Two notes below each other: the walk ends with a code, nothing is
    // deleted.
    AX_ELEMENT* pzOther = Note({m_zCube.vEdge[2]}, kOwn);
    ASSERT_EQ(0, ax_AddSubNote(pzNote, pzOther));
    ASSERT_EQ(0, ax_AddSubNote(pzOther, pzNote));
    // With either flag the walk goes from the first note to the second and meets the first again
    // on its own path. The note pointer must still be set after each round, as the next one uses
    // it.
    for (int iFlag : {1, 2}) {
        EXPECT_NE(0, ax_BreakNoteHierarchy(&pzNote, iFlag));
        EXPECT_NE(nullptr, pzNote);
    }
}

TEST_F(BreakNoteTest, NotesOfAnElementSkipOtherAttributes)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[2];
    AX_ELEMENT* pzFirst = Note({pzFace}, kTop);
    AX_ELEMENT* pzOther = nullptr;
    // Another kind of attribute is attached between the two notes, so the listing has to skip it
    // in the middle and still find the note behind it.
    ASSERT_EQ(0, ax_CreateAttribute(500, 23, m_pzBody, &pzOther));
    ASSERT_EQ(0, ax_AttachAttribute(pzFace, pzOther));
    AX_ELEMENT* pzSecond = Note({pzFace}, kOwn);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFirst, pzSecond}), NotesOf(pzFace));
    int n = -1;
    // The list may be left out to get the count alone, but the count itself is required.
    EXPECT_EQ(0, ax_GetElementNote(pzFace, &n, nullptr));
    EXPECT_EQ(2, n);
    EXPECT_EQ(1, ax_GetElementNote(pzFace, nullptr, nullptr));
    EXPECT_TRUE(NotesOf(m_zCube.vFace[3]).empty());
}

} // namespace
