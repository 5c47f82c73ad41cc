// Bridges and inner seams on planar faces built edge by edge (the square
// (0, 0) .. (2, 2) with slits, cuts to holes and a second square joined by
// a bridge) and on the closed cylinder, whose seam is a bridge on the two
// opposite parameter boundaries.
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_assembly/KxmBody.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using uvtest::EdgeDef;
using uvtest::Line;
using uvtest::P3;

class BridgeTest : public tjtest::TangentJoinFixture {
protected:
    // The square counter-clockwise from vertex 0 (edges 0 to 3) with extra
    // vertices, edges and loops; further faces in vMoreFaces.
    _AX_BODY* NewSquare(std::vector<P3> vExtraVertex, std::vector<EdgeDef> vExtraEdge,
                        std::vector<tjtest::Use> vOuter, std::vector<std::vector<tjtest::Use>> vMore = {},
                        std::vector<tjtest::FaceDef> vMoreFaces = {})
    {
        std::vector<P3> v = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
        v.insert(v.end(), vExtraVertex.begin(), vExtraVertex.end());
        std::vector<EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                      {2, 3, Line(v[2], v[3])}, {3, 0, Line(v[3], v[0])}};
        vEdge.insert(vEdge.end(), vExtraEdge.begin(), vExtraEdge.end());
        tjtest::FaceDef zFace;
        zFace.vLoop.push_back(std::move(vOuter));
        for (auto& vL : vMore)
            zFace.vLoop.push_back(std::move(vL));
        std::vector<tjtest::FaceDef> vFace = {zFace};
        vFace.insert(vFace.end(), vMoreFaces.begin(), vMoreFaces.end());
        m_pzBody = NewBody(v, vEdge, vFace);
        m_pFace = m_vFace.at(0);
        return m_pzBody;
    }
    // A slit (edge 4) from vertex 1 (2, 0) in to (1, 1), run in and out
    // between edges 0 and 1.
    void NewSlit()
    {
        NewSquare({{1, 1, 0}}, {{1, 4, Line({2, 0, 0}, {1, 1, 0})}}, {{0, 1}, {4, 1}, {4, -1}, {1, 1}, {2, 1}, {3, 1}});
    }
    // A cut (edge 8) from vertex 0 to the clockwise hole (0.5, 0.5) ..
    // (1.5, 1.5) (edges 4 to 7): one loop that takes in the hole.
    void NewCutToHole()
    {
        const std::vector<P3> vHole = {{0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}};
        NewSquare(vHole,
                  {{4, 5, Line(vHole[0], vHole[1])}, {5, 6, Line(vHole[1], vHole[2])},
                   {6, 7, Line(vHole[2], vHole[3])}, {7, 4, Line(vHole[3], vHole[0])},
                   {0, 4, Line({0, 0, 0}, vHole[0])}},
                  {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, -1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {8, 1}});
    }
    // A second square (3, 0) .. (5, 2) (edges 4 to 7) joined to the first
    // by the bridge (edge 8) from vertex 1 (2, 0) to (3, 0).
    void NewDumbbell()
    {
        const std::vector<P3> vB = {{3, 0, 0}, {5, 0, 0}, {5, 2, 0}, {3, 2, 0}};
        NewSquare(vB,
                  {{4, 5, Line(vB[0], vB[1])}, {5, 6, Line(vB[1], vB[2])}, {6, 7, Line(vB[2], vB[3])},
                   {7, 4, Line(vB[3], vB[0])}, {1, 4, Line({2, 0, 0}, vB[0])}},
                  {{0, 1}, {8, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, -1}, {1, 1}, {2, 1}, {3, 1}});
    }
    // The dumbbell whose bridge also bounds a third face, the triangle
    // (2, 0), (2.5, -1), (3, 0) (edges 9, 10 and the bridge).
    void NewSharedBridge()
    {
        const std::vector<P3> vB = {{3, 0, 0}, {5, 0, 0}, {5, 2, 0}, {3, 2, 0}, {2.5, -1, 0}};
        tjtest::FaceDef zOther;
        zOther.vLoop.push_back({{10, -1}, {9, -1}, {8, -1}});
        NewSquare(vB,
                  {{4, 5, Line(vB[0], vB[1])}, {5, 6, Line(vB[1], vB[2])}, {6, 7, Line(vB[2], vB[3])},
                   {7, 4, Line(vB[3], vB[0])}, {1, 4, Line({2, 0, 0}, vB[0])}, {4, 8, Line(vB[0], vB[4])},
                   {8, 1, Line(vB[4], {2, 0, 0})}},
                  {{0, 1}, {8, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, -1}, {1, 1}, {2, 1}, {3, 1}}, {}, {zOther});
    }

    struct Outcome {
        int iRc = -9, bRemoved = -9;
        std::vector<AX_ELEMENT*> vFace;
        AX_ELEMENT* pzHolder = nullptr;
    };
    Outcome Remove(int iMode)
    {
        Outcome z;
        z.pzHolder = m_pFace;
        int nFace = -9;
        AX_ELEMENT** ppFace = nullptr;
        z.iRc = iMode == AX_BRIDGE_LOOP_ONLY ? ax_RemoveInnerSeamInFace(&z.pzHolder, &z.bRemoved, &nFace, &ppFace)
                                             : ax_RemoveBridgeInFace(&z.pzHolder, iMode, &z.bRemoved, &nFace, &ppFace);
        for (int i = 0; ppFace != nullptr && i < nFace; ++i)
            z.vFace.push_back(ppFace[i]);
        if (ppFace == nullptr) {
            EXPECT_EQ(0, nFace);
        }
        ax_free(reinterpret_cast<void**>(&ppFace));
        return z;
    }
    axtest::BrepArchiveBytes Archive()
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(m_pzBody, &pzKxmBody));
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
    }
    static bool EdgeExists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        return ax_ckegid(iId, &p) == 0 && p != nullptr;
    }
    static bool FaceExists(int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        return ax_cmoxid(iId, &p) == 0 && p != nullptr;
    }
    // The number of uv-curves of each loop of the face.
    static std::vector<size_t> LoopSizes(AX_ELEMENT* pzFace)
    {
        std::vector<size_t> v;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            v.push_back(axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC).size());
        return v;
    }
    static int UsesOfEdge(AX_ELEMENT* pzEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(pzEdge, &n, nullptr));
        return n;
    }

    _AX_BODY* m_pzBody = nullptr;
};

