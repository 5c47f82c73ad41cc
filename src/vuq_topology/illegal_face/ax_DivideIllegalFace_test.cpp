// Cutting a loop at a split vertex: finding the vertex, whether a run of UV
// curves would wrap its surface, and the outer/inner classification of two
// new loops on hand-made plane faces (x = 10 u, y = 10 v).
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "mox_assembly/KxmBody.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "nurbs/zb/zb_record.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using looptest::Polygon;
using looptest::Rect;

class NewLoopTest : public looptest::LoopFaceFixture {
protected:
    NF_SURFACE* Surface()
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        return pz;
    }
    struct Verdict {
        int bOk, aiRev[2], aiType[2];
    };
    Verdict Evaluate(int iMode)
    {
        Verdict z{-1, {-1, -1}, {9, 9}};
        AX_ELEMENT* ap[2] = {m_vLoop.at(0), m_vLoop.at(1)};
        EXPECT_EQ(0, ax_EvaluateNewLoops(ap, iMode, m_pFace, &z.bOk, z.aiRev));
        z.aiType[0] = TypeOf(ap[0]);
        z.aiType[1] = TypeOf(ap[1]);
        return z;
    }
};

// A run whose split-vertex images lie 0.9 apart in u is cut at their mean
// u; a run that comes back to its start, or one whose ends lie closer than
// the ratio while it goes a long way round, does not wrap.
TEST_F(NewLoopTest, WrappingRunIsRefused)
{
    NewPlaneFace({Rect(0, 0, 9, 1)}, false);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    int bWraps = -1, iDir = -1;
    double dParam = -1.0;
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, Surface(), vUvc[0], vUvc[0], &bWraps, &iDir, &dParam));
    EXPECT_EQ(1, bWraps);
    EXPECT_EQ(0, iDir);
    EXPECT_NEAR(0.45, dParam, 1e-9);

    // The whole loop: both images at the same point.
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, Surface(), vUvc[0], vUvc[3], &bWraps, &iDir, &dParam));
    EXPECT_EQ(0, bWraps);
    EXPECT_EQ(1, ax_ValidateUvc4CreatingNewLoop(0.75, Surface(), vUvc[0], vUvc[0], nullptr, &iDir, &dParam));

    // From (0.1, 0) up, across and down to (0, 0): 0.1 apart, 1.1 long.
    NewPlaneFace({Rect(0, 0, 1, 5)}, false);
    const std::vector<AX_ELEMENT*> vTall = UvcsOf(m_vLoop[0]);
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, Surface(), vTall[1], vTall[3], &bWraps, &iDir, &dParam));
    EXPECT_EQ(0, bWraps);
}

// Around a cylinder: the bottom circle runs from angle 0 back to 2 pi, so a
// loop made of it alone would wrap; it is cut at half the angle.
TEST_F(NewLoopTest, RunAroundCylinderWraps)
{
    NewCylinderFace(1.0, 2.0);
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    NF_SURFACE* pz = Surface();
    const double u0 = pz->uknot[pz->uord - 1], u1 = pz->uknot[pz->ucpnt];
    int bWraps = -1, iDir = -1;
    double dParam = -1.0;
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, pz, vUvc[0], vUvc[0], &bWraps, &iDir, &dParam));
    EXPECT_EQ(1, bWraps);
    EXPECT_EQ(0, iDir);
    EXPECT_NEAR(0.5 * (u0 + u1), dParam, 1e-6 * (u1 - u0));
    // Once round the whole loop: back at the start.
    ASSERT_EQ(0, ax_ValidateUvc4CreatingNewLoop(0.75, pz, vUvc[0], vUvc[3], &bWraps, &iDir, &dParam));
    EXPECT_EQ(0, bWraps);
}

struct EvalCase {
    const char* acName;
    std::vector<Polygon> vLoop;
    int iMode;
    int bOk;
    int aiRev[2];
    int aiType[2];
};

class NewLoopEvalTest : public NewLoopTest, public ::testing::WithParamInterface<EvalCase> {};

