#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"
#include "vuq_topology/seam_pole/ax_JudgeUvcDirection.h"
#include "vuq_topology/seam_pole/ax_RemoveVeryShortEdgeInFace.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include <vector>

namespace {

using namespace axtest;

std::vector<int> FlagsOf(AX_ELEMENT* pFace)
{
    std::vector<int> v;
    for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int i = 99;
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &i));
            v.push_back(i);
        }
    return v;
}

void ClearFlags(AX_ELEMENT* pFace)
{
    for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC))
            ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, 0));
}

// Both vertex uses of an edge dropped, the vertices left alone.
void DropVertices(AX_ELEMENT* pEdge)
{
    for (bool bStart : {true, false}) {
        AX_ELEMENT* pVxe = nullptr;
        ASSERT_EQ(0, bStart ? ax_GetEdgeStartVtxEdg(pEdge, &pVxe) : ax_GetEdgeEndVtxEdg(pEdge, &pVxe));
        ASSERT_EQ(0, ax_dlvxeg2(&pVxe, 0));
    }
}

class UvcConnectionTest : public BrepCubeFixture {};

// Cleared direction flags come back from the shared vertices, in every
// face of the cube; nothing else changes.
TEST_F(UvcConnectionTest, ClearedFlagsComeBackFromVertices)
{
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        const std::vector<int> vWant = FlagsOf(pFace);
        ClearFlags(pFace);
        int32_t lMax = -1;
        EXPECT_EQ(0, ax_CompleteUvcConnectionInFace2(pFace, &lMax));
        EXPECT_EQ(vWant, FlagsOf(pFace));
        EXPECT_EQ(-1, lMax);  // no vertex was needed
    }
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    EXPECT_EQ(8, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
}

// A face whose edges have no vertices gets one shared vertex at each
// joint, numbered from the body's largest vertex id, at the corners.
TEST_F(UvcConnectionTest, EdgesWithoutVerticesGetSharedOnes)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zBox = AddCube(zBuilder, {0, 0, 0}, 2.0, BREP_CUBE_TOP);  // v5 v6 v7 v8 at z = 2
    AX_ELEMENT* pFace = zBox.vFace[0];
    const std::vector<int> vWant = FlagsOf(pFace);
    for (int i = 4; i < 8; ++i)
        DropVertices(zBox.vEdge[i]);
    ClearFlags(pFace);
    int32_t lMax = -1;
    ASSERT_EQ(0, ax_CompleteUvcConnectionInFace2(pFace, &lMax));
    EXPECT_EQ(12, lMax);  // the 8 corners stay as isolated vertices
    EXPECT_EQ(vWant, FlagsOf(pFace));
    const double adCorner[4][3] = {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
    for (int i = 0; i < 4; ++i) {
        AX_ELEMENT* pStart = nullptr;
        AX_ELEMENT* pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(zBox.vEdge[4 + i], &pStart, &pEnd));
        ASSERT_NE(nullptr, pStart);
        ASSERT_NE(nullptr, pEnd);
        AX_ELEMENT* pNextStart = nullptr;
        ASSERT_EQ(0, ax_GetEdgeStartVertex(zBox.vEdge[4 + (i + 1) % 4], &pNextStart));
        EXPECT_EQ(pEnd, pNextStart) << "joint after edge " << 5 + i;
        double ad[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(pStart, ad));
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(adCorner[i][k], ad[k]);
        EXPECT_GE(BrepIdOf(pStart), 9);
        EXPECT_LE(BrepIdOf(pStart), 12);
    }
    EXPECT_EQ(12, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
}

