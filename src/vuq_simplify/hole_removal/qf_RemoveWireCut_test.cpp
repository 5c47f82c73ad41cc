// Wire cuts removed on polyhedra built with the kernel's builders: the body
// closed again and grown by the cut's volume worked by hand.
#include "vuq_simplify/hole_removal/qf_RemoveWireCut.h"

#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/st_RemoveWireCut.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/edge_face_removal/sp_CapFaceByFillingFace.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/free_edge_filling/ax_SetFillFreeEdgeCallback.h"
#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"
#include "vuq_simplify/step_removal/OrientationTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class WireCutRemovalTest : public steptest::StepFixture {};

// A block L x D x H with a slot [a, b] x [0, c] cut through it from its
// front y = 0 along z: the front is split in two faces, and the slot's
// mouth is open between them.
struct OpenSlotSize {
    double L = 10, D = 8, H = 3, a = 4, b = 6, c = 5;
};
struct OpenSlotBlock : steptest::BuiltBody {
    std::vector<AX_ELEMENT*> vWall; // x = a, y = c, x = b
    double dVolume = 0, dSlotVolume = 0;
};

OpenSlotBlock AddOpenSlotBlock(axtest::BrepBodyBuilder& b, const OpenSlotSize& s = {})
{
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0},   {s.a, 0, 0},   {s.a, s.c, 0},   {s.b, s.c, 0},    // 0-3
                 {s.b, 0, 0}, {s.L, 0, 0},   {s.L, s.D, 0},   {0, s.D, 0},      // 4-7
                 {0, 0, s.H}, {s.a, 0, s.H}, {s.a, s.c, s.H}, {s.b, s.c, s.H},  // 8-11
                 {s.b, 0, s.H}, {s.L, 0, s.H}, {s.L, s.D, s.H}, {0, s.D, s.H}}; // 12-15
    z.vFace = {
        {{7, 6, 5, 4, 3, 2, 1, 0}, {}},         // 0 bottom
        {{8, 9, 10, 11, 12, 13, 14, 15}, {}},   // 1 top
        {{0, 1, 9, 8}, {}},                     // 2 front x < a
        {{1, 2, 10, 9}, {}},                    // 3 wall x = a
        {{2, 3, 11, 10}, {}},                   // 4 wall y = c
        {{3, 4, 12, 11}, {}},                   // 5 wall x = b
        {{4, 5, 13, 12}, {}},                   // 6 front x > b
        {{5, 6, 14, 13}, {}},                   // 7 right
        {{6, 7, 15, 14}, {}},                   // 8 back
        {{7, 0, 8, 15}, {}},                    // 9 left
    };
    OpenSlotBlock zBlock;
    static_cast<steptest::BuiltBody&>(zBlock) = steptest::AddPolyhedron(b, z);
    zBlock.vWall = {zBlock.Face(3), zBlock.Face(4), zBlock.Face(5)};
    zBlock.dSlotVolume = (s.b - s.a) * s.c * s.H;
    zBlock.dVolume = s.L * s.D * s.H - zBlock.dSlotVolume;
    return zBlock;
}

// Edges of the body with other than two face uses.
int BadEdgeCount(_AX_BODY* pzBody)
{
    int n = 0;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        int nFace = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &nFace, &apz));
        st_Take(nFace, apz);
        n += nFace != 2 ? 1 : 0;
    }
    return n;
}

size_t FaceCount(_AX_BODY* pzBody)
{
    return axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size();
}

int CapFaceCount(_AX_BODY* pzBody)
{
    int nCap = 0;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
        int bCap = 0;
        EXPECT_EQ(0, sp_IsCapFaceByFillingFace(pzFace, &bCap));
        nCap += bCap;
    }
    return nCap;
}

bool SamePoint(const steptest::P3& p, const steptest::P3& q)
{
    return std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]) + std::fabs(p[2] - q[2]) < 1e-9;
}

// The edge of the body between the two corners (either way round).
AX_ELEMENT* EdgeBetween(_AX_BODY* pzBody, const steptest::P3& p, const steptest::P3& q)
{
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
        steptest::P3 a = {0, 0, 0}, b = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzStart, a.data()));
        EXPECT_EQ(0, ax_GetVertexGeometry(pzEnd, b.data()));
        if ((SamePoint(a, p) && SamePoint(b, q)) || (SamePoint(a, q) && SamePoint(b, p)))
            return pzEdge;
    }
    ADD_FAILURE() << "no edge between the corners";
    return nullptr;
}

