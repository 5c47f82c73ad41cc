// Merging coincident vertices: wire edges made by the B-rep factory whose
// near ends lie a chosen offset apart, and the clean unit cube.
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;
using P3 = std::array<double, 3>;

// The calls below that pass -1.0 as tolerance are expected to work at this distance, so it must
// stay equal to the fixture's model tolerance 0. Most gaps in the cases are scaled from it or
// chosen around it.
constexpr double kTol = 0.01;  // model tolerance 0 of the fixture

// Apart from the clean box test, which uses the fixture's cube, a test calls BuildWires first and
// then reads the result back from the body. Vertices and Attributes need that order, because
// m_pzWires is null until then.
class MergeIdenticalVerticesTest : public axtest::RepairStepCubeFixture {
protected:
    // A body of its own, current: edge 1 from (-8, 0, 0) to q, edge 2 from
    // q + d to (8, 0, 0), so that the grid cells are 1 wide in x and their
    // faces lie at the integers. Vertices in creation (= id) order:
    // (-8, 0, 0), q, q + d, (8, 0, 0).
    void BuildWires(const P3& q, const P3& d)
    {
        m_pzWires = NewBody();
        const P3 qd = {q[0] + d[0], q[1] + d[1], q[2] + d[2]};
        vuq::KelBrepFactory zFactory;
        // Some tests call this once per case. Without the clear, indices 0 to 3 would go on naming
        // the vertices of the previous case's body.
        m_vVertex.clear();
        for (const P3& p : {P3{-8, 0, 0}, q, qd, P3{8, 0, 0}})
            m_vVertex.push_back(zFactory.CreateVertex(p.data(), nullptr));
        auto line = [&](int a, int b) {
            // The line runs between the points read back from the vertices, so its ends agree with
            // what the vertices store.
            geotest::CurvePtr pz = geotest::Line(PointOf(m_vVertex[a]), PointOf(m_vVertex[b]));
            return zFactory.CreateEdge(pz.get(), m_vVertex[a], m_vVertex[b], nullptr);
        };
        // No edge joins vertices 1 and 2, so merging them links the two wires and collapses no
        // edge. Vertex 1 is the end of the first edge and vertex 2 the start of the second, which
        // is why the tests look at EndsOf(m_vEdge[0])[1] and EndsOf(m_vEdge[1])[0].
        m_vEdge = {line(0, 1), line(2, 3)};
    }
    static P3 PointOf(AX_ELEMENT* p)
    {
        // A failed read is recorded without stopping the test, and the preset origin keeps the
        // returned point defined.
        P3 a = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(p, a.data()));
        return a;
    }
    std::vector<AX_ELEMENT*> Vertices() const
    {
        return BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzWires), AX_LIST_BODY_VERTEX);
    }
    static std::array<AX_ELEMENT*, 2> EndsOf(AX_ELEMENT* pEdge)
    {
        std::array<AX_ELEMENT*, 2> a = {nullptr, nullptr};
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &a[0], &a[1]));
        return a;
    }
    size_t Attributes() const
    {
        return BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzWires), AX_LIST_BODY_ATTRIBUTE).size();
    }

    _AX_BODY* m_pzWires = nullptr;
    std::vector<AX_ELEMENT*> m_vVertex, m_vEdge;
};

