/*
 * Builds small polygon sets, point elements and polylines with known numbering through the
 * exported functions, then reads them back and compares indices, counts and coordinates exactly.
 * The polygon-set tests share one free-standing default set, created before a test body and
 * deleted after it, while the element tests create theirs under the representation that the base
 * fixture hands out with Rep(). Within a test the order of additions matters, because later calls
 * name earlier items by the number they got: vertices come before polygons, and polygons before
 * groups and inner loops. Out-parameters are often preloaded with marker values, so that a written
 * null or zero can be told from an untouched variable. Refusals are checked through
 * ExpectAllRefused with the name of the function concerned.
 */
#include "vuq_element/element_ops/properties/q3_CreatePolygonRep.h"

#include "vuq_element/element_ops/properties/q3_PolygonRepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "vuq_polygon/KelPolygonVolumeConverter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace mox;
using q3poly::Take;
using q3poly::TakePoints;
using q3poly::Unwritten;
using Points = std::vector<std::array<double, 3>>;
using Indices = std::vector<int64_t>;

namespace
{

// A free-standing default set, deleted with the test.
class Q3PolygonSetTest : public q3poly::PolygonRepFixture
{
protected:
    void SetUp() override
    {
        PolygonRepFixture::SetUp();
        // Mode 2 holds no normal vectors, which is why the tests on this set pass null for the
        // normal indices. A fatal failure here makes gtest skip the test body, so no test runs on
        // a null set.
        ASSERT_EQ(0, q3_CreateDefaultPolygonSet(2, &m_pzSet));
    }
    void TearDown() override
    {
        // EXPECT rather than ASSERT, because a fatal failure would return before the base class
        // has torn down. This also runs after a failed SetUp; the null handle is then left alone
        // and still answers 0.
        EXPECT_EQ(0, q3_DeleteDefaultPolygonSet(&m_pzSet));
        PolygonRepFixture::TearDown();
    }
    // The builder functions take the default-set type and the readers the general polygon-set
    // type, so this cast sits between writing to the set and reading from it.
    KxmPolygonSet* Set() const { return q3_CastDefaultPolygonSetToPolygonSet(m_pzSet); }
    // Returns the new vertex's number, counted from 1. The 0 that i starts with is no valid index,
    // so it marks a failed addition. ASSERT_EQ can't be used here because it needs a function
    // returning void.
    int64_t Vertex(double x, double y, double z)
    {
        const double ad[3] = {x, y, z};
        int64_t i = 0;
        EXPECT_EQ(0, q3_AddDefaultPolygonSetVertex(m_pzSet, ad, &i));
        return i;
    }
    // Works for the listing functions that take only a set, a count and an array. If the call
    // fails, n and ai keep 0 and null, so the result is an empty list next to the reported
    // failure.
    Indices All(int (*fn)(KxmPolygonSet*, uint64_t*, int64_t**))
    {
        uint64_t n = 0;
        int64_t* ai = nullptr;
        EXPECT_EQ(0, fn(Set(), &n, &ai));
        return Take(ai, n);
    }

