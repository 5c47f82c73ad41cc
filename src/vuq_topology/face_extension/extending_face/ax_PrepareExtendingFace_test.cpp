// Chains of free edges made into extending faces: the unit box without its
// front face (its rim is the chain), a band of the radius-2 cylinder (a
// closed chain on one seamed face) and a square; refused inputs; and
// dropping an extending face from its chain.
#include "vuq_topology/face_extension/extending_face/ax_PrepareExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_topology/volume_cut/face_set/ax_HandleIntTryPosAttr.h"

#include "mox_model/brep/KxmBrepCurve.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

using axtest::BrepPoint3;
using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;
using vuq::KtpIntTryPos;

class PrepareExtendingFaceTest : public fetest::FaceExtensionFixture {
protected:
    // The box [0, 1]^3 without its front face (y = 0); v[0..7] and e[0..11]
    // as in the cube of the B-rep tests. Its rim e0, e9, e4, e8 is free.
    void BuildOpenBox()
    {
        const BrepPoint3 p[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                 {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (const BrepPoint3& q : p)
            v.push_back(Vertex(q));
        for (int i = 0; i < 4; ++i)
            e.push_back(Edge(v[i], v[(i + 1) % 4]));
        for (int i = 0; i < 4; ++i)
            e.push_back(Edge(v[4 + i], v[4 + (i + 1) % 4]));
        for (int i = 0; i < 4; ++i)
            e.push_back(Edge(v[i], v[4 + i]));
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        pBottom = PlanarFace({{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}}, pShell);
        pTop = PlanarFace({{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}}, pShell);
        pRight = PlanarFace({{e[1], 1}, {e[10], 1}, {e[5], -1}, {e[9], -1}}, pShell);
        PlanarFace({{e[2], 1}, {e[11], 1}, {e[6], -1}, {e[10], -1}}, pShell);
        pLeft = PlanarFace({{e[3], 1}, {e[8], 1}, {e[7], -1}, {e[11], -1}}, pShell);
    }
    // The rim run the way the side faces run their loops.
    std::vector<KtpDirectedEdge> Rim() const
    {
        return {{e[0], -1}, {e[8], 1}, {e[4], 1}, {e[9], -1}};  // v2 v1 v5 v6 v2
    }
    static void ExpectChained(const std::vector<KtpDirectedEdge>& vz, bool bClosed)
    {
        for (size_t i = 0; i + 1 < vz.size(); ++i)
            EXPECT_EQ(vz[i].GetEndVertex(), vz[i + 1].GetStartVertex()) << i;
        EXPECT_EQ(vz.back().GetEndVertex() == vz.front().GetStartVertex(), bClosed);
    }

    std::vector<AX_ELEMENT*> v, e;
    AX_ELEMENT *pBottom = nullptr, *pTop = nullptr, *pRight = nullptr, *pLeft = nullptr;
};

TEST_F(PrepareExtendingFaceTest, RunsOnOneFaceBecomeExtendingFacesWithTryPositions)
{
    BuildOpenBox();
    const struct {
        const char* acName;
        std::vector<KtpDirectedEdge> vzEdge;
        std::vector<AX_ELEMENT*> vpzFace;
        bool bOpen;
        std::vector<int> vnRun;               // reference edges per extending face
        std::vector<AX_ELEMENT*> vpzTryVertex; // the try positions' vertices
    } aCase[] = {
        {"open: F, F, G", {{e[1], -1}, {e[0], -1}, {e[8], 1}}, {pBottom, pBottom, pLeft}, true, {2, 1},
         {v[2], v[0], v[4]}},
        {"closed: F, G, H, I", Rim(), {pBottom, pLeft, pTop, pRight}, false, {1, 1, 1, 1},
         {v[1], v[0], v[4], v[5]}},
        {"closed: F, G, F, G", Rim(), {pBottom, pLeft, pBottom, pLeft}, false, {1, 1, 1, 1},
         {v[1], v[0], v[4], v[5]}},
        {"closed on one face", Rim(), {pBottom, pBottom, pBottom, pBottom}, false, {4}, {v[1]}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::deque<KtpExtendingFace> vzFace;
        std::vector<KtpIntTryPos> vzTry;
        bool bOpen = !c.bOpen;
        ASSERT_EQ(0, ax_PrepareExtendingFace(c.vzEdge, c.vpzFace, &vzFace, &vzTry, &bOpen));
        EXPECT_EQ(bOpen, c.bOpen);
        ASSERT_EQ(vzFace.size(), c.vnRun.size());
        ASSERT_EQ(vzTry.size(), c.vpzTryVertex.size());
        EXPECT_GE(vzTry.capacity(), 2 * vzFace.size() + 2);
        for (size_t k = 0; k < vzFace.size(); ++k) {
            int nEdge = 0;
            EXPECT_EQ(vzFace[k].GetEdges(&nEdge), c.vnRun[k]) << k;
            EXPECT_EQ(vzFace[k].GetIntTryPos(0), &vzTry[k]) << k;
            EXPECT_EQ(vzTry[k].GetExtendingFace(1), &vzFace[k]) << k;
            KtpIntTryPos* pzEnd = vzFace[k].GetIntTryPos(1);
            ASSERT_NE(pzEnd, nullptr) << k;
            EXPECT_EQ(pzEnd->GetExtendingFace(0), &vzFace[k]) << k;
        }
        for (size_t k = 0; k < vzTry.size(); ++k)
            EXPECT_EQ(vzTry[k].GetVertex(), c.vpzTryVertex[k]) << k;
        if (c.bOpen) {
            EXPECT_EQ(vzTry.front().GetExtendingFace(0), nullptr);
            EXPECT_EQ(vzTry.back().GetExtendingFace(1), nullptr);
        } else {
            EXPECT_EQ(vzTry.front().GetExtendingFace(0), &vzFace.back());
        }
        for (KtpIntTryPos& z : vzTry)
            z.DeleteAttr();
        for (KtpExtendingFace& z : vzFace)
            z.DeleteTrimInfoAttr();
    }

    QrvErrorLogScope zLog;
    std::deque<KtpExtendingFace> vzFace;
    std::vector<KtpIntTryPos> vzTry;
    EXPECT_EQ(99, ax_PrepareExtendingFace({}, {}, &vzFace, &vzTry));
    EXPECT_TRUE(zLog.Has("ax_PrepareExtendingFace", "nEdge0 > 0"));
    EXPECT_EQ(99, ax_PrepareExtendingFace(Rim(), {pBottom, pLeft, pTop, pRight}, nullptr, &vzTry));
    EXPECT_TRUE(zLog.Has("ax_PrepareExtendingFace", "pvzFaceData"));
}

TEST_F(PrepareExtendingFaceTest, FreeEdgesAreOrderedIntoAChain)
{
    BuildOpenBox();
    const std::map<AX_ELEMENT*, AX_ELEMENT*> mFace = {{e[0], pBottom}, {e[9], pRight}, {e[4], pTop}, {e[8], pLeft}};
    // In chain order from the top edge, each edge its own way.
    AX_ELEMENT* apzEdge[4] = {e[4], e[9], e[0], e[8]};
    std::vector<KtpDirectedEdge> vzChain;
    std::vector<AX_ELEMENT*> vpzFace;
    bool bOpen = true;
    ASSERT_EQ(0, ax_RefineEdgeSequenceToExtend(4, apzEdge, nullptr, &vzChain, &vpzFace, &bOpen));
    EXPECT_FALSE(bOpen);
    ASSERT_EQ(vzChain.size(), 4u);
    ASSERT_EQ(vpzFace.size(), 4u);
    ExpectChained(vzChain, true);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(vpzFace[i], mFace.at(vzChain[i].GetEdge())) << i;

    // An open run of two; an edge of two faces with its face given.
    AX_ELEMENT* apzOpen[3] = {e[1], e[0], e[8]};
    AX_ELEMENT* apzGiven[3] = {pBottom, nullptr, nullptr};
    ASSERT_EQ(0, ax_RefineEdgeSequenceToExtend(3, apzOpen, apzGiven, &vzChain, &vpzFace, &bOpen));
    EXPECT_TRUE(bOpen);
    ASSERT_EQ(vzChain.size(), 3u);
    ExpectChained(vzChain, false);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_RefineEdgeSequenceToExtend(3, apzOpen, nullptr, &vzChain, &vpzFace, &bOpen));
    EXPECT_TRUE(zLog.Has("ax_RefineEdgeSequenceToExtend", "not free edge"));
}

TEST_F(PrepareExtendingFaceTest, DegenerateEdgesAreLeftOut)
{
    BuildOpenBox();
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(e[4], &pzCurve));
    fptest::BrepObjectOf<mox::KxmBrepCurve>(pzCurve)->SetDegenerateForVuqInternalUse(1);
    AX_ELEMENT* apzEdge[3] = {e[0], e[8], e[4]};
    std::vector<KtpDirectedEdge> vzChain;
    std::vector<AX_ELEMENT*> vpzFace;
    bool bOpen = false;
    ASSERT_EQ(0, ax_RefineEdgeSequenceToExtend(3, apzEdge, nullptr, &vzChain, &vpzFace, &bOpen));
    ASSERT_EQ(vzChain.size(), 2u);
    EXPECT_TRUE(bOpen);
    for (const KtpDirectedEdge& z : vzChain)
        EXPECT_NE(z.GetEdge(), e[4]);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_RefineEdgeSequenceToExtend(1, &apzEdge[2], nullptr, &vzChain, &vpzFace, &bOpen));
    EXPECT_TRUE(zLog.Has("ax_RefineEdgeSequenceToExtend", "!vpzEdge.empty()"));
}