// Close vertices merge into the one with the larger id, unless a plain
// forbid-change mark fixes one of them: that one survives where it is.
TEST_F(MergeIdenticalVerticesTest, VerticesCloserThanTheToleranceMergeIntoTheLargerId)
{
    // The values are bits when they say which vertices are marked (BOTH is Q | QD), but a survivor
    // is one of NONE, Q or QD.
    enum { NONE = 0, Q = 1, QD = 2, BOTH = 3 };
    struct Case {
        const char* acName;
        P3 q, d;
        int iMarked, iForbidType;  // the vertices marked and their type
        int iSurvivor;             // NONE: nothing merged
    };
    // A gap of exactly one tolerance must not merge; that case starts at 0 so that q + d is
    // exactly kTol, without rounding. The off-axis gap is 0.004 * sqrt(3), about 0.0069, and so
    // inside 0.01. Across the cell face at x = 0, the points -0.002 and 0.002 are 0.004 apart and
    // merge, while -0.006 and 0.006 are 0.012 apart and do not.
    const Case azCases[] = {
        {"half a tolerance apart", {0.5, 0, 0}, {0.5 * kTol, 0, 0}, NONE, 0, QD},
        {"one tolerance apart", {0, 0, 0}, {kTol, 0, 0}, NONE, 0, NONE},
        {"just inside, off the axis", {0.5, 0, 0}, {0.004, 0.004, 0.004}, NONE, 0, QD},
        {"either side of a cell face", {-0.002, 0, 0}, {0.004, 0, 0}, NONE, 0, QD},
        {"either side of the face, too far", {-0.006, 0, 0}, {0.012, 0, 0}, NONE, 0, NONE},
        {"forbid type 1 takes no part", {0.5, 0, 0}, {0.5 * kTol, 0, 0}, Q, AX_FORBID_TYPE_MARGINAL, NONE},
        {"a fixed vertex survives over a larger id", {0.5, 0, 0}, {0.5 * kTol, 0, 0}, Q, AX_FORBID_TYPE_PLAIN, Q},
        {"a fixed vertex with the larger id survives", {0.5, 0, 0}, {0.5 * kTol, 0, 0}, QD, AX_FORBID_TYPE_PLAIN,
         QD},
        {"two fixed vertices: the larger id", {0.5, 0, 0}, {0.5 * kTol, 0, 0}, BOTH, AX_FORBID_TYPE_PLAIN, QD},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        BuildWires(c.q, c.d);
        AX_ELEMENT* pzQ = m_vVertex[1];
        AX_ELEMENT* pzQd = m_vVertex[2];
        // The expected survivors rest on the second vertex having the larger id, so this is
        // checked before anything is merged.
        ASSERT_LT(BrepIdOf(pzQ), BrepIdOf(pzQd));
        if (c.iMarked & Q) {
            ASSERT_EQ(0, ax_MarkForbidChangeElement(pzQ, c.iForbidType));
        }
        if (c.iMarked & QD) {
            ASSERT_EQ(0, ax_MarkForbidChangeElement(pzQd, c.iForbidType));
        }
        AX_ELEMENT* pzKept = c.iSurvivor == Q ? pzQ : pzQd;
        // Taken before the merge, so that the exact comparison below shows that the survivor has
        // not moved.
        const P3 pKept = PointOf(pzKept);

        EXPECT_EQ(0, ax_MergeIdenticalVertices2(-1.0, 4, m_vVertex.data(), 0, 0));
        const std::vector<AX_ELEMENT*> v = Vertices();
        if (c.iSurvivor != NONE) {
            // This stops the test on a mismatch, because the checks after it read the vertex that
            // should have survived.
            ASSERT_EQ(v, (std::vector<AX_ELEMENT*>{m_vVertex[0], pzKept, m_vVertex[3]}));
            EXPECT_EQ(EndsOf(m_vEdge[0])[1], pzKept);
            EXPECT_EQ(EndsOf(m_vEdge[1])[0], pzKept);
            EXPECT_EQ(PointOf(pzKept), pKept);
        } else {
            EXPECT_EQ(v, m_vVertex);
            EXPECT_EQ(EndsOf(m_vEdge[0])[1], pzQ);
        }
    }
    EXPECT_EQ(TakeErrors(), 0);
}

// Merged vertices that lay farther apart than model tolerance 2 are
// refined: the survivor is examined (status 1) and the repeated merge
// succeeds; nearer ones are merged without refinement (status 0 stays).
TEST_F(MergeIdenticalVerticesTest, VerticesFartherThanTolerance2AreMergedAndRefined)
{
    double dTol2 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(2, &dTol2));
    // This keeps both gaps on their intended sides. Half of tolerance 2 lies below it, and the
    // midpoint of tolerance 2 and kTol is then more than 1.5 times tolerance 2 yet still under
    // kTol, so both pairs merge.
    ASSERT_LT(2.0 * dTol2, kTol);
    struct Case {
        const char* acName;
        double d;
        int iStatus;
    };
    for (const Case& c : {Case{"within tolerance 2", 0.5 * dTol2, 0},
                          Case{"beyond tolerance 2", 0.5 * (dTol2 + kTol), 1}}) {
        SCOPED_TRACE(c.acName);
        BuildWires({0.5, 0, 0}, {c.d, 0, 0});
        AX_ELEMENT* pzQd = m_vVertex[2];
        int iStatus = -1;
        ASSERT_EQ(0, ax_GetVertexStatus(pzQd, &iStatus));
        // The status must start at 0, or a 1 found afterwards would not prove that the merge set
        // it.
        ASSERT_EQ(0, iStatus);
        EXPECT_EQ(0, ax_MergeIdenticalVertices(-1.0, 4, m_vVertex.data(), 0));
        ASSERT_EQ(Vertices(), (std::vector<AX_ELEMENT*>{m_vVertex[0], pzQd, m_vVertex[3]}));
        EXPECT_EQ(EndsOf(m_vEdge[0])[1], pzQd);
        EXPECT_EQ(EndsOf(m_vEdge[1])[0], pzQd);
        ASSERT_EQ(0, ax_GetVertexStatus(pzQd, &iStatus));
        EXPECT_EQ(c.iStatus, iStatus);
        EXPECT_EQ(TakeErrors(), 0);
    }
}

