// Edge sequences: queries and reorganisation on a loop of wire edges, the
// text form written and read back, and the stored form in the model.
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/TestDir.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using tjtest::P3;
using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;

// (edge, direction) pairs of a sequence.
using Chain = std::vector<std::pair<AX_ELEMENT*, int>>;

Chain ChainOf(const KtpEdgeSequence& z)
{
    Chain v;
    for (int i = 0; i < z.CountEdge(); ++i)
        v.emplace_back(z.GetDirectedEdge(i).GetEdge(), z.GetDirectedEdge(i).m_iDirection);
    return v;
}

class EdgeSequenceTest : public tjtest::TangentJoinFixture {
protected:
    // The wire loop A (0,0) -> B (1,0) -> C (1,1) -> D (0,1) -> A, edges
    // 0 to 3 in that order.
    _AX_BODY* NewSquare()
    {
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        return NewBody(v,
                       {{0, 1, uvtest::Line(v[0], v[1])}, {1, 2, uvtest::Line(v[1], v[2])},
                        {2, 3, uvtest::Line(v[2], v[3])}, {3, 0, uvtest::Line(v[3], v[0])}},
                       {});
    }
    KtpEdgeSequence Loop() const
    {
        KtpEdgeSequence z;
        for (AX_ELEMENT* p : m_vEdge)
            z.AddEdge(KtpDirectedEdge(p, 1));
        return z;
    }
    Chain Edges(std::initializer_list<int> l, int iDir = 1) const
    {
        Chain v;
        for (int i : l)
            v.emplace_back(m_vEdge[static_cast<size_t>(i)], iDir);
        return v;
    }
    std::string File(const std::string& strName, const std::string& strText)
    {
        return m_zDir.Write(strName, strText);
    }
    QrvTestDir m_zDir;
};

TEST_F(EdgeSequenceTest, EmptySequenceAnswersNothing)
{
    NewSquare();
    const KtpEdgeSequence z;
    EXPECT_EQ(nullptr, z.GetStartVertex());
    EXPECT_EQ(nullptr, z.GetEndVertex());
    EXPECT_FALSE(z.IsClosed());
    EXPECT_FALSE(z.IsDegen());
    EXPECT_TRUE(z.Validate());
    EXPECT_EQ(-1, z.GetVertexId(m_vVertex[0]));
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    z.GetEdges(&n, &apz);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    EXPECT_FALSE(z.Separate(0, nullptr, nullptr));
    EXPECT_EQ(nullptr, z.CreateEdgeSequenceAttr());
    EXPECT_THROW(z.GetDirectedEdge(0), std::out_of_range);
}

TEST_F(EdgeSequenceTest, LoopQueriesAndRotation)
{
    NewSquare();
    AX_ELEMENT* const pzA = m_vVertex[0];
    AX_ELEMENT* const pzB = m_vVertex[1];
    AX_ELEMENT* const pzC = m_vVertex[2];
    AX_ELEMENT* const pzD = m_vVertex[3];
    KtpEdgeSequence z = Loop();
    EXPECT_TRUE(z.IsClosed());
    EXPECT_TRUE(z.Validate());
    // The junction answers 0, never n.
    EXPECT_EQ(0, z.GetVertexId(pzA));
    EXPECT_EQ(3, z.GetVertexId(pzD));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    z.GetInternalVertices(&n, &apz);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzB, pzC, pzD}), std::vector<AX_ELEMENT*>(apz, apz + n));
    ax_free(reinterpret_cast<void**>(&apz));

    // An open piece: its last vertex answers n, the vertices past it -1.
    const KtpEdgeSequence zOpen = z.Trim(0, 2);
    EXPECT_FALSE(zOpen.IsClosed());
    EXPECT_EQ(2, zOpen.GetVertexId(pzC));
    EXPECT_EQ(-1, zOpen.GetVertexId(pzD));
    zOpen.GetInternalVertices(&n, nullptr);
    EXPECT_EQ(1, n);

    EXPECT_TRUE(z.Rotate(pzB));
    EXPECT_EQ(Edges({1, 2, 3, 0}), ChainOf(z));
    EXPECT_TRUE(z.IsClosed());
    EXPECT_TRUE(z.Validate());

    // No edge starts at the end of the open piece: nothing moves.
    KtpEdgeSequence zPiece = zOpen;
    EXPECT_FALSE(zPiece.Rotate(pzC));
    EXPECT_EQ(Edges({0, 1}), ChainOf(zPiece));
    // Rotating an open piece breaks it at its old ends.
    EXPECT_TRUE(zPiece.Rotate(pzB));
    EXPECT_FALSE(zPiece.Validate());
}