// The fill-face colour settings put back as they were at start.
struct FillColorScope {
    ~FillColorScope()
    {
        const double adBlack[3] = {0, 0, 0};
        sp_SetFillFaceColorFlag(0);
        sp_SetFillFaceColor(adBlack);
    }
};

int FailAtFirstStep(int)
{
    return 1;
}

int DummyFill(int, AX_ELEMENT**)
{
    return 0;
}

// The fill callbacks the face removal saw at its steps.
std::vector<AX_FILL_FREE_EDGE_CALLBACK> g_vSeenCallback;
int RecordCallback(int)
{
    g_vSeenCallback.push_back(ax_GetFillFreeEdgeCallback());
    return 0;
}

// A square through hole in the middle: each rim runs along one outer face,
// so no bridge is made and the face removal closes both rims alone.
TEST_F(WireCutRemovalTest, AClosedCutIsRemovedByTheFillAlone)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SquareHoleSize s;
    const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, s);
    const double dSolid = s.L * s.D * s.H;
    const double dCut = (s.b - s.a) * (s.e - s.c) * s.H;
    ASSERT_NEAR(dSolid - dCut, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(4, z.apzWall.data(), &pzAttr));
    const double adColor[3] = {0, 0, 0};
    ASSERT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
    EXPECT_EQ(6u, FaceCount(z.pzBody));
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
    EXPECT_NEAR(dSolid, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
}

// The fixture is what it claims: closed, every edge used twice, Euler's
// formula, the volume worked by hand.
TEST_F(WireCutRemovalTest, TheOpenSlotBlockIsClosed)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const OpenSlotBlock z = AddOpenSlotBlock(b);
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
    EXPECT_EQ(2, steptest::EulerOf(z));
    EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
}

// A slot open at the front: the two front faces meet the walls at convex
// vertical edges; a bridge across the mouth continues the front, the walls
// go, and the top and bottom close over the slot.
TEST_F(WireCutRemovalTest, AnOpenSlotIsBridgedAtItsMouthAndClosed)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const OpenSlotSize s;
    const OpenSlotBlock z = AddOpenSlotBlock(b, s);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(3, z.vWall.data(), &pzAttr));
    const double adColor[3] = {0, 0, 0};
    ASSERT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
    EXPECT_NEAR(s.L * s.D * s.H, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
    EXPECT_NEAR(z.dSlotVolume, steptest::PlanarBodyVolume(z.pzBody) - z.dVolume, 1e-9);
    EXPECT_EQ(1, CapFaceCount(z.pzBody));
    EXPECT_EQ(8u, FaceCount(z.pzBody));
}

// Open slots of other sizes and places, bridged at their mouths and closed:
// the block is whole again, its faces facing one side, of its volume by
// hand, with one cap face.
TEST_F(WireCutRemovalTest, OpenSlotsOfOtherSizesAreClosed)
{
    const OpenSlotSize aSize[] = {{7, 5, 1.5, 1, 2.5, 4}, {12, 3, 4, 8, 11.5, 1}};
    for (const OpenSlotSize& s : aSize) {
        SCOPED_TRACE(s.L);
        axtest::BrepBodyBuilder b = NewBuilder();
        const OpenSlotBlock z = AddOpenSlotBlock(b, s);
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, qf_CreateWireCutAttr(3, z.vWall.data(), &pzAttr));
        const double adColor[3] = {0, 0, 0};
        ASSERT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
        EXPECT_EQ(0, BadEdgeCount(z.pzBody));
        EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
        EXPECT_TRUE(steptest::EdgesAgainstTheirShell(z.pzBody).empty());
        EXPECT_NEAR(s.L * s.D * s.H, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        EXPECT_EQ(1, CapFaceCount(z.pzBody));
        EXPECT_EQ(8u, FaceCount(z.pzBody));
    }
}

