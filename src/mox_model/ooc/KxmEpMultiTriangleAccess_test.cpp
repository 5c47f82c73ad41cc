/*
 * Builds small flat grids in memory and compares what the triangle storage answers with numbers
 * that can be worked out by hand. A grid object from the helper owns the set and translates grid
 * positions into identifiers, so each test asks by position and reads through the public calls.
 * Some tests reach into sections to plant a table or a broken ring, and put the fields they depend
 * on back before the set goes. The list pools are shared by the whole process, so their tests
 * measure against a count taken at the start. Refused calls are counted by a hook counter created
 * before them.
 */
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpIdListPool.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace mox {
namespace {

// Makes comparisons independent of the order in which a query returns its identifiers. Duplicates
// collapse here, so comparing the size of the set with that of the vector also shows whether a
// result named something twice.
std::set<int64_t> AsSet(const std::vector<int64_t>& v)
{
    return std::set<int64_t>(v.begin(), v.end());
}

// The grid's edges: horizontal, vertical and one diagonal per quad.
int64_t GridEdges(int nx, int ny)
{
    // For 6 by 5 quads this is 6 * 6 + 5 * 7 + 6 * 5 = 36 + 35 + 30 = 101. Widening the first
    // factor of each product keeps the arithmetic out of int.
    return int64_t(nx) * (ny + 1) + int64_t(ny) * (nx + 1) + int64_t(nx) * ny;
}

} // namespace

TEST(KxmEpMultiTriangleAccessTest, BuiltGridHasItsCountsAndPassesTheCheck)
{
    // 6 by 5 quads have 7 * 6 = 42 vertices and 2 * 30 = 60 triangles, the figures expected below.
    const QrvGrid z = QrvMakeGrid(6, 5);
    const KxmTriangleSet& s = *z.pzSet;
    EXPECT_TRUE(s.IsBuilt());
    EXPECT_EQ(42, s.CountVertices());
    EXPECT_EQ(60, s.CountTriangles());
    EXPECT_EQ(GridEdges(6, 5), s.CountEdges());
    EXPECT_TRUE(s.CheckContent());
    // Every vertex identifier has local index 1 or more: 0 is the placeholder.
    for (int64_t v : z.vVertex)
        EXPECT_NE(0, MogEpLocalOf(v));
    // Walking the primitives meets each one once.
    int64_t n = 0;
    // The walk is half open: GetEndIndex lies past the last identifier and serves the triangle
    // walk and the edge walk alike. Identifiers may have gaps, so stepping must go through
    // NextTriangle and not through an increment.
    for (int64_t t = s.FirstTriangle(); t < s.GetEndIndex(); t = s.NextTriangle(t))
        ++n;
    EXPECT_EQ(60, n);
    n = 0;
    for (int64_t e = s.FirstEdge(); e < s.GetEndIndex(); e = s.NextEdge(e))
        ++n;
    EXPECT_EQ(GridEdges(6, 5), n);
}

TEST(KxmEpMultiTriangleAccessTest, PositionsAndCornersComeBackAsGiven)
{
    const QrvGrid z = QrvMakeGrid(4, 3);
    const KxmTriangleSet& s = *z.pzSet;
    // Nine floats, because the buffer first takes one position and then the three corners of a
    // triangle.
    float af[9];
    ASSERT_TRUE(s.GetVertexPosition(z.Vertex(3, 2), af));
    EXPECT_EQ(3.0f, af[0]);
    EXPECT_EQ(2.0f, af[1]);
    ASSERT_TRUE(s.GetTrianglePositions(z.Triangle(1, 1, 0), af));
    // Triangle 0 of quad (1, 1) has the corners (1, 1), (2, 1) and (2, 2). Small whole numbers are
    // exact in float, so the comparison needs no tolerance.
    const float afExpected[9] = {1, 1, 0, 2, 1, 0, 2, 2, 0};
    EXPECT_TRUE(std::equal(af, af + 9, afExpected));
    int64_t ai[3];
    // Triangle 1 of the same quad lies on the other side of the diagonal from (1, 1) to (2, 2).
    // The last argument asks for ring masters, which is what the grid's own vertex identifiers are
    // compared with.
    ASSERT_TRUE(s.GetTriangleVertexIds(z.Triangle(1, 1, 1), ai, true));
    EXPECT_EQ(z.Vertex(1, 1), ai[0]);
    EXPECT_EQ(z.Vertex(2, 2), ai[1]);
    EXPECT_EQ(z.Vertex(1, 2), ai[2]);
    // Each edge of a triangle joins corner i and corner i + 1; its stored
    // direction runs from the smaller master.
    int64_t aiEdge[3];
    ASSERT_TRUE(s.GetTriangleEdgeIds(z.Triangle(1, 1, 1), aiEdge));
    for (int k = 0; k < 3; ++k) {
        int64_t aiEnd[2];
        ASSERT_TRUE(s.GetEdgeVertexIds(aiEdge[k], aiEnd, true));
        EXPECT_EQ(std::min(ai[k], ai[(k + 1) % 3]), aiEnd[0]);
        EXPECT_EQ(std::max(ai[k], ai[(k + 1) % 3]), aiEnd[1]);
        // The flag is true when the corner after k has the smaller identifier. For k = 2 the next
        // corner wraps round to 0.
        EXPECT_EQ(ai[(k + 1) % 3] < ai[k], s.IsEdgeAgainstIdOrder(z.Triangle(1, 1, 1), static_cast<uint32_t>(k)));
    }
}

TEST(KxmEpMultiTriangleAccessTest, StarsOfInnerAndBoundaryVertices)
{
    const QrvGrid z = QrvMakeGrid(4, 4);
    const KxmTriangleSet& s = *z.pzSet;
    // One grid position with the number of edges and triangles that its star must have.
    struct Case {
        int i, j;
        size_t nEdge, nTriangle;
    };
    // Inner: a closed fan of six; boundary middle: four edges, three
    // triangles; corners: two or three edges.
    const Case aCase[] = {{2, 2, 6, 6}, {2, 0, 4, 3}, {0, 0, 3, 2}, {4, 0, 2, 1}, {4, 4, 3, 2}};
    // The diagonals run from (i, j) to (i + 1, j + 1), so the corners (0, 0) and (4, 4) have a
    // diagonal and three edges, while (4, 0) has none and keeps two edges and one triangle.
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.i << "," << c.j);
        std::vector<int64_t> vEdge, vTriangle;
        ASSERT_TRUE(s.GetVertexStar(z.Vertex(c.i, c.j), vEdge, &vTriangle));
        EXPECT_EQ(c.nEdge, vEdge.size());
        // Equal sizes before and after the conversion to a set mean that no edge was reported
        // twice.
        EXPECT_EQ(c.nEdge, AsSet(vEdge).size());
        EXPECT_EQ(c.nTriangle, vTriangle.size());
        // Every edge named ends at the vertex, every triangle has it.
        for (int64_t e : vEdge) {
            int64_t ai[2];
            ASSERT_TRUE(s.GetEdgeVertexIds(e, ai, true));
            EXPECT_TRUE(ai[0] == z.Vertex(c.i, c.j) || ai[1] == z.Vertex(c.i, c.j));
        }
        for (int64_t t : vTriangle) {
            int64_t ai[3];
            ASSERT_TRUE(s.GetTriangleVertexIds(t, ai, true));
            EXPECT_TRUE(std::find(ai, ai + 3, z.Vertex(c.i, c.j)) != ai + 3);
        }
        // Consecutive edges of a fan share a triangle.
        for (size_t k = 0; k + 1 < vEdge.size() && c.nEdge == c.nTriangle; ++k) {
            // The loop condition lets just the closed fan in. An open fan is walked from its start
            // edge to one side and then to the other, so two neighbours in its list need not share
            // a triangle.
            std::vector<int64_t> va, vb;
            s.GetEdgeTriangleIds(vEdge[k], va);
            s.GetEdgeTriangleIds(vEdge[k + 1], vb);
            std::set<int64_t> setCommon;
            for (int64_t t : va)
                if (std::find(vb.begin(), vb.end(), t) != vb.end())
                    setCommon.insert(t);
            EXPECT_EQ(1u, setCommon.size());
        }
    }
}

