// The chain of projected pieces on the unit cube: growth, gaps, splicing,
// reversal, joining, fitting and the splitting of cube edges at the
// terminations, with points worked out by hand.
#include "vuq_topology/curve_projection/st_ProjectionResult.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "testing/ErrorLogScope.h"

#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using projtest::At;
using projtest::Distance;
using projtest::Line;
using projtest::P3;

class ProjectionResultTest : public projtest::ProjectionCubeFixture {
protected:
    // Builds a free termination by hand, with a chosen parameter, so tests can recognise it later
    // without evaluating a curve.
    static st_Termination Free(const P3& p, double t)
    {
        st_Termination z;
        z.m_iKind = ST_TERM_FREE;
        z.m_dParam = t;
        std::copy(p.begin(), p.end(), z.m_adPoint);
        return z;
    }
    // A chain of straight pieces through the points, on the face, each
    // joint a free point.
    void Chain(st_ProjectionResult& r, const std::vector<P3>& vPoint, AX_ELEMENT* pzFace, int iFlag = 0) const
    {
        r.Init(Free(vPoint.front(), 0.0));
        // Add takes the curve over, hence release. Points closer than 0.001 would yield no piece,
        // so chains here use well separated ones.
        for (size_t i = 1; i < vPoint.size(); ++i)
            r.Add(m_adTol, Line(vPoint[i - 1], vPoint[i]).release(), pzFace, Free(vPoint[i], 1.0), iFlag);
    }
    static P3 Point(const st_Termination& z) { return {z.m_adPoint[0], z.m_adPoint[1], z.m_adPoint[2]}; }
    static void ExpectNear(const P3& a, const P3& b, const char* acWhat)
    {
        // The bound of 1e-9 is far below the model's 1e-4 and 0.001, so a point that is merely
        // within model tolerance still fails.
        EXPECT_LT(Distance(a, b), 1e-9) << acWhat << ": (" << a[0] << ", " << a[1] << ", " << a[2] << ") vs ("
                                       << b[0] << ", " << b[1] << ", " << b[2] << ")";
    }
};

TEST_F(ProjectionResultTest, TheToleranceTripleOfTheCubeModel)
{
    EXPECT_DOUBLE_EQ(1e-4, m_adTol[0]);
    // BreakEdges compares an edge's parameter range with this value before it divides by that
    // range.
    EXPECT_DOUBLE_EQ(1e-12, m_adTol[1]);
    // Add drops curves shorter than this, and st_BreakEdge passes it to the break; the lengths
    // used in the tests below are chosen around it.
    EXPECT_DOUBLE_EQ(0.001, m_adTol[2]);
}

TEST_F(ProjectionResultTest, TerminationsTakeTheirPointFromWhatTheyLieOn)
{
    // Edge 1 runs from (0,0,0) to (1,0,0) with parameter equal to x, so 0.25 must give x = 0.25.
    const st_Termination zEdge = st_Termination::FromEdge(Edge(1), 0.25);
    EXPECT_EQ(ST_TERM_EDGE, zEdge.m_iKind);
    EXPECT_EQ(Edge(1), zEdge.m_pzEdge);
    ExpectNear({0.25, 0, 0}, Point(zEdge), "on edge 1");

    // The termination must carry the edge itself, as BreakEdges later groups by edge and not by UV
    // curve.
    const st_Termination zUvc = st_Termination::FromUvc(UvcOf(2, 1), 0.5);
    EXPECT_EQ(Edge(2), zUvc.m_pzEdge);
    ExpectNear({1, 0.5, 0}, Point(zUvc), "on edge 2 through its UV curve");

    const st_Termination zVertex = st_Termination::FromVertex(Vertex(7));
    EXPECT_EQ(ST_TERM_VERTEX, zVertex.m_iKind);
    EXPECT_EQ(Vertex(7), zVertex.m_pzVertex);
    ExpectNear({1, 1, 1}, Point(zVertex), "vertex 7");

    projtest::Curve c = Line({0, 0, 2}, {4, 0, 2});
    const st_Termination zEnd = st_Termination::FromCurve(c.get(), true);
    EXPECT_EQ(ST_TERM_FREE, zEnd.m_iKind);
    // The line is 4 long but its parameter ends at 1, which shows that the curve's own end
    // parameter is stored, not a length.
    EXPECT_DOUBLE_EQ(1.0, zEnd.m_dParam);
    ExpectNear({4, 0, 2}, Point(zEnd), "curve end");
}

