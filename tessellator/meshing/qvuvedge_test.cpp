// Uses bound to kernel faces: their ends against the vertices, the side and
// seam tests, poles, the conversion of their uv curves, and the scratch
// array they share.
#include "tessellator/meshing/QvUseTestSupport.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/meshing/QvShapesTestSupport.h"
#include "triangle/triangle_testaid.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

namespace {

using namespace QvTess;
using qvtest::QvUseFixture;

class QvUvEdgeTest : public QvUseFixture {
protected:
    // The square [0, 2] x [0, 1] at z = 0.5, (u, v) -> (2u, v, 0.5); the
    // fourth edge runs from vertex 0 to 3 and is used backwards.
    AX_ELEMENT* SquareFace()
    {
        const uvtest::P3 a = {0, 0, 0.5}, b = {2, 0, 0.5}, c = {2, 1, 0.5}, d = {0, 1, 0.5};
        NewFace(rectest::MakePatch(rectest::PatchKind::Plane), {a, b, c, d},
                {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {2, 3, uvtest::Line(c, d)},
                 {0, 3, uvtest::Line(a, d)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, -1}}});
        return WithUv(m_pFace);
    }

    EvPoint3 SurfaceAt(const double adUv[2])
    {
        EvPoint3 z{};
        EXPECT_EQ(0, N_SUREVN(&m_pQvFace->m_surface, adUv[0], adUv[1], 1, 1, &z));
        return z;
    }
    EvPoint3 BodyPoint(int32_t i)
    {
        EvPoint3 z{};
        m_pBody->GetPnt(i, z);
        return z;
    }
    static double Distance(const EvPoint3& a, const EvPoint3& b)
    {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    }
};

TEST_F(QvUvEdgeTest, UsesOfASquareMeetAtItsVerticesInLoopOrder)
{
    Bind(SquareFace());
    ASSERT_EQ(1u, m_vpLoop.size());
    const std::vector<CQvUvEdge*> vUse = Uses(*m_vpLoop[0]);
    ASSERT_EQ(4u, vUse.size());
    for (size_t i = 0; i < vUse.size(); ++i) {
        SCOPED_TRACE(i);
        CQvUvEdge& z = *vUse[i];
        ASSERT_NE(nullptr, z.m_pEdge);
        const std::vector<CQvUvEdge*> vOnEdge = z.m_pEdge->GetUvEdges();
        ASSERT_EQ(1u, vOnEdge.size());
        EXPECT_EQ(&z, vOnEdge[0]);
        EXPECT_FALSE(z.Pole());
        EXPECT_EQ(vUse[(i + 1) % 4], z.GetNextUv());
        EXPECT_EQ(vUse[(i + 3) % 4], z.GetPrevUv());
        EXPECT_EQ(m_pQvFace.get(), z.GetFace());

        double adS[2], adE[2];
        int32_t aiNdx[2];
        z.GetUvEndPoints(adS, adE, aiNdx);
        // Each uv end lies on its vertex, whatever the use's direction.
        EXPECT_LT(Distance(SurfaceAt(adS), BodyPoint(aiNdx[0])), 1e-9);
        EXPECT_LT(Distance(SurfaceAt(adE), BodyPoint(aiNdx[1])), 1e-9);
        double adNextS[2], adNextE[2];
        int32_t aiNext[2];
        z.GetNextUv()->GetUvEndPoints(adNextS, adNextE, aiNext);
        EXPECT_EQ(aiNdx[1], aiNext[0]);
        EXPECT_NEAR(adE[0], adNextS[0], 1e-9);
        EXPECT_NEAR(adE[1], adNextS[1], 1e-9);

        // The direction flag orders the pair of GetStartEnd3DNdx as the uv ends.
        int32_t aiPair[2];
        const int32_t iEdgeEnd = z.GetStartEnd3DNdx(z.GetDirectionFlag(), aiPair);
        EXPECT_EQ(aiNdx[0], aiPair[0]);
        EXPECT_EQ(aiNdx[1], aiPair[1]);
        EXPECT_EQ(z.GetDirectionFlag() == -1 ? aiPair[0] : aiPair[1], iEdgeEnd);
    }
    EXPECT_EQ(-1, vUse[3]->GetDirectionFlag());
    EXPECT_EQ(nullptr, vUse[0]->GetMateUvInSameLoop());
    EXPECT_FALSE(vUse[0]->GetSeamFlag(QV_SIDE_V_LOW));

    vUse[0]->Remove();
    EXPECT_TRUE(vUse[0]->m_pEdge->GetUvEdges().empty());
}