TEST(KxmEpMultiTriangleAccessTest, EdgeTrianglesNeighboursAndRings)
{
    const QrvGrid z = QrvMakeGrid(5, 5);
    const KxmTriangleSet& s = *z.pzSet;
    // Corners (2, 2), (3, 2) and (3, 3): a triangle well inside the grid, so all three of its
    // edges have a second triangle.
    const int64_t t = z.Triangle(2, 2, 0);
    int64_t aiEdge[3];
    ASSERT_TRUE(s.GetTriangleEdgeIds(t, aiEdge));
    for (int64_t e : aiEdge) {
        std::vector<int64_t> v;
        ASSERT_TRUE(s.GetEdgeTriangleIds(e, v));
        EXPECT_EQ(2u, v.size());
        EXPECT_FALSE(s.IsBoundaryEdge(e));
        EXPECT_FALSE(s.IsNonManifoldEdge(e));
    }
    std::vector<int64_t> vBottom;
    int64_t aiBottom[3];
    ASSERT_TRUE(s.GetTriangleEdgeIds(z.Triangle(2, 0, 0), aiBottom));
    // Edge 0 joins corners 0 and 1, here (2, 0) and (3, 0). That is on the lower border, so a
    // single triangle uses it.
    ASSERT_TRUE(s.GetEdgeTriangleIds(aiBottom[0], vBottom));
    EXPECT_EQ(1u, vBottom.size());
    EXPECT_TRUE(s.IsBoundaryEdge(aiBottom[0]));

    std::vector<int64_t> vRing;
    // Zero rings is a valid request with an empty answer, not a failure.
    EXPECT_TRUE(s.GetTriangleRings(t, vRing, 0));
    EXPECT_TRUE(vRing.empty());
    ASSERT_TRUE(s.GetTriangleRings(t, vRing, 1));
    // Across the diagonal lies the other half of the same quad, across the lower edge the upper
    // half of quad (2, 1), and across the right edge the upper half of quad (3, 2).
    EXPECT_EQ((std::set<int64_t>{z.Triangle(2, 2, 1), z.Triangle(2, 1, 1), z.Triangle(3, 2, 1)}), AsSet(vRing));
    // Three rings: sorted, without the start, a superset of two rings.
    std::vector<int64_t> vTwo, vThree;
    // Two rings and three rings take different paths in the storage. The order is checked for
    // three alone, since that path builds its answer from ordered sets, while the two-ring path
    // lists nearer triangles first.
    ASSERT_TRUE(s.GetTriangleRings(t, vTwo, 2));
    ASSERT_TRUE(s.GetTriangleRings(t, vThree, 3));
    EXPECT_TRUE(std::is_sorted(vThree.begin(), vThree.end()));
    EXPECT_EQ(0, std::count(vThree.begin(), vThree.end(), t));
    EXPECT_EQ(0, std::count(vTwo.begin(), vTwo.end(), t));
    for (int64_t n : vTwo)
        EXPECT_EQ(1, std::count(vThree.begin(), vThree.end(), n));
    EXPECT_GT(vThree.size(), vTwo.size());
}