// Two consecutive edges whose ends miss each other by a small gap (no
// shared vertex) are decided by the gap and joined by one vertex.
TEST_F(UvcConnectionTest, SmallGapIsJoinedByOneVertex)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* b2 = zBuilder.AddVertex({1, 1e-4, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({1, 1, 0});
    AX_ELEMENT* pAB = zBuilder.AddLineEdge(a, b);
    AX_ELEMENT* pBC = zBuilder.AddLineEdge(c, b2);  // runs against the loop
    AX_ELEMENT* pCA = zBuilder.AddLineEdge(c, a);
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(nullptr, {{pAB, 1}, {pBC, -1}, {pCA, 1}});
    DropVertices(pAB);
    DropVertices(pBC);
    DropVertices(pCA);
    ClearFlags(pFace);
    int32_t lMax = 100;
    ASSERT_EQ(0, ax_CompleteUvcConnectionInFace2(pFace, &lMax));
    EXPECT_EQ(103, lMax);
    EXPECT_EQ(std::vector<int>({1, -1, 1}), FlagsOf(pFace));
    AX_ELEMENT* pEndAB = nullptr;
    AX_ELEMENT* pEndBC = nullptr;
    ASSERT_EQ(0, ax_GetEdgeEndVertex(pAB, &pEndAB));
    ASSERT_EQ(0, ax_GetEdgeEndVertex(pBC, &pEndBC));
    ASSERT_NE(nullptr, pEndAB);
    EXPECT_EQ(pEndAB, pEndBC);
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
}

TEST_F(UvcConnectionTest, OneUvcLoopAndBadArguments)
{
    EXPECT_EQ(1, ax_CompleteUvcConnectionInFace2(nullptr, nullptr));
    EXPECT_EQ(11, ax_CheckUvcDirectionSimple(nullptr));
    EXPECT_EQ(0, ax_CompleteUvcConnectionInFace(m_zCube.vFace[0]));
}

// Undecided UV curves on an open surface run along their edges; a loop
// with nothing undecided is left alone.
TEST_F(UvcConnectionTest, JudgementOnAnOpenSurface)
{
    double adTol[3] = {1e-4, 1e-12, 1e-3};
    AX_ELEMENT* pLoop = BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).front();
    const std::vector<int> vBefore = FlagsOf(m_zCube.vFace[0]);
    EXPECT_EQ(0, ax_JudgeUvcDirection(adTol, pLoop));
    EXPECT_EQ(vBefore, FlagsOf(m_zCube.vFace[0]));
    ClearFlags(m_zCube.vFace[0]);
    EXPECT_EQ(0, ax_JudgeUvcDirection(adTol, pLoop));
    EXPECT_EQ(std::vector<int>(4, 1), FlagsOf(m_zCube.vFace[0]));
}

// Edges shorter than the fitting tolerance (0.001) go, their vertices
// merged; longer ones stay.
struct ShortEdgeCase {
    const char* acName;
    double dLength;
    int nEdgeAfter;
};

class ShortEdgeTest : public BrepBodyFixture, public ::testing::WithParamInterface<ShortEdgeCase> {};

