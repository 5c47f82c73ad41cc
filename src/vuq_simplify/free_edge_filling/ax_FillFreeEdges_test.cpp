// Free-edge filling on bodies built with the kernel's creators: the seam
// cylinder of radius 2 and height 1 without its top disc, and the unit
// cube without its top face.
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"
#include "vuq_simplify/free_edge_filling/FreeEdgeFillingTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_simplify/free_edge_filling/KspFillEdgeLoopByExtension.h"
#include "vuq_simplify/free_edge_filling/sp_ExtendUnderlyingSurfacesAroundTempLoopEnough.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_simplify/free_edge_filling/ax_CleanAllNewDividedFacesInBody.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

// A clock that runs 1000 s on each reading.
int64_t st_FastClock()
{
    static int64_t iNow = 0;
    iNow += int64_t{1000} * 1000000000;
    return iNow;
}

// The environment key for the life of the scope; null unsets it.
class ScopedMaxTime {
public:
    explicit ScopedMaxTime(const char* acValue)
    {
        if (const char* ac = std::getenv(KEY)) {
            m_bHad = true;
            m_strOld = ac;
        }
        if (acValue != nullptr)
            setenv(KEY, acValue, 1);
        else
            unsetenv(KEY);
    }
    ~ScopedMaxTime()
    {
        if (m_bHad)
            setenv(KEY, m_strOld.c_str(), 1);
        else
            unsetenv(KEY);
    }

private:
    static constexpr const char* KEY = "QRV_FILL_FREE_EDGE_MAX_TIME";
    bool m_bHad = false;
    std::string m_strOld;
};

class FillFreeEdgesTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        ax_SetFillFreeEdgesTrialCount(5);
        st_SetTimeLimitClock(nullptr);
        ElementShapesFixture::TearDown();
    }
    AX_ELEMENT* Body() { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Faces() { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE); }
    // The seam cylinder without its top disc: the top circle is free.
    AX_ELEMENT* OpenCylinder()
    {
        BuildSeamCylinder();
        EXPECT_EQ(0, ax_delfac(0, m_pTop));
        return m_zShape.vEdge.at(2);
    }
    // The unit cube without its top face: its four top edges are free.
    std::vector<AX_ELEMENT*> OpenBox()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
            if (UvcCount(pEdge) == 1)
                v.push_back(pEdge);
        return v;
    }
    static int UvcCount(AX_ELEMENT* pEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &n));
        return n;
    }
    // The body's attributes of the type.
    size_t Attributes(int iType)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iType, &n, z.Out()));
        return static_cast<size_t>(n);
    }
    static std::set<int32_t> IdsOf(int n, AX_ELEMENT* const* apz)
    {
        std::set<int32_t> z;
        for (int i = 0; i < n; ++i)
            z.insert(axtest::BrepIdOf(apz[i]));
        return z;
    }
};

// The open cylinder is capped: the shell closes with no loop gap, the new
// face is the disc z = 1 of area pi R^2 = 4 pi, and the body encloses
// pi R^2 h = 4 pi again.
TEST_F(FillFreeEdgesTest, CylinderWithoutEndCapIsCapped)
{
    AX_ELEMENT* apEdge[1] = {OpenCylinder()};
    ASSERT_FALSE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, ax_FillFreeEdges2(m_adTol, 1, apEdge));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, ck_CheckLoopGapInBody(Body(), 0.01));
    EXPECT_EQ(0u, Attributes(AX_CHECK_LOOP_GAP));
    const std::vector<AX_ELEMENT*> vFace = Faces();
    ASSERT_EQ(3u, vFace.size());
    AX_ELEMENT* pCap = nullptr;
    for (AX_ELEMENT* p : vFace)
        if (p != m_pSide && p != m_pBottom)
            pCap = p;
    ASSERT_NE(nullptr, pCap);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pCap, &pzSurface));
    for (double u : {0.0, 0.3, 0.7, 1.0})
        for (double v : {0.0, 0.5, 1.0}) {
            double adPoint[3] = {0, 0, 0};
            const double adUv[2] = {u, v};
            ASSERT_EQ(0, gm_GetVectorsOnSrf(m_adTol, pzSurface, adUv, adPoint, nullptr, nullptr, nullptr));
            EXPECT_NEAR(1.0, adPoint[2], 1e-9);
        }
    const double adMeshTol[2] = {0.001, 5.0};
    double dArea = 0.0;
    ASSERT_EQ(0, ax_CalculateFaceArea(adMeshTol, pCap, &dArea));
    const double R = kR, h = 1.0;
    EXPECT_NEAR(PI * R * R, dArea, 0.005 * PI * R * R);
    double dVolume = 0.0;
    ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
    EXPECT_NEAR(PI * R * R * h, dVolume, 0.005 * PI * R * R * h);
}

