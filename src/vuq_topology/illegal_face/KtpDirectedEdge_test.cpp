// Directed edges: the vertex and vertex-use accessors follow the direction,
// and the reference keeps the edge's object answering after deletion.
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tjtest::P3;
using vuq::KtpDirectedEdge;

class DirectedEdgeTest : public tjtest::TangentJoinFixture {
protected:
    // One wire edge A (0, 0, 0) -> B (1, 0, 0).
    void NewWires()
    {
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}};
        NewBody(v, {{0, 1, uvtest::Line(v[0], v[1])}}, {});
    }
    static AX_ELEMENT* Vxe(AX_ELEMENT* pzEdge, bool bStart)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, bStart ? ax_GetEdgeStartVtxEdg(pzEdge, &p) : ax_GetEdgeEndVtxEdg(pzEdge, &p));
        return p;
    }
};

struct DirectionCase {
    int iDirection;
    bool bAgainst;
};

// Only -1 runs against the edge; every other value runs along it.
TEST_F(DirectedEdgeTest, VerticesAndUsesFollowTheDirection)
{
    NewWires();
    AX_ELEMENT* const pzEdge = m_vEdge[0];
    for (const DirectionCase& c : {DirectionCase{1, false}, DirectionCase{-1, true}, DirectionCase{0, false},
                                   DirectionCase{5, false}}) {
        SCOPED_TRACE(c.iDirection);
        const KtpDirectedEdge zEdge(pzEdge, c.iDirection);
        AX_ELEMENT* const pzA = m_vVertex[0];
        AX_ELEMENT* const pzB = m_vVertex[1];
        EXPECT_EQ(pzEdge, zEdge.GetEdge());
        EXPECT_TRUE(zEdge.IsValid());
        EXPECT_EQ(c.iDirection, zEdge.m_iDirection);
        EXPECT_EQ(c.bAgainst ? pzB : pzA, zEdge.GetStartVertex());
        EXPECT_EQ(c.bAgainst ? pzA : pzB, zEdge.GetEndVertex());
        EXPECT_EQ(Vxe(pzEdge, !c.bAgainst), zEdge.GetStartVtxEdg());
        EXPECT_EQ(Vxe(pzEdge, c.bAgainst), zEdge.GetEndVtxEdg());
        EXPECT_NE(zEdge.GetStartVtxEdg(), zEdge.GetEndVtxEdg());
    }
}

TEST_F(DirectedEdgeTest, ClosedEdgeAnswersOneVertexBothWays)
{
    const std::vector<P3> v = {{1, 0, 0}};
    NewBody(v, {{0, 0, uvtest::Circle(1.0, 0.0)}}, {});
    for (int iDirection : {1, -1}) {
        const KtpDirectedEdge zEdge(m_vEdge[0], iDirection);
        EXPECT_EQ(m_vVertex[0], zEdge.GetStartVertex());
        EXPECT_EQ(m_vVertex[0], zEdge.GetEndVertex());
    }
}

// Every accessor of an empty directed edge but GetEdge throws, with a
// record under the accessor's own name.
TEST_F(DirectedEdgeTest, EmptyDirectedEdgeThrowsFromItsAccessors)
{
    const KtpDirectedEdge zEdge(nullptr, 1);
    EXPECT_EQ(nullptr, zEdge.GetEdge());
    EXPECT_FALSE(zEdge.IsValid());
    struct Accessor {
        const char* acName;
        AX_ELEMENT* (KtpDirectedEdge::*pf)() const;
    };
    for (const Accessor& a : {Accessor{"KtpDirectedEdge::GetStartVertex", &KtpDirectedEdge::GetStartVertex},
                              Accessor{"KtpDirectedEdge::GetEndVertex", &KtpDirectedEdge::GetEndVertex},
                              Accessor{"KtpDirectedEdge::GetStartVtxEdg", &KtpDirectedEdge::GetStartVtxEdg},
                              Accessor{"KtpDirectedEdge::GetEndVtxEdg", &KtpDirectedEdge::GetEndVtxEdg}}) {
        SCOPED_TRACE(a.acName);
        QrvErrorLogScope zLog;
        EXPECT_THROW((zEdge.*a.pf)(), KxuException);
        EXPECT_TRUE(QrvErrorLogScope::Has(a.acName, ""));
    }
}

// A copy holds its own reference: it outlives the first directed edge, and
// both answer "IsValid()" once the edge is deleted from the model.
TEST_F(DirectedEdgeTest, CopyOutlivesOriginalAndSeesDeletion)
{
    NewWires();
    AX_ELEMENT* pzEdge = m_vEdge[0];
    auto pzFirst = std::make_unique<KtpDirectedEdge>(pzEdge, -1);
    KtpDirectedEdge zCopy = *pzFirst;
    pzFirst.reset();
    EXPECT_EQ(pzEdge, zCopy.GetEdge());
    EXPECT_EQ(m_vVertex[1], zCopy.GetStartVertex());

    ASSERT_EQ(0, ax_deledg(&pzEdge));
    EXPECT_FALSE(zCopy.IsValid());
    QrvErrorLogScope zLog;
    EXPECT_THROW(zCopy.GetEdge(), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "IsValid()"));
}

} // namespace
