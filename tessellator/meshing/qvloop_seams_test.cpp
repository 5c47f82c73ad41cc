// Uv curves of loops on closed surfaces and surfaces with poles: straight
// own curves of hand-made uv edges on the parameter square [0, 1] x [0, 1]
// are put on the seam side they belong to, pole edges get their direction
// and a jump along a pole side names the uv edge after which a pole edge
// goes.
#include "tessellator/meshing/QvLoopTestSupport.h"

#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvedge.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

using qvtest::Uv;

class QvLoopSeamsTest : public qvtest::LoopFixture {
protected:
    void SetUp() override
    {
        qvtest::LoopFixture::SetUp();
        m_pFace->m_surface.pzKnotU = &m_zKnots;
        m_pFace->m_surface.pzKnotV = &m_zKnots;
        m_pFace->m_dSizeU = 10.0;
        m_pFace->m_dSizeV = 10.0;
        MakeLoops(1);
        Loop(0).m_bUvReady = false;
    }
    void TearDown() override
    {
        m_pFace->m_surface.pzKnotU = nullptr;
        m_pFace->m_surface.pzKnotV = nullptr;
        qvtest::LoopFixture::TearDown();
    }

    // A uv edge whose own curve is the straight line from a to b.
    QvTess::CQvUvEdge& Line(const Uv& a, const Uv& b)
    {
        QvTess::CQvUvEdge& e = AddEdge(Loop(0), {});
        m_dzCurves.emplace_back();
        EvCurve* pzCurve = &m_dzCurves.back();
        U_CUREMK(pzCurve);
        EXPECT_EQ(0, U_CURPRE(pzCurve, 1, 1, 3, "test", &m_pBody->m_pool));
        pzCurve->pzPolygon->pzPoint[0] = {a[0], a[1], kEvNoZ, kEvNoWeight};
        pzCurve->pzPolygon->pzPoint[1] = {b[0], b[1], kEvNoZ, kEvNoWeight};
        double* k = pzCurve->pzKnot->adKnot;
        k[0] = k[1] = 0.0;
        k[2] = k[3] = 1.0;
        e.m_pOwnCurve = pzCurve;
        return e;
    }
    static std::vector<Uv> Points(const QvTess::CQvUvEdge& e)
    {
        std::vector<Uv> v;
        for (int32_t i = 0; i <= e.m_pOwnCurve->pzPolygon->n; ++i) {
            v.push_back({e.m_pOwnCurve->pzPolygon->pzPoint[i].x, e.m_pOwnCurve->pzPolygon->pzPoint[i].y});
        }
        return v;
    }
    std::pair<QvTess::CQvUvEdge*, QvTess::CQvUvEdge*> Run()
    {
        std::pair<QvTess::CQvUvEdge*, QvTess::CQvUvEdge*> z{&Loop(0).m_uvEdges.back(), &Loop(0).m_uvEdges.back()};
        EXPECT_TRUE(Loop(0).CreateUv(z));
        EXPECT_TRUE(Loop(0).m_bUvReady);
        return z;
    }

    double m_adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    EvKnotVector m_zKnots{3, m_adKnot};
    std::deque<EvCurve> m_dzCurves;
};

TEST_F(QvLoopSeamsTest, AnOpenFaceWithoutPolesOnlyGetsItsCurves)
{
    QvTess::CQvUvEdge& a = Line({0, 0}, {1, 0});
    QvTess::CQvUvEdge& b = Line({1, 0}, {0.5, 1});
    QvTess::CQvUvEdge& c = Line({0.4, 1}, {0, 0});
    const auto z = Run();
    EXPECT_EQ(nullptr, z.first);
    EXPECT_EQ(nullptr, z.second);
    EXPECT_EQ((std::vector<Uv>{{0, 0}, {1, 0}}), Points(a));
    EXPECT_EQ((std::vector<Uv>{{1, 0}, {0.5, 1}}), Points(b));
    EXPECT_EQ((std::vector<Uv>{{0.4, 1}, {0, 0}}), Points(c));
    std::pair<QvTess::CQvUvEdge*, QvTess::CQvUvEdge*> zAgain{nullptr, nullptr};
    EXPECT_FALSE(Loop(0).CreateUv(zAgain)) << "every uv edge has its curve now";
}

TEST_F(QvLoopSeamsTest, TwoConsecutiveUsesOfASeamEdgeEndOnOppositeSides)
{
    m_pFace->m_bClosedU = 1;
    QvTess::CQvEdge seam;
    // A slit up the seam: along v = 0 to u = 0, up the seam, down its other
    // side and back.
    Line({0.5, 0}, {0, 0});
    QvTess::CQvUvEdge& up = Line({0, 0}, {0, 1});
    QvTess::CQvUvEdge& down = Line({0, 1}, {0, 0});
    up.m_pEdge = &seam;
    down.m_pEdge = &seam;
    Line({1, 0}, {0.5, 0});
    Run();
    EXPECT_EQ((std::vector<Uv>{{0, 0}, {0, 1}}), Points(up));
    EXPECT_EQ((std::vector<Uv>{{1, 1}, {1, 0}}), Points(down));
    up.m_pEdge = nullptr;
    down.m_pEdge = nullptr;
}

