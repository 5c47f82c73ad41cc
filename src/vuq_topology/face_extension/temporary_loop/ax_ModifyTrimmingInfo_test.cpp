// The chamfer hole closed by its neighbours: the four try positions'
// edges, their trimming vertices connected, and the records applied to the
// front, right, top and left faces, which then reach the box's lost edge.
// A notch in a plate whose three sides make a U between two try positions:
// two connecting edges, a chain of two records, both sides changed.
#include "vuq_topology/face_extension/temporary_loop/ax_ModifyTrimmingInfo.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/ax_ConnectTrimmingVertices.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using trypostest::Point;

class ModifyHoleFaces : public trypostest::HoleEdgesFixture {
protected:
    // The four records of the hole, connected in mode 1.
    void Connect()
    {
        MakeAllEdges();
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(0, ax_ConnectTrimmingVertices2(m_adTole, 0.001, &m_vItem[static_cast<size_t>(i)],
                                                     &m_vItem[static_cast<size_t>((i + 1) % 4)], 1, &m_aInfo[i],
                                                     nullptr));
    }

    // The loop's vertices in loop order, checking on the way that each
    // uv-curve starts where the one before it ends.
    std::vector<Point> LoopPoints(AX_ELEMENT* pFace)
    {
        std::vector<Point> v;
        const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(LoopOf(pFace));
        for (size_t i = 0; i < vUvc.size(); ++i) {
            AX_ELEMENT *pFirst = nullptr, *pLast = nullptr, *pNextFirst = nullptr;
            EXPECT_EQ(0, ax_GetUvcInfoInLoop(vUvc[i], nullptr, nullptr, &pFirst, &pLast, nullptr, nullptr));
            EXPECT_EQ(0, ax_GetUvcInfoInLoop(vUvc[(i + 1) % vUvc.size()], nullptr, nullptr, &pNextFirst, nullptr,
                                             nullptr, nullptr));
            EXPECT_EQ(pLast, pNextFirst) << "the loop is broken after uv-curve " << i;
            v.push_back(PointOf(pFirst));
        }
        return v;
    }
    // The points match those expected, read cyclically from the first.
    void ExpectLoop(AX_ELEMENT* pFace, const std::vector<Point>& vExpected)
    {
        const std::vector<Point> v = LoopPoints(pFace);
        ASSERT_EQ(vExpected.size(), v.size());
        size_t k = 0;
        while (k < v.size() && Distance(v[k], vExpected[0]) > 1e-9)
            ++k;
        ASSERT_LT(k, v.size()) << "the first expected point is no loop vertex";
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_LT(Distance(v[(k + i) % v.size()], vExpected[i]), 1e-9)
                << i << ": " << v[(k + i) % v.size()][0] << " " << v[(k + i) % v.size()][1] << " "
                << v[(k + i) % v.size()][2];
    }
    // The faces of the front face's shell.
    std::vector<AX_ELEMENT*> ShellFaces()
    {
        AX_ELEMENT *pTFace = nullptr, *pShell = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstTFace(f[trypostest::FRONT], &pTFace));
        EXPECT_EQ(0, ax_GetTFaceShell(pTFace, &pShell));
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetShellAllFace(pShell, &n, &ap));
        std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    int UvcCount(AX_ELEMENT* pFace) { return static_cast<int>(shapetest::UvcsOf(LoopOf(pFace)).size()); }

    AX_TRIMMING_INFO m_aInfo[4] = {};
};

