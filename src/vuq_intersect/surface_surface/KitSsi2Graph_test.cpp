// The intersection graph: the one edge of a vertex pair whatever order and
// kind of the calls, the related-edge lists kept equal to the edges' ends
// through breaking, merging and destruction, and the counter-clockwise order.
#include "vuq_intersect/surface_surface/KitSsi2Graph.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vuq::KitSsi2Edge;
using vuq::KitSsi2EdgePtr;
using vuq::KitSsi2Graph;
using vuq::KitSsi2Vertex;
using vuq::KitSsi2VertexPtr;

// The reference parameters are the divided ones shifted by 10 in u and 20 in v, so a test can tell
// the two arrays apart: Vtx(1, 1) has m_adUvRef {11, 21}. Each call makes a new object, and since
// the graph finds edges by vertex address, two calls with equal numbers give two different
// vertices.
KitSsi2VertexPtr Vtx(double u, double v)
{
    const double adDiv[2] = {u, v};
    const double adRef[2] = {10.0 + u, 20.0 + v};
    return KitSsi2Vertex::Create(KitSsi2Vertex::PC_ON, adDiv, adRef, 0);
}

// How often pzEdge stands in pzVtx's related list.
int Uses(const KitSsi2VertexPtr& pzVtx, const KitSsi2EdgePtr& pzEdge)
{
    int n = 0;
    // The list holds plain pointers, so the comparison is by identity; an edge that joins the
    // vertex with itself is found twice.
    for (const KitSsi2Edge* p : pzVtx->m_vpzRelatedEdge)
        n += p == pzEdge.Get() ? 1 : 0;
    return n;
}

// Every related entry of every vertex is an edge ending there as often.
void ExpectConsistent(const std::vector<KitSsi2VertexPtr>& vpzVtx)
{
    for (const KitSsi2VertexPtr& pzVtx : vpzVtx) {
        for (KitSsi2Edge* pzEdge : pzVtx->m_vpzRelatedEdge) {
            // An edge with both ends here must have two entries, an ordinary one a single entry.
            // Only edges that are in the list are looked at, so an entry that should be there but
            // is absent has to be tested through Uses or the list's size.
            const int nEnds = (pzEdge->m_apzVtx[0] == pzVtx ? 1 : 0) + (pzEdge->m_apzVtx[1] == pzVtx ? 1 : 0);
            EXPECT_EQ(nEnds, Uses(pzVtx, KitSsi2EdgePtr(pzEdge)));
        }
    }
}

// The text of the check that a throwing call raised.
template <class F>
bool Raises(const char* acText, F&& f)
{
    // The scope is opened before the call so that the message logged by the failing check falls
    // into it. False means either that nothing was thrown or that the text was a different one; an
    // exception of another type leaves this helper and fails the test.
    QrvErrorLogScope zLog;
    try {
        f();
    } catch (const KxuException&) {
        return QrvErrorLogScope::Raised(acText);
    }
    return false;
}

TEST(KitSsi2GraphTest, BoundaryEdgeOfBothPatchesIsOneEdgeCountedTwice)
{
    const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(1, 0);
    KitSsi2Graph zGraph;
    const KitSsi2EdgePtr e1 = zGraph.CreateEdgeAtPatchBoundary(a, b);
    // The second call names the vertices the other way round. It must find the same slot and raise
    // the count from 1 to 2, while the direction stays a to b as in the first call.
    const KitSsi2EdgePtr e2 = zGraph.CreateEdgeAtPatchBoundary(b, a);
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(2, e1->m_nPatchBoundary);
    EXPECT_EQ(a, e1->GetVertex(0));
    EXPECT_EQ(b, e1->GetVertex(1));
    ASSERT_EQ(1u, zGraph.m_vpzEdge.size());
    EXPECT_EQ(1, Uses(a, e1));
    EXPECT_EQ(1, Uses(b, e1));
}

