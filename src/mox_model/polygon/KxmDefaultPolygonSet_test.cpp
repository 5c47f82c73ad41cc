/*
 * Checks the editable polygon set through its public calls, then its archive form by storing a
 * set, loading the bytes into another set and comparing. List and MakeSquare serve the tests of
 * the set itself, while Store, Load and ThrowsWith carry the archive and failure cases. Several
 * streams are also built or altered by hand, so the expected bytes fix the format itself and not
 * just the agreement of writer and reader. Index numbers in the expectations follow from the order
 * of the Add calls, so adding or moving one shifts the numbers after it.
 */
#include "mox_model/polygon/KxmDefaultPolygonSet.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/polygon/KxmPolygonSetReader.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace mox {
namespace {

using test::Bytes;
using test::Load;
using test::Store;
using test::ThrowsWith;

// Runs the two-step query the getters share: a call with capacity 0 and a null buffer returns the
// count, a second call fills a buffer of that size. The set must not change between the two calls.
std::vector<int64_t> List(const std::function<int64_t(int64_t, int64_t*)>& fn)
{
    std::vector<int64_t> v(static_cast<size_t>(fn(0, nullptr)));
    if (!v.empty())
        fn(static_cast<int64_t>(v.size()), v.data());
    return v;
}

// Unit square split into two triangles, both in group 1.
std::unique_ptr<KxmDefaultPolygonSet> MakeSquare()
{
    // Normal mode 2 stores no normals and UV mode 2 needs no UV indices, which is why AddPolygon
    // may get null for both arrays. Elsewhere in these tests normal mode 0 means one normal per
    // t-vertex and 1 means one per vertex.
    std::unique_ptr<KxmDefaultPolygonSet> p(new KxmDefaultPolygonSet(2, 2));
    p->AddVertex({0, 0, 0});
    p->AddVertex({1, 0, 0});
    p->AddVertex({1, 1, 0});
    p->AddVertex({0, 1, 0});
    // Both triangles share the diagonal 1-3 and run counter-clockwise seen from +z, so they face
    // the same way.
    const int64_t a1[] = {1, 2, 3};
    const int64_t a2[] = {1, 3, 4};
    p->AddPolygon(3, a1, nullptr, nullptr);
    p->AddPolygon(3, a2, nullptr, nullptr);
    p->AddPolygonGroup(std::vector<int64_t>{1, 2});
    return p;
}

// Appends the eight bytes of d as they lie in the host's memory, with no reordering.
void AppendDouble(Bytes& v, double d)
{
    uint8_t a[8];
    std::memcpy(a, &d, 8);
    v.insert(v.end(), a, a + 8);
}

} // namespace