TEST_F(QvUvEdgeTest, AKernelSideIsASideCodeOnlyOnARepeatedEdge)
{
    NewCylinderFace(2.0, 3.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    const std::vector<CQvUvEdge*> vUse = Uses(*m_vpLoop[0]);
    ASSERT_EQ(4u, vUse.size());
    // Bottom circle, seam up, top circle backwards, seam down.
    CQvUvEdge& zBottom = *vUse[0];
    CQvUvEdge& zSeamA = *vUse[1];
    CQvUvEdge& zSeamB = *vUse[3];
    ASSERT_TRUE(zSeamA.m_pEdge->Repeated());
    EXPECT_EQ(&zSeamB, zSeamA.GetMateUvInSameLoop());
    EXPECT_EQ(&zSeamA, zSeamB.GetMateUvInSameLoop());
    EXPECT_EQ(nullptr, zBottom.GetMateUvInSameLoop());

    struct Case {
        const char* acName;
        CQvUvEdge* pUse;
        int iKernel;
        int iExpected;
        bool bSeam;
    };
    const Case aCase[] = {
        {"seam at u high", &zSeamA, QV_KERNEL_SIDE_U_HIGH, QV_SIDE_U_HIGH, true},
        {"seam at u low", &zSeamB, QV_KERNEL_SIDE_U_LOW, QV_SIDE_U_LOW, true},
        {"bottom at v low", &zBottom, QV_KERNEL_SIDE_V_LOW, QV_KERNEL_SIDE_V_LOW, false},
        {"bottom on no side", &zBottom, 0, 0, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetUvcBndFlag(c.pUse->m_pzUvc, c.iKernel));
        EXPECT_EQ(c.iExpected, c.pUse->GetBndFlag());
        EXPECT_EQ(c.bSeam, c.pUse->GetSeamFlag(c.pUse->GetBndFlag()));
    }
    // The cylinder is closed in u: a v side of the seam use is no seam.
    EXPECT_FALSE(zSeamA.GetSeamFlag(QV_SIDE_V_LOW));
}

TEST_F(QvUvEdgeTest, APoleEdgeSitsWhereThePreviousUseEnds)
{
    NewHalfSphereFace(2.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    CQvLoop& zLoop = *m_vpLoop[0];
    const std::vector<CQvUvEdge*> vUse = Uses(zLoop);
    ASSERT_EQ(4u, vUse.size());
    EXPECT_TRUE(vUse[2]->Pole());  // the kernel's degenerate edge at the pole
    EXPECT_FALSE(vUse[0]->Pole());

    // A pole edge of the face's own after the first use (the equator).
    auto it = zLoop.m_uvEdges.emplace(std::next(zLoop.m_uvEdges.begin()));
    it->Init(nullptr, &zLoop, it);
    CQvUvEdge& zPole = *it;
    EXPECT_EQ(nullptr, zPole.m_pEdge);
    EXPECT_TRUE(zPole.Pole());
    EXPECT_EQ(nullptr, zPole.GetVUQCurvePtr());
    AX_ELEMENT* pzS = nullptr;
    AX_ELEMENT* pzE = nullptr;
    zPole.GetVUQStartEndVtxPtr(pzS, pzE);
    double adS[2], adE[2];
    int32_t aiPrev[2];
    vUse[0]->GetUvEndPoints(adS, adE, aiPrev);
    EXPECT_EQ(pzS, pzE);
    EXPECT_EQ(aiPrev[1], m_pBody->GetVertexNdx(pzS));

    // Its side comes from its own fitted line, which runs counter-clockwise
    // round the domain [0, 2 pi] x [0, pi / 2].
    const double U = 2 * uvtest::PI, V = 0.5 * uvtest::PI;
    struct Case {
        const char* acName;
        double ua, va, ub, vb;
        int iSide;
    };
    const Case aCase[] = {
        {"down along u low", 0, V, 0, 0, QV_SIDE_U_LOW},
        {"up along u high", U, 0, U, V, QV_SIDE_U_HIGH},
        {"right along v low", 0, 0, U, 0, QV_SIDE_V_LOW},
        {"left along v high", U, V, 0, V, QV_SIDE_V_HIGH},
        {"up along u low", 0, 0, 0, V, QV_SIDE_U_LOW},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        zPole.m_pOwnCurve = QvTestShapes::Line(c.ua, c.va, 0, c.ub, c.vb, 0, &m_pBody->m_pool);
        EXPECT_EQ(c.iSide, zPole.GetBndFlag());
    }
}

TEST_F(QvUvEdgeTest, ProjectedEndsComeFromTheVerticesAndTheCurveIsClampedIntoTheSurface)
{
    Bind(SquareFace());
    CQvUvEdge& zUse = *Uses(*m_vpLoop[0])[0];  // (0, 0) to (1, 0) in uv
    // An own curve a little off the vertices and beyond the surface's range.
    zUse.m_pOwnCurve = QvTestShapes::Line(-0.25, 0.01, 0, 1.0, 0.02, 0, &m_pBody->m_pool);
    double adS[2], adE[2];
    int32_t aiNdx[2];
    zUse.GetUvEndPoints(adS, adE, aiNdx);
    EXPECT_DOUBLE_EQ(0.0, adS[0]);  // clamped
    EXPECT_DOUBLE_EQ(0.01, adS[1]);
    EXPECT_DOUBLE_EQ(0.02, adE[1]);

    zUse.m_bProjectEnds = 1;
    zUse.GetUvEndPoints(adS, adE, aiNdx);
    EXPECT_NEAR(0.0, adS[0], 1e-7);
    EXPECT_NEAR(0.0, adS[1], 1e-7);
    EXPECT_NEAR(1.0, adE[0], 1e-7);
    EXPECT_NEAR(0.0, adE[1], 1e-7);

    // The converted curve is a copy; EvalTLoc clamps it into the surface.
    EvScopedPool zPool;
    EvCurve zCurve;
    U_CUREMK(&zCurve);
    zUse.GetNlibCurve(&zCurve, zPool.Get());
    double adUv[2];
    EvPoint3 zPoint;
    CQvUvEdge::EvalTLoc(&zCurve, &m_pQvFace->m_surface, zCurve.pzKnot->adKnot[0], adUv, &zPoint);
    EXPECT_DOUBLE_EQ(0.0, adUv[0]);
    EXPECT_NEAR(0.0, zPoint.x, 1e-12);
    EXPECT_NEAR(0.01, zPoint.y, 1e-12);
    EXPECT_NEAR(0.5, zPoint.z, 1e-12);
}

TEST_F(QvUvEdgeTest, TheKernelUvCurveConvertsToTheSameEnds)
{
    Bind(SquareFace());
    for (CQvUvEdge* pUse : Uses(*m_vpLoop[0])) {
        EvScopedPool zPool;
        EvCurve zCurve;
        U_CUREMK(&zCurve);
        pUse->GetNlibCurve(&zCurve, zPool.Get());
        ASSERT_NE(nullptr, zCurve.pzPolygon);
        double adS[2], adE[2];
        pUse->GetUvEndPoints(adS, adE);
        if (pUse->GetDirectionFlag() == -1)
            std::swap(adS, adE);  // the kernel curve runs with its edge
        EvPoint3 z0{}, z1{};
        ASSERT_EQ(0, N_CUREVN(&zCurve, zCurve.pzKnot->adKnot[0], 1, &z0));
        ASSERT_EQ(0, N_CUREVN(&zCurve, zCurve.pzKnot->adKnot[zCurve.pzKnot->m], 1, &z1));
        EXPECT_NEAR(adS[0], z0.x, 1e-9);
        EXPECT_NEAR(adS[1], z0.y, 1e-9);
        EXPECT_NEAR(adE[0], z1.x, 1e-9);
        EXPECT_NEAR(adE[1], z1.y, 1e-9);
    }
}

TEST_F(QvUvEdgeTest, RunningOutOfMemoryInTheConversionIsPassedOn)
{
    // Out of memory is no unusable kernel curve: no own curve is made in
    // its place, the error reaches the caller as 1.
    Bind(SquareFace());
    CQvUvEdge& zUse = *Uses(*m_vpLoop[0])[1];
    bool bDone = false;
    int nFailed = 0;
    for (long n = 1; n < 2000 && !bDone; ++n) {
        EvScopedPool zPool;
        EvCurve zCurve;
        U_CUREMK(&zCurve);
        int32_t iError = -1;
        bool bFailed = false;
        {
            TriangleTestAid::FailingAllocation zFail(n);
            try {
                zUse.GetNlibCurve(&zCurve, zPool.Get());
            } catch (_eTessError e) {
                iError = e;
            }
            zFail.Stop();
            bFailed = zFail.Failed();
        }
        ASSERT_EQ(nullptr, zUse.m_pOwnCurve) << "allocation " << n;
        if (bFailed) {
            ++nFailed;
            EXPECT_EQ(QV_ERR_MEMORY, iError) << "allocation " << n;
        } else {
            EXPECT_EQ(-1, iError);
            EXPECT_NE(nullptr, zCurve.pzPolygon);
            bDone = true;
        }
    }
    EXPECT_TRUE(bDone);
    EXPECT_GT(nFailed, 0);
}

TEST_F(QvUvEdgeTest, WithoutAUvCurveTheEndsComeFromTheVerticesAndTheCurveIsMade)
{
    const uvtest::P3 a = {0, 0, 0.5}, b = {2, 0, 0.5}, c = {2, 1, 0.5}, d = {0, 1, 0.5};
    NewFace(rectest::MakePatch(rectest::PatchKind::Plane), {a, b, c, d},
            {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {2, 3, uvtest::Line(c, d)},
             {3, 0, uvtest::Line(d, a)}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    Bind(m_pFace);  // no uv geometry
    const std::vector<CQvUvEdge*> vUse = Uses(*m_vpLoop[0]);
    ASSERT_EQ(nullptr, vUse[1]->GetVUQCurvePtr());
    double adS[2], adE[2];
    int32_t aiNdx[2];
    vUse[1]->GetUvEndPoints(adS, adE, aiNdx);  // the missing curve is absorbed
    EXPECT_NEAR(1.0, adS[0], 1e-7);
    EXPECT_NEAR(0.0, adS[1], 1e-7);
    EXPECT_NEAR(1.0, adE[0], 1e-7);
    EXPECT_NEAR(1.0, adE[1], 1e-7);
    EXPECT_EQ(1, vUse[2]->m_bProjectEnds);

    EvScopedPool zPool;
    EvCurve zCurve;
    U_CUREMK(&zCurve);
    vUse[1]->GetNlibCurve(&zCurve, zPool.Get());
    ASSERT_NE(nullptr, zCurve.pzPolygon);
    EvPoint3 zMid{};
    ASSERT_EQ(0, N_CUREVN(&zCurve, 0.5 * (zCurve.pzKnot->adKnot[0] + zCurve.pzKnot->adKnot[zCurve.pzKnot->m]), 1,
                          &zMid));
    EXPECT_NEAR(1.0, zMid.x, 1e-6);
}

TEST_F(QvUvEdgeTest, TheMateIsTheOtherUseWithPoints)
{
    NewCylinderFace(2.0, 3.0);
    WithUv(m_pFace);
    Bind(m_pFace);
    const std::vector<CQvUvEdge*> vUse = Uses(*m_vpLoop[0]);
    for (CQvUvEdge* p : vUse)
        p->Tessellate(p->GetBndFlag(), 4);
    Save(*m_vpLoop[0]);
    CQvUvEdge& zUp = *vUse[1];
    CQvUvEdge& zDown = *vUse[3];
    int32_t n = -1;
    int32_t* piNdx = nullptr;
    EvPoint3* pzPnt = nullptr;
    EXPECT_EQ(&zDown, zUp.GetMateTessPoints(n, &piNdx, &pzPnt));
    std::unique_ptr<int32_t[]> pNdx(piNdx);
    std::unique_ptr<EvPoint3[]> pPnt(pzPnt);
    ASSERT_EQ(static_cast<int32_t>(zDown.m_tessPoints.size()), n);
    for (int32_t k = 0; k < n; ++k) {
        EvPoint3 z{};
        m_pBody->GetPnt(pNdx[k], z);
        EXPECT_DOUBLE_EQ(z.z, pPnt[k].z);
        EXPECT_NEAR(2.0, z.x, 1e-9);  // on the seam line
    }
    // Without points on the other use there is no mate; a circle has none.
    zDown.CleanUp();
    int32_t* piNone = nullptr;
    EXPECT_EQ(nullptr, zUp.GetMateTessPoints(n, &piNone, nullptr));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, piNone);
    EXPECT_EQ(nullptr, vUse[0]->GetMateTessPoints(n, nullptr, nullptr));
}

TEST(QvUvEdgeScratch, ReleaseLeavesNoPointerAndEachThreadHasItsOwn)
{
    CQvUvEdge::ReleaseScratchPoints();
    EvPoint3* pz = CQvUvEdge::GrowScratchPoints(100, 0);
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(100, CQvUvEdge::GetScratchCapacity());
    for (int i = 0; i < 102; ++i)
        pz[i] = EvPoint3{double(i), 0, 0};
    // Growth keeps what is asked for; a smaller ask keeps the array.
    pz = CQvUvEdge::GrowScratchPoints(200, 102);
    EXPECT_EQ(200, CQvUvEdge::GetScratchCapacity());
    EXPECT_EQ(101.0, pz[101].x);
    EXPECT_EQ(pz, CQvUvEdge::GrowScratchPoints(150, 0));

    std::thread([] {
        EXPECT_EQ(nullptr, CQvUvEdge::GetScratchPoints());
        EXPECT_EQ(0, CQvUvEdge::GetScratchCapacity());
    }).join();

    { CQvUvEdge zUse; }  // any use's destructor drops it
    EXPECT_EQ(nullptr, CQvUvEdge::GetScratchPoints());
    EXPECT_EQ(0, CQvUvEdge::GetScratchCapacity());
    CQvUvEdge::GrowScratchPoints(10, 0);
    CQvUvEdge::OnStartRetrieveTess();
    EXPECT_EQ(nullptr, CQvUvEdge::GetScratchPoints());
    CQvUvEdge::ReleaseScratchPoints();  // twice is harmless
}

}  // namespace
