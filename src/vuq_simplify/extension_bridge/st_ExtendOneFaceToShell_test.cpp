// One face at a time extended to its target faces: the walls of a unit box
// without its top (their planes reach well beyond them) against a lid at
// z = 1.5. Each wall finds where its plane meets the lid, takes the lid's
// edge as its trimming edge, and after the trims the shell closes. Also a
// wall that was trimmed before, and a target its plane never meets.
#include "vuq_simplify/extension_bridge/st_ExtendOneFaceToShell.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;
using vuq::KtpIntTryPos;
using P = axtest::BrepPoint3;

constexpr double kLid = 1.5;

class ExtendOneFaceToShellTest : public fetest::ExtendingFaceTrimFixture {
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
    // The box's corners 0-3 at the bottom counter-clockwise from the
    // origin, 4-7 above them at z = 1, and the lid's corners 8-11 at 1.5;
    // the bottom, the four walls (outward) and the lid in one shell.
    void OpenBoxAndLid()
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
        m_pzShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        PlanarFace({{m_eBottom[3], -1}, {m_eBottom[2], -1}, {m_eBottom[1], -1}, {m_eBottom[0], -1}}, m_pzShell);
        for (int i = 0; i < 4; ++i) {
            const int n = (i + 1) % 4;
            m_apzWall[i] =
                PlanarFace({{m_eBottom[i], 1}, {m_eUp[n], 1}, {m_eTop[i], -1}, {m_eUp[i], -1}}, m_pzShell);
            m_dzFace.emplace_back(m_apzWall[i]);
            m_dzFace.back().AddEdge(KtpDirectedEdge(m_eTop[i], -1));
        }
        m_pzLid = PlanarFace({{m_eLid[0], 1}, {m_eLid[1], 1}, {m_eLid[2], 1}, {m_eLid[3], 1}}, m_pzShell);
        // Wall i runs from corner 5 + i to corner 4 + i, then wall i - 1;
        // each try curve is the vertical line up from its corner.
        for (int i = 0; i < 4; ++i) {
            KtpExtendingFace* pzPrev = &m_dzFace[i];
            KtpExtendingFace* pzNext = &m_dzFace[(i + 3) % 4];
            m_dzTryPos.emplace_back(pzPrev, pzNext);
            KtpIntTryPos* pz = &m_dzTryPos.back();
            const P p = PointOf(pz->GetVertex());
            geotest::CurvePtr pzLine = Polyline({p, {p[0], p[1], 3.0}});
            pz->SetIntTryCurve(pzLine.get());
            pz->SetStatus(KtpIntTryPos::STATUS_SURFACE_INTERSECTION);
            pzPrev->SetIntTryPos(1, pz);
            pzNext->SetIntTryPos(0, pz);
        }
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
    int Extend(KtpExtendingFace* pzFace, std::vector<AX_ELEMENT*> vpzTarget, const StFaceBox* azBox,
               bool* pbPair, int* piNoInt)
    {
        bool bNewPos = false;
        *pbPair = true;
        *piNoInt = 0;
        return st_ExtendOneFaceToShell(pzFace, static_cast<int>(vpzTarget.size()), vpzTarget.data(), azBox, false,
                                       true, false, 0, pbPair, &bNewPos, piNoInt, &m_vzNewTry);
    }

    AX_ELEMENT* m_pzShell = nullptr;
    AX_ELEMENT* m_pzLid = nullptr;
    AX_ELEMENT* m_apzWall[4] = {};
    std::vector<AX_ELEMENT*> m_v, m_eBottom, m_eTop, m_eUp, m_eLid;
    std::deque<KtpExtendingFace> m_dzFace;
    std::deque<KtpIntTryPos> m_dzTryPos;
    std::vector<KtpIntTryPos> m_vzNewTry;
};