    // Must start as null, so that TearDown has a handle it may pass on even when creation failed.
    KxmDefaultPolygonSet* m_pzSet = nullptr;
};

TEST_F(Q3PolygonSetTest, AnEmptySetListsNothing)
{
    // The functions share one signature, so the braced list deduces to function pointers and a
    // single loop covers them.
    for (auto fn : {q3_GetPolygonSetAllVertexIndex, q3_GetPolygonSetAllVectorIndex, q3_GetPolygonSetAllParameterIndex,
                    q3_GetPolygonSetAllPolygonIndex, q3_GetPolygonSetAllPolygonGroupIndex,
                    q3_GetPolygonSetAllTriFanIndex, q3_GetPolygonSetAllTriStripIndex}) {
        // Neither 7 nor the marker pointer is a right answer, so the test passes only if both are
        // overwritten, the array with null.
        uint64_t n = 7;
        int64_t* ai = Unwritten<int64_t>();
        ASSERT_EQ(0, fn(Set(), &n, &ai));
        EXPECT_EQ(0u, n);
        EXPECT_EQ(nullptr, ai);
    }
}

// Built through the interface, read back through it: the indices number
// each kind from 1 and the values come back as given.
TEST_F(Q3PolygonSetTest, WhatIsAddedReadsBack)
{
    EXPECT_EQ(1, Vertex(0, 0, 0));
    EXPECT_EQ(2, Vertex(4, 0, 0));
    // The height of 0.5 sets this corner apart from the flat ones when its coordinates are read
    // back below.
    EXPECT_EQ(3, Vertex(4, 4, 0.5));
    EXPECT_EQ(4, Vertex(0, 4, 0));
    EXPECT_EQ(5, Vertex(1, 1, 0));
    EXPECT_EQ(6, Vertex(2, 1, 0));
    EXPECT_EQ(7, Vertex(1, 2, 0));
    const int64_t aiOuter[] = {1, 2, 3, 4};
    // The hole runs 5, 7, 6, clockwise against the counterclockwise outer loop. As the order is
    // not ascending, it also shows whether vertex indices are returned as given or sorted.
    const int64_t aiHole[] = {5, 7, 6};
    const int64_t aiTriangle[] = {2, 3, 6};
    int64_t iPolygon = 0, iLoop = 0, iGroup = 0;
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(m_pzSet, 4, aiOuter, nullptr, &iPolygon));
    EXPECT_EQ(1, iPolygon);
    // An inner loop has no polygon argument: it joins the polygon added last, so this call must
    // come before the triangle is added.
    ASSERT_EQ(0, q3_AddDefaultPolygonSetInnerLoopToLastPolygon(m_pzSet, 3, aiHole, nullptr, &iLoop));
    // The outer loop made with the polygon is loop 1, so the first hole is loop 2. Numbering goes
    // on through the set: the triangle's only loop is 3, as used further down.
    EXPECT_EQ(2, iLoop);
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon2(m_pzSet, 3, aiTriangle, nullptr, nullptr, &iPolygon));
    EXPECT_EQ(2, iPolygon);
    // Given in descending order, so that the later read proves the group keeps its members in the
    // caller's order.
    const int64_t aiGroup[] = {2, 1};
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygonGroup(m_pzSet, 2, aiGroup, &iGroup));
    EXPECT_EQ(1, iGroup);

    EXPECT_EQ((Indices{1, 2, 3, 4, 5, 6, 7}), All(q3_GetPolygonSetAllVertexIndex));
    EXPECT_EQ((Indices{1, 2}), All(q3_GetPolygonSetAllPolygonIndex));
    EXPECT_EQ((Indices{1}), All(q3_GetPolygonSetAllPolygonGroupIndex));
    double ad[3] = {};
    ASSERT_EQ(0, q3_GetPolygonSetVertexCoord(Set(), 3, ad));
    EXPECT_EQ((std::array<double, 3>{4, 4, 0.5}), (std::array<double, 3>{ad[0], ad[1], ad[2]}));

    uint64_t n = 0;
    int64_t* ai = nullptr;
    ASSERT_EQ(0, q3_GetPolygonSetAllLoopIndexInPolygon(Set(), 1, &n, &ai));
    EXPECT_EQ((Indices{1, 2}), Take(ai, n));
    ASSERT_EQ(0, q3_GetPolygonSetAllTVertexIndexInLoop(Set(), 1, 2, &n, &ai));
    const Indices viHole = Take(ai, n);
    // T-vertices are numbered through the whole set in the order of addition: 1 to 4 for the outer
    // loop, 5 to 7 for the hole and 8 to 10 for the triangle.
    EXPECT_EQ((Indices{5, 6, 7}), viHole);
    Indices viVertex;
    for (int64_t iT : viHole) {
        int64_t iV = 0;
        ASSERT_EQ(0, q3_GetPolygonSetTVertexVertexIndex(Set(), 1, 2, iT, &iV));
        viVertex.push_back(iV);
    }
    // T-vertices 5, 6, 7 lead to vertices 5, 7, 6. The two numberings agree on the first corner
    // only, so mixing them up would show here.
    EXPECT_EQ((Indices{5, 7, 6}), viVertex);
    ASSERT_EQ(0, q3_GetPolygonSetAllPolygonIndexInPolygonGroup(Set(), 1, &n, &ai));
    EXPECT_EQ((Indices{2, 1}), Take(ai, n));

    // The caller's own arrays get at most n entries.
    int64_t aiLoop[3] = {-1, -1, -1};
    ASSERT_EQ(0, q3_GetPolygonSetNLoopIndexInPolygon(Set(), 1, 1, aiLoop));
    // Polygon 1 has two loops but room was stated for one, so only the outer loop is written and
    // the other entries keep -1.
    EXPECT_EQ((Indices{1, -1, -1}), Indices(aiLoop, aiLoop + 3));
    int64_t aiT[4] = {-1, -1, -1, -1};
    ASSERT_EQ(0, q3_GetPolygonSetNTVertexIndexInLoop(Set(), 2, 3, 4, aiT));
    // Four entries were offered for the triangle's three corners. The fourth stays -1 and the call
    // still succeeds, so a caller can't tell from the answer how many entries were filled.
    EXPECT_EQ((Indices{8, 9, 10, -1}), Indices(aiT, aiT + 4));

    // Count alone.
    ASSERT_EQ(0, q3_GetPolygonSetAllVertexIndex(Set(), &n, nullptr));
    EXPECT_EQ(7u, n);
    // No vectors in mode 2.
    int64_t iNormal = 0;
    EXPECT_EQ(99, q3_GetPolygonSetTVertexNormalVectorIndex(Set(), 1, 1, 1, &iNormal));
}

