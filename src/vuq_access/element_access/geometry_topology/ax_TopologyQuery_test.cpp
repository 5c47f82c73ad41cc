// The topology query helpers on the cube and on elements added beside it: a
// wire edge, a lone vertex, a trimmed surface of no face, a shell taken out
// of its volume, a seam use and an edge closed on one vertex.
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtegvx.h"
#include "vuq_access/element_access/geometry_topology/ax_gtfueg.h"
#include "vuq_access/element_access/geometry_topology/ax_gtuvdt.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using axtest::ArrayOf;
using axtest::FreeBlock;
using Handles = std::vector<AX_ELEMENT*>;

class TopologyQueryTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* Body() const { return m_pzBody; }
};

TEST_F(TopologyQueryTest, FacesAlongAnEdgeRunParallelToItsUvCurves)
{
    int n = 0;
    AX_ELEMENT** apzUvc = nullptr;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, ax_gtfueg(m_zCube.vEdge[0], &n, &apzUvc, &apzFace));
    EXPECT_EQ(axtest::BrepListOf(m_zCube.vEdge[0], AX_LIST_EDGE_UVC), ArrayOf(n, apzUvc));
    EXPECT_EQ((Handles{m_zCube.vFace[0], m_zCube.vFace[2]}), ArrayOf(n, apzFace));
    FreeBlock(&apzUvc);
    FreeBlock(&apzFace);

    // A seam use on the bottom gives the bottom twice.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pUvc = zBuilder.AddUvc(axtest::BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[0]), m_zCube.vEdge[0],
                                       1, 0, {0.0, 0.0}, {1.0, 0.0});
    ASSERT_EQ(0, ax_PushBack(pUvc, m_zCube.vLoop[0], AX_LIST_LOOP_UVC));
    ASSERT_EQ(0, ax_gtfueg(m_zCube.vEdge[0], &n, nullptr, &apzFace));
    EXPECT_EQ((Handles{m_zCube.vFace[0], m_zCube.vFace[2], m_zCube.vFace[0]}), ArrayOf(n, apzFace));
    FreeBlock(&apzFace);

    AX_ELEMENT* pWire = zBuilder.AddLineEdge(m_zCube.vVertex[0], m_zCube.vVertex[2]);
    apzFace = reinterpret_cast<AX_ELEMENT**>(this);
    ASSERT_EQ(0, ax_gtfueg(pWire, &n, nullptr, &apzFace));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apzFace);
    EXPECT_EQ(1, ax_gtfueg(nullptr, &n, nullptr, nullptr));
    EXPECT_EQ(2, ax_gtfueg(pWire, nullptr, nullptr, nullptr));
}

TEST_F(TopologyQueryTest, EdgesAtAVertexComeOnceInTheOrderOfTheirFirstUse)
{
    // v1 starts e1 and e9 and ends e4; an edge closed on v1 uses it twice.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pClosed = zBuilder.AddLineEdge(m_zCube.vVertex[0], m_zCube.vVertex[0]);
    Handles vFirstUse;
    for (AX_ELEMENT* pVxe : axtest::BrepListOf(m_zCube.vVertex[0], AX_LIST_VERTEX_VXE)) {
        AX_ELEMENT* pEdge = axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepTVertex>(pVxe)->GetEdge());
        if (std::find(vFirstUse.begin(), vFirstUse.end(), pEdge) == vFirstUse.end())
            vFirstUse.push_back(pEdge);
    }
    ASSERT_EQ(5u, axtest::BrepListOf(m_zCube.vVertex[0], AX_LIST_VERTEX_VXE).size());
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_gtegvx(m_zCube.vVertex[0], &n, &apz));
    EXPECT_EQ(vFirstUse, ArrayOf(n, apz));
    EXPECT_EQ(4, n);
    EXPECT_EQ(1, std::count(apz, apz + n, pClosed));
    FreeBlock(&apz);

    AX_ELEMENT* pLone = zBuilder.AddVertex({5, 5, 5});
    apz = reinterpret_cast<AX_ELEMENT**>(this);
    ASSERT_EQ(0, ax_gtegvx(pLone, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(1, ax_gtegvx(nullptr, &n, nullptr));
    EXPECT_EQ(2, ax_gtegvx(pLone, nullptr, nullptr));
}

TEST_F(TopologyQueryTest, UvCurveDataInOneCallMatchesTheSingleGetters)
{
    AX_ELEMENT* pUvc = UvcsOf(m_zCube.vLoop[2])[1];
    AX_ELEMENT* pEdge = nullptr;
    AX_ELEMENT* pTSur = nullptr;
    AX_ELEMENT* pLoop = nullptr;
    int iBnd = -9, iDir = -9;
    ASSERT_EQ(0, ax_gtuvdt2(pUvc, &pEdge, &pTSur, &pLoop, &iBnd, &iDir));
    EXPECT_EQ(m_zCube.vEdge[9], pEdge);
    EXPECT_EQ(m_zCube.vTSur[2], pTSur);
    EXPECT_EQ(m_zCube.vLoop[2], pLoop);
    int iBnd1 = 0, iDir1 = 0;
    ASSERT_EQ(0, ax_GetUvcBndFlag(pUvc, &iBnd1));
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir1));
    EXPECT_EQ(iBnd1, iBnd);
    EXPECT_EQ(iDir1, iDir);
    EXPECT_EQ(1, iDir);
    ASSERT_EQ(0, ax_gtuvdt2(pUvc, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_gtuvdt2(nullptr, &pEdge, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, m_zLog.Count());
}

TEST_F(TopologyQueryTest, OnlyElementsHeldDirectlyByTheBodyAreIsolated)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pWire = zBuilder.AddLineEdge(m_zCube.vVertex[0], m_zCube.vVertex[2]);
    AX_ELEMENT* pLone = zBuilder.AddVertex({5, 5, 5});
    AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 3}, {1, 0, 0}, {0, 1, 0});
    const struct {
        const char* acName;
        std::function<int(int*, AX_ELEMENT***)> fnCall;
        Handles vExpected;
    } azCase[] = {
        {"edges", [&](int* pn, AX_ELEMENT*** ppp) { return ax_GetAllIsoEdge(Body(), pn, ppp); }, {pWire}},
        {"vertices", [&](int* pn, AX_ELEMENT*** ppp) { return ax_GetAllIsoVertex(Body(), pn, ppp); }, {pLone}},
        {"faces", [&](int* pn, AX_ELEMENT*** ppp) { return ax_GetAllIsoFace(Body(), pn, ppp); }, {}},
        {"shells", [&](int* pn, AX_ELEMENT*** ppp) { return ax_GetAllIsoShell(Body(), pn, ppp); }, {}},
        {"volumes", [&](int* pn, AX_ELEMENT*** ppp) { return ax_GetAllVolume(Body(), pn, ppp); }, {m_zCube.vVolume[0]}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, c.fnCall(&n, &apz));
        EXPECT_EQ(c.vExpected, ArrayOf(n, apz));
        FreeBlock(&apz);
        n = -1;
        ASSERT_EQ(0, c.fnCall(&n, nullptr));
        EXPECT_EQ(static_cast<int>(c.vExpected.size()), n);
    }
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllIsoTSur(Body(), &n, &apz));
    const Handles vTSur = ArrayOf(n, apz);
    FreeBlock(&apz);
    EXPECT_NE(vTSur.end(), std::find(vTSur.begin(), vTSur.end(), pTSur));

    EXPECT_EQ(1, ax_GetAllIsoEdge(Body(), nullptr, nullptr));
    EXPECT_EQ(2, ax_GetAllIsoFace(nullptr, &n, nullptr));
    EXPECT_TRUE(m_zLog.Has("ax_GetAllIsoFace", "ax_GetAllElement"));
}