// Identifiers that name nothing are refused through the hook, never read
// outside the arrays.
TEST(KxmEpMultiTriangleAccessTest, IdentifiersThatNameNothingFailQuietly)
{
    const QrvGrid z = QrvMakeGrid(3, 3);
    const KxmTriangleSet& s = *z.pzSet;
    // Negative values, a section past the last one, and local indices far beyond the slots that so
    // small a grid fills.
    const int64_t aiBad[] = {-1, KXM_EP_ID_DELETED, s.GetSectionCount() * KXM_EP_SECTION_SIZE + 1,
                             MogEpMakeId(0, 32000), MogEpMakeId(1, 32767)};
    QrvTriangleHookCounter zHook;
    for (int64_t i : aiBad) {
        SCOPED_TRACE(i);
        float af[9];
        // The outputs start with recognisable values, so the checks below can tell a cleared
        // result from one that was left alone.
        int64_t ai[3] = {7, 7, 7};
        std::vector<int64_t> v{99};
        EXPECT_FALSE(s.GetVertexPosition(i, af));
        EXPECT_FALSE(s.GetTrianglePositions(i, af));
        EXPECT_FALSE(s.GetTriangleVertexIds(i, ai, true));
        EXPECT_EQ(0, ai[0]);
        EXPECT_FALSE(s.GetTriangleEdgeIds(i, ai));
        EXPECT_EQ(KXM_EP_ID_DELETED, ai[0]);
        EXPECT_FALSE(s.GetEdgeTriangleIds(i, v));
        EXPECT_TRUE(v.empty());
        EXPECT_FALSE(s.GetVertexStar(i, v, nullptr));
        // Without a primitive to look at, the yes or no queries answer true for boundary and
        // isolated, and the master query hands its argument back.
        EXPECT_TRUE(s.IsBoundaryEdge(i));
        EXPECT_TRUE(s.IsIsolatedVertex(i));
        EXPECT_EQ(i, s.GetRingMasterId(i));
    }
    // Corners are numbered 0 to 2, so 3 is refused although the triangle itself exists.
    EXPECT_FALSE(s.IsEdgeAgainstIdOrder(z.Triangle(0, 0, 0), 3));
    float* pNull = nullptr;
    EXPECT_FALSE(s.GetVertexPosition(z.Vertex(0, 0), pNull));
    // Nine refused calls for each of five identifiers and the two after the loop make 47 refusals.
    // The lower bound leaves room for a change in how often one refusal reports.
    EXPECT_GT(zHook.Calls(), 40);
}

