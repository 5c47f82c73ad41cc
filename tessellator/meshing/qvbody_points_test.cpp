// The body's point store, merge map, boundary types and point-triangle map.
#include "tessellator/meshing/QvBodySlotTestSupport.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvtesspoint.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using QvTess::CQvBody;
using QvTess::CQvFace;
using QvTess::QvTriangle;
using QvTess::TessPointRef;

// Merging, typing and index lookup all start from points whose positions reveal their index.
// AddPoints needs an empty body, because it asserts that the returned index equals i.
class QvBodyPointsTest : public qvtest::BodySlotFixture<axtest::BrepBodyFixture> {
protected:
    // Points i = 0 .. n - 1 at (i, 2i, -i).
    void AddPoints(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            // A failed ASSERT returns from this helper only, so the calling test would go on with
            // fewer points than it asked for.
            ASSERT_EQ(i, m_pBody->AddPoint(EvPoint3{double(i), 2.0 * i, -double(i)}));
        }
    }
    // GetPnt reads through the merge map, so a merged index gives the position of its root. An
    // index without a point throws, which the tests catch with ErrorOf.
    EvPoint3 Pnt(int32_t i)
    {
        EvPoint3 z{};
        m_pBody->GetPnt(i, z);
        return z;
    }
};

TEST_F(QvBodyPointsTest, TheStoreGrowsBy5000KeepingItsPoints)
{
    CQvBody& b = *m_pBody;
    EXPECT_EQ(0, b.AddPoint(EvPoint3{0, 0, 0}));
    // The first point allocates the whole block, and the merge map grows in step with it.
    EXPECT_EQ(b.m_nPntCapacity, 5000);
    EXPECT_EQ(b.m_mergeMap.size(), 5000u);
    EXPECT_EQ(b.m_mergeMap[1], -1) << "a slot beyond the points";
    for (int32_t i = 1; i < 5000; ++i) {
        b.AddPoint(EvPoint3{double(i), 2.0 * i, -double(i)});
    }
    // Point 4999 fills the last slot without growing the store; only the next one, index 5000,
    // needs the second block.
    EXPECT_EQ(b.m_nPntCapacity, 5000);
    EXPECT_EQ(5000, b.AddPoint(EvPoint3{7, 7, 7}));
    EXPECT_EQ(b.m_nPntCapacity, 10000);
    EXPECT_EQ(b.m_nPnts, 5001);
    // The first, middle and last samples of the old block show that growing kept the coordinates
    // and left each point its own root.
    for (int32_t i : {1, 2500, 4999}) {
        const EvPoint3 z = Pnt(i);
        EXPECT_EQ(z.x, double(i));
        EXPECT_EQ(z.y, 2.0 * i);
        EXPECT_EQ(z.z, -double(i));
        EXPECT_EQ(b.GetPntNdx(i), i);
    }
    // Index 5000 is the last point, so 5001 is the first free slot of the grown merge map and must
    // hold -1.
    EXPECT_EQ(b.m_mergeMap[5001], -1);
}

TEST_F(QvBodyPointsTest, AStoreAtTheEndOfInt32FailsAsOutOfMemory)
{
    CQvBody& b = *m_pBody;
    // Another 5000 slots on top of this capacity would pass the int32 limit, so the growth has to
    // be refused before the sum is used as a size.
    b.m_nPntCapacity = std::numeric_limits<int32_t>::max() - 10;
    b.m_nPnts = b.m_nPntCapacity;
    EXPECT_EQ(QV_ERR_MEMORY, ErrorOf([&] { b.AddPoint(EvPoint3{0, 0, 0}); }));
    EXPECT_EQ(b.m_nPnts, b.m_nPntCapacity) << "nothing added";
    // Both counts were set with no storage behind them, so they go back to zero before the body is
    // used again or torn down.
    b.m_nPnts = 0;
    b.m_nPntCapacity = 0;
}