TEST(KxmDefaultPolygonSetTest, NewSetIsEmptyAndTriangulated)
{
    KxmDefaultPolygonSet zSet(2, 2);
    // The reserved entry 0 is not counted, so a new set reports 0 although its arrays already hold
    // that entry.
    EXPECT_EQ(0, zSet.GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(0, zSet.GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(0, zSet.GetAllPolygonGroupIndex(0, nullptr));
    EXPECT_EQ(0, zSet.GetAllTriStripIndex(0, nullptr));
    EXPECT_EQ(KXM_POLYGON_SET_TYPE_TRIANGULATED, zSet.GetDataType());
    EXPECT_EQ(1u, zSet.GetRequiredIndexSize());
}

TEST(KxmDefaultPolygonSetTest, DataTypeFallsWithQuadsAndHoles)
{
    KxmDefaultPolygonSet zSet(2, 2);
    for (int i = 0; i < 8; ++i)
        zSet.AddVertex({double(i), 0, 0});
    const int64_t aQuad[] = {1, 2, 3, 4};
    EXPECT_EQ(1, zSet.AddPolygon(4, aQuad, nullptr, nullptr));
    EXPECT_EQ(KXM_POLYGON_SET_TYPE_POLYGON, zSet.GetDataType());
    // Takes just the first three indices of aQuad. A triangle added after a quad must not bring
    // the type back to triangulated.
    zSet.AddPolygon(3, aQuad, nullptr, nullptr);
    EXPECT_EQ(KXM_POLYGON_SET_TYPE_POLYGON, zSet.GetDataType());
    const int64_t aHole[] = {5, 6, 7};
    zSet.AddInnerLoopToLastPolygon(3, aHole, nullptr, nullptr);
    EXPECT_EQ(KXM_POLYGON_SET_TYPE_POLYGON_WITH_HOLE, zSet.GetDataType());
    EXPECT_EQ(2, zSet.GetAllLoopIndexInPolygon(2, 0, nullptr));
    // Loops and t-vertices are numbered through the whole set, not per polygon. The quad has loop
    // 1 with t-vertices 1 to 4, the triangle loop 2 with 5 to 7, so the hole is loop 3 with 8 to
    // 10.
    EXPECT_EQ((std::vector<int64_t>{8, 9, 10}),
              List([&](int64_t n, int64_t* a) { return zSet.GetAllTVertexIndexInLoop(2, 3, n, a); }));
    zSet.Clear();
    EXPECT_EQ(KXM_POLYGON_SET_TYPE_TRIANGULATED, zSet.GetDataType());

    // An inner loop is attached to the polygon added last, so a set with no polygon has to refuse
    // it.
    KxmDefaultPolygonSet zEmpty(2, 2);
    EXPECT_TRUE(ThrowsWith([&] { zEmpty.AddInnerLoopToLastPolygon(3, aHole, nullptr, nullptr); },
                           "GetPolygonIndexBegin() < GetPolygonIndexEnd()"));
}

TEST(KxmDefaultPolygonSetTest, InvalidIndicesFailWithTheirCheck)
{
    std::unique_ptr<KxmDefaultPolygonSet> p = MakeSquare();
    // The two bad values sit just outside the valid range 1 to 4: 0 is the index that means no
    // element, and 5 is one past the last vertex.
    const int64_t aBad0[] = {0, 1, 2};
    const int64_t aBad5[] = {1, 2, 5};
    EXPECT_TRUE(ThrowsWith([&] { p->AddPolygon(3, aBad0, nullptr, nullptr); }, "IsValidVertexIndex( aiVertex[i] )"));
    EXPECT_TRUE(ThrowsWith([&] { p->AddPolygon(3, aBad5, nullptr, nullptr); }, "IsValidVertexIndex( aiVertex[i] )"));
    const int64_t aGroup[] = {9};
    EXPECT_TRUE(ThrowsWith([&] { p->AddPolygonGroup(1, aGroup); }, "IsValidPolygonIndex( aiPolygon[i] )"));
    // A group index that is no group fails through the bounds-checked access.
    EXPECT_THROW(p->GetAllPolygonIndexInPolygonGroup(2, 0, nullptr), KxuRuntimeError);
    EXPECT_EQ(2, p->GetAllPolygonIndexInPolygonGroup(1, 0, nullptr));
    // A null buffer is accepted only together with capacity 0; here one slot is promised and no
    // memory is given.
    EXPECT_TRUE(ThrowsWith([&] { p->GetAllPolygonIndex(1, nullptr); }, "nAllocatedIndex == 0 || aiIndex != NULL"));

    // With one normal per vertex, vector i belongs to vertex i, so both arrays must have the same
    // length before a polygon is added. Here they hold 2 and 1 entries, the reserved ones
    // included.
    KxmDefaultPolygonSet zPerVertex(1, 2);
    zPerVertex.AddVertex({0, 0, 0});
    const int64_t a1[] = {1};
    EXPECT_TRUE(ThrowsWith([&] { zPerVertex.AddPolygon(1, a1, nullptr, nullptr); },
                           "m_zCoordinates.size() == m_zVectors.size()"));
}

TEST(KxmDefaultPolygonSetTest, StripsAndExclusivePolygons)
{
    KxmDefaultPolygonSet zSet(2, 2);
    for (int i = 0; i < 6; ++i)
        zSet.AddVertex({double(i), double(i % 2), 0});
    const int64_t aLone[] = {1, 2, 3};
    zSet.AddPolygon(3, aLone, nullptr, nullptr);
    const int64_t aCorner[] = {1, 2, 3, 4, 5};
    // Three triangles need 3 + 2 corners. They become polygons 2, 3 and 4 because the lone
    // triangle took 1, and the strip is known by its first polygon, 2.
    const int64_t iHead = zSet.AddTriStrip(3, aCorner, nullptr);
    EXPECT_EQ(2, iHead);
    int64_t aOut[5] = {0, 0, 0, 0, 0};
    // The corners are recovered from the triangles (1,2,3), (3,2,4) and (3,4,5), so the result
    // must equal the list that was passed in.
    EXPECT_EQ(5, zSet.GetTriStrip(iHead, 5, aOut, nullptr));
    EXPECT_EQ((std::vector<int64_t>{1, 2, 3, 4, 5}), std::vector<int64_t>(aOut, aOut + 5));
    int64_t aPoly[10] = {0};
    // The result is the number of triangles, not the buffer size; entries past it keep their old
    // value.
    EXPECT_EQ(3, zSet.GetTriStripPolygon(iHead, 10, aPoly));
    EXPECT_EQ(0, aPoly[3]);
    // Polygon 3 lies inside the strip but is not its head, and only a head names a strip, so the
    // answer is 0.
    EXPECT_EQ(0, zSet.GetTriStrip(3, 5, aOut, nullptr));
    // The odd triangle of a strip turns its first two corners round.
    EXPECT_EQ(3, zSet.GetTVertexVertexIndex(3, 3, 7));
    // With 2 as the first argument the strip's polygons 2 to 4 are left out and polygon 1 remains;
    // with 1 all four polygons are counted.
    EXPECT_EQ((std::vector<int64_t>{1}),
              List([&](int64_t n, int64_t* a) { return zSet.GetAllExclusivePolygonIndex(2, n, a); }));
    EXPECT_EQ(4, zSet.GetAllExclusivePolygonIndex(1, 0, nullptr));
    // A hole in the strip's last triangle removes the strip.
    zSet.AddInnerLoopToLastPolygon(3, aLone, nullptr, nullptr);
    // The whole strip goes, not just its last triangle, since a strip may hold only triangles with
    // a single loop.
    EXPECT_EQ(0, zSet.GetAllTriStripIndex(0, nullptr));
}

TEST(KxmDefaultPolygonSetTest, TransformMovesPointsAndMirrorReversesLoops)
{
    std::unique_ptr<KxmDefaultPolygonSet> p = MakeSquare();
    // Column convention: the translation (10, 20, 30) sits in the last column.
    const double adMove[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    // Read row by row, the matrix gives x' = -y + 10, y' = x + 20 and z' = z + 30.
    p->Transform(0.0, adMove);
    // (1, 0, 0) turns a quarter round to (0, 1, 0), then moves.
    const KxmPolygonSetPoint pt = p->GetVertexCoord(2);
    EXPECT_DOUBLE_EQ(10.0, pt[0]);
    EXPECT_DOUBLE_EQ(21.0, pt[1]);
    EXPECT_DOUBLE_EQ(30.0, pt[2]);
    // A rotation keeps the orientation, so the corner order stays 1, 2, 3.
    EXPECT_EQ(1, p->GetTVertexVertexIndex(1, 1, 1));

    const double adMirror[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Negating x turns the orientation over. The loop 1, 2, 3 has to become 3, 2, 1, or the front
    // of the face would end up on the other side.
    p->Transform(0.0, adMirror);
    EXPECT_DOUBLE_EQ(-10.0, p->GetVertexCoord(2)[0]);
    EXPECT_EQ(3, p->GetTVertexVertexIndex(1, 1, 1));
    EXPECT_EQ(1, p->GetTVertexVertexIndex(1, 1, 3));
}

TEST(KxmDefaultPolygonSetTest, CloneIsIndependentAndDropsStrips)
{
    std::unique_ptr<KxmDefaultPolygonSet> p = MakeSquare();
    const int64_t aCorner[] = {1, 2, 3};
    p->AddTriStrip(1, aCorner, nullptr);
    std::unique_ptr<KxmDefaultPolygonSet> pClone(p->CreateClone());
    // The strip's triangle is still there as polygon 3 beside the two of the square; only the
    // range that marked it as a strip is dropped.
    EXPECT_EQ(3, pClone->GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(0, pClone->GetAllTriStripIndex(0, nullptr));
    // Added to the source after cloning, so the clone must still count four vertices.
    p->AddVertex({5, 5, 5});
    EXPECT_EQ(4, pClone->GetAllVertexIndex(0, nullptr));
}

TEST(KxmPolygonSetArchiveTest, ArchiveBytesOfOneTriangle)
{
    KxmDefaultPolygonSet zSet(2, 2);
    zSet.AddVertex({0, 0, 0});
    zSet.AddVertex({1, 0, 0});
    zSet.AddVertex({0, 1, 0});
    const int64_t a[] = {1, 2, 3};
    zSet.AddPolygon(3, a, nullptr, nullptr);
    zSet.AddPolygonGroup(std::vector<int64_t>{1});
    const Bytes v = Store(true, [&](KxmArchive& ar) { ar << zSet; });

    // The second and third bytes are the normal and UV modes, and the fourth is the required index
    // size.
    Bytes e = {1, 2, 2, 3};
    // Vertex array: code 10120 (0x2788) in the long compact form, size 24, count 3.
    e.insert(e.end(), {0xFF, 0x88, 0x27, 0x00, 0x00, 24, 3});
    const double adXyz[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        // Each item starts with its own index, which later arrays use to refer to it.
        e.push_back(static_cast<uint8_t>(i + 1));
        for (double d : adXyz[i])
            AppendDouble(e, d);
    }
    // A 9 closes each array. The arrays that follow give record size 0, and in them every item
    // carries its own block length after its index, because polygons and groups vary in size.
    e.push_back(9);
    // Polygon array 10140: index 1, block of 5 bytes: flags 0, count 3, vertices.
    e.insert(e.end(), {0xFF, 0x9C, 0x27, 0x00, 0x00, 0, 1, 1, 5, 0, 3, 1, 2, 3, 9});
    // Group array 10150: index 1, block of 2 bytes: count 1, polygon 1.
    e.insert(e.end(), {0xFF, 0xA6, 0x27, 0x00, 0x00, 0, 1, 1, 2, 1, 1, 9});
    // Code 99 stands where the next array code would be and ends the set.
    e.push_back(99);
    EXPECT_EQ(e, v);

    KxmDefaultPolygonSet zBack(2, 2);
    Load(v, true, [&](KxmArchive& ar) { ar >> zBack; });
    EXPECT_EQ(3, zBack.GetAllVertexIndex(0, nullptr));
    EXPECT_DOUBLE_EQ(1.0, zBack.GetVertexCoord(3)[1]);
    EXPECT_EQ(1, zBack.GetAllPolygonIndexInPolygonGroup(1, 0, nullptr));
}

TEST(KxmPolygonSetArchiveTest, RoundTripKeepsNormalsHolesGroupsAndStrips)
{
    KxmDefaultPolygonSet zSet(0, 2);
    for (int i = 0; i < 7; ++i)
        zSet.AddVertex({double(i), double(i * i), 0.5});
    const int64_t iN = zSet.AddVector({0, 0, 1});
    const int64_t aOuter[] = {1, 2, 3, 4};
    const int64_t aInner[] = {5, 6, 7};
    // One array serves all three calls: the quad reads four entries, the hole three and the strip
    // four, one per corner.
    const int64_t aNormal[] = {iN, iN, iN, iN, iN};
    zSet.AddPolygon(4, aOuter, aNormal, nullptr);
    zSet.AddInnerLoopToLastPolygon(3, aInner, aNormal, nullptr);
    const int64_t aCorner[] = {1, 2, 3, 4};
    zSet.AddTriStrip(2, aCorner, aNormal);
    // The group lists its polygons out of order on purpose; the order 3, 1 must survive the round
    // trip.
    zSet.AddPolygonGroup(std::vector<int64_t>{3, 1});

    for (bool bCompact : {false, true}) {
        SCOPED_TRACE(bCompact);
        // Stored here through the base class and further down through the derived class; both must
        // give the same bytes.
        const Bytes v = Store(bCompact, [&](KxmArchive& ar) { ar << static_cast<const KxmPolygonSet&>(zSet); });
        QrvWriteFuzzSeed("polygon_set", bCompact ? "compact" : "wide", bCompact ? 1 : 0, v.data(), v.size());
        // Starts with a different normal mode than the stored set, so the check below proves that
        // loading takes the mode from the stream.
        KxmDefaultPolygonSet zBack(2, 2);
        Load(v, bCompact, [&](KxmArchive& ar) { ar >> zBack; });
        EXPECT_EQ(KXM_NORM_VEC_MODE_PER_TVERTEX, zBack.GetNormalVectorMode());
        EXPECT_EQ(KXM_POLYGON_SET_TYPE_POLYGON_WITH_HOLE, zBack.GetDataType());
        EXPECT_EQ(3, zBack.GetAllPolygonIndex(0, nullptr));
        EXPECT_EQ(2, zBack.GetAllLoopIndexInPolygon(1, 0, nullptr));
        // The quad's loop uses t-vertices 1 to 4 and the hole 5 to 7, so t-vertex 6 is the middle
        // corner of the hole, at vertex 6.
        EXPECT_EQ(6, zBack.GetTVertexVertexIndex(1, 2, 6));
        EXPECT_EQ(iN, zBack.GetTVertexNormalVectorIndex(1, 2, 6));
        EXPECT_EQ((std::vector<int64_t>{3, 1}),
                  List([&](int64_t n, int64_t* a) { return zBack.GetAllPolygonIndexInPolygonGroup(1, n, a); }));
        EXPECT_EQ((std::vector<int64_t>{2}), List([&](int64_t n, int64_t* a) { return zBack.GetAllTriStripIndex(n, a); }));
        EXPECT_EQ(2, zBack.GetTriStripPolygon(2, 0, nullptr));
        // Written again, the copy gives the same bytes.
        EXPECT_EQ(v, Store(bCompact, [&](KxmArchive& ar) { ar << zBack; }));
    }
}

TEST(KxmPolygonSetArchiveTest, BadStreamsFailCleanly)
{
    KxmDefaultPolygonSet zSet(2, 2);
    // Required index size 64.
    EXPECT_TRUE(ThrowsWith(
        [&] { Load(Bytes{1, 2, 2, 64, 99}, true, [&](KxmArchive& ar) { ar >> zSet; }); },
        "This polygon model is too large and this program cannot open it."));
    // A vertex array that claims a million items in a few bytes is refused
    // before anything is reserved.
    Bytes vHuge = {1, 2, 2, 3, 0xFF, 0x88, 0x27, 0x00, 0x00, 24, 0xFF};
    // Writes the count as eight bytes, low byte first: 1000000 is 0x0F4240, so 40, 42, 0F and then
    // five zeros. At 24 bytes a record the claim is 24 million bytes.
    for (uint64_t n = 1000000, i = 0; i < 8; ++i, n >>= 8)
        vHuge.push_back(static_cast<uint8_t>(n & 0xFF));
    // One index byte follows and the stream ends, far short of what the count demands.
    vHuge.push_back(1);
    EXPECT_THROW(Load(vHuge, true, [&](KxmArchive& ar) { ar >> zSet; }), KxuException);
    // A polygon naming a vertex the stream never gave.
    KxmDefaultPolygonSet zTri(2, 2);
    zTri.AddVertex({0, 0, 0});
    const int64_t a[] = {1, 1, 1};
    // Corners may repeat, so a single vertex is enough for a valid polygon.
    zTri.AddPolygon(3, a, nullptr, nullptr);
    Bytes v = Store(true, [&](KxmArchive& ar) { ar << zTri; });
    // Drop the vertex array (title 7 bytes, item 25 bytes, end 1 byte).
    v.erase(v.begin() + 4, v.begin() + 4 + 7 + 25 + 1);
    // Stream indices are translated through a map filled as items are read. With the vertex array
    // cut out, vertex 1 is not in it when the polygon asks.
    EXPECT_TRUE(ThrowsWith([&] { Load(v, true, [&](KxmArchive& ar) { ar >> zSet; }); },
                           "itFound != zIndexMap.end()"));
    // An unknown array of fixed records is skipped item by item.
    Bytes vSkip = {1, 2, 2, 3, 0xFF, 0x90, 0x27, 0x00, 0x00, 8, 2};
    // Each item is an index byte and 8 bytes of data, as the record size says. The reader needs
    // only that size and the count to get past an array whose code it does not know.
    for (int k = 0; k < 2; ++k) {
        vSkip.push_back(static_cast<uint8_t>(k + 1));
        vSkip.insert(vSkip.end(), 8, 0xAB);
    }
    vSkip.insert(vSkip.end(), {9, 99});
    Load(vSkip, true, [&](KxmArchive& ar) { ar >> zSet; });
    EXPECT_EQ(0, zSet.GetAllVertexIndex(0, nullptr));
}

} // namespace mox

namespace mox {
namespace {

double Length(const KxmPolygonSetPoint& v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

} // namespace

// Two triangles folded along the edge 1-2, one in z = 0 and one in y = 0: the
// shared vertices get the normalised sum of both face normals.
TEST(KxmDefaultPolygonSetTest, NormalsComputedPerVertexFromFaces)
{
    KxmDefaultPolygonSet zSet(2, 2);
    zSet.AddVertex({0, 0, 0});
    zSet.AddVertex({1, 0, 0});
    zSet.AddVertex({0, 1, 0});
    zSet.AddVertex({0, 0, 1});
    zSet.AddVertex({5, 5, 5});
    const int64_t a1[] = {1, 2, 3};   // normal +z
    const int64_t a2[] = {1, 4, 2};   // (0,0,1) x (1,0,0): normal +y
    const int64_t aDeg[] = {1, 1, 2}; // degenerate: contributes 0
    zSet.AddPolygon(3, a1, nullptr, nullptr);
    zSet.AddPolygon(3, a2, nullptr, nullptr);
    zSet.AddPolygon(3, aDeg, nullptr, nullptr);
    // The set stores no normals yet, so this call has to compute them from the faces.
    zSet.ForceVertexNormalVectorMode(1e-12);
    EXPECT_EQ(KXM_NORM_VEC_MODE_PER_VERTEX, zSet.GetNormalVectorMode());
    // One vector for each vertex, including vertex 5 that no polygon uses, because vector i must
    // stay paired with vertex i.
    ASSERT_EQ(5, zSet.GetAllVectorIndex(0, nullptr));
    const double r = 1.0 / std::sqrt(2.0);
    // Vertex 1 lies on all three polygons: (0,0,1) + (0,1,0) + 0 + 0 (twice
    // in the degenerate one) -> (0, r, r).
    const KxmPolygonSetPoint n1 = zSet.GetVector(1);
    EXPECT_NEAR(0.0, n1[0], 1e-12);
    EXPECT_NEAR(r, n1[1], 1e-12);
    EXPECT_NEAR(r, n1[2], 1e-12);
    // Vertices 3 and 4 each lie on one face only, so they take that face's normal unchanged: +z
    // and +y.
    EXPECT_NEAR(1.0, zSet.GetVector(3)[2], 1e-12);
    EXPECT_NEAR(1.0, zSet.GetVector(4)[1], 1e-12);
    // The unused vertex keeps the zero vector.
    EXPECT_EQ(0.0, Length(zSet.GetVector(5)));
    // In vertex mode the normal index of a corner equals its vertex index; t-vertex 3 is at vertex
    // 3.
    EXPECT_EQ(3, zSet.GetTVertexNormalVectorIndex(1, 1, 3));

    // Through t-vertex storage and back: unit vectors in the same directions.
    zSet.ForceTVertexNormalVectorMode(1e-12);
    EXPECT_EQ(KXM_NORM_VEC_MODE_PER_TVERTEX, zSet.GetNormalVectorMode());
    // The second triangle holds t-vertices 4 to 6 at vertices 1, 4 and 2. T-vertex 5 is therefore
    // at vertex 4 and takes over its vector 4.
    EXPECT_EQ(4, zSet.GetTVertexNormalVectorIndex(2, 2, 5));
    zSet.ForceVertexNormalVectorMode(1e-12);
    // The corners at a vertex now all carry the same unit vector, so their normalised sum is that
    // vector again, however many there are.
    EXPECT_NEAR(r, zSet.GetVector(1)[2], 1e-12);
    EXPECT_NEAR(1.0, Length(zSet.GetVector(2)), 1e-12);
}

TEST(KxmDefaultPolygonSetTest, AssignmentCopiesWithoutStrips)
{
    KxmDefaultPolygonSet zSource(2, 2);
    for (int i = 0; i < 4; ++i)
        zSource.AddVertex({double(i), 0, 0});
    const int64_t aCorner[] = {1, 2, 3, 4};
    zSource.AddTriStrip(2, aCorner, nullptr);
    KxmDefaultPolygonSet zTarget(0, 2);
    zTarget = zSource;
    // The target began with one normal per t-vertex; assignment replaces its mode along with its
    // contents.
    EXPECT_EQ(KXM_NORM_VEC_MODE_NONE, zTarget.GetNormalVectorMode());
    EXPECT_EQ(2, zTarget.GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(0, zTarget.GetAllTriStripIndex(0, nullptr));
    // Four vertices came over, so 5 is one past the end, and the lookup checks the bound instead
    // of reading beyond the array.
    EXPECT_TRUE(ThrowsWith([&] { zTarget.GetVertexCoord(5); }, "invalid vector<T> subscript"));
}

TEST(KxmPolygonSetArchiveTest, EmptySetIsHeaderAndEndCode)
{
    KxmDefaultPolygonSet zSet(1, 2);
    const Bytes v = Store(true, [&](KxmArchive& ar) { ar << zSet; });
    // Arrays without items are not written at all: the end code comes straight after the four
    // header bytes.
    EXPECT_EQ((Bytes{1, 1, 2, 1, 99}), v);
    QrvWriteFuzzSeed("polygon_set", "empty", 1, v.data(), v.size());
    KxmDefaultPolygonSet zBack(2, 2);
    // Loading replaces what the set held, so this vertex must be gone afterwards.
    zBack.AddVertex({1, 1, 1});
    Load(v, true, [&](KxmArchive& ar) { ar >> zBack; });
    EXPECT_EQ(KXM_NORM_VEC_MODE_PER_VERTEX, zBack.GetNormalVectorMode());
    EXPECT_EQ(0, zBack.GetAllVertexIndex(0, nullptr));

    // Strip records: ordinal, first and last polygon.
    KxmDefaultPolygonSet zStrip(2, 2);
    for (int i = 0; i < 5; ++i)
        zStrip.AddVertex({double(i), double(i & 1), 0});
    const int64_t aFan[] = {1, 2, 3, 4};
    const int64_t aCorner[] = {1, 2, 3, 4, 5};
    // The fan's two triangles become polygons 1 and 2 and the strip's three become 3 to 5. In the
    // stream the strip array still comes before the fan array.
    zStrip.AddTriFan(2, aFan, nullptr);
    zStrip.AddTriStrip(3, aCorner, nullptr);
    const Bytes vStrip = Store(true, [&](KxmArchive& ar) { ar << zStrip; });
    // ... strip array 10170 (0x27BA), record size 16, one strip: 1, 3, 5,
    // then the fan array 10180 (0x27C4): 1, 1, 2.
    const Bytes vTail = {0xFF, 0xBA, 0x27, 0, 0, 16, 1, 1, 3, 5, 9, 0xFF, 0xC4, 0x27, 0, 0, 16, 1, 1, 1, 2, 9, 99};
    // Stops the test if the stream is too short, as the next line steps back from its end by the
    // length of the tail. The strip record ends in 5, the last polygon itself, whereas a range in
    // memory ends one past it. The declared size 16 is not the byte count here: in compact form
    // the two numbers take one byte each.
    ASSERT_GT(vStrip.size(), vTail.size());
    EXPECT_EQ(vTail, Bytes(vStrip.end() - static_cast<long>(vTail.size()), vStrip.end()));
    QrvWriteFuzzSeed("polygon_set", "strips", 1, vStrip.data(), vStrip.size());
    KxmDefaultPolygonSet zStripBack(2, 2);
    Load(vStrip, true, [&](KxmArchive& ar) { ar >> zStripBack; });
    EXPECT_EQ(3, zStripBack.GetTriStripPolygon(3, 0, nullptr));
    EXPECT_EQ(2, zStripBack.GetTriFanPolygon(1, 0, nullptr));
    EXPECT_EQ(vStrip, Store(true, [&](KxmArchive& ar) { ar << zStripBack; }));
}

TEST(KxmPolygonSetArchiveTest, LongerRecordsGroupsAndParameters)
{
    // A vertex array of 32-byte records: each vertex is read and 8 bytes skipped.
    Bytes v = {1, 2, 2, 2, 0xFF, 0x88, 0x27, 0x00, 0x00, 32, 2};
    for (int i = 0; i < 2; ++i) {
        v.push_back(static_cast<uint8_t>(i + 1));
        for (double d : {1.0 + i, 2.0, 3.0})
            AppendDouble(v, d);
        v.insert(v.end(), 8, 0xEE);
    }
    v.insert(v.end(), {9, 99});
    QrvWriteFuzzSeed("polygon_set", "record32", 1, v.data(), v.size());
    KxmDefaultPolygonSet zSet(2, 2);
    Load(v, true, [&](KxmArchive& ar) { ar >> zSet; });
    ASSERT_EQ(2, zSet.GetAllVertexIndex(0, nullptr));
    // The second vertex comes out right only if exactly 8 bytes were skipped after the first.
    EXPECT_DOUBLE_EQ(2.0, zSet.GetVertexCoord(2)[0]);

    // Groups must come back under their own numbers.
    std::unique_ptr<KxmDefaultPolygonSet> pSquare = MakeSquare();
    Bytes vGroup = Store(true, [&](KxmArchive& ar) { ar << *pSquare; });
    // Group 1: its index, the block length 3, the block (2, 1, 2), then 9 and 99.
    const size_t nGroupIndex = vGroup.size() - 7;
    // Confirms that the offset really hits the group's index: the index, the length, three block
    // bytes, 9 and 99 make seven bytes from the end.
    ASSERT_EQ(1, vGroup[nGroupIndex]);
    // The first group read back is numbered 1, so a stream that calls it 2 has to be refused.
    vGroup[nGroupIndex] = 2;
    EXPECT_TRUE(ThrowsWith([&] { Load(vGroup, true, [&](KxmArchive& ar) { ar >> zSet; }); }, "iGroup == iOldIndex"));

    // Parameters are not part of the stream.
    KxmDefaultPolygonSet zUv(2, 1);
    zUv.AddVertex({0, 0, 0});
    zUv.AddParameter({0.5, 0.5});
    const int64_t a[] = {1, 1, 1};
    zUv.AddPolygon(3, a, nullptr, nullptr);
    KxmDefaultPolygonSet zBack(2, 2);
    Load(Store(true, [&](KxmArchive& ar) { ar << zUv; }), true, [&](KxmArchive& ar) { ar >> zBack; });
    EXPECT_EQ(1, zBack.GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(0, zBack.GetAllParameterIndex(0, nullptr));
}

// Every cut of a written set is refused with the kernel's exception.
TEST(KxmPolygonSetArchiveTest, EveryTruncationIsRefused)
{
    // The set has vectors, a polygon with a hole, a fan and a group, so the cuts fall inside many
    // kinds of record.
    KxmDefaultPolygonSet zSet(0, 2);
    for (int i = 0; i < 5; ++i)
        zSet.AddVertex({double(i), 1.0, 2.0});
    const int64_t iN = zSet.AddVector({0, 0, 1});
    const int64_t aV[] = {1, 2, 3, 4};
    const int64_t aN[] = {iN, iN, iN, iN, iN};
    zSet.AddPolygon(4, aV, aN, nullptr);
    zSet.AddInnerLoopToLastPolygon(3, aV, aN, nullptr);
    zSet.AddTriFan(2, aV, aN);
    zSet.AddPolygonGroup(std::vector<int64_t>{1, 2});
    for (bool bCompact : {false, true}) {
        const Bytes v = Store(bCompact, [&](KxmArchive& ar) { ar << zSet; });
        // Runs from the empty stream to one that lacks just its last byte, so even a missing end
        // code must be refused. A new target each time keeps one failed load from affecting the
        // next.
        for (size_t n = 0; n < v.size(); ++n) {
            KxmDefaultPolygonSet zBack(2, 2);
            EXPECT_THROW(Load(Bytes(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n)), bCompact,
                              [&](KxmArchive& ar) { ar >> zBack; }),
                         KxuException)
                << n;
        }
    }
}

} // namespace mox