// Faces that are left as they were, byte for byte: result 0, nothing
// removed, the handle kept, no faces handed out.
TEST_F(BridgeTest, FacesLeftAlone)
{
    struct Case {
        const char* acName;
        std::function<void()> build;
        int iMode;
    };
    const std::vector<Case> vCases = {
        {"NoBridge", [this] { NewSquare({}, {}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}); }, AX_BRIDGE_ANY},
        // A face already rebuilt.
        {"CreateStatus3",
         [this] {
             NewCutToHole();
             ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, 3));
         },
         AX_BRIDGE_ANY},
        // The seam of a closed cylinder face runs on the two opposite
        // parameter boundaries: the face closes round the surface. (The
        // closed test records the surface's closure flags the first time.)
        {"CylinderSeam",
         [this] {
             m_pzBody = NewCylinderFace(2, 1);
             ASSERT_EQ(0, ax_stfcpu(m_pFace));
             int bClosed = 0;
             ASSERT_EQ(0, ax_ckfccl2(m_pFace, 0, &bClosed));
         },
         AX_BRIDGE_ANY},
        // Other modes collect nothing.
        {"UnknownMode", [this] { NewCutToHole(); }, 2},
        // The bridge is shared with another face, so it is not this loop's own.
        {"SharedBridgeLoopOnly", [this] { NewSharedBridge(); }, AX_BRIDGE_LOOP_ONLY},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.acName);
        c.build();
        const axtest::BrepArchiveBytes vBefore = Archive();
        const Outcome z = Remove(c.iMode);
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(0, z.bRemoved);
        EXPECT_EQ(m_pFace, z.pzHolder);
        EXPECT_TRUE(z.vFace.empty());
        EXPECT_TRUE(vBefore == Archive());
    }
}

