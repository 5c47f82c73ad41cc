// The extend-and-trim and fill-bridge local modifications and the filling
// entries that run them, on the gap between two planar faces.
#include "vuq_simplify/extension_bridge/KspExtendFaceAndTrim.h"
#include "vuq_simplify/extension_bridge/KspFillBridgeFaceAll.h"
#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceAll.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_ListAccess.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class LocalModificationsTest : public bridgetest::BridgeFixture {
protected:
    std::vector<AX_ELEMENT*> AttrsOfType(int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    int FaceCount()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllFaceInBody(m_pzBody, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
};

TEST_F(LocalModificationsTest, ExtendAndTrimWithoutEdgesDoesNothing)
{
    Gap({0, 1}, {0, 1}, 0.5);
    QrvErrorLogScope zLog;
    for (const int fMerge : {0, 1}) {
        KspExtendFaceAndTrim z(0, nullptr, nullptr, 0, nullptr, 0.0, 1, 0, 0, 0, fMerge);
        EXPECT_EQ(fMerge != 0, z.GetMergeAroundResult());
        EXPECT_EQ(0, z.DoAllProcess());
        EXPECT_EQ(0, z.GetNoIntersection());
        EXPECT_TRUE(z.GetRegistry().empty());
    }
    EXPECT_EQ(2, FaceCount());
    EXPECT_EQ(0, zLog.Count());
}

// The second bridge has no side-1 edge: the first bridge's new attributes
// and the second's side 0 are made, and nothing is filled (the filling
// would have refused).
TEST_F(LocalModificationsTest, FillBridgeStopsAtAnEmptySide)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1, 2}, 0.5);
    AX_ELEMENT* const pzFirst = Bridge(z);
    AX_ELEMENT* pzEmpty = nullptr;
    ASSERT_EQ(0, ax_CreateEdgeSequenceAttr(m_pzBody, 0, nullptr, nullptr, nullptr, &pzEmpty));
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr(z.vSide0, -1), pzEmpty, &pzSecond));
    const size_t nSeq = AttrsOfType(AX_EDGE_SEQUENCE).size();
    const size_t nBridge = AttrsOfType(AX_SP_BRIDGE_FACE).size();
    const auto zFirstSides = SidesOf(pzFirst);

    QrvErrorLogScope zLog;
    AX_ELEMENT* const apzBridge[2] = {pzFirst, pzSecond};
    KspFillBridgeFaceAll zFill(5.0, 0.01, 2, apzBridge, 1, 0, 0, 0);
    EXPECT_EQ(0, zFill.DoAllProcess());
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(nSeq + 3, AttrsOfType(AX_EDGE_SEQUENCE).size());
    EXPECT_EQ(nBridge + 1, AttrsOfType(AX_SP_BRIDGE_FACE).size());
    // The stored bridge is unchanged; the new one runs along the same free
    // edges, which no twin copied.
    EXPECT_EQ(zFirstSides, SidesOf(pzFirst));
    const std::vector<AX_ELEMENT*> vBridge = AttrsOfType(AX_SP_BRIDGE_FACE);
    const auto it = std::find_if(vBridge.begin(), vBridge.end(),
                                 [&](AX_ELEMENT* p) { return p != pzFirst && p != pzSecond; });
    ASSERT_NE(vBridge.end(), it);
    EXPECT_EQ(zFirstSides, SidesOf(*it));
    EXPECT_EQ(2, FaceCount());
}

