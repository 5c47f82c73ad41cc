// Vertex and vertex-use accessors on a cube body and on vertices built for
// the case: the edges around a vertex with their connections, the distinct
// edges, the point behind the vertex, the name, and the silent and recorded
// refusals.
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_list/ax_VertexEdgeUse.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::ArrayOf;
using axtest::BrepHandleOf;
using axtest::BrepObjectOf;
using mox::KxmSmartPtr;

// Runs on vertex 0 of the cube where a complete vertex is needed, and on loose or newly built
// vertices for the cases the cube does not have: no point, no uses, or a closed edge.
class VertexDataTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* Vertex() const { return m_zCube.vVertex[0]; }
    // Reads one integer through any getter of this signature and expects code 0. The start value
    // -99 is returned if nothing was written, so the comparison in the caller fails as well.
    static int Num(int (*fn)(AX_ELEMENT*, int*), AX_ELEMENT* p)
    {
        int i = -99;
        EXPECT_EQ(0, fn(p, &i));
        return i;
    }
    // The vertex has neither a point nor uses and is in no body. The reference in m_vpzKeep holds
    // it once the local smart pointer is gone.
    AX_ELEMENT* LooseVertex()
    {
        KxmSmartPtr<mox::KxmBrepVertex> pz;
        EXPECT_EQ(0, ax_AllocateVertex(&pz));
        m_vpzKeep.push_back(pz);
        return BrepHandleOf(pz);
    }
};

TEST_F(VertexDataTest, ANewVertexAndUseReadTheirInitialValues)
{
    AX_ELEMENT* pVertex = LooseVertex();
    for (auto fn : {ax_GetVertexModifyNum, ax_GetVertexAllModifyNum, ax_GetVertexStatus})
        EXPECT_EQ(0, Num(fn, pVertex));
    KxmSmartPtr<mox::KxmBrepTVertex> pzUse;
    ASSERT_EQ(0, ax_AllocateVtxEdg(&pzUse));
    m_vpzKeep.push_back(pzUse);
    int iConnection = 0;
    ASSERT_EQ(0, ax_GetVxeConnection(BrepHandleOf(pzUse), &iConnection));
    // -1 stands for a use not yet connected to an end of an edge; built edges read 1 or 2, as the
    // closed edge below shows.
    EXPECT_EQ(-1, iConnection);
    for (int i : {0, 1}) {
        int iValue = -1;
        ASSERT_EQ(0, ax_GetVertexDummy(pVertex, i, &iValue));
        EXPECT_EQ(0, iValue);
        ASSERT_EQ(0, ax_GetVxeDummy(BrepHandleOf(pzUse), i, &iValue));
        EXPECT_EQ(0, iValue);
    }
    // No uses: nothing around it.
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_GetVertexAllEdge(pVertex, &n, &ap));
    EXPECT_EQ(0, n);
    // Called even for a count of 0, so the test does not depend on whether an empty result comes
    // with a block.
    axtest::FreeBlock(&ap);
    EXPECT_EQ(0, ax_CollectAllEdgesAroundVertex(pVertex, &n, &ap));
    EXPECT_EQ(0, n);
    axtest::FreeBlock(&ap);
    int* aiConnection = nullptr;
    EXPECT_EQ(0, ax_GetVertexAllEdge2(pVertex, &n, &ap, &aiConnection));
    EXPECT_EQ(0, n);
    axtest::FreeBlock(&ap);
    axtest::FreeBlock(&aiConnection);

    // Without point there are no coordinates.
    double adXyz[3] = {};
    QrvErrorLogScope zLog;
    // The missing point gives 2, with the inner call named in the log, while a missing vertex
    // gives 1.
    EXPECT_EQ(2, ax_GetVertexGeometry(pVertex, adXyz));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetVertexGeometry", "ax_GetVertexPoint"));
    EXPECT_EQ(1, ax_GetVertexGeometry(nullptr, adXyz));
}