// Triangles of another section are named through the external table.
TEST(KxmEpMultiTriangleAccessTest, ReferencesAcrossSectionsUseTheExternalTable)
{
    const QrvGrid z = QrvMakeGrid(8, 8);
    const KxmTriangleSet& s = *z.pzSet;
    // With a single section no reference could cross, and the test would show nothing.
    ASSERT_GE(s.GetSectionCount(), 2);
    int nCrossing = 0;
    for (int64_t t = s.FirstTriangle(); t < s.GetEndIndex(); t = s.NextTriangle(t)) {
        int64_t aiEdge[3];
        ASSERT_TRUE(s.GetTriangleEdgeIds(t, aiEdge));
        for (int64_t e : aiEdge) {
            std::vector<int64_t> v;
            ASSERT_TRUE(s.GetEdgeTriangleIds(e, v));
            // The edge must name the triangle that led to it, and exactly once.
            EXPECT_EQ(1, std::count(v.begin(), v.end(), t));
            for (int64_t o : v)
                nCrossing += s.SectionOf(o) != s.SectionOf(e) ? 1 : 0;
        }
    }
    // An inner edge is met from both of its triangles, so one crossing reference is counted more
    // than once. Only its being above zero matters.
    EXPECT_GT(nCrossing, 0);
    // Decoding the external reference -5 yields slot 5 of the table.
    KxmEpSection* pzSection = s.GetSection(0);
    // The table is overwritten for the decoding checks and put back at the end, because the edges
    // of the set still refer to its slots.
    const std::vector<int64_t> vSaved = pzSection->m_vExternal;
    pzSection->m_vExternal.assign(101, -1);
    pzSection->m_vExternal[5] = MogEpMakeId(1, 7);
    EXPECT_EQ(MogEpMakeId(1, 7), pzSection->DecodeReference(-5, 0));
    // The marker for no reference has to come back as itself and must not be taken for a table
    // slot.
    EXPECT_EQ(KXM_EP_ID_NONE, pzSection->DecodeReference(static_cast<int16_t>(KXM_EP_ID_NONE), 0));
    pzSection->m_vExternal = vSaved;
}

TEST(KxmEpMultiTriangleAccessTest, VertexCopiesResolveToTheirMaster)
{
    const QrvGrid z = QrvMakeGrid(8, 8);
    const KxmTriangleSet& s = *z.pzSet;
    // A triangle whose corners lie in other sections holds copies.
    int nCopies = 0;
    for (int64_t t = s.FirstTriangle(); t < s.GetEndIndex(); t = s.NextTriangle(t)) {
        int64_t aiRaw[3], aiMaster[3];
        ASSERT_TRUE(s.GetTriangleVertexIds(t, aiRaw, false));
        ASSERT_TRUE(s.GetTriangleVertexIds(t, aiMaster, true));
        for (int k = 0; k < 3; ++k) {
            // A triangle stores its corners as local indices of its own section, so an unresolved
            // corner can never lie in another one.
            EXPECT_EQ(s.SectionOf(t), s.SectionOf(aiRaw[k]));
            EXPECT_EQ(aiMaster[k], s.GetRingMasterId(aiRaw[k]));
            if (aiRaw[k] != aiMaster[k]) {
                ++nCopies;
                // A copy does not count as a vertex of its own, yet its position can be read and
                // equals the master's exactly.
                EXPECT_FALSE(s.IsValidVertex(aiRaw[k]));
                float afCopy[3], afMaster[3];
                ASSERT_TRUE(s.GetVertexPosition(aiRaw[k], afCopy));
                ASSERT_TRUE(s.GetVertexPosition(aiMaster[k], afMaster));
                EXPECT_TRUE(std::equal(afCopy, afCopy + 3, afMaster));
            }
        }
    }
    EXPECT_GT(nCopies, 0);
}

