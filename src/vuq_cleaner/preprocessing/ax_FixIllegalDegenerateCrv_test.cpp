/*
 * Tests the repair of degenerate flags on a cube with one illegal and one legal flagged edge. Each
 * case builds its own body, runs one repair type, and then compares the edge and vertex counts and
 * the flags.
 */
#include "vuq_cleaner/preprocessing/ax_FixIllegalDegenerateCrv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class FixIllegalDegenerateCrvTest : public BrepBodyFixture {
protected:
    // An ASSERT in here leaves only this helper; the calling test goes on.
    static void SetDegen(AX_ELEMENT* pEdge, int iFlag)
    {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, iFlag));
    }
    static int DegenOf(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        // A start value that no case expects, so a flag that could not be read fails the
        // comparison.
        int iFlag = -9;
        ax_GetEdgeCurve(pEdge, &pCurve);
        ax_GetCurveDegenFlag(pCurve, &iFlag);
        return iFlag;
    }
};

// A cube whose first bottom edge (vertex 1 to 2) is flagged degenerate, and
// a closed edge on vertex 1 flagged degenerate legitimately.
TEST_F(FixIllegalDegenerateCrvTest, TypesOfTheRepair)
{
    struct Case {
        const char* acName;
        int iType;
        size_t nEdge;    // after, of 13
        size_t nVertex;  // after, of 8
        int iFlagIllegal;
    };
    // The 13 edges are the 12 of the cube and the added closed one. Type 2 takes one edge and
    // merges two vertices into one, which leaves 12 and 7. The -1 stands for an edge that must be
    // gone.
    const Case aCase[] = {
        {"type 1 clears the flag", 1, 13, 8, 0},
        {"type 2 removes the edge and merges its vertices", 2, 12, 7, -1},
        {"type 0 changes nothing", 0, 13, 8, 1},
        {"type 3 changes nothing", 3, 13, 8, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const BrepHandles zCube = AddCube(zBuilder);
        AX_ELEMENT* pIllegal = zCube.vEdge[0];
        AX_ELEMENT* pLegal = zBuilder.AddLineEdge(zCube.vVertex[0], zCube.vVertex[0]);
        SetDegen(pIllegal, 1);
        SetDegen(pLegal, 1);

        EXPECT_EQ(0, ax_FixIllegalDegenerateCrvInBody(pzBody, c.iType));

        const auto vEdge = BrepListOf(pzBody, AX_LIST_BODY_EDGE);
        EXPECT_EQ(c.nEdge, vEdge.size());
        EXPECT_EQ(c.nVertex, BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
        EXPECT_EQ(1, DegenOf(pLegal)) << "an edge on one vertex keeps its flag";
        // After a removal the edge is only looked up by its address in the new list; its flag is
        // not read any more.
        if (c.iFlagIllegal >= 0)
            EXPECT_EQ(c.iFlagIllegal, DegenOf(pIllegal));
        else
            EXPECT_EQ(vEdge.end(), std::find(vEdge.begin(), vEdge.end(), pIllegal));
        if (c.iType == 2) {
            // The edges that met vertex 2 now meet vertex 1.
            AX_ELEMENT* pStart = nullptr;
            // The second bottom edge began at the vertex that was merged away, so its start shows
            // which of the two vertices survived.
            ASSERT_EQ(0, ax_GetEdgeStartVertex(zCube.vEdge[1], &pStart));
            EXPECT_EQ(zCube.vVertex[0], pStart);
        }
    }
}

}  // namespace