// Two unit squares sharing the edge x = 1; the bridge's side 0 is the shared
// edge with the left square as its face: the filling gets the twin's edge.
TEST_F(LocalModificationsTest, FillBridgeWorksOnMappedEdges)
{
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 0, 0});
    AX_ELEMENT* c = Vertex({1, 1, 0});
    AX_ELEMENT* d = Vertex({0, 1, 0});
    AX_ELEMENT* e = Vertex({2, 0, 0});
    AX_ELEMENT* f = Vertex({2, 1, 0});
    AX_ELEMENT* const pShared = Edge(b, c);
    AX_ELEMENT* const pFar = Edge(e, f);
    AX_ELEMENT* const pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    AX_ELEMENT* const pLeft = PlanarFace({{Edge(a, b), 1}, {pShared, 1}, {Edge(c, d), 1}, {Edge(d, a), 1}}, pShell);
    PlanarFace({{Edge(b, e), 1}, {pFar, 1}, {Edge(f, c), 1}, {pShared, -1}}, pShell);
    const int eDir = 1;
    AX_ELEMENT *pzSide0 = nullptr, *pzBridge = nullptr;
    ASSERT_EQ(0, ax_CreateEdgeSequenceAttr(m_pzBody, 1, &pShared, &eDir, &pLeft, &pzSide0));
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, pzSide0, SideAttr({pFar}, 1), &pzBridge));

    QrvErrorLogScope zLog;
    // The piece's bridge runs on the twin's edge; the sharp-edge rebuild
    // consumes it, so only the stored bridge is left.
    auto pzFill = std::make_unique<KspFillBridgeFaceAll>(5.0, 0.01, 1, &pzBridge, 0, 0, 0, 0);
    KspFillBridgeFaceAll& zFill = *pzFill;
    EXPECT_NO_THROW(zFill.ModifyGeometry());
    ASSERT_EQ(1u, zFill.GetRegistry().size());
    AX_ELEMENT* const pTwinEdge = zFill.GetCorrespondingEdge(pShared, pLeft);
    EXPECT_NE(pShared, pTwinEdge);
    const std::vector<AX_ELEMENT*> vBridge = AttrsOfType(AX_SP_BRIDGE_FACE);
    ASSERT_EQ(1u, vBridge.size());
    EXPECT_EQ(pzBridge, vBridge[0]);
    // Without the merge-back the stored bridge and the faces stay as they were.
    pzFill.reset();
    EXPECT_EQ(bridgetest::Chain({{pShared, 1}}), SidesOf(pzBridge).first);
    EXPECT_EQ(2, FaceCount());
}

TEST_F(LocalModificationsTest, FillBridgeFaceAllEntry)
{
    const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
    AX_ELEMENT* const pzBridge = Bridge(z);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, sp_FillBridgeFaceAll(5.0, 0.01, 1, nullptr, 1, 0, 0, 0));
        EXPECT_TRUE(zLog.Has("sp_FillBridgeFaceAll", "apzBridgeFace != 0"));
    }
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_FillBridgeFaceAll(5.0, 0.01, 0, &pzBridge, 1, 0, 0, 0));
        EXPECT_EQ(0, zLog.Count());
    }
    // Without the swept fallback the sharp edge is rebuilt: the squares are
    // extended to meet in the gap, no face is made and the piece's bridge
    // attribute is consumed, the stored one stays.
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, sp_FillBridgeFaceAll(5.0, 0.01, 1, &pzBridge, 0, 0, 0, 0));
        EXPECT_EQ(2, FaceCount());
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzBridge}, AttrsOfType(AX_SP_BRIDGE_FACE));
    }
    EXPECT_EQ(2, FaceCount());
}

// A gap of width 0.5 between two unit squares: the bridge filling closes it,
// every side edge then has two faces and the area is the sum. The sharp-edge
// rebuild extends both squares to meet in the middle of the gap (two faces,
// the outer boundary of each split where the extension starts: 10 free
// edges); the swept face fills the gap with a third face (8 free edges). No
// face keeps an intruded-fillet-face mark of the run's intersection steps.
struct FillBridgeEntry {
    std::function<int(AX_ELEMENT**)> fnFill;
    int nFace;
    int nFree;
};
class FillBridgeClosesGapTest : public LocalModificationsTest,
                                public ::testing::WithParamInterface<FillBridgeEntry> {};