// Temporary loops are filled by their edges, with or without trying the
// bridges between opposite edges first (a lone circle has no opposite
// side: the loop is filled the plain way); the entry of the deleted loop
// is cleared.
TEST_F(FillFreeEdgesTest, TemporaryLoopsAreFilledByTheirEdges)
{
    for (int bUseOpposite : {0, 1}) {
        SCOPED_TRACE(bUseOpposite);
        AX_ELEMENT* apEdge[1] = {OpenCylinder()};
        AX_ELEMENT* apLoop[1] = {nullptr};
        ASSERT_EQ(0, ax_CreateTemporaryLoop(1, apEdge, &apLoop[0], nullptr));
        EXPECT_EQ(0, ax_FillFreeEdges4(m_adTol, 1, apLoop, 0, 0, bUseOpposite));
        EXPECT_EQ(nullptr, apLoop[0]);
        EXPECT_EQ(3u, Faces().size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// Before the open box's loop goes to multi-face filling the four sides are
// extended across it, by 1.5 times the diagonal of the top edges' box
// (1 x 1 x 0 widened by the coincidence tolerance t on every side), while
// each side stays the unit square its loop bounds.
// The loop's temporary uv-curves stand on the top edges meanwhile; they
// carry no mark the surface replacement has to clear.
TEST_F(FillFreeEdgesTest, SidesAroundALoopAreExtendedAcrossIt)
{
    std::vector<AX_ELEMENT*> vEdge = OpenBox();
    AX_ELEMENT* pLoop = nullptr;
    int bOpen = 1;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vEdge.data(), &pLoop, &bOpen));
    ASSERT_EQ(0, bOpen);
    EXPECT_EQ(0, sp_ExtendUnderlyingSurfacesAroundTempLoopEnough2(m_adTol, 4, vEdge.data(), pLoop, 0));
    EXPECT_EQ(0, ax_dellop(1, pLoop));
    size_t nSide = 0;
    const double adMeshTol[2] = {0.001, 5.0};
    for (AX_ELEMENT* pFace : Faces()) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        double dTop = -1e300, dBottom = 1e300;
        for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i) {
            dTop = std::max(dTop, pz->cpnt[4 * i + 2] / pz->cpnt[4 * i + 3]);
            dBottom = std::min(dBottom, pz->cpnt[4 * i + 2] / pz->cpnt[4 * i + 3]);
        }
        if (dTop - dBottom < 1e-9)
            continue;  // the bottom face
        ++nSide;
        const double t = m_adTol[0], w = 1.0 + 2 * t;
        EXPECT_NEAR(1.0 + 1.5 * std::sqrt(2 * w * w + 4 * t * t), dTop, 1e-9);
        double dArea = 0.0;
        ASSERT_EQ(0, ax_CalculateFaceArea(adMeshTol, pFace, &dArea));
        EXPECT_NEAR(1.0, dArea, 1e-6);
    }
    EXPECT_EQ(4u, nSide);
}

// The open box's loop runs over four faces: multi-face filling closes it
// through every entry, no edge stays open (the trials hand back none, the
// handler is not called), and the box is the closed unit cube again: six
// faces, no free edge, volume 1 — also by the closed-only mesh volume, so no
// stale "open" state of the shell is left behind.
TEST_F(FillFreeEdgesTest, LoopOverFourFacesIsClosed)
{
    enum Entry { PLAIN, TRIALS, WITH_HANDLER };
    const struct {
        const char* acName;
        Entry eEntry;
    } aCase[] = {{"ax_FillFreeEdges", PLAIN},
                 {"ax_FillFreeEdgesRecursiveTop", TRIALS},
                 {"ax_FillFreeEdgesWithoutCleaningWF", WITH_HANDLER}};
    static std::set<int32_t> s_zHandled;
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vEdge = OpenBox();
        ASSERT_EQ(4u, vEdge.size());
        s_zHandled.clear();
        if (c.eEntry == PLAIN) {
            EXPECT_EQ(0, ax_FillFreeEdges(m_adTol, 4, vEdge.data()));
        } else if (c.eEntry == TRIALS) {
            int nLeft = -1;
            KutAxBlock<AX_ELEMENT*> zLeft;
            EXPECT_EQ(0, ax_FillFreeEdgesRecursiveTop(m_adTol, 4, vEdge.data(), 1, 0, &nLeft, zLeft.Out()));
            EXPECT_EQ(0, nLeft);
        } else {
            KspAutoRemainingFreeEdgesHandler zHandler([](int n, AX_ELEMENT** apz) {
                s_zHandled = IdsOf(n, apz);
                return 0;
            });
            EXPECT_EQ(0, ax_FillFreeEdgesWithoutCleaningWF(m_adTol, 4, vEdge.data(), 1, 0));
        }
        erClear();
        EXPECT_TRUE(s_zHandled.empty());
        EXPECT_EQ(nullptr, ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling());
        EXPECT_EQ(6u, Faces().size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0u, Attributes(AX_ATTR_TYPE_GROUP));
        // Plane faces: the volume by their corner polygons.
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9);
        const double adMeshTol[2] = {0.001, 5.0};
        double dVolume = 0.0;
        ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        EXPECT_NEAR(1.0, dVolume, 1e-6);
    }
}

