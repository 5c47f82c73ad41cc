/*
 * Checks the steps that sort the faces of a unit cube into hole and non-hole by their integer
 * marks. Each test writes a mark pattern with Mark, runs one step on the body or its shell, and
 * compares all six marks read back through Marks. Some tests first build S-faces of one face each,
 * since those steps work on S-faces and their relations rather than on single faces. Bad arguments
 * are expected to give 99.
 */
#include "vuq_simplify/hole_recognition/st_NonHoleAreas.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include <gtest/gtest.h>

namespace {

// Marks on the unit cube: -1 stands for no mark.
class NonHoleAreaTest : public holetest::HoleSbrepFixture {
protected:
    void Store(int iFace, int iValue) const
    {
        vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(Face(iFace))
            ->SetIntegerProperty(mox::KxmPropertyKey(ST_KEY_GENERAL_HOLE_SEARCH), iValue);
    }
    int Stored(int iFace) const
    {
        int32_t iValue = -1;
        if (!vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(Face(iFace))
                 ->GetIntegerProperty(mox::KxmPropertyKey(ST_KEY_GENERAL_HOLE_SEARCH), &iValue))
            return -1;
        return iValue;
    }
    // Entries of -1 are skipped, not erased, so a mark set earlier on that face stays. A pattern
    // describes the whole cube only when the faces start unmarked.
    void Mark(const std::vector<int>& viValue) const
    {
        for (size_t i = 0; i < viValue.size(); ++i)
            if (viValue[i] >= 0)
                Store(static_cast<int>(i), viValue[i]);
    }
    std::vector<int> Marks() const
    {
        std::vector<int> v;
        for (int i = 0; i < 6; ++i)
            v.push_back(Stored(i));
        return v;
    }
};

struct AreaCase {
    const char* acWhat;
    std::vector<int> viBefore;
    std::vector<int> viAfter;
};

// Only mark 0 spreads. In the second case all four neighbours of the bottom are walls, so the top
// is never reached. In the fourth, mark 3 does not spread, yet it keeps the shell from counting as
// unmarked.
TEST_F(NonHoleAreaTest, NonHoleAreasGrowAcrossUnmarkedFacesOnly)
{
    // faces: bottom, top, front, right, back, left
    const AreaCase azCase[] = {
        {"bottom grows over all but the wall", {0, -1, 1, -1, -1, -1}, {0, 0, 1, 0, 0, 0}},
        {"a ring of walls stops the growth", {0, -1, 1, 1, 1, 1}, {0, -1, 1, 1, 1, 1}},
        {"a shell without marks turns non-hole", {-1, -1, -1, -1, -1, -1}, {0, 0, 0, 0, 0, 0}},
        {"a shell with one mark is left alone", {-1, 3, -1, -1, -1, -1}, {-1, 3, -1, -1, -1, -1}},
    };
    for (const AreaCase& z : azCase) {
        SCOPED_TRACE(z.acWhat);
        // The cases share one body, so marks of the previous case must go first; otherwise the
        // walls of the second case would still be there in the third.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(0, st_RemoveNonHoleProperty(Face(i)));
        Mark(z.viBefore);
        EXPECT_EQ(0, st_PropagateNonHoleArea(m_pzBody));
        EXPECT_EQ(z.viAfter, Marks());
    }
}

TEST_F(NonHoleAreaTest, RemainingFacesBecomeWallsAndCapsWaitForTheirJudgement)
{
    Mark({0, 1, -1, 4, -1, -1});
    EXPECT_EQ(0, st_SetRemainingAreaAsHole(m_pzBody));
    // The surrounding test is not available yet: the cap stays a cap.
    EXPECT_EQ((std::vector<int>{0, 1, 5, 4, 5, 5}), Marks());
}

TEST_F(NonHoleAreaTest, WallsThatNoCandidateUsesLoseTheirMark)
{
    // Faces 2 and 3 are both walls but only face 2 is in the candidate's set, so face 3 alone
    // loses its mark. The 0 on face 4 shows that other marks are left alone.
    Mark({-1, -1, 1, 1, 0, -1});
    std::vector<ST_HOLE_CANDIDATE> vCandidate(1);
    vCandidate[0].m_zFaceSet.insert(Face(2));
    EXPECT_EQ(0, st_RemoveWallPropertyOfNoReferenceFace(m_pzBody, &vCandidate));
    EXPECT_EQ((std::vector<int>{-1, -1, 1, -1, 0, -1}), Marks());
    EXPECT_EQ(99, st_RemoveWallPropertyOfNoReferenceFace(m_pzBody, nullptr));
}

TEST_F(NonHoleAreaTest, AParentThatIsNobodysChildTurnsNonHole)
{
    AX_ELEMENT* pzTop = NewSFace({1});
    AX_ELEMENT* pzFront = NewSFace({2});
    AX_ELEMENT* pzRight = NewSFace({3});
    // The first argument is the parent, the second the child, which gives the chain top, front,
    // right.
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzTop, pzFront));
    ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzFront, pzRight));
    Mark({-1, 1, 1, 1, -1, -1});
    EXPECT_EQ(0, st_SetNonHoleProperty4NonChildParent(m_pzBody));
    // The top is a parent only; the front is also a child; the right is a child only.
    EXPECT_EQ((std::vector<int>{-1, 0, 1, 1, -1, -1}), Marks());
}

TEST_F(NonHoleAreaTest, NonWallSFacesOfAShellAndTheirMarksRemoved)
{
    AX_ELEMENT* pzBottom = NewSFace({0});
    AX_ELEMENT* pzTop = NewSFace({1});
    AX_ELEMENT* pzFront = NewSFace({2});
    Mark({0, 1, 4, -1, -1, -1});
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllElement(m_pzBody, AX_LIST_BODY_SHELL, &n, &apz));
    const std::vector<AX_ELEMENT*> vShell = sbreptest::Take(n, apz);
    ASSERT_EQ(1u, vShell.size());
    st_ElementIdSet setSFace;
    EXPECT_EQ(0, st_GetNonWallSFacesInShell(vShell[0], &setSFace));
    EXPECT_EQ(1u, setSFace.count(pzBottom));
    EXPECT_EQ(0u, setSFace.count(pzTop));
    EXPECT_EQ(0u, setSFace.count(pzFront));

    AX_ELEMENT* apzSFace[] = {pzBottom};
    EXPECT_EQ(0, st_RemoveNonHolePropertyFromFaces(1, apzSFace));
    EXPECT_EQ((std::vector<int>{-1, 1, 4, -1, -1, -1}), Marks());
    // A negative count is refused with 99.
    EXPECT_EQ(99, st_RemoveNonHolePropertyFromFaces(-1, apzSFace));
}

} // namespace
