#include "vuq_mesh/polygon/KBspPolygonPool.h"

#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using vuq::KBspPlane;
using vuq::KBspPolygonFace;
using vuq::KBspPolygonPool;
using vuq::KPoint3;
using vuq::KPolygon;

KBspPlane Plane(double nx, double ny, double nz, double d)
{
    KBspPlane z;
    z.adNormal[0] = nx;
    z.adNormal[1] = ny;
    z.adNormal[2] = nz;
    z.dD = d;
    return z;
}

KPolygon MakePolygon(const std::vector<KPoint3>& v, int32_t iFaceId)
{
    KPolygon z;
    z.m_vPoint = v;
    z.m_iFaceId = iFaceId;
    return z;
}

// A face without an element over the given mesh; dTol 0 keeps the triangles.
std::unique_ptr<KBspPolygonFace> MakeFace(const std::vector<KPoint3>& vPoint,
                                          const std::vector<std::array<int32_t, 3>>& vTri, double dTol = 0)
{
    std::vector<double> vXyz, vNormal, vUv;
    for (const KPoint3& p : vPoint) {
        vXyz.insert(vXyz.end(), p.begin(), p.end());
        vNormal.insert(vNormal.end(), {0, 0, 1});
        vUv.insert(vUv.end(), {p[0], p[1]});
    }
    std::vector<int32_t> vIndex;
    for (const auto& t : vTri)
        vIndex.insert(vIndex.end(), t.begin(), t.end());
    return std::make_unique<KBspPolygonFace>(nullptr, dTol, static_cast<int32_t>(vPoint.size()),
                                             static_cast<int32_t>(vTri.size()), vXyz.data(), vNormal.data(),
                                             vUv.data(), vIndex.data());
}

std::vector<int32_t> Loop(const KBspPolygonFace& z, int32_t k)
{
    std::vector<int32_t> v;
    for (int32_t j = 0; j < z.GetPolygonVertexCount(k); ++j)
        v.push_back(z.GetPolygonVertexIndex(k, j));
    return v;
}