TEST_F(TopologyQueryTest, AShellOutOfItsVolumeIsIsolated)
{
    AX_ELEMENT* pShell = m_zCube.vShell[0];
    int fEmpty = 0;
    ASSERT_EQ(0, ax_LockElementForListInterface(pShell, m_zCube.vVolume[0], AX_LIST_VOLUME_SHELL));
    ASSERT_EQ(0, ax_RemoveFromList(pShell, AX_LIST_VOLUME_SHELL, &fEmpty));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllIsoShell(Body(), &n, &apz));
    EXPECT_EQ((Handles{pShell}), ArrayOf(n, apz));
    FreeBlock(&apz);
    ASSERT_EQ(0, ax_PushBack(pShell, m_zCube.vVolume[0], AX_LIST_VOLUME_SHELL));
}

TEST_F(TopologyQueryTest, FaceDataAndTheWalkOverItsUses)
{
    AX_ELEMENT* pFace = m_zCube.vFace[2];
    AX_ELEMENT* pTFace = nullptr;
    AX_ELEMENT* pLoop = nullptr;
    AX_ELEMENT* pTSur = nullptr;
    int aiAttr[7] = {9, 9, 9, 9, 9, 9, 9};
    ASSERT_EQ(0, ax_gtfcdt(pFace, &pTFace, &pLoop, &pTSur, aiAttr));
    EXPECT_EQ(m_zCube.vTFace[2], pTFace);
    EXPECT_EQ(m_zCube.vLoop[2], pLoop);
    EXPECT_EQ(m_zCube.vTSur[2], pTSur);
    EXPECT_EQ(-1, aiAttr[6]);
    EXPECT_EQ(1, aiAttr[1]) << "displayed";
    erClear();
    EXPECT_EQ(1, ax_gtfcdt(pFace, &pTFace, nullptr, &pTSur, nullptr));
    EXPECT_EQ(1, ax_gtfcdt(nullptr, &pTFace, &pLoop, &pTSur, nullptr));
    EXPECT_EQ(0, m_zLog.Count());

    // A second use of the face: the walk visits both once, then null.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pSecond = zBuilder.AddTFace(pFace, m_zCube.vShell[0]);
    Handles vWalk;
    AX_ELEMENT* pPrev = nullptr;
    for (int i = 0; i < 5; ++i) {
        AX_ELEMENT* pStep = reinterpret_cast<AX_ELEMENT*>(this);
        ASSERT_EQ(0, ax_gtfctf(pFace, pPrev, &pStep));
        if (pStep == nullptr)
            break;
        vWalk.push_back(pStep);
        pPrev = pStep;
    }
    EXPECT_EQ((Handles{m_zCube.vTFace[2], pSecond}), vWalk);
    EXPECT_EQ(1, ax_gtfctf(nullptr, nullptr, &pTFace));

    mox::KxmSmartPtr<mox::KxmBrepFace> pzBare;
    ASSERT_EQ(0, ax_AllocateFace(&pzBare));
    m_vpzKeep.push_back(pzBare);
    AX_ELEMENT* pStep = reinterpret_cast<AX_ELEMENT*>(this);
    EXPECT_EQ(2, ax_gtfctf(axtest::BrepHandleOf(pzBare), nullptr, &pStep));
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT*>(this), pStep);
}

} // namespace