TEST_P(NewLoopEvalTest, Classified)
{
    const EvalCase& c = GetParam();
    NewPlaneFace(c.vLoop, true);
    const Verdict z = Evaluate(c.iMode);
    EXPECT_EQ(c.bOk, z.bOk);
    if (c.bOk == 0)
        return;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(c.aiRev[i], z.aiRev[i]) << i;
        EXPECT_EQ(c.aiType[i], z.aiType[i]) << i;
        EXPECT_EQ(c.aiRev[i], ax_IsReversedLoopInDividingSelfInt(m_vLoop[static_cast<size_t>(i)])) << i;
        if (c.aiType[i] == 0) {
            EXPECT_GT(Area(m_vLoop[static_cast<size_t>(i)]), 0.0) << i;  // outer loops run counter-clockwise
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lobes, NewLoopEvalTest,
    ::testing::Values(
        // Two counter-clockwise lobes side by side: both outer, nothing reversed.
        EvalCase{"TwoLobes", {Rect(0, 0, 2, 2), Rect(3, 0, 5, 2)}, 0, 1, {0, 0}, {0, 0}},
        // A clockwise lobe of an outer loop is reversed and marked.
        EvalCase{"ClockwiseLobe", {Rect(0, 0, 2, 2), Rect(3, 0, 5, 2, true)}, 0, 1, {0, 1}, {0, 0}},
        // Lobes of an outer loop must not nest.
        EvalCase{"NestedOuterLobes", {Rect(0, 0, 5, 5), Rect(1, 1, 2, 2, true)}, 0, 0, {0, 0}, {9, 9}},
        // Lobes of an inner loop: the one inside the other becomes the
        // outer loop of a new face (reversed when clockwise), the other stays inner.
        EvalCase{"InnerLobeInside", {Rect(1, 1, 2, 2), Rect(0, 0, 5, 5, true)}, 1, 1, {0, 0}, {0, 1}},
        EvalCase{"ClockwiseInnerLobeInside", {Rect(1, 1, 2, 2, true), Rect(0, 0, 5, 5, true)}, 1, 1, {1, 0},
                 {0, 1}},
        EvalCase{"OuterLobeAround", {Rect(0, 0, 5, 5, true), Rect(1, 1, 2, 2)}, 1, 1, {0, 0}, {1, 0}},
        // Apart, both clockwise: no lobe can be outer.
        EvalCase{"BothClockwiseApart", {Rect(0, 0, 2, 2, true), Rect(3, 0, 5, 2, true)}, 1, 0, {0, 0}, {9, 9}}),
    [](const auto& i) { return std::string(i.param.acName); });

TEST_F(NewLoopTest, BadInputRefused)
{
    NewPlaneFace({Rect(0, 0, 2, 2), Rect(3, 0, 5, 2)}, true);
    AX_ELEMENT* ap[2] = {m_vLoop[0], m_vLoop[1]};
    int bOk = -1, aiRev[2] = {-1, -1};
    EXPECT_EQ(1, ax_EvaluateNewLoops(ap, 0, m_pFace, nullptr, aiRev));
    EXPECT_EQ(6, ax_EvaluateNewLoops(ap, 2, m_pFace, &bOk, aiRev));
    EXPECT_EQ(0, ax_IsReversedLoopInDividingSelfInt(m_vLoop[0]));
}

// A figure eight on the plane: two counter-clockwise triangles that touch
// at vertex 0 = (5, 5) only; edges 0-2 the left lobe, 3-5 the right one.
class SplitVertexScanTest : public NewLoopTest {
protected:
    void NewFigureEight()
    {
        using uvtest::Line;
        const std::vector<uvtest::P3> v = {{5, 5, 0}, {1, 9, 0}, {1, 1, 0}, {9, 1, 0}, {9, 9, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        const int aiEnd[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}};
        std::vector<uvtest::EdgeUse> vUse;
        for (int i = 0; i < 6; ++i) {
            vEdge.push_back({aiEnd[i][0], aiEnd[i][1], Line(v[aiEnd[i][0]], v[aiEnd[i][1]])});
            vUse.push_back({i, 1});
        }
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), v, vEdge, {vUse});
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
    }
    static AX_ELEMENT* EdgeOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &p));
        return p;
    }
    static AX_ELEMENT* StartOfUse(AX_ELEMENT* pUvc, bool bLoopStart)
    {
        int iDir = 0;
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
        AX_ELEMENT* p = nullptr;
        const bool bEdgeStart = (iDir == 1) == bLoopStart;
        EXPECT_EQ(0, bEdgeStart ? ax_GetEdgeStartVertex(EdgeOf(pUvc), &p) : ax_GetEdgeEndVertex(EdgeOf(pUvc), &p));
        return p;
    }
    // The edges of a loop in order, and whether each UV curve ends where
    // the next one starts.
    std::vector<AX_ELEMENT*> EdgesOfClosedLoop(AX_ELEMENT* pLoop)
    {
        const std::vector<AX_ELEMENT*> v = UvcsOf(pLoop);
        std::vector<AX_ELEMENT*> vEdge;
        for (size_t i = 0; i < v.size(); ++i) {
            vEdge.push_back(EdgeOf(v[i]));
            EXPECT_EQ(StartOfUse(v[i], false), StartOfUse(v[(i + 1) % v.size()], true)) << "after uv curve " << i;
            EXPECT_NE(nullptr, Curve2DOf(v[i])) << i;
        }
        return vEdge;
    }
};