// Every wall meets the lid along the lid's edge above it; after the trims
// every edge of the shell has two faces and each wall reaches z = 1.5.
TEST_F(ExtendOneFaceToShellTest, OpenBoxClosesWithTheLid)
{
    OpenBoxAndLid();
    EXPECT_FALSE(axtest::CheckBodyTopology(m_pzBody, true)) << "open before";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        bool bPair = true;
        int iNoInt = 7;
        ASSERT_EQ(0, Extend(&m_dzFace[i], {m_pzLid}, nullptr, &bPair, &iNoInt));
        EXPECT_FALSE(bPair);
        EXPECT_EQ(0, iNoInt);
        EXPECT_EQ(KtpExtendingFace::TRIM_STATUS_TO_TRIM, m_dzFace[i].GetTrimStatus());
        std::vector<KtpDirectedEdge> vzTrim;
        m_dzFace[i].GetTrimEdges(&vzTrim);
        EXPECT_FALSE(vzTrim.empty());
    }
    for (KtpExtendingFace& z : m_dzFace)
        EXPECT_TRUE(z.IsAcceptToUpdateTrim(nullptr, true, false, true));
    for (KtpExtendingFace& z : m_dzFace)
        EXPECT_EQ(0, z.ExecTrim());
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, true));
    for (AX_ELEMENT* pz : m_eLid)
        EXPECT_EQ(2, FaceCount(pz));
    int32_t nError = -1;
    EXPECT_EQ(0, erGetNum(&nError));
    EXPECT_EQ(0, nError);
}

// A second call for a trimmed face changes nothing and clears the pair flag.
TEST_F(ExtendOneFaceToShellTest, TrimmedFaceIsDone)
{
    OpenBoxAndLid();
    m_dzFace[0].SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
    bool bPair = true;
    int iNoInt = 0;
    EXPECT_EQ(0, Extend(&m_dzFace[0], {m_pzLid}, nullptr, &bPair, &iNoInt));
    EXPECT_FALSE(bPair);
    int n = -1;
    EXPECT_EQ(0, ax_GetFaceFFIEdge(m_pzLid, &n, nullptr));
    EXPECT_EQ(0, n);
}

// The front wall (plane y = 0) against a face parallel to it, once with no
// box filter and once with boxes apart: no intersection edge, so the face
// cannot be trimmed and says it found no intersection.
TEST_F(ExtendOneFaceToShellTest, ParallelTargetGivesNoIntersection)
{
    OpenBoxAndLid();
    const PolygonFace zFar = Polygon({{0, -3, 0}, {0, -3, 1}, {1, -3, 1}, {1, -3, 0}});
    for (bool bBoxes : {false, true}) {
        SCOPED_TRACE(bBoxes);
        StFaceBox zBox;
        zBox.dValid = 1.0;
        for (int k = 0; k < 3; ++k) {
            zBox.zObb.axis[k][0] = k == 0 ? 1 : 0;
            zBox.zObb.axis[k][1] = k == 1 ? 1 : 0;
            zBox.zObb.axis[k][2] = k == 2 ? 1 : 0;
            zBox.zObb.half[k] = 0.1;
        }
        zBox.zObb.center[0] = 100;
        bool bPair = true;
        int iNoInt = 0;
        EXPECT_EQ(-1, Extend(&m_dzFace[0], {zFar.pFace}, bBoxes ? &zBox : nullptr, &bPair, &iNoInt));
        EXPECT_EQ(1, iNoInt);
        EXPECT_EQ(KtpExtendingFace::TRIM_STATUS_UNDETERMINED, m_dzFace[0].GetTrimStatus());
        erClear();
    }
}

TEST_F(ExtendOneFaceToShellTest, NullFlagsAreRefused)
{
    OpenBoxAndLid();
    AX_ELEMENT* apz[1] = {m_pzLid};
    bool bNew = false;
    int iNoInt = 0;
    EXPECT_EQ(99, st_ExtendOneFaceToShell(&m_dzFace[0], 1, apz, nullptr, false, true, false, 0, nullptr, &bNew,
                                          &iNoInt, &m_vzNewTry));
    erClear();
}

} // namespace