TEST_F(PrepareExtendingFaceTest, AClosedChainOnOneFaceStartsAtItsSeam)
{
    // The band's bottom circle: two half circles, vertices at 0 and 180
    // degrees; the chain starts where it passes the seam at angle 0.
    const seamtest::CylinderBand zBand = seamtest::AddCylinderBand(*m_pzBuilder, false);
    AX_ELEMENT* apzEdge[2] = {zBand.vEdge[1], zBand.vEdge[0]};
    std::vector<KtpDirectedEdge> vzChain;
    std::vector<AX_ELEMENT*> vpzFace;
    bool bOpen = true;
    ASSERT_EQ(0, ax_RefineEdgeSequenceToExtend(2, apzEdge, nullptr, &vzChain, &vpzFace, &bOpen));
    EXPECT_FALSE(bOpen);
    ASSERT_EQ(vzChain.size(), 2u);
    ExpectChained(vzChain, true);
    EXPECT_EQ(vzChain.front().GetStartVertex(), zBand.vVertex[0]);
    EXPECT_EQ(vpzFace, (std::vector<AX_ELEMENT*>{zBand.pFace, zBand.pFace}));

    // On a plane the chain keeps the loop's own start.
    const PolygonFace zSquare = Polygon({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {5, 1, 0}});
    AX_ELEMENT* apzSquare[4] = {zSquare.vEdge[2], zSquare.vEdge[3], zSquare.vEdge[0], zSquare.vEdge[1]};
    ASSERT_EQ(0, ax_RefineEdgeSequenceToExtend(4, apzSquare, nullptr, &vzChain, &vpzFace, &bOpen));
    ASSERT_EQ(vzChain.size(), 4u);
    EXPECT_EQ(vzChain.front().GetEdge(), zSquare.vEdge[2]);
}