TEST_F(EdgeSequenceTest, ClosedAndDegenerateSingleEdge)
{
    const std::vector<P3> v = {{1, 0, 0}};
    NewBody(v, {{0, 0, uvtest::Circle(1.0, 0.0)}}, {});
    KtpEdgeSequence z;
    z.AddEdge(KtpDirectedEdge(m_vEdge[0], -1));
    EXPECT_TRUE(z.IsClosed());
    EXPECT_FALSE(z.IsDegen());
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[0], &pzCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
    EXPECT_TRUE(z.IsDegen());
    EXPECT_FALSE(z.IsClosed());
}

TEST_F(EdgeSequenceTest, SeparateAndTrim)
{
    NewSquare();
    const KtpEdgeSequence z = Loop();
    struct SeparateCase {
        int i;
        bool bResult;
        Chain vFirst, vSecond;
    };
    const SeparateCase aSeparate[] = {{0, false, {}, Edges({0, 1, 2, 3})},
                                      {-3, false, {}, Edges({0, 1, 2, 3})},
                                      {2, true, Edges({0, 1}), Edges({2, 3})},
                                      {4, false, Edges({0, 1, 2, 3}), {}},
                                      {9, false, Edges({0, 1, 2, 3}), {}}};
    for (const SeparateCase& c : aSeparate) {
        SCOPED_TRACE(c.i);
        KtpEdgeSequence zFirst = Loop();
        KtpEdgeSequence zSecond = Loop();
        EXPECT_EQ(c.bResult, z.Separate(c.i, &zFirst, &zSecond));
        EXPECT_EQ(c.vFirst, ChainOf(zFirst));
        EXPECT_EQ(c.vSecond, ChainOf(zSecond));
    }
    // A sequence split into itself keeps its first part.
    KtpEdgeSequence zSelf = Loop();
    EXPECT_TRUE(zSelf.Separate(1, &zSelf, nullptr));
    EXPECT_EQ(Edges({0}), ChainOf(zSelf));

    struct TrimCase {
        int s, e;
        Chain v;
    };
    for (const TrimCase& c : {TrimCase{1, 3, Edges({1, 2})}, TrimCase{3, 3, {}}, TrimCase{3, 1, {}},
                              TrimCase{0, 4, Edges({0, 1, 2, 3})}}) {
        SCOPED_TRACE(std::to_string(c.s) + " " + std::to_string(c.e));
        EXPECT_EQ(c.v, ChainOf(z.Trim(c.s, c.e)));
    }
    QrvErrorLogScope zLog;
    EXPECT_THROW(z.Trim(0, 5), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "0 <= iEndVertex && iEndVertex <= CountEdge()"));
    EXPECT_TRUE(QrvErrorLogScope::Has("KtpEdgeSequence::Trim", ""));
    EXPECT_THROW(z.Trim(-1, 2), KxuRuntimeError);
    EXPECT_EQ(4, z.CountEdge());
}