TEST_F(QvBodyPointsTest, MergedPointsFollowTheirChainToTheRoot)
{
    AddPoints(10);
    CQvBody& b = *m_pBody;
    // The first index is merged into the second, so the two calls build the chain 3 -> 7 -> 9 with
    // 9 as the root.
    b.Merge3dPoints(3, 7);
    b.Merge3dPoints(7, 9);
    EXPECT_EQ(b.GetPntNdx(3), 9);
    EXPECT_EQ(Pnt(3).x, 9.0);
    // Both indices resolve to point 9, hence a distance of exactly zero.
    EXPECT_EQ(b.GetDist(3, 9), 0.0);
    // Points 0 and 2 lie at (0, 0, 0) and (2, 4, -2), which gives the square root of 24.
    EXPECT_DOUBLE_EQ(b.GetDist(0, 2), std::sqrt(4.0 + 16.0 + 4.0));

    // Setting through any index moves the root and everything merged into it.
    b.SetPnt(3, EvPoint3{1, 1, 1});
    EXPECT_EQ(Pnt(7).z, 1.0);
    EXPECT_EQ(Pnt(9).x, 1.0);

    // Merging a point with itself must leave it a root; a link to itself would give the lookup a
    // chain without an end.
    b.Merge3dPoints(5, 5);
    EXPECT_EQ(b.GetPntNdx(5), 5);
    // Point 3 already leads to 9, so linking 9 to 3 would close a loop.
    b.Merge3dPoints(9, 3);
    EXPECT_EQ(b.GetPntNdx(9), 9) << "already one root";

    // GetPntNdx answers a bad index with -1, while merging, reading and measuring throw an index
    // error and SetPnt throws an internal one.
    EXPECT_EQ(b.GetPntNdx(-1), -1);
    EXPECT_EQ(b.GetPntNdx(10), -1);
    EXPECT_EQ(QV_ERR_BODY_INDEX, ErrorOf([&] { b.Merge3dPoints(-1, 4); }));
    EXPECT_EQ(QV_ERR_BODY_INDEX, ErrorOf([&] { b.Merge3dPoints(4, 10); }));
    EXPECT_EQ(QV_ERR_BODY_INDEX, ErrorOf([&] { Pnt(10); }));
    EXPECT_EQ(QV_ERR_BODY_INDEX, ErrorOf([&] { b.GetDist(0, -2); }));
    EXPECT_EQ(QV_ERR_INTERNAL, ErrorOf([&] { b.SetPnt(11, EvPoint3{0, 0, 0}); }));
}

TEST_F(QvBodyPointsTest, TypesAndVerticesAreReadThroughTheRoot)
{
    AddPoints(10);
    CQvBody& b = *m_pBody;
    b.UpdateBndPntMap(4, CQvBody::kPntTypeBoundary);
    EXPECT_EQ(b.GetPntType(4), CQvBody::kPntTypeBoundary);
    EXPECT_EQ(b.GetPntType(5), CQvBody::kPntTypeInterior);
    EXPECT_EQ(b.GetPntType(-3), CQvBody::kPntTypeInterior);
    // Types belong to roots. Point 4 now resolves to 6, which never had an entry and so reads as
    // interior.
    b.Merge3dPoints(4, 6);
    EXPECT_EQ(b.GetPntType(4), CQvBody::kPntTypeInterior) << "the new root has no type";
    EXPECT_EQ(b.m_bndPntMap.count(4), 0u) << "the merged point lost its type";
    // Setting the type through 4 stores it under root 6, and the deletion through 4 further down
    // removes that same entry.
    b.UpdateBndPntMap(4, CQvBody::kPntTypeVertex);
    EXPECT_EQ(b.GetPntType(6), CQvBody::kPntTypeVertex);
    b.UpdateBndPntMap(42, CQvBody::kPntTypeVertex);
    EXPECT_EQ(b.m_bndPntMap.size(), 1u) << "an index without a root gets no type";
    b.DeleteBndPnt(4);
    EXPECT_EQ(b.GetPntType(6), CQvBody::kPntTypeInterior);

    // The two ints only lend distinct addresses to act as vertex keys.
    int iVertex = 0, iOther = 0;
    AX_ELEMENT* pzVertex = reinterpret_cast<AX_ELEMENT*>(&iVertex);
    b.m_vertexMap[pzVertex] = 2;
    b.Merge3dPoints(2, 8);
    // The map still holds 2 for this vertex; the lookup follows the merge and answers 8.
    EXPECT_EQ(b.GetVertexNdx(pzVertex), 8);
    EXPECT_EQ(b.GetVertexNdx(reinterpret_cast<AX_ELEMENT*>(&iOther)), -1);
}

// Triangles of one face registered for every corner, the body's way.
class QvPntTriMapTest : public QvBodyPointsTest {
protected:
    CQvFace m_zFace;
    CQvFace m_zOther;
    // DeleteTri marks triangles in this copy, so the tests read the result here.
    std::vector<std::array<int32_t, 3>> m_vTri;