// The loop passes vertex 0 between edges 5 and 0 and again between 2 and
// 3: the two lobes become two new loops of no face, each closed and with
// its UV curves; the given loop keeps its six UV curves.
TEST_F(SplitVertexScanTest, FigureEightIsCutIntoItsLobes)
{
    NewFigureEight();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    int bFound = -1;
    AX_ELEMENT *pOuterPrev = nullptr, *pOuter = nullptr, *pInnerPrev = nullptr, *pInner = nullptr;
    ASSERT_EQ(0, ax_CheckSplitVertex(m_vLoop[0], vUvc[0], vUvc[5], &bFound, &pOuterPrev, &pOuter, &pInnerPrev,
                                     &pInner));
    ASSERT_EQ(1, bFound);
    EXPECT_EQ(vUvc[5], pOuterPrev);
    EXPECT_EQ(vUvc[0], pOuter);
    EXPECT_EQ(vUvc[2], pInnerPrev);
    EXPECT_EQ(vUvc[3], pInner);

    int bDivided = -1;
    AX_ELEMENT *pFirst = nullptr, *pSecond = nullptr;
    ASSERT_EQ(0, ax_DivideLoopAtSplitVertexInto2(m_vLoop[0], &bDivided, &pFirst, &pSecond));
    ASSERT_EQ(1, bDivided);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vEdge[0], m_vEdge[1], m_vEdge[2]}), EdgesOfClosedLoop(pFirst));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vEdge[3], m_vEdge[4], m_vEdge[5]}), EdgesOfClosedLoop(pSecond));
    for (AX_ELEMENT* pLoop : {pFirst, pSecond}) {
        AX_ELEMENT* pFace = m_pFace;
        ASSERT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
        EXPECT_EQ(nullptr, pFace);
        EXPECT_NEAR(0.32, Area(pLoop), 1e-6);  // twice a lobe's UV area, counter-clockwise
    }
    EXPECT_EQ(6u, UvcsOf(m_vLoop[0]).size());
}

// With switch 196 USE_UV3D_IN_HEALING on, a copied UV curve takes the
// UV-3D curve of its source when the source has one, and none otherwise:
// edge 0 has its image computed, edge 1 none.
TEST_F(SplitVertexScanTest, DividedLoopCopiesOnlyTheImagesThereAre)
{
    NewFigureEight();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    ASSERT_EQ(0, ax_PrepareUV3D(vUvc[0]));
    const vuq::KevAutoRestoreSwitch zKeep(AX_SW_USE_UV3D_IN_HEALING);
    ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 1);
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_CreateDividedLoop(vUvc[0], vUvc[1], &pLoop));
    const std::vector<AX_ELEMENT*> vCopy = UvcsOf(pLoop);
    ASSERT_EQ(2u, vCopy.size());
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        NW_CURVE* apzImage[2] = {nullptr, nullptr};
        for (int k = 0; k < 2; ++k) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(k == 0 ? vUvc[i] : vCopy[i], &iStatus, &pz2D, &apzImage[k]));
        }
        EXPECT_EQ(i == 0, apzImage[0] != nullptr);
        ASSERT_EQ(apzImage[0] != nullptr, apzImage[1] != nullptr);
        if (apzImage[0] != nullptr) {
            int32_t nComponent = 0;
            ASSERT_EQ(0, nwCalCmpCtp(apzImage[0]->dim, apzImage[0]->ratflg, &nComponent));
            ASSERT_EQ(apzImage[0]->ncpnt, apzImage[1]->ncpnt);
            const std::vector<double> vd0(apzImage[0]->cpnt, apzImage[0]->cpnt + nComponent * apzImage[0]->ncpnt);
            const std::vector<double> vd1(apzImage[1]->cpnt, apzImage[1]->cpnt + nComponent * apzImage[1]->ncpnt);
            EXPECT_EQ(vd0, vd1);
        }
    }
}