TEST(KitSsi2GraphTest, InPatchEdgeWinsInEitherOrder)
{
    const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(1, 0);
    {
        // The vertices live outside the block and the graph and edge pointers inside it, so the
        // check after the block sees what their destruction leaves in the related lists.
        KitSsi2Graph zGraph;
        KitSsi2EdgePtr pzBoundary = zGraph.CreateEdgeAtPatchBoundary(a, b);
        const KitSsi2EdgePtr pzInPatch = zGraph.CreateEdgeInPatch(b, a);
        EXPECT_NE(pzBoundary, pzInPatch);
        EXPECT_EQ(0, pzInPatch->m_nPatchBoundary);
        // The new edge takes its direction from its own call, b to a, not from the boundary edge
        // it replaces.
        EXPECT_EQ(b, pzInPatch->GetVertex(0));
        ASSERT_EQ(1u, zGraph.m_vpzEdge.size());
        EXPECT_EQ(pzInPatch, zGraph.m_vpzEdge[0]);
        // The replaced edge stays on its vertices while it is held.
        EXPECT_EQ(1, Uses(a, pzBoundary));
        // The address is kept only for comparison; it is not dereferenced after the last reference
        // is dropped.
        const KitSsi2Edge* pOld = pzBoundary.Get();
        pzBoundary.Reset();
        for (const KitSsi2VertexPtr& p : {a, b}) {
            ASSERT_EQ(1u, p->m_vpzRelatedEdge.size());
            EXPECT_NE(pOld, p->m_vpzRelatedEdge[0]);
        }
        // A second in-patch call gives the same edge.
        EXPECT_EQ(pzInPatch, zGraph.CreateEdgeInPatch(a, b));
        EXPECT_EQ(1u, zGraph.m_vpzEdge.size());
    }
    EXPECT_TRUE(a->m_vpzRelatedEdge.empty());
    {
        // With the in-patch edge first, a later boundary call returns that edge and leaves its
        // count at 0, because a count of 1 would turn it into a boundary edge.
        KitSsi2Graph zGraph;
        const KitSsi2EdgePtr pzInPatch = zGraph.CreateEdgeInPatch(a, b);
        EXPECT_EQ(pzInPatch, zGraph.CreateEdgeAtPatchBoundary(a, b));
        EXPECT_EQ(0, pzInPatch->m_nPatchBoundary);
        EXPECT_EQ(1u, zGraph.m_vpzEdge.size());
    }
}

TEST(KitSsi2GraphTest, CopiedEdgeListOutlivesTheGraph)
{
    std::vector<KitSsi2EdgePtr> vpzEdge;
    {
        KitSsi2Graph zGraph;
        // The vertices are temporaries, so after these statements only the graph and its edges
        // hold them. Once the graph is gone the copied list holds the edges and the edges hold
        // their vertices.
        zGraph.CreateEdgeAtPatchBoundary(Vtx(0, 0), Vtx(1, 0));
        zGraph.CreateEdgeInPatch(Vtx(0, 1), Vtx(1, 1));
        vpzEdge = zGraph.m_vpzEdge;
    }
    ASSERT_EQ(2u, vpzEdge.size());
    EXPECT_EQ(1.0, vpzEdge[0]->GetVertex(1)->m_adUvDiv[0]);
    // Vertex 1 of the second edge is Vtx(1, 1), whose reference u is 10 + 1 = 11.
    EXPECT_EQ(11.0, vpzEdge[1]->GetVertex(1)->m_adUvRef[0]);
    EXPECT_EQ(1u, vpzEdge[1]->GetVertex(0)->m_vpzRelatedEdge.size());
}

TEST(KitSsi2GraphTest, RemoveEdgeKeepsTheOthersInOrder)
{
    KitSsi2Graph zGraph;
    const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(1, 0), c = Vtx(1, 1);
    const KitSsi2EdgePtr e0 = zGraph.CreateEdgeInPatch(a, b);
    const KitSsi2EdgePtr e1 = zGraph.CreateEdgeInPatch(b, c);
    const KitSsi2EdgePtr e2 = zGraph.CreateEdgeInPatch(c, a);
    zGraph.RemoveEdge(e1);
    ASSERT_EQ(2u, zGraph.m_vpzEdge.size());
    EXPECT_EQ(e0, zGraph.m_vpzEdge[0]);
    EXPECT_EQ(e2, zGraph.m_vpzEdge[1]);
    // Still on its vertices; the map still finds it.
    EXPECT_EQ(1, Uses(b, e1));
    // The lookup goes through the map with the pair reversed and does not put e1 back into
    // m_vpzEdge, which still holds e0 and e2; the next removal therefore leaves one entry.
    EXPECT_EQ(e1, zGraph.CreateEdgeInPatch(c, b));
    // Removing an entry by the reference it holds itself.
    zGraph.RemoveEdge(zGraph.m_vpzEdge[0]);
    // The argument referred to slot 0 of the list being changed. Erasing moves e2 into that slot,
    // so a removal that read the argument again afterwards would take e2 as well.
    ASSERT_EQ(1u, zGraph.m_vpzEdge.size());
    EXPECT_EQ(e2, zGraph.m_vpzEdge[0]);
    EXPECT_TRUE(Raises("!pzEdge.IsNull()", [&] { zGraph.RemoveEdge(KitSsi2EdgePtr()); }));
}

