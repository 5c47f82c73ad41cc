// Breaking the edges of a face where its loops' crossing records say: the
// records are planted on a factory cube of side 4 with the record setters
// of the checks, so the parameters and the points they give are worked by
// hand (the front face's bottom edge runs from (0, 0, 0) to (4, 0, 0) over
// [0, 1]).
#include "vuq_cleaner/healing_driver/self_intersection/ax_BreakEdgesInFaceAtSelfIntersectingPoints.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include "mox_model/brep/KxmBrepCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Each test starts with a fresh body holding one cube of side 4; m_pFront is the third face the
// builder hands back. The tests plant crossing records on this face's UV curves, call the function
// and then count the edges and vertices of the whole body.
class BreakAtCrossingsTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 4.0);
        m_pFront = m_zCube.vFace.at(2);
    }
    void TearDown() override
    {
        // Both switches go back to 0, so a value set in one test cannot change how the next one
        // breaks its edges.
        ax_SetSwitch(AX_SW_MODIFY_TOUCHING_LOOP, 0);
        ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, 0);
        BrepBodyFixture::TearDown();
    }
    // The UV curve of the cube's edge i in the front face's loop.
    AX_ELEMENT* FrontUvc(int iEdge) const
    {
        // The search starts from the front face's loops and not from the edge, because an edge of
        // the cube is shared by two faces and has a UV curve on each.
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(m_pFront, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                if (ax_GetUvcEdge(pUvc, &pEdge) == 0 && pEdge == m_zCube.vEdge.at(static_cast<size_t>(iEdge)))
                    return pUvc;
            }
        // ADD_FAILURE does not end the test, so a caller goes on with the null pointer returned
        // here.
        ADD_FAILURE() << "edge " << iEdge << " is not on the front face";
        return nullptr;
    }
    int Count(int iListType) const { return axtest::BrepCount(m_pzBody, iListType); }
    bool HasVertexAt(double x, double y, double z) const
    {
        // The three coordinate differences are summed, so the point has to agree within 1e-9 in
        // total, not on each axis.
        for (AX_ELEMENT* pVertex : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
            double p[3] = {0, 0, 0};
            if (ax_GetVertexGeometry(pVertex, p) == 0 && std::fabs(p[0] - x) + std::fabs(p[1] - y) +
                                                                 std::fabs(p[2] - z) < 1e-9)
                return true;
        }
        return false;
    }
    static void SetCurveModified(AX_ELEMENT* pEdge)
    {
        // A failed ASSERT_EQ leaves only this helper, which is why it returns void; the calling
        // test runs on.
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        axtest::BrepObjectOf<mox::KxmBrepCurve>(pCurve)->SetModifyNumbersForVuqInternalUse(1, 1);
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    AX_ELEMENT* m_pFront = nullptr;
};