// A slit whose two uses follow each other is a spike: the spike removal
// takes it before the bridges are looked at, and the face stays.
TEST_F(BridgeTest, SlitGoesAsSpike)
{
    NewSlit();
    const Outcome z = Remove(AX_BRIDGE_ANY);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bRemoved);
    EXPECT_EQ(m_pFace, z.pzHolder);
    EXPECT_TRUE(z.vFace.empty());
    EXPECT_EQ((std::vector<size_t>{4}), LoopSizes(m_pFace));
}

struct RemovalCase {
    const char* acName;
    std::function<void(BridgeTest*)> build;
    int iMode;
    int iBridge;                                  // fixture index of the bridge edge
    std::vector<std::vector<size_t>> vvLoopSize;  // per face handed out
    bool bHolderKept;                             // else cleared and the old face deleted
};

class BridgeRemovalTest : public BridgeTest, public ::testing::WithParamInterface<RemovalCase> {
public:
    static void CutToHole(BridgeTest* p) { static_cast<BridgeRemovalTest*>(p)->NewCutToHole(); }
    static void Dumbbell(BridgeTest* p) { static_cast<BridgeRemovalTest*>(p)->NewDumbbell(); }
};

// The inner seams go, the face is divided by the loops that are left, and
// a bridge edge that no uv-curve uses any more is deleted.
TEST_P(BridgeRemovalTest, RemovesInnerSeamsAndDivides)
{
    const RemovalCase& c = GetParam();
    c.build(this);
    const int32_t iOldFace = IdOf(m_pFace);
    const int32_t iBridge = IdOf(m_vEdge.at(static_cast<size_t>(c.iBridge)));
    const Outcome z = Remove(c.iMode);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bRemoved);
    ASSERT_EQ(c.vvLoopSize.size(), z.vFace.size());
    for (size_t i = 0; i < z.vFace.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.vvLoopSize[i], LoopSizes(z.vFace[i]));
        EXPECT_TRUE(FaceExists(IdOf(z.vFace[i])));
    }
    if (c.bHolderKept) {
        ASSERT_EQ(1u, z.vFace.size());
        EXPECT_EQ(z.vFace[0], z.pzHolder);
    } else {
        EXPECT_EQ(nullptr, z.pzHolder);
    }
    // The seam removal rebuilds the face, so the old one is gone either way.
    EXPECT_FALSE(FaceExists(iOldFace));
    EXPECT_FALSE(EdgeExists(iBridge));
    EXPECT_EQ(z.vFace.size(),
              axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE).size());
}

INSTANTIATE_TEST_SUITE_P(
    Faces, BridgeRemovalTest,
    ::testing::Values(
        // The cut goes: one face with the square and the hole.
        RemovalCase{"CutToHole", BridgeRemovalTest::CutToHole, AX_BRIDGE_ANY, 8, {{4, 4}}, true},
        RemovalCase{"CutToHoleLoopOnly", BridgeRemovalTest::CutToHole, AX_BRIDGE_LOOP_ONLY, 8, {{4, 4}}, true},
        // Two squares joined by a bridge fall apart into two faces.
        RemovalCase{"Dumbbell", BridgeRemovalTest::Dumbbell, AX_BRIDGE_LOOP_ONLY, 8, {{4}, {4}}, false}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.acName); });

// Mode 0 takes a bridge that another face shares too: its two uses in the
// face go, the edge stays for the other face.
TEST_F(BridgeTest, SharedBridgeEdgeStays)
{
    NewSharedBridge();
    AX_ELEMENT* pzBridge = m_vEdge.at(8);
    const int32_t iBridge = IdOf(pzBridge);
    AX_ELEMENT* pzOther = m_vFace.at(1);
    const Outcome z = Remove(AX_BRIDGE_ANY);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bRemoved);
    EXPECT_EQ(nullptr, z.pzHolder);
    ASSERT_EQ(2u, z.vFace.size());
    for (AX_ELEMENT* pzFace : z.vFace)
        EXPECT_EQ((std::vector<size_t>{4}), LoopSizes(pzFace));
    ASSERT_TRUE(EdgeExists(iBridge));
    EXPECT_EQ(1, UsesOfEdge(pzBridge));
    EXPECT_EQ((std::vector<size_t>{3}), LoopSizes(pzOther));
}