// No split vertex: a loop that passes each vertex once, a figure eight
// whose vertex is excluded, and a cylinder face whose loop meets its
// vertices from both sides of the seam.
TEST_F(SplitVertexScanTest, NoSplitVertex)
{
    NewPlaneFace({Rect(0, 0, 5, 5)}, false);
    std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    int bFound = -1;
    AX_ELEMENT* pOuter = nullptr;
    ASSERT_EQ(0, ax_CheckSplitVertex(m_vLoop[0], vUvc[0], vUvc[3], &bFound, nullptr, &pOuter, nullptr, nullptr));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(nullptr, pOuter);
    int bDivided = -1;
    AX_ELEMENT *pFirst = nullptr, *pSecond = nullptr;
    ASSERT_EQ(0, ax_DivideLoopAtSplitVertexInto2(m_vLoop[0], &bDivided, &pFirst, &pSecond));
    EXPECT_EQ(0, bDivided);
    EXPECT_EQ(nullptr, pFirst);

    NewFigureEight();
    vUvc = UvcsOf(m_vLoop[0]);
    AX_ELEMENT* apExcluded[1] = {StartOfUse(vUvc[0], true)};
    ASSERT_EQ(0, ax_CheckSplitVertex(m_vLoop[0], vUvc[0], vUvc[5], 1, apExcluded, &bFound, nullptr, nullptr, nullptr,
                                     nullptr));
    EXPECT_EQ(0, bFound);

    NewCylinderFace(1.0, 2.0);
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    vUvc = UvcsOf(m_vLoop[0]);
    ASSERT_EQ(0, ax_CheckSplitVertex(m_vLoop[0], vUvc[0], vUvc[3], &bFound, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ax_DivideLoopAtSplitVertexInto2(m_vLoop[0], &bDivided, &pFirst, &pSecond));
    EXPECT_EQ(0, bDivided);
}

TEST_F(SplitVertexScanTest, BadInputRefused)
{
    NewFigureEight();
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    EXPECT_EQ(1, ax_CheckSplitVertex(m_vLoop[0], vUvc[0], vUvc[5], nullptr, nullptr, nullptr, nullptr, nullptr));
    int bDivided = -1;
    AX_ELEMENT* p = nullptr;
    EXPECT_EQ(1, ax_DivideLoopAtSplitVertexInto2(m_vLoop[0], &bDivided, &p, nullptr));
    EXPECT_EQ(1, ax_CreateDividedLoop(vUvc[0], vUvc[1], nullptr));
    EXPECT_EQ(6u, UvcsOf(m_vLoop[0]).size());
}

// A square whose outer loop runs in at (5, 0) round a clockwise triangular
// notch (5, 0) (4, 3) (6, 3) and out again: the loop touches itself there
// and the notch cannot be a face of its own, so the face is cut at
// constant u through the vertex.
class SelfTouchBreakTest : public SplitVertexScanTest {
protected:
    void NewNotchedSquare()
    {
        const std::vector<uvtest::P3> v = {{5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0},
                                           {0, 0, 0}, {4, 3, 0},  {6, 3, 0}};
        NewRings(v, {{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 5}, {5, 6}, {6, 0}}});
    }
    // A clockwise triangle (0, 0) (2, 3) (3, 2) inside the square, touching
    // its corner (0, 0).
    void NewCornerLobe()
    {
        const std::vector<uvtest::P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {2, 3, 0}, {3, 2, 0}};
        NewRings(v, {{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 0}}});
    }
    // Two counter-clockwise lobes meeting at (5, 5).
    void NewTwoLobes()
    {
        const std::vector<uvtest::P3> v = {{5, 5, 0}, {1, 9, 0}, {1, 1, 0}, {9, 1, 0}, {9, 9, 0}};
        NewRings(v, {{{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}}});
    }
    // A square around two clockwise holes that touch at (5, 5): one inner
    // loop passing the vertex twice.
    void NewTouchingHoles()
    {
        const std::vector<uvtest::P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0},
                                           {2, 3, 0}, {2, 7, 0},  {8, 7, 0},   {8, 3, 0}};
        NewRings(v, {{{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {{4, 5}, {5, 6}, {6, 4}, {4, 7}, {7, 8}, {8, 4}}});
    }
    void NewRings(const std::vector<uvtest::P3>& v, const std::vector<std::vector<std::array<int, 2>>>& vvEnd)
    {
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<std::vector<uvtest::EdgeUse>> vUse;
        for (const auto& vEnd : vvEnd) {
            vUse.emplace_back();
            for (const auto& a : vEnd) {
                vUse.back().push_back({static_cast<int>(vEdge.size()), 1});
                vEdge.push_back({a[0], a[1], uvtest::Line(v[static_cast<size_t>(a[0])], v[static_cast<size_t>(a[1])])});
            }
        }
        // The side tests of the cut need a UV tolerance above 0.
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 1, 1e-9));
        m_pzBody = NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), v, vEdge, vUse);
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
    }
    axtest::BrepArchiveBytes Archive()
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(m_pzBody, &pzKxmBody));
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
    }
    struct Outcome {
        int iRc = -9, iStatus = -9, bDivided = -9, nFace = -9, bNotBroken = -9;
        std::vector<AX_ELEMENT*> vFace;
        AX_ELEMENT* pzHolder = nullptr;
    };
    // The split vertex of the face's loop and the break there.
    Outcome Break(AX_ELEMENT* pzFace)
    {
        Outcome z;
        AX_ELEMENT* pzLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0);
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pzLoop);
        int bFound = 0;
        AX_ELEMENT *pOuterPrev = nullptr, *pOuter = nullptr, *pInnerPrev = nullptr, *pInner = nullptr;
        EXPECT_EQ(0, ax_CheckSplitVertex(pzLoop, vUvc.front(), vUvc.back(), &bFound, &pOuterPrev, &pOuter,
                                         &pInnerPrev, &pInner));
        EXPECT_EQ(1, bFound);
        if (!bFound)
            return z;
        AX_ELEMENT** ppFace = nullptr;
        z.pzHolder = pzFace;
        z.iRc = st_BreakFaceAtInsideLoop(&z.pzHolder, 0, pOuterPrev, pOuter, pInnerPrev, pInner, 1, &z.bDivided,
                                         &z.iStatus, &z.nFace, &ppFace, &z.bNotBroken);
        if (z.iStatus == 1) {
            for (int i = 0; i < z.nFace; ++i)
                z.vFace.push_back(ppFace[i]);
            ax_free(reinterpret_cast<void**>(&ppFace));
        }
        return z;
    }
    bool HasSplitVertex(AX_ELEMENT* pzFace)
    {
        bool b = false;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            const std::vector<AX_ELEMENT*> v = UvcsOf(pzLoop);
            int bFound = 0;
            EXPECT_EQ(0, ax_CheckSplitVertex(pzLoop, v.front(), v.back(), &bFound, nullptr, nullptr, nullptr,
                                             nullptr));
            b = b || bFound != 0;
        }
        return b;
    }
    _AX_BODY* m_pzBody = nullptr;
};