// Front face loop: edge 0 (bottom, x from 0 to 4), 9 (right, z up at
// x = 4), 4 (top, used backwards), 8 (left, used backwards).
TEST_F(BreakAtCrossingsTest, CrossingRecordsBecomeVertices)
{
    // vPair is flat with two numbers per crossing, first the parameter on edge A and then the one
    // on edge B. {0.5, 0.25} on edges 0 and 9 is one crossing: x = 0.5 * 4 = 2 on the bottom edge
    // and z = 0.25 * 4 = 1 on the right edge.
    struct Case {
        const char* acName;
        int iCheck;
        int iEdgeA, iEdgeB;
        std::vector<double> vPair;  // n = size / 2; empty: the record has no points
        bool bOnlyModified;
        bool bModifyEdgeA;
        int nNewEdge;
        std::vector<std::array<double, 3>> vNewVertex;
    };
    // Parameters 0 and 1 are the corners that already exist, so that row expects no new vertex.
    // 0.5 and 0.5 + 1e-13 must end up as one break and not leave a tiny edge between two.
    const Case aCase[] = {
        {"a curve crossing itself gives both parameters", 111, 0, 0, {0.25, 0.75}, false, false, 2,
         {{1, 0, 0}, {3, 0, 0}}},
        {"two curves of one loop: each edge at its own parameter", 111, 0, 9, {0.5, 0.25}, false, false, 2,
         {{2, 0, 0}, {4, 0, 1}}},
        {"crossing loops", 112, 0, 9, {0.75, 0.5}, false, false, 2, {{3, 0, 0}, {4, 0, 2}}},
        {"parameters at the ends are dropped", 111, 0, 0, {0.0, 1.0}, false, false, 0, {}},
        {"parameters closer than the second tolerance collapse", 111, 0, 0, {0.5, 0.5 + 1e-13}, false, false, 1,
         {{2, 0, 0}}},
        {"a record without points", 111, 0, 0, {}, false, false, 0, {}},
        {"only modified: unchanged curves are ignored", 111, 0, 9, {0.5, 0.5}, true, false, 0, {}},
        {"only modified: a changed curve on one side", 111, 0, 9, {0.5, 0.5}, true, true, 2,
         {{2, 0, 0}, {4, 0, 2}}},
        {"only modified: crossing loops of unchanged curves", 112, 0, 9, {0.5, 0.5}, true, false, 0, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Every row needs its own cube: the row before has planted records and may have broken
        // edges, which would shift the counts and the parameters.
        TearDown();
        SetUp();
        const int nPair = static_cast<int>(c.vPair.size() / 2);
        AX_ELEMENT* pA = FrontUvc(c.iEdgeA);
        AX_ELEMENT* pB = FrontUvc(c.iEdgeB);
        const double* ad = c.vPair.empty() ? nullptr : c.vPair.data();
        // A record without points is planted with the count -1 and a null array, not with 0.
        if (c.iCheck == 111)
            ASSERT_EQ(0, ck_SetErrorLoopSelfIntersect(pA, pB, nPair > 0 ? nPair : -1, ad, nullptr));
        else
            ASSERT_EQ(0, ck_SetErrorLoopsIntersect(pA, pB, nPair > 0 ? nPair : -1, ad, nullptr));
        // Only edge A's curve is ever marked as changed, yet the row expects both edges to be
        // broken, so one changed side is enough.
        if (c.bModifyEdgeA)
            SetCurveModified(m_zCube.vEdge.at(static_cast<size_t>(c.iEdgeA)));
        const int nEdge = Count(AX_LIST_BODY_EDGE);
        const int nVertex = Count(AX_LIST_BODY_VERTEX);
        AX_ELEMENT* pFace = m_pFront;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_BreakEdgesInFaceAtSelfIntersectingPoints(0.01, c.bOnlyModified ? 1 : 0, &pFace));
        EXPECT_EQ(m_pFront, pFace);
        // A break turns one edge into two and adds one vertex, so nNewEdge serves for both counts.
        EXPECT_EQ(nEdge + c.nNewEdge, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(nVertex + c.nNewEdge, Count(AX_LIST_BODY_VERTEX));
        for (const auto& p : c.vNewVertex)
            EXPECT_TRUE(HasVertexAt(p[0], p[1], p[2])) << p[0] << " " << p[1] << " " << p[2];
        // The neighbours' uses were split with the edges: the shell stays closed.
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// Without planted records the call succeeds, hands back the same face and adds no edge.
TEST_F(BreakAtCrossingsTest, FaceWithoutRecordsIsLeftAlone)
{
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    AX_ELEMENT* pFace = m_pFront;
    EXPECT_EQ(0, ax_BreakEdgesInFaceAtSelfIntersectingPoints(0.01, 0, &pFace));
    EXPECT_EQ(m_pFront, pFace);
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
}

TEST_F(BreakAtCrossingsTest, NullFaceIsRefused)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pFace = nullptr;
    // A null face and a null pointer to the face both give code 2.
    EXPECT_EQ(2, ax_BreakEdgesInFaceAtSelfIntersectingPoints(0.01, 0, &pFace));
    EXPECT_EQ(2, ax_BreakEdgesInFaceAtSelfIntersectingPoints(0.01, 0, nullptr));
}

}  // namespace
