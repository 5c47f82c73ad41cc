/*
 * Checks the hole marks by writing them on the faces and SFaces of a cube and reading them back
 * through the public readers. The face tests set "$GeneralHoleSearch" either directly or through a
 * setter, then compare the search types and the wall predicates. The relation tests build small
 * parent/child graphs between SFaces, detach some of them and check both directions, since each
 * link is stored at the parent and at the child. The last test covers the trace slots of the
 * face-path search.
 */
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "vuq_env/environment/KacElementCast.h"

#include <gtest/gtest.h>

namespace {

// Shared helpers for the tests below. Each reader helper also expects the return code 0, so a
// failed read is reported even where the value happens to match.
class GeneralHoleMarkTest : public holetest::HoleSbrepFixture {
protected:
    static int SearchType(AX_ELEMENT* pzFace)
    {
        // -7 is no search type, so a reader that returned 0 without writing its output would show
        // up in the comparison.
        int iType = -7;
        EXPECT_EQ(0, st_GetHoleSearchType(pzFace, &iType));
        return iType;
    }
    static int NonHoleType(AX_ELEMENT* pzFace)
    {
        int iType = -7;
        EXPECT_EQ(0, st_GetNonHoleSearchType(pzFace, &iType));
        return iType;
    }
    // Writes the raw integer past the setters. This allows values that no setter produces, such as
    // 7, and starting states free of the setters' own rules.
    static void Store(AX_ELEMENT* pzFace, int iValue)
    {
        vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace)->SetIntegerProperty(
            mox::KxmPropertyKey(ST_KEY_GENERAL_HOLE_SEARCH), iValue);
    }
    static std::vector<AX_ELEMENT*> Related(int (*fn)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* pzSFace)
    {
        int n = -1;
        // Must start as null: the relation readers leave the array pointer alone when the key is
        // absent, and Take receives it even for a count of 0.
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, fn(pzSFace, &n, &apz));
        return sbreptest::Take(n, apz);
    }
};

TEST_F(GeneralHoleMarkTest, EachStoredValueReadsAsItsSearchType)
{
    struct Case {
        int iStored; // -1 none
        int iSearch, iNonHole;
        bool bInnerLoop, bRemaining;
    };
    // Stored 1, 2 and 5 all read as search type 1, and only the two predicates tell them apart.
    // The unknown value 7 reads like a missing mark, -1. The non-hole reader answers 0 for a
    // stored 0 alone, so a wall gives -1 there.
    const Case aCase[] = {
        {-1, -1, -1, false, false}, {0, 0, 0, false, false},  {1, 1, -1, false, false}, {2, 1, -1, true, false},
        {3, 3, -1, false, false},   {4, 4, -1, false, false}, {5, 1, -1, false, true},  {7, -1, -1, false, false},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* const pzFace = Face(0);
        // The same face serves every row, so the previous row's value has to go first; the -1 row
        // depends on finding no mark at all.
        ASSERT_EQ(0, st_RemoveNonHoleProperty(pzFace));
        if (c.iStored >= 0)
            Store(pzFace, c.iStored);
        EXPECT_EQ(c.iSearch, SearchType(pzFace)) << c.iStored;
        EXPECT_EQ(c.iNonHole, NonHoleType(pzFace)) << c.iStored;
        EXPECT_EQ(c.bInnerLoop, st_IsWallByInnerLoop(pzFace)) << c.iStored;
        EXPECT_EQ(c.bRemaining, st_IsWallByRemainingFace(pzFace)) << c.iStored;
    }
}