struct SplitUvcs {
    AX_ELEMENT *pOuterPrev = nullptr, *pOuter = nullptr, *pInnerPrev = nullptr, *pInner = nullptr;
};

// The cutting lines, worked by hand: the notch's runs leave the vertex
// (0.5, 0) to both sides in u, so the line is u = 0.5 through it; at the
// corner no side code splits the runs and the lines come from the middle
// of the lobe's box [0, 0.3] x [0, 0.3]; lobes that can be faces of their
// own get no line; holes touching at (0.5, 0.5), one below and one above
// it in v on each side, are cut at v = 0.5.
TEST_F(SelfTouchBreakTest, CuttingLines)
{
    struct Case {
        int iShape;  // 0 notch, 1 corner lobe, 2 two lobes, 3 touching holes
        int aiCut[2];
        double adParam[2];
    };
    const Case aCase[] = {{0, {1, 0}, {0.5, 0.0}},
                          {1, {1, 1}, {0.15, 0.15}},
                          {2, {0, 0}, {0.0, 0.0}},
                          {3, {0, 1}, {0.5, 0.5}}};
    for (size_t i = 0; i < sizeof(aCase) / sizeof(aCase[0]); ++i) {
        if (aCase[i].iShape == 0)
            NewNotchedSquare();
        else if (aCase[i].iShape == 1)
            NewCornerLobe();
        else if (aCase[i].iShape == 2)
            NewTwoLobes();
        else
            NewTouchingHoles();
        AX_ELEMENT* pzLoop = m_vLoop.back();
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pzLoop);
        SplitUvcs z;
        int bFound = 0;
        ASSERT_EQ(0, ax_CheckSplitVertex(pzLoop, vUvc.front(), vUvc.back(), &bFound, &z.pOuterPrev, &z.pOuter,
                                         &z.pInnerPrev, &z.pInner));
        ASSERT_EQ(1, bFound) << i;
        const size_t nLoop = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP).size();
        int aiCut[2] = {-1, -1};
        double adParam[2] = {-1, -1};
        ASSERT_EQ(0, st_GetDividingParamInNewMethod(Surface(), z.pOuter, z.pInnerPrev, z.pInner, z.pOuterPrev,
                                                    aCase[i].iShape == 3 ? 0 : 1, aiCut, adParam))
            << i;
        EXPECT_EQ(aCase[i].aiCut[0], aiCut[0]) << i;
        EXPECT_EQ(aCase[i].aiCut[1], aiCut[1]) << i;
        for (int k = 0; k < 2; ++k) {
            if (aiCut[k]) {
                EXPECT_NEAR(aCase[i].adParam[k], adParam[k], 1e-9) << i << " " << k;
            }
        }
        // The trial loops are gone again.
        EXPECT_EQ(nLoop, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP).size()) << i;
    }
}