// A ring whose links never reach a master is a corrupt one: resolution stops
// with the hook instead of looping.
TEST(KxmEpMultiTriangleAccessTest, ACyclingRingStopsWithAFailure)
{
    const QrvGrid z = QrvMakeGrid(2, 2);
    KxmTriangleSet& s = *z.pzSet;
    const int64_t a = z.Vertex(0, 0);
    const int64_t b = z.Vertex(2, 2);
    // References straight into the section's vertex array. They hold as long as nothing grows or
    // moves that array before the last line of the test.
    KxmEpSectionVertex& va = s.GetSection(s.SectionOf(a))->m_vVertex[static_cast<size_t>(MogEpLocalOf(a))];
    KxmEpSectionVertex& vb = s.GetSection(s.SectionOf(b))->m_vVertex[static_cast<size_t>(MogEpLocalOf(b))];
    // Both links are positive, so neither record looks like a master, whose link is zero or
    // negative. Following them leads from a to b to a without end.
    va.iLink = b;
    va.iFirst = a;
    vb.iLink = a;
    vb.iFirst = b;
    QrvTriangleHookCounter zHook;
    EXPECT_EQ(KXM_EP_ID_DELETED, s.GetRingMasterIdOf(a));
    std::vector<int64_t> v;
    EXPECT_FALSE(s.GetVertexStar(a, v, nullptr));
    EXPECT_FALSE(s.CheckContent());
    EXPECT_GT(zHook.Calls(), 0);
    // Breaks the cycle again before the set is destroyed.
    va.iLink = vb.iLink = 0;
}

TEST(KxmEpMultiTriangleAccessTest, PooledListsAndTheirOverflow)
{
    KxmEpIdListPool& zPool = KxmEpIdListPool::VertexPool();
    std::vector<std::vector<int64_t>*> vTaken;
    // One more than the pool holds, so the last request cannot be met from the pool even if it was
    // entirely free.
    for (uint32_t i = 0; i < zPool.GetPoolSize() + 1; ++i)
        vTaken.push_back(zPool.Take());
    // Some pooled lists may have been in use already; past the pool size at
    // least one list is a separate one.
    const size_t nSeparate = static_cast<size_t>(
        std::count_if(vTaken.begin(), vTaken.end(), [&](std::vector<int64_t>* p) { return !zPool.IsPooled(p); }));
    EXPECT_GE(nSeparate, 1u);
    vTaken.back()->push_back(5);
    for (std::vector<int64_t>* p : vTaken)
        zPool.GiveBack(p);
    // With all lists given back the pool has a free one again. It must arrive empty and with room
    // for ten entries.
    std::vector<int64_t>* p = zPool.Take();
    EXPECT_TRUE(zPool.IsPooled(p));
    EXPECT_TRUE(p->empty());
    EXPECT_GE(p->capacity(), 10u);
    zPool.GiveBack(p);
}