TEST(KBspPolygonPool, OwnedPolygonsWithoutTessellation)
{
    KBspPolygonPool zPool;
    EXPECT_FALSE(zPool.IsTessellated());
    const int32_t p = zPool.AddKPolygon(MakePolygon({{0, 0, 1}, {2, 0, 1}, {0, 2, 1}}, 3));
    const int32_t q = zPool.AddKPolygon(MakePolygon({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 0));
    ASSERT_EQ(0, p);
    ASSERT_EQ(1, q);
    EXPECT_EQ(2, zPool.GetPolygon(p).iFace);
    EXPECT_EQ(3, zPool.GetPolygonFaceId(p));
    EXPECT_EQ(-1, zPool.GetPolygon(q).iFace);
    EXPECT_EQ(0, zPool.GetPolygonFaceId(q)) << "face index -1 has id 0";

    const vuq::KBspPolygonNormal& zNormal = zPool.GetPolygonNormal(p);
    EXPECT_TRUE(zNormal.bValid);
    EXPECT_DOUBLE_EQ(1.0, zNormal.adNormal[2]);
    EXPECT_FALSE(zPool.GetPolygonNormal(q).bValid) << "collinear points have no plane";

    KPolygon zOut;
    zOut.m_bMark = true;
    zOut.m_vPoint = {{9, 9, 9}};
    EXPECT_EQ(1, zPool.Extract(p, &zOut));
    EXPECT_TRUE(zOut.m_bMark) << "Extract keeps the mark";
    ASSERT_EQ(3u, zOut.m_vPoint.size());
    EXPECT_DOUBLE_EQ(2.0, zOut.m_vPoint[1][0]);
    EXPECT_EQ(3, zOut.m_iFaceId);
    EXPECT_EQ(1, zOut.m_iPolygonId);

    std::unique_ptr<KPolygon> pzNew(zPool.CreatePolygon(q));
    EXPECT_FALSE(pzNew->m_bMark);
    EXPECT_EQ(2, pzNew->m_iPolygonId);
    EXPECT_EQ(3u, pzNew->m_vPoint.size());

    // Pool-owned polygons are not split.
    int32_t iFront = 7, iBack = 7;
    zPool.SplitPolygon(1e-9, p, Plane(1, 0, 0, 1), &iFront, &iBack);
    EXPECT_EQ(-1, iFront);
    EXPECT_EQ(-1, iBack);
    EXPECT_EQ(2, zPool.GetPolygonCount());

    EXPECT_THROW(zPool.Extract(p, nullptr), KxuException);
}

TEST(KBspPolygonFace, SplitThroughAVertexSharesIt)
{
    // Vertex 2 on x = 1, vertex 0 behind, vertex 1 in front.
    auto pzFace = MakeFace({{0, 0, 0}, {2, 0, 0}, {1, 2, 0}}, {{{0, 1, 2}}});
    int32_t kf = -1, kb = -1;
    pzFace->SplitPolygon(1e-9, 0, Plane(1, 0, 0, 1), &kf, &kb);
    EXPECT_EQ(1, kf);
    EXPECT_EQ(2, kb);
    // The crossing of edge 1-0 is the new vertex 3 at (1, 0, 0).
    ASSERT_EQ(4u, pzFace->GetPoints().size());
    EXPECT_DOUBLE_EQ(1.0, pzFace->GetPoints()[3][0]);
    EXPECT_DOUBLE_EQ(0.0, pzFace->GetPoints()[3][1]);
    EXPECT_EQ((std::vector<int32_t>{3, 1, 2}), Loop(*pzFace, kf));
    EXPECT_EQ((std::vector<int32_t>{2, 0, 3}), Loop(*pzFace, kb));

    // Wholly in front: the same loop in front, an empty back, both added.
    pzFace->SplitPolygon(1e-9, 0, Plane(1, 0, 0, -5), &kf, &kb);
    EXPECT_EQ(3, kf);
    EXPECT_EQ(4, kb);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), Loop(*pzFace, kf));
    EXPECT_TRUE(Loop(*pzFace, kb).empty());
    EXPECT_EQ(5, pzFace->GetPolygonCount());
}

// Splits far past the reserved room move the point storage many times;
// every crossing point must still be computed from the right vertices.
TEST(KBspPolygonFace, RepeatedSplitsGrowThePointsSafely)
{
    auto pzFace = MakeFace({{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}}, {{{0, 1, 2}}, {{0, 2, 3}}});
    int32_t k = 0;
    for (int i = 1; i < 60; ++i) {
        const double x = 8.0 * i / 60.0;
        int32_t kf = -1, kb = -1;
        const size_t nBefore = pzFace->GetPoints().size();
        pzFace->SplitPolygon(1e-9, k, Plane(1, 0, 0, x), &kf, &kb);
        for (size_t j = nBefore; j < pzFace->GetPoints().size(); ++j)
            EXPECT_NEAR(x, pzFace->GetPoints()[j][0], 1e-12) << "split " << i;
        double dArea = 0;
        for (int32_t kk : {kf, kb}) {
            std::vector<KPoint3> v;
            for (int32_t j = 0; j < pzFace->GetPolygonVertexCount(kk); ++j)
                v.push_back(pzFace->GetPolygonVertex(kk, j));
            dArea += vuq::ms_CalcPolygonArea(v);
        }
        std::vector<KPoint3> vWhole;
        for (int32_t j = 0; j < pzFace->GetPolygonVertexCount(k); ++j)
            vWhole.push_back(pzFace->GetPolygonVertex(k, j));
        EXPECT_NEAR(vuq::ms_CalcPolygonArea(vWhole), dArea, 1e-12) << "split " << i;
        k = kf;
    }
    EXPECT_GT(pzFace->GetPoints().size(), 60u);
}

} // namespace