TEST_P(ShortEdgeTest, RemovedBelowTheFittingTolerance)
{
    const ShortEdgeCase& z = GetParam();
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({1, 1, 0});
    AX_ELEMENT* d = zBuilder.AddVertex({0, 1, 0});
    AX_ELEMENT* e = zBuilder.AddVertex({0, z.dLength, 0});
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(
        nullptr, {{zBuilder.AddLineEdge(a, b), 1}, {zBuilder.AddLineEdge(b, c), 1}, {zBuilder.AddLineEdge(c, d), 1},
                  {zBuilder.AddLineEdge(d, e), 1}, {zBuilder.AddLineEdge(e, a), 1}});
    ASSERT_EQ(0, ax_RemoveVeryShortEdgeInFace(pFace));
    EXPECT_EQ(z.nEdgeAfter, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(z.nEdgeAfter, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(static_cast<size_t>(z.nEdgeAfter), FlagsOf(pFace).size());
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortEdgeTest,
                         ::testing::Values(ShortEdgeCase{"Shorter", 0.0005, 4}, ShortEdgeCase{"Longer", 0.002, 5}),
                         [](const ::testing::TestParamInfo<ShortEdgeCase>& info) {
                             return std::string(info.param.acName);
                         });

// An inner loop of two edges shorter than the fitting tolerance goes as a
// whole: the first removal merges its vertices, the second empties the
// loop, which goes with it; the walk passes over what has gone and the
// face keeps its outer loop.
TEST_F(ShortEdgeTest, TinyInnerLoopGoesAsAWhole)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({1, 1, 0});
    AX_ELEMENT* d = zBuilder.AddVertex({0, 1, 0});
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(
        nullptr, {{zBuilder.AddLineEdge(a, b), 1}, {zBuilder.AddLineEdge(b, c), 1}, {zBuilder.AddLineEdge(c, d), 1},
                  {zBuilder.AddLineEdge(d, a), 1}});
    AX_ELEMENT* f = zBuilder.AddVertex({0.5, 0.5, 0});
    AX_ELEMENT* g = zBuilder.AddVertex({0.5005, 0.5, 0});
    zBuilder.AddLoop(pFace, {{zBuilder.AddLineEdge(f, g), 1}, {zBuilder.AddLineEdge(g, f), 1}}, 1);
    ASSERT_EQ(2u, BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
    ASSERT_EQ(0, ax_RemoveVeryShortEdgeInFace(pFace));
    EXPECT_EQ(1u, BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
    EXPECT_EQ(4, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(4, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(CheckBodyTopology(pzBody, false));
}

} // namespace

namespace {

using Pt = std::array<double, 3>;

void SetLine(AX_ELEMENT* pEdge, const Pt& p, const Pt& q)
{
    const double adCpnt[8] = {p[0], p[1], p[2], 1.0, q[0], q[1], q[2], 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzLine));
    pzLine->clsflg = 0;
    EXPECT_EQ(0, ax_ReplaceEdgeGeometry(pEdge, pzLine));
    nwFreNbs(&pzLine);
}

// The curve's points at its start and end parameters.
std::array<Pt, 2> CurveEndsOf(AX_ELEMENT* pEdge)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    std::array<Pt, 2> a{};
    if (pz == nullptr)
        return a;
    const ZB_TOL zTol{1e-7, 1e-14, 1e-7};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, pz->knot[pz->mord - 1], pz, a[0].data(), nullptr, nullptr));
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, pz->knot[pz->ncpnt], pz, a[1].data(), nullptr, nullptr));
    return a;
}

Pt VertexAt(AX_ELEMENT* pEdge, int iEnd)
{
    AX_ELEMENT* pV = nullptr;
    EXPECT_EQ(0, ax_GetEdgeVertex(pEdge, iEnd, &pV));
    Pt p{};
    if (pV != nullptr) {
        EXPECT_EQ(0, ax_GetVertexGeometry(pV, p.data()));
    }
    return p;
}

void ExpectNear(const Pt& want, const Pt& got, const char* acWhat)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(want[k], got[k], 1e-6) << acWhat << " [" << k << "]";
}

// The triangle a(0,0,0) b(1,0,0) c(1,1,0) on the plane z = 0, edges ab, bc,
// ca used forwards; each edge free (the face is the body's only one). The
// curves of ab and bc are then set to the given lines while b stays.
struct FreeJointCase {
    const char* acName;
    Pt adAbStart, adAbEnd, adBcStart, adBcEnd;
    Pt adWantAbEnd, adWantBcStart;  // the curve ends at b after refinement
};

void PrintTo(const FreeJointCase& z, std::ostream* pos)
{
    *pos << z.acName;
}

class FreeEdgeRefineTest : public BrepCubeFixture, public ::testing::WithParamInterface<FreeJointCase> {};