TEST_P(FillBridgeClosesGapTest, GapIsClosed)
{
    const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
    AX_ELEMENT* pzBridge = Bridge(z);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, GetParam().fnFill(&pzBridge));
    RenewBuilder();
    EXPECT_EQ(GetParam().nFace, FaceCount());
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetAllFaceInBody(m_pzBody, &n, &apz));
    const double adMeshTol[2] = {0.1, 20.0};
    double dArea = 0.0;
    for (int i = 0; i < n; ++i) {
        double d = 0.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, apz[i], &d));
        dArea += d;
    }
    void* pv = apz;
    ax_free(&pv);
    EXPECT_NEAR(2.5, dArea, 1e-6);
    std::vector<AX_ELEMENT*> vEdge;
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_GetAllEdgeInBody(m_pzBody, &nEdge, &apzEdge));
    int nFree = 0;
    for (int i = 0; i < nEdge; ++i) {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(apzEdge[i], &nFace, &apzFace));
        pv = apzFace;
        ax_free(&pv);
        // The outer boundary of the faces stays free.
        nFree += nFace == 1 ? 1 : 0;
        EXPECT_LE(nFace, 2);
    }
    pv = apzEdge;
    ax_free(&pv);
    EXPECT_EQ(GetParam().nFree, nFree);
    EXPECT_TRUE(AttrsOfType(SP_ATTR_TYPE_INTRUDED_FILLET_FACE).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FillBridgeClosesGapTest,
    ::testing::Values(
        FillBridgeEntry{[](AX_ELEMENT** ppz) { return sp_FillBridgeFaceAll(5.0, 0.01, 1, ppz, 1, 0, 0, 0); }, 2, 10},
        FillBridgeEntry{
            [](AX_ELEMENT** ppz) { return sp_FillBridgeFaceWithFreeEdgeAll(5.0, 0.01, 1, ppz, 1, 0, 0, 0); }, 2, 10},
        FillBridgeEntry{[](AX_ELEMENT** ppz) { return sp_FillBridgeFaceAllBySweptFace(5.0, 0.01, 1, ppz, 0, 0, 0); },
                        3, 8},
        FillBridgeEntry{[](AX_ELEMENT** ppz) { return sp_FillBridgeFaceAll(5.0, 0.01, 1, ppz, 1, 1, 1, 1); }, 2, 10},
        FillBridgeEntry{
            [](AX_ELEMENT** ppz) { return sp_FillBridgeFaceWithFreeEdgeAll(5.0, 0.01, 1, ppz, 1, 1, 1, 1); }, 2, 10}));

// Connector edges after a filling: without UV curves deleted, with one a
// work edge still to be closed, with two left alone.
TEST_F(LocalModificationsTest, ConnectorEdgesByTheirUvCurves)
{
    AX_ELEMENT* a = Vertex({0, 0, 0});
    AX_ELEMENT* b = Vertex({1, 0, 0});
    AX_ELEMENT* c = Vertex({1, 1, 0});
    AX_ELEMENT* d = Vertex({0, 1, 0});
    AX_ELEMENT* e = Vertex({2, 0, 0});
    AX_ELEMENT* f = Vertex({2, 1, 0});
    AX_ELEMENT* const pShared = Edge(b, c);
    AX_ELEMENT* const pFree = Edge(a, b);
    AX_ELEMENT* const pWire = Edge(a, c);
    AX_ELEMENT* const pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
    PlanarFace({{pFree, 1}, {pShared, 1}, {Edge(c, d), 1}, {Edge(d, a), 1}}, pShell);
    PlanarFace({{Edge(b, e), 1}, {Edge(e, f), 1}, {Edge(f, c), 1}, {pShared, -1}}, pShell);
    AX_ELEMENT* const apzEdge[3] = {pWire, pFree, pShared};
    AX_ELEMENT* pzConnector = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeConnectorAttr(m_pzBody, 3, apzEdge, &pzConnector));
    const int32_t iWireId = KelCompareIdElementPtr::IdOf(pWire);

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, sp_ProcessBridgeConnector(pzConnector));
    int nEdge = 0;
    AX_ELEMENT** apzAll = nullptr;
    ASSERT_EQ(0, ax_GetAllEdgeInBody(m_pzBody, &nEdge, &apzAll));
    std::vector<int32_t> viId;
    for (int i = 0; i < nEdge; ++i)
        viId.push_back(KelCompareIdElementPtr::IdOf(apzAll[i]));
    void* pv = apzAll;
    ax_free(&pv);
    EXPECT_EQ(viId.end(), std::find(viId.begin(), viId.end(), iWireId));
    EXPECT_EQ(7, nEdge);
    const std::vector<std::pair<AX_ELEMENT*, int>> vCase = {{pFree, 1}, {pShared, 0}};
    for (const auto& k : vCase) {
        int bFlag = -1;
        int32_t iKind = 0;
        EXPECT_EQ(0, sp_IsFilletWorkEdge2(k.first, &bFlag, &iKind));
        EXPECT_EQ(k.second, bFlag);
        if (bFlag) {
            EXPECT_EQ(1, iKind);
        }
    }
    EXPECT_EQ(99, sp_ProcessBridgeConnector(nullptr));
    EXPECT_TRUE(zLog.Has("sp_ProcessBridgeConnector", "pzBridgeConnector != 0"));
}