// Which seam edges count as bridges in each mode.
TEST_F(BridgeTest, CollectionByMode)
{
    struct Case {
        const char* acName;
        std::function<void()> build;
        int anByMode[3];
    };
    const std::vector<Case> vCases = {
        {"Dumbbell", [this] { NewDumbbell(); }, {1, 1, 0}},
        {"SharedBridge", [this] { NewSharedBridge(); }, {1, 0, 0}},
        {"NoBridge", [this] { NewSquare({}, {}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}); }, {0, 0, 0}},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.acName);
        c.build();
        AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
        for (int iMode = 0; iMode < 3; ++iMode) {
            int n = -1;
            AX_ELEMENT** pp = nullptr;
            ASSERT_EQ(0, st_CollectBridge(pzLoop, iMode, &n, &pp));
            EXPECT_EQ(c.anByMode[iMode], n) << "mode " << iMode;
            if (n == 1) {
                EXPECT_EQ(m_vEdge.at(8), pp[0]);
            }
            ax_free(reinterpret_cast<void**>(&pp));
        }
    }
    EXPECT_EQ(1, st_CollectBridge(nullptr, 0, nullptr, nullptr));
}

// The cut's two uses lie on top of each other in UV; the cylinder seam's
// two uses lie a whole u range apart, far beyond a tenth of the smaller
// range. No edge leaves the flag as it was.
TEST_F(BridgeTest, SamePositionOfTheTwoUses)
{
    struct Case {
        const char* acName;
        std::function<void()> build;
        int iEdge;
        int bSame;
    };
    const std::vector<Case> vCases = {
        {"CutToHole", [this] { NewCutToHole(); }, 8, 1},
        {"CylinderSeam", [this] { m_pzBody = NewCylinderFace(2, 1); }, 1, 0},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.acName);
        c.build();
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pzSurface));
        AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
        AX_ELEMENT* apzEdge[1] = {m_vEdge.at(static_cast<size_t>(c.iEdge))};
        int bSame = -1;
        ASSERT_EQ(0, st_CheckSeamHasSameUvPosition(1, apzEdge, pzLoop, pzSurface, &bSame));
        EXPECT_EQ(c.bSame, bSame);
        bSame = 7;
        ASSERT_EQ(0, st_CheckSeamHasSameUvPosition(0, nullptr, pzLoop, pzSurface, &bSame));
        EXPECT_EQ(7, bSame);
        // An edge of the outer boundary has one use in the loop only.
        AX_ELEMENT* apzOnce[1] = {m_vEdge.at(0)};
        ASSERT_EQ(0, st_CheckSeamHasSameUvPosition(1, apzOnce, pzLoop, pzSurface, &bSame));
        EXPECT_EQ(0, bSame);
    }
}

