// Wire frames of line edges made by the B-rep factory, united: crossings
// broken, coincident edges merged, vertices on edges taken in, and the
// history of every input edge checked against hand-worked pieces.
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;
using Segment = std::array<P3, 2>;

// Geometry is checked through the end vertices of the result's pieces, and identity through edge
// and vertex pointers; the curves between the ends are not looked at.
class UniteWireFrameTest : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        // The tolerances are read only after the base fixture is set up, and the calls under test
        // get them through m_adTol. The assertion stops a test from running on the zeros the
        // member starts with.
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // One line edge per segment in a new current body; ends nearer than the
    // tolerance still get vertices of their own.
    std::vector<AX_ELEMENT*> NewWires(const std::vector<Segment>& vSegment)
    {
        // A fresh body for each call keeps BodyEdges counting this set of wires alone. The
        // crossing test builds its wires three times and expects the same 10 edges in each round.
        NewBody();
        vuq::KelBrepFactory zFactory;
        std::vector<AX_ELEMENT*> v;
        for (const Segment& s : vSegment) {
            AX_ELEMENT* pzA = zFactory.CreateVertex(s[0].data(), nullptr);
            AX_ELEMENT* pzB = zFactory.CreateVertex(s[1].data(), nullptr);
            geotest::CurvePtr pz = geotest::Line(s[0], s[1]);
            v.push_back(zFactory.CreateEdge(pz.get(), pzA, pzB, nullptr));
        }
        return v;
    }
    // EXPECT is used because a fatal gtest assertion needs a function returning void. A failed
    // read is therefore recorded and the check goes on with whatever a holds.
    static P3 PointOf(AX_ELEMENT* pzVertex)
    {
        P3 a = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, a.data()));
        return a;
    }
    // The directed edge's ends, in its direction.
    static Segment Ends(const vuq::KtpDirectedEdge& z)
    {
        return {PointOf(z.GetStartVertex()), PointOf(z.GetEndVertex())};
    }
    // The limit applies to each coordinate separately and is inclusive. The default of 1e-6 is far
    // tighter than the model's 0.01, so a point that moved by a merge needs a wider limit from the
    // caller.
    static bool Near(const P3& a, const P3& b, double d = 1e-6)
    {
        return std::fabs(a[0] - b[0]) <= d && std::fabs(a[1] - b[1]) <= d && std::fabs(a[2] - b[2]) <= d;
    }
    // The pieces run from point to point of the chain, each along the input.
    static void ExpectChain(const std::vector<vuq::KtpDirectedEdge>& v, const std::vector<P3>& vPoint, int iSense)
    {
        // n pieces have n + 1 chain points, and the check must precede the loop, which reads
        // vPoint[k + 1]. Being fatal inside a helper, it leaves only the helper; the calling test
        // goes on.
        ASSERT_EQ(v.size() + 1, vPoint.size());
        for (size_t k = 0; k < v.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(v[k].m_iDirection, iSense);
            const Segment s = Ends(v[k]);
            EXPECT_TRUE(Near(s[0], vPoint[k]) && Near(s[1], vPoint[k + 1]))
                << s[0][0] << "," << s[0][1] << " -> " << s[1][0] << "," << s[1][1];
        }
    }
    // Counts what the body still holds, so an input edge that was replaced but left behind would
    // show up here even when the history looks right.
    size_t BodyEdges() const { return axtest::BrepListOf(ax_GetModelCurrentBody(), AX_LIST_BODY_EDGE).size(); }
    static AX_ELEMENT* ax_GetModelCurrentBody()
    {
        _AX_BODY* pz = nullptr;
        ax_GetCurrentBody(&pz);
        return pz;
    }

    double m_adTol[3] = {0, 0, 0};
};

