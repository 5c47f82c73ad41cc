/*
 * Edits small triangle sets in place and checks the identifiers, counts and record forms that each
 * edit leaves behind. A set starts either as isolated vertices from the creator, to which
 * triangles are added by vertex identifier, or as a ready grid. Vertex and edge records have a
 * compact form and a list form; an edit may leave list forms behind while a scope is open, and
 * closing the outermost scope compacts those that can be. CheckContent is therefore called with no
 * scope open. Calls that must be refused return false, and a hook counter made just before them
 * counts what they report.
 */
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSplitTestMesh.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace mox {
namespace {

// A storage with one section in use and no triangles yet: the creator gets
// a few isolated vertices.
std::unique_ptr<KxmTriangleSet> MakeVertices(const std::vector<std::array<float, 3>>& vPoint,
                                             std::vector<int64_t>& vId)
{
    KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
    // Create returns the identifiers in the order of the adds, so v[i] in the tests names
    // vPoint[i] whatever section the vertex ended up in.
    for (const std::array<float, 3>& p : vPoint)
        zCreator.AddVertex(p[0], p[1], p[2], nullptr);
    std::unique_ptr<KxmTriangleSet> pzSet(new KxmTriangleSet(1));
    EXPECT_TRUE(zCreator.Create(pzSet.get(), &vId, nullptr));
    return pzSet;
}

// Writes *pt on a refusal as well, so a caller has to go by the return value and not by a changed
// identifier.
bool Add(KxmTriangleSet& s, int64_t a, int64_t b, int64_t c, int64_t* pt = nullptr)
{
    const int64_t ai[3] = {a, b, c};
    int64_t t = -1;
    const bool bOk = s.AddTriangle(ai, &t);
    if (pt != nullptr)
        *pt = t;
    return bOk;
}

} // namespace

TEST(KxmEpMultiTriangleEditTest, TwoTrianglesShareOneCompactEdge)
{
    std::vector<int64_t> v;
    std::unique_ptr<KxmTriangleSet> p = MakeVertices({{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.1f, 0}, {0, 0.1f, 0}}, v);
    KxmTriangleSet& s = *p;
    int64_t t0 = -1, t1 = -1;
    ASSERT_TRUE(Add(s, v[0], v[1], v[2], &t0));
    ASSERT_TRUE(Add(s, v[0], v[2], v[3], &t1));
    // Two triangles have six sides, and the diagonal v[0]-v[2] is stored once for both: 3 + 3 - 1
    // = 5. Six would mean that the second add did not find the existing edge.
    EXPECT_EQ(5, s.CountEdges());
    EXPECT_TRUE(s.CheckContent());
    int64_t aiEdge0[3], aiEdge1[3];
    ASSERT_TRUE(s.GetTriangleEdgeIds(t0, aiEdge0));
    ASSERT_TRUE(s.GetTriangleEdgeIds(t1, aiEdge1));
    // Side 2 of t0 (corners 2, 0) and side 0 of t1 (corners 0, 2).
    EXPECT_EQ(aiEdge0[2], aiEdge1[0]);
    const KxmEpPrimitiveRef zShared = s.FindEdge(aiEdge0[2]);
    const KxmEpSectionEdge* pzEdge = static_cast<KxmEpSectionEdge*>(zShared.pRecord);
    // The compact form of an edge: up to two triangles sit in aiTriangle itself and no separate
    // list is allocated. A second entry of 0 or more shows that both places are taken.
    EXPECT_EQ(nullptr, pzEdge->pvTriangle);
    EXPECT_GE(pzEdge->aiTriangle[1], 0);
    std::vector<int64_t> vTriangle;
    ASSERT_TRUE(s.GetEdgeTriangleIds(aiEdge0[2], vTriangle));
    // Compared as sets because the order in which an edge names its triangles is not part of what
    // is checked.
    EXPECT_EQ((std::set<int64_t>{t0, t1}), std::set<int64_t>(vTriangle.begin(), vTriangle.end()));
    // After the scope closed every vertex is compact again.
    for (int64_t i : v)
        EXPECT_GE(static_cast<KxmEpSectionVertex*>(s.FindVertex(i).pRecord)->iEdge, 0);
    // The test opens no scope of its own, so a depth of zero shows that neither add left one open.
    EXPECT_EQ(0, s.GetEditScopeDepth());
    EXPECT_FALSE(s.m_bInsideEdit);
}

TEST(KxmEpMultiTriangleEditTest, RefusedTrianglesLeaveTheSlotFree)
{
    std::vector<int64_t> v;
    // Two vertices per section: a section box of one point would differ
    // from its recomputed box.
    std::unique_ptr<KxmTriangleSet> p = MakeVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, v);
    QrvTriangleHookCounter zHook;
    // Four kinds of bad input: a corner used twice, a negative identifier, an identifier that
    // names no vertex of the set, and no corner array at all.
    EXPECT_FALSE(Add(*p, v[0], v[0], v[1]));
    EXPECT_FALSE(Add(*p, v[0], -1, v[1]));
    EXPECT_FALSE(Add(*p, v[0], v[1], MogEpMakeId(0, 999)));
    EXPECT_FALSE(p->AddTriangle(nullptr, nullptr));
    EXPECT_EQ(0, p->CountTriangles());
    EXPECT_TRUE(p->CheckContent());
    // A lower bound, one report for each refusal, since a refusal may report more than once on its
    // way out.
    EXPECT_GE(zHook.Calls(), 4);
    // A set that no creator has filled refuses a triangle even when its corners are distinct and
    // not negative.
    KxmTriangleSet zUnbuilt(1);
    const int64_t ai[3] = {1, 2, 3};
    EXPECT_FALSE(zUnbuilt.AddTriangle(ai, nullptr));
}