// A square cut whose top rim runs over a step of the block. With the
// S-brep the two convex edges of the riser x = s are bridged, the riser is
// continued across the cut, and the whole cut closes. Without it no edge is
// convex: the walls are divided at the lower top and only the part below
// goes, so the cut above it stays a pocket of the upper part.
TEST_F(WireCutRemovalTest, ACutUnderAStepIsBridgedOrDividedAtTheStep)
{
    const rmtest::SteppedHoleSize s;
    const double w = s.b - s.a, d = s.e - s.c;
    struct Case {
        const char* acName;
        bool bSbrep;
        double dGrowth;
        int nCap;
    };
    const Case aCase[] = {
        {"bridged", true, w * d * s.h + (s.s - s.a) * d * (s.H - s.h), 1},
        {"divided", false, w * d * s.h, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b, s);
        ASSERT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        if (c.bSbrep) {
            ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
        }
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, qf_CreateWireCutAttr(4, z.apzWall.data(), &pzAttr));
        const double adColor[3] = {0, 0, 0};
        ASSERT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
        EXPECT_EQ(0, BadEdgeCount(z.pzBody));
        EXPECT_NEAR(c.dGrowth, steptest::PlanarBodyVolume(z.pzBody) - z.dVolume, 1e-9);
        EXPECT_EQ(c.nCap, CapFaceCount(z.pzBody));
    }
}

// A removal whose face removal fails before it touches the body leaves the
// body as it was: the bridge across an open slot's mouth is taken out
// again. The fill callback is unset afterwards.
TEST_F(WireCutRemovalTest, AFailedRemovalLeavesTheBodyAsItWas)
{
    struct Case {
        const char* acName;
        bool bOpenSlot;
    };
    for (const Case& c : {Case{"closed cut", false}, Case{"open slot", true}}) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        _AX_BODY* pzBody = nullptr;
        std::vector<AX_ELEMENT*> vWall;
        if (c.bOpenSlot) {
            const OpenSlotBlock z = AddOpenSlotBlock(b);
            ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
            pzBody = z.pzBody;
            vWall = z.vWall;
        } else {
            const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b);
            pzBody = z.pzBody;
            vWall.assign(z.apzWall.begin(), z.apzWall.end());
        }
        const size_t nFace = FaceCount(pzBody);
        const double dVolume = steptest::PlanarBodyVolume(pzBody);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, qf_CreateWireCutAttr(static_cast<int>(vWall.size()), vWall.data(), &pzAttr));
        ASSERT_EQ(0, ax_SetFillFreeEdgeCallback(DummyFill));
        QrvErrorLogScope zLog;
        {
            KspAutoRestoreRemoveFacesStepHook zHook(&FailAtFirstStep);
            const double adColor[3] = {0, 0, 0};
            EXPECT_EQ(99, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
        }
        EXPECT_TRUE(QrvErrorLogScope::Has("qf_RemoveWireCut", "ax_RemoveFacesWithFix5"));
        EXPECT_EQ(nullptr, ax_GetFillFreeEdgeCallback());
        EXPECT_EQ(nFace, FaceCount(pzBody));
        EXPECT_EQ(0, BadEdgeCount(pzBody));
        EXPECT_EQ(0, CapFaceCount(pzBody));
        EXPECT_NEAR(dVolume, steptest::PlanarBodyVolume(pzBody), 1e-9);
    }
}

// At every step of the walls' removal the free-edge fill's callback for the
// loops it leaves open is the simple-face filler; afterwards none is set.
TEST_F(WireCutRemovalTest, TheSimpleFaceIsTheFillCallbackOnlyDuringTheRemoval)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(4, z.apzWall.data(), &pzAttr));
    g_vSeenCallback.clear();
    {
        KspAutoRestoreRemoveFacesStepHook zHook(&RecordCallback);
        const double adColor[3] = {0, 0, 0};
        ASSERT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
    }
    ASSERT_FALSE(g_vSeenCallback.empty());
    for (AX_FILL_FREE_EDGE_CALLBACK pf : g_vSeenCallback)
        EXPECT_EQ(&st_CreateSimpleFace, pf);
    EXPECT_EQ(nullptr, ax_GetFillFreeEdgeCallback());
    EXPECT_EQ(nullptr, ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling());
}

