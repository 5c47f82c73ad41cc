// Uses on kernel faces: the second use of a cylinder's seam takes over the
// first one's body points in reverse order on its own side of the domain;
// without a mate the use answers 0; the member subdivision of the bottom
// circle keeps the chord height, comes back in the use's own arrays and
// leaves the curve as it was given.
#include "tessellator/meshing/QvShapesTestSupport.h"
#include "tessellator/meshing/QvUseTestSupport.h"

#include "tessellator/evaluation/ev_construction.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace QvTess;

class QvUvEdgeMate : public qvtest::QvUseFixture {
protected:
    // Bottom circle, seam up at u max, top circle back, seam down at u min.
    void Cylinder(double r, double h)
    {
        NewCylinderFace(r, h);
        WithUv(m_pFace);
        Bind(m_pFace, {0.01, 15.0, 0.0, 0.0});
    }
    EvPoint3 BodyPoint(int32_t i)
    {
        EvPoint3 z{};
        m_pBody->GetPnt(i, z);
        return z;
    }
};

TEST_F(QvUvEdgeMate, SeamUseTakesTheMatePointsInReverse)
{
    Cylinder(2.0, 3.0);
    CQvLoop& zLoop = *m_vpLoop[0];
    std::vector<CQvUvEdge*> vp = Uses(zLoop);
    ASSERT_EQ(4u, vp.size());
    vp[0]->Tessellate(QV_SIDE_V_LOW, 9);
    vp[1]->Tessellate(vp[1]->GetBndFlag(), 6);
    vp[2]->Tessellate(QV_SIDE_V_HIGH, 9);
    vp[3]->Tessellate(vp[3]->GetBndFlag(), 2);
    Save(zLoop);
    std::vector<int32_t> viMate;
    for (const TempTessPoint& t : vp[1]->m_tempPoints) viMate.push_back(t.i3d);
    int32_t nMate = 0;
    int32_t* aiNdx = nullptr;
    EvPoint3* azPnt = nullptr;
    ASSERT_EQ(vp[1], vp[3]->GetMateTessPoints(nMate, &aiNdx, &azPnt));
    ASSERT_EQ(6, nMate);
    std::vector<int32_t> viExpected(aiNdx, aiNdx + nMate);
    delete[] aiNdx;
    delete[] azPnt;

    const QvTessOption zOption{};
    const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
    const int32_t n = vp[3]->TessellateUsingMateTessPoints(&zOption, &zCrit);
    ASSERT_EQ(6, n);
    ASSERT_EQ(6u, vp[3]->m_tempPoints.size());
    double adRange[4];
    U_SURRNG(&m_pQvFace->m_surface, adRange);
    for (int32_t k = 0; k < n; ++k) {
        const TempTessPoint& t = vp[3]->m_tempPoints[size_t(k)];
        EXPECT_EQ(viExpected[size_t(n - 1 - k)], t.i3d) << k;
        EXPECT_DOUBLE_EQ(adRange[0], t.u) << k;  // the seam at u min
        const EvPoint3 zB = BodyPoint(t.i3d);
        EvPoint3 zS{};
        ASSERT_EQ(0, N_SUREVN(&m_pQvFace->m_surface, t.u, t.v, 1, 1, &zS));
        EXPECT_LT(EvDistance(zS, zB), 1e-6) << k;
    }
}

TEST_F(QvUvEdgeMate, NoMatePointsGivesNothing)
{
    Cylinder(2.0, 3.0);
    std::vector<CQvUvEdge*> vp = Uses(*m_vpLoop[0]);
    const QvTessOption zOption{};
    const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
    EXPECT_EQ(0, vp[3]->TessellateUsingMateTessPoints(&zOption, &zCrit));
    EXPECT_TRUE(vp[3]->m_tempPoints.empty());
}

TEST_F(QvUvEdgeMate, MemberSubdivisionOfTheBottomCircle)
{
    const double r = 2.0, h = 0.01;
    Cylinder(r, 3.0);
    CQvUvEdge& zBottom = *Uses(*m_vpLoop[0])[0];
    EvScopedPool zPool;
    EvCurve zUv;
    U_CUREMK(&zUv);
    zBottom.GetNlibCurve(&zUv, zPool.Get());
    EvPoint3 zMidBefore;
    ASSERT_EQ(0, N_CUREVN(&zUv, 0.3 * zUv.pzKnot->adKnot[zUv.pzKnot->m], 1, &zMidBefore));
    UvPntList zList;
    zList.Add(1, std::vector<UvPair>{{9.0, 9.0}}.data(), nullptr);  // kept in front
    int32_t n = 0;
    EvPoint3* azPnt = nullptr;
    const QvTessCrit zCrit{h, 30.0, 0.0, 0.0};
    zBottom.Subdivide(&zUv, true, &zCrit, &n, &azPnt, &zList, zPool.Get());
    ASSERT_GE(n, 4);
    ASSERT_NE(nullptr, azPnt);
    ASSERT_EQ(n + 1, zList.nCount);
    EXPECT_EQ(9.0, zList.uvs[0][0]);
    const double dMaxSweep = 2 * std::acos(1 - h / r);
    for (int32_t k = 0; k < n; ++k) {
        EXPECT_NEAR(r, std::hypot(azPnt[k].x, azPnt[k].y), 1e-6);
        EXPECT_NEAR(0.0, azPnt[k].z, 1e-9);
        EXPECT_EQ(-1, zList.xyzIndex[size_t(k + 1)]);
        if (k > 0) {
            EXPECT_LE(2 * std::asin(EvDistance(azPnt[k - 1], azPnt[k]) / (2 * r)), dMaxSweep + 1e-9);
        }
    }
    EvPoint3 zMidAfter;
    ASSERT_EQ(0, N_CUREVN(&zUv, 0.3 * zUv.pzKnot->adKnot[zUv.pzKnot->m], 1, &zMidAfter));
    EXPECT_EQ(zMidBefore.x, zMidAfter.x);
    EXPECT_EQ(zMidBefore.y, zMidAfter.y);
}