TEST(KitSsi2GraphTest, CreateRefusesNullAndEqualVertices)
{
    const KitSsi2VertexPtr a = Vtx(0, 0);
    EXPECT_TRUE(Raises("!pzVtx0.IsNull() && !pzVtx1.IsNull()",
                       [&] { KitSsi2Edge::Create(a, KitSsi2VertexPtr(), false); }));
    EXPECT_TRUE(Raises("pzVtx0 != pzVtx1", [&] { KitSsi2Edge::Create(a, a, true); }));
    KitSsi2Graph zGraph;
    EXPECT_TRUE(Raises("pzVtx0 != pzVtx1", [&] { zGraph.CreateEdgeAtPatchBoundary(a, a); }));
    // The refused call must leave neither a list entry in the graph nor a related entry on the
    // vertex.
    EXPECT_TRUE(zGraph.m_vpzEdge.empty());
    EXPECT_TRUE(a->m_vpzRelatedEdge.empty());
    const KitSsi2EdgePtr e = KitSsi2Edge::Create(a, Vtx(1, 0), false);
    EXPECT_TRUE(Raises("!pzVtx.IsNull()", [&] { e->SetVertex(0, KitSsi2VertexPtr()); }));
    EXPECT_TRUE(Raises("0 <= iVtx && iVtx < 2", [&] { e->SetVertex(2, a); }));
    // Both refused SetVertex calls must fail before anything changes: a is still vertex 0 and has
    // its single entry.
    EXPECT_EQ(a, e->GetVertex(0));
    EXPECT_EQ(1u, a->m_vpzRelatedEdge.size());
}

TEST(KitSsi2GraphTest, SetVertexMovesTheEdgeBetweenLists)
{
    const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(1, 0), c = Vtx(2, 0);
    const KitSsi2EdgePtr e = KitSsi2Edge::Create(a, b, false);
    // The edge gives up its entry on b and gains one on c; vertex 0 is not touched.
    e->SetVertex(1, c);
    EXPECT_TRUE(b->m_vpzRelatedEdge.empty());
    EXPECT_EQ(1, Uses(c, e));
    EXPECT_EQ(1, e->GetVertexIndex(c));
    EXPECT_EQ(-1, e->GetVertexIndex(b));
    ExpectConsistent({a, b, c});
}

// The expected count is 1 for a boundary edge or 0 for an in-patch one, plus the extra boundaries:
// three boundaries are 1 + 2 = 3.
struct BreakCase {
    const char* acName;
    bool bBoundary;
    int nExtraBoundary;
    int nExpected;
};

TEST(KitSsi2GraphTest, BreakByVertexCopiesTheCount)
{
    const BreakCase aCase[] = {
        {"in patch", false, 0, 0},
        {"one boundary", true, 0, 1},
        {"two boundaries", true, 1, 2},
        {"three boundaries", true, 2, 3},
    };
    for (const BreakCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(2, 0), m = Vtx(1, 0);
        KitSsi2EdgePtr e = KitSsi2Edge::Create(a, b, c.bBoundary);
        e->m_nPatchBoundary += c.nExtraBoundary;
        KitSsi2EdgePtr e0, e1;
        e->BreakByVertex(m, &e0, &e1);
        // Both pieces get the full count; it is not shared out between them.
        EXPECT_EQ(c.nExpected, e0->m_nPatchBoundary);
        EXPECT_EQ(c.nExpected, e1->m_nPatchBoundary);
        EXPECT_EQ(a, e0->GetVertex(0));
        EXPECT_EQ(m, e0->GetVertex(1));
        EXPECT_EQ(m, e1->GetVertex(0));
        EXPECT_EQ(b, e1->GetVertex(1));
        EXPECT_TRUE(e->GetVertex(0).IsNull());
        EXPECT_TRUE(e->GetVertex(1).IsNull());
        // The break point is the end of the first piece and the start of the second, hence two
        // entries; the broken edge has none there.
        EXPECT_EQ(2u, m->m_vpzRelatedEdge.size());
        ExpectConsistent({a, b, m});
    }
    // A piece not asked for dies at once and leaves no entry behind.
    const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(2, 0), m = Vtx(1, 0);
    const KitSsi2EdgePtr e = KitSsi2Edge::Create(a, b, true);
    KitSsi2EdgePtr e1;
    e->BreakByVertex(m, nullptr, &e1);
    // The broken edge is detached and the piece from a to m has no owner, so nothing is left on a.
    EXPECT_TRUE(a->m_vpzRelatedEdge.empty());
    EXPECT_EQ(1u, m->m_vpzRelatedEdge.size());
    EXPECT_TRUE(Raises("!pzVtx.IsNull()", [&] { e1->BreakByVertex(KitSsi2VertexPtr(), nullptr, nullptr); }));
}