// An attribute whose faces were all taken away: nothing to do.
TEST_F(WireCutRemovalTest, AWireCutWithoutFacesChangesNothing)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(1, &z.apzWall[0], &pzAttr));
    ASSERT_EQ(0, ax_SeparateAttribute(z.apzWall[0], pzAttr, nullptr));
    const size_t nFace = FaceCount(z.pzBody);
    const double adColor[3] = {0, 0, 0};
    EXPECT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
    EXPECT_EQ(nFace, FaceCount(z.pzBody));
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
}

// With fill method 3 the colour switch is set, and the bridge and the caps
// over the slot carry the given colour as an RGB material colour.
TEST_F(WireCutRemovalTest, TheBridgeCarriesTheFillFaceColour)
{
    FillColorScope zRestore;
    axtest::BrepBodyBuilder b = NewBuilder();
    const OpenSlotBlock z = AddOpenSlotBlock(b);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(3, z.vWall.data(), &pzAttr));
    const double adColor[3] = {0.25, 0.5, 0.75};
    EXPECT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 3, adColor));
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
    EXPECT_NEAR(z.dVolume + z.dSlotVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
    EXPECT_EQ(1, sp_GetFillFaceColorFlag());
    int nColoured = 0;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(z.pzBody, AX_LIST_BODY_FACE)) {
        int bCap = 0;
        ASSERT_EQ(0, sp_IsCapFaceByFillingFace(pzFace, &bCap));
        if (bCap == 0)
            continue;
        AX_MATERIAL_COLOR zColor{};
        int bOk = 0;
        ASSERT_EQ(0, ax_GetFaceMaterialColor(pzFace, &zColor, &bOk));
        EXPECT_EQ(1, zColor.nType);
        EXPECT_DOUBLE_EQ(0.25, zColor.adValue[0]);
        EXPECT_DOUBLE_EQ(0.5, zColor.adValue[1]);
        EXPECT_DOUBLE_EQ(0.75, zColor.adValue[2]);
        ++nColoured;
    }
    EXPECT_EQ(3, nColoured);
}

// The removal hook takes the fill method of hole removal and the fill-face
// colour while its switch is set; without the switch the colour is black.
TEST_F(WireCutRemovalTest, TheHookTakesTheHoleRemovalSettings)
{
    struct Case {
        const char* acName;
        int bSwitch;
        double adExpected[3];
    };
    const Case aCase[] = {
        {"switch set", 1, {0.1, 0.2, 0.3}},
        {"switch off", 0, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        FillColorScope zRestore;
        const double adSet[3] = {0.1, 0.2, 0.3};
        ASSERT_EQ(0, sp_SetFillFaceColor(adSet));
        ASSERT_EQ(0, sp_SetFillFaceColorFlag(c.bSwitch));
        struct ModeScope {
            int iMode = sp_GetHoleRemovalMode();
            ~ModeScope() { sp_SetHoleRemovalMode(iMode); }
        } zMode;
        ASSERT_EQ(0, sp_SetHoleRemovalMode(3));
        axtest::BrepBodyBuilder b = NewBuilder();
        const OpenSlotBlock z = AddOpenSlotBlock(b);
        ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, qf_CreateWireCutAttr(3, z.vWall.data(), &pzAttr));
        EXPECT_EQ(0, st_RemoveWireCut(pzAttr, 1));
        EXPECT_EQ(0, BadEdgeCount(z.pzBody));
        EXPECT_NEAR(z.dVolume + z.dSlotVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        double adNow[3] = {-1, -1, -1};
        ASSERT_EQ(0, sp_GetFillFaceColor(adNow));
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(c.adExpected[k], adNow[k]);
        int nCap = 0;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(z.pzBody, AX_LIST_BODY_FACE)) {
            int bCap = 0;
            ASSERT_EQ(0, sp_IsCapFaceByFillingFace(pzFace, &bCap));
            if (bCap == 0)
                continue;
            ++nCap;
            double adRgb[3] = {-1, -1, -1};
            int bOk = 0;
            ASSERT_EQ(0, ax_GetFaceMaterialColorRgb(pzFace, adRgb, &bOk));
            for (int k = 0; k < 3; ++k)
                EXPECT_DOUBLE_EQ(c.adExpected[k], adRgb[k]);
        }
        EXPECT_EQ(3, nCap);
    }
}