// The pools count what they hand out: a list given back, pooled or
// separate, leaves the count; a free pooled list given back again does not
// take it lower.
TEST(KxmEpMultiTriangleAccessTest, PoolsCountTheListsTheyHandOut)
{
    for (KxmEpIdListPool* pzPool : {&KxmEpIdListPool::VertexPool(), &KxmEpIdListPool::EdgePool()}) {
        // The pools are shared, and sets elsewhere may hold lists, so all later counts are
        // compared with this one and not with zero.
        const uint64_t n0 = pzPool->GetTakenCount();
        std::vector<std::vector<int64_t>*> vTaken;
        for (uint32_t i = 0; i < pzPool->GetPoolSize() + 1; ++i)
            vTaken.push_back(pzPool->Take());
        EXPECT_EQ(pzPool->GetTakenCount(), n0 + vTaken.size());
        // A null pointer was never handed out and must leave the count as it is.
        pzPool->GiveBack(nullptr);
        EXPECT_EQ(pzPool->GetTakenCount(), n0 + vTaken.size());
        std::vector<int64_t>* pvPooled = nullptr;
        for (std::vector<int64_t>* p : vTaken) {
            pzPool->GiveBack(p);
            if (pzPool->IsPooled(p))
                pvPooled = p;
        }
        EXPECT_EQ(pzPool->GetTakenCount(), n0);
        ASSERT_NE(pvPooled, nullptr);
        // The second return of the same pooled list: its slot is already free, so the count must
        // not fall below the starting value.
        pzPool->GiveBack(pvPooled);
        EXPECT_EQ(pzPool->GetTakenCount(), n0);
    }
}

// A set whose records hold lists gives every one back when it goes, in both
// builds, with more lists than a pool holds, and beside another set that
// keeps its own (the count stays up while that one lives).
TEST(KxmEpMultiTriangleAccessTest, ListsGoBackToTheirPoolsWhenTheSetGoes)
{
    // nFin edges of three triangles each: the edges list their triangles,
    // the ends list their edges.
    auto fnFins = [](int nFin, bool bBulk) {
        std::unique_ptr<KxmTriangleSet> pzSet(new KxmTriangleSet(1));
        KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
        zCreator.SetBulkPath(bBulk);
        for (int k = 0; k < nFin; ++k) {
            // Fins stand three units apart in rows of 200, for example fin 201 at (3, 3). Each
            // reaches at most one unit from its origin, so no two fins touch.
            const float x = static_cast<float>(k % 200) * 3.0f, y = static_cast<float>(k / 200) * 3.0f;
            const float aaf[5][3] = {{x, y, 0}, {x + 1, y, 0}, {x, y + 1, 0}, {x, y - 1, 0}, {x, y, 1}};
            for (const auto& af : aaf)
                EXPECT_TRUE(zCreator.AddVertex(af[0], af[1], af[2], nullptr));
            // Vertices are numbered in the order they were added, five for each fin. The three
            // triangles all use the edge from a to a + 1 and differ in the third corner.
            const int32_t a = 5 * k;
            for (int32_t t = 2; t < 5; ++t)
                EXPECT_TRUE(zCreator.AddTriangle(a, a + 1, a + t, nullptr));
        }
        EXPECT_TRUE(zCreator.Create(pzSet.get(), nullptr, nullptr));
        // One shared edge and two more for each of the three triangles make seven.
        EXPECT_EQ(pzSet->CountEdges(), 7 * int64_t(nFin));
        return pzSet;
    };
    KxmEpIdListPool& zVertexPool = KxmEpIdListPool::VertexPool();
    KxmEpIdListPool& zEdgePool = KxmEpIdListPool::EdgePool();
    const struct {
        const char* acName;
        int nFin;
        bool bBulk;
    } aCase[] = {
        {"a few fins, one pass", 30, true},
        {"a few fins, editing path", 30, false},
        {"more fins than the pools hold, one pass", 16000, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Taken before any set of this case exists. Both counts must be reached again once the
        // block below has ended.
        const uint64_t nVertex0 = zVertexPool.GetTakenCount(), nEdge0 = zEdgePool.GetTakenCount();
        {
            const std::unique_ptr<KxmTriangleSet> pzKept = fnFins(c.nFin, c.bBulk);
            const uint64_t nVertex1 = zVertexPool.GetTakenCount(), nEdge1 = zEdgePool.GetTakenCount();
            // At least one list for the shared edge of each fin, and at least two for its ends.
            // More are allowed.
            EXPECT_GE(nEdge1, nEdge0 + static_cast<uint64_t>(c.nFin));
            EXPECT_GE(nVertex1, nVertex0 + 2 * static_cast<uint64_t>(c.nFin));
            // A second set comes and goes: the kept set's lists stay out.
            fnFins(c.nFin, c.bBulk).reset();
            EXPECT_EQ(zVertexPool.GetTakenCount(), nVertex1);
            EXPECT_EQ(zEdgePool.GetTakenCount(), nEdge1);
            // The kept set is read once more after its twin has gone, which would fail if the two
            // had shared lists.
            EXPECT_TRUE(pzKept->CheckContent());
        }
        EXPECT_EQ(zVertexPool.GetTakenCount(), nVertex0);
        EXPECT_EQ(zEdgePool.GetTakenCount(), nEdge0);
    }
}

} // namespace mox