TEST_F(QvUvEdgeMate, OppositeSidesOfAFourSidedLoopAreCutAlike)
{
    // The bottom runs with its edge, the top against it: the bottom is
    // marched in the top's direction and handed back in its own, so both
    // circles are cut at the same angles. Uv curves of uneven speed make
    // the two directions of march cut differently.
    Cylinder(2.0, 3.0);
    std::vector<CQvUvEdge*> vp = Uses(*m_vpLoop[0]);
    ASSERT_NE(vp[0]->GetDirectionFlag(), vp[2]->GetDirectionFlag());
    const double d2Pi = 2 * QvTestShapes::kPi;
    const QvTessCrit zCrit{0.003, 30.0, 0.0, 0.0};
    EvScopedPool zPool;
    auto March = [&](CQvUvEdge& zUse, const std::vector<double>& vdU, double v) {
        std::vector<EvWeightedPoint> vz;
        for (double u : vdU) vz.push_back({u, v, 0, 1});
        EvCurve* pzUv = QvTestShapes::MakeCurve({0, 0, 0, 0, 1, 1, 1, 1}, vz, 3, zPool.Get());
        UvPntList zList;
        int32_t n = 0;
        EvPoint3* azPnt = nullptr;
        zUse.Subdivide(pzUv, false, &zCrit, &n, &azPnt, &zList, zPool.Get());
        return zList;
    };
    const std::vector<double> vdSlow{0, 0.2, 1.0, d2Pi};
    const UvPntList zBottom = March(*vp[0], vdSlow, 0.0);
    const UvPntList zTop = March(*vp[2], {d2Pi, 1.0, 0.2, 0}, 3.0);
    const UvPntList zOwn = March(*vp[2], vdSlow, 0.0);  // the third use marches as given
    ASSERT_GT(zBottom.nCount, 4);
    ASSERT_EQ(zBottom.nCount, zTop.nCount);
    for (int32_t k = 0; k < zBottom.nCount; ++k) {
        EXPECT_NEAR(zTop.uvs[size_t(zTop.nCount - 1 - k)][0], zBottom.uvs[size_t(k)][0], 1e-9) << k;
        if (k > 0) {
            EXPECT_GT(zBottom.uvs[size_t(k)][0], zBottom.uvs[size_t(k - 1)][0]);  // its own direction
        }
    }
    // Marched the other way the cuts differ.
    bool bDiffer = zOwn.nCount != zBottom.nCount;
    for (int32_t k = 0; !bDiffer && k < zOwn.nCount; ++k) {
        bDiffer = std::fabs(zOwn.uvs[size_t(k)][0] - zBottom.uvs[size_t(k)][0]) > 1e-6;
    }
    EXPECT_TRUE(bDiffer);
}

TEST_F(QvUvEdgeMate, AFarMatePointAbandonsTheReuseUnlessPrecise)
{
    Cylinder(2.0, 3.0);
    CQvLoop& zLoop = *m_vpLoop[0];
    std::vector<CQvUvEdge*> vp = Uses(zLoop);
    vp[0]->Tessellate(QV_SIDE_V_LOW, 9);
    vp[1]->Tessellate(vp[1]->GetBndFlag(), 6);
    vp[2]->Tessellate(QV_SIDE_V_HIGH, 9);
    vp[3]->Tessellate(vp[3]->GetBndFlag(), 2);
    const int32_t iMoved = vp[1]->m_tempPoints[2].i3d;
    Save(zLoop);
    // 0.5 off the cylinder, far beyond 25 coincidence tolerances.
    EvPoint3 z = BodyPoint(iMoved);
    z.x += 0.5;
    m_pBody->SetPnt(iMoved, z);
    const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
    QvTessOption zOption{};
    EXPECT_EQ(0, vp[3]->TessellateUsingMateTessPoints(&zOption, &zCrit));
    EXPECT_TRUE(vp[3]->m_tempPoints.empty());
    zOption.bPrecise = 1;
    EXPECT_GE(vp[3]->TessellateUsingMateTessPoints(&zOption, &zCrit), 6);
}

}  // namespace