TEST(KxmEpMultiTriangleEditTest, DeletingTrianglesTakesWhatIsLeftWithoutUse)
{
    std::vector<int64_t> v;
    std::unique_ptr<KxmTriangleSet> p = MakeVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, v);
    KxmTriangleSet& s = *p;
    int64_t t0 = -1, t1 = -1;
    ASSERT_TRUE(Add(s, v[0], v[1], v[2], &t0));
    ASSERT_TRUE(Add(s, v[0], v[2], v[3], &t1));
    // One of two: the shared edge and both its vertices stay.
    ASSERT_TRUE(s.DeleteTriangle(t1));
    // t1 alone used v[3] and the sides v[2]-v[3] and v[3]-v[0], so the counts fall from 5 to 3
    // edges and from 4 to 3 vertices. The isolated vertex goes without a DeleteVertex call.
    EXPECT_EQ(1, s.CountTriangles());
    EXPECT_EQ(3, s.CountEdges());
    EXPECT_EQ(3, s.CountVertices());
    EXPECT_TRUE(s.IsValidVertex(v[2]));
    EXPECT_FALSE(s.IsValidVertex(v[3]));
    EXPECT_TRUE(s.CheckContent());
    // The only one: its three edges and three vertices go.
    ASSERT_TRUE(s.DeleteTriangle(t0));
    EXPECT_EQ(0, s.CountTriangles());
    EXPECT_EQ(0, s.CountEdges());
    EXPECT_EQ(0, s.CountVertices());
    EXPECT_TRUE(s.CheckContent());
    // Made after the valid deletions, so that the one call counted below belongs to deleting t0 a
    // second time.
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(s.DeleteTriangle(t0));
    EXPECT_EQ(1, zHook.Calls());
}