// Reversing flips the order and every direction (1 to -1, all else to 1):
// twice restores a sequence of 1 and -1, and the reversed loop runs
// D, C, B, A.
TEST_F(EdgeSequenceTest, ReverseFlipsOrderAndDirections)
{
    NewSquare();
    KtpEdgeSequence z;
    const std::vector<int> vDir = {1, -1, 0, 5};
    for (size_t i = 0; i < 4; ++i)
        z.AddEdge(KtpDirectedEdge(m_vEdge[i], vDir[i]));
    z.Reverse();
    EXPECT_EQ((Chain{{m_vEdge[3], 1}, {m_vEdge[2], 1}, {m_vEdge[1], 1}, {m_vEdge[0], -1}}), ChainOf(z));

    KtpEdgeSequence zLoop = Loop();
    const Chain vBefore = ChainOf(zLoop);
    zLoop.Reverse();
    EXPECT_TRUE(zLoop.Validate());
    EXPECT_EQ(m_vVertex[0], zLoop.GetStartVertex());
    EXPECT_EQ(1, zLoop.GetVertexId(m_vVertex[3]));
    zLoop.Reverse();
    EXPECT_EQ(vBefore, ChainOf(zLoop));

    KtpEdgeSequence zTwice = Loop();
    zTwice.PushBackEdges(zTwice);
    EXPECT_EQ(Edges({0, 1, 2, 3, 0, 1, 2, 3}), ChainOf(zTwice));
}

// The text form: one line " <id>  <direction>" per edge; read back on the
// same body it gives the same sequence.
TEST_F(EdgeSequenceTest, PrintedSequenceReadsBack)
{
    _AX_BODY* pzBody = NewSquare();
    KtpEdgeSequence z;
    z.AddEdge(KtpDirectedEdge(m_vEdge[2], -1));
    z.AddEdge(KtpDirectedEdge(m_vEdge[0], 1));
    z.AddEdge(KtpDirectedEdge(m_vEdge[2], 3));
    const std::string strFile = File("printed", "");
    z.Print(strFile.c_str());
    const std::string strText = QrvTestDir::Read(strFile);
    const int32_t i0 = axtest::BrepIdOf(m_vEdge[0]);
    const int32_t i2 = axtest::BrepIdOf(m_vEdge[2]);
    EXPECT_EQ(" " + std::to_string(i2) + "  -1\n " + std::to_string(i0) + "  1\n " + std::to_string(i2) + "  3\n",
              strText);
    QrvWriteFuzzSeed("edge_sequence_read", "printed", strText);

    KtpEdgeSequence zRead = Loop();
    zRead.Read(pzBody, strFile.c_str());
    EXPECT_EQ(ChainOf(z), ChainOf(zRead));

    // Print appends.
    z.Print(strFile.c_str());
    zRead.Read(pzBody, strFile.c_str());
    EXPECT_EQ(6, zRead.CountEdge());
}