// The curve array grows 0 -> 3 -> 6 -> 12; a short curve is dropped (and,
// taken over by the record, freed); a bad termination kind is refused.
TEST_F(ProjectionResultTest, PiecesGrowTheArrayAndShortPiecesAreDropped)
{
    st_ProjectionResult r;
    EXPECT_EQ(0, r.GetCapacity());
    r.Init(Free({0, 0, 0}, 0.0));
    // Capacity after each of the 7 pieces: the array grows at the first, fourth and seventh, when
    // the count has reached 0, 3 and 6.
    const int anCapacity[7] = {3, 3, 3, 6, 6, 6, 12};
    for (int i = 0; i < 7; ++i) {
        r.Add(m_adTol, Line({double(i), 0, 0}, {double(i + 1), 0, 0}).release(), Face(1), Free({double(i + 1), 0, 0}, 1),
              0);
        EXPECT_EQ(i + 1, r.GetNbcNum());
        EXPECT_EQ(anCapacity[i], r.GetCapacity()) << "after piece " << i;
    }
    // The length is 0.0005, below the limit of 0.001, so neither a piece nor its termination may
    // appear: 7 pieces keep 8 terminations.
    r.Add(m_adTol, Line({7, 0, 0}, {7.0005, 0, 0}).release(), Face(1), Free({7.0005, 0, 0}, 1), 0);
    EXPECT_EQ(7, r.GetNbcNum());
    EXPECT_EQ(8u, r.GetTerminations().size());

    QrvErrorLogScope zLog;
    // The curve is 1 long, so it gets past the short-curve check and the kind is what makes Add
    // throw. That happens before the lists change, so the count stays at 7.
    st_Termination zBad = Free({8, 0, 0}, 1);
    zBad.m_iKind = 0;
    EXPECT_THROW(r.Add(m_adTol, Line({7, 0, 0}, {8, 0, 0}).release(), Face(1), zBad, 0), KxuException);
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "not supported"));
    EXPECT_TRUE(zLog.Has("st_ProjectionResult::Add", ""));
    EXPECT_EQ(7, r.GetNbcNum());

    // Without a first termination the counts do not add up.
    st_ProjectionResult zEmpty;
    // Init was not called, so after the piece is stored there is 1 termination where 2 are needed,
    // and Validate throws.
    EXPECT_THROW(zEmpty.Add(m_adTol, Line({0, 0, 0}, {1, 0, 0}).release(), Face(1), Free({1, 0, 0}, 1), 0),
                 KxuException);
    // The text is the asserted expression itself, so it has to match the spelling in Validate,
    // spaces included.
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "static_cast<size_t>(m_nNbc)+1 == m_vecTermination.size()"));
}

TEST_F(ProjectionResultTest, GapsAndTheLastTermination)
{
    QrvErrorLogScope zLog;
    st_ProjectionResult r;
    // Nothing has been initialised, so the checked access looks for index 0 in an empty list. The
    // one record counted next is the guard's.
    EXPECT_THROW(r.ReplaceLastTermination(Free({0, 0, 0}, 0)), KxuException);
    EXPECT_EQ(1, zLog.Count());

    Chain(r, {{0, 0, 0}, {1, 0, 0}}, Face(1));
    r.AddTermination(Free({2, 0, 0}, 0.5));
    EXPECT_EQ(2, r.GetNbcNum());
    EXPECT_EQ(nullptr, r.GetNbc(1));
    EXPECT_EQ(nullptr, r.GetFaces()[1]);
    EXPECT_EQ(0, r.GetFlags()[1]);
    // With 2 pieces the last termination has index 2, the end of the gap; it is overwritten and
    // the number of terminations stays at 3.
    r.ReplaceLastTermination(st_Termination::FromVertex(Vertex(2)));
    EXPECT_EQ(Vertex(2), r.GetTerminations()[2].m_pzVertex);
    EXPECT_EQ(3u, r.GetTerminations().size());
}