TEST_F(GeneralHoleMarkTest, TheSettersWriteTheirValueAndTheWallKeepsAnInnerLoopWall)
{
    struct Case {
        const char* acName;
        int (*fnSet)(AX_ELEMENT*);
        int iBefore; // -1 none
        int iSearch;
        bool bInnerLoop;
    };
    // In the first row the stored 2 must survive the wall setter: the search type would be 1
    // either way, so bInnerLoop staying true is what proves it. The explicit non-hole setter has
    // no such guard and turns a 2 into 0.
    const Case aCase[] = {
        {"wall on inner-loop wall", st_SetGeneralHoleWallProperty, 2, 1, true},
        {"wall on remaining wall", st_SetGeneralHoleWallProperty, 5, 1, false},
        {"wall on fringe", st_SetGeneralHoleWallProperty, 3, 1, false},
        {"wall on non-hole", st_SetGeneralHoleWallProperty, 0, 1, false},
        {"wall on nothing", st_SetGeneralHoleWallProperty, -1, 1, false},
        {"inner-loop wall", st_SetGeneralHoleWallByInnerLoopProperty, 1, 1, true},
        {"non-hole", st_SetNonHoleProperty, 2, 0, false},
        {"fringe", st_SetGeneralHoleFringeProperty, 1, 3, false},
        {"cap", st_SetGeneralHoleCapFaceProperty, 3, 4, false},
        {"remaining wall", st_SetGeneralHoleWallByRemainingFaceProperty, 4, 1, false},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* const pzFace = Face(1);
        ASSERT_EQ(0, st_RemoveGeneralHoleWallProperty(pzFace));
        if (c.iBefore >= 0)
            Store(pzFace, c.iBefore);
        EXPECT_EQ(0, c.fnSet(pzFace)) << c.acName;
        EXPECT_EQ(c.iSearch, SearchType(pzFace)) << c.acName;
        EXPECT_EQ(c.bInnerLoop, st_IsWallByInnerLoop(pzFace)) << c.acName;
    }
    // The removers take any value away; the other marks stay.
    ASSERT_EQ(0, st_SetGeneralHoleFirstCheckOkayProperty(Face(1)));
    ASSERT_EQ(0, st_SetProtrusionWallProperty(Face(1)));
    for (int (*fnRemove)(AX_ELEMENT*) :
         {st_RemoveGeneralHoleWallProperty, st_RemoveGeneralHoleFringeProperty, st_RemoveNonHoleProperty}) {
        // A cap mark matches none of the three removers' names, which shows that each one deletes
        // the key without looking at its value. The first-check mark was set once before the loop,
        // so it has to outlast all three passes.
        ASSERT_EQ(0, st_SetGeneralHoleCapFaceProperty(Face(1)));
        EXPECT_EQ(0, fnRemove(Face(1)));
        EXPECT_EQ(-1, SearchType(Face(1)));
        bool bPassed = false;
        EXPECT_EQ(0, st_IsFacePassedFirstCheck(Face(1), &bPassed));
        EXPECT_TRUE(bPassed);
    }
    // Starts as true so that the reader must actively write false for a face without the mark.
    bool bPassed = true;
    EXPECT_EQ(0, st_IsFacePassedFirstCheck(Face(2), &bPassed));
    EXPECT_FALSE(bPassed);
    EXPECT_TRUE(sbreptest::Fails([&] { return st_GetHoleSearchType(Face(1), nullptr); }, "piType"));
}

TEST_F(GeneralHoleMarkTest, RelationsAreWrittenBothWaysOnce)
{
    AX_ELEMENT* const pzTop = NewSFace({1});
    AX_ELEMENT* const pzFront = NewSFace({2});
    AX_ELEMENT* const pzRight = NewSFace({3});
    EXPECT_EQ((std::vector<AX_ELEMENT*>{}), Related(st_GetSFaceGeneralHoleChild, pzTop));
    {
        int n = -1;
        // The fixture's address is merely a recognisable non-null value; it is compared afterwards
        // and never dereferenced.
        AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(this); // left alone
        EXPECT_EQ(0, st_GetSFaceGeneralHoleChild(pzTop, &n, &apz));
        EXPECT_EQ(0, n);
        EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(this), apz);
    }
    EXPECT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzFront));
    // Repeating a relation must not add a second entry: the child list read below is {front,
    // right}, not {front, front, right}.
    EXPECT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzFront));
    EXPECT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzRight));
    // Runs the other way from the general-hole relations, with the right as parent of the top, so
    // a mix-up of the two kinds of key would show in the lists below.
    EXPECT_EQ(0, st_SetSFaceProtrusionSearchRelation(pzRight, pzTop));
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(1, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzTop));
        EXPECT_TRUE(zLog.Has("st_SetSFaceGeneralHoleSearchRelation", "pzParent == pzChild"));
    }
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFront, pzRight}), Related(st_GetSFaceGeneralHoleChild, pzTop));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzTop}), Related(st_GetSFaceGeneralHoleParent, pzFront));
    // Still empty after the refused self-relation and after the protrusion link that made the
    // right a parent of the top.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{}), Related(st_GetSFaceGeneralHoleParent, pzTop));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzTop}), Related(st_GetSFaceProtrusionChild, pzRight));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzRight}), Related(st_GetSFaceProtrusionParent, pzTop));
}