TEST_P(FreeEdgeRefineTest, EndsAtTheJointMeet)
{
    const FreeJointCase& z = GetParam();
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({1, 1, 0});
    AX_ELEMENT* pAB = zBuilder.AddLineEdge(a, b);
    AX_ELEMENT* pBC = zBuilder.AddLineEdge(b, c);
    AX_ELEMENT* pCA = zBuilder.AddLineEdge(c, a);
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(nullptr, {{pAB, 1}, {pBC, 1}, {pCA, 1}});
    SetLine(pAB, z.adAbStart, z.adAbEnd);
    SetLine(pBC, z.adBcStart, z.adBcEnd);
    const std::array<Pt, 2> zCaBefore = CurveEndsOf(pCA);

    ASSERT_EQ(0, ax_RefineFreeEdgeInFace(pFace));

    const std::array<Pt, 2> zAB = CurveEndsOf(pAB), zBC = CurveEndsOf(pBC);
    ExpectNear(z.adAbStart, zAB[0], "ab start");
    ExpectNear(z.adWantAbEnd, zAB[1], "ab end");
    ExpectNear(z.adWantBcStart, zBC[0], "bc start");
    ExpectNear(z.adBcEnd, zBC[1], "bc end");
    ExpectNear(z.adWantAbEnd, VertexAt(pAB, 2), "ab's end vertex");
    ExpectNear(z.adWantBcStart, VertexAt(pBC, 1), "bc's start vertex");
    ExpectNear(zCaBefore[0], CurveEndsOf(pCA)[0], "ca start");
    ExpectNear(zCaBefore[1], CurveEndsOf(pCA)[1], "ca end");
    EXPECT_EQ(3, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(1u, BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
}

INSTANTIATE_TEST_SUITE_P(
    Joints, FreeEdgeRefineTest,
    ::testing::Values(
        // Clean: the curves end at b.
        FreeJointCase{"Clean", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}},
        // ab overshoots, bc starts short: both go to the crossing.
        FreeJointCase{"Crossing", {0, 0, 0}, {1.1, 0, 0}, {1, -0.1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}},
        // ab ends at the crossing already and is not touched.
        FreeJointCase{"OneAtTheCrossing", {0, 0, 0}, {1, 0, 0}, {1, -0.1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}},
        // ab's end lies off the plane, bc's on it: ab goes to bc's end.
        FreeJointCase{"OffTheSurface", {0, 0, 0}, {1, 0, 0.3}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}},
        // A gap at 45 degrees to both curves: both ends go to its middle.
        FreeJointCase{"GapAcrossBoth", {0, 0, 0}, {1, 0, 0}, {1.03, 0.03, 0}, {1, 1, 0}, {1.015, 0.015, 0},
                      {1.015, 0.015, 0}}),
    [](const ::testing::TestParamInfo<FreeJointCase>& i) { return std::string(i.param.acName); });

// Edges with two UV curves (all of a closed cube's) are never refined, even
// where their curves miss the vertex.
TEST_F(UvcConnectionTest, SharedEdgesAreLeftAlone)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    AX_ELEMENT* pLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP).front();
    AX_ELEMENT* pUvc = BrepListOf(pLoop, AX_LIST_LOOP_UVC).front();
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
    const std::array<Pt, 2> zBefore = CurveEndsOf(pEdge);
    Pt adLong = zBefore[1];
    for (int k = 0; k < 3; ++k)
        adLong[k] += 0.1 * (zBefore[1][k] - zBefore[0][k]);
    SetLine(pEdge, zBefore[0], adLong);
    EXPECT_EQ(0, ax_RefineFreeEdgeInFace2(pFace, 1));
    ExpectNear(adLong, CurveEndsOf(pEdge)[1], "shared edge end");
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    EXPECT_EQ(1, ax_RefineFreeEdgeInFace(nullptr));
}

// A sphere rebuilt the way the loop topology of a body is rebuilt: every
// flag cleared and, from nothing, every vertex use deleted, then each face's
// loops completed with one vertex counter. The whole sphere is one face on
// its seam (used twice) with a degenerate edge at each pole; divided along
// a meridian it is two faces, each with its own pole edges. The pole edges
// have no direction in space, so their flags come from their UV curves, and
// each begins and ends at its one pole vertex: the flags as made, two
// vertices and loops that close in UV come back.
struct PoleCase {
    const char* acName;
    bool bDivided;
    bool bFromNothing;  // the vertex uses deleted too
};