// Side codes of a UV curve's box against the point (0.5, 0.5).
TEST_F(SelfTouchBreakTest, SideCodes)
{
    NewPlaneFace({Rect(5, 5, 8, 8)}, false);
    const double adUvTol[2] = {1e-6, 1e-9};
    const double adAt[2] = {0.5, 0.5};
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop[0]);
    // Bottom (0.5..0.8, 0.5), right, top, left (0.5, 0.8..0.5).
    const int aaiExpect[4][2] = {{2, 0}, {2, 2}, {2, 2}, {0, 2}};
    for (size_t i = 0; i < 4; ++i) {
        int aiSide[2] = {-1, -1};
        ASSERT_EQ(0, st_CheckUvRange(adUvTol, 0.001, adAt, v[i], aiSide));
        EXPECT_EQ(aaiExpect[i][0], aiSide[0]) << i;
        EXPECT_EQ(aaiExpect[i][1], aiSide[1]) << i;
    }
    const double adHigh[2] = {0.9, 0.9};
    int aiSide[2] = {-1, -1};
    ASSERT_EQ(0, st_CheckUvRange(adUvTol, 0.001, adHigh, v[1], aiSide));
    EXPECT_EQ(1, aiSide[0]);
    EXPECT_EQ(1, aiSide[1]);
    EXPECT_EQ(1, st_CheckUvRange(adUvTol, 0.001, adAt, v[0], nullptr));
}

// At the corner the line u = 0.15 misses every vertex and the line
// v = 0.15 then runs through the vertex the first cut made: the face is cut
// into three pieces, each loop closed with UV curves on its edges, the area
// kept.
TEST_F(SelfTouchBreakTest, CornerLobeIsCutOffTheVertex)
{
    NewCornerLobe();
    const double dArea = FaceArea(m_pFace);
    const Outcome z = Break(m_pFace);
    ASSERT_EQ(0, z.iRc);
    ASSERT_EQ(1, z.iStatus) << "not broken " << z.bNotBroken;
    EXPECT_EQ(nullptr, z.pzHolder);
    ASSERT_EQ(3, z.nFace);
    EXPECT_EQ(2, z.bDivided);
    double dSum = 0.0;
    for (AX_ELEMENT* pzFace : z.vFace) {
        ASSERT_NE(nullptr, pzFace);
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            EdgesOfClosedLoop(pzLoop);
        dSum += FaceArea(pzFace);
    }
    EXPECT_NEAR(dArea, dSum, 1e-6);
}

// The cut at u = 0.5 runs through the vertex and the notch: two pieces,
// mirror images of each other, each loop closed with UV curves on its
// edges and passing no vertex twice; together they keep the face's area.
TEST_F(SelfTouchBreakTest, NotchedSquareIsCutThroughTheVertex)
{
    NewNotchedSquare();
    const double dArea = FaceArea(m_pFace);
    ASSERT_GT(dArea, 0.0);
    const Outcome z = Break(m_pFace);
    ASSERT_EQ(0, z.iRc);
    ASSERT_EQ(1, z.iStatus) << "not broken " << z.bNotBroken;
    EXPECT_EQ(0, z.bNotBroken);
    EXPECT_EQ(nullptr, z.pzHolder);
    ASSERT_EQ(2, z.nFace);
    EXPECT_EQ(2, z.bDivided);
    double dSum = 0.0;
    for (AX_ELEMENT* pzFace : z.vFace) {
        ASSERT_NE(nullptr, pzFace);
        EXPECT_FALSE(HasSplitVertex(pzFace));
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            EdgesOfClosedLoop(pzLoop);
        const double d = FaceArea(pzFace);
        EXPECT_NEAR(0.5 * dArea, d, 1e-6);
        dSum += d;
    }
    EXPECT_NEAR(dArea, dSum, 1e-6);
}

// Left alone: lobes that can become faces of their own, and a notch that
// would need a cut while the switch forbids cutting faces here.
TEST_F(SelfTouchBreakTest, NoCutLeavesTheBodyUnchanged)
{
    NewTwoLobes();
    axtest::BrepArchiveBytes vBefore = Archive();
    Outcome z = Break(m_pFace);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(-1, z.iStatus);
    EXPECT_EQ(m_pFace, z.pzHolder);
    EXPECT_TRUE(vBefore == Archive());

    NewNotchedSquare();
    vBefore = Archive();
    int iKeep = 0;
    ax_GetSwitch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC, &iKeep);
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC, 1);
    z = Break(m_pFace);
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC, iKeep);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.iStatus);
    EXPECT_EQ(0, z.bDivided);
    EXPECT_EQ(m_pFace, z.pzHolder);
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(SelfTouchBreakTest, BadInputRefused)
{
    NewNotchedSquare();
    const axtest::BrepArchiveBytes vBefore = Archive();
    const std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop[0]);
    int iStatus = -9;
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(99, st_BreakFaceAtInsideLoop(nullptr, 0, v[7], v[0], v[4], v[5], 1, nullptr, &iStatus, nullptr,
                                           nullptr, nullptr));
    EXPECT_EQ(99, st_BreakFaceAtInsideLoop(&pzNull, 0, v[7], v[0], v[4], v[5], 1, nullptr, &iStatus, nullptr,
                                           nullptr, nullptr));
    int aiCut[2] = {0, 0};
    EXPECT_EQ(1, st_GetDividingParamInNewMethod(Surface(), v[0], v[4], v[5], v[7], 1, aiCut, nullptr));
    EXPECT_TRUE(vBefore == Archive());
}

} // namespace