// Three of the open box's top edges make an open chain, no loop: nothing
// is filled and all three come back as remaining.
TEST_F(FillFreeEdgesTest, EdgesThatFormNoLoopRemain)
{
    std::vector<AX_ELEMENT*> vEdge = OpenBox();
    vEdge.resize(3);
    const std::set<int32_t> zIds = IdsOf(3, vEdge.data());
    int nLeft = 0;
    KutAxBlock<AX_ELEMENT*> zLeft;
    EXPECT_EQ(-1, ax_FillFreeEdgesRecursiveTop(m_adTol, 3, vEdge.data(), 0, 0, &nLeft, zLeft.Out()));
    EXPECT_EQ(zIds, IdsOf(nLeft, zLeft.Get()));
    EXPECT_EQ(5u, Faces().size());
}

// Edges that are no gap are refused before anything changes: the closed
// cube's top edges (each already bounds two faces), all twelve of its
// edges, and the open box's free edges with one of them given twice. The
// body keeps its faces, edges and vertices, and a closed cube stays closed.
TEST_F(FillFreeEdgesTest, EdgesThatAreNoGapAreRefused)
{
    enum Entry { PLAIN, CLEANING, TRIALS };
    const struct {
        const char* acName;
        bool bClosed;
        Entry eEntry;
    } aCase[] = {{"closed cube, its top edges", true, PLAIN},
                 {"closed cube, all its edges", true, CLEANING},
                 {"closed cube, its top edges, trials", true, TRIALS},
                 {"open box, an edge twice", false, PLAIN},
                 {"open box, an edge twice, cleaning", false, CLEANING}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vEdge;
        if (c.bClosed) {
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL);
            vEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
            if (c.eEntry != CLEANING) {
                // The edges of the face at z = 1.
                std::vector<AX_ELEMENT*> vTop;
                for (AX_ELEMENT* pEdge : vEdge) {
                    AX_ELEMENT *pA = nullptr, *pB = nullptr;
                    ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pA, &pB));
                    if (axtest::BrepBodyBuilder::PointOf(pA)[2] > 0.5 && axtest::BrepBodyBuilder::PointOf(pB)[2] > 0.5)
                        vTop.push_back(pEdge);
                }
                vEdge = vTop;
            }
        } else {
            vEdge = OpenBox();
            vEdge.push_back(vEdge.front());
        }
        const int nFace = axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE);
        const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        const int nVertex = axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX);
        const int n = static_cast<int>(vEdge.size());
        {
            QrvErrorLogScope zLog;
            if (c.eEntry == PLAIN) {
                EXPECT_EQ(AX_FFE_RC_EDGES_OPEN, ax_FillFreeEdges(m_adTol, n, vEdge.data()));
            } else if (c.eEntry == CLEANING) {
                EXPECT_NE(0, ax_FillFreeEdges2(m_adTol, n, vEdge.data()));
            } else {
                int nLeft = -1;
                KutAxBlock<AX_ELEMENT*> zLeft;
                EXPECT_EQ(6,
                          ax_FillFreeEdgesRecursiveTop(m_adTol, n, vEdge.data(), 1, 0, &nLeft, zLeft.Out()));
            }
            erClear();
        }
        EXPECT_EQ(nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(nVertex, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        if (c.bClosed) {
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9);
        }
    }
}