    // Replaces m_vTri but only adds to the body's map, so entries from an earlier call stay
    // registered.
    void Register(CQvFace& zFace, const std::vector<std::array<int32_t, 3>>& vTri)
    {
        m_vTri = vTri;
        for (size_t t = 0; t < vTri.size(); ++t) {
            for (int32_t k : vTri[t]) {
                m_pBody->AddPntTriMap(Ref(zFace, k), static_cast<int32_t>(t));
            }
        }
    }
    static TessPointRef Ref(CQvFace& zFace, int32_t i)
    {
        TessPointRef z;
        z.pFace = &zFace;
        z.iFaceUv = i;
        return z;
    }
    // Views the vector as rows of three ints, the form DeleteTri takes. The pointer is good only
    // until Register assigns m_vTri again.
    int32_t (*Tris())[3] { return reinterpret_cast<int32_t(*)[3]>(m_vTri.data()); }
    // The count passed to GetTriNdx goes in as the capacity and comes back as the number of
    // triangles written.
    std::vector<int32_t> TrisOf(CQvFace& zFace, int32_t i, int32_t nCapacity = 1000)
    {
        std::vector<int32_t> v(static_cast<size_t>(nCapacity));
        int32_t n = nCapacity;
        m_pBody->GetTriNdx(Ref(zFace, i), n, v.data());
        v.resize(static_cast<size_t>(n));
        return v;
    }
};

TEST_F(QvPntTriMapTest, ListsTheTrianglesOfAPointAndOfAnEdge)
{
    Register(m_zFace, {{1, 2, 3}, {2, 1, 4}, {1, 5, 2}, {1, 3, 6}});
    m_pBody->AddPntTriMap(Ref(m_zOther, 1), 9);
    EXPECT_EQ(TrisOf(m_zFace, 1), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(TrisOf(m_zFace, 1, 2), (std::vector<int32_t>{0, 1})) << "at most the capacity";
    EXPECT_EQ(TrisOf(m_zOther, 1), (std::vector<int32_t>{9})) << "faces are apart";
    EXPECT_TRUE(m_pBody->IsPntUsed(Ref(m_zFace, 6)));
    EXPECT_FALSE(m_pBody->IsPntUsed(Ref(m_zFace, 7)));
    // A capacity of zero is an error, not an empty list.
    EXPECT_EQ(QV_ERR_INTERNAL, ErrorOf([&] { TrisOf(m_zFace, 1, 0); }));

    // The edge overload fills at most two slots. Edge 1-2 lies on triangles 0, 1 and 2, so the
    // third is left out.
    int32_t n = -1;
    int32_t ai[2] = {-1, -1};
    m_pBody->GetTriNdx(&m_zFace, 1, 2, n, ai);
    EXPECT_EQ(n, 2) << "the first two of three";
    EXPECT_EQ(ai[0], 0);
    EXPECT_EQ(ai[1], 1);
    m_pBody->GetTriNdx(&m_zFace, 3, 6, n, ai);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ai[0], 3);
    // Point 5 is only in triangle 2 and point 6 only in triangle 3, so they share no triangle.
    m_pBody->GetTriNdx(&m_zFace, 5, 6, n, ai);
    EXPECT_EQ(n, 0);
}

TEST_F(QvPntTriMapTest, DeletingAnEdgeDeletesEveryTriangleOnIt)
{
    Register(m_zFace, {{1, 2, 3}, {2, 1, 4}, {1, 5, 2}, {1, 3, 6}});
    // DeleteTri for an edge returns 0 when it deleted something and -1 when no triangle has that
    // edge, as the repeated call below shows.
    EXPECT_EQ(0, m_pBody->DeleteTri(&m_zFace, 1, 2, Tris()));
    for (int t = 0; t < 3; ++t) {
        for (int32_t k : m_vTri[static_cast<size_t>(t)]) {
            EXPECT_LT(k, 0) << "triangle " << t << " is marked deleted";
        }
    }
    EXPECT_EQ(m_vTri[3], (std::array<int32_t, 3>{1, 3, 6}));
    EXPECT_EQ(TrisOf(m_zFace, 1), (std::vector<int32_t>{3}));
    // Point 2 was a corner of the deleted triangles only, whereas point 1 keeps triangle 3.
    EXPECT_TRUE(TrisOf(m_zFace, 2).empty());
    EXPECT_EQ(-1, m_pBody->DeleteTri(&m_zFace, 1, 2, Tris()));

    // A single triangle: three entries go, a corner 0 stays 0.
    Register(m_zFace, {{0, 7, 8}});
    EXPECT_EQ(3, m_pBody->DeleteTri(&m_zFace, 0, m_vTri[0].data()));
    // Deleting negates the corners. Zero has no negative, so the other two corners carry the mark.
    EXPECT_EQ(m_vTri[0], (std::array<int32_t, 3>{0, -7, -8}));
    EXPECT_FALSE(m_pBody->IsPntUsed(Ref(m_zFace, 0)));
}