// The inner seams of a loop come back as chains of bridges: the cut to a
// hole, in one or two pieces, and the dumbbell's bridge; the cylinder's
// seam lies on its two boundaries and a bridge shared with another face is
// not the loop's own in mode 1. The uv-curves are made when they lack
// geometry; nothing else changes, and a face without bridges keeps its
// archive.
TEST_F(BridgeTest, InnerSeamsOfALoop)
{
    struct Case {
        const char* acName;
        std::function<void()> build;
        int iMode;
        std::vector<std::vector<int>> vvSeam;  // fixture edge indices per chain, in chain order
    };
    auto twoPieceCut = [this] {
        const std::vector<P3> vHole = {{0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}, {0.25, 0.25, 0}};
        NewSquare(vHole,
                  {{4, 5, Line(vHole[0], vHole[1])}, {5, 6, Line(vHole[1], vHole[2])},
                   {6, 7, Line(vHole[2], vHole[3])}, {7, 4, Line(vHole[3], vHole[0])},
                   {0, 8, Line({0, 0, 0}, vHole[4])}, {8, 4, Line(vHole[4], vHole[0])}},
                  {{4, 1}, {5, 1}, {6, 1}, {7, 1}, {9, -1}, {8, -1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {8, 1}, {9, 1}});
    };
    const std::vector<Case> vCases = {
        {"CutToHole", [this] { NewCutToHole(); }, AX_BRIDGE_ANY, {{8}}},
        {"CutToHoleLoopOnly", [this] { NewCutToHole(); }, AX_BRIDGE_LOOP_ONLY, {{8}}},
        {"TwoPieceCut", twoPieceCut, AX_BRIDGE_ANY, {{8, 9}}},
        {"Dumbbell", [this] { NewDumbbell(); }, AX_BRIDGE_LOOP_ONLY, {{8}}},
        {"SharedBridge", [this] { NewSharedBridge(); }, AX_BRIDGE_ANY, {{8}}},
        {"SharedBridgeLoopOnly", [this] { NewSharedBridge(); }, AX_BRIDGE_LOOP_ONLY, {}},
        {"UnknownMode", [this] { NewCutToHole(); }, 2, {}},
        {"CylinderSeam", [this] { m_pzBody = NewCylinderFace(2, 1); }, AX_BRIDGE_ANY, {}},
    };
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.acName);
        c.build();
        AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
        const size_t nEdge = axtest::BrepListOf(pzBodyElement, AX_LIST_BODY_EDGE).size();
        const size_t nFace = axtest::BrepListOf(pzBodyElement, AX_LIST_BODY_FACE).size();
        AX_ELEMENT* pzLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0);
        std::vector<vuq::KtpEdgeSequence> vSeam;
        ASSERT_EQ(0, ax_CheckInnerSeamInLoop(adTol, pzLoop, c.iMode, &vSeam));
        ASSERT_EQ(c.vvSeam.size(), vSeam.size());
        for (size_t i = 0; i < vSeam.size(); ++i) {
            int n = 0;
            AX_ELEMENT** pp = nullptr;
            vSeam[i].GetEdges(&n, &pp);
            std::vector<AX_ELEMENT*> vGot(pp, pp + n), vWant;
            ax_free(reinterpret_cast<void**>(&pp));
            for (int k : c.vvSeam[i])
                vWant.push_back(m_vEdge.at(static_cast<size_t>(k)));
            EXPECT_EQ(vWant, vGot);
            EXPECT_TRUE(vSeam[i].Validate());
        }
        EXPECT_TRUE(HasUv(m_pFace));
        EXPECT_EQ(nEdge, axtest::BrepListOf(pzBodyElement, AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(nFace, axtest::BrepListOf(pzBodyElement, AX_LIST_BODY_FACE).size());
    }

    // A clean square with its uv-curves already made is looked at only.
    NewSquare({}, {}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    const axtest::BrepArchiveBytes vBefore = Archive();
    std::vector<vuq::KtpEdgeSequence> vSeam;
    ASSERT_EQ(0, ax_CheckInnerSeamInLoop(adTol, axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0), AX_BRIDGE_ANY,
                                         &vSeam));
    EXPECT_TRUE(vSeam.empty());
    EXPECT_TRUE(vBefore == Archive());

    // Null arguments are failures of the function.
    EXPECT_EQ(99, ax_CheckInnerSeamInLoop(adTol, nullptr, 0, &vSeam));
    EXPECT_EQ(99, ax_CheckInnerSeamInLoop(adTol, axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).at(0), 0, nullptr));
}

TEST_F(BridgeTest, NullFaceRefused)
{
    int bRemoved = -1;
    EXPECT_EQ(1, ax_RemoveBridgeInFace(nullptr, 0, &bRemoved, nullptr, nullptr));
    EXPECT_EQ(0, bRemoved);
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(1, ax_RemoveInnerSeamInFace(&pz, nullptr, nullptr, nullptr));
}

} // namespace