TEST_F(PrepareExtendingFaceTest, DroppingAFaceJoinsItsNeighbours)
{
    // Neighbours on one face: a U-shaped face F whose notch is filled by a
    // square G; the chain along the top runs F, G, F. Dropping G joins the
    // two runs on F without an intersection test.
    {
        const BrepPoint3 p[8] = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0},
                                 {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
        std::vector<AX_ELEMENT*> u, f;
        for (const BrepPoint3& q : p)
            u.push_back(Vertex(q));
        for (int i = 0; i < 8; ++i)
            f.push_back(Edge(u[i], u[(i + 1) % 8]));
        AX_ELEMENT* g = Edge(u[3], u[6]);
        AX_ELEMENT* pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        std::vector<axtest::BrepEdgeUse> vF;
        for (AX_ELEMENT* pz : f)
            vF.push_back({pz, 1});
        AX_ELEMENT* pF = PlanarFace(vF, pShell);
        AX_ELEMENT* pG = PlanarFace({{f[4], -1}, {f[3], -1}, {g, 1}, {f[5], -1}}, pShell);
        std::deque<KtpExtendingFace> vzFace;
        std::vector<KtpIntTryPos> vzTry;
        ASSERT_EQ(0, ax_PrepareExtendingFace({{f[2], 1}, {g, 1}, {f[6], 1}}, {pF, pG, pF}, &vzFace, &vzTry));
        ASSERT_EQ(vzFace.size(), 3u);
        ASSERT_EQ(vzTry.size(), 4u);
        for (KtpExtendingFace* pz : {&vzFace[0], &vzFace[2]}) {
            pz->SetTrimEdges({KtpDirectedEdge(f[0], 1)});
            pz->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
        }
        bool bAdded = false;
        ASSERT_EQ(0, ax_CreateNewIntTryPosAndUpdateNeighborFace(&vzFace[1], &bAdded, &vzTry));
        EXPECT_TRUE(bAdded);
        ASSERT_EQ(vzTry.size(), 5u);
        KtpIntTryPos* pzNew = &vzTry.back();
        EXPECT_EQ(pzNew->GetExtendingFace(0), &vzFace[0]);
        EXPECT_EQ(pzNew->GetExtendingFace(1), &vzFace[2]);
        EXPECT_EQ(vzFace[0].GetIntTryPos(1), pzNew);
        EXPECT_EQ(vzFace[2].GetIntTryPos(0), pzNew);
        EXPECT_EQ(pzNew->GetVertex(), u[3]);
        for (KtpExtendingFace* pz : {&vzFace[0], &vzFace[2]}) {
            std::vector<KtpDirectedEdge> vzTrim;
            pz->GetTrimEdges(&vzTrim);
            EXPECT_TRUE(vzTrim.empty());
            EXPECT_EQ(pz->GetTrimStatus(), KtpExtendingFace::TRIM_STATUS_UNDETERMINED);
        }
        // The dropped face keeps its old positions.
        EXPECT_EQ(vzFace[1].GetIntTryPos(0), &vzTry[1]);
        EXPECT_EQ(vzFace[1].GetIntTryPos(1), &vzTry[2]);
    }
    BuildOpenBox();
    // Neighbours on surfaces that do not meet (bottom and top): nothing
    // changes. (Neighbours that meet are joined, as above.)
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vpzFace;
        int iDrop;
    } aCase[] = {
        {"parallel planes", {pBottom, pLeft, pTop, pRight}, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::deque<KtpExtendingFace> vzFace;
        std::vector<KtpIntTryPos> vzTry;
        ASSERT_EQ(0, ax_PrepareExtendingFace(Rim(), c.vpzFace, &vzFace, &vzTry));
        bool bAdded = true;
        ASSERT_EQ(0, ax_CreateNewIntTryPosAndUpdateNeighborFace(&vzFace[static_cast<size_t>(c.iDrop)], &bAdded,
                                                                &vzTry));
        EXPECT_FALSE(bAdded);
        EXPECT_EQ(vzTry.size(), 4u);
        EXPECT_EQ(vzFace[0].GetIntTryPos(1), &vzTry[1]);
    }
}

