// Face marks of the self-intersection check: one attribute of type 1000045
// on the face and its edges, keeping the highest level.
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Puts several marks on one face of a cube, a state that the marking function itself does not
// leave behind, and checks which of them remain.
class FaceSelfIntMarkTest : public axtest::BrepCubeFixture {
protected:
    // Relates the mark to the face alone, not to its edges, so edge relations found later must
    // come from the function under test.
    AX_ELEMENT* AddMark(AX_ELEMENT* pFace, int iLevel)
    {
        AX_ELEMENT* pAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(m_iNextId++, AX_ATTR_TYPE_NO_SELF_INT_LEVEL, m_pzBody, &pAttr));
        EXPECT_EQ(0, ax_AttachAttribute(pFace, pAttr));
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, q3_GetAttributeQox3Attribute(pAttr, &pz));
        pz->SetIntegerProperty(mox::KxmPropertyKey("$NoSelfIntLevel"), iLevel);
        return pAttr;
    }
    std::vector<AX_ELEMENT*> MarksOf(AX_ELEMENT* pElement) const
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pElement, AX_ATTR_TYPE_NO_SELF_INT_LEVEL, &n, &ap));
        // The handles are copied so that the returned array can be freed at once. The element may
        // be a face or an edge.
        std::vector<AX_ELEMENT*> v(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    int LevelOf(AX_ELEMENT* pAttr) const
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, q3_GetAttributeQox3Attribute(pAttr, &pz));
        // A mark without the property reads as -1, which differs from the levels used in these
        // tests.
        int32_t i = -1;
        pz->GetIntegerProperty(mox::KxmPropertyKey("$NoSelfIntLevel"), &i);
        return i;
    }
    // Counted up by AddMark, so that marks made in one test get different ids.
    int m_iNextId = 10;
    QrvErrorLogScope m_zLog;
};

TEST_F(FaceSelfIntMarkTest, AHigherLevelIsKeptAloneAndNothingIsCreated)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    AddMark(pFace, 1);
    AX_ELEMENT* pThree = AddMark(pFace, 3);
    ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(pFace, 2));
    const std::vector<AX_ELEMENT*> v = MarksOf(pFace);
    ASSERT_EQ(v.size(), 1u);
    // The same handle as before, not just the same level, shows that the old mark was kept and no
    // equal one was made.
    EXPECT_EQ(v[0], pThree);
    EXPECT_EQ(ax_GetCheckLevelOfSelfIntersectingLoop(pFace), 3);
}

TEST_F(FaceSelfIntMarkTest, ALowerLevelIsReplacedByOneMarkOnTheFaceAndItsEdges)
{
    AX_ELEMENT* pFace = m_zCube.vFace[2];
    AddMark(pFace, 1);
    AddMark(pFace, 3);
    // Level 4 is above both 1 and 3, so neither can stay and a new mark takes their place.
    ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(pFace, 4));
    const std::vector<AX_ELEMENT*> v = MarksOf(pFace);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(LevelOf(v[0]), 4);
    int nEdges = 0;
    // Reaches the edges through the uv-curves of the face's first loop, independently of the edge
    // collection used by the marking function.
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC)) {
        AX_ELEMENT* pEdge = axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge());
        const std::vector<AX_ELEMENT*> vEdge = MarksOf(pEdge);
        EXPECT_TRUE(std::find(vEdge.begin(), vEdge.end(), v[0]) != vEdge.end());
        ++nEdges;
    }
    // Guards against a loop without uv-curves, for which the checks above would pass without
    // having run.
    EXPECT_EQ(nEdges, 4);
    EXPECT_EQ(ax_GetCheckLevelOfSelfIntersectingLoop(pFace), 4);
    ASSERT_EQ(0, ax_UnmarkFaceWithoutSelfIntersection(pFace));
    EXPECT_TRUE(MarksOf(pFace).empty());
    EXPECT_EQ(ax_GetCheckLevelOfSelfIntersectingLoop(pFace), 0);
}

TEST_F(FaceSelfIntMarkTest, ReadingTheLevelDeletesAllButTheFirstOfTheHighest)
{
    AX_ELEMENT* pFace = m_zCube.vFace[4];
    AX_ELEMENT* pFirst = AddMark(pFace, 2);
    AddMark(pFace, 2);
    AddMark(pFace, 1);
    // Of the levels 2, 2 and 1 the first 2 wins, because an equal level does not displace it; the
    // query itself deletes the other two.
    EXPECT_EQ(ax_GetCheckLevelOfSelfIntersectingLoop(pFace), 2);
    const std::vector<AX_ELEMENT*> v = MarksOf(pFace);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], pFirst);
    // A face that was never marked gives 0, the same answer as after an unmarking.
    EXPECT_EQ(ax_GetCheckLevelOfSelfIntersectingLoop(m_zCube.vFace[5]), 0);
}

TEST_F(FaceSelfIntMarkTest, HandlesThatAreNoLiveFaceAreRefused)
{
    axtest::BrepDeletedHandle zDeleted(m_zCube.vFace[5]);
    // One handle for each way of not being a live face: null, an element of another kind, and a
    // deleted face.
    for (AX_ELEMENT* p : {static_cast<AX_ELEMENT*>(nullptr), m_zCube.vEdge[0], zDeleted.Get()}) {
        EXPECT_EQ(99, ax_MarkFaceWithoutSelfIntersection(p, 1));
        EXPECT_EQ(99, ax_UnmarkFaceWithoutSelfIntersection(p));
        // The query returns a level and not a result code, so the failure shows as 0 where the
        // other two functions give 99.
        EXPECT_EQ(0, ax_GetCheckLevelOfSelfIntersectingLoop(p));
    }
}

} // namespace