TEST_F(UniteWireFrameTest, CrossingEdgesAreBrokenWhereTheyMeet)
{
    // All wires below lie at z = 0, which meets the rule that edges given with a surface lie on
    // it.
    geotest::SurfacePtr pzPlane = geotest::Plane({-5, -5, 0}, {20, 0, 0}, {0, 20, 0});
    struct Case {
        const char* acName;
        NF_SURFACE* pzSurface;
        int iMode;
    };
    // The rows take different ways, with and without a surface and with modes 0, 2 and 1, but must
    // give the same chains. Each row needs new wires because the call changes the edges in place.
    const Case azCases[] = {
        {"in space", nullptr, 0},
        {"in space, ends fitted", nullptr, 2},
        {"on the plane's parameters", pzPlane.get(), 1},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        // The first edge crosses the three others at x = 2, 5 and 8.
        std::vector<AX_ELEMENT*> v = NewWires({{{{0, 0, 0}, {10, 0, 0}}},
                                               {{{2, -3, 0}, {2, 3, 0}}},
                                               {{{5, 4, 0}, {5, -4, 0}}},
                                               {{{8, -1, 0}, {8, 1, 0}}}});
        KtpUniteResult zResult;
        ASSERT_EQ(0, ax_UniteWireFrame(m_adTol, -1.0, 4, v.data(), c.pzSurface, c.iMode, &zResult));
        ASSERT_EQ(zResult.size(), 4u);
        ExpectChain(zResult[0], {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {8, 0, 0}, {10, 0, 0}}, 1);
        ExpectChain(zResult[1], {{2, -3, 0}, {2, 0, 0}, {2, 3, 0}}, 1);
        // This input runs downwards from y = 4 to y = -4, yet its pieces have direction 1, because
        // the direction is relative to the input edge and not to an axis.
        ExpectChain(zResult[2], {{5, 4, 0}, {5, 0, 0}, {5, -4, 0}}, 1);
        ExpectChain(zResult[3], {{8, -1, 0}, {8, 0, 0}, {8, 1, 0}}, 1);
        // The crossing pieces share the vertex at the crossing.
        EXPECT_EQ(zResult[0][0].GetEndVertex(), zResult[1][0].GetEndVertex());
        // The third edge's second piece starts at (5, 0, 0), where the first edge's second piece
        // ends. Comparing pointers shows that there is one vertex, not two at the same place.
        EXPECT_EQ(zResult[0][1].GetEndVertex(), zResult[2][1].GetStartVertex());
        // Three crossings cut the first edge into 4 pieces and each of the other three into 2, so
        // 4 + 2 + 2 + 2 = 10.
        EXPECT_EQ(BodyEdges(), 10u);
    }
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(UniteWireFrameTest, CoincidentEdgesBecomeOneEdge)
{
    struct Case {
        const char* acName;
        Segment b;
        int iSense;  // of the first input's result; the second input survives
    };
    // The second edge is off by 0.004 or 0.003 at one end only, less than the model's 0.01, so the
    // two count as coincident without being equal.
    const Case azCases[] = {
        {"same direction", {{{0, 0, 0.004}, {10, 0, 0}}}, 1},
        {"opposite direction", {{{10, 0.003, 0}, {0, 0, 0}}}, -1},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> v = NewWires({{{{0, 0, 0}, {10, 0, 0}}}, c.b});
        KtpUniteResult zResult;
        ASSERT_EQ(0, ax_UniteWireFrame(m_adTol, -1.0, 2, v.data(), nullptr, 0, &zResult));
        ASSERT_EQ(zResult.size(), 2u);
        ASSERT_EQ(zResult[0].size(), 1u);
        ASSERT_EQ(zResult[1].size(), 1u);
        EXPECT_EQ(zResult[0][0].GetEdge(), v[1]);
        EXPECT_EQ(zResult[1][0].GetEdge(), v[1]);
        // The direction compares the input with the surviving edge. In the second row the first
        // input runs from x = 0 to 10 and the survivor from 10 to 0, which gives -1, while the
        // survivor is 1 relative to itself.
        EXPECT_EQ(zResult[0][0].m_iDirection, c.iSense);
        EXPECT_EQ(zResult[1][0].m_iDirection, 1);
        EXPECT_EQ(BodyEdges(), 1u);
    }
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(UniteWireFrameTest, VertexOnAnEdgeBreaksItAndJoinsThePiecesVertex)
{
    // The second edge starts 0.004 above the first one's point x = 4.
    std::vector<AX_ELEMENT*> v = NewWires({{{{0, 0, 0}, {10, 0, 0}}}, {{{4, 0.004, 0}, {4, 5, 0}}}});
    KtpUniteResult zResult;
    ASSERT_EQ(0, ax_UniteWireFrame(m_adTol, -1.0, 2, v.data(), nullptr, 0, &zResult));
    ASSERT_EQ(zResult[0].size(), 2u);
    ASSERT_EQ(zResult[1].size(), 1u);
    EXPECT_EQ(zResult[0][0].GetEndVertex(), zResult[1][0].GetStartVertex());
    EXPECT_EQ(zResult[0][1].GetStartVertex(), zResult[1][0].GetStartVertex());
    EXPECT_TRUE(Near(Ends(zResult[0][0])[0], {0, 0, 0}));
    EXPECT_TRUE(Near(Ends(zResult[0][1])[1], {10, 0, 0}));
    // The merged vertex may lie on either original point, y = 0 or y = 0.004, or between them; a
    // limit of 0.005 around (4, 0, 0) takes in all of these.
    EXPECT_TRUE(Near(PointOf(zResult[1][0].GetStartVertex()), {4, 0, 0}, 0.005));
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(UniteWireFrameTest, ConsistentWireFrameComesBackUnchanged)
{
    // Two edges meeting at the shared end (10, 0, 0), and the same edge twice.
    std::vector<AX_ELEMENT*> v = NewWires({{{{0, 0, 0}, {10, 0, 0}}}, {{{10, 0, 0}, {10, 10, 0}}}});
    // The history has one entry per input position, not per distinct edge. Entries 0 and 2 must
    // therefore both name v[0], while the body still counts 2 edges.
    v.push_back(v[0]);
    KtpUniteResult zResult;
    ASSERT_EQ(0, ax_UniteWireFrame(m_adTol, -1.0, 3, v.data(), nullptr, 0, &zResult));
    ASSERT_EQ(zResult.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(zResult[i].size(), 1u);
        EXPECT_EQ(zResult[i][0].GetEdge(), v[i]);
        EXPECT_EQ(zResult[i][0].m_iDirection, 1);
    }
    EXPECT_EQ(BodyEdges(), 2u);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(UniteWireFrameTest, ShortClosedEdgeIsDeleted)
{
    // Its ends lie within the tolerance and merge into one vertex; the open
    // curve is shorter than twice the tolerance.
    std::vector<AX_ELEMENT*> v = NewWires({{{{0, 0, 0}, {0.006, 0, 0}}}, {{{3, 0, 0}, {3, 3, 0}}}});
    KtpUniteResult zResult;
    ASSERT_EQ(0, ax_UniteWireFrame(m_adTol, -1.0, 2, v.data(), nullptr, 0, &zResult));
    // The 0.006 long edge is below the tolerance of 0.01 and below twice it, 0.02. Its entry stays
    // in the result as an empty list, so the second input keeps index 1.
    EXPECT_TRUE(zResult[0].empty());
    ASSERT_EQ(zResult[1].size(), 1u);
    EXPECT_EQ(zResult[1][0].GetEdge(), v[1]);
    EXPECT_EQ(BodyEdges(), 1u);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(UniteWireFrameTest, TwoGroupsIntersectOnlyAcross)
{
    // Group 1: two edges crossing at (5, 0); group 2: one edge crossing the
    // first at (2, 0).
    std::vector<AX_ELEMENT*> v = NewWires(
        {{{{0, 0, 0}, {10, 0, 0}}}, {{{5, -1, 0}, {5, 1, 0}}}, {{{2, -1, 0}, {2, 1, 0}}}});
    KtpUniteResult zResult;
    // The groups are neighbouring parts of one array: v[0] and v[1], then v[2]. The result follows
    // the same order, so its index matches the index in v.
    ASSERT_EQ(0, ax_UniteWireFrameOf2Groups(m_adTol, -1.0, 2, v.data(), 1, v.data() + 2, nullptr, 0, &zResult));
    ASSERT_EQ(zResult.size(), 3u);
    ExpectChain(zResult[0], {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}, 1);
    // This edge crosses the first one at (5, 0, 0), but both are in the first group, so it stays
    // whole and the first edge's chain above has no point at x = 5.
    ExpectChain(zResult[1], {{5, -1, 0}, {5, 1, 0}}, 1);
    ExpectChain(zResult[2], {{2, -1, 0}, {2, 0, 0}, {2, 1, 0}}, 1);
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(UniteWireFrameTest, OwnToleranceHoldsForTheCallOnly)
{
    // Both model tolerances are read before either call and compared exactly afterwards, since
    // putting back a saved value must reproduce it without rounding.
    double dBefore0 = 0.0, dBefore5 = 0.0;
    ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 0, &dBefore0));
    ASSERT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 5, &dBefore5));
    // 0.05 apart: separate at the model's 0.01, one vertex at 0.1.
    for (double dTol : {-1.0, 0.1}) {
        SCOPED_TRACE(dTol);
        std::vector<AX_ELEMENT*> v = NewWires({{{{0, 0, 0}, {10, 0, 0}}}, {{{10.05, 0, 0}, {10, 10, 0}}}});
        KtpUniteResult zResult;
        ASSERT_EQ(0, ax_UniteWireFrame(m_adTol, dTol, 2, v.data(), nullptr, 0, &zResult));
        const bool bJoined = zResult[0][0].GetEndVertex() == zResult[1][0].GetStartVertex();
        // The gap of 0.05 exceeds 0.01 and lies below 0.1, so the ends may share a vertex only in
        // the second round, where dTol is positive.
        EXPECT_EQ(bJoined, dTol > 0.0);
        double d0 = 0.0, d5 = 0.0;
        EXPECT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 0, &d0));
        EXPECT_EQ(0, ax_GetModelTolerance(ax_GetModel(), 5, &d5));
        EXPECT_EQ(d0, dBefore0);
        EXPECT_EQ(d5, dBefore5);
    }
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(UniteWireFrameTest, EmptyInputIsRefusedWithTheFailedCondition)
{
    std::vector<AX_ELEMENT*> v = NewWires({{{{0, 0, 0}, {10, 0, 0}}}});
    // The log scope opens after the wires are built, so the entries looked up below come from the
    // refused calls.
    QrvErrorLogScope zLog;
    // Each of the four calls breaks a single condition and is otherwise valid, so the logged text
    // must name just that condition. The null result pointer is allowed and is no reason for
    // refusal.
    EXPECT_EQ(99, ax_UniteWireFrame(m_adTol, -1.0, 0, v.data(), nullptr, 0, nullptr));
    EXPECT_TRUE(zLog.Has("ax_UniteWireFrame", "nEdgeIn > 0"));
    EXPECT_EQ(99, ax_UniteWireFrame(m_adTol, -1.0, 1, nullptr, nullptr, 0, nullptr));
    EXPECT_TRUE(zLog.Has("ax_UniteWireFrame", "apzEdgeIn != 0"));
    EXPECT_EQ(99, ax_UniteWireFrameOf2Groups(m_adTol, -1.0, 1, v.data(), 0, v.data(), nullptr, 0, nullptr));
    EXPECT_TRUE(zLog.Has("ax_UniteWireFrameOf2Groups", "nEdgeIn0 > 0 && nEdgeIn1 > 0"));
    EXPECT_EQ(99, ax_UniteWireFrameOf2Groups(m_adTol, -1.0, 1, v.data(), 1, nullptr, nullptr, 0, nullptr));
    EXPECT_TRUE(zLog.Has("ax_UniteWireFrameOf2Groups", "apzEdgeIn0 != 0 && apzEdgeIn1 != 0"));
}

} // namespace