TEST(KxmEpMultiTriangleEditTest, VerticesAreAddedMovedAndDeletedWhenFree)
{
    std::vector<int64_t> v;
    std::unique_ptr<KxmTriangleSet> p = MakeVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, v);
    KxmTriangleSet& s = *p;
    const float afNew[3] = {0.5f, 0.5f, 2.0f};
    int64_t iNew = -1;
    ASSERT_TRUE(s.AddVertex(afNew, &iNew));
    EXPECT_TRUE(s.IsIsolatedVertex(iNew));
    EXPECT_EQ(4, s.CountVertices());
    // Puts iNew in use while v[2] stays isolated, which gives the two deletions below opposite
    // answers: a vertex that a triangle still needs is refused, a free one goes.
    ASSERT_TRUE(Add(s, v[0], v[1], iNew));
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(s.DeleteVertex(iNew));
    EXPECT_TRUE(s.DeleteVertex(v[2]));
    EXPECT_FALSE(s.IsValidVertex(v[2]));
    const float afMove[3] = {7, 8, 9};
    // Moving is allowed for a vertex in use; only its deletion is refused.
    ASSERT_TRUE(s.SetVertexPosition(afMove, iNew));
    float af[9];
    ASSERT_TRUE(s.GetVertexPosition(iNew, af));
    EXPECT_EQ(9.0f, af[2]);
    // A refused add overwrites the output, so from here iNew no longer names the moved vertex,
    // which is still in the set.
    EXPECT_FALSE(s.AddVertex(nullptr, &iNew));
    EXPECT_EQ(KXM_EP_ID_DELETED, iNew);
    EXPECT_TRUE(s.CheckContent());
}

TEST(KxmEpMultiTriangleEditTest, FlippingTwiceRestoresTheCornersAndClearsValues)
{
    QrvGrid z = QrvMakeGrid(2, 2);
    KxmTriangleSet& s = *z.pzSet;
    const int64_t t = z.Triangle(1, 1, 0);
    int32_t iColumn = -1;
    ASSERT_TRUE(s.AddAttributeColumn(2, "Colour", 1, &iColumn));
    const int32_t iValue = 77;
    ASSERT_TRUE(s.SetAttributeValue(2, t, iColumn, &iValue));
    int64_t aiBefore[3], aiFlipped[3], aiAfter[3];
    ASSERT_TRUE(s.GetTriangleVertexIds(t, aiBefore, true));
    ASSERT_TRUE(s.FlipTriangle(t));
    ASSERT_TRUE(s.GetTriangleVertexIds(t, aiFlipped, true));
    // A flip swaps corners 0 and 2 and leaves corner 1, so (a, b, c) becomes (c, b, a) and the
    // triangle faces the other way.
    EXPECT_EQ(aiBefore[0], aiFlipped[2]);
    EXPECT_EQ(aiBefore[2], aiFlipped[0]);
    // The value stored before the flip is dropped, so a caller that wants to keep it has to read
    // it first and set it again.
    EXPECT_EQ(nullptr, s.GetAttributeValuePointer(2, t, iColumn));
    // Side i joins corners i and i + 1 again.
    int64_t aiEdge[3];
    ASSERT_TRUE(s.GetTriangleEdgeIds(t, aiEdge));
    // With corners (c, b, a), side 0 now joins c and b, which was side 1 before. The edges must
    // change places along with the corners; for k = 2 the remainder wraps round to corner 0.
    for (int k = 0; k < 3; ++k) {
        int64_t aiEnd[2];
        ASSERT_TRUE(s.GetEdgeVertexIds(aiEdge[k], aiEnd, true));
        EXPECT_EQ((std::set<int64_t>{aiFlipped[k], aiFlipped[(k + 1) % 3]}), (std::set<int64_t>{aiEnd[0], aiEnd[1]}));
    }
    ASSERT_TRUE(s.FlipTriangle(t));
    ASSERT_TRUE(s.GetTriangleVertexIds(t, aiAfter, true));
    EXPECT_TRUE(std::equal(aiBefore, aiBefore + 3, aiAfter));
    EXPECT_TRUE(s.CheckContent());
}

