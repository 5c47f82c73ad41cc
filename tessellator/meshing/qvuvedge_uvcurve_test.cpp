// Uv curves of the use's own: the cylinder's bottom circle stays on its
// side and on one side of the seam, the meridian of a half sphere up to its
// pole is a straight line at one u, the pole edge a line along the pole
// side; FitUv makes a line of two points and a cubic through more.
#include "tessellator/meshing/QvUseTestSupport.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace QvTess;

class QvUvCurve : public qvtest::QvUseFixture {
protected:
    static std::vector<EvPoint3> Sample(const EvCurve* pz, int n)
    {
        std::vector<EvPoint3> v;
        const double a = pz->pzKnot->adKnot[0], b = pz->pzKnot->adKnot[pz->pzKnot->m];
        for (int i = 0; i <= n; ++i) {
            EvPoint3 z{};
            EXPECT_EQ(0, N_CUREVN(pz, a + (b - a) * i / n, 1, &z));
            v.push_back(z);
        }
        return v;
    }
};

TEST_F(QvUvCurve, FitUvLineAndCubic)
{
    EvScopedPool zPool;
    EvCurve zLine, zCubic;
    U_CUREMK(&zLine);
    U_CUREMK(&zCubic);
    const std::vector<EvPoint3> v2{{0, 0, 0}, {2, 1, 0}};
    ASSERT_EQ(0, CQvUvEdge::FitUv(v2.data(), 2, 1e-7, &zLine, zPool.Get()));
    EXPECT_EQ(1, zLine.p);
    const std::vector<EvPoint3> v4{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    ASSERT_EQ(0, CQvUvEdge::FitUv(v4.data(), 4, 1e-7, &zCubic, zPool.Get()));
    EXPECT_EQ(3, zCubic.p);
    // Through every point, at its distinct knot.
    for (int k = 0; k < 4; ++k) {
        EvPoint3 z{};
        ASSERT_EQ(0, N_CUREVN(&zCubic, zCubic.pzKnot->adKnot[3 + 2 * k - (k == 3 ? 1 : 0)], 1, &z));
        EXPECT_NEAR(v4[size_t(k)].x, z.x, 1e-12);
        EXPECT_NEAR(v4[size_t(k)].y, z.y, 1e-12);
    }
    EXPECT_EQ(1, CQvUvEdge::FitUv(v2.data(), 1, 1e-7, &zLine, zPool.Get()));
}

TEST_F(QvUvCurve, BottomCircleStaysOnItsSideAndOneSideOfTheSeam)
{
    const double r = 2.0;
    NewCylinderFace(r, 3.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    CQvUvEdge& zBottom = *Uses(*m_vpLoop[0])[0];
    ASSERT_EQ(nullptr, zBottom.m_pOwnCurve);
    const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
    const EvCurve* pz = zBottom.CreateUv(&zCrit, 1e-3, 1e-3);
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(pz, zBottom.m_pOwnCurve);
    EXPECT_EQ(pz, zBottom.CreateUv(&zCrit, 1e-3, 1e-3));  // made once
    double adRange[4];
    U_SURRNG(&m_pQvFace->m_surface, adRange);
    const std::vector<EvPoint3> v = Sample(pz, 200);
    double dPrev = -1.0;
    for (const EvPoint3& z : v) {
        EXPECT_NEAR(0.0, z.y, 1e-3);
        EXPECT_GE(z.x, adRange[0] - 1e-3);
        EXPECT_LE(z.x, adRange[1] + 1e-3);
        EXPECT_GE(z.x, dPrev - 1e-9);  // no jump back across the seam
        dPrev = z.x;
        EvPoint3 zS{};
        ASSERT_EQ(0, N_SUREVN(&m_pQvFace->m_surface, std::min(std::max(z.x, adRange[0]), adRange[1]), 0.0, 1, 1, &zS));
        EXPECT_NEAR(r, std::hypot(zS.x, zS.y), 1e-9);
    }
    EXPECT_NEAR(adRange[1] - adRange[0], v.back().x - v.front().x, 1e-6);

    // The copy for a caller.
    EvScopedPool zPool;
    EvCurve zOut;
    U_CUREMK(&zOut);
    zBottom.CreateUv(&zOut, zPool.Get());
    ASSERT_FALSE(U_CUREMP(&zOut));
    EXPECT_EQ(pz->pzPolygon->n, zOut.pzPolygon->n);

    // The caller's form makes the curve itself, with tolerances from the
    // face's size: the top circle at v = 3.
    CQvUvEdge& zTop = *Uses(*m_vpLoop[0])[2];
    EvCurve zTopOut;
    U_CUREMK(&zTopOut);
    zTop.CreateUv(&zTopOut, zPool.Get());
    ASSERT_FALSE(U_CUREMP(&zTopOut));
    ASSERT_NE(nullptr, zTop.m_pOwnCurve);
    for (const EvPoint3& z : Sample(&zTopOut, 50)) {
        EXPECT_NEAR(3.0, z.y, 1e-3);
    }
}

TEST_F(QvUvCurve, MeridianToThePoleIsAStraightLine)
{
    NewHalfSphereFace(2.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    CQvUvEdge& zMeridian = *Uses(*m_vpLoop[0])[1];
    const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
    const EvCurve* pz = zMeridian.CreateUv(&zCrit, 1e-3, 1e-3);
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(1, pz->p);
    const std::vector<EvPoint3> v = Sample(pz, 20);
    for (const EvPoint3& z : v) {
        EXPECT_NEAR(v.front().x, z.x, 1e-9);
    }
}

TEST_F(QvUvCurve, PoleEdgeRunsAlongThePoleSide)
{
    NewHalfSphereFace(2.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    CQvUvEdge& zPole = *Uses(*m_vpLoop[0])[2];
    const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
    const EvCurve* pz = zPole.CreateUv(&zCrit, 1e-3, 1e-3);
    ASSERT_NE(nullptr, pz);
    double adRange[4];
    U_SURRNG(&m_pQvFace->m_surface, adRange);
    const std::vector<EvPoint3> v = Sample(pz, 1);
    ASSERT_TRUE(m_pQvFace->m_nPoleU != 0 || m_pQvFace->m_nPoleV != 0);
    if (m_pQvFace->m_nPoleV == 2) {
        // v high, counter-clockwise: from u max to u min.
        EXPECT_DOUBLE_EQ(adRange[3], v[0].y);
        EXPECT_DOUBLE_EQ(adRange[3], v[1].y);
        EXPECT_DOUBLE_EQ(adRange[1], v[0].x);
        EXPECT_DOUBLE_EQ(adRange[0], v[1].x);
    } else {
        ADD_FAILURE() << "pole flags " << m_pQvFace->m_nPoleU << " " << m_pQvFace->m_nPoleV;
    }
}

}  // namespace