TEST_F(PrepareExtendingFaceTest, NothingToJoinAndRefusals)
{
    const PolygonFace z = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    std::deque<KtpExtendingFace> vzFace;
    std::vector<KtpIntTryPos> vzTry;
    ASSERT_EQ(0, ax_PrepareExtendingFace({{z.vEdge[0], 1}}, {z.pFace}, &vzFace, &vzTry));
    ASSERT_EQ(vzTry.size(), 2u);
    bool bAdded = true;
    EXPECT_EQ(0, ax_CreateNewIntTryPosAndUpdateNeighborFace(&vzFace[0], &bAdded, &vzTry));
    EXPECT_FALSE(bAdded);
    EXPECT_EQ(vzTry.size(), 2u);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CreateNewIntTryPosAndUpdateNeighborFace(&vzFace[0], nullptr, &vzTry));
    EXPECT_TRUE(zLog.Has("ax_CreateNewIntTryPosAndUpdateNeighborFace", "pbAdded != 0"));
    EXPECT_EQ(99, ax_CreateNewIntTryPosAndUpdateNeighborFace(&vzFace[0], &bAdded, nullptr));
    EXPECT_TRUE(zLog.Has("ax_CreateNewIntTryPosAndUpdateNeighborFace", "pvzIntTry != 0"));
}

} // namespace

