// Refitting a free-form surface with a pole onto the face's vertex near
// the pole: a triangle whose corner A lies above the pole of the
// triangular patch it sits on.
#include "vuq_heal/primitives/extension_pole/hl_FitFaceDegenSurfToVertex.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

namespace {

using healtest::P3;

const P3 B{1, 0, 0}, C{0, 1, 0};

geotest::SurfacePtr TrianglePatch()
{
    return healtest::TrianglePatch(B, C);
}

class FitDegenSurfTest : public healtest::HealEdgeFixture {
protected:
    void SetUp() override
    {
        HealEdgeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 11, 0.01));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The triangle A, B, C on the patch, each edge along one side.
    AX_ELEMENT* Triangle(const P3& a, int iForm)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pA = b.AddVertex({a[0], a[1], a[2]});
        AX_ELEMENT* pB = b.AddVertex({B[0], B[1], B[2]});
        AX_ELEMENT* pC = b.AddVertex({C[0], C[1], C[2]});
        m_vEdge = {b.AddLineEdge(pA, pB), b.AddLineEdge(pB, pC), b.AddLineEdge(pC, pA)};
        geotest::SurfacePtr pzSurface = TrianglePatch();
        pzSurface->type = iForm;
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, std::move(pzSurface),
                                        {{m_vEdge[0], 1, {0, 0}, {0, 1}, 3},
                                         {m_vEdge[1], 1, {0, 1}, {1, 1}, 2},
                                         {m_vEdge[2], 1, {1, 1}, {1, 0}, 4}});
    }

    // The face's surface at the start of its v range (its pole side).
    P3 PoleOf(AX_ELEMENT* pFace) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        P3 p{};
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, 0.5 * (u0 + u1), v0, pz, p.data(), nullptr, nullptr));
        return p;
    }

    std::vector<AX_ELEMENT*> m_vEdge;
};

TEST_F(FitDegenSurfTest, ThePoleMovesOntoTheVertexAboveIt)
{
    // Without neighbours every keep-G1 mode gives the same fit.
    for (int iKeepG1 : {0, 1, 2, 3}) {
        SCOPED_TRACE(iKeepG1);
        const P3 a{0, 0, 0.05};
        AX_ELEMENT* pFace = Triangle(a, 0);
        EXPECT_GT(SurfaceGap(m_vEdge[0]), 0.04);
        int bModified = -1;
        ASSERT_EQ(0, hl_FitFaceDegenSurfToVertex(pFace, iKeepG1, &bModified));
        EXPECT_EQ(1, bModified);
        const P3 p = PoleOf(pFace);
        EXPECT_LT(healtest::Dist(p.data(), a.data()), 1e-6);
        // The refitted surface carries all three edges.
        for (AX_ELEMENT* pEdge : m_vEdge)
            EXPECT_LT(SurfaceGap(pEdge), 1e-3);
        EXPECT_EQ(0, m_zLog.Count());
    }
}

TEST_F(FitDegenSurfTest, FacesWithNothingToFitKeepTheirSurface)
{
    struct Case {
        const char* acName;
        P3 a;
        int iForm;
        int iCreateStatus;
    };
    const Case aCase[] = {
        {"vertex at the pole", {0, 0, 0}, 0, 0},
        {"analytic surface", {0, 0, 0.05}, 1, 0},
        {"made by merging faces", {0, 0, 0.05}, 0, 3},
        {"vertex far from the pole", {0.5, 0.0, 0.3}, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = Triangle(c.a, c.iForm);
        if (c.iCreateStatus != 0) {
            ASSERT_EQ(0, ax_SetFaceCreateStatus(pFace, c.iCreateStatus));
        }
        const P3 p0 = PoleOf(pFace);
        int bModified = -1;
        EXPECT_EQ(0, hl_FitFaceDegenSurfToVertex(pFace, 1, &bModified));
        EXPECT_EQ(0, bModified);
        const P3 p1 = PoleOf(pFace);
        EXPECT_LT(healtest::Dist(p0.data(), p1.data()), 1e-12);
    }
    // A box face has no pole.
    Cube();
    int bModified = -1;
    EXPECT_EQ(0, hl_FitFaceDegenSurfToVertex(m_zCube.vFace[0], 0, &bModified));
    EXPECT_EQ(0, bModified);
}

}  // namespace
