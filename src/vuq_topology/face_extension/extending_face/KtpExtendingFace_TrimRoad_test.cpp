// The trimming road of extending faces on factory-built walls grown up to a
// lid at z = 1.5: trim vertices at the try positions, crossings, trimming
// edges, acceptance and the trim itself. The try curves are the vertical
// lines the faces' planes meet in (or a free side's vertical line), and
// the lid's edges stand for the intersection edges. An open box (no top)
// closes with the lid; an open chain of two walls takes the lid's edges
// and its open ends; a seamed cylinder side reaches a lid circle along
// its seam.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "testing/ErrorLogScope.h"

#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;
using vuq::KtpExtendingFace;
using vuq::KtpIntTryPos;
using VertexRef = mox::KxmSmartPtr<mox::KxmBrepVertex>;
using P = axtest::BrepPoint3;

constexpr double kLid = 1.5;

class TrimRoadTest : public fetest::ExtendingFaceTrimFixture {
protected:
    void TearDown() override
    {
        for (KtpIntTryPos& z : m_dzTryPos)
            z.DeleteAttr();
        m_dzTryPos.clear();
        for (KtpExtendingFace& z : m_dzFace)
            z.DeleteTrimInfoAttr();
        m_dzFace.clear();
        ExtendingFaceTrimFixture::TearDown();
    }
    // The unit box's corners: 0-3 the bottom counter-clockwise from the
    // origin, 4-7 above them at z = 1; the lid's corners 8-11 at z = 1.5.
    void Corners()
    {
        for (int i = 0; i < 12; ++i) {
            const int j = i % 4;
            const double z = i < 4 ? 0.0 : i < 8 ? 1.0 : kLid;
            m_v.push_back(Vertex({(j == 1 || j == 2) ? 1.0 : 0.0, j >= 2 ? 1.0 : 0.0, z}));
        }
        for (int i = 0; i < 4; ++i) {
            m_eBottom.push_back(Edge(m_v[i], m_v[(i + 1) % 4]));
            m_eTop.push_back(Edge(m_v[4 + i], m_v[4 + (i + 1) % 4]));
            m_eUp.push_back(Edge(m_v[i], m_v[4 + i]));
            m_eLid.push_back(Edge(m_v[8 + i], m_v[8 + (i + 1) % 4]));
        }
    }
    // Wall i (0 front y = 0, 1 right x = 1, 2 back y = 1, 3 left x = 0),
    // outward; its top edge runs against the top ring.
    AX_ELEMENT* Wall(int i)
    {
        const int n = (i + 1) % 4;
        return PlanarFace({{m_eBottom[i], 1}, {m_eUp[n], 1}, {m_eTop[i], -1}, {m_eUp[i], -1}}, m_pzShell);
    }
    // The extending face of wall i on its top edge (from corner 4 + i + 1
    // to corner 4 + i).
    KtpExtendingFace* Extend(AX_ELEMENT* pzWall, int i)
    {
        m_dzFace.emplace_back(pzWall);
        m_dzFace.back().AddEdge(KtpDirectedEdge(m_eTop[i], -1));
        return &m_dzFace.back();
    }
    // A try position between two faces (either may be null) whose curve is
    // the vertical line up from its vertex.
    KtpIntTryPos* TryPos(KtpExtendingFace* pzPrev, KtpExtendingFace* pzNext, int32_t iStatus)
    {
        m_dzTryPos.emplace_back(pzPrev, pzNext);
        KtpIntTryPos* pz = &m_dzTryPos.back();
        const P p = PointOf(pz->GetVertex());
        geotest::CurvePtr pzLine = Polyline({p, {p[0], p[1], 3.0}});
        pz->SetIntTryCurve(pzLine.get());
        pz->SetStatus(iStatus);
        if (pzPrev != nullptr)
            pzPrev->SetIntTryPos(1, pz);
        if (pzNext != nullptr)
            pzNext->SetIntTryPos(0, pz);
        return pz;
    }
    // The trimming edges of the face towards the lid edge above its top.
    void DetermineTrim(KtpExtendingFace* pzFace, AX_ELEMENT* pzLidEdge)
    {
        std::vector<KtpEdgeSequence> vzSeq(1);
        vzSeq[0].AddEdge(KtpDirectedEdge(pzLidEdge, 1));
        int aiTrimSeq[2] = {-2, -2};
        VertexRef apzTrim[2];
        ASSERT_EQ(0, pzFace->TrimXEdgesByIntCrvPair(&vzSeq, false, nullptr, aiTrimSeq, apzTrim));
        unsigned char bCrossed = 7;
        ASSERT_EQ(0, pzFace->TrimCrvCrossingIntCrv(m_adTol, 0.01, &vzSeq, aiTrimSeq, apzTrim, &bCrossed));
        EXPECT_EQ(0, bCrossed);
        std::vector<KtpDirectedEdge> vzTrim;
        std::vector<AX_ELEMENT*> vpzSeam;
        ASSERT_EQ(0, pzFace->ExtractTrimmingEdges(&vzSeq, aiTrimSeq, apzTrim, aiTrimSeq[0] == aiTrimSeq[1], false,
                                                  false, &vzTrim, &vpzSeam));
        ASSERT_EQ(3u, vzTrim.size());
        pzFace->SetTrimEdges(vzTrim);
        pzFace->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
    }
    void AcceptAndTrim()
    {
        for (KtpExtendingFace& z : m_dzFace)
            EXPECT_TRUE(z.IsAcceptToUpdateTrim(nullptr, true, false, true));
        for (KtpExtendingFace& z : m_dzFace)
            EXPECT_EQ(0, z.ExecTrim());
    }
    static int FaceCount(AX_ELEMENT* pzEdge)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    // The start points of the face's UV curves in loop order.
    static std::vector<P> LoopCorners(AX_ELEMENT* pzFace)
    {
        std::vector<P> v;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                int iDir = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
                const auto e = Ends(pzEdge);
                v.push_back(PointOf(iDir == -1 ? e.second : e.first));
            }
        return v;
    }
    static double MaxZ(const std::vector<P>& v)
    {
        double d = -1e9;
        for (const P& p : v)
            d = std::max(d, p[2]);
        return d;
    }

    AX_ELEMENT* m_pzShell = nullptr;
    std::vector<AX_ELEMENT*> m_v, m_eBottom, m_eTop, m_eUp, m_eLid;
    std::deque<KtpExtendingFace> m_dzFace;
};