TEST_F(Q3PolygonSetTest, VectorsAndParametersFollowTheModes)
{
    KxmPolygonVolume* pzVolume = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepVolume(Rep(), &pzVolume));
    KxmDefaultPolygonSet* pzSet = nullptr;
    // Normal mode 0 asks for a vector index per t-vertex, uv mode 1 ties parameters to vertices.
    // The mode pair decides which index arrays the polygon calls below must get. This set belongs
    // to the volume, so the test doesn't delete it.
    ASSERT_EQ(0, q3_InitializePolygonVolumeByDefaultPolygonSet(pzVolume, 0, 1, &pzSet));
    const double aadPoint[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const double aadUv[3][2] = {{0, 0}, {0.5, 0}, {0, 0.25}};
    const double adUp[3] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, q3_AddDefaultPolygonSetVertex(pzSet, aadPoint[i], nullptr));
        // One parameter is added for each vertex in the same order, so parameter k belongs to
        // vertex k without an index list.
        ASSERT_EQ(0, q3_AddDefaultPolygonSetParameter(pzSet, aadUv[i], nullptr));
    }
    int64_t iVector = 0;
    ASSERT_EQ(0, q3_AddDefaultPolygonSetVector(pzSet, adUp, &iVector));
    const int64_t aiVertex[] = {1, 2, 3};
    // The three corners share vector 1, the only one in the set.
    const int64_t aiNormal[] = {1, 1, 1};
    // Per t-vertex normals are required.
    EXPECT_EQ(99, q3_AddDefaultPolygonSetPolygon2(pzSet, 3, aiVertex, nullptr, nullptr, nullptr));
    // The null parameter list is accepted because uv mode 1 takes the parameters from the
    // vertices. The refused call before it left no polygon behind, so this one is number 1, as the
    // reads below expect.
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon2(pzSet, 3, aiVertex, aiNormal, nullptr, nullptr));
    KxmPolygonSet* pzAsSet = q3_CastDefaultPolygonSetToPolygonSet(pzSet);
    int64_t i = 0;
    ASSERT_EQ(0, q3_GetPolygonSetTVertexNormalVectorIndex(pzAsSet, 1, 1, 2, &i));
    EXPECT_EQ(1, i);
    // Per vertex: the t-vertex's parameter is its vertex's.
    ASSERT_EQ(0, q3_GetPolygonSetTVertexUvParameterIndex(pzAsSet, 1, 1, 3, &i));
    // T-vertex 3 stands on vertex 3, which leads to parameter 3.
    EXPECT_EQ(3, i);
    double ad[3] = {9, 9, 9};
    ASSERT_EQ(0, q3_GetPolygonSetParameter(pzAsSet, 2, ad));
    EXPECT_EQ(0.5, ad[0]);
    EXPECT_EQ(0, ad[1]);
    EXPECT_EQ(9, ad[2]) << "a uv parameter is two doubles";
    ASSERT_EQ(0, q3_GetPolygonSetVector(pzAsSet, 1, ad));
    EXPECT_EQ(1, ad[2]);

    // Per-vertex normals from the polygons around each vertex.
    ASSERT_EQ(0, q3_ForceDefaultPolygonSetVertexNormalVectorMode(1e-12, pzSet));
    int32_t iMode = -1;
    ASSERT_EQ(0, q3_GetPolygonSetNormalVectorMode(pzAsSet, &iMode));
    // Changing the mode rewrites the set in place, so pzAsSet stays usable and reports the new
    // mode. The second call then takes the same set back to mode 0.
    EXPECT_EQ(1, iMode);
    ASSERT_EQ(0, q3_ForceDefaultPolygonSetTVertexNormalVectorMode(1e-12, pzSet));
    ASSERT_EQ(0, q3_GetPolygonSetNormalVectorMode(pzAsSet, &iMode));
    EXPECT_EQ(0, iMode);
    q3test::ExpectAllRefused(
        "q3_ForceDefaultPolygonSetVertexNormalVectorMode",
        {{"null set", [] { return q3_ForceDefaultPolygonSetVertexNormalVectorMode(1e-12, nullptr); }}});
    q3test::ExpectAllRefused(
        "q3_ForceDefaultPolygonSetTVertexNormalVectorMode",
        {{"null set", [] { return q3_ForceDefaultPolygonSetTVertexNormalVectorMode(1e-12, nullptr); }}});
}

