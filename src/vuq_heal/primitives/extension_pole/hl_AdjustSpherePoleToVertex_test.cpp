// Turning a sphere face's surface so that a pole lies on the vertex near
// it: a lune between two meridians of the unit sphere, its vertices put at
// or near the poles.
#include "vuq_heal/primitives/extension_pole/hl_AdjustSpherePoleToVertex.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using healtest::P3;

// The point of the unit sphere at the pole along +z (or -z) turned about
// the y axis by a and then about the x axis by b.
P3 Turned(bool bNorth, double a, double b)
{
    const double z0 = bNorth ? 1.0 : -1.0;
    const P3 p{z0 * std::sin(a), 0.0, z0 * std::cos(a)};
    return {p[0], p[1] * std::cos(b) - p[2] * std::sin(b), p[1] * std::sin(b) + p[2] * std::cos(b)};
}

// The meridian of the unit sphere at the longitude from the south pole to
// the north pole.
geotest::CurvePtr Meridian(double dLongitude)
{
    geotest::CurvePtr p = geotest::Arc({0, 0, 0}, 1.0, -M_PI / 2, M_PI / 2, 2);
    const double c = std::cos(dLongitude), s = std::sin(dLongitude);
    for (int i = 0; i < p->ncpnt; ++i) {
        double* x = p->cpnt + 4 * i;
        const double r = x[0], z = x[1];
        x[0] = r * c, x[1] = r * s, x[2] = z;
    }
    return p;
}

class AdjustSpherePoleTest : public healtest::HealEdgeFixture {
protected:
    void SetUp() override
    {
        HealEdgeFixture::SetUp();
        // Vertices within 0.01 of a pole are at it, up to 0.1 near it.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.1));
        double d = 0.0;
        ASSERT_EQ(0, ax_GetTolByIndex(0, &d));
        ASSERT_EQ(0.01, d);
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The lune between the meridians at longitudes 0 and 90 degrees, on the
    // unit sphere whose normal axis is +z; its two vertices at n and s.
    AX_ELEMENT* Lune(const P3& n, const P3& s)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, w[3] = {0, 0, 1};
        NF_SPHERE* pzForm = nullptr;
        EXPECT_EQ(0, ac_CreateSphere(o, u, v, w, 1.0, 0.0, 2.0 * M_PI, 0.0, M_PI, &pzForm));
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, gm_CnvSphereToNURB(0, 0, pzForm, &pzSurface));
        void* pv = pzForm;
        nfFreGeo(&pv);
        // Where the meridians and the poles are in the parameters.
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0, p[3] = {0, 0, 0};
        EXPECT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u0, v0, pzSurface, p, nullptr, nullptr));
        const double vS = p[2] < 0 ? v0 : v1, vN = p[2] < 0 ? v1 : v0;
        const double uA = u0, uB = u0 + 0.25 * (u1 - u0);
        m_pVertexN = b.AddVertex({n[0], n[1], n[2]});
        m_pVertexS = b.AddVertex({s[0], s[1], s[2]});
        m_pEdgeA = b.AddLineEdge(m_pVertexS, m_pVertexN);
        m_pEdgeB = b.AddLineEdge(m_pVertexS, m_pVertexN);
        fptest::SetEdgeCurve(m_pEdgeA, Meridian(0.0));
        fptest::SetEdgeCurve(m_pEdgeB, Meridian(M_PI / 2));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(pzSurface),
                                        {{m_pEdgeA, 1, {uA, vS}, {uA, vN}, -1}, {m_pEdgeB, -1, {uB, vN}, {uB, vS}, -1}});
    }

    // The pole points of the face's surface.
    std::vector<P3> Poles(AX_ELEMENT* pFace) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        AX_DEGEN_INFO z{};
        EXPECT_EQ(0, ax_GetNbfDegenInfo(m_adTol, pz, &z));
        std::vector<P3> v;
        for (int i = 0; i < z.nPole && i < 4; ++i)
            v.push_back({z.adPole[i][0], z.adPole[i][1], z.adPole[i][2]});
        return v;
    }

    static bool Has(const std::vector<P3>& v, const P3& p)
    {
        for (const P3& q : v)
            if (healtest::Dist(q.data(), p.data()) < 1e-6)
                return true;
        return false;
    }

    AX_ELEMENT *m_pVertexN = nullptr, *m_pVertexS = nullptr, *m_pEdgeA = nullptr, *m_pEdgeB = nullptr;
};

TEST_F(AdjustSpherePoleTest, APoleMovesOntoItsNearVertexOnlyWhenTheOtherKeepsItsOwn)
{
    const double d = 0.05;
    struct Case {
        const char* acName;
        P3 n, s;
        int iCreateStatus;
        bool bAdjusted;
        P3 zPoleAtVertex;  // a pole of the new surface, when adjusted
    };
    const Case aCase[] = {
        {"vertices at the poles", Turned(true, 0, 0), Turned(false, 0, 0), 0, false, {}},
        // Both off by the same turn: the south pole (the tie) moves, and
        // the north one comes onto its vertex with it.
        {"both off by one turn", Turned(true, d, 0), Turned(false, d, 0), 0, true, Turned(true, d, 0)},
        {"the south vertex would lose its pole", Turned(true, d, 0), Turned(false, 0, 0), 0, false, {}},
        // The nearer vertex wins; the north pole stays near its vertex.
        {"the nearer vertex wins", Turned(true, d, 0), Turned(false, 0, 0.03), 0, true, Turned(false, 0, 0.03)},
        {"a vertex too far", Turned(true, 0.3, 0), Turned(false, 0, 0), 0, false, {}},
        {"a merged face is left alone", Turned(true, d, 0), Turned(false, d, 0), 3, false, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = Lune(c.n, c.s);
        if (c.iCreateStatus != 0) {
            ASSERT_EQ(0, ax_SetFaceCreateStatus(pFace, c.iCreateStatus));
        }
        const std::vector<P3> vBefore = Poles(pFace);
        ASSERT_EQ(2u, vBefore.size());
        int bAdjusted = -1;
        ASSERT_EQ(0, hl_AdjustSpherePoleToVertex(pFace, &bAdjusted));
        EXPECT_EQ(c.bAdjusted ? 1 : 0, bAdjusted);
        const std::vector<P3> vAfter = Poles(pFace);
        ASSERT_EQ(2u, vAfter.size());
        if (!c.bAdjusted) {
            EXPECT_TRUE(Has(vAfter, vBefore[0]) && Has(vAfter, vBefore[1]));
            continue;
        }
        EXPECT_TRUE(Has(vAfter, c.zPoleAtVertex));
        // The poles stay antipodal on the same sphere, and the edges keep
        // lying on it with uv curves computed on the turned surface.
        for (const P3& p : vAfter)
            EXPECT_NEAR(1.0, std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]), 1e-9);
        // (the gap measure samples: a tenth of the coincidence tolerance)
        EXPECT_LT(SurfaceGap(m_pEdgeA), 1e-3);
        EXPECT_LT(SurfaceGap(m_pEdgeB), 1e-3);
    }
}

TEST_F(AdjustSpherePoleTest, APlaneIsNoTarget)
{
    Cube();
    int bAdjusted = -1;
    EXPECT_EQ(0, hl_AdjustSpherePoleToVertex(m_zCube.vFace[0], &bAdjusted));
    EXPECT_EQ(0, bAdjusted);
    EXPECT_EQ(0, hl_AdjustSpherePoleToVertex(m_zCube.vFace[0], nullptr));
}

}  // namespace