// Division of a face into the lobes of its outer loop, on the two lobes
// meeting at (5, 5) with a clockwise hole placed by each case.
class SplitVertexDivisionTest : public SelfTouchBreakTest {
protected:
    // Two lobes; the hole lies in the right lobe (bInLobe) or above the
    // vertex, between the lobes.
    void NewLobesWithHole(bool bInLobe)
    {
        std::vector<uvtest::P3> v = {{5, 5, 0}, {1, 9, 0}, {1, 1, 0}, {9, 1, 0}, {9, 9, 0}};
        if (bInLobe)
            v.insert(v.end(), {{7.5, 4.5, 0}, {7.5, 5.5, 0}, {8.5, 5, 0}});
        else
            v.insert(v.end(), {{4.5, 8, 0}, {5.5, 8, 0}, {5, 7, 0}});
        NewRings(v, {{{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}}, {{5, 6}, {6, 7}, {7, 5}}});
    }
    struct Division {
        int iRc = -9, bFound = -9, bDivided = -9, nFace = -9;
        std::vector<AX_ELEMENT*> vFace;
        AX_ELEMENT* pzHolder = nullptr;
    };
    Division Divide(int bAllowBreak)
    {
        Division z;
        z.pzHolder = m_pFace;
        AX_ELEMENT** ppFace = nullptr;
        z.iRc = ax_DivideFaceAtSplitVertex(&z.pzHolder, bAllowBreak, 0, 0, nullptr, &z.bFound, &z.bDivided,
                                           &z.nFace, &ppFace);
        for (int i = 0; ppFace != nullptr && i < z.nFace; ++i)
            z.vFace.push_back(ppFace[i]);
        ax_free(reinterpret_cast<void**>(&ppFace));
        return z;
    }
    Division Repeat()
    {
        Division z;
        z.pzHolder = m_pFace;
        z.bDivided = 7;  // must be cleared
        AX_ELEMENT** ppFace = nullptr;
        z.iRc = ax_BreakOrSplitFaceToCleanSelfIntLoop(&z.pzHolder, 0, nullptr, 0, 0, 0, 1, &z.bDivided, &z.nFace,
                                                      &ppFace);
        for (int i = 0; ppFace != nullptr && i < z.nFace; ++i)
            z.vFace.push_back(ppFace[i]);
        ax_free(reinterpret_cast<void**>(&ppFace));
        return z;
    }
    static int UsesOf(AX_ELEMENT* pFace)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetFaceAllTFace(pFace, &n, nullptr));
        return n;
    }
    // Each new face has one lobe as its closed outer loop with UV curves,
    // the first the left lobe, the second the right one with the hole.
    void ExpectLobeFaces(const std::vector<AX_ELEMENT*>& vFace, int nUse)
    {
        ASSERT_EQ(2u, vFace.size());
        const std::vector<std::vector<AX_ELEMENT*>> vvEdge = {{m_vEdge[0], m_vEdge[1], m_vEdge[2]},
                                                              {m_vEdge[3], m_vEdge[4], m_vEdge[5]}};
        for (size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            int iStatus = -1;
            EXPECT_EQ(0, ax_GetFaceCreateStatus(vFace[k], &iStatus));
            EXPECT_EQ(2, iStatus);
            EXPECT_EQ(nUse, UsesOf(vFace[k]));
            const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(vFace[k], AX_LIST_FACE_LOOP);
            ASSERT_EQ(k == 0 ? 1u : 2u, vLoop.size());
            EXPECT_EQ(vvEdge[k], EdgesOfClosedLoop(vLoop[0]));
            EXPECT_EQ(0, TypeOf(vLoop[0]));
            EXPECT_NEAR(0.32, Area(vLoop[0]), 1e-6);
            if (k == 1) {
                EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vEdge[6], m_vEdge[7], m_vEdge[8]}), EdgesOfClosedLoop(vLoop[1]));
                EXPECT_GT(0.0, Area(vLoop[1]));
            }
        }
    }
};