TEST_F(MergeIdenticalVerticesTest, AVertexListedTwiceIsMergedOnce)
{
    BuildWires({0.5, 0, 0}, {0.5 * kTol, 0, 0});
    // Four entries name only two vertices, so after the first merge the list still holds a second
    // mention of the one that went.
    std::vector<AX_ELEMENT*> vList = {m_vVertex[1], m_vVertex[2], m_vVertex[1], m_vVertex[2]};
    EXPECT_EQ(0, ax_MergeIdenticalVertices2(-1.0, 4, vList.data(), 0, 0));
    EXPECT_EQ(Vertices(), (std::vector<AX_ELEMENT*>{m_vVertex[0], m_vVertex[2], m_vVertex[3]}));
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(MergeIdenticalVerticesTest, RepeatedPassesEndWhenNothingMergesAndLeaveNoGroup)
{
    // A row with steps of 0.6 tolerance (tolerance 0.001, no farther than
    // the refinement tolerance): the last absorbs the middle one, and the
    // first, 1.2 tolerances from it, stays.
    const double dTol = 0.001;
    // The row lies at x = 0.5, 0.5006 and 0.5012. If the survivor moved to the midpoint 0.5009,
    // the first vertex would be only 0.9 tolerances away and a later pass could take it too.
    BuildWires({0.5, 0, 0}, {0.6 * dTol, 0, 0});
    vuq::KelBrepFactory zFactory;
    const P3 p = {0.5 + 1.2 * dTol, 0, 0};
    // This vertex belongs to no edge. Being created last it has the largest id, so it should win
    // over the middle one and take its place on the second edge.
    AX_ELEMENT* pzLast = zFactory.CreateVertex(p.data(), nullptr);
    const size_t nAttr = Attributes();
    std::vector<AX_ELEMENT*> vList = {m_vVertex[0], m_vVertex[1], m_vVertex[2], pzLast, m_vVertex[3]};
    EXPECT_EQ(0, ax_MergeIdenticalVertices(dTol, 5, vList.data(), 0));
    EXPECT_EQ(Vertices(), (std::vector<AX_ELEMENT*>{m_vVertex[0], m_vVertex[1], m_vVertex[3], pzLast}));
    EXPECT_EQ(EndsOf(m_vEdge[1])[0], pzLast);
    // A grouping attribute left on the body by one of the passes would raise this count.
    EXPECT_EQ(Attributes(), nAttr);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(MergeIdenticalVerticesTest, ACleanBoxKeepsItsArchive)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    // The corners of the unit cube are at least 1 apart, a hundred times the tolerance, so nothing
    // may merge. Comparing archives also catches changes that the vertex list would not show.
    EXPECT_EQ(0, ax_MergeIdenticalVertices2(-1.0, 8, m_zCube.vVertex.data(), 0, 1));
    EXPECT_TRUE(Archive() == zBefore) << "one pass";
    EXPECT_EQ(0, ax_MergeIdenticalVertices(-1.0, 8, m_zCube.vVertex.data(), 1));
    EXPECT_EQ(BrepListOf(Body(), AX_LIST_BODY_VERTEX), m_zCube.vVertex);
    EXPECT_TRUE(Archive() == zBefore);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(MergeIdenticalVerticesTest, BadInputIsRefusedAndMergesNothing)
{
    // The middle vertices are 0.005 apart, so a call at the default tolerance that wrongly went
    // ahead would merge them and be noticed. One body serves all cases because none may change it.
    BuildWires({0.5, 0, 0}, {0.5 * kTol, 0, 0});
    struct Case {
        const char* acName;
        double dTol;
        int n;
        bool bNullList;
        double dMinimumCell;  // model tolerance 1
        int iOnePass, iRepeated;
    };
    // A single pass reports its own code, 1 or 13, while the repeated form turns each of these
    // failures into 99. A count of 0 succeeds even with a null list.
    const Case azCases[] = {
        {"null list", -1.0, 2, true, 1e-12, 1, 99},
        {"negative count", -1.0, -1, false, 1e-12, 1, 99},
        {"empty list", -1.0, 0, true, 1e-12, 0, 0},
        {"grid width too narrow", -1.0, 4, false, 1.0, 13, 99},
        {"zero tolerance, flat box: one cell", 0.0, 4, false, 1e-12, 0, 0},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        // Set anew for each case, so the 1.0 that makes the grid too narrow does not carry over
        // into the next one.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, c.dMinimumCell));
        AX_ELEMENT* const* apz = c.bNullList ? nullptr : m_vVertex.data();
        EXPECT_EQ(c.iOnePass, ax_MergeIdenticalVertices2(c.dTol, c.n, apz, 0, 0));
        EXPECT_EQ(c.iRepeated, ax_MergeIdenticalVertices2(c.dTol, c.n, apz, 1, 0));
        EXPECT_EQ(Vertices(), m_vVertex);
        EXPECT_EQ(Attributes(), 0u);
        // The result is not compared here, since refused calls may log errors.
        TakeErrors();
    }
}

} // namespace