// Applied as two chains (front then right, top then left), the records
// close the hole: every face runs round its part of the box up to the lost
// edge, each try position's edge bounds the two faces it lies between, and
// the hole's edges keep only their temporary-loop uv-curves.
TEST_F(ModifyHoleFaces, RecordsCloseTheHoleAlongTheLostEdge)
{
    Connect();
    m_aInfo[0].bHasNext = 1, m_aInfo[0].pzNext = &m_aInfo[1];
    m_aInfo[2].bHasNext = 1, m_aInfo[2].pzNext = &m_aInfo[3];
    ASSERT_EQ(0, ax_ModifyTrimmingInfo(&m_aInfo[0], AX_MODIFY_TRIM_LOOP));
    ASSERT_EQ(0, ax_ModifyTrimmingInfo(&m_aInfo[2], AX_MODIFY_TRIM_MAY_FILL));
    ExpectLoop(f[trypostest::FRONT], {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {0, 0, 2}, {0, 0, 1}});
    ExpectLoop(f[trypostest::RIGHT], {{2, 0, 0}, {2, 2, 0}, {2, 2, 2}, {2, 1, 2}, {2, 0, 2}, {2, 0, 1}});
    ExpectLoop(f[trypostest::TOP], {{2, 1, 2}, {2, 2, 2}, {0, 2, 2}, {0, 1, 2}, {0, 0, 2}, {2, 0, 2}});
    ExpectLoop(f[trypostest::LEFT], {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 1, 2}, {0, 2, 2}, {0, 2, 0}});
    for (const AX_INT_TRY_POS& z : m_vItem)
        EXPECT_EQ(2, edgeUvcCount(z.pzEdge));
    for (int i : {0, 2})
        EXPECT_EQ(1, edgeUvcCount(m_aInfo[i].pzConnectEdge));
    for (size_t i : {8u, 9u, 13u, 14u})
        EXPECT_EQ(1, edgeUvcCount(e[i])) << "only the temporary loop's";
}

// A record without new edges takes the run out and puts nothing in; a run
// round the whole loop is refused and nothing is deleted.
TEST_F(ModifyHoleFaces, EmptyRecordsAndWholeLoops)
{
    AX_ELEMENT* pFrontHole = Partner(m_vWork[0]);
    AX_ELEMENT* pBefore = nullptr;
    ASSERT_EQ(0, ax_GetUvcPrevInLoop(pFrontHole, &pBefore));
    AX_TRIMMING_INFO zWhole{};
    zWhole.pzFirstUvc = pFrontHole;
    zWhole.pzLastUvc = pBefore;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(20, ax_ModifyTrimmingInfo(&zWhole, AX_MODIFY_TRIM_LOOP));
        EXPECT_TRUE(zLog.Has("ax_ModifyTrimmingInfo", "Removing whole loop?"));
    }
    EXPECT_EQ(4, UvcCount(f[trypostest::FRONT]));

    AX_TRIMMING_INFO zEmpty{};
    zEmpty.pzFirstUvc = zEmpty.pzLastUvc = pFrontHole;
    ASSERT_EQ(0, ax_ModifyTrimmingInfo(&zEmpty, AX_MODIFY_TRIM_LOOP));
    EXPECT_EQ(3, UvcCount(f[trypostest::FRONT]));
    EXPECT_EQ(1, edgeUvcCount(e[8]));

    AX_TRIMMING_INFO zNothing{};
    EXPECT_EQ(0, ax_ModifyTrimmingInfo(&zNothing, AX_MODIFY_TRIM_LOOP));
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_ModifyTrimmingInfo(nullptr, AX_MODIFY_TRIM_LOOP));
}

// A run wholly on a face-group border: mode 1 fills the area between the
// run and the new edges with a new face on the front face's surface and
// leaves the front face as it was; mode 0 changes the front face.
TEST_F(ModifyHoleFaces, BorderRunsGetAFillingFaceInMode1)
{
    Connect();
    ASSERT_EQ(0, ax_MarkEdgeOfFaceGroupBorder(e[8]));
    const size_t nFaceBefore = ShellFaces().size();
    AX_TRIMMING_INFO zFill = m_aInfo[0];
    ASSERT_EQ(0, ax_ModifyTrimmingInfo(&zFill, AX_MODIFY_TRIM_MAY_FILL));
    EXPECT_EQ(4, UvcCount(f[trypostest::FRONT]));
    const std::vector<AX_ELEMENT*> vFace = ShellFaces();
    ASSERT_EQ(nFaceBefore + 1, vFace.size());
    AX_ELEMENT* pNew = nullptr;
    for (AX_ELEMENT* p : vFace)
        if (std::find(f.begin(), f.end(), p) == f.end())
            pNew = p;
    ASSERT_NE(nullptr, pNew);
    // Along the run reversed, then up, across and down the new edges: the
    // front face's own sense of turning.
    ExpectLoop(pNew, {{0, 0, 1}, {2, 0, 1}, {2, 0, 2}, {0, 0, 2}});
    NF_SURFACE *pzOld = nullptr, *pzNew = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(f[trypostest::FRONT], &pzOld));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pNew, &pzNew));
    EXPECT_EQ(pzOld, pzNew) << "on the front face's trimmed surface";
    EXPECT_EQ(3, edgeUvcCount(e[8])) << "the front face's, the new face's and the temporary loop's";

    AX_TRIMMING_INFO zChange = m_aInfo[0];
    ASSERT_EQ(0, ax_ModifyTrimmingInfo(&zChange, AX_MODIFY_TRIM_LOOP));
    ExpectLoop(f[trypostest::FRONT], {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {0, 0, 2}, {0, 0, 1}});
}

