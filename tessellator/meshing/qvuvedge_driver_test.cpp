// The tessellation of single uses on kernel faces: a given number of points
// along an edge (on the edge, on the face, the ends on the vertices), arcs by
// count with and without the precise flag, the copy across a seam, pole uses,
// and a collapsed edge that cannot be sampled by arc length.
#include "tessellator/meshing/QvUseTestSupport.h"

#include "tessellator/meshing/QvShapesTestSupport.h"

#include "tessellator/evaluation/ev_construction.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace QvTess;

class QvUvEdgeDriver : public qvtest::QvUseFixture {
protected:
    // The cylinder of radius r between heights 0 and h cut along its seam at
    // angle 0.
    void Cylinder(double r, double h)
    {
        NewFace(uvtest::FullCylinder(r, h), {{r, 0, 0}, {r, 0, h}},
                {{0, 0, uvtest::Circle(r, 0)},
                 {0, 1, uvtest::Line({r, 0, 0}, {r, 0, h})},
                 {1, 1, uvtest::Circle(r, h)}},
                {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
        WithUv(m_pFace);
    }

    EvPoint3 BodyPoint(int32_t i)
    {
        EvPoint3 z{};
        m_pBody->GetPnt(i, z);
        return z;
    }
    // Every temp point's body point is the surface point at its uv.
    void ExpectOnFace(const CQvUvEdge& z, double dTol)
    {
        for (const TempTessPoint& t : z.m_tempPoints) {
            EvPoint3 zS{};
            ASSERT_EQ(0, N_SUREVN(&m_pQvFace->m_surface, t.u, t.v, 1, 1, &zS));
            const EvPoint3 zB = BodyPoint(t.i3d);
            EXPECT_NEAR(zS.x, zB.x, dTol);
            EXPECT_NEAR(zS.y, zB.y, dTol);
            EXPECT_NEAR(zS.z, zB.z, dTol);
        }
    }
    static int32_t StartIndex(CQvUvEdge& z)
    {
        double adS[2], adE[2];
        int32_t ai[2];
        z.GetUvEndPoints(adS, adE, ai);
        return ai[0];
    }
};

TEST_F(QvUvEdgeDriver, AGivenCountLiesOnTheEdgeAtEqualArcLength)
{
    const double r = 2.0;
    Cylinder(r, 3.0);
    Bind(m_pFace);
    CQvUvEdge& zBottom = *Uses(*m_vpLoop[0])[0];
    for (int32_t n : {2, 3, 8, 25}) {
        SCOPED_TRACE(n);
        zBottom.Tessellate(QV_SIDE_V_LOW, n);
        ASSERT_EQ(size_t(n), zBottom.m_tempPoints.size());
        EXPECT_EQ(StartIndex(zBottom), zBottom.m_tempPoints.front().i3d);
        EXPECT_EQ(zBottom.m_tempPoints.front().i3d, zBottom.m_tempPoints.back().i3d);  // a closed edge
        ExpectOnFace(zBottom, 1e-9);
        double dPrev = 0.0;
        for (int32_t k = 1; k + 1 < n; ++k) {
            const TempTessPoint& t = zBottom.m_tempPoints[size_t(k)];
            const EvPoint3 z = BodyPoint(t.i3d);
            EXPECT_NEAR(r, std::hypot(z.x, z.y), 1e-6);
            EXPECT_NEAR(0.0, z.z, 1e-9);
            EXPECT_DOUBLE_EQ(0.0, t.v);  // forced onto its side
            double a = std::atan2(z.y, z.x);
            if (a < 0)
                a += 2 * uvtest::PI;
            EXPECT_NEAR(2 * uvtest::PI * k / (n - 1), a, 0.02 * 2 * uvtest::PI / (n - 1));
            EXPECT_GT(a, dPrev);
            dPrev = a;
        }
    }
    try {
        zBottom.Tessellate(QV_SIDE_V_LOW, 1);
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_TOO_FEW_POINTS, e);
    }
}

TEST_F(QvUvEdgeDriver, ArcsTakeTheirCountAndThePreciseFlagHalvesTheCriteria)
{
    const double r = 2.0;
    Cylinder(r, 3.0);
    const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.4};
    Bind(m_pFace, zCrit);
    CQvUvEdge& zBottom = *Uses(*m_vpLoop[0])[0];
    zBottom.m_pEdge->m_nCurveType = NW_TYPE_CIRCLE;  // the kernel's form of the circle
    struct Case {
        const char* acName;
        int iFaceType;
        uint8_t bPrecise;
        double dFactor;  // of chord and angle
    };
    const Case aCase[] = {
        {"plain", NF_TYPE_CYLINDER, 0, 1.0},
        {"precise on a cylinder", NF_TYPE_CYLINDER, 1, 1.0},
        {"precise on a sphere", NF_TYPE_SPHERE, 1, 0.5},
        {"precise on a torus", NF_TYPE_TORUS, 1, 0.5},
        {"plain on a sphere", NF_TYPE_SPHERE, 0, 1.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pQvFace->m_nSurfaceType = c.iFaceType;
        QvTessOption zOption{};
        zOption.bPrecise = c.bPrecise;
        // The maximum length is halved in every case.
        const QvTessCrit zUsed{zCrit.dChordHeight * c.dFactor, zCrit.dAngle * c.dFactor, 0.0, zCrit.dMaxLength / 2};
        double dRadius = 0.0, dSweep = 0.0;
        zBottom.m_pEdge->GetArcInfo(nullptr, &dRadius, &dSweep);
        EXPECT_NEAR(r, dRadius, 1e-9);
        EXPECT_NEAR(360.0, dSweep, 1e-6);
        const int32_t nExpected = m_pBody->GetPntCntOnArc(&zOption, &zUsed, dSweep, dRadius);
        EXPECT_EQ(nExpected, zBottom.Tessellate(&zOption, false));
        EXPECT_EQ(size_t(nExpected), zBottom.m_tempPoints.size());
        ExpectOnFace(zBottom, 1e-9);
    }
}

TEST_F(QvUvEdgeDriver, TheSecondUseOfASeamCopiesTheFirstOntoItsSide)
{
    Cylinder(2.0, 3.0);
    Bind(m_pFace);
    const std::vector<CQvUvEdge*> vUse = Uses(*m_vpLoop[0]);
    CQvUvEdge& zUp = *vUse[1];
    CQvUvEdge& zDown = *vUse[3];
    ASSERT_EQ(0, ax_SetUvcBndFlag(zUp.m_pzUvc, QV_KERNEL_SIDE_U_HIGH));
    ASSERT_EQ(0, ax_SetUvcBndFlag(zDown.m_pzUvc, QV_KERNEL_SIDE_U_LOW));
    zUp.Tessellate(QV_SIDE_U_HIGH, 5);
    ASSERT_EQ(5u, zUp.m_tempPoints.size());
    const QvTessOption zOption{};
    EXPECT_EQ(5, zDown.Tessellate(&zOption, true));
    ASSERT_EQ(5u, zDown.m_tempPoints.size());
    const double dU0 = m_pQvFace->m_surface.pzKnotU->adKnot[0];
    for (size_t k = 0; k < 5; ++k) {
        const TempTessPoint& a = zUp.m_tempPoints[4 - k];
        const TempTessPoint& b = zDown.m_tempPoints[k];
        EXPECT_EQ(a.i3d, b.i3d);  // the same body points
        EXPECT_DOUBLE_EQ(a.v, b.v);
        EXPECT_DOUBLE_EQ(dU0, b.u);
    }
    ExpectOnFace(zDown, 1e-9);
}

TEST_F(QvUvEdgeDriver, APoleUseIsItsEndPoints)
{
    NewHalfSphereFace(2.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    CQvLoop& zLoop = *m_vpLoop[0];
    CQvUvEdge& zPole = *Uses(zLoop)[2];
    ASSERT_TRUE(zPole.Pole());
    const QvTessOption zOption{};
    const int n = zPole.Tessellate(&zOption, true);
    double adS[2], adE[2];
    int32_t ai[2];
    zPole.GetUvEndPoints(adS, adE, ai);
    const bool bSame = adS[0] == adE[0] && adS[1] == adE[1];
    EXPECT_EQ(bSame ? 1 : 2, n);
    ASSERT_EQ(size_t(n), zPole.m_tempPoints.size());
    EXPECT_EQ(ai[0], zPole.m_tempPoints.front().i3d);
    EXPECT_EQ(ai[1], zPole.m_tempPoints.back().i3d);

    // A pole edge of the face's own: one point when its line has no length
    // in uv, else two, both where the previous use ends.
    auto it = zLoop.m_uvEdges.emplace(zLoop.m_uvEdges.end());
    it->Init(nullptr, &zLoop, it);
    const double V = 0.5 * uvtest::PI;
    it->m_pOwnCurve = QvTestShapes::Line(1, V, 0, 1, V, 0, &m_pBody->m_pool);
    EXPECT_EQ(1, it->Tessellate(&zOption, true));
    it->m_pOwnCurve = QvTestShapes::Line(2 * uvtest::PI, V, 0, 0, V, 0, &m_pBody->m_pool);
    EXPECT_EQ(2, it->Tessellate(&zOption, true));
    ASSERT_EQ(2u, it->m_tempPoints.size());
    EXPECT_EQ(it->m_tempPoints[0].i3d, it->m_tempPoints[1].i3d);
    double adPrevS[2], adPrevE[2];
    int32_t aiPrev[2];
    it->GetPrevUv()->GetUvEndPoints(adPrevS, adPrevE, aiPrev);
    EXPECT_EQ(aiPrev[1], it->m_tempPoints[0].i3d);
    // Without an edge it cannot be counted out.
    try {
        it->Tessellate(QV_SIDE_V_HIGH, 3);
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_INTERNAL, e);
    }
}

TEST_F(QvUvEdgeDriver, ACollapsedEdgeStillGetsAllItsPointsAlongItsUvCurve)
{
    // Equal arc length on an edge of length 0 fails with code 11: the use
    // falls back to equal parameter steps instead of keeping one point.
    NewHalfSphereFace(2.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    CQvUvEdge& zPole = *Uses(*m_vpLoop[0])[2];
    ASSERT_NE(nullptr, zPole.m_pEdge);
    const int32_t n = 5;
    {
        EvScopedPool zPool;
        EvCurve z3d;
        U_CUREMK(&z3d);
        zPole.m_pEdge->CopyNlibCurve(&z3d, zPool.Get());
        std::vector<double> vT(n);
        ASSERT_EQ(1, N_CURESP(&z3d, z3d.pzKnot->adKnot[0], z3d.pzKnot->adKnot[z3d.pzKnot->m], n - 1, 0.01,
                              vT.data(), nullptr));
        ASSERT_EQ(EV_ERR_OVERFLOW, EvGetError());
    }
    zPole.Tessellate(QV_SIDE_V_HIGH, n);
    ASSERT_EQ(size_t(n), zPole.m_tempPoints.size());
    ExpectOnFace(zPole, 1e-9);
    for (const TempTessPoint& t : zPole.m_tempPoints) {
        const EvPoint3 z = BodyPoint(t.i3d);
        EXPECT_NEAR(2.0, z.z, 1e-9);  // the pole
    }
    EvScopedPool zPool;
    EvCurve zUv;
    U_CUREMK(&zUv);
    zPole.GetNlibCurve(&zUv, zPool.Get());
    const double t0 = zUv.pzKnot->adKnot[0];
    const double t1 = zUv.pzKnot->adKnot[zUv.pzKnot->m];
    for (int32_t k = 1; k + 1 < n; ++k) {
        EvPoint3 zExpected{};
        ASSERT_EQ(0, N_CUREVN(&zUv, t0 + k * (t1 - t0) / (n - 1), 1, &zExpected));
        if (zPole.GetDirectionFlag() == 1) {
            EXPECT_NEAR(zExpected.x, zPole.m_tempPoints[size_t(k)].u, 1e-9);
            EXPECT_NEAR(zExpected.y, zPole.m_tempPoints[size_t(k)].v, 1e-9);
        }
    }
}

TEST_F(QvUvEdgeDriver, SubdividedUsesKeepTheChordHeightAndRunTheirOwnWay)
{
    const double r = 2.0, h = 3.0;
    Cylinder(r, h);
    struct Case {
        const char* acName;
        double dChord;
    };
    const Case aCase[] = {{"chord 0.05", 0.05}, {"chord 0.01", 0.01}, {"chord 0.002", 0.002}};
    size_t nPrev = 0;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Unbind();
        Bind(m_pFace, {c.dChord, 45.0, 0.0, 0.0});
        const std::vector<CQvUvEdge*> vUse = Uses(*m_vpLoop[0]);
        const QvTessOption zOption{};
        for (size_t i : {size_t(0), size_t(2)}) {  // bottom forwards, top backwards
            CQvUvEdge& z = *vUse[i];
            const int n = z.Tessellate(&zOption, false);
            ASSERT_GE(n, 4);  // a closed edge
            ASSERT_EQ(size_t(n), z.m_tempPoints.size());
            EXPECT_EQ(StartIndex(z), z.m_tempPoints.front().i3d);
            EXPECT_EQ(StartIndex(z), z.m_tempPoints.back().i3d);
            ExpectOnFace(z, 1e-9);
            double dTurn = 0.0;
            for (size_t k = 1; k < z.m_tempPoints.size(); ++k) {
                const EvPoint3 a = BodyPoint(z.m_tempPoints[k - 1].i3d);
                const EvPoint3 b = BodyPoint(z.m_tempPoints[k].i3d);
                double d = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
                dTurn += d;
                EXPECT_LE(r * (1 - std::cos(d / 2)), c.dChord * 1.001) << k;
            }
            // Once round, counter-clockwise along the bottom use, clockwise
            // along the top one, which runs against its edge.
            EXPECT_NEAR(i == 0 ? 2 * uvtest::PI : -2 * uvtest::PI, dTurn, 1e-9);
        }
        EXPECT_GE(vUse[0]->m_tempPoints.size(), nPrev);
        nPrev = vUse[0]->m_tempPoints.size();
        // A straight seam on a cylinder needs only its ends.
        EXPECT_EQ(2, vUse[1]->Tessellate(&zOption, false));
    }
}

}  // namespace