TEST(KitSsi2GraphTest, EdgeMergeCounts)
{
    struct Case {
        int nThis;
        int nInto;
        int nExpected;
    };
    // Counts add only when both are positive, as in 2 + 1 = 3. A side that is zero or negative
    // makes the result exactly 0: -1 into 2 gives 0, not 1.
    const Case aCase[] = {{2, 1, 3}, {0, 2, 0}, {2, 0, 0}, {-1, 2, 0}, {1, 1, 2}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::to_string(c.nThis) + " into " + std::to_string(c.nInto));
        const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(1, 0);
        const KitSsi2EdgePtr e = KitSsi2Edge::Create(a, b, false);
        // The duplicate runs the opposite way, so merging must not depend on the two directions
        // being equal.
        const KitSsi2EdgePtr f = KitSsi2Edge::Create(b, a, false);
        e->m_nPatchBoundary = c.nThis;
        f->m_nPatchBoundary = c.nInto;
        e->MergeTo(f);
        EXPECT_EQ(c.nExpected, f->m_nPatchBoundary);
        EXPECT_TRUE(e->GetVertex(0).IsNull());
        EXPECT_EQ(1u, a->m_vpzRelatedEdge.size());
        EXPECT_EQ(1, Uses(a, f));
    }
    const KitSsi2EdgePtr e = KitSsi2Edge::Create(Vtx(0, 0), Vtx(1, 0), false);
    EXPECT_TRUE(Raises("!pzEdge.IsNull()", [&] { e->MergeTo(KitSsi2EdgePtr()); }));
}

TEST(KitSsi2GraphTest, VertexMergeMakesLoopsAndEmptiesTheVertex)
{
    const KitSsi2VertexPtr a = Vtx(0, 0), b = Vtx(1, 0), c = Vtx(0, 1);
    const KitSsi2EdgePtr ab = KitSsi2Edge::Create(a, b, false);
    const KitSsi2EdgePtr ca = KitSsi2Edge::Create(c, a, true);
    std::vector<KitSsi2EdgePtr> vpzLoop;
    // Moving the edges of a onto b turns ab into an edge from b to b, which is reported as a loop,
    // and turns ca into an edge from c to b, which is not.
    a->MergeTo(b, &vpzLoop);
    EXPECT_TRUE(a->m_vpzRelatedEdge.empty());
    ASSERT_EQ(1u, vpzLoop.size());
    EXPECT_EQ(ab, vpzLoop[0]);
    EXPECT_EQ(b, ab->GetVertex(0));
    EXPECT_EQ(b, ab->GetVertex(1));
    EXPECT_EQ(2, Uses(b, ab));
    EXPECT_EQ(b, ca->GetVertex(1));
    EXPECT_EQ(1, Uses(b, ca));
    ExpectConsistent({a, b, c});
    // A loop goes from both lists entries when it dies.
    vpzLoop.clear();
    // Clearing the list drops one reference, but ab still holds the edge, so it is detached
    // explicitly; both of its entries on b must go.
    ab->DetachFromVertices();
    EXPECT_EQ(0, Uses(b, ab));
    ExpectConsistent({b, c});
}