// Two chains of 2 and 3 pieces make 6 with a gap as the third and 7
// terminations; the curves move over. Into an empty record the other
// chain moves whole.
TEST_F(ProjectionResultTest, SpliceJoinsTwoChainsBehindAGap)
{
    st_ProjectionResult a, b;
    Chain(a, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, Face(1));
    Chain(b, {{5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}}, Face(2), 1);
    // Keeping the pointer lets the test tell a moved curve from a copied one after the splice.
    NW_CURVE* pzMoved = b.GetNbc(0);
    a.Splice(b);
    ASSERT_EQ(6, a.GetNbcNum());
    EXPECT_EQ(7u, a.GetTerminations().size());
    EXPECT_GE(a.GetCapacity(), 6);
    EXPECT_EQ(nullptr, a.GetNbc(2));
    EXPECT_EQ(nullptr, a.GetFaces()[2]);
    // The other chain begins behind 2 own pieces and the gap, so its piece 0 is now piece 3.
    EXPECT_EQ(pzMoved, a.GetNbc(3));
    EXPECT_EQ(nullptr, b.GetNbc(0));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1, 1}), a.GetFlags());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(1), Face(1), nullptr, Face(2), Face(2), Face(2)}), a.GetFaces());
    // The gap is piece 2, so it runs from termination 2, the old end of the first chain, to
    // termination 3, the start of the second.
    ExpectNear({2, 0, 0}, Point(a.GetTerminations()[2]), "gap start");
    ExpectNear({5, 0, 0}, Point(a.GetTerminations()[3]), "gap end");

    st_ProjectionResult zEmpty, c;
    // The point (9,9,9) must vanish: a record with no pieces gives up its own first termination
    // for that of the incoming chain.
    zEmpty.Init(Free({9, 9, 9}, 0));
    Chain(c, {{0, 0, 0}, {1, 0, 0}}, Face(3));
    zEmpty.Splice(c);
    ASSERT_EQ(1, zEmpty.GetNbcNum());
    ExpectNear({0, 0, 0}, Point(zEmpty.GetTerminations()[0]), "taken over");
    EXPECT_NE(nullptr, zEmpty.GetNbc(0));
    EXPECT_EQ(nullptr, c.GetNbc(0));

    // A chain without pieces adds nothing, not even a gap.
    st_ProjectionResult zNone;
    a.Splice(zNone);
    EXPECT_EQ(6, a.GetNbcNum());
}

// Pieces A-B, a gap, C-D: reversed, D-C comes first, the gap stays in the
// middle, B-A last; terminations and flags in mirrored order, unchanged.
TEST_F(ProjectionResultTest, ReverseMirrorsTheChainAndKeepsItsGap)
{
    st_ProjectionResult r;
    r.Init(Free({0, 0, 0}, 0.0));
    // The parameters 0, 0.25, 0.5 and 1 differ on purpose, so the order of the terminations can be
    // read off after the reversal.
    r.Add(m_adTol, Line({0, 0, 0}, {1, 0, 0}).release(), Face(1), Free({1, 0, 0}, 0.25), 1);
    r.AddTermination(Free({2, 0, 0}, 0.5));
    r.Add(m_adTol, Line({2, 0, 0}, {3, 0, 0}).release(), Face(2), Free({3, 0, 0}, 1.0), 0);
    r.Reverse();
    ASSERT_EQ(3, r.GetNbcNum());
    // Reverse trims the capacity to the piece count, which is 3 here.
    EXPECT_EQ(3, r.GetCapacity());
    // The former last curve ran from x = 2 to x = 3, so it must now come first and start at x = 3.
    ExpectNear({3, 0, 0}, At(r.GetNbc(0), 0.0), "first piece start");
    ExpectNear({2, 0, 0}, At(r.GetNbc(0), 1.0), "first piece end");
    EXPECT_EQ(nullptr, r.GetNbc(1));
    ExpectNear({1, 0, 0}, At(r.GetNbc(2), 0.0), "last piece start");
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Face(2), nullptr, Face(1)}), r.GetFaces());
    EXPECT_EQ((std::vector<int>{0, 0, 1}), r.GetFlags());
    std::vector<double> vdParam;
    for (const st_Termination& z : r.GetTerminations())
        vdParam.push_back(z.m_dParam);
    // The terminations swap places but keep their parameters; none is recomputed for the reversed
    // curves.
    EXPECT_EQ((std::vector<double>{1.0, 0.5, 0.25, 0.0}), vdParam);
}

// Each of the four switches breaks one condition of ConnectNbc, so a case that does not join
// points to the condition at fault. The index is varied separately.
struct ConnectCase {
    const char* acName;
    int iIndex;
    bool bOtherFace, bOtherFlag, bOnEdge, bGap;
    bool bJoined;
};