TEST_F(VertexDataTest, AClosedEdgeMeetsItsVertexTwiceAndIsCollectedOnce)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pVertex = zBuilder.AddVertex({5, 5, 5});
    AX_ELEMENT* pOther = zBuilder.AddVertex({6, 5, 5});
    // Both ends of this edge are the same vertex, so it enters the vertex with two uses. The spoke
    // enters it with one, which makes three uses of two edges.
    AX_ELEMENT* pLoop = zBuilder.AddLineEdge(pVertex, pVertex);
    AX_ELEMENT* pSpoke = zBuilder.AddLineEdge(pVertex, pOther);

    int n = 0;
    AX_ELEMENT** apEdge = nullptr;
    int* aiConnection = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllEdge2(pVertex, &n, &apEdge, &aiConnection));
    ASSERT_EQ(3, n);
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pLoop, pLoop, pSpoke}), ArrayOf(n, apEdge));
    // The two arrays run in parallel: the closed edge is met with connection 1 at its start and 2
    // at its end, the spoke with 1 because it starts here.
    EXPECT_EQ(std::vector<int>({1, 2, 1}), std::vector<int>(aiConnection, aiConnection + n));
    axtest::FreeBlock(&apEdge);
    axtest::FreeBlock(&aiConnection);

    // Repeated edges go, first-met order stays: also when a repeat is not
    // next to its first occurrence.
    ASSERT_EQ(0, ax_CollectAllEdgesAroundVertex(pVertex, &n, &apEdge));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pLoop, pSpoke}), ArrayOf(n, apEdge));
    axtest::FreeBlock(&apEdge);
    const std::vector<AX_ELEMENT*> vUse = axtest::BrepListOf(pVertex, AX_LIST_VERTEX_VXE);
    ASSERT_EQ(3u, vUse.size());
    // Starting the ring at the second use turns loop, loop, spoke into loop, spoke, loop. Dropping
    // only repeats that follow each other directly would now leave three edges.
    ASSERT_EQ(0, ax_SetVertexFirstVtxEdg(pVertex, vUse[1]));
    ASSERT_EQ(0, ax_GetVertexAllEdge(pVertex, &n, &apEdge));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pLoop, pSpoke, pLoop}), ArrayOf(n, apEdge));
    axtest::FreeBlock(&apEdge);
    ASSERT_EQ(0, ax_CollectAllEdgesAroundVertex(pVertex, &n, &apEdge));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pLoop, pSpoke}), ArrayOf(n, apEdge));
    axtest::FreeBlock(&apEdge);

    // Both arrays left out: the count alone.
    ASSERT_EQ(0, ax_GetVertexAllEdge2(pVertex, &n, nullptr, nullptr));
    // The collected edges before this call numbered 2, so the 3 has to be written by the call that
    // got no arrays. It counts uses, not distinct edges.
    EXPECT_EQ(3, n);

    // Each use knows its vertex and neighbours.
    AX_ELEMENT* pOut = nullptr;
    ASSERT_EQ(0, ax_GetVxeVertex(vUse[0], &pOut));
    EXPECT_EQ(pVertex, pOut);
    ASSERT_EQ(0, ax_GetVertexFirstVtxEdg(pVertex, &pOut));
    EXPECT_EQ(vUse[1], pOut);
    // Moving the first use left the links alone, so the order of vUse, read before the move, still
    // gives the neighbours.
    ASSERT_EQ(0, ax_GetVxeNext(vUse[1], &pOut));
    EXPECT_EQ(vUse[2], pOut);
    ASSERT_EQ(0, ax_GetVxePrev(vUse[2], &pOut));
    EXPECT_EQ(vUse[1], pOut);
    // Opened only now, when calls that are meant to fail begin.
    QrvErrorLogScope zLog;
    EXPECT_NE(0, ax_SetVertexFirstVtxEdg(pOther, vUse[0])) << "a use of another vertex";
    EXPECT_EQ(1, ax_SetVertexFirstVtxEdg(nullptr, vUse[0]));
}