// The figure eight with a hole in its right lobe becomes two faces, with
// and without the try to cut it first (the lobes need no cut); the face
// itself stays for the caller. The repeat driver deletes it and hands
// over the two lobe faces.
TEST_F(SplitVertexDivisionTest, FigureEightBecomesTwoFaces)
{
    for (int bAllowBreak : {0, 1}) {
        SCOPED_TRACE(bAllowBreak);
        NewLobesWithHole(true);
        const int nUse = UsesOf(m_pFace);
        const Division z = Divide(bAllowBreak);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(1, z.bFound);
        EXPECT_EQ(1, z.bDivided);
        EXPECT_EQ(2, z.nFace);
        EXPECT_EQ(m_pFace, z.pzHolder);
        ExpectLobeFaces(z.vFace, nUse);
        EXPECT_EQ(2u, axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).size());
    }

    NewLobesWithHole(true);
    const int nUse = UsesOf(m_pFace);
    int32_t iId = -1;
    ASSERT_EQ(0, ax_getidx(m_pFace, &iId));
    const Division z = Repeat();
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bDivided);
    EXPECT_EQ(nullptr, z.pzHolder);
    ExpectLobeFaces(z.vFace, nUse);
    AX_ELEMENT* pGone = nullptr;
    EXPECT_TRUE(ax_cmoxid(iId, &pGone) != 0 || pGone == nullptr);
    for (AX_ELEMENT* pFace : z.vFace)
        EXPECT_FALSE(HasSplitVertex(pFace));
}

// A hole above the vertex lies in neither lobe: dividing would lose it,
// so the division is refused and the body is left as it was.
TEST_F(SplitVertexDivisionTest, HoleInNeitherLobeIsRefused)
{
    NewLobesWithHole(false);
    const axtest::BrepArchiveBytes vBefore = Archive();
    const Division z = Divide(0);
    EXPECT_EQ(-2, z.iRc);
    EXPECT_EQ(1, z.bFound);
    EXPECT_EQ(0, z.bDivided);
    EXPECT_EQ(0, z.nFace);
    EXPECT_TRUE(z.vFace.empty());
    EXPECT_EQ(m_pFace, z.pzHolder);
    EXPECT_TRUE(vBefore == Archive());
}

// A face without a split vertex is left alone by both forms; the repeat
// driver clears the divided flag it was given.
TEST_F(SplitVertexDivisionTest, CleanFaceIsLeftAlone)
{
    const std::vector<uvtest::P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    NewRings(v, {{{0, 1}, {1, 2}, {2, 3}, {3, 0}}});
    const axtest::BrepArchiveBytes vBefore = Archive();
    Division z = Divide(1);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bFound);
    EXPECT_EQ(0, z.bDivided);
    EXPECT_EQ(0, z.nFace);
    EXPECT_EQ(m_pFace, z.pzHolder);
    z = Repeat();
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(0, z.bDivided);
    EXPECT_EQ(0, z.nFace);
    EXPECT_EQ(m_pFace, z.pzHolder);
    EXPECT_TRUE(vBefore == Archive());

    AX_ELEMENT* pHolder = m_pFace;
    int n = 0;
    EXPECT_EQ(1, ax_DivideFaceAtSplitVertex(&pHolder, 0, 0, 0, nullptr, nullptr, nullptr, &n, nullptr));
    EXPECT_EQ(m_pFace, pHolder);
}

// Three counter-clockwise lobes in a chain, touching at (4, 5) and (6, 5):
// the repeat driver divides twice, deletes the face and the intermediate
// one, and hands over three faces without split vertices whose lobe
// areas add up to the face's.
TEST_F(SplitVertexDivisionTest, ChainOfThreeLobesIsDividedTwice)
{
    const std::vector<uvtest::P3> v = {{4, 5, 0}, {1, 8, 0}, {1, 2, 0}, {5, 3, 0},
                                       {6, 5, 0}, {9, 2, 0}, {9, 8, 0}, {5, 7, 0}};
    NewRings(v, {{{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 4}, {4, 7}, {7, 0}}});
    const double dArea = Area(m_vLoop[0]);
    const Division z = Repeat();
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bDivided);
    EXPECT_EQ(nullptr, z.pzHolder);
    ASSERT_EQ(3, z.nFace);
    double dSum = 0.0;
    std::vector<size_t> vSize;
    for (AX_ELEMENT* pFace : z.vFace) {
        EXPECT_FALSE(HasSplitVertex(pFace));
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        vSize.push_back(EdgesOfClosedLoop(vLoop[0]).size());
        EXPECT_LT(0.0, Area(vLoop[0]));
        dSum += Area(vLoop[0]);
    }
    EXPECT_NEAR(dArea, dSum, 1e-9);
    std::sort(vSize.begin(), vSize.end());
    EXPECT_EQ((std::vector<size_t>{3, 3, 4}), vSize);
    std::vector<AX_ELEMENT*> vLeft = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE);
    std::vector<AX_ELEMENT*> vGot = z.vFace;
    std::sort(vLeft.begin(), vLeft.end());
    std::sort(vGot.begin(), vGot.end());
    EXPECT_EQ(vGot, vLeft);
}