// The box without its top, its four walls grown to the lid: every edge of
// the shell then has two faces (the lid's edges, the new vertical edges
// above the old top corners), each wall's loop closes with six corners up
// to z = 1.5, and the old top edges are gone.
TEST_F(TrimRoadTest, OpenBoxClosesWithTheLid)
{
    Corners();
    m_pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    PlanarFace({{m_eBottom[3], -1}, {m_eBottom[2], -1}, {m_eBottom[1], -1}, {m_eBottom[0], -1}}, m_pzShell);
    AX_ELEMENT* apzWall[4];
    KtpExtendingFace* apzExt[4];
    for (int i = 0; i < 4; ++i) {
        apzWall[i] = Wall(i);
        apzExt[i] = Extend(apzWall[i], i);
    }
    PlanarFace({{m_eLid[0], 1}, {m_eLid[1], 1}, {m_eLid[2], 1}, {m_eLid[3], 1}}, m_pzShell);
    std::vector<KtpDirectedEdge> vzOldTop;
    for (AX_ELEMENT* pz : m_eTop)
        vzOldTop.emplace_back(pz, 1);
    // The wall runs go round: wall i from corner 5 + i to corner 4 + i,
    // then wall i - 1.
    for (int i = 0; i < 4; ++i)
        TryPos(apzExt[i], apzExt[(i + 3) % 4], KtpIntTryPos::STATUS_SURFACE_INTERSECTION);
    EXPECT_FALSE(axtest::CheckBodyTopology(m_pzBody, true)) << "open before";
    for (int i = 0; i < 4; ++i)
        DetermineTrim(apzExt[i], m_eLid[i]);
    AcceptAndTrim();

    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    for (AX_ELEMENT* pz : m_eLid)
        EXPECT_EQ(2, FaceCount(pz));
    for (const KtpDirectedEdge& z : vzOldTop)
        EXPECT_FALSE(z.IsValid());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::vector<P> v = LoopCorners(apzWall[i]);
        ASSERT_EQ(6u, v.size());
        EXPECT_NEAR(kLid, MaxZ(v), 1e-9);
        // The lid's corners above the wall's top corners.
        int nAtLid = 0;
        for (const P& p : v)
            nAtLid += std::fabs(p[2] - kLid) < 1e-9 ? 1 : 0;
        EXPECT_EQ(2, nAtLid);
    }
}

// Two walls (left and back) meeting at one corner, open at the other two:
// both grow to the lid; the lid's two edges above them and the vertical
// edge at the shared corner get their second face, and the walls' loops
// close.
TEST_F(TrimRoadTest, OpenChainTakesTheLidsEdges)
{
    Corners();
    m_pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    AX_ELEMENT* pzBack = Wall(2);
    AX_ELEMENT* pzLeft = Wall(3);
    KtpExtendingFace* pzExtBack = Extend(pzBack, 2);
    KtpExtendingFace* pzExtLeft = Extend(pzLeft, 3);
    PlanarFace({{m_eLid[0], 1}, {m_eLid[1], 1}, {m_eLid[2], 1}, {m_eLid[3], 1}}, m_pzShell);
    // Back runs from corner 7 to 6, left from 4 to 7.
    TryPos(nullptr, pzExtLeft, KtpIntTryPos::STATUS_FREE_EDGE_SECTION);
    KtpIntTryPos* pzShared = TryPos(pzExtLeft, pzExtBack, KtpIntTryPos::STATUS_SURFACE_INTERSECTION);
    TryPos(pzExtBack, nullptr, KtpIntTryPos::STATUS_FREE_EDGE_SECTION);
    DetermineTrim(pzExtLeft, m_eLid[3]);
    DetermineTrim(pzExtBack, m_eLid[2]);
    AcceptAndTrim();

    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    EXPECT_EQ(2, FaceCount(m_eLid[2]));
    EXPECT_EQ(2, FaceCount(m_eLid[3]));
    EXPECT_EQ(1, FaceCount(m_eLid[0]));
    ASSERT_NE(nullptr, pzShared->GetIntEdge());
    EXPECT_EQ(2, FaceCount(pzShared->GetIntEdge()));
    for (AX_ELEMENT* pzWall : {pzBack, pzLeft}) {
        const std::vector<P> v = LoopCorners(pzWall);
        EXPECT_EQ(6u, v.size());
        EXPECT_NEAR(kLid, MaxZ(v), 1e-9);
    }
}