TEST_F(Q3PolygonSetTest, FansAndStripsComeBackInTheOrderTheyWereAdded)
{
    // The vertices zigzag between y = 0 and y = 1, so consecutive ones never lie on one line and
    // suit a strip.
    for (int i = 0; i < 6; ++i)
        Vertex(i, i % 2, 0);
    const int64_t aiFan[] = {1, 2, 3, 4};
    const int64_t aiStrip[] = {3, 4, 5, 6};
    int64_t iFan = 0, iStrip = 0;
    // The count is in triangles, not corners: 2 triangles need 2 + 2 = 4 vertex indices. Passing 4
    // here would make the function expect 6.
    ASSERT_EQ(0, q3_AddDefaultPolygonSetTriFan(m_pzSet, 2, aiFan, nullptr, &iFan));
    ASSERT_EQ(0, q3_AddDefaultPolygonSetTriStrip(m_pzSet, 2, aiStrip, nullptr, &iStrip));
    EXPECT_EQ(1, iFan);
    // Fans and strips have no numbering of their own; they are named by their head triangle's
    // polygon index. The fan made polygons 1 and 2, so the strip starts at 3.
    EXPECT_EQ(3, iStrip);
    EXPECT_EQ((Indices{1}), All(q3_GetPolygonSetAllTriFanIndex));
    EXPECT_EQ((Indices{3}), All(q3_GetPolygonSetAllTriStripIndex));

    uint64_t n = 0;
    int64_t* aiVertex = Unwritten<int64_t>();
    ASSERT_EQ(0, q3_GetPolygonSetTriFan(Set(), iFan, &n, nullptr, nullptr));
    EXPECT_EQ(4u, n);
    ASSERT_EQ(0, q3_GetPolygonSetTriFan(Set(), iFan, &n, &aiVertex, nullptr));
    EXPECT_EQ((Indices{1, 2, 3, 4}), Take(aiVertex, n));
    ASSERT_EQ(0, q3_GetPolygonSetTriStrip(Set(), iStrip, &n, &aiVertex, nullptr));
    EXPECT_EQ((Indices{3, 4, 5, 6}), Take(aiVertex, n));
    // A polygon that heads no fan.
    ASSERT_EQ(0, q3_GetPolygonSetTriFan(Set(), 2, &n, &aiVertex, nullptr));
    // Polygon 2 is in the fan but is its second triangle. Asking for it is no failure: the answer
    // is 0 with a count of 0 and a null array.
    EXPECT_EQ(0u, n);
    EXPECT_EQ(nullptr, aiVertex);

    int64_t* aiPolygon = nullptr;
    ASSERT_EQ(0, q3_GetPolygonSetTriFanPolygon(Set(), iFan, &n, &aiPolygon));
    EXPECT_EQ((Indices{1, 2}), Take(aiPolygon, n));
    ASSERT_EQ(0, q3_GetPolygonSetTriStripPolygon(Set(), iStrip, &n, &aiPolygon));
    EXPECT_EQ((Indices{3, 4}), Take(aiPolygon, n));

    struct Case {
        int32_t iFlags;
        Indices vi;
    };
    // With fan polygons 1 and 2 and strip polygons 3 and 4, flag 2 leaves the fan's and flag 4 the
    // strip's. The flags combine, so 6 leaves nothing.
    for (const Case& z : {Case{0, {1, 2, 3, 4}}, Case{2, {1, 2}}, Case{4, {3, 4}}, Case{6, {}}}) {
        ASSERT_EQ(0, q3_GetPolygonSetAllExclusivePolygonIndex(Set(), z.iFlags, &n, &aiPolygon));
        EXPECT_EQ(z.vi, Take(aiPolygon, n)) << "flags " << z.iFlags;
    }
    EXPECT_EQ(All(q3_GetPolygonSetAllPolygonIndex), (Indices{1, 2, 3, 4}));
}

TEST_F(Q3PolygonSetTest, NoSetHoldsKeyedData)
{
    // Gives the vertex queries below a valid index 1, so that their -1 is due to the missing key.
    Vertex(0, 0, 0);
    int32_t iKey = 0, nSize = 0;
    char acData[16] = {};
    EXPECT_EQ(-1, q3_GetPolygonSetPolygonDataKey(Set(), "color", &iKey, &nSize));
    EXPECT_EQ(-1, q3_GetPolygonSetVertexDataKey(Set(), "color", &iKey, &nSize));
    // The set has no polygon 1 either, yet the answer is -1 and not 99.
    EXPECT_EQ(-1, q3_GetPolygonSetPolygonData(Set(), 1, 0, acData));
    EXPECT_EQ(-1, q3_GetPolygonSetVertexData(Set(), 1, 0, acData));
    // A mesh set answers the same way, so a caller need not know which kind of set it holds before
    // asking for a key.
    KxmMeshNPolygonSet zMesh(2);
    EXPECT_EQ(-1, q3_GetPolygonSetVertexDataKey(&zMesh, "color", &iKey, &nSize));
    // Null arguments give 99, which keeps a wrong call apart from the -1 of an absent key.
    q3test::ExpectAllRefused(
        "q3_GetPolygonSetPolygonDataKey",
        {{"null key", [&] { return q3_GetPolygonSetPolygonDataKey(Set(), nullptr, &iKey, &nSize); }},
         {"null size", [&] { return q3_GetPolygonSetPolygonDataKey(Set(), "c", &iKey, nullptr); }}});
    q3test::ExpectAllRefused("q3_GetPolygonSetVertexData",
                             {{"null data", [&] { return q3_GetPolygonSetVertexData(Set(), 1, 0, nullptr); }}});
}