TEST_F(LocalModificationsTest, InBodyFillingRefusesAnEmptyList)
{
    const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
    AX_ELEMENT* const pzBridge = Bridge(z);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_FillBridgeFaceWithFreeEdgeAll(5.0, 0.01, 0, &pzBridge, 1, 0, 0, 0));
    EXPECT_TRUE(zLog.Has(nullptr, "nBridgeFace < 1"));
    EXPECT_EQ(2, FaceCount());
}

} // namespace

namespace {

// Every bridge-filling entry stopped at its n-th interrupt poll or progress
// report, with model undo on and blocked (as an open processing log blocks
// it), on the gap between two squares with free-edge filling and cleaning
// asked for: a stopped run answers a failure and leaves the body's faces,
// edges, vertices and attributes as they were; the run that ends before its
// stop answers 0.
TEST_F(LocalModificationsTest, AStoppedBridgeFillLeavesTheBodyAsItWas)
{
    struct Entry {
        const char* acName;
        std::function<int(_AX_BODY*, AX_ELEMENT**)> fnFill;
    };
    const Entry aEntry[] = {
        {"on twins", [](_AX_BODY*, AX_ELEMENT** ppz) { return sp_FillBridgeFaceAll(5.0, 0.01, 1, ppz, 1, 1, 1, 1); }},
        {"in the bridges' body",
         [](_AX_BODY*, AX_ELEMENT** ppz) { return sp_FillBridgeFaceWithFreeEdgeAll(5.0, 0.01, 1, ppz, 1, 1, 1, 1); }},
        {"by swept faces",
         [](_AX_BODY*, AX_ELEMENT** ppz) { return sp_FillBridgeFaceAllBySweptFace(5.0, 0.01, 1, ppz, 1, 1, 1); }},
        {"in a given body",
         [](_AX_BODY* pzBody, AX_ELEMENT** ppz) {
             return sp_FillBridgeFaceInBody(pzBody, 5.0, 0.01, 1, ppz, 0, nullptr);
         }},
    };
    for (const Entry& c : aEntry)
        for (const bool bBlock : {false, true})
            for (const sptest::StopAt e : {sptest::StopAt::POLL, sptest::StopAt::PROGRESS}) {
                SCOPED_TRACE(std::string(c.acName) + (bBlock ? ", undo blocked" : ", undo on"));
                sptest::ForEachStop(e, [&](int n) {
                    m_pzBody = NewBody();
                    RenewBuilder();
                    AX_ELEMENT* pzBridge = Bridge(Gap({0, 1}, {0, 1}, 0.5));
                    const auto vBefore = sptest::AllIdsOf(m_pzBody);
                    int iRc = 0;
                    bool bStopped = false;
                    {
                        const sptest::ScopedUndoBlock zBlock(bBlock);
                        const sptest::ScopedStop zStop(e, n);
                        iRc = c.fnFill(m_pzBody, &pzBridge);
                        bStopped = sptest::ScopedStop::Stopped();
                    }
                    erClear();
                    if (!bStopped) {
                        EXPECT_EQ(0, iRc);
                        return false;
                    }
                    EXPECT_NE(0, iRc);
                    EXPECT_EQ(vBefore, sptest::AllIdsOf(m_pzBody));
                    return true;
                });
            }
}

} // namespace
