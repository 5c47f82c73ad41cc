/*
 * Checks the mesh polygon set by building small sets through its setters and reading them back
 * through the query interface. The setters count polygons, loops and vertices from 0, while
 * queries and the numbers they return count from 1, so the two differ by one for the same item.
 * Ownership passes with each array handed over, which is why the fixtures allocate with
 * MogCallocMemory and free nothing themselves. Groups are never set directly but follow from the
 * polygon attributes.
 */
#include "mox_model/polygon/KxmMeshNPolygonSet.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonSetReader.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_utility/base/KxuMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mox {
namespace {

using test::ThrowsWith;

// n triangles over three vertices, each a loop (0, 1, 2).
std::unique_ptr<KxmMeshNPolygonSet> MakeSet(int32_t n)
{
    std::unique_ptr<KxmMeshNPolygonSet> p(new KxmMeshNPolygonSet(2));
    double* ad = static_cast<double*>(MogCallocMemory(9, sizeof(double)));
    const double adXyz[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::copy(adXyz, adXyz + 9, ad);
    p->SetVertexData(ad);
    p->SetVertexCount(3);
    // The zeroed memory matters: SetLoopData first releases what the place held, so a new polygon
    // must start with a null loop pointer. Zeroed attributes also put all the polygons in one
    // group until a test changes one.
    p->SetPolygonData(static_cast<KxmMeshNPolygon*>(MogCallocMemory(static_cast<uint64_t>(n), sizeof(KxmMeshNPolygon))));
    p->SetPolygonCount(n);
    for (int32_t i = 0; i < n; ++i) {
        p->SetLoopData(i, static_cast<KxmMeshNLoop*>(MogCallocMemory(1, sizeof(KxmMeshNLoop))));
        p->SetLoopCount(i, 1);
        int32_t* ai = static_cast<int32_t*>(MogCallocMemory(3, sizeof(int32_t)));
        ai[0] = 0, ai[1] = 1, ai[2] = 2;
        p->SetVertexIndexArrayInLoop(i, 0, ai);
        p->SetLoopVertexCount(i, 0, 3);
    }
    return p;
}

// Asks twice: with no buffer the call returns just the number of polygons, which sizes the vector
// for the second call.
std::vector<int64_t> Group(const KxmMeshNPolygonSet& zSet, int64_t g)
{
    std::vector<int64_t> v(static_cast<size_t>(zSet.GetAllPolygonIndexInPolygonGroup(g, 0, nullptr)));
    zSet.GetAllPolygonIndexInPolygonGroup(g, static_cast<int64_t>(v.size()), v.data());
    return v;
}

} // namespace

TEST(KxmMeshNPolygonSetTest, NewSetAndIndexModel)
{
    KxmMeshNPolygonSet zEmpty(2);
    EXPECT_EQ(0, zEmpty.GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(0, zEmpty.GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(1u, zEmpty.GetRequiredIndexSize());

    std::unique_ptr<KxmMeshNPolygonSet> p = MakeSet(1);
    EXPECT_EQ(3, p->GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(0, p->GetAllVectorIndex(0, nullptr));
    // The stored loop (0, 1, 2) comes back as 1, 2, 3.
    EXPECT_EQ((std::vector<int64_t>{1, 2, 3}),
              (std::vector<int64_t>{p->GetTVertexVertexIndex(1, 1, 1), p->GetTVertexVertexIndex(1, 1, 2),
                                    p->GetTVertexVertexIndex(1, 1, 3)}));
    EXPECT_TRUE(ThrowsWith([&] { p->GetVertexNormalVectorIndex(1); },
                           "GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_VERTEX"));
    EXPECT_TRUE(ThrowsWith([&] { p->GetParameter(1); }, "Not implemented for KxmMeshNPolygonSet."));
    // Numbers beyond the counts are refused rather than read.
    EXPECT_THROW(p->GetTVertexVertexIndex(2, 1, 1), KxuRuntimeError);
}

// Replacing polygons, loops or faces frees what hung off the old arrays
// (the leak checker of the sanitizer build sees any that stay).
TEST(KxmMeshNPolygonSetTest, ReplacedArraysTakeTheirContentsWithThem)
{
    std::unique_ptr<KxmMeshNPolygonSet> p = MakeSet(3);
    // The old loop carries its own index array of three vertices, which has to be freed along with
    // it.
    p->SetLoopData(1, static_cast<KxmMeshNLoop*>(MogCallocMemory(1, sizeof(KxmMeshNLoop))));
    p->SetLoopCount(1, 0);
    p->ClearLoopData(2);
    KxmMeshNFace* pFaces = static_cast<KxmMeshNFace*>(MogCallocMemory(1, sizeof(KxmMeshNFace)));
    p->SetFaceData(pFaces);
    p->SetFaceCount(1);
    p->SetPolygonIndexArrayInFace(0, static_cast<int32_t*>(MogCallocMemory(2, sizeof(int32_t))));
    p->SetFaceData(static_cast<KxmMeshNFace*>(MogCallocMemory(1, sizeof(KxmMeshNFace))));
    // The count is still 3 here and is lowered only after the hand-over, as it tells how many old
    // polygons have loops to free.
    p->SetPolygonData(static_cast<KxmMeshNPolygon*>(MogCallocMemory(1, sizeof(KxmMeshNPolygon))));
    p->SetPolygonCount(1);
    EXPECT_EQ(1, p->GetAllPolygonIndex(0, nullptr));
    std::unique_ptr<KxmMeshNPolygonSet> q = MakeSet(2);
    // Clearing one loop's vertices first checks that clearing the polygons afterwards does not
    // free them again.
    q->ClearVertexData(0, 0);
    q->ClearPolygonData();
    q->ClearFaceData();
    EXPECT_EQ(0, q->GetAllPolygonIndex(0, nullptr));
}

TEST(KxmMeshNPolygonSetTest, GroupsFollowTheAttributeKey)
{
    std::unique_ptr<KxmMeshNPolygonSet> p = MakeSet(4);
    const int32_t aLayer[4] = {1, 1, 2, 1};
    for (int32_t i = 0; i < 4; ++i) {
        p->SetPolygonAttrData(i, 0, aLayer[i]);
        // Attribute 4 is the same for all four polygons, so attribute 0 alone splits them. Polygon
        // 4 joins 1 and 2 although polygon 3 lies between.
        p->SetPolygonAttrData(i, 4, 7);
    }
    ASSERT_EQ(2, p->GetAllPolygonGroupIndex(0, nullptr));
    EXPECT_EQ((std::vector<int64_t>{1, 2, 4}), Group(*p, 1));
    EXPECT_EQ((std::vector<int64_t>{3}), Group(*p, 2));

    // Colour ids 1 and 256: the key bytes of 256 start with 0 and sort first.
    std::unique_ptr<KxmMeshNPolygonSet> q = MakeSet(2);
    q->SetPolygonAttrData(0, 4, 1);
    q->SetPolygonAttrData(1, 4, 256);
    ASSERT_EQ(2, q->GetAllPolygonGroupIndex(0, nullptr));
    // In little-endian order 256 is stored as 00 01 00 00 and 1 as 01 00 00 00, so polygon 2 forms
    // the first group.
    EXPECT_EQ((std::vector<int64_t>{2}), Group(*q, 1));
    // The group list was already built with two entries, so a changed attribute must discard it
    // for the next query to return 1.
    q->SetPolygonAttrData(1, 4, 1);
    EXPECT_EQ(1, q->GetAllPolygonGroupIndex(0, nullptr));
}

TEST(KxmMeshNPolygonSetTest, MirrorReversesLoopsAndCloneIsDeep)
{
    std::unique_ptr<KxmMeshNPolygonSet> p = MakeSet(1);
    std::unique_ptr<KxmMeshNPolygonSet> pClone(p->CreateClone());
    // Negates z and shifts x by 5, so vertex 2 moves from (1, 0, 0) to (6, 0, 0). The triangle
    // lies in z = 0, so the mirroring shows only in the loop, which now starts at vertex 3.
    const double adMirror[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    p->Transform(0.0, adMirror);
    EXPECT_DOUBLE_EQ(6.0, p->GetVertexCoord(2)[0]);
    EXPECT_EQ(3, p->GetTVertexVertexIndex(1, 1, 1));
    // The clone shares nothing with the source.
    EXPECT_DOUBLE_EQ(1.0, pClone->GetVertexCoord(2)[0]);
    EXPECT_EQ(1, pClone->GetTVertexVertexIndex(1, 1, 1));
    // A quarter turn about z has a positive determinant, so the loop keeps its order while (1, 0,
    // 0) becomes (0, 1, 0).
    const double adTurn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    pClone->Transform(0.0, adTurn);
    EXPECT_EQ(1, pClone->GetTVertexVertexIndex(1, 1, 1));
    EXPECT_DOUBLE_EQ(1.0, pClone->GetVertexCoord(2)[1]);
}

// Written through the interface, a mesh set reads back as a default set
// with the same vertices and polygons in the same order; the groups come
// from the attributes.
TEST(KxmMeshNPolygonSetTest, ArchivesAsADefaultSet)
{
    std::unique_ptr<KxmMeshNPolygonSet> p = MakeSet(3);
    p->SetPolygonAttrData(1, 0, 9);
    const test::Bytes v = test::Store(true, [&](KxmArchive& ar) { ar << static_cast<const KxmPolygonSet&>(*p); });
    KxmDefaultPolygonSet zBack(2, 2);
    test::Load(v, true, [&](KxmArchive& ar) { ar >> zBack; });
    ASSERT_EQ(3, zBack.GetAllVertexIndex(0, nullptr));
    ASSERT_EQ(3, zBack.GetAllPolygonIndex(0, nullptr));
    for (int64_t i = 1; i <= 3; ++i)
        EXPECT_EQ(p->GetVertexCoord(i), zBack.GetVertexCoord(i));
    for (int64_t q = 1; q <= 3; ++q) {
        // The mesh set numbers loops from 1 within each polygon, whereas the default set has to be
        // asked where a polygon's loops and a loop's vertices begin.
        const int64_t iLoop = zBack.GetPolygonLoopIndexBegin(q);
        for (int64_t t = 0; t < 3; ++t)
            EXPECT_EQ(p->GetTVertexVertexIndex(q, 1, t + 1),
                      zBack.GetTVertexVertexIndex(q, iLoop, zBack.GetLoopTVertexIndexBegin(iLoop) + t));
    }
    ASSERT_EQ(2, zBack.GetAllPolygonGroupIndex(0, nullptr));
    // Index 1 in the setter is polygon 2, so the 9 leaves polygons 1 and 3 together.
    EXPECT_EQ(Group(*p, 1), (std::vector<int64_t>{1, 3}));
    std::vector<int64_t> vBack(2);
    EXPECT_EQ(2, zBack.GetAllPolygonIndexInPolygonGroup(1, 2, vBack.data()));
    EXPECT_EQ((std::vector<int64_t>{1, 3}), vBack);
}

} // namespace mox