namespace mox {

TEST(KxmEpMultiTriangleAccessTest, NearestAndSphereQueriesAgreeWithHandComputedAnswers)
{
    QrvGrid z = QrvMakeGrid(6, 6);
    KxmTriangleSet& s = *z.pzSet;
    const float afNear[3] = {2.2f, 3.1f, 0.0f};
    float fDistance = -1.0f;
    int64_t iVertex = -1;
    ASSERT_TRUE(s.FindNearestVertex(afNear, &fDistance, &iVertex));
    EXPECT_EQ(z.Vertex(2, 3), iVertex);
    // The offset to (2, 3) is (0.2, 0.1), so the distance is the root of 0.04 + 0.01, about
    // 0.2236.
    EXPECT_NEAR(std::sqrt(0.05), fDistance, 1e-6);
    // Above the interior of triangle (a, c, d) of quad (1, 1).
    const float afAbove[3] = {1.25f, 1.75f, 1.0f};
    int64_t iTriangle = -1;
    bool bInside = false;
    // Within its quad the point lies at (0.25, 0.75), above the diagonal, hence triangle 1. Its
    // foot is inside that triangle, and the height of 1 is the whole distance.
    ASSERT_TRUE(s.FindNearestTriangle(afAbove, &fDistance, &iTriangle, &bInside));
    EXPECT_EQ(z.Triangle(1, 1, 1), iTriangle);
    EXPECT_TRUE(bInside);
    EXPECT_FLOAT_EQ(1.0f, fDistance);
    // Outside the grid the nearest point is on the boundary.
    const float afOutside[3] = {-1.0f, 0.5f, 0.0f};
    // The nearest point is (0, 0.5), one unit away on the left border. The point does not project
    // into a triangle, so the inside flag is false.
    ASSERT_TRUE(s.FindNearestTriangle(afOutside, &fDistance, &iTriangle, &bInside));
    EXPECT_FALSE(bInside);
    EXPECT_FLOAT_EQ(1.0f, fDistance);

    std::vector<int64_t> v;
    const float afCentre[3] = {2.5f, 2.5f, 0.0f};
    // The four corners of quad (2, 2) are about 0.707 away, just within 0.75. The next vertices
    // are about 1.58 away.
    ASSERT_TRUE(s.FindVerticesInSphere(afCentre, 0.75f, v));
    EXPECT_EQ((std::set<int64_t>{z.Vertex(2, 2), z.Vertex(3, 2), z.Vertex(2, 3), z.Vertex(3, 3)}), AsSet(v));
    // The centre lies on the diagonal shared by both halves of the quad, and the other sides of
    // the quad are 0.5 away.
    ASSERT_TRUE(s.FindTrianglesInSphere(afCentre, 0.1f, v));
    EXPECT_EQ((std::set<int64_t>{z.Triangle(2, 2, 0), z.Triangle(2, 2, 1)}), AsSet(v));
    ASSERT_TRUE(s.FindNearestVertices(afCentre, 4, 4, v));
    EXPECT_EQ(4u, v.size());
    ASSERT_TRUE(s.FindNearestVertices(afNear, 1, 1, v));
    EXPECT_EQ((std::vector<int64_t>{z.Vertex(2, 3)}), v);
    QrvTriangleHookCounter zHook;
    // Refused because the first count exceeds the second, then because 50 is more than the 49
    // vertices of the grid, then for the null point. Each refusal reports exactly once.
    EXPECT_FALSE(s.FindNearestVertices(afNear, 3, 2, v));
    EXPECT_FALSE(s.FindNearestVertices(afNear, 50, 60, v));
    EXPECT_FALSE(s.FindNearestVertex(nullptr, &fDistance, &iVertex));
    EXPECT_EQ(3, zHook.Calls());
}

} // namespace mox