// The plate F = [0, 3] x [0, 2] in z = 0 with the notch [1, 2] x [1, 2]
// cut from its top, and the square K = [1, 2] x [2, 3] above the notch.
// The temporary loop runs round the notch against F: down its left side
// (from (1, 2)), along its bottom, up its right side, and back along K.
// T1 at (1, 2) has its edge to (2.5, 1.2), T2 at (2, 2) to (0.5, 1.8); the
// line between them runs into F at both ends and through the notch.
class NotchTwoAreas : public fetest::FaceExtensionFixture {
protected:
    void SetUp() override
    {
        FaceExtensionFixture::SetUp();
        auto V = [&](double x, double y) { return Vertex({x, y, 0}); };
        AX_ELEMENT *p00 = V(0, 0), *p30 = V(3, 0), *p32 = V(3, 2), *p22 = V(2, 2), *p21 = V(2, 1), *p11 = V(1, 1),
                   *p12 = V(1, 2), *p02 = V(0, 2), *p23 = V(2, 3), *p13 = V(1, 3);
        m_vNotch = {Edge(p12, p11), Edge(p11, p21), Edge(p21, p22), Edge(p22, p12)};
        auto uv = [](AX_ELEMENT* pV) {
            const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(pV);
            return std::array<double, 2>{(p[0] + 1) / 5, (p[1] + 1) / 5};
        };
        auto use = [&](AX_ELEMENT* pEdge, int iSense) {
            AX_ELEMENT *pS = nullptr, *pE = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
            return fptest::UvcUse{pEdge, iSense, uv(pS), uv(pE), 0};
        };
        auto plane = [] { return geotest::Plane({-1, -1, 0}, {5, 0, 0}, {0, 5, 0}); };
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        m_pF = fptest::AddFaceOnSurface(*m_pzBuilder, pShell, plane(),
                                        {use(Edge(p00, p30), 1), use(Edge(p30, p32), 1), use(Edge(p32, p22), 1),
                                         use(m_vNotch[2], -1), use(m_vNotch[1], -1), use(m_vNotch[0], -1),
                                         use(Edge(p12, p02), 1), use(Edge(p02, p00), 1)});
        fptest::AddFaceOnSurface(*m_pzBuilder, pShell, plane(),
                                 {use(m_vNotch[3], -1), use(Edge(p22, p23), 1), use(Edge(p23, p13), 1),
                                  use(Edge(p13, p12), 1)});
        int bOpen = -1;
        ASSERT_EQ(0, ax_CreateTemporaryLoop(4, m_vNotch.data(), &m_pLoop, &bOpen));
        m_vWork = shapetest::UvcsOf(m_pLoop);
        ASSERT_EQ(4u, m_vWork.size());
        m_t1 = Position(m_vWork[0], p12, {2.5, 1.2, 0});
        m_t2 = Position(m_vWork[3], p22, {0.5, 1.8, 0});
    }
    void TearDown() override
    {
        ax_ReleaseTrimmingInfo(1, &m_zInfo);
        if (m_pLoop != nullptr) {
            EXPECT_EQ(0, ax_dellop(1, m_pLoop));
        }
        FaceExtensionFixture::TearDown();
    }
    AX_INT_TRY_POS Position(AX_ELEMENT* pKey, AX_ELEMENT* pStart, const axtest::BrepPoint3& end)
    {
        AX_INT_TRY_POS z{};
        z.fTryPos = z.fTrimType = 1;
        z.pzKeyUvc = z.pzLastUvc = pKey;
        z.pzStartVertex = pStart;
        z.pzEndVertex = Vertex(end);
        z.pzEdge = Edge(pStart, z.pzEndVertex);
        return z;
    }
    static AX_ELEMENT* Partner(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdge(pUvc, &p));
        return p;
    }
    static std::array<axtest::BrepPoint3, 2> EndsOf(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT *pS = nullptr, *pE = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pS, &pE));
        return {axtest::BrepBodyBuilder::PointOf(pS), axtest::BrepBodyBuilder::PointOf(pE)};
    }

    AX_ELEMENT* m_pF = nullptr;
    AX_ELEMENT* m_pLoop = nullptr;
    std::vector<AX_ELEMENT*> m_vNotch, m_vWork;
    AX_INT_TRY_POS m_t1{}, m_t2{};
    AX_TRIMMING_INFO m_zInfo{};
};