// Two loops: the square 1 2 3 4 and the triangle 5 6 7.
TEST_F(Q3PolygonSetTest, FreeEdgeLoopsAreHandedOutFlat)
{
    // The points (0,0), (1,1), (2,4) and so on lie on a parabola, where no three are in line, so
    // no polygon here is degenerate.
    for (int i = 0; i < 7; ++i)
        Vertex(i, i * i, 0);
    const int64_t aiSquare[] = {1, 2, 3, 4};
    const int64_t aiTriangle[] = {5, 6, 7};
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(m_pzSet, 4, aiSquare, nullptr, nullptr));
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(m_pzSet, 3, aiTriangle, nullptr, nullptr));

    uint64_t nLoop = 0;
    uint64_t* anVertex = nullptr;
    int64_t* aiVertex = nullptr;
    ASSERT_EQ(0, q3_GetPolygonSetAllFreeEdgeLoops(Set(), 0, &nLoop, &anVertex, &aiVertex));
    EXPECT_EQ(2u, nLoop);
    EXPECT_EQ((std::vector<uint64_t>{4, 3}), Take(anVertex, nLoop));
    // The 7 comes from the counts, 4 + 3. Entries 0 to 3 are the square and entries 4 to 6 the
    // triangle; the index array itself carries no separators.
    EXPECT_EQ((Indices{1, 2, 3, 4, 5, 6, 7}), Take(aiVertex, 7));
    // Without the count array the index array is not made.
    aiVertex = Unwritten<int64_t>();
    ASSERT_EQ(0, q3_GetPolygonSetAllFreeEdgeLoops(Set(), 0, &nLoop, nullptr, &aiVertex));
    EXPECT_EQ(2u, nLoop);
    EXPECT_EQ(Unwritten<int64_t>(), aiVertex);

    // The closed chains of sequences list their start at both ends.
    uint64_t nSeq = 0;
    int32_t bNonManifold = -1;
    ASSERT_EQ(0, q3_GetPolygonSetAllFreeEdgeSequences(Set(), &nSeq, &anVertex, &aiVertex, &bNonManifold));
    EXPECT_EQ(2u, nSeq);
    EXPECT_EQ(0, bNonManifold);
    const std::vector<uint64_t> vn = Take(anVertex, nSeq);
    // Each closed chain counts its start twice, so the square gives 4 + 1 = 5 and the triangle 3 +
    // 1 = 4, nine indices in all.
    EXPECT_EQ((std::vector<uint64_t>{5, 4}), vn);
    const Indices vi = Take(aiVertex, 9);
    // Must be fatal, since the checks below index up to vi[8]. They look only at both ends of each
    // chain, at 0 and 4 and at 5 and 8, and leave the order between them open.
    ASSERT_EQ(9u, vi.size());
    EXPECT_EQ(1, vi[0]);
    EXPECT_EQ(1, vi[4]);
    EXPECT_EQ(5, vi[5]);
    EXPECT_EQ(5, vi[8]);
}

TEST_F(Q3PolygonSetTest, FreeEdgesThatFormNoAnswerGive10AndHandNothingOut)
{
    for (int i = 0; i < 5; ++i)
        Vertex(i, i * i, 1);
    // Both run 1 to 2: inconsistent directions.
    const int64_t aiFirst[] = {1, 2, 3};
    const int64_t aiSecond[] = {1, 2, 4};
    // Runs the shared edge the other way and is added only after the loop query, so that query
    // sees two polygons on the edge and the sequence query three.
    const int64_t aiThird[] = {2, 1, 5};
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(m_pzSet, 3, aiFirst, nullptr, nullptr));
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(m_pzSet, 3, aiSecond, nullptr, nullptr));
    uint64_t nLoop = 77;
    uint64_t* anVertex = Unwritten<uint64_t>();
    int64_t* aiVertex = Unwritten<int64_t>();
    EXPECT_EQ(10, q3_GetPolygonSetAllFreeEdgeLoops(Set(), 0, &nLoop, &anVertex, &aiVertex));
    // On 10 the out-parameters keep their old values, so a caller must test the answer before
    // using or freeing them.
    EXPECT_EQ(77u, nLoop);
    EXPECT_EQ(Unwritten<uint64_t>(), anVertex);
    EXPECT_EQ(Unwritten<int64_t>(), aiVertex);

    // A third polygon on the edge 1 2 is reported, not refused.
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(m_pzSet, 3, aiThird, nullptr, nullptr));
    uint64_t nSeq = 0;
    int32_t bNonManifold = 0;
    ASSERT_EQ(0, q3_GetPolygonSetAllFreeEdgeSequences(Set(), &nSeq, nullptr, nullptr, &bNonManifold));
    // The flag is set although both arrays were declined, so a caller can test for such edges with
    // the count and flag alone.
    EXPECT_EQ(1, bNonManifold);
    q3test::ExpectAllRefused(
        "q3_GetPolygonSetAllFreeEdgeSequences",
        {{"null flag", [&] { return q3_GetPolygonSetAllFreeEdgeSequences(Set(), &nSeq, nullptr, nullptr, nullptr); }},
         {"null count",
          [&] { return q3_GetPolygonSetAllFreeEdgeSequences(Set(), nullptr, nullptr, nullptr, &bNonManifold); }}});
}

// The same lists of a mesh set, through the same functions.
TEST_F(Q3PolygonSetTest, AMeshSetIsReadLikeADefaultSet)
{
    KxmPolygonVolume* pzVolume = SquareAndTriangle();
    vuq::KelPolygonVolumeConverter().ConvertDefaultPolygonSetToMeshNPolygonSet(KxmSmartPtr<KxmPolygonVolume>(pzVolume));
    KxmPolygonSet* pzMesh = nullptr;
    ASSERT_EQ(0, q3_GetPolygonVolumePolygonSet(pzVolume, &pzMesh));
    // Proves that the conversion took place; without it, the reads below could pass on an
    // unconverted default set. The set is fetched after the conversion for the same reason. A null
    // set fails here too.
    ASSERT_NE(nullptr, dynamic_cast<KxmMeshNPolygonSet*>(pzMesh));
    uint64_t n = 0;
    int64_t* ai = nullptr;
    ASSERT_EQ(0, q3_GetPolygonSetAllPolygonIndex(pzMesh, &n, &ai));
    EXPECT_EQ((Indices{1, 2}), Take(ai, n));
    ASSERT_EQ(0, q3_GetPolygonSetAllVertexIndex(pzMesh, &n, &ai));
    EXPECT_EQ((Indices{1, 2, 3, 4, 5}), Take(ai, n));
    double ad[3] = {};
    ASSERT_EQ(0, q3_GetPolygonSetVertexCoord(pzMesh, 5, ad));
    EXPECT_EQ(2, ad[0]);
    EXPECT_EQ(0.5, ad[1]);
}

