// Edge sequences: queries and reorganisation on a loop of wire edges, the
// text form written and read back, and the stored form in the model.
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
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
    void SetUp() override
    {
        TangentJoinFixture::SetUp();
        char acDir[] = "/tmp/edge-sequence-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(acDir));
        m_strDir = acDir;
    }
    void TearDown() override
    {
        for (const std::string& s : m_vFile)
            std::remove(s.c_str());
        rmdir(m_strDir.c_str());
        TangentJoinFixture::TearDown();
    }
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
        const std::string s = m_strDir + "/" + strName;
        std::ofstream(s, std::ios::binary) << strText;
        m_vFile.push_back(s);
        return s;
    }
    static std::string Contents(const std::string& strPath)
    {
        std::ifstream f(strPath, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    std::string m_strDir;
    std::vector<std::string> m_vFile;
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
    const std::string strText = Contents(strFile);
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
    EXPECT_THROW(z.Read(pzBody, (m_strDir + "/none").c_str()), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(QrvErrorLogScope::Has("KtpEdgeSequence::Read", "ax_fopen"));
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

} // namespace