TEST_F(NotchTwoAreas, AUShapedRunGetsTwoEdgesAndAChainOfTwoRecords)
{
    ASSERT_EQ(0, ax_ConnectTrimmingVertices2(m_adTol, 0.001, &m_t1, &m_t2, 1, &m_zInfo, nullptr));
    // The first area: T1's edge and the new edge from its end down to the
    // end of the notch's left side, in place of that side.
    ASSERT_NE(nullptr, m_zInfo.pzConnectEdge);
    EXPECT_EQ((std::array<axtest::BrepPoint3, 2>{{{2.5, 1.2, 0}, {1, 1, 0}}}), EndsOf(m_zInfo.pzConnectEdge));
    EXPECT_EQ(m_t1.pzEdge, m_zInfo.pzStartIntEdgeUsed);
    EXPECT_EQ(nullptr, m_zInfo.pzEndIntEdgeUsed);
    EXPECT_EQ(Partner(m_vWork[0]), m_zInfo.pzFirstUvc);
    EXPECT_EQ(m_zInfo.pzFirstUvc, m_zInfo.pzLastUvc);
    // The second: from the start of the right side to T2's end, and T2's
    // edge, in place of the right side.
    ASSERT_EQ(1, m_zInfo.bHasNext);
    const AX_TRIMMING_INFO* pNext = m_zInfo.pzNext;
    ASSERT_NE(nullptr, pNext);
    ASSERT_NE(nullptr, pNext->pzConnectEdge);
    EXPECT_EQ((std::array<axtest::BrepPoint3, 2>{{{2, 1, 0}, {0.5, 1.8, 0}}}), EndsOf(pNext->pzConnectEdge));
    EXPECT_EQ(nullptr, pNext->pzStartIntEdgeUsed);
    EXPECT_EQ(m_t2.pzEdge, pNext->pzEndIntEdgeUsed);
    EXPECT_EQ(Partner(m_vWork[2]), pNext->pzFirstUvc);
    EXPECT_EQ(0u, pNext->fSameDirection);

    ASSERT_EQ(0, ax_ModifyTrimmingInfo(&m_zInfo, AX_MODIFY_TRIM_LOOP));
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(m_pF, &pLoop));
    const std::vector<AX_ELEMENT*> vUvc = shapetest::UvcsOf(pLoop);
    std::vector<axtest::BrepPoint3> vPoint;
    for (size_t i = 0; i < vUvc.size(); ++i) {
        AX_ELEMENT *pFirst = nullptr, *pLast = nullptr, *pNextFirst = nullptr;
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(vUvc[i], nullptr, nullptr, &pFirst, &pLast, nullptr, nullptr));
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(vUvc[(i + 1) % vUvc.size()], nullptr, nullptr, &pNextFirst, nullptr,
                                         nullptr, nullptr));
        EXPECT_EQ(pLast, pNextFirst) << "the loop is broken after uv-curve " << i;
        vPoint.push_back(axtest::BrepBodyBuilder::PointOf(pFirst));
    }
    const std::vector<axtest::BrepPoint3> vExpected = {{0, 0, 0}, {3, 0, 0},   {3, 2, 0}, {2, 2, 0},
                                                       {0.5, 1.8, 0}, {2, 1, 0}, {1, 1, 0}, {2.5, 1.2, 0},
                                                       {1, 2, 0}, {0, 2, 0}};
    EXPECT_EQ(vExpected, vPoint);
}

} // namespace