TEST(KxmEpMultiTriangleEditTest, NonManifoldEdgesAndBowTieVerticesStayInListForm)
{
    std::vector<int64_t> v;
    std::unique_ptr<KxmTriangleSet> p =
        MakeVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}, {-1, 1, 0}}, v);
    KxmTriangleSet& s = *p;
    int64_t aiT[3];
    // All three triangles have v[0]-v[1] as their side 0, the second in the opposite direction.
    // That is one more than the two places of a compact edge record. v[5] and v[6] stay isolated.
    ASSERT_TRUE(Add(s, v[0], v[1], v[2], &aiT[0]));
    ASSERT_TRUE(Add(s, v[1], v[0], v[3], &aiT[1]));
    ASSERT_TRUE(Add(s, v[0], v[1], v[4], &aiT[2]));
    int64_t aiEdge[3];
    ASSERT_TRUE(s.GetTriangleEdgeIds(aiT[0], aiEdge));
    EXPECT_TRUE(s.IsNonManifoldEdge(aiEdge[0]));
    std::vector<int64_t> vTriangle;
    ASSERT_TRUE(s.GetEdgeTriangleIds(aiEdge[0], vTriangle));
    EXPECT_EQ((std::set<int64_t>{aiT[0], aiT[1], aiT[2]}), std::set<int64_t>(vTriangle.begin(), vTriangle.end()));
    // v[0] is an end of the edge with three triangles, while v[2] is touched by a single triangle.
    EXPECT_TRUE(s.IsNonManifoldVertex(v[0]));
    EXPECT_FALSE(s.IsNonManifoldVertex(v[2]));
    EXPECT_TRUE(s.CheckContent());

    // A bow tie: two fans that meet in one vertex.
    std::vector<int64_t> w;
    std::unique_ptr<KxmTriangleSet> q =
        MakeVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}}, w);
    ASSERT_TRUE(Add(*q, w[0], w[1], w[2]));
    ASSERT_TRUE(Add(*q, w[0], w[3], w[4]));
    // No edge here has more than one triangle, so the vertex has to be recognised by its separate
    // fans and not by a bad edge.
    EXPECT_TRUE(q->IsNonManifoldVertex(w[0]));
    std::vector<int64_t> vStar;
    ASSERT_TRUE(q->GetVertexStar(w[0], vStar, nullptr));
    // Each fan brings two sides that end in w[0], 2 + 2 = 4, although there are just two
    // triangles.
    EXPECT_EQ(4u, vStar.size());
    EXPECT_TRUE(q->CheckContent());
}

TEST(KxmEpMultiTriangleEditTest, ChangeRecordCollectsOverflowsAndInvalidates)
{
    QrvGrid z = QrvMakeGrid(3, 3);
    KxmTriangleSet& s = *z.pzSet;
    EXPECT_TRUE(s.StartChangeRecord(100));
    const float af[3] = {1.0f, 1.0f, 0.5f};
    // Moving one vertex also records the edges and triangles around it, as their geometry changes
    // too: 1 + 6 + 6 = 13 identifiers, well within the limit of 100.
    ASSERT_TRUE(s.SetVertexPosition(af, z.Vertex(1, 1)));
    std::set<int64_t> setV, setE, setT;
    EXPECT_TRUE(s.StopChangeRecord(&setV, &setE, &setT));
    EXPECT_EQ((std::set<int64_t>{z.Vertex(1, 1)}), setV);
    EXPECT_EQ(6u, setE.size());
    EXPECT_EQ(6u, setT.size());
    // A limit of 10 overflows on the eleventh identifier.
    EXPECT_TRUE(s.StartChangeRecord(10));
    // The same move yields 13 identifiers again, which is past the limit. Recording stops, but the
    // edit itself still succeeds.
    ASSERT_TRUE(s.SetVertexPosition(af, z.Vertex(1, 1)));
    EXPECT_FALSE(s.IsRecordingChanges());
    EXPECT_FALSE(s.StopChangeRecord(&setV, &setE, &setT));
    // The sets still held the first record's identifiers, so a failed stop has to empty them and
    // not just leave them alone.
    EXPECT_TRUE(setV.empty() && setE.empty() && setT.empty());
    // A transform preparation during a record: nothing records until the
    // record is stopped.
    EXPECT_TRUE(s.StartChangeRecord(100));
    EXPECT_EQ(s.GetSectionCount(), s.PrepareForTransform());
    // Start returns true here although nothing will be recorded; IsRecordingChanges is what tells
    // the difference. The failed stop below ends this state, and the next start records again.
    EXPECT_TRUE(s.StartChangeRecord(100));
    EXPECT_FALSE(s.IsRecordingChanges());
    EXPECT_FALSE(s.StopChangeRecord(nullptr, nullptr, nullptr));
    EXPECT_TRUE(s.StartChangeRecord(100));
    EXPECT_TRUE(s.IsRecordingChanges());
    EXPECT_TRUE(s.StopChangeRecord(nullptr, nullptr, nullptr));
}