// Which edge pairs a bridge can connect, on the open slot: the two mouth
// edges (different outer faces, parallel, side by side) carried by the
// front; not two edges of one outer face, crossing edges, or edges in one
// line.
TEST_F(WireCutRemovalTest, BridgesConnectParallelEdgesOfDifferentOuterFaces)
{
    const OpenSlotSize s;
    axtest::BrepBodyBuilder b = NewBuilder();
    const OpenSlotBlock z = AddOpenSlotBlock(b, s);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
    using P3 = steptest::P3;
    AX_ELEMENT* pzMouthA = EdgeBetween(z.pzBody, P3{s.a, 0, 0}, P3{s.a, 0, s.H});
    AX_ELEMENT* pzMouthB = EdgeBetween(z.pzBody, P3{s.b, 0, 0}, P3{s.b, 0, s.H});
    AX_ELEMENT* pzTopA = EdgeBetween(z.pzBody, P3{s.a, 0, s.H}, P3{s.a, s.c, s.H});
    AX_ELEMENT* pzTopB = EdgeBetween(z.pzBody, P3{s.b, 0, s.H}, P3{s.b, s.c, s.H});
    AX_ELEMENT* pzFrontTopLeft = EdgeBetween(z.pzBody, P3{0, 0, s.H}, P3{s.a, 0, s.H});
    AX_ELEMENT* pzFrontTopRight = EdgeBetween(z.pzBody, P3{s.b, 0, s.H}, P3{s.L, 0, s.H});
    AX_ELEMENT* pzTop = z.Face(1);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzEdge1;
        AX_ELEMENT* pzEdge2;
        std::vector<AX_ELEMENT*> vFace;
        bool bBridge;
    };
    const Case aCase[] = {
        {"the mouth", pzMouthA, pzMouthB, z.vWall, true},
        {"one outer face", pzTopA, pzTopB, z.vWall, false},
        {"crossing", pzMouthA, pzTopB, z.vWall, false},
        {"in one line", pzFrontTopLeft, pzFrontTopRight, {pzTop}, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ST_BRIDGE_INFO zInfo;
        EXPECT_EQ(c.bBridge, st_IsEdgePair4ConnectingBridge(c.pzEdge1, c.pzEdge2, static_cast<int>(c.vFace.size()),
                                                            c.vFace.data(), &zInfo));
        if (!c.bBridge)
            continue;
        EXPECT_EQ(c.pzEdge1, zInfo.pzEdge1);
        EXPECT_EQ(c.pzEdge2, zInfo.pzEdge2);
        EXPECT_TRUE(zInfo.pzFace == z.Face(2) || zInfo.pzFace == z.Face(6));
        EXPECT_EQ(ST_BRIDGE_ACROSS_OPENING, zInfo.iType);
    }
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsEdgePair4ConnectingBridge(pzMouthA, pzMouthB, 3, z.vWall.data(), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_IsEdgePair4ConnectingBridge", "pzBridgeInfo"));
}

// Convexity from the S-brep: the mouth edges are convex, the inner corner
// of the slot is not; without an S-brep nothing is.
TEST_F(WireCutRemovalTest, ConvexityComesFromTheSbrep)
{
    const OpenSlotSize s;
    for (bool bSbrep : {true, false}) {
        SCOPED_TRACE(bSbrep ? "with S-brep" : "without S-brep");
        axtest::BrepBodyBuilder b = NewBuilder();
        const OpenSlotBlock z = AddOpenSlotBlock(b, s);
        if (bSbrep) {
            ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
        }
        using P3 = steptest::P3;
        AX_ELEMENT* pzMouth = EdgeBetween(z.pzBody, P3{s.a, 0, 0}, P3{s.a, 0, s.H});
        AX_ELEMENT* pzCorner = EdgeBetween(z.pzBody, P3{s.a, s.c, 0}, P3{s.a, s.c, s.H});
        EXPECT_EQ(bSbrep, st_IsConvexEdge(pzMouth, 3, z.vWall.data()));
        EXPECT_FALSE(st_IsConvexEdge(pzCorner, 3, z.vWall.data()));
    }
}

// A bridge made across the mouth: it stays while its shared edges touch
// the faces to remove, and goes when they no longer do; both edges must
// border a face to remove for a later bridge.
TEST_F(WireCutRemovalTest, ABridgeIsKeptOnlyWhileItTouchesTheFacesToRemove)
{
    const OpenSlotSize s;
    axtest::BrepBodyBuilder b = NewBuilder();
    const OpenSlotBlock z = AddOpenSlotBlock(b, s);
    using P3 = steptest::P3;
    ST_BRIDGE_INFO zInfo;
    zInfo.pzEdge1 = EdgeBetween(z.pzBody, P3{s.a, 0, 0}, P3{s.a, 0, s.H});
    zInfo.pzEdge2 = EdgeBetween(z.pzBody, P3{s.b, 0, 0}, P3{s.b, 0, s.H});
    zInfo.pzFace = z.Face(2);
    zInfo.iType = ST_BRIDGE_ACROSS_OPENING;
    const ST_FACE_SET setWall(z.vWall.begin(), z.vWall.end());
    EXPECT_TRUE(st_IsRemainingEdgePair4Bridge(zInfo, setWall));
    EXPECT_FALSE(st_IsRemainingEdgePair4Bridge(zInfo, ST_FACE_SET{z.Face(3)}));
    const size_t nFace = FaceCount(z.pzBody);
    const size_t nEdge = axtest::BrepListOf(z.pzBody, AX_LIST_BODY_EDGE).size();
    AX_ELEMENT* pzBridge = nullptr;
    ASSERT_EQ(0, st_CreateFaceConnecting2Edges(nullptr, zInfo, &pzBridge));
    ASSERT_NE(nullptr, pzBridge);
    EXPECT_EQ(nFace + 1, FaceCount(z.pzBody));
    EXPECT_EQ(nEdge + 2, axtest::BrepListOf(z.pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_NEAR((s.b - s.a) * s.H, rmtest::PlanarFaceArea(pzBridge), 1e-9);
    EXPECT_EQ(pzBridge, st_CleanNonManifoldBridgeFace(pzBridge, setWall));
    EXPECT_EQ(nullptr, st_CleanNonManifoldBridgeFace(pzBridge, ST_FACE_SET{}));
    EXPECT_EQ(nFace, FaceCount(z.pzBody));
    EXPECT_EQ(nEdge, axtest::BrepListOf(z.pzBody, AX_LIST_BODY_EDGE).size());
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CreateFaceConnecting2Edges(nullptr, zInfo, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CreateFaceConnecting2Edges", "ppzCurrBridge"));
}

// A bridge that cannot be finished leaves nothing behind: here the second
// connecting edge would join the edges' common end vertex to itself.
TEST_F(WireCutRemovalTest, AFailedBridgeLeavesNoEdge)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const OpenSlotBlock z = AddOpenSlotBlock(b);
    vuq::KelBrepFactory zFactory;
    const double adP[3] = {20, 0, 0}, adQ[3] = {20, 0, 2}, adR[3] = {25, 0, 1};
    AX_ELEMENT* pzP = zFactory.CreateVertex(adP, nullptr);
    AX_ELEMENT* pzQ = zFactory.CreateVertex(adQ, nullptr);
    AX_ELEMENT* pzR = zFactory.CreateVertex(adR, nullptr);
    grh::CurveHolder zPR, zQR;
    ASSERT_EQ(0, gm_CreateLineNbc(adP, adR, &zPR.p));
    ASSERT_EQ(0, gm_CreateLineNbc(adQ, adR, &zQR.p));
    ST_BRIDGE_INFO zInfo;
    zInfo.pzEdge1 = zFactory.CreateEdge(zPR.p, pzP, pzR, nullptr);
    zInfo.pzEdge2 = zFactory.CreateEdge(zQR.p, pzQ, pzR, nullptr);
    zInfo.pzFace = z.Face(2);
    const size_t nEdge = axtest::BrepListOf(z.pzBody, AX_LIST_BODY_EDGE).size();
    const size_t nFace = FaceCount(z.pzBody);
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzBridge = z.Face(0);
    EXPECT_EQ(99, st_CreateFaceConnecting2Edges(nullptr, zInfo, &pzBridge));
    EXPECT_EQ(nullptr, pzBridge);
    EXPECT_EQ(nEdge, axtest::BrepListOf(z.pzBody, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(nFace, FaceCount(z.pzBody));
}

// The fill callback's face: a loop of edges with faces is filled by a cap
// face in the fill-face colour; a loop whose edges have no face is refused.
TEST_F(WireCutRemovalTest, ASimpleFaceFillsALoop)
{
    FillColorScope zRestore;
    const rmtest::SquareHoleSize s;
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, s);
    using P3 = steptest::P3;
    const P3 a{s.a, s.c, s.H}, q{s.b, s.c, s.H}, r{s.b, s.e, s.H}, t{s.a, s.e, s.H};
    std::vector<AX_ELEMENT*> vRim = {EdgeBetween(z.pzBody, a, q), EdgeBetween(z.pzBody, q, r),
                                     EdgeBetween(z.pzBody, r, t), EdgeBetween(z.pzBody, t, a)};
    const double adColor[3] = {1.0, 0.0, 0.5};
    ASSERT_EQ(0, sp_SetFillFaceColor(adColor));
    ASSERT_EQ(0, sp_SetFillFaceColorFlag(1));
    const size_t nFace = FaceCount(z.pzBody);
    ASSERT_EQ(0, st_CreateSimpleFace(4, vRim.data()));
    EXPECT_EQ(nFace + 1, FaceCount(z.pzBody));
    EXPECT_EQ(1, CapFaceCount(z.pzBody));
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(z.pzBody, AX_LIST_BODY_FACE)) {
        int bCap = 0;
        ASSERT_EQ(0, sp_IsCapFaceByFillingFace(pzFace, &bCap));
        if (bCap == 0)
            continue;
        double adRgb[3] = {0, 0, 0};
        int bOk = 0;
        ASSERT_EQ(0, ax_GetFaceMaterialColorRgb(pzFace, adRgb, &bOk));
        EXPECT_DOUBLE_EQ(1.0, adRgb[0]);
        EXPECT_DOUBLE_EQ(0.0, adRgb[1]);
        EXPECT_DOUBLE_EQ(0.5, adRgb[2]);
    }
    // Two new edges between the rim's corners have no face.
    AX_ELEMENT *pzA = nullptr, *pzB = nullptr, *pzC = nullptr, *pzD = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(vRim[0], &pzA, &pzB));
    ASSERT_EQ(0, ax_GetEdgeVertices(vRim[2], &pzC, &pzD));
    std::vector<AX_ELEMENT*> vLoose(2, nullptr);
    ASSERT_EQ(0, sp_CreateEdgeConnectingVertices(z.pzBody, pzA, pzC, &vLoose[0]));
    ASSERT_EQ(0, sp_CreateEdgeConnectingVertices(z.pzBody, pzB, pzD, &vLoose[1]));
    EXPECT_EQ(-1, st_CreateSimpleFace(2, vLoose.data()));
}

// A new straight edge beside an existing one between the same vertices is
// found as mergeable; an edge with no such twin is not. The connecting
// edge is refused between one vertex and itself.
TEST_F(WireCutRemovalTest, ATwinEdgeIsFoundAsMergeable)
{
    const rmtest::SquareHoleSize s;
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, s);
    using P3 = steptest::P3;
    AX_ELEMENT* pzEdge = EdgeBetween(z.pzBody, P3{0, 0, 0}, P3{s.L, 0, 0});
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
    EXPECT_EQ(nullptr, st_SearchMergeableEdge(pzEdge));
    AX_ELEMENT* pzTwin = nullptr;
    ASSERT_EQ(0, sp_CreateEdgeConnectingVertices(z.pzBody, pzEnd, pzStart, &pzTwin));
    EXPECT_EQ(pzEdge, st_SearchMergeableEdge(pzTwin));
    EXPECT_EQ(pzTwin, st_SearchMergeableEdge(pzEdge));
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzNone = pzEdge;
    EXPECT_EQ(99, sp_CreateEdgeConnectingVertices(z.pzBody, pzStart, pzStart, &pzNone));
    EXPECT_EQ(nullptr, pzNone);
}

} // namespace
