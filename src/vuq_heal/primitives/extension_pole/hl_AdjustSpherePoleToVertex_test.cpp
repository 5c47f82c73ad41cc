// Turning a sphere face's surface so that a pole lies on the vertex near
// it: a lune between two meridians of the unit sphere, its vertices put at
// or near the poles.
#include "vuq_heal/primitives/extension_pole/hl_AdjustSpherePoleToVertex.h"

#include "vuq_heal/primitives/fixtures/SphereLuneTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using healtest::P3;

class AdjustSpherePoleTest : public healtest::SphereLuneFixture {};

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