TEST_F(QvLoopSeamsTest, ASeamUseAfterAnEdgeEndingAtUMaxMovesToUMax)
{
    m_pFace->m_bClosedU = 1;
    Line({0.2, 0}, {1, 0});
    QvTess::CQvUvEdge& seam = Line({0, 0}, {0, 1});
    Line({1, 1}, {0.2, 1});
    Line({0.2, 1}, {0.2, 0});
    const auto z = Run();
    EXPECT_EQ((std::vector<Uv>{{1, 0}, {1, 1}}), Points(seam));
    EXPECT_EQ(nullptr, z.first);
}

TEST_F(QvLoopSeamsTest, ASeamUseAfterAPoleEdgeAtVMinGoesToUMax)
{
    m_pFace->m_bClosedU = 1;
    m_pFace->m_nPoleV = 1;
    QvTess::CQvUvEdge& pole = Line({0, 0}, {1, 0});
    QvTess::CQvUvEdge& seam = Line({0, 0}, {0, 1});
    Line({1, 1}, {0, 1});
    QvTess::CQvUvEdge& back = Line({0, 1}, {0, 0});
    Run();
    EXPECT_EQ((std::vector<Uv>{{0, 0}, {1, 0}}), Points(pole)) << "a pole edge at v min runs with u rising";
    EXPECT_EQ((std::vector<Uv>{{1, 0}, {1, 1}}), Points(seam));
    EXPECT_EQ((std::vector<Uv>{{0, 1}, {0, 0}}), Points(back));
}

TEST_F(QvLoopSeamsTest, APoleEdgeAtUMinRunsDownwards)
{
    m_pFace->m_nPoleU = 1;
    // The loop runs counter-clockwise; the pole edge's curve runs up.
    QvTess::CQvUvEdge& pole = Line({0, 0}, {0, 1});
    Line({0, 0}, {1, 0.5});
    Line({1, 0.5}, {0, 1});
    Run();
    EXPECT_EQ((std::vector<Uv>{{0, 1}, {0, 0}}), Points(pole));
}

TEST_F(QvLoopSeamsTest, AJumpAlongAPoleSideNamesTheUvEdgeBeforeIt)
{
    m_pFace->m_nPoleV = 1;
    QvTess::CQvUvEdge& before = Line({0.4, 0.5}, {0.4, 0});
    Line({0.6, 0}, {0.6, 0.5});
    Line({0.6, 0.5}, {0.4, 0.5});
    const auto z = Run();
    EXPECT_EQ(&before, z.first);
    EXPECT_EQ(nullptr, z.second);
}

TEST_F(QvLoopSeamsTest, AUvEdgeWithoutACurveFailsAndLeavesTheLoopNotReady)
{
    m_pFace->m_bClosedU = 1;
    Line({0, 0}, {1, 0});
    AddEdge(Loop(0), {});  // no own curve, no edge to fit one from
    std::pair<QvTess::CQvUvEdge*, QvTess::CQvUvEdge*> z{nullptr, nullptr};
    EXPECT_EQ(QV_ERR_INTERNAL, ErrorOf([&] { Loop(0).CreateUv(z); }));
    EXPECT_FALSE(Loop(0).m_bUvReady);
}

// Pole edges without kernel uv curves on the kernel plane over [0, 1]^2:
// one across the whole u range, one across the whole v range at u max.
TEST_F(QvLoopSeamsTest, PoleEdgesAcrossAWholeRangeFillTheirPoleSlots)
{
    const geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    m_pFace->m_pSurface = pzPlane.get();
    m_pFace->m_nPoleV = 1;
    m_pFace->m_nPoleU = 3;
    const int32_t a = AddUv({0, 0});
    const int32_t b = AddUv({1, 0});
    const int32_t c = AddUv({1, 1});
    QvTess::CQvUvEdge& bottom = Line({0, 0}, {1, 0});
    QvTess::CQvUvEdge& right = Line({1, 0}, {1, 1});
    QvTess::CQvUvEdge& back = Line({1, 1}, {0, 0});
    auto points = [](QvTess::CQvUvEdge& e, std::vector<int32_t> vi) {
        for (int32_t i : vi) {
            e.m_tessPoints.push_back(QvTess::TessPoint{i, &e, {}});
            e.m_tessPoints.back().itSelf = std::prev(e.m_tessPoints.end());
        }
    };
    points(bottom, {a, a});  // a pole edge is one 3D point
    points(right, {b, b});
    points(back, {c, a});
    int nCount = 0;
    int32_t aiPoles[4] = {-1, -1, -1, -1};
    Loop(0).GetPoleStatus(&nCount, aiPoles);
    EXPECT_EQ(2, nCount);
    // At u max, but with poles at both ends of u it counts for u min.
    EXPECT_EQ(m_pFace->m_uvXyzIndex[static_cast<size_t>(b)], aiPoles[0]);
    EXPECT_EQ(-1, aiPoles[1]);
    EXPECT_EQ(m_pFace->m_uvXyzIndex[static_cast<size_t>(a)], aiPoles[2]);
    EXPECT_EQ(-1, aiPoles[3]);
    m_pFace->m_pSurface = nullptr;
}