// The front is a child of the top and of the right, and a parent of the
// back; detaching it leaves the parents' other children and its own.
TEST_F(GeneralHoleMarkTest, DetachingAChildLeavesTheOtherRelations)
{
    AX_ELEMENT* const pzTop = NewSFace({1});
    AX_ELEMENT* const pzFront = NewSFace({2});
    AX_ELEMENT* const pzRight = NewSFace({3});
    AX_ELEMENT* const pzBack = NewSFace({4});
    AX_ELEMENT* const pzLeft = NewSFace({5});
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzFront));
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzLeft));
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzRight, pzFront));
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzFront, pzBack));
    ASSERT_EQ(0, st_SetGeneralHoleWallProperty(Face(2)));
    // Takes a face, not an SFace: the relations removed are those of the SFace built from Face(2),
    // which is pzFront.
    EXPECT_EQ(0, st_EraseWallRelatedMarkFromFace(Face(2)));
    EXPECT_EQ(-1, SearchType(Face(2)));
    // The top's children go from {front, left} to {left}, while the right loses its only child and
    // reads as empty.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzLeft}), Related(st_GetSFaceGeneralHoleChild, pzTop));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{}), Related(st_GetSFaceGeneralHoleChild, pzRight));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{}), Related(st_GetSFaceGeneralHoleParent, pzFront));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzBack}), Related(st_GetSFaceGeneralHoleChild, pzFront));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFront}), Related(st_GetSFaceGeneralHoleParent, pzBack));
}

// A failed group {front, right, back}: the front passed the first check,
// the right's SFace has the front's SFace (in the group) as parent, the
// back's only parent (the top) lies outside: only the back is stripped.
TEST_F(GeneralHoleMarkTest, AFailedGroupLosesTheFacesWithoutAParentInside)
{
    AX_ELEMENT* const pzTop = NewSFace({1});
    AX_ELEMENT* const pzFront = NewSFace({2});
    AX_ELEMENT* const pzRight = NewSFace({3});
    AX_ELEMENT* const pzBack = NewSFace({4});
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzFront, pzRight));
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzBack));
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzFront));
    for (int i : {2, 3, 4})
        ASSERT_EQ(0, st_SetGeneralHoleWallProperty(Face(i)));
    ASSERT_EQ(0, st_SetGeneralHoleFirstCheckOkayProperty(Face(2)));
    // The group holds faces, whereas parents are recorded between SFaces, so membership is decided
    // through the SFaces of these three faces.
    AX_ELEMENT* apzGroup[3] = {Face(2), Face(3), Face(4)};
    EXPECT_EQ(0, st_RemoveChildPropertyFromFailedFaces(3, apzGroup));
    // The front's only parent, the top, is outside the group as well; the first-check mark alone
    // keeps its wall mark and its relation.
    EXPECT_EQ(1, SearchType(Face(2)));
    EXPECT_EQ(1, SearchType(Face(3)));
    EXPECT_EQ(-1, SearchType(Face(4)));
    // The back was linked before the front, so the list shrinks from {back, front} to {front}; the
    // back's side of the link is checked next.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFront}), Related(st_GetSFaceGeneralHoleChild, pzTop));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{}), Related(st_GetSFaceGeneralHoleParent, pzBack));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFront}), Related(st_GetSFaceGeneralHoleParent, pzRight));
    // A count of 2 without an array has to be reported as a failure.
    EXPECT_TRUE(sbreptest::Fails([&] { return st_RemoveChildPropertyFromFailedFaces(2, nullptr); }, nullptr));
}

TEST_F(GeneralHoleMarkTest, ThePreviousFaceIsFoundAgainById)
{
    EXPECT_FALSE(st_IsVisitedFace(Face(3)));
    EXPECT_EQ(0, st_SetFaceAsVisited(Face(3)));
    EXPECT_TRUE(st_IsVisitedFace(Face(3)));
    // Slot 1 of Face(3) now holds the id of Face(5), not its handle, so reading it back needs a
    // lookup by id.
    EXPECT_EQ(0, st_RegisterPreviousFaceInPath(Face(3), Face(5)));
    // More faces in the body do not move the id.
    axtest::BrepBodyBuilder zBuilder(m_pzCube);
    axtest::AddCube(zBuilder, {3, 0, 0});
    AX_ELEMENT* pzPrevious = nullptr;
    EXPECT_EQ(0, st_GetPreviousFaceInPath(Face(3), &pzPrevious));
    EXPECT_EQ(Face(5), pzPrevious);
}

} // namespace
