// Gaps between consecutive uses, the fold of a pole use's triangles, and
// the snapping of inserted boundary points onto their edge.
#include "tessellator/meshing/QvUseTestSupport.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/meshing/QvShapesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace QvTess;

class QvUvEdgePoles : public qvtest::QvUseFixture {
protected:
    // A loop of a plane round (0,0) (1,0) [(1,g)] (1,1) (0,1) in uv, the
    // second edge starting at its own vertex (1, g) when g > 0.
    void OpenSquare(double g)
    {
        const uvtest::P3 a = {0, 0, 0.5}, b = {2, 0, 0.5}, b2 = {2, g, 0.5}, c = {2, 1, 0.5}, d = {0, 1, 0.5};
        NewFace(rectest::MakePatch(rectest::PatchKind::Plane), {a, b, b2, c, d},
                {{0, 1, uvtest::Line(a, b)}, {g > 0 ? 2 : 1, 3, uvtest::Line(g > 0 ? b2 : b, c)},
                 {3, 4, uvtest::Line(c, d)}, {4, 0, uvtest::Line(d, a)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        WithUv(m_pFace);
        Bind(m_pFace);
    }
    // Every use of the loop tessellated into n points and saved.
    void TessellateLoop(int32_t n)
    {
        for (CQvUvEdge* p : Uses(*m_vpLoop[0]))
            p->Tessellate(p->GetBndFlag(), p->Pole() ? 2 : n);
        Save(*m_vpLoop[0]);
    }
};

TEST_F(QvUvEdgePoles, AGapNeedsApartEndsBothInUvAndIn3d)
{
    OpenSquare(0.1);
    const std::vector<CQvUvEdge*> vUse = Uses(*m_vpLoop[0]);
    const double dZero = m_pBody->m_dTolZero;
    const double dCoinc = m_pBody->m_dTolCoinc;
    for (CQvUvEdge* p : vUse)
        p->CheckGapBetweenNextUv(dZero, dCoinc);
    EXPECT_EQ(1, vUse[0]->m_bGap);
    EXPECT_EQ(0, vUse[1]->m_bGap);
    EXPECT_EQ(0, vUse[2]->m_bGap);
    EXPECT_EQ(0, vUse[3]->m_bGap);
    // A 3D gap within the coincidence tolerance is none.
    vUse[0]->CheckGapBetweenNextUv(dZero, 0.2);
    EXPECT_EQ(0, vUse[0]->m_bGap);

    // Ends apart in uv at one vertex (as across a pole or a seam): no gap.
    vUse[3]->m_pOwnCurve = QvTestShapes::Line(0, 1, 0, 0.0, 0.2, 0, &m_pBody->m_pool);
    vUse[3]->CheckGapBetweenNextUv(dZero, dCoinc);
    EXPECT_EQ(0, vUse[3]->m_bGap);

    // The gap keeps the use's own end when the loop is saved.
    for (CQvUvEdge* p : vUse)
        p->CheckGapBetweenNextUv(dZero, dCoinc);
    TessellateLoop(3);
    EXPECT_EQ(4u, vUse[0]->m_tessPoints.size());
    EXPECT_EQ(3u, vUse[1]->m_tessPoints.size());
}

TEST_F(QvUvEdgePoles, APoleUseFoldsItsFanOntoOnePoint)
{
    NewHalfSphereFace(2.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    CQvLoop& zLoop = *m_vpLoop[0];
    const std::vector<CQvUvEdge*> vUse = Uses(zLoop);
    CQvUvEdge& zPole = *vUse[2];
    ASSERT_TRUE(zPole.Pole());
    // Three points along the pole side: p0 p1 and p2, the next use's start.
    for (CQvUvEdge* p : vUse)
        p->Tessellate(p->GetBndFlag(), 3);
    Save(zLoop);
    ASSERT_EQ(3u, zPole.m_tessPoints.size());
    std::vector<int32_t> p;
    for (const TessPoint& z : zPole.m_tessPoints)
        p.push_back(z.iFaceUv);
    const int32_t m = std::next(vUse[3]->m_tessPoints.begin())->iFaceUv;  // on the meridian below the pole
    const QvUvPair azInner[2] = {{1.0, 1.2}, {3.0, 1.2}};
    int32_t aiInner[2] = {-1, -1};
    m_pQvFace->AddUvPnt(2, azInner, nullptr, aiInner);
    const int32_t q = aiInner[0];
    const int32_t x = aiInner[1];
    // Two collapsed triangles along the pole, a fan triangle at each end and
    // one away from the pole.
    std::vector<int32_t> vTri = {p[0], p[1], q, p[1], p[2], q, p[2], m, q, q, m, x, x, p[0], q};
    CQvFace* pFace = m_pQvFace.get();
    const int32_t aiOnBoundary[][2] = {{p[0], 0}, {p[0], 4}, {p[1], 0}, {p[1], 1},
                                       {p[2], 1}, {p[2], 2}, {m, 2},    {m, 3}};
    for (const auto& e : aiOnBoundary)
        m_pBody->AddPntTriMap(TessPointRef{pFace, e[0], -1}, e[1]);
    const std::vector<int32_t> vKept(vTri.begin() + 6, vTri.end());

    zPole.FixTessAtPole(5, vTri.data());
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        for (int j = 0; j < 3; ++j)
            EXPECT_LE(vTri[size_t(3 * k + j)], 0) << "a collapsed triangle is deleted";
    }
    // The others keep their uv corners; the pole points are one 3D point.
    EXPECT_EQ(vKept, std::vector<int32_t>(vTri.begin() + 6, vTri.end()));
    const int32_t iPole = m_pBody->GetPntNdx(m_pQvFace->m_uvXyzIndex.at(p[0]));
    for (int32_t i : p)
        EXPECT_EQ(iPole, m_pBody->GetPntNdx(m_pQvFace->m_uvXyzIndex.at(i))) << i;
    // Both ends keep their live triangles in the map.
    for (int32_t i : {p[0], p[2]}) {
        int32_t aiFound[8];
        int32_t n = 8;
        m_pBody->GetTriNdx(TessPointRef{pFace, i, -1}, n, aiFound);
        EXPECT_EQ(1, n) << i;
        EXPECT_EQ(i == p[0] ? 4 : 2, aiFound[0]);
    }
    // A use that is no pole leaves the triangles alone.
    const std::vector<int32_t> vBefore = vTri;
    vUse[0]->FixTessAtPole(5, vTri.data());
    EXPECT_EQ(vBefore, vTri);
}

TEST_F(QvUvEdgePoles, AnInsertedPointSnapsOntoItsCurvedEdgeOnce)
{
    const double r = 2.0, h = 3.0;
    NewCylinderFace(r, h);
    WithUv(m_pFace);
    Bind(m_pFace);
    TessellateLoop(6);
    CQvUvEdge& zBottom = *Uses(*m_vpLoop[0])[0];
    TessPoint* pAt = &*std::next(zBottom.m_tessPoints.begin(), 2);
    const double adOff[2] = {1.1, 0.05};  // above the bottom circle
    TessPoint* pNew = zBottom.InsertTessPoint(pAt, adOff, true);
    ASSERT_NE(nullptr, pNew);
    EvPoint3 zOff{};
    m_pQvFace->GetXyzPnt(pNew->iFaceUv, zOff);
    ASSERT_EQ(1, zBottom.m_nSnap);
    EXPECT_EQ(pNew->iFaceUv, zBottom.m_aiSnap[0]);

    EXPECT_TRUE(zBottom.SnapInsertedPnts());
    EXPECT_EQ(0, zBottom.m_nSnap);
    EXPECT_EQ(0, zBottom.m_nSnapCap);
    EXPECT_EQ(nullptr, zBottom.m_aiSnap);
    double dU = 0, dV = 0;
    int32_t i3d = -1;
    EvPoint3 z{};
    m_pQvFace->GetPnt(pNew->iFaceUv, dU, dV, i3d, z);
    EXPECT_NEAR(0.0, z.z, 1e-7);
    EXPECT_NEAR(r, std::hypot(z.x, z.y), 1e-7);
    EXPECT_NEAR(std::atan2(zOff.y, zOff.x), std::atan2(z.y, z.x), 1e-7);  // straight down
    EXPECT_NEAR(0.0, dV, 1e-7);
    EXPECT_NEAR(1.1, dU, 1e-7);
    EXPECT_FALSE(zBottom.SnapInsertedPnts());  // nothing left
}

}  // namespace