TEST_F(VertexDataTest, CoordinatesLayerAndNumbersGoThroughThePoint)
{
    double adXyz[3] = {-1, -1, -1};
    // Vertex 6 is the corner at (1,1,1), opposite to vertex 0 at the origin, so each of the three
    // coordinates has to be written over its -1.
    ASSERT_EQ(0, ax_GetVertexGeometry(m_zCube.vVertex[6], adXyz));
    EXPECT_EQ(1.0, adXyz[0]);
    EXPECT_EQ(1.0, adXyz[1]);
    EXPECT_EQ(1.0, adXyz[2]);
    ASSERT_EQ(0, ax_gtcdvx(Vertex(), adXyz));
    EXPECT_EQ(0.0, adXyz[0]);

    AX_ELEMENT* pPoint = PointOf(Vertex());
    AX_ELEMENT* pOut = nullptr;
    ASSERT_EQ(0, ax_GetVertexPoint(Vertex(), &pOut));
    EXPECT_EQ(pPoint, pOut);
    // The layer is kept at the point. It is set through the vertex and must read 7 from both, so
    // vertices that shared a point would share the layer.
    ASSERT_EQ(0, ax_SetVertexLayer(Vertex(), 7));
    int iLayer = 0;
    ASSERT_EQ(0, ax_GetPointLayer(pPoint, &iLayer));
    EXPECT_EQ(7, iLayer);
    ASSERT_EQ(0, ax_GetVertexLayer(Vertex(), &iLayer));
    EXPECT_EQ(7, iLayer);
    // Any non-null address will do as a mark. A missing layer text gives -1 and leaves the output
    // as it was, so callers must look at the code before they use or free the pointer.
    char* acText = reinterpret_cast<char*>(this);
    EXPECT_EQ(-1, ax_GetVertexLayerText(Vertex(), &acText));
    EXPECT_EQ(reinterpret_cast<char*>(this), acText);
    ASSERT_EQ(0, ax_SetVertexLayerText(Vertex(), "v"));
    ASSERT_EQ(0, ax_GetVertexLayerText(Vertex(), &acText));
    EXPECT_STREQ("v", acText);
    axtest::FreeBlock(&acText);

    // Resets clear the vertex and go on to its point.
    const axtest::ModifyRecorder zSeen(AX_MODIFY_KIND_VERTEX);
    ASSERT_EQ(0, ax_IncrementVertexModification(Vertex()));
    ASSERT_EQ(0, ax_IncrementVertexModification(Vertex()));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Vertex(), Vertex()}), zSeen.Seen());
    ASSERT_EQ(0, ax_IncrementPointModification(pPoint));
    ASSERT_EQ(0, ax_ResetVertexModification(Vertex()));
    EXPECT_EQ(0, Num(ax_GetVertexModifyNum, Vertex()));
    // There are two counters. After two increments the plain reset clears the first and leaves 2
    // in this one; the point likewise goes to 0 and keeps its 1. Only the reset of all
    // modifications clears the second counter too.
    EXPECT_EQ(2, Num(ax_GetVertexAllModifyNum, Vertex()));
    EXPECT_EQ(0, Num(ax_GetPointModifyNum, pPoint));
    EXPECT_EQ(1, Num(ax_GetPointAllModifyNum, pPoint));
    ASSERT_EQ(0, ax_ResetVertexAllModification(Vertex()));
    EXPECT_EQ(0, Num(ax_GetVertexAllModifyNum, Vertex()));
    EXPECT_EQ(0, Num(ax_GetPointAllModifyNum, pPoint));

    // A vertex without point: its own numbers are cleared all the same.
    AX_ELEMENT* pBare = LooseVertex();
    ASSERT_EQ(0, ax_IncrementVertexModification(pBare));
    QrvErrorLogScope zLog;
    // The reset goes on to the point only if there is one, and a missing point is no error here.
    // Setting the layer does need the point and gives 99 below.
    EXPECT_EQ(0, ax_ResetVertexModification(pBare));
    EXPECT_EQ(0, Num(ax_GetVertexModifyNum, pBare));
    EXPECT_EQ(99, ax_GetVertexLayer(nullptr, &iLayer));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetVertexLayer", "NULL pointer"));
    EXPECT_EQ(99, ax_SetVertexLayer(pBare, 3));
    EXPECT_EQ(1, ax_IncrementVertexModification(nullptr));
    EXPECT_EQ(1, ax_ResetVertexAllModification(nullptr));
}