TEST(KitSsi2GraphTest, VertexMergeHoldsAVertexThatOnlyItsEdgesHeld)
{
    const KitSsi2VertexPtr b = Vtx(1, 0);
    KitSsi2EdgePtr e = KitSsi2Edge::Create(Vtx(0, 0), Vtx(2, 0), false);
    // Vertex 0 is held by the edge alone: moving the edge lets it go while
    // the merge still runs in it.
    e->GetVertex(0)->MergeTo(b, nullptr);
    // GetVertex returns a counted pointer by value, and that temporary lives to the end of the
    // merge statement, so the old vertex is not released before then. The null loop list is
    // accepted.
    EXPECT_EQ(b, e->GetVertex(0));
    EXPECT_EQ(1u, b->m_vpzRelatedEdge.size());
}

TEST(KitSsi2GraphTest, NeighbourEdgesAreCyclic)
{
    const KitSsi2VertexPtr o = Vtx(0, 0);
    const KitSsi2EdgePtr e0 = KitSsi2Edge::Create(o, Vtx(1, 0), false);
    // A single related edge is its own neighbour in both directions.
    EXPECT_EQ(e0, o->GetNextEdge(e0));
    EXPECT_EQ(e0, o->GetPrevEdge(e0));
    // The edges stand in the list of o in creation order, whichever end o is. With e0, e1, e2 at
    // 0, 1, 2, the next after e2 wraps to e0 and the one before e0 wraps to e2.
    const KitSsi2EdgePtr e1 = KitSsi2Edge::Create(Vtx(0, 1), o, false);
    const KitSsi2EdgePtr e2 = KitSsi2Edge::Create(o, Vtx(-1, 0), false);
    EXPECT_EQ(2, o->FindEdgeIndex(e2));
    EXPECT_EQ(e1, o->GetNextEdge(e0));
    EXPECT_EQ(e0, o->GetNextEdge(e2));
    EXPECT_EQ(e2, o->GetPrevEdge(e0));
    const KitSsi2EdgePtr pzStranger = KitSsi2Edge::Create(Vtx(5, 5), Vtx(6, 6), false);
    EXPECT_EQ(-1, o->FindEdgeIndex(pzStranger));
    EXPECT_TRUE(Raises("0 <= iCur", [&] { o->GetNextEdge(pzStranger); }));
    // A null edge is not found in the list either, so it fails the same check as an unrelated one.
    EXPECT_TRUE(Raises("0 <= iCur", [&] { o->GetPrevEdge(KitSsi2EdgePtr()); }));
}

TEST(KitSsi2GraphTest, SortRelatedEdgeInCcw)
{
    const KitSsi2VertexPtr o = Vtx(0.5, 0.5);
    // Edges to -v, +u, +v, -u; the +v one points at o, the -u one away.
    const KitSsi2EdgePtr pzDown = KitSsi2Edge::Create(o, Vtx(0.5, 0.0), false);
    // Here o is vertex 1, so the direction away from o runs against the edge: (2.0, 0.5) minus
    // (0.5, 0.5) is (1.5, 0), angle 0.
    const KitSsi2EdgePtr pzRight = KitSsi2Edge::Create(Vtx(2.0, 0.5), o, false);
    const KitSsi2EdgePtr pzUp = KitSsi2Edge::Create(Vtx(0.5, 3.0), o, false);
    const KitSsi2EdgePtr pzLeft = KitSsi2Edge::Create(o, Vtx(-1.0, 0.5), false);
    // No direction: sorts last; two along +u keep their order.
    const KitSsi2EdgePtr pzSame = KitSsi2Edge::Create(o, Vtx(0.5, 0.5), false);
    // Its direction (0.25, 0) also has angle 0; length plays no part, and having been created
    // later it stays behind pzRight.
    const KitSsi2EdgePtr pzRight2 = KitSsi2Edge::Create(o, Vtx(0.75, 0.5), false);
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    o->SortRelatedEdgeInCcw(1e-9);
    // The angles are 0, 0, 90, 180 and 270 degrees, then the edge without direction. Down counts
    // as 270 and not as -90, which would put it first.
    const std::vector<const KitSsi2Edge*> vExpected = {pzRight.Get(), pzRight2.Get(), pzUp.Get(),
                                                       pzLeft.Get(),  pzDown.Get(),   pzSame.Get()};
    EXPECT_EQ(vExpected, std::vector<const KitSsi2Edge*>(o->m_vpzRelatedEdge.begin(), o->m_vpzRelatedEdge.end()));
    // The edge without direction was reported and passed over.
    EXPECT_TRUE(zPrinted.Has("hxVecRad2_2D"));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

} // namespace