class ConnectNbcTest : public ProjectionResultTest, public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(ConnectNbcTest, JoinsOnlyAcrossAFreePointOfOneFaceAndFlag)
{
    const ConnectCase& k = GetParam();
    st_ProjectionResult r;
    r.Init(Free({0, 0, 0}, 0.0));
    // Edge 1 ends at (1,0,0), so the on-edge joint sits at the same point as the free one and only
    // its kind differs.
    r.Add(m_adTol, Line({0, 0, 0}, {1, 0, 0}).release(), Face(1), k.bOnEdge ? st_Termination::FromEdge(Edge(1), 1.0)
                                                                           : Free({1, 0, 0}, 0.5), 0);
    if (k.bGap)
        r.AddTermination(Free({2, 0, 0}, 1.0));
    else
        r.Add(m_adTol, Line({1, 0, 0}, {1, 1, 0}).release(), k.bOtherFace ? Face(3) : Face(1), Free({1, 1, 0}, 1.0),
              k.bOtherFlag ? 1 : 0);
    r.ConnectNbc(m_adTol, k.iIndex);
    // A refused join must leave the chain alone: 2 pieces and 3 terminations.
    if (!k.bJoined) {
        EXPECT_EQ(2, r.GetNbcNum());
        EXPECT_EQ(3u, r.GetTerminations().size());
        return;
    }
    ASSERT_EQ(1, r.GetNbcNum());
    EXPECT_EQ(2u, r.GetTerminations().size());
    // The freed slot has to be null, because later pieces and gaps count on empty slots past the
    // count.
    EXPECT_EQ(nullptr, r.GetNbc(1));
    ExpectNear({0, 0, 0}, At(r.GetNbc(0), 0.0), "joined start");
    // The joined curve is expected to run over 0 to 1 again, through both former pieces, and the
    // corner at (1,0,0) is no longer a termination.
    ExpectNear({1, 1, 0}, At(r.GetNbc(0), 1.0), "joined end");
    ExpectNear({1, 1, 0}, Point(r.GetTerminations()[1]), "joined end termination");
}

INSTANTIATE_TEST_SUITE_P(Cases, ConnectNbcTest,
                         ::testing::Values(ConnectCase{"Joined", 0, false, false, false, false, true},
                                           ConnectCase{"OtherFace", 0, true, false, false, false, false},
                                           ConnectCase{"OtherFlag", 0, false, true, false, false, false},
                                           ConnectCase{"OnEdgeJoint", 0, false, false, true, false, false},
                                           ConnectCase{"Gap", 0, false, false, false, true, false},
                                           ConnectCase{"IndexPastTheEnd", 1, false, false, false, false, false},
                                           ConnectCase{"NegativeIndex", -1, false, false, false, false, false}),
                         [](const ::testing::TestParamInfo<ConnectCase>& i) { return i.param.acName; });

// A free last termination gives way to an on-edge start; the copy's ends
// sit on the termination points where they are not free, and the
// caller's curve is not changed.
TEST_F(ProjectionResultTest, FitAndAddCurveMovesTheEndsOntoTheTerminations)
{
    st_ProjectionResult r;
    r.Init(Free({0.3, 0.05, 0}, 0.0));
    // The curve starts 0.05 away from edge 1, so a start found at y = 0 can only come from the
    // fit.
    projtest::Curve c = Line({0.3, 0.05, 0}, {0.6, 0.5, 0});
    const st_Termination zStart = st_Termination::FromEdge(Edge(1), 0.3);
    r.FitAndAddCurve(m_adTol, c.get(), Face(1), zStart, Free({0.6, 0.5, 0}, 1.0), 1);
    ASSERT_EQ(1, r.GetNbcNum());
    EXPECT_EQ(ST_TERM_EDGE, r.GetTerminations()[0].m_iKind);
    ExpectNear({0.3, 0, 0}, At(r.GetNbc(0), 0.0), "pinned start");
    ExpectNear({0.6, 0.5, 0}, At(r.GetNbc(0), 1.0), "free end");
    // The fit works on a copy, so the original still starts at y = 0.05.
    ExpectNear({0.3, 0.05, 0}, At(c.get(), 0.0), "caller's curve");
    EXPECT_EQ(1, r.GetFlags()[0]);

    // A vertex start does not replace the last termination.
    st_ProjectionResult s;
    s.Init(Free({0.3, 0.05, 0}, 0.0));
    s.FitAndAddCurve(m_adTol, c.get(), Face(1), st_Termination::FromVertex(Vertex(1)),
                     st_Termination::FromVertex(Vertex(3)), 0);
    // Only the curve's end moves to vertex 1; the chain keeps the free termination from Init, as
    // just an on-edge start takes its place.
    EXPECT_EQ(ST_TERM_FREE, s.GetTerminations()[0].m_iKind);
    ExpectNear({0, 0, 0}, At(s.GetNbc(0), 0.0), "start on vertex 1");
    ExpectNear({1, 1, 0}, At(s.GetNbc(0), 1.0), "end on vertex 3");
}