class SphereLoopRebuildTest : public BrepBodyFixture, public ::testing::WithParamInterface<PoleCase> {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
        m_pzBody = NewBody();
        BrepBodyBuilder b(m_pzBody);
        vuq::KelBrepFactory f;
        AX_ELEMENT* pzShell = f.CreateShell(b.AddVolume(), nullptr);
        geotest::SurfacePtr pzSphere = bftest::Sphere(1.0);
        AX_ELEMENT* pzTSur = f.CreateTSurfaceWithPrototype(pzSphere.get(), nullptr, nullptr);
        AX_ELEMENT* pzFace = nullptr;
        ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pzTSur, &pzFace));
        ASSERT_EQ(0, ax_addtfc(pzFace, pzShell, 1, nullptr));
        if (GetParam().bDivided) {
            int nDivided = 0;
            AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
            ASSERT_EQ(0, ax_DivideFaceAsClosedSurface(pzFace, 0, 0, 1, 0, &nDivided, apzFace));
            ASSERT_NE(0, nDivided);
        }
    }

    // Each UV curve's end in the loop's order meets the next one's start.
    static ::testing::AssertionResult ClosedInUv(AX_ELEMENT* pzLoop)
    {
        std::vector<std::array<Pt, 2>> vEnds;
        for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = 0, iFlag = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
                ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
                return ::testing::AssertionFailure() << "a UV curve without 2D geometry";
            const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
            std::array<Pt, 2> z{};
            const ZB_TOL zTol{1e-7, 1e-14, 1e-7};
            EXPECT_EQ(0, nwGtPtVc(&zTol, 0, iFlag == -1 ? t1 : t0, pz2D, z[0].data(), nullptr, nullptr));
            EXPECT_EQ(0, nwGtPtVc(&zTol, 0, iFlag == -1 ? t0 : t1, pz2D, z[1].data(), nullptr, nullptr));
            vEnds.push_back(z);
        }
        for (size_t i = 0; i < vEnds.size(); ++i) {
            const Pt& a = vEnds[i][1];
            const Pt& b = vEnds[(i + 1) % vEnds.size()][0];
            if (std::hypot(a[0] - b[0], a[1] - b[1]) > 1e-9)
                return ::testing::AssertionFailure() << "open in UV after UV curve " << i;
        }
        return ::testing::AssertionSuccess();
    }

    void ExpectAsMade(const std::vector<std::vector<int>>& vvFlag)
    {
        const std::vector<AX_ELEMENT*> vzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        ASSERT_EQ(vvFlag.size(), vzFace.size());
        for (size_t i = 0; i < vzFace.size(); ++i)
            EXPECT_EQ(vvFlag[i], FlagsOf(vzFace[i])) << "face " << i;
        for (AX_ELEMENT* pzLoop : BrepListOf(m_pzBody, AX_LIST_BODY_LOOP))
            EXPECT_TRUE(ClosedInUv(pzLoop));
        EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
    }

    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzBody = nullptr;
};

TEST_P(SphereLoopRebuildTest, RebuiltLoopsKeepThePoles)
{
    std::vector<std::vector<int>> vvFlag;
    for (AX_ELEMENT* pzFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
        vvFlag.push_back(FlagsOf(pzFace));
    ASSERT_EQ(GetParam().bDivided ? 2u : 1u, vvFlag.size());
    {
        SCOPED_TRACE("as made");
        ExpectAsMade(vvFlag);
    }
    if (GetParam().bFromNothing)
        for (AX_ELEMENT* pzEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            for (bool bStart : {true, false}) {
                AX_ELEMENT* pzVxe = nullptr;
                ASSERT_EQ(0, bStart ? ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) : ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe));
                if (pzVxe != nullptr) {
                    ASSERT_EQ(0, ax_dlvxeg2(&pzVxe, 1));
                }
            }
    for (AX_ELEMENT* pzFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
        ClearFlags(pzFace);
    int32_t lMax = -1;
    for (AX_ELEMENT* pzFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
        ASSERT_EQ(0, ax_CompleteUvcConnectionInFace2(pzFace, &lMax));
    SCOPED_TRACE("rebuilt");
    ExpectAsMade(vvFlag);
}

INSTANTIATE_TEST_SUITE_P(Spheres, SphereLoopRebuildTest,
                         ::testing::Values(PoleCase{"WholeFromNothing", false, true},
                                           PoleCase{"WholeFlagsOnly", false, false},
                                           PoleCase{"DividedFromNothing", true, true},
                                           PoleCase{"DividedFlagsOnly", true, false}),
                         [](const ::testing::TestParamInfo<PoleCase>& i) { return std::string(i.param.acName); });

} // namespace