namespace {

// The factory's unit cube without its front face: ordering its rim leaves
// the body as it was, and the attributes of the preparation go with the
// extending faces and try positions.
class PrepareOnFactoryBoxTest : public axtest::BrepBodyFixture {};

TEST_F(PrepareOnFactoryBoxTest, ACleanBodyIsLeftAsItWas)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const unsigned uNoFront = axtest::BREP_CUBE_ALL & ~(1u << 2);
    const axtest::BrepHandles z = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, uNoFront);
    const axtest::BrepArchiveBytes zBefore = axtest::BodyArchive(pzBody);

    AX_ELEMENT* apzRim[4] = {z.vEdge[0], z.vEdge[9], z.vEdge[4], z.vEdge[8]};
    std::vector<KtpDirectedEdge> vzChain;
    std::vector<AX_ELEMENT*> vpzFace;
    bool bOpen = true;
    ASSERT_EQ(0, ax_RefineEdgeSequenceToExtend(4, apzRim, nullptr, &vzChain, &vpzFace, &bOpen));
    EXPECT_FALSE(bOpen);
    EXPECT_EQ(axtest::BodyArchive(pzBody), zBefore) << "after the chain";
    std::deque<KtpExtendingFace> vzFace;
    std::vector<KtpIntTryPos> vzTry;
    ASSERT_EQ(0, ax_PrepareExtendingFace(vzChain, vpzFace, &vzFace, &vzTry));
    EXPECT_EQ(vzFace.size(), 4u);
    EXPECT_EQ(vzTry.size(), 4u);
    EXPECT_EQ(axtest::MarksOf(z.vVertex[1], AX_ATTR_INT_TRY_POS).size(), 1u);
    for (KtpIntTryPos& zPos : vzTry)
        zPos.DeleteAttr();
    for (KtpExtendingFace& zFace : vzFace)
        zFace.DeleteTrimInfoAttr();
    // No attribute is left; the body's keys of the relations stay known to
    // its archive, so the bytes are compared only where no attribute was
    // made.
    for (AX_ELEMENT* pzVertex : z.vVertex)
        EXPECT_TRUE(axtest::MarksOf(pzVertex, AX_ANY_ATTR_TYPE).empty());
    for (AX_ELEMENT* pzEdge : z.vEdge)
        EXPECT_TRUE(axtest::MarksOf(pzEdge, AX_ANY_ATTR_TYPE).empty());
    EXPECT_TRUE(axtest::CheckBodyTopology(pzBody, false));
}

} // namespace