TEST_F(Q3PolygonSetTest, BadArgumentsAreRefused)
{
    // The only vertex in the set. It makes index 2 the first one past the end, and of the entries
    // in aiBad only 1 names an existing vertex.
    Vertex(0, 0, 0);
    uint64_t n = 0;
    int64_t* ai = nullptr;
    int64_t i = 0;
    int32_t iValue = 0;
    double ad[3] = {};
    const int64_t aiBad[] = {1, 2, 9};
    KxmDefaultPolygonSet* pzNone = nullptr;
    q3test::ExpectAllRefused("q3_GetPolygonSetAllVertexIndex",
                             {{"null set", [&] { return q3_GetPolygonSetAllVertexIndex(nullptr, &n, &ai); }},
                              {"null count", [&] { return q3_GetPolygonSetAllVertexIndex(Set(), nullptr, &ai); }}});
    {
        // For this function the log must hold the check text with the parameter's name and a
        // record under the helper's name, so renaming either breaks the test.
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_GetPolygonSetAllPolygonIndex(nullptr, &n, nullptr));
        EXPECT_TRUE(zLog.Raised("pzElem != 0"));
        EXPECT_TRUE(zLog.HasName("st_GetPolygonSetAllIndex"));
    }
    q3test::ExpectAllRefused("q3_GetPolygonSetVertexCoord",
                             {{"index 0", [&] { return q3_GetPolygonSetVertexCoord(Set(), 0, ad); }},
                              {"index 2 of 1", [&] { return q3_GetPolygonSetVertexCoord(Set(), 2, ad); }},
                              {"null point", [&] { return q3_GetPolygonSetVertexCoord(Set(), 1, nullptr); }},
                              {"null set", [&] { return q3_GetPolygonSetVertexCoord(nullptr, 1, ad); }}});
    q3test::ExpectAllRefused("q3_GetPolygonSetDataType",
                             {{"null out", [&] { return q3_GetPolygonSetDataType(Set(), nullptr); }},
                              {"null set", [&] { return q3_GetPolygonSetDataType(nullptr, &iValue); }}});
    q3test::ExpectAllRefused(
        "q3_GetPolygonSetTVertexVertexIndex",
        {{"no polygon", [&] { return q3_GetPolygonSetTVertexVertexIndex(Set(), 1, 1, 1, &i); }},
         {"null out", [&] { return q3_GetPolygonSetTVertexVertexIndex(Set(), 1, 1, 1, nullptr); }}});
    q3test::ExpectAllRefused(
        "q3_GetPolygonSetAllLoopIndexInPolygon",
        {{"no polygon", [&] { return q3_GetPolygonSetAllLoopIndexInPolygon(Set(), 1, &n, &ai); }}});
    q3test::ExpectAllRefused(
        "q3_GetPolygonSetAllPolygonIndexInPolygonGroup",
        {{"no group", [&] { return q3_GetPolygonSetAllPolygonIndexInPolygonGroup(Set(), 1, &n, &ai); }}});
    // The largest count, 2^64 - 1, doesn't fit the signed 64-bit indices and would turn into -1 if
    // cast. It has to be refused before the array is read, as aiBad has only three entries.
    q3test::ExpectAllRefused(
        "q3_AddDefaultPolygonSetPolygon",
        {{"vertex 9", [&] { return q3_AddDefaultPolygonSetPolygon(m_pzSet, 3, aiBad, nullptr, &i); }},
         {"no vertices", [&] { return q3_AddDefaultPolygonSetPolygon(m_pzSet, 3, nullptr, nullptr, &i); }},
         {"null set", [&] { return q3_AddDefaultPolygonSetPolygon(pzNone, 3, aiBad, nullptr, &i); }},
         {"count above int64",
          [&] { return q3_AddDefaultPolygonSetPolygon(m_pzSet, ~uint64_t(0), aiBad, nullptr, &i); }}});
    q3test::ExpectAllRefused("q3_AddDefaultPolygonSetInnerLoopToLastPolygon",
                             {{"no polygon", [&] {
                                   return q3_AddDefaultPolygonSetInnerLoopToLastPolygon(m_pzSet, 1, aiBad, nullptr, &i);
                               }}});
    q3test::ExpectAllRefused(
        "q3_AddDefaultPolygonSetPolygonGroup",
        {{"polygon 1 of 0", [&] { return q3_AddDefaultPolygonSetPolygonGroup(m_pzSet, 1, aiBad, &i); }}});
    q3test::ExpectAllRefused(
        "q3_AddDefaultPolygonSetTriFan",
        {{"no triangle", [&] { return q3_AddDefaultPolygonSetTriFan(m_pzSet, 0, aiBad, nullptr, &i); }},
         {"corner 9", [&] { return q3_AddDefaultPolygonSetTriFan(m_pzSet, 1, aiBad, nullptr, &i); }}});
    q3test::ExpectAllRefused(
        "q3_AddDefaultPolygonSetTriStrip",
        {{"corner 9", [&] { return q3_AddDefaultPolygonSetTriStrip(m_pzSet, 1, aiBad, nullptr, &i); }}});
    q3test::ExpectAllRefused("q3_GetPolygonSetVector",
                             {{"index 0", [&] { return q3_GetPolygonSetVector(Set(), 0, ad); }}});
    q3test::ExpectAllRefused("q3_GetPolygonSetParameter",
                             {{"index 0", [&] { return q3_GetPolygonSetParameter(Set(), 0, ad); }}});
    q3test::ExpectAllRefused("q3_AddDefaultPolygonSetVertex",
                             {{"null point", [&] { return q3_AddDefaultPolygonSetVertex(m_pzSet, nullptr, &i); }},
                              {"null set", [&] { return q3_AddDefaultPolygonSetVertex(pzNone, ad, &i); }}});
    // Nothing of the failed additions stayed: no half-made polygon that a
    // later inner loop or group could take.
    EXPECT_EQ(0u, All(q3_GetPolygonSetAllPolygonIndex).size());
    // The one left is the vertex added at the start; the refused null point added none.
    EXPECT_EQ(1u, All(q3_GetPolygonSetAllVertexIndex).size());
}