TEST(KxmEpMultiTriangleEditTest, NestedScopesNormaliseOnlyWhenTheOutermostCloses)
{
    std::vector<int64_t> v;
    std::unique_ptr<KxmTriangleSet> p = MakeVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, v);
    KxmTriangleSet& s = *p;
    {
        // The add below nests inside this scope. When the add returns, the depth is back at 1 and
        // not 0, so the compacting waits for the closing brace.
        KxmEpMultiTriangleEditScope zOuter(&s);
        EXPECT_TRUE(s.m_bInsideEdit);
        ASSERT_TRUE(Add(s, v[0], v[1], v[2]));
        // Still inside: the corners wait in list form.
        EXPECT_TRUE(MogEpIsListCode(static_cast<KxmEpSectionVertex*>(s.FindVertex(v[0]).pRecord)->iEdge));
        EXPECT_EQ(1, s.GetEditScopeDepth());
    }
    EXPECT_FALSE(s.m_bInsideEdit);
    EXPECT_GE(static_cast<KxmEpSectionVertex*>(s.FindVertex(v[0]).pRecord)->iEdge, 0);
    // Closing the outermost scope must also give back the sections held during the edit, or the
    // count would stay above zero.
    EXPECT_EQ(0, s.GetSectionHoldCount());
    EXPECT_TRUE(s.CheckContent());
}

TEST(KxmEpMultiTriangleEditTest, ExternalSlotsGrowToTheirLimit)
{
    QrvGrid z = QrvMakeGrid(1, 1);
    KxmTriangleSet& s = *z.pzSet;
    // A section on its own, outside the set, so that its table starts empty and the slot numbers
    // are predictable.
    KxmEpSection zSection;
    std::vector<uint16_t> vSlot;
    for (int i = 0; i < 100; ++i)
        vSlot.push_back(s.AllocateExternalSlot(&zSection, 1000 + i));
    // One entry more than the 100 references, because slot 0 is not handed out: the numbers run
    // from 1 to 100, and 0 is left free to mean failure.
    EXPECT_EQ(101u, zSection.m_vExternal.size());
    EXPECT_EQ(1, vSlot.front());
    EXPECT_EQ(100, vSlot.back());
    // The 101st reference extends the table.
    EXPECT_EQ(101, s.AllocateExternalSlot(&zSection, 5));
    EXPECT_EQ(102u, zSection.m_vExternal.size());
    s.FreeExternalSlot(&zSection, 50);
    // An entry of -1 marks a free slot, and the next reference takes it before the table grows.
    EXPECT_EQ(-1, zSection.m_vExternal[50]);
    EXPECT_EQ(50, s.AllocateExternalSlot(&zSection, 6));
    // A table at its limit with all slots taken but slot 0. Although that entry reads as free, it
    // must not be given out, so the result is 0 for failure.
    zSection.m_vExternal.assign(30001, 1);
    zSection.m_vExternal[0] = -1;
    QrvTriangleHookCounter zHook;
    EXPECT_EQ(0, s.AllocateExternalSlot(&zSection, 7));
    // The table's last index is 30000, so this slot lies one past its end. The refused allocation
    // and this call together make one report.
    s.FreeExternalSlot(&zSection, 30001);
    EXPECT_EQ(1, zHook.Calls());
}

// Both directions of the numbering, checked against a walk in primitive
// order.
void ExpectDenseTriangleNumbers(KxmTriangleSet& s)
{
    // The walk is the reference for the numbering: the n-th triangle met must have number n. The
    // ASSERT macros return from this helper alone, so the calling test goes on after a failure
    // here.
    std::vector<int64_t> vOrder;
    for (int64_t t = s.FirstTriangle(); t < s.GetEndIndex(); t = s.NextTriangle(t))
        vOrder.push_back(t);
    for (size_t n = 0; n < vOrder.size(); ++n) {
        int64_t i = -1, t = -1;
        ASSERT_TRUE(s.GetSequentialIndexOfTriangle(vOrder[n], &i));
        EXPECT_EQ(static_cast<int64_t>(n), i);
        ASSERT_TRUE(s.GetTriangleOfSequentialIndex(static_cast<int64_t>(n), &t));
        EXPECT_EQ(vOrder[n], t);
    }
    int64_t t = -1;
    // The numbers run from 0 to size - 1, so the size itself must be refused.
    EXPECT_FALSE(s.GetTriangleOfSequentialIndex(static_cast<int64_t>(vOrder.size()), &t));
}

