// The connecting edge where the two vertices may coincide: closer than
// model tolerance 5 they are merged and no edge is made; farther apart a
// line edge with the next free id joins them.
#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a new body and a model tolerance 5 of 0.05, the limit that the gaps in the cases
// are chosen around.
class ConnectingEdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.05));
        m_pzBody = NewBody();
    }
    // Takes the highest vertex id plus one, so repeated calls get different ids. The expectations
    // do not stop the test, so a failed creation can come back as null.
    AX_ELEMENT* Vertex(const double adPoint[3])
    {
        int32_t iMax = 0;
        EXPECT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, AX_TYPE_VERTEX, &iMax));
        AX_ELEMENT* pzVertex = nullptr;
        EXPECT_EQ(0, ax_addvtx(iMax + 1, 0, 1, 1, 1, 1, adPoint, &pzVertex));
        return pzVertex;
    }
    int32_t MaxEdgeId()
    {
        int32_t iMax = 0;
        EXPECT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, AX_TYPE_EDGE, &iMax));
        return iMax;
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(ConnectingEdgeTest, CloseVerticesMergeFarOnesGetALine)
{
    struct Case {
        double dGap;
        bool bMerged;
    };
    // The middle gaps lie 0.001 on either side of the 0.05 tolerance, so a wrong limit or a wrong
    // tolerance index shows up. The outer ones cover exact coincidence and a clearly separate
    // pair.
    const Case aCase[] = {{0.0, true}, {0.049, true}, {0.051, false}, {2.0, false}};
    double dX = 0.0;
    for (const Case& c : aCase) {
        // The pairs stand at x = 10, 20, 30 and 40, so vertices left by earlier cases are far from
        // the current pair.
        dX += 10.0;
        const double adA[3] = {dX, 0, 0}, adB[3] = {dX, c.dGap, 0};
        AX_ELEMENT* pzFirst = Vertex(adA);
        AX_ELEMENT* pzNext = Vertex(adB);
        // Read before the call: a merge must leave this number unchanged, and a new edge must have
        // the number after it.
        const int32_t iMaxEdge = MaxEdgeId();
        // Starts as a non-null pointer, so a null after a merge proves that the function cleared
        // the output.
        AX_ELEMENT* pzEdge = pzFirst;
        ASSERT_EQ(0, sp_CreateEdgeConnectingVertices(Body(), pzFirst, &pzNext, &pzEdge)) << c.dGap;
        if (c.bMerged) {
            EXPECT_EQ(nullptr, pzNext) << c.dGap;
            EXPECT_EQ(nullptr, pzEdge) << c.dGap;
            EXPECT_EQ(iMaxEdge, MaxEdgeId()) << c.dGap;
            double adKept[3] = {0, 0, 0};
            EXPECT_EQ(0, ax_GetVertexGeometry(pzFirst, adKept)) << "the first vertex survives";
            continue;
        }
        ASSERT_NE(nullptr, pzEdge) << c.dGap;
        EXPECT_EQ(pzFirst == pzNext, false);
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
        // Start and end are checked separately because the direction matters: the edge has to run
        // from the first vertex to the next one.
        EXPECT_EQ(pzFirst, pzStart) << c.dGap;
        EXPECT_EQ(pzNext, pzEnd) << c.dGap;
        int32_t iId = 0;
        ASSERT_EQ(0, ax_getidx(pzEdge, &iId));
        EXPECT_EQ(iMaxEdge + 1, iId) << c.dGap;
    }
}

TEST_F(ConnectingEdgeTest, NullOutputsAreRefused)
{
    QrvErrorLogScope zLog;
    const double adA[3] = {0, 0, 0}, adB[3] = {1, 0, 0};
    AX_ELEMENT* pzFirst = Vertex(adA);
    AX_ELEMENT* pzNext = Vertex(adB);
    AX_ELEMENT* pzEdge = nullptr;
    // The cast picks the overload. A bare nullptr would fit both the AX_ELEMENT* and the
    // AX_ELEMENT** parameter and the call would be ambiguous.
    EXPECT_EQ(99, sp_CreateEdgeConnectingVertices(Body(), pzFirst, static_cast<AX_ELEMENT**>(nullptr), &pzEdge));
    EXPECT_EQ(99, sp_CreateEdgeConnectingVertices(Body(), pzFirst, &pzNext, static_cast<AX_ELEMENT**>(nullptr)));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_CreateEdgeConnectingVertices", "ppzConnectingEdge && ppzNextVtx"));
    // The output check comes before the merge, so a refused call leaves the caller's next vertex
    // in place.
    EXPECT_NE(nullptr, pzNext);
}

} // namespace