// ---- Point and polyline elements ----

class Q3PolylineTest : public q3poly::PolygonRepFixture
{
};

TEST_F(Q3PolylineTest, PointsComeBackInTheirOrder)
{
    KxmMultiPoint* pzPoints = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPointElement(Rep(), &pzPoints));
    uint64_t n = 9;
    double* ad = Unwritten<double>();
    ASSERT_EQ(0, q3_GetPointElementAllPoint(pzPoints, &n, &ad));
    EXPECT_EQ(0u, n);
    EXPECT_EQ(nullptr, ad);
    // The tiny 1e-300 would become 0 if a coordinate passed through a float, so exact equality
    // proves that doubles are kept throughout.
    const Points vPoint = {{1, 2, 3}, {-4, 0.5, 1e-300}};
    for (const auto& p : vPoint)
        ASSERT_EQ(0, q3_AddPointElementPoint(pzPoints, p.data()));
    ASSERT_EQ(0, q3_GetPointElementAllPoint(pzPoints, &n, &ad));
    // The count is in points: n is 2 here while the array holds 6 doubles.
    EXPECT_EQ(vPoint, TakePoints(ad, n));
    q3test::ExpectAllRefused("q3_AddPointElementPoint",
                             {{"null point", [&] { return q3_AddPointElementPoint(pzPoints, nullptr); }},
                              {"null element", [&] { return q3_AddPointElementPoint(nullptr, vPoint[0].data()); }}});
    q3test::ExpectAllRefused("q3_GetPointElementAllPoint",
                             {{"null count", [&] { return q3_GetPointElementAllPoint(pzPoints, nullptr, &ad); }}});
}

TEST_F(Q3PolylineTest, APointArrayElementOwnsARunOfPointsPerPolyline)
{
    KxmMultiPolyline* pzLines = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPolylineElement(Rep(), KXM_POLYLINE_SET_TYPE_POINT_ARRAY, &pzLines));
    const Points vFirst = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    const Points vSecond = {{5, 5, 5}, {6, 5, 5}};
    int64_t i = 0;
    for (const Points* pv : {&vFirst, &vSecond}) {
        // The polyline must exist before its points, because each point joins the polyline added
        // last.
        ASSERT_EQ(0, q3_AddPolylineElementPolyline(pzLines, &i));
        for (const auto& p : *pv)
            ASSERT_EQ(0, q3_AddPolylineElementVertexForLastPolyline(pzLines, p.data(), nullptr));
    }
    // Still 2 after the inner loop, since the vertex calls pass null for the index and leave i to
    // the polyline numbering.
    EXPECT_EQ(2, i);
    int32_t eType = -1;
    ASSERT_EQ(0, q3_GetPolylineElementPolylineSetType(pzLines, &eType));
    EXPECT_EQ(0, eType);
    uint64_t n = 0;
    int64_t* ai = nullptr;
    ASSERT_EQ(0, q3_GetPolylineElementAllPolylineIndex(pzLines, &n, &ai));
    EXPECT_EQ((Indices{1, 2}), Take(ai, n));
    ASSERT_EQ(0, q3_GetPolylineElementAllVertexIndex(pzLines, &n, &ai));
    EXPECT_EQ((Indices{1, 2, 3, 4, 5}), Take(ai, n));
    ASSERT_EQ(0, q3_GetPolylineElementAllVertexIndexInPolyline(pzLines, 2, &n, &ai));
    // Vertices are numbered through the element, not per polyline: the first line takes 1 to 3, so
    // the second has 4 and 5.
    EXPECT_EQ((Indices{4, 5}), Take(ai, n));
    double* ad = nullptr;
    ASSERT_EQ(0, q3_GetPolylineElementAllCoordInPolyline(pzLines, 2, &n, &ad));
    EXPECT_EQ(vSecond, TakePoints(ad, n));
    ASSERT_EQ(0, q3_GetPolylineElementAllCoordInPolyline(pzLines, 1, &n, nullptr));
    EXPECT_EQ(3u, n);
    double adPoint[3] = {};
    ASSERT_EQ(0, q3_GetPolylineElementVertexCoord(pzLines, 5, adPoint));
    EXPECT_EQ(6, adPoint[0]);

    // The element type decides how vertices may be added. A point array refuses the shared-pool
    // calls, an index array the call that adds a point straight to the last line.
    q3test::ExpectAllRefused("q3_AddPolylineElementVertex",
                             {{"type 0", [&] { return q3_AddPolylineElementVertex(pzLines, adPoint, &i); }}});
    q3test::ExpectAllRefused("q3_AddPolylineElementVertexIndexForLastPolyline",
                             {{"type 0", [&] { return q3_AddPolylineElementVertexIndexForLastPolyline(pzLines, 1); }}});
    q3test::ExpectAllRefused(
        "q3_GetPolylineElementAllVertexIndexInPolyline",
        {{"polyline 0", [&] { return q3_GetPolylineElementAllVertexIndexInPolyline(pzLines, 0, &n, &ai); }},
         {"polyline 3 of 2", [&] { return q3_GetPolylineElementAllVertexIndexInPolyline(pzLines, 3, &n, &ai); }}});
    q3test::ExpectAllRefused(
        "q3_GetPolylineElementAllCoordInPolyline",
        {{"polyline 0", [&] { return q3_GetPolylineElementAllCoordInPolyline(pzLines, 0, &n, &ad); }},
         {"null count", [&] { return q3_GetPolylineElementAllCoordInPolyline(pzLines, 1, nullptr, &ad); }}});
    // Vertex 0 is the array's placeholder, 6 one past the last.
    q3test::ExpectAllRefused("q3_GetPolylineElementVertexCoord",
                             {{"vertex 0", [&] { return q3_GetPolylineElementVertexCoord(pzLines, 0, adPoint); }},
                              {"vertex 6 of 5", [&] { return q3_GetPolylineElementVertexCoord(pzLines, 6, adPoint); }},
                              {"null point", [&] { return q3_GetPolylineElementVertexCoord(pzLines, 1, nullptr); }}});
    // Asked again after the refusals: the count is still 5, so the refused additions left no
    // vertex behind.
    ASSERT_EQ(0, q3_GetPolylineElementAllVertexIndex(pzLines, &n, nullptr));
    EXPECT_EQ(5u, n);
}