// Every edit drops the numbering without being asked to, so the numbers
// stay dense and never name a deleted or miss a new primitive.
TEST(KxmEpMultiTriangleEditTest, SequentialNumbersFollowEdits)
{
    QrvGrid z = QrvMakeGrid(3, 2);
    KxmTriangleSet& s = *z.pzSet;
    // Asks for the numbers once before any edit, so that a numbering kept over the deletion below
    // would show as stale.
    ExpectDenseTriangleNumbers(s);
    std::vector<int64_t> vOrder;
    for (int64_t t = s.FirstTriangle(); t < s.GetEndIndex(); t = s.NextTriangle(t))
        vOrder.push_back(t);

    int64_t aiDeleted[3];
    // The corners are read before the deletion because the triangle's identifier is refused
    // afterwards; they are needed to add it again.
    ASSERT_TRUE(s.GetTriangleVertices(vOrder[2], aiDeleted));
    ASSERT_TRUE(s.DeleteTriangle(vOrder[2]));
    for (size_t n = 3; n < vOrder.size(); ++n) {
        int64_t i = -1;
        ASSERT_TRUE(s.GetSequentialIndexOfTriangle(vOrder[n], &i));
        // Triangles behind the deleted one move up by one: the one that had number 3 now has
        // number 2.
        EXPECT_EQ(static_cast<int64_t>(n) - 1, i);
    }
    for (size_t n = 0; n + 1 < vOrder.size(); ++n) {
        int64_t t = -1;
        ASSERT_TRUE(s.GetTriangleOfSequentialIndex(static_cast<int64_t>(n), &t));
        EXPECT_NE(vOrder[2], t);
        // The same shift seen from the number: 0 and 1 are unchanged, and number 2 now gives
        // vOrder[3].
        EXPECT_EQ(vOrder[n < 2 ? n : n + 1], t);
    }
    int64_t t = -1;
    EXPECT_FALSE(s.GetTriangleOfSequentialIndex(static_cast<int64_t>(vOrder.size()) - 1, &t));
    int64_t i = -1;
    EXPECT_FALSE(s.GetSequentialIndexOfTriangle(vOrder[2], &i));

    // A new triangle and a new vertex are numbered too.
    int64_t tNew = -1;
    // This works only if all three corners outlived the deletion, which takes vertices left
    // without use. The new identifier may differ from the old, so the helper walks the set afresh.
    ASSERT_TRUE(Add(s, aiDeleted[0], aiDeleted[1], aiDeleted[2], &tNew));
    ExpectDenseTriangleNumbers(s);
    ASSERT_TRUE(s.GetSequentialIndexOfTriangle(tNew, &i));
    EXPECT_EQ(static_cast<int64_t>(vOrder.size()), s.CountTriangles());
    int64_t iVertexNumber = -1, iVertex = -1;
    // Asks for a vertex number before the add, for the same reason as with the triangles.
    ASSERT_TRUE(s.GetVertexOfSequentialIndex(0, &iVertex));
    const float af[3] = {0.5f, 0.5f, 1.0f};
    int64_t vNew = -1;
    ASSERT_TRUE(s.AddVertex(af, &vNew));
    ASSERT_TRUE(s.GetSequentialIndexOfVertex(vNew, &iVertexNumber));
    ASSERT_TRUE(s.GetVertexOfSequentialIndex(iVertexNumber, &iVertex));
    EXPECT_EQ(vNew, iVertex);
    ASSERT_TRUE(s.DeleteVertex(vNew));
    EXPECT_FALSE(s.GetSequentialIndexOfVertex(vNew, &iVertexNumber));
    EXPECT_FALSE(s.GetVertexOfSequentialIndex(s.CountVertices(), &iVertex));
    EXPECT_FALSE(s.GetSequentialIndexOfVertex(z.Vertex(0, 0), nullptr));
}