// The square hole of the plate borders the plate alone and is exactly its
// inner loop: the loop goes, the plate covers the hole with its own plane
// (area 9), and the hole's edges, left without use, are deleted.
TEST_F(FillFreeEdgesTest, HoleThatIsAFacesInnerLoopIsDropped)
{
    for (int iMode : {0, 1}) {
        SCOPED_TRACE(iMode);
        BuildPlateWithHole();
        std::vector<AX_ELEMENT*> vHole(m_zShape.vEdge.begin() + 4, m_zShape.vEdge.end());
        ASSERT_EQ(4u, vHole.size());
        EXPECT_EQ(0, ax_FillFreeEdges3(m_adTol, 4, vHole.data(), iMode));
        const std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(1u, vFace.size());
        EXPECT_EQ(1u, axtest::BrepListOf(vFace[0], AX_LIST_FACE_LOOP).size());
        EXPECT_EQ(4u, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        const double adMeshTol[2] = {0.001, 5.0};
        double dArea = 0.0;
        ASSERT_EQ(0, ax_CalculateFaceArea(adMeshTol, vFace[0], &dArea));
        EXPECT_NEAR(9.0, dArea, 1e-6);
    }
}

// The plate with a through hole less its top leaves two loops, the hole's
// inside the outer one on the plane that fills them: filled in one run
// they give one top with the hole as its inner loop, not a square sealing
// the hole. The plate is whole again: its counts, genus 1, its volume,
// and a closed shell whose edges are each used once either way.
TEST_F(FillFreeEdgesTest, LoopInsideALoopOnOnePlaneIsAHoleOfItsFace)
{
    enum Entry { CLEANING, WITH_MODE, BY_LOOPS, BY_LOOPS_OPPOSITE };
    const struct {
        const char* acName;
        Entry eEntry;
    } aCase[] = {{"ax_FillFreeEdges2", CLEANING},
                 {"ax_FillFreeEdges3", WITH_MODE},
                 {"ax_FillFreeEdges4", BY_LOOPS},
                 {"ax_FillFreeEdges4 with opposite edges", BY_LOOPS_OPPOSITE}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        AX_ELEMENT* pTop = fefilltest::AddHolePlate(m_pzBody);
        ASSERT_NE(nullptr, pTop);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(1, fefilltest::Genus(m_pzBody));
        ASSERT_NEAR(15.0, degentest::SignedVolume(Body()), 1e-9);
        std::vector<AX_ELEMENT*> vLoop;
        std::vector<AX_ELEMENT*> vEdge;
        for (AX_ELEMENT* pFaceLoop : axtest::BrepListOf(pTop, AX_LIST_FACE_LOOP)) {
            int n = 0;
            KutAxBlock<AX_ELEMENT*> z;
            ASSERT_EQ(0, ax_GetLoopAllEdge(pFaceLoop, &n, z.Out()));
            vEdge.insert(vEdge.end(), z.Get(), z.Get() + n);
            vLoop.push_back(nullptr);
            if (c.eEntry == BY_LOOPS || c.eEntry == BY_LOOPS_OPPOSITE) {
                ASSERT_EQ(0, ax_CreateTemporaryLoop(n, z.Get(), &vLoop.back(), nullptr));
            }
        }
        ASSERT_EQ(8u, vEdge.size());
        ASSERT_EQ(0, ax_delfac(0, pTop));
        const int n = static_cast<int>(vEdge.size());
        if (c.eEntry == CLEANING)
            EXPECT_EQ(0, ax_FillFreeEdges2(m_adTol, n, vEdge.data()));
        else if (c.eEntry == WITH_MODE)
            EXPECT_EQ(0, ax_FillFreeEdges3(m_adTol, n, vEdge.data(), 0));
        else
            EXPECT_EQ(0, ax_FillFreeEdges4(m_adTol, 2, vLoop.data(), 0, 0, c.eEntry == BY_LOOPS_OPPOSITE ? 1 : 0));
        erClear();
        EXPECT_EQ(16, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(24, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(10, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(1, fefilltest::Genus(m_pzBody));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(15.0, degentest::SignedVolume(Body()), 1e-9);
        const double adMeshTol[2] = {0.001, 5.0};
        double dVolume = 0.0;
        ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        EXPECT_NEAR(15.0, dVolume, 1e-6);
        EXPECT_EQ(0u, Attributes(AX_ATTR_TYPE_GROUP));
    }
}

// Trial counts: 0 fills nothing and hands back a copy of the input; a
// negative count runs no trial and reports nothing. No edge is no work.
TEST_F(FillFreeEdgesTest, TrialCountZeroOrNegative)
{
    struct Case {
        int nTrial;
        int iResult;
        size_t nLeft;
    };
    for (const Case& c : {Case{0, -1, 1}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.nTrial);
        AX_ELEMENT* apEdge[1] = {OpenCylinder()};
        ax_SetFillFreeEdgesTrialCount(c.nTrial);
        int nLeft = 0;
        KutAxBlock<AX_ELEMENT*> zLeft;
        EXPECT_EQ(c.iResult, ax_FillFreeEdgesRecursiveTop(m_adTol, 1, apEdge, 1, 0, &nLeft, zLeft.Out()));
        EXPECT_EQ(c.nLeft, static_cast<size_t>(nLeft));
        if (nLeft == 1) {
            EXPECT_EQ(apEdge[0], zLeft[0]);
            EXPECT_NE(apEdge, zLeft.Get());
        }
        EXPECT_EQ(2u, Faces().size());
    }
    AX_ELEMENT* apNone[1] = {nullptr};
    int nLeft = -1;
    EXPECT_EQ(0, ax_FillFreeEdgesRecursiveTop(m_adTol, 0, apNone, 1, 0, &nLeft, nullptr));
    EXPECT_EQ(0, nLeft);
}

// On a clock that runs 1000 s per reading every trial is past its limit
// of 1 s: it times out before filling and hands back its edge. The same
// with the key at 0 has no limit and caps the cylinder.
TEST_F(FillFreeEdgesTest, TrialPastItsTimeLimitHandsBackItsEdges)
{
    st_SetTimeLimitClock(st_FastClock);
    {
        ScopedMaxTime zKey("1");
        AX_ELEMENT* apEdge[1] = {OpenCylinder()};
        const int32_t iId = axtest::BrepIdOf(apEdge[0]);
        int nLeft = 0;
        KutAxBlock<AX_ELEMENT*> zLeft;
        EXPECT_EQ(-1, ax_FillFreeEdgesRecursiveTop(m_adTol, 1, apEdge, 1, 0, &nLeft, zLeft.Out()));
        ASSERT_EQ(1, nLeft);
        EXPECT_EQ(iId, axtest::BrepIdOf(zLeft[0]));
        EXPECT_EQ(2u, Faces().size());
    }
    {
        ScopedMaxTime zKey("0");
        AX_ELEMENT* apEdge[1] = {OpenCylinder()};
        int nLeft = 0;
        KutAxBlock<AX_ELEMENT*> zLeft;
        EXPECT_EQ(0, ax_FillFreeEdgesRecursiveTop(m_adTol, 1, apEdge, 1, 0, &nLeft, zLeft.Out()));
        EXPECT_EQ(0, nLeft);
        EXPECT_EQ(3u, Faces().size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// The nesting counter of the clean-up: a call at the eleventh level does
// nothing; a throw inside a call at level 5 gives every level back.
TEST_F(FillFreeEdgesTest, CleanUpNestingIsBoundedAndRestoredOnThrow)
{
    ASSERT_EQ(0, ax_GetCleanNewDividedFacesNesting());
    ax_SetCleanNewDividedFacesNesting(AX_CLEAN_DIVIDED_MAX_NESTING);
    EXPECT_EQ(0, ax_CleanAllNewDividedFacesInBody(nullptr, 0, 0));
    EXPECT_EQ(AX_CLEAN_DIVIDED_MAX_NESTING, ax_GetCleanNewDividedFacesNesting());
    ax_SetCleanNewDividedFacesNesting(0);
    try {
        KspCleanNewDividedFacesNestingLevel z1, z2, z3, z4;
        QrvErrorLogScope zLog;
        // Level 5 inside: the missing body is an assertion that throws.
        EXPECT_EQ(AX_CLEAN_DIVIDED_RC_EXCEPTION, ax_CleanAllNewDividedFacesInBody(nullptr, 0, 0));
        EXPECT_EQ(4, ax_GetCleanNewDividedFacesNesting());
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(0, ax_GetCleanNewDividedFacesNesting());
}

// The handler guard gives both slots back also when a throw leaves it.
TEST_F(FillFreeEdgesTest, HandlerSlotsRestoredOnThrow)
{
    auto pfA = [](int, AX_ELEMENT**) { return 0; };
    auto pfB = [](int, AX_ELEMENT**) { return 1; };
    ASSERT_EQ(0, ax_SetFunctionToHandleRemainingFreeEdgesAfterFilling(pfA));
    try {
        KspAutoRemainingFreeEdgesHandler z(pfB);
        EXPECT_EQ(static_cast<AX_REMAINING_FREE_EDGES_HANDLER>(pfB),
                  ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling());
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(static_cast<AX_REMAINING_FREE_EDGES_HANDLER>(pfA),
              ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling());
    ax_RestoreFunctionToHandleRemainingFreeEdgesAfterFilling();
    EXPECT_EQ(nullptr, ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling());
}

// The open cylinder capped as a local modification: the side is changed as
// its twin, the twin's circle is filled, and the result merged back gives
// the closed cylinder of volume pi R^2 h again, with nothing on the error
// stack.
TEST_F(FillFreeEdgesTest, FillAsLocalModificationCapsTheCylinder)
{
    AX_ELEMENT* apEdge[1] = {OpenCylinder()};
    AX_ELEMENT* apFace[1] = {m_pSide};
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_FillEdgeLoopByExtension(m_adTol, 1, apEdge, apFace));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    EXPECT_EQ(3u, Faces().size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const double adMeshTol[2] = {0.001, 5.0};
    double dVolume = 0.0;
    ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
    EXPECT_NEAR(PI * kR * kR, dVolume, 0.005 * PI * kR * kR);
}

// The local modification refuses edges that are not one loop before it
// maps or fills anything; no edges is no work.
TEST_F(FillFreeEdgesTest, FillAsLocalModificationNeedsOneLoop)
{
    std::vector<AX_ELEMENT*> vEdge = OpenBox();
    vEdge.resize(3);
    std::vector<AX_ELEMENT*> vFace;
    for (AX_ELEMENT* pEdge : vEdge) {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        ASSERT_EQ(0, ax_GetEdgeAllFace(pEdge, &n, z.Out()));
        vFace.push_back(z[0]);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_FillEdgeLoopByExtension(m_adTol, 3, vEdge.data(), vFace.data()));
    EXPECT_TRUE(zLog.Has("KspFillEdgeLoopByExtension::ModifyGeometry", "invalid topology"));
    EXPECT_EQ(5u, Faces().size());
    EXPECT_EQ(0, ax_FillEdgeLoopByExtension(m_adTol, 0, nullptr, nullptr));
}

class FillFreeEdgesFileTest : public nftest::NeutralFileFixture {};

// The cylinder side alone, open at both ends: both circles are filled in
// one run (two loops, two groups) and each cap is used against the side
// (the bottom one is made while the loop's temporary uv-curves still
// stand on its edge, so its sense is settled once they are gone); the body
// encloses pi R^2 h again, and
// written to a neutral file it reads back as a closed body of three faces;
// that file read and written again gives its bytes. (The builder's seam
// line carries a curve form the reader settles otherwise, so the bytes are
// compared from the first file read on.)
TEST_F(FillFreeEdgesFileTest, CylinderOpenAtBothEndsIsClosedAndRoundTrips)
{
    _AX_BODY* pzBody = NewRecordBody();
    axtest::BrepBodyBuilder b(pzBody);
    const fptest::SeamCylinder z = fptest::AddSeamCylinder(b, 2.0);
    double adTol[3] = {0.0, 0.0, 0.0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* apEdge[2] = {z.pTop, z.pBottom};
    ASSERT_EQ(0, ax_FillFreeEdges2(adTol, 2, apEdge));
    AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(pzBody);
    ASSERT_EQ(3u, axtest::BrepListOf(pBody, AX_LIST_BODY_FACE).size());
    const double adMeshTol[2] = {0.001, 5.0};
    double dVolume = 0.0;
    ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, pBody, &dVolume, nullptr));
    EXPECT_NEAR(4 * PI, dVolume, 0.005 * 4 * PI);
    SetVersionSwitches(2, 7);
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    std::string strWritten;
    for (int iPass = 0; iPass < 2; ++iPass) {
        SCOPED_TRACE(iPass);
        EnterSecondModel();
        ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
        ASSERT_EQ(1u, vBody.size());
        EXPECT_TRUE(axtest::CheckClosedShell(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]))));
        EXPECT_EQ(3u, axtest::BrepListOf(vBody[0], AX_LIST_BODY_FACE).size());
        const std::string strAgain = WriteQoxFile(&iRc, &strPath);
        EXPECT_EQ(0, iRc);
        if (iPass == 1) {
            EXPECT_EQ(strWritten, strAgain);
        }
        strWritten = strAgain;
        LeaveSecondModel();
    }
}

}  // namespace