// What Read takes and what it refuses; the edges before a refused line
// stay.
TEST_F(EdgeSequenceTest, ReadRefusesMalformedLines)
{
    _AX_BODY* pzBody = NewSquare();
    const std::string strA = std::to_string(axtest::BrepIdOf(m_vEdge[0]));
    const std::string strB = std::to_string(axtest::BrepIdOf(m_vEdge[1]));
    const std::string strGood = strA + " 1\n";
    // 1029 bytes is the longest line taken, 1030 is one too many.
    const std::string strLongest = strB + "\t-1" + std::string(1029 - strB.size() - 3, ' ');
    struct Case {
        const char* acName;
        std::string strText;
        const char* acError;  // null: read
        Chain vRead;
    };
    const Case aCase[] = {
        {"tabs and windows line ends", strGood + "\t" + strB + "\t\t-1\r\n", nullptr,
         {{m_vEdge[0], 1}, {m_vEdge[1], -1}}},
        {"longest line", strGood + strLongest + "\n", nullptr, {{m_vEdge[0], 1}, {m_vEdge[1], -1}}},
        {"last line without end", strGood + strB + " 2", nullptr, {{m_vEdge[0], 1}, {m_vEdge[1], 2}}},
        {"empty file", "", nullptr, {}},
        {"line too long", strGood + strLongest + " \n" + strB + " 1\n", "Invalid format", {{m_vEdge[0], 1}}},
        {"single number", strGood + strB + "\n", "Invalid format", {{m_vEdge[0], 1}}},
        {"blank line", strGood + "\n" + strB + " 1\n", "Invalid format", {{m_vEdge[0], 1}}},
        {"words", "edge 1\n", "Invalid format", {}},
        {"direction out of range", strA + " 99999999999\n", "Invalid format", {}},
        {"unknown id", strGood + "999999 1\n", "Edge not found", {{m_vEdge[0], 1}}},
        {"id out of range", "-99999999999 1\n", "Edge not found", {}},
    };
    int iCase = 0;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::string strFile = File("case" + std::to_string(++iCase), c.strText);
        QrvWriteFuzzSeed("edge_sequence_read", "case" + std::to_string(iCase), c.strText);
        KtpEdgeSequence z = Loop();
        QrvErrorLogScope zLog;
        if (c.acError == nullptr) {
            EXPECT_NO_THROW(z.Read(pzBody, strFile.c_str()));
        } else {
            EXPECT_THROW(z.Read(pzBody, strFile.c_str()), KxuRuntimeErrorWithMsg);
            EXPECT_TRUE(QrvErrorLogScope::Has("KtpEdgeSequence::Read", c.acError));
        }
        EXPECT_EQ(c.vRead, ChainOf(z));
    }
    KtpEdgeSequence z;
    QrvErrorLogScope zLog;
    EXPECT_THROW(z.Read(pzBody, m_zDir.File("none").c_str()), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(QrvErrorLogScope::Has("KtpEdgeSequence::Read", "ax_fopen"));
    // A directory opens but cannot be read: a failure, not an empty sequence.
    KtpEdgeSequence zDir = Loop();
    QrvErrorLogScope zDirLog;
    const std::string strDir = m_zDir.File("sub");
    ASSERT_EQ(0, mkdir(strDir.c_str(), 0700));
    EXPECT_ANY_THROW(zDir.Read(pzBody, strDir.c_str()));
    EXPECT_TRUE(ChainOf(zDir).empty());
}