TEST_F(VertexDataTest, RefusalsOfTheSilentAndTheRecordedStyle)
{
    AX_ELEMENT* pUse = axtest::BrepListOf(Vertex(), AX_LIST_VERTEX_VXE).at(0);
    // Stored before the refusals so that the read near the end can show that the refused write
    // with index -1 has not touched slot 1.
    ASSERT_EQ(0, ax_SetVertexDummy(Vertex(), 1, 4));
    ASSERT_EQ(0, ax_SetVertexStatus(Vertex(), 3));
    EXPECT_EQ(3, Num(ax_GetVertexStatus, Vertex()));
    // Opened after the setup and before the table, whose calls run while it is initialised. The
    // count of 0 checked below therefore covers exactly those calls.
    QrvErrorLogScope zLog;
    int iValue = -5;
    const struct {
        const char* acName;
        int iRc;
        int iExpected;
    } aSilent[] = {
        {"dummy index 2", ax_GetVertexDummy(Vertex(), 2, &iValue), 2},
        {"dummy index -1", ax_SetVertexDummy(Vertex(), -1, 9), 2},
        {"dummy of null", ax_GetVertexDummy(nullptr, 0, &iValue), 1},
        {"dummy without output", ax_GetVertexDummy(Vertex(), 0, nullptr), 1},
        {"modify number of null", ax_GetVertexModifyNum(nullptr, &iValue), 1},
        {"status without output", ax_GetVertexStatus(Vertex(), nullptr), 1},
        {"status of null", ax_SetVertexStatus(nullptr, 1), 1},
        {"point of null", ax_GetVertexPoint(nullptr, nullptr), 1},
    };
    for (const auto& c : aSilent)
        EXPECT_EQ(c.iExpected, c.iRc) << c.acName;
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << "the silent refusals leave no record";
    // Neither refused getter may write to its output, so the start value -5 is still there.
    EXPECT_EQ(-5, iValue);

    EXPECT_EQ(3, ax_GetVxeDummy(pUse, 2, &iValue));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetVxeDummy", "Index is out of range"));
    // Both the index and the output are wrong here, and the code 2 shows which test comes first.
    EXPECT_EQ(2, ax_GetVxeDummy(pUse, 2, nullptr)) << "the output is tested before the index";
    EXPECT_EQ(1, ax_GetVertexAllVxe(nullptr, &iValue, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetVertexAllVxe", "NULL data"));
    EXPECT_EQ(99, ax_GetVertexAllEdge2(Vertex(), nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_CollectAllEdgesAroundVertex(Vertex(), &iValue, nullptr));
    // These two return the neighbour itself and have no code, so null in gives null out.
    EXPECT_EQ(nullptr, ax_VertexNextInBody(nullptr));
    EXPECT_EQ(nullptr, ax_VertexPrevInBody(nullptr));
    ASSERT_EQ(0, ax_GetVertexDummy(Vertex(), 1, &iValue));
    EXPECT_EQ(4, iValue);
    EXPECT_EQ(m_zCube.vVertex[1], ax_VertexNextInBody(Vertex()));
    EXPECT_EQ(Vertex(), ax_VertexPrevInBody(m_zCube.vVertex[1]));
}

TEST_F(VertexDataTest, TheNameIsWrittenOnlyWhereAsked)
{
    // The length and the filled buffer start with values no name would give, so an output that
    // should stay untouched can be checked.
    int nLength = -3;
    char acBuffer[8] = "zzzzzzz";
    int bOk = -1;
    // A vertex without name is no error: the call returns 0 and reports it through bOk alone,
    // leaving length and buffer as they were. Callers have to read bOk and not just the code.
    ASSERT_EQ(0, ax_GetVertexNameProperty(Vertex(), 8, &nLength, acBuffer, &bOk));
    EXPECT_EQ(0, bOk);
    EXPECT_EQ(-3, nLength);
    EXPECT_STREQ("zzzzzzz", acBuffer);
    ASSERT_EQ(0, ax_SetVertexNameProperty(Vertex(), "corner"));
    // Buffer size 0 asks for the length only. The 6 for "corner" does not count the terminating
    // zero, so a buffer for the full name needs 7 characters.
    ASSERT_EQ(0, ax_GetVertexNameProperty(Vertex(), 0, &nLength, acBuffer, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_EQ(6, nLength);
    EXPECT_STREQ("zzzzzzz", acBuffer);
    // Size 4 leaves room for three characters and the terminating zero, hence "cor". The length
    // output may be null.
    ASSERT_EQ(0, ax_GetVertexNameProperty(Vertex(), 4, nullptr, acBuffer, &bOk));
    EXPECT_STREQ("cor", acBuffer) << "cut to the buffer";
    QrvErrorLogScope zLog;
    // bOk is the one output that cannot be left out, as nothing else tells a missing name from a
    // found one.
    EXPECT_EQ(99, ax_GetVertexNameProperty(Vertex(), 8, &nLength, acBuffer, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetVertexNameProperty", "pbOk != 0"));
    EXPECT_EQ(99, ax_SetVertexNameProperty(Vertex(), nullptr));
}

} // namespace