TEST_F(QvLoopSeamsTest, PoleStatusWithTwoPolesAlreadyFoundDoesNothing)
{
    int nCount = 2;
    int32_t aiPoles[4] = {-1, -1, -1, -1};
    Loop(0).GetPoleStatus(&nCount, aiPoles);
    EXPECT_EQ(2, nCount);
    EXPECT_EQ(-1, aiPoles[0]);
}

}  // namespace

// ---- Kernel faces whose uv curves have no 2D geometry ----

namespace {

class QvLoopSeamsRunTest : public uvtest::UvFaceFixture {
protected:
    void TearDown() override
    {
        m_pRun.reset();
        QvTess::BodySlot() = nullptr;
        uvtest::UvFaceFixture::TearDown();
    }
    // The single face's loop after the run made its curves and tessellated.
    QvTess::CQvLoop& Tessellated(_AX_BODY* pzBody)
    {
        m_pRun = std::make_unique<QvTess::CQvBody>(reinterpret_cast<AX_ELEMENT*>(pzBody), nullptr, nullptr);
        QvTess::CQvLoop& l = m_pRun->m_pFaces[0].m_pLoops[0];
        EXPECT_FALSE(l.m_bUvReady);
        const QvTessOption zOption{};
        const QvTessCrit zCrit{0.01, 15.0, 0.0, 0.0};
        m_pRun->Tessellate(&zOption, &zCrit);
        EXPECT_TRUE(l.m_bUvReady);
        return l;
    }
    // Signed area of the loop's polygon in uv.
    static double Area(const QvTess::CQvLoop& l)
    {
        std::vector<QvTess::UvPair> v;
        for (const QvTess::CQvUvEdge& e : l.m_uvEdges) {
            for (auto it = e.m_tessPoints.begin(); !e.m_tessPoints.empty() && it != std::prev(e.m_tessPoints.end());
                 ++it) {
                v.push_back(l.m_pFace->m_uvPoints[static_cast<size_t>(it->iFaceUv)]);
            }
        }
        double a = 0.0;
        for (size_t k = 0; k < v.size(); ++k) {
            const QvTess::UvPair& p = v[k];
            const QvTess::UvPair& q = v[(k + 1) % v.size()];
            a += p[0] * q[1] - q[0] * p[1];
        }
        return 0.5 * a;
    }

    std::unique_ptr<QvTess::CQvBody> m_pRun;
};

TEST_F(QvLoopSeamsRunTest, ACylinderFaceCutAlongItsSeamCoversItsWholeDomain)
{
    QvTess::CQvLoop& l = Tessellated(NewCylinderFace(2.0, 3.0));
    EXPECT_FALSE(l.IsDegenerate());
    // Both uses of the seam: one at u = 0, the other at u = 2 pi.
    EXPECT_NEAR(2 * uvtest::PI * 3.0, Area(l), 1e-6);
}

TEST_F(QvLoopSeamsRunTest, AHalfSphereFaceWithItsPoleEdgeCoversItsWholeDomain)
{
    QvTess::CQvLoop& l = Tessellated(NewHalfSphereFace(2.0));
    EXPECT_FALSE(l.IsDegenerate());
    EXPECT_NEAR(2 * uvtest::PI * uvtest::PI / 2, Area(l), 1e-6);
    // The pole edge lies at v max and is the sphere's top.
    int nCount = 0;
    int32_t aiPoles[4] = {-1, -1, -1, -1};
    l.GetPoleStatus(&nCount, aiPoles);
    EXPECT_EQ(1, nCount);
    ASSERT_GE(aiPoles[3], 0);
    EvPoint3 zTop{};
    m_pRun->GetPnt(aiPoles[3], zTop);
    EXPECT_NEAR(2.0, zTop.z, 1e-9);
    EXPECT_NEAR(0.0, std::hypot(zTop.x, zTop.y), 1e-9);
}

}  // namespace