// Stored in the model and rebuilt from the attribute: the same edges and
// directions, in the same order.
TEST_F(EdgeSequenceTest, StoredSequenceRebuildsFromItsAttribute)
{
    NewSquare();
    KtpEdgeSequence z = Loop();
    z.Reverse();
    z.AddEdge(KtpDirectedEdge(m_vEdge[1], 0));
    AX_ELEMENT* const pzAttr = z.CreateEdgeSequenceAttr();
    ASSERT_NE(nullptr, pzAttr);
    EXPECT_EQ(ChainOf(z), ChainOf(KtpEdgeSequence(pzAttr)));

    QrvErrorLogScope zLog;
    EXPECT_THROW(KtpEdgeSequence zBad(m_vEdge[0]), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(QrvErrorLogScope::Has("KtpEdgeSequence::KtpEdgeSequence", "ax_GetInfoEdgeSequenceAttr"));
}

// An edge of a stored sequence broken afterwards, by the sequence itself
// or by anyone else: the pieces keep the stored use, and the sequence
// rebuilt from the attribute runs through them in chain order, as the
// sequence's own break puts them, also where the chain runs against the
// edge.
TEST_F(EdgeSequenceTest, StoredSequenceKeepsChainOrderThroughABrokenEdge)
{
    for (bool bAgainst : {false, true}) {
        SCOPED_TRACE(bAgainst);
        NewSquare();
        KtpEdgeSequence z = Loop();
        if (bAgainst)
            z.Reverse();
        AX_ELEMENT* const pzAttr = z.CreateEdgeSequenceAttr();
        ASSERT_NE(nullptr, pzAttr);
        const int iMiddle = 1;
        ASSERT_EQ(m_vEdge[bAgainst ? 2 : 1], z.GetDirectedEdge(iMiddle).GetEdge());
        // Once, and a piece once more: three pieces of one stored edge.
        for (int iBreak : {iMiddle, iMiddle + 1}) {
            SCOPED_TRACE(iBreak);
            bool bBroken = false;
            z.BreakEdge(iBreak, 0.5, -1.0, nullptr, &bBroken);
            ASSERT_TRUE(bBroken);
            ASSERT_TRUE(z.Validate());
            const KtpEdgeSequence zStored(pzAttr);
            EXPECT_EQ(ChainOf(z), ChainOf(zStored));
            EXPECT_TRUE(zStored.Validate());
        }
    }
}

// ---- Breaking, nearest points and tangent joins ----

P3 VertexPoint(AX_ELEMENT* pzVertex)
{
    P3 p = {1e9, 1e9, 1e9};
    EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
    return p;
}

// An edge run through twice, out and back, is replaced at both places by
// its pieces in the order of the chain, so the chain stays continuous.
TEST_F(EdgeSequenceTest, BreakReplacesEveryUseOfTheEdge)
{
    _AX_BODY* pzBody = NewSquare();
    KtpEdgeSequence z;
    z.AddEdge(KtpDirectedEdge(m_vEdge[0], 1));
    z.AddEdge(KtpDirectedEdge(m_vEdge[0], -1));
    z.AddEdge(KtpDirectedEdge(m_vEdge[3], -1));
    AX_ELEMENT* pzVertex = nullptr;
    bool bBroken = false;
    z.BreakEdge(1, 0.5, -1.0, &pzVertex, &bBroken);
    ASSERT_TRUE(bBroken);
    ASSERT_EQ(5, z.CountEdge());
    EXPECT_EQ(5, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    const P3 p = VertexPoint(pzVertex);
    EXPECT_NEAR(0.0, tjtest::Distance(p, {0.5, 0, 0}), 1e-9);
    AX_ELEMENT* const pzFirst = z.GetDirectedEdge(0).GetEdge();
    AX_ELEMENT* const pzSecond = z.GetDirectedEdge(1).GetEdge();
    EXPECT_EQ((Chain{{pzFirst, 1}, {pzSecond, 1}, {pzSecond, -1}, {pzFirst, -1}, {m_vEdge[3], -1}}), ChainOf(z));
    EXPECT_TRUE(z.Validate());
    EXPECT_EQ(m_vVertex[0], z.GetStartVertex());
    EXPECT_EQ(1, z.GetVertexId(pzVertex));
}

// A refused break changes nothing and names the end vertex nearer in
// parameter; halfway it names the end vertex.
TEST_F(EdgeSequenceTest, RefusedBreakNamesTheNearerEnd)
{
    double dTol0 = 0.0;
    double dTol5 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_EQ(0, ax_GetTolByIndex(5, &dTol5));
    const double dShort = 0.5 * std::max(dTol0, dTol5);
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {1 + dShort, 0, 0}};
    NewBody(v, {{0, 1, uvtest::Line(v[0], v[1])}, {1, 2, uvtest::Line(v[1], v[2])}}, {});
    struct Case {
        int iEdge;
        double t;
        int iVertex;
    };
    for (const Case& c : {Case{0, 1e-9, 0}, Case{0, 1 - 1e-9, 1}, Case{1, 0.3, 1}, Case{1, 0.5, 2}, Case{1, 0.7, 2}}) {
        SCOPED_TRACE(std::to_string(c.iEdge) + " " + std::to_string(c.t));
        KtpEdgeSequence z;
        z.AddEdge(KtpDirectedEdge(m_vEdge[0], 1));
        z.AddEdge(KtpDirectedEdge(m_vEdge[1], 1));
        AX_ELEMENT* pzVertex = nullptr;
        bool bBroken = true;
        z.BreakEdge(c.iEdge, c.t, -1.0, &pzVertex, &bBroken);
        EXPECT_FALSE(bBroken);
        EXPECT_EQ(m_vVertex[static_cast<size_t>(c.iVertex)], pzVertex);
        EXPECT_EQ(Edges({0, 1}), ChainOf(z));
    }
}

TEST_F(EdgeSequenceTest, BreakAtProjectedPointWithinReach)
{
    _AX_BODY* pzBody = NewSquare();
    KtpEdgeSequence z = Loop();
    const double adP[3] = {0.25, -1.0, 0.0};
    AX_ELEMENT* pzVertex = m_vVertex[3];
    bool bBroken = true;
    z.BreakEdgeAtProjectedPoint(adP, 0.5, -1.0, &pzVertex, &bBroken);
    EXPECT_EQ(m_vVertex[3], pzVertex);
    EXPECT_TRUE(bBroken);
    EXPECT_EQ(Edges({0, 1, 2, 3}), ChainOf(z));

    z.BreakEdgeAtProjectedPoint(adP, 0.0, -1.0, &pzVertex, &bBroken);
    EXPECT_TRUE(bBroken);
    EXPECT_NEAR(0.0, tjtest::Distance(VertexPoint(pzVertex), {0.25, 0, 0}), 1e-9);
    EXPECT_EQ(5, z.CountEdge());
    EXPECT_EQ(5, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(z.Validate());
    EXPECT_TRUE(z.IsClosed());
    EXPECT_EQ(1, z.GetVertexId(pzVertex));
}

// The nearest edge, foot and distance of points beside the corner A -> B
// -> C, worked by hand, with and without moving the foot to a curve end.
TEST_F(EdgeSequenceTest, NearestPointOnTheChain)
{
    NewSquare();
    const KtpEdgeSequence z = Loop().Trim(0, 2);
    const double r26 = std::sqrt(0.26);
    struct Case {
        const char* acName;
        P3 p;
        double dTol;
        bool bTolFromDist;
        int iEdge;
        double t;
        P3 foot;
        double dDist;
        int iEnd;
    };
    const Case aCase[] = {
        {"inside, no snapping", {0.3, -0.5, 0}, -1.0, false, 0, 0.3, {0.3, 0, 0}, 0.5, -1},
        {"near start, tolerance 0.2", {0.1, -0.5, 0}, 0.2, false, 0, 0.0, {0, 0, 0}, r26, 0},
        {"near start, tolerance too small", {0.1, -0.5, 0}, 0.05, false, 0, 0.1, {0.1, 0, 0}, 0.5, -1},
        {"near start, tolerance from distance", {0.1, -0.5, 0}, -1.0, true, 0, 0.0, {0, 0, 0}, r26, 0},
        {"near end", {0.9, -0.5, 0}, 0.2, false, 0, 1.0, {1, 0, 0}, r26, 1},
        {"second edge nearer", {1.5, 0.6, 0}, -1.0, false, 1, 0.6, {1, 0.6, 0}, 0.5, -1},
        {"equal distances: the lower position", {1.5, -0.5, 0}, -1.0, false, 0, 1.0, {1, 0, 0}, std::sqrt(0.5), -1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int iEdge = -1;
        int iEnd = -9;
        double t = -1.0;
        double dDist = -1.0;
        P3 foot = {9, 9, 9};
        z.CalcNearestPointOnNbf(c.p.data(), c.dTol, c.bTolFromDist, &iEdge, &t, foot.data(), &dDist, &iEnd);
        EXPECT_EQ(c.iEdge, iEdge);
        EXPECT_NEAR(c.t, t, 1e-9);
        EXPECT_NEAR(0.0, tjtest::Distance(c.foot, foot), 1e-9);
        EXPECT_NEAR(c.dDist, dDist, 1e-9);
        EXPECT_EQ(c.iEnd, iEnd);
    }

    // No edge: position 0 at an infinite distance, and nothing to snap to.
    const KtpEdgeSequence zEmpty;
    const double adP[3] = {0, 0, 0};
    int iEdge = -1;
    double dDist = 0.0;
    zEmpty.CalcNearestPointOnNbf(adP, 0.0, false, &iEdge, nullptr, nullptr, &dDist, nullptr);
    EXPECT_EQ(0, iEdge);
    EXPECT_TRUE(std::isinf(dDist));
    QrvErrorLogScope zLog;
    EXPECT_THROW(zEmpty.CalcNearestPointOnNbf(adP, 1.0, false, &iEdge, nullptr, nullptr, &dDist, nullptr),
                 KxuException);
    EXPECT_THROW(zEmpty.CalcNearestPointOnNbf(adP, -1.0, true, &iEdge, nullptr, nullptr, &dDist, nullptr),
                 KxuException);
}

// On a closed surface the edge nearest in space is not always the edge
// beside the point: a cylinder of radius 1 and height 100 squeezes its
// height into v, so a point 0.6 above the bottom circle but half a radian
// round from the seam line lies nearer that line in space (2 sin 0.25 =
// 0.495) and nearer the circle in the surface's parameters (0.006 against
// 0.08). With the surface the circle wins.
TEST_F(EdgeSequenceTest, ClosedSurfaceChoosesInParameterSpace)
{
    const std::vector<P3> v = {{1, 0, 0}, {1, 0, 100}};
    NewBody(v, {{0, 0, uvtest::Circle(1.0, 0.0)}, {0, 1, uvtest::Line(v[0], v[1])}}, {});
    KtpEdgeSequence z;
    z.AddEdge(KtpDirectedEdge(m_vEdge[0], 1));
    z.AddEdge(KtpDirectedEdge(m_vEdge[1], 1));
    const geotest::SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, 1.0, 0.0, 100.0);
    ASSERT_TRUE(pzCylinder);
    const double adP[3] = {std::cos(0.5), std::sin(0.5), 0.6};
    // The feet are searched to the fitting tolerance.
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Case {
        NF_SURFACE* pzSurface;
        int iEdge;
        double dDist;
        P3 foot;
    };
    for (const Case& c : {Case{nullptr, 1, 2 * std::sin(0.25), {1, 0, 0.6}},
                          Case{pzCylinder.get(), 0, 0.6, {std::cos(0.5), std::sin(0.5), 0}}}) {
        SCOPED_TRACE(c.pzSurface != nullptr ? "with the surface" : "in space");
        int iEdge = -1;
        double dDist = -1.0;
        P3 foot = {9, 9, 9};
        z.CalcNearestPointOnNbf(adP, -1.0, false, c.pzSurface, &iEdge, nullptr, foot.data(), &dDist, nullptr);
        EXPECT_EQ(c.iEdge, iEdge);
        EXPECT_NEAR(c.dDist, dDist, 1e-7);
        EXPECT_NEAR(0.0, tjtest::Distance(c.foot, foot), adTol[2]);
    }
}

// Two collinear edges of the strip become one edge whose direction follows
// the chain, whichever way the chain runs; the corner beyond stays.
TEST_F(EdgeSequenceTest, TangentNeighboursAreJoined)
{
    for (int iDir : {1, -1}) {
        SCOPED_TRACE(iDir);
        _AX_BODY* pzBody = NewStrip();
        AX_ELEMENT* const pzStart = m_vVertex[0];
        AX_ELEMENT* const pzFar = m_vVertex[2];
        KtpEdgeSequence z;
        for (int i : {0, 1, 2})
            z.AddEdge(KtpDirectedEdge(m_vEdge[static_cast<size_t>(i)], 1));
        if (iDir == -1)
            z.Reverse();
        z.ConnectG1Edges();
        ASSERT_EQ(2, z.CountEdge());
        EXPECT_EQ(7, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_TRUE(z.Validate());
        const KtpDirectedEdge zJoined = z.GetDirectedEdge(iDir == 1 ? 0 : 1);
        EXPECT_EQ(iDir, zJoined.m_iDirection);
        EXPECT_EQ(iDir == 1 ? pzStart : pzFar, zJoined.GetStartVertex());
        EXPECT_EQ(iDir == 1 ? pzFar : pzStart, zJoined.GetEndVertex());
        EXPECT_EQ(m_vEdge[2], z.GetDirectedEdge(iDir == 1 ? 1 : 0).GetEdge());
    }

    // Corners only: nothing changes.
    _AX_BODY* pzSquare = NewSquare();
    KtpEdgeSequence zLoop = Loop();
    zLoop.ConnectG1Edges();
    EXPECT_EQ(Edges({0, 1, 2, 3}), ChainOf(zLoop));
    EXPECT_EQ(4, axtest::BrepCount(pzSquare, AX_LIST_BODY_EDGE));
}

} // namespace
