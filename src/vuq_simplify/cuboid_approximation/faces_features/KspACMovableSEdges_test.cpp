// Movable S-edges on the S-brep of a stepped block: an S-face whose loop is
// bounded by S-edges of one convexity brings the edges behind them; the
// wall and the lower top, which meet on the one concave edge, bring none.
#include "vuq_simplify/cuboid_approximation/faces_features/KspACMovableSEdges.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using steptest::BodyElement;

class MovableSEdgeTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_z = steptest::AddSteppedBlock(b);
        steptest::BuildSbrep(m_z);
        m_zOpt = SP_APPROXIMATE_CUBOID_OPTION{};
        m_zOpt.m_dTolDeviation = 0.1;
        m_zOpt.m_dSliverFaceWidth = 0.0;
    }
    // The block's edges that bound the face.
    std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pzFace) const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                v.push_back(pzEdge);
            }
        return v;
    }
    steptest::SteppedBlock m_z;
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

TEST_F(MovableSEdgeTest, ALoopOfOneConvexityBringsItsEdgesAMixedLoopNone)
{
    QrvErrorLogScope zLog;
    // Faces of the prism: sides 0 bottom, 1 right, 2 lower top, 3 wall, 4
    // upper top, 5 left; 6 front, 7 back.
    for (size_t i = 0; i < m_z.vFace.size(); ++i) {
        SCOPED_TRACE(i);
        ST_ELEMENT_ID_SET set;
        ASSERT_EQ(0, st_CheckMovableSLoop4SFace(steptest::SFaceOf(m_z.Face(i)), &m_zOpt, set));
        const bool bMixed = m_z.Face(i) == m_z.pzWall || m_z.Face(i) == m_z.pzLowerTop;
        if (bMixed) {
            EXPECT_TRUE(set.empty());
            continue;
        }
        std::vector<AX_ELEMENT*> vExpect = EdgesOf(m_z.Face(i));
        std::sort(vExpect.begin(), vExpect.end());
        std::vector<AX_ELEMENT*> vGot(set.begin(), set.end());
        std::sort(vGot.begin(), vGot.end());
        EXPECT_EQ(vExpect, vGot);
    }
    // Over all S-faces every edge but the concave one between wall and
    // lower top: 18 - 1.
    ST_ELEMENT_ID_SET setAll;
    for (AX_ELEMENT* pzFace : m_z.vFace)
        ASSERT_EQ(0, st_CheckMovableSLoop4SFace(steptest::SFaceOf(pzFace), &m_zOpt, setAll));
    ASSERT_EQ(18u, m_z.zHandles.vEdge.size());
    EXPECT_EQ(17u, setAll.size());
    const std::vector<AX_ELEMENT*> vWall = EdgesOf(m_z.pzWall), vLower = EdgesOf(m_z.pzLowerTop);
    for (AX_ELEMENT* pzEdge : vWall) {
        if (std::count(vLower.begin(), vLower.end(), pzEdge) == 1) {
            EXPECT_EQ(0u, setAll.count(pzEdge)) << "the concave edge moves with no plane";
        }
    }

    EXPECT_EQ(99, st_CheckMovableSLoop4SFace(nullptr, &m_zOpt, setAll));
}

// Neither of the one-loop S-faces lies between two movable neighbours of
// the block, so the second collector adds nothing, and the small-feature
// group is not made. The movable group is made and marked.
TEST_F(MovableSEdgeTest, TheBodyRunMakesTheMovableGroupOnly)
{
    QrvErrorLogScope zLog;
    ST_ELEMENT_ID_SET setMovable, setResult;
    for (AX_ELEMENT* pzFace : m_z.vFace)
        ASSERT_EQ(0, st_CheckMovableSLoop4SFace(steptest::SFaceOf(pzFace), &m_zOpt, setMovable));
    for (AX_ELEMENT* pzFace : m_z.vFace)
        ASSERT_EQ(0, st_CheckSFaceConnectingMovableSLoop(steptest::SFaceOf(pzFace), &m_zOpt, setMovable, setResult));
    EXPECT_TRUE(setResult.empty());

    AX_ELEMENT* const pzUntouched = reinterpret_cast<AX_ELEMENT*>(&m_zOpt);
    AX_ELEMENT *pzMovable = nullptr, *pzSmall = pzUntouched;
    EXPECT_EQ(0, st_CheckMovableSEdgeAllInBody(BodyElement(m_z), &m_zOpt, &pzMovable, &pzSmall));
    ASSERT_NE(nullptr, pzMovable);
    EXPECT_TRUE(IsMvableSEdgeGroup(pzMovable));
    EXPECT_FALSE(IsSmallFeatureSFaceGroup(pzMovable));
    EXPECT_EQ(pzUntouched, pzSmall) << "no small-feature group, the handle stays";
    // Exactly the edges the loops found movable are in the group.
    for (AX_ELEMENT* pzEdge : m_z.zHandles.vEdge)
        EXPECT_EQ(setMovable.count(pzEdge) == 1, IsElementOfMovableSEdgeGroup(pzEdge));
}

// Clearing the plane data of an S-face clears its neighbours' and their
// faces' too.
TEST_F(MovableSEdgeTest, ClearingRelatedPlaneDataReachesNeighboursAndFaces)
{
    QrvErrorLogScope zLog;
    const double adPnt[3] = {1, 2, 3}, adBox[6] = {0, 0, 0, 1, 1, 1};
    for (AX_ELEMENT* pzFace : m_z.vFace) {
        ASSERT_EQ(0, st_SetSFacePlaneData(steptest::SFaceOf(pzFace), adPnt, adBox, 2, 1));
        ASSERT_EQ(0, st_SetFacePlaneData(pzFace, adPnt, adBox, 2, 1));
    }
    ASSERT_EQ(0, st_ClearPlaneDataOfRelatedFace(steptest::SFaceOf(m_z.pzWall)));
    int nCleared = 0;
    for (AX_ELEMENT* pzFace : m_z.vFace) {
        double ad[3];
        const bool bSFaceGone = st_GetSFacePlaneData(steptest::SFaceOf(pzFace), ad, nullptr, nullptr, nullptr) == -1;
        const bool bFaceGone = GetFacePlaneData(pzFace, ad, nullptr, nullptr, nullptr) == -1;
        EXPECT_EQ(bSFaceGone, bFaceGone);
        nCleared += bSFaceGone ? 1 : 0;
    }
    EXPECT_GT(nCleared, 1) << "the wall and its neighbours";
    EXPECT_LT(nCleared, static_cast<int>(m_z.vFace.size()));
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(99, st_ClearPlaneDataOfRelatedFace(nullptr));
}

} // namespace