TEST(KxmEpMultiTriangleEditTest, NormalsNeedAttaching)
{
    QrvGrid z = QrvMakeGrid(2, 2);
    KxmTriangleSet& s = *z.pzSet;
    const float afNormal[3] = {0, 0, 1};
    float af[3];
    const int64_t t = z.Triangle(0, 0, 0);
    EXPECT_FALSE(s.SetTriangleNormal(t, afNormal));
    ASSERT_TRUE(s.AttachTriangleNormals());
    // Attaching makes room for normals but gives no triangle one; reading fails until a value has
    // been set.
    EXPECT_FALSE(s.GetTriangleNormal(t, af));
    ASSERT_TRUE(s.SetTriangleNormal(t, afNormal));
    ASSERT_TRUE(s.GetTriangleNormal(t, af));
    EXPECT_EQ(1.0f, af[2]);
    ASSERT_TRUE(s.UnsetTriangleNormal(t));
    EXPECT_FALSE(s.GetTriangleNormal(t, af));
    ASSERT_TRUE(s.SetTriangleNormal(t, afNormal));
    ASSERT_TRUE(s.DetachTriangleNormals());
    EXPECT_FALSE(s.GetTriangleNormal(t, af));
    // Detaching dropped the normals as a whole, so there is nothing left for a second call to
    // detach.
    EXPECT_FALSE(s.DetachTriangleNormals());
}

} // namespace mox

namespace mox {

// A leaf past the element limit splits before it takes a new element: the
// new vertex goes to one of the two new sections, the leaf keeps its slots.
TEST(KxmEpMultiTriangleEditTest, AFullLeafSplitsBeforeItTakesANewElement)
{
    QrvSplitMesh s;
    KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
    zCreator.AddVertex(0, 0, 0, nullptr);
    zCreator.AddVertex(1, 0, 0, nullptr);
    ASSERT_TRUE(zCreator.Create(&s, nullptr, nullptr));
    const int64_t nSection = s.GetSectionCount();
    for (int64_t i = 0; i < nSection; ++i) {
        KxmEpSection* pzSection = s.GetSection(i);
        // Pads each section to one element past the limit with deleted records, since the test
        // does not rely on which section the new vertex falls in. The records already there are
        // kept.
        pzSection->m_vVertex.resize(KxmEpMultiTriangle::SectionElementLimit + 1, {0, 0, KXM_EP_ID_DELETED, nullptr});
        // Positions are three floats for each vertex record and must grow in step with the
        // records.
        pzSection->m_vfPosition.resize(3 * pzSection->m_vVertex.size(), 0.0f);
    }
    QrvTriangleHookCounter zHook;
    const float af[3] = {0.25f, 0.0f, 0.0f};
    int64_t iVertex = 0;
    ASSERT_TRUE(s.AddVertex(af, &iVertex));
    // One split appends two sections, at nSection and nSection + 1; the old leaf stays in the
    // table as their parent.
    EXPECT_EQ(nSection + 2, s.GetSectionCount());
    EXPECT_EQ(2, s.m_nSplitSection);
    EXPECT_EQ(1, s.nSplits);
    // The leaf that split is found through the parent of whichever new section took the vertex.
    // Were the vertex in neither, the check on SectionOf further down would fail.
    const int64_t iLeaf = s.SectionOf(iVertex) == nSection ? s.GetSection(nSection)->m_nParent
                                                           : s.GetSection(nSection + 1)->m_nParent;
    ASSERT_GE(iLeaf, 0);
    EXPECT_EQ(nSection, s.GetSection(iLeaf)->m_nChild1);
    EXPECT_GE(s.SectionOf(iVertex), nSection);
    float afBack[3];
    ASSERT_TRUE(s.GetVertexCoord(iVertex, afBack));
    EXPECT_EQ(0.25f, afBack[0]);
    EXPECT_EQ(iLeaf, s.GetSection(s.SectionOf(iVertex))->m_nParent);
    EXPECT_EQ(0, zHook.Calls());
    // Splitting a section that has children is refused.
    EXPECT_FALSE(s.SplitLeafSection(iLeaf));
    EXPECT_EQ(nSection + 2, s.GetSectionCount());
}

} // namespace mox