TEST_F(QvPntTriMapTest, ManyTrianglesOnOneEdgeNeedNoDeepStack)
{
    std::vector<std::array<int32_t, 3>> vTri;
    for (int32_t t = 0; t < 5000; ++t) {
        vTri.push_back({1, 2, 3 + t});
    }
    Register(m_zFace, vTri);
    EXPECT_EQ(0, m_pBody->DeleteTri(&m_zFace, 1, 2, Tris()));
    EXPECT_TRUE(m_pBody->m_pntTriMap.empty() ||
                std::none_of(m_vTri.begin(), m_vTri.end(), [](const std::array<int32_t, 3>& t) { return t[0] > 0; }));
    EXPECT_FALSE(m_pBody->IsPntUsed(Ref(m_zFace, 1)));
}

// A fan of n triangles (1, k, k + 1) round face point 1 saved in the face,
// every corner registered, and uv points 0 .. n + 2 without body points.
class QvReplaceBndPntTest : public QvPntTriMapTest {
protected:
    void Fan(int32_t n)
    {
        std::vector<std::array<int32_t, 3>> vTri;
        for (int32_t k = 2; k < n + 2; ++k) {
            vTri.push_back({1, k, k + 1});
        }
        m_zFace.m_nTris = n;
        m_zFace.m_pTris = std::make_unique<QvTriangle[]>(static_cast<size_t>(n));
        std::copy(vTri.begin(), vTri.end(), m_zFace.m_pTris.get());
        // The last triangle is (1, n + 1, n + 2), so its highest corner needs n + 3 uv points.
        for (int32_t i = 0; i < n + 3; ++i) {
            m_zFace.m_uvPoints.push_back({double(i), 0.0});
            m_zFace.m_uvXyzIndex.push_back(-1);
        }
        m_zFace.m_nUvPoints = n + 3;
        Register(m_zFace, vTri);
    }
    const QvTriangle& Saved(int32_t t) { return m_zFace.m_pTris[static_cast<size_t>(t)]; }
};

TEST_F(QvReplaceBndPntTest, ReplacingMovesEveryTriangleAndDeletesTheCollapsingOnes)
{
    // More than a hundred triangles round the old point: none is lost.
    const int32_t n = 150;
    Fan(n);
    TessPointRef zOld = Ref(m_zFace, 1);
    TessPointRef zNew = Ref(m_zFace, 2);
    zNew.i3d = 0;
    AddPoints(1);
    m_pBody->ReplaceBndPnt(zOld, zNew, true);

    // Putting 2 in place of 1 would make (2, 2, 3), which has no area, so it is deleted instead.
    EXPECT_LT(Saved(0)[0], 0) << "triangle (1, 2, 3) would collapse";
    EXPECT_FALSE(m_pBody->IsPntUsed(zOld));
    std::vector<int32_t> vExpected;
    for (int32_t t = 1; t < n; ++t) {
        // Triangle t started as (1, t + 2, t + 3); only its first corner changes.
        EXPECT_EQ(Saved(t), (QvTriangle{2, t + 2, t + 3})) << t;
        vExpected.push_back(t);
    }
    EXPECT_EQ(TrisOf(m_zFace, 2), vExpected) << "re-registered under the new point, in order";
}

TEST_F(QvReplaceBndPntTest, WithoutUpdateOnlyTheBodyPointFollows)
{
    Fan(3);
    TessPointRef zNew = Ref(m_zFace, 4);
    zNew.i3d = 0;
    AddPoints(1);
    // Point 4 is a corner of triangles 1 and 2, which would collapse if the update were on; the
    // copy proves they stay as they were.
    std::vector<QvTriangle> vBefore(m_zFace.m_pTris.get(), m_zFace.m_pTris.get() + 3);
    m_pBody->ReplaceBndPnt(Ref(m_zFace, 1), zNew, false);
    for (int32_t t = 0; t < 3; ++t) {
        EXPECT_EQ(Saved(t), vBefore[static_cast<size_t>(t)]);
    }
    EXPECT_EQ(TrisOf(m_zFace, 1), (std::vector<int32_t>{0, 1, 2}));

    // The same point twice with update: nothing to do.
    m_pBody->ReplaceBndPnt(Ref(m_zFace, 1), Ref(m_zFace, 1), true);
    EXPECT_EQ(TrisOf(m_zFace, 1), (std::vector<int32_t>{0, 1, 2}));
}

}  // namespace