TEST_F(Q3PolylineTest, AnIndexArrayElementSharesItsVertices)
{
    KxmMultiPolyline* pzLines = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPolylineElement(Rep(), KXM_POLYLINE_SET_TYPE_INDEX_ARRAY, &pzLines));
    const Points vPool = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    int64_t i = 0;
    // Fills the shared pool first; the polylines below refer to its vertices by number and add no
    // points of their own.
    for (const auto& p : vPool)
        ASSERT_EQ(0, q3_AddPolylineElementVertex(pzLines, p.data(), &i));
    EXPECT_EQ(4, i);
    ASSERT_EQ(0, q3_AddPolylineElementPolyline(pzLines, nullptr));
    // The line is closed by naming vertex 1 again, giving five indices over four stored vertices.
    for (int64_t iV : {1, 2, 3, 4, 1})
        ASSERT_EQ(0, q3_AddPolylineElementVertexIndexForLastPolyline(pzLines, iV));
    ASSERT_EQ(0, q3_AddPolylineElementPolyline(pzLines, nullptr));
    for (int64_t iV : {3, 1})
        ASSERT_EQ(0, q3_AddPolylineElementVertexIndexForLastPolyline(pzLines, iV));
    uint64_t n = 0;
    int64_t* ai = nullptr;
    ASSERT_EQ(0, q3_GetPolylineElementAllVertexIndexInPolyline(pzLines, 1, &n, &ai));
    EXPECT_EQ((Indices{1, 2, 3, 4, 1}), Take(ai, n));
    double* ad = nullptr;
    ASSERT_EQ(0, q3_GetPolylineElementAllCoordInPolyline(pzLines, 2, &n, &ad));
    // Indices 3 and 1 count from 1, the test's vector from 0, hence vPool[2] and vPool[0]. The
    // coordinates follow the line's order, not the pool's.
    EXPECT_EQ((Points{vPool[2], vPool[0]}), TakePoints(ad, n));
    q3test::ExpectAllRefused(
        "q3_AddPolylineElementVertexForLastPolyline",
        {{"type 1", [&] { return q3_AddPolylineElementVertexForLastPolyline(pzLines, vPool[0].data(), &i); }}});
    q3test::ExpectAllRefused(
        "q3_AddPolylineElementVertexIndexForLastPolyline",
        {{"vertex 0", [&] { return q3_AddPolylineElementVertexIndexForLastPolyline(pzLines, 0); }},
         {"vertex -3", [&] { return q3_AddPolylineElementVertexIndexForLastPolyline(pzLines, -3); }},
         {"null element", [&] { return q3_AddPolylineElementVertexIndexForLastPolyline(nullptr, 1); }}});
    // The refused vertices 0 and -3 were aimed at this last polyline; its count of 2 shows that
    // neither was appended.
    ASSERT_EQ(0, q3_GetPolylineElementAllVertexIndexInPolyline(pzLines, 2, &n, nullptr));
    EXPECT_EQ(2u, n);
}

} // namespace