// Parameters are given in chain order, which need not be rising, and the expected points follow
// the same order, so the tests also cover the way back from sorted order.
struct BreakCase {
    const char* acName;
    std::vector<double> vdParam;  // on edge 1, (0,0,0) -> (1,0,0)
    int nEdge;                    // edges of the body afterwards
    std::vector<P3> vVertexPoint; // of the terminations, in order
    int nDistinctVertex;
};

class BreakEdgesTest : public ProjectionResultTest, public ::testing::WithParamInterface<BreakCase> {};

// The terminations of one edge split it one after the other, each
// parameter mapped into the part that remains; at the ends no split. The
// cube stays a closed shell around the pieces.
TEST_P(BreakEdgesTest, SplitsTheEdgeAtEachTermination)
{
    const BreakCase& k = GetParam();
    st_ProjectionResult r;
    r.Init(Free({0.5, 0.5, 0.5}, 0.0));
    // These lines need not lie on face 1; they only have to be longer than 0.001 so that Add keeps
    // them and their terminations.
    for (double t : k.vdParam)
        r.Add(m_adTol, Line({0.5, 0.5, 0.5}, {t, 0, 0}).release(), Face(1), st_Termination::FromEdge(Edge(1), t), 0);
    // One more termination on another edge, and a free one, stay apart.
    r.Add(m_adTol, Line({0, 0, 0}, {1, 0.5, 0}).release(), Face(1), st_Termination::FromEdge(Edge(2), 0.5), 0);
    r.Add(m_adTol, Line({1, 0.5, 0}, {0.5, 0.5, 0}).release(), Face(1), Free({0.5, 0.5, 0}, 1.0), 0);
    r.BreakEdges(m_adTol);

    // A cube has 12 edges and each split adds one. Edge 2 is always split once, so two inner
    // points on edge 1 give 12 + 2 + 1 = 15.
    EXPECT_EQ(k.nEdge, EdgeCount());
    std::set<AX_ELEMENT*> setVertex;
    const std::vector<st_Termination>& vz = r.GetTerminations();
    for (size_t i = 0; i < k.vdParam.size(); ++i) {
        // Termination 0 is the free one from Init, so the one for parameter i sits at i + 1.
        const st_Termination& z = vz[i + 1];
        ASSERT_EQ(ST_TERM_VERTEX, z.m_iKind) << i;
        ExpectNear(k.vVertexPoint[i], projtest::VertexPoint(z.m_pzVertex), "vertex");
        setVertex.insert(z.m_pzVertex);
    }
    // Equal parameters must share a vertex, which the set shows: 1.0 given twice leaves one entry.
    EXPECT_EQ(static_cast<size_t>(k.nDistinctVertex), setVertex.size());
    const st_Termination& zOther = vz[k.vdParam.size() + 1];
    ASSERT_EQ(ST_TERM_VERTEX, zOther.m_iKind);
    ExpectNear({1, 0.5, 0}, projtest::VertexPoint(zOther.m_pzVertex), "on edge 2");
    EXPECT_EQ(ST_TERM_FREE, vz.back().m_iKind);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakEdgesTest,
    ::testing::Values(BreakCase{"TwoInside", {0.75, 0.25}, 15, {{0.75, 0, 0}, {0.25, 0, 0}}, 2},
                      BreakCase{"ThreeInside", {0.5, 0.2, 0.9}, 16, {{0.5, 0, 0}, {0.2, 0, 0}, {0.9, 0, 0}}, 3},
                      BreakCase{"BothAtTheEnd", {1.0, 1.0}, 13, {{1, 0, 0}, {1, 0, 0}}, 1},
                      BreakCase{"AtTheStartAndInside", {0.0, 0.4}, 14, {{0, 0, 0}, {0.4, 0, 0}}, 2},
                      BreakCase{"AtTheEndAndInside", {1.0, 0.5}, 14, {{1, 0, 0}, {0.5, 0, 0}}, 2}),
    [](const ::testing::TestParamInfo<BreakCase>& i) { return i.param.acName; });

} // namespace