// The side of a seamed cylinder (radius 2, bottom circle at z = 0, top
// circle at z = 1, the seam at angle 0 used on both sides) whose surface was
// grown up to a lid at z = 1.5, as the extension leaves it: its reference
// edge is the top circle, the try position sits on the seam and its
// intersection edge is the seam's extension S up to the lid circle C, so
// the trimming edges run up S, round C and down S again. The loop passes
// the seam twice and goes to the re-trimming by edge data, which must keep
// the bottom circle and the seam: one loop [B, M, S, C, S, M] bounding the
// whole side up to the lid, area 2 pi r h = 2 pi 2 1.5 = 6 pi (4 pi before).
TEST_F(TrimRoadTest, SeamedCylinderSideReachesTheLidAlongItsSeam)
{
    constexpr double kTurn = 2 * M_PI; // u is the angle, v the height
    AX_ELEMENT* v1 = Vertex(OnCylinder(0, 0));
    AX_ELEMENT* v2 = Vertex(OnCylinder(0, 1));
    AX_ELEMENT* pzLidVertex = Vertex(OnCylinder(0, kLid));
    AX_ELEMENT* pzSeam = Edge(v1, v2);
    AX_ELEMENT* pzBottom = Edge(v1, v1, CylinderArc(0, 2 * M_PI, 0));
    AX_ELEMENT* pzTop = Edge(v2, v2, CylinderArc(0, 2 * M_PI, 1));
    AX_ELEMENT* pzSeamExt = Edge(v2, pzLidVertex);
    AX_ELEMENT* pzLidCircle = Edge(pzLidVertex, pzLidVertex, CylinderArc(0, 2 * M_PI, kLid));
    m_pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    geotest::SurfacePtr pzGrown(uvtest::FullCylinder(kR, kLid));
    AX_ELEMENT* pzSide = fptest::AddFaceOnSurface(*m_pzBuilder, m_pzShell, std::move(pzGrown),
                                                  {{pzBottom, 1, {0, 0}, {kTurn, 0}, 1},
                                                   {pzSeam, 1, {kTurn, 0}, {kTurn, 1}, 4},
                                                   {pzTop, -1, {0, 1}, {kTurn, 1}, 0},
                                                   {pzSeam, -1, {0, 0}, {0, 1}, 3}});
    constexpr double kMeshTol[2] = {0.1, 5.0};
    // Measured before the trim, so that the face carries a mesh of its old
    // boundary.
    double dArea = 0.0;
    ASSERT_EQ(0, ax_CalculateFaceArea(kMeshTol, pzSide, &dArea));
    EXPECT_NEAR(2 * M_PI * kR * 1.0, dArea, 2e-2);

    m_dzFace.emplace_back(pzSide);
    KtpExtendingFace* pzExt = &m_dzFace.back();
    pzExt->AddEdge(KtpDirectedEdge(pzTop, -1));
    pzExt->SetTrimEdges(
        {KtpDirectedEdge(pzSeamExt, 1), KtpDirectedEdge(pzLidCircle, -1), KtpDirectedEdge(pzSeamExt, -1)});
    pzExt->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
    const KtpDirectedEdge zTop(pzTop, 1);
    RenewBuilder();

    QrvErrorLogScope zLog;
    EXPECT_EQ(0, pzExt->ExecTrim());
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzSide, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllEdge(vLoop[0], &nEdge, &apzEdge));
    std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
    void* pv = apzEdge;
    ax_free(&pv);
    std::vector<AX_ELEMENT*> vExpected{pzBottom, pzSeam, pzSeam, pzSeamExt, pzSeamExt, pzLidCircle};
    std::sort(vEdge.begin(), vEdge.end());
    std::sort(vExpected.begin(), vExpected.end());
    EXPECT_EQ(vExpected, vEdge);
    EXPECT_FALSE(zTop.IsValid()) << "the old top circle goes";
    EXPECT_EQ(1, FaceCount(pzLidCircle));
    // Round the loop: the bottom, up the seam to the lid, round the lid and
    // down the seam again.
    const std::vector<P> v = LoopCorners(pzSide);
    ASSERT_EQ(6u, v.size());
    EXPECT_NEAR(kLid, MaxZ(v), 1e-9);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    ASSERT_EQ(0, ax_CalculateFaceArea(kMeshTol, pzSide, &dArea));
    EXPECT_NEAR(2 * M_PI * kR * kLid, dArea, 2e-2);
}

} // namespace
