// Short edges: the threshold and its tolerances, the vertex-surface gap
// test, the choice of the vertex to keep, and the removal on a box whose
// corner is drawn out into a short edge, on a prism with a tiny chamfer and
// on chains of wire edges.
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"

#include "vuq_topology/illegal_face/ax_IsSliverFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_geometry/check/ax_gtcvep.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepEdgeUse;
using axtest::BrepIdOf;
using axtest::BrepListOf;
using axtest::BrepPoint3;

// A closed solid of planar faces given as vertex cycles, counter-clockwise
// about the outward normal; each edge is made once, running the way its
// first face meets it. Vertex i has id i + 1.
struct Solid {
    std::vector<AX_ELEMENT*> vVertex;
    std::map<std::pair<int, int>, AX_ELEMENT*> mEdge;
    std::vector<AX_ELEMENT*> vFace;
    AX_ELEMENT* Edge(int a, int b) const { return mEdge.at({std::min(a, b), std::max(a, b)}); }
};

Solid AddSolid(BrepBodyBuilder& zBuilder, const std::vector<BrepPoint3>& vPoint,
               const std::vector<std::vector<int>>& vvFace)
{
    Solid z;
    for (const BrepPoint3& p : vPoint)
        z.vVertex.push_back(zBuilder.AddVertex(p));
    AX_ELEMENT* pShell = zBuilder.AddShell(zBuilder.AddVolume());
    for (const std::vector<int>& vCycle : vvFace) {
        std::vector<BrepEdgeUse> vUse;
        for (size_t k = 0; k < vCycle.size(); ++k) {
            const int a = vCycle[k], b = vCycle[(k + 1) % vCycle.size()];
            const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
            auto it = z.mEdge.find(key);
            if (it == z.mEdge.end())
                it = z.mEdge.emplace(key, zBuilder.AddLineEdge(z.vVertex[a], z.vVertex[b])).first;
            vUse.push_back({it->second, BrepBodyBuilder::StartOf(it->second) == z.vVertex[a] ? 1 : -1});
        }
        z.vFace.push_back(zBuilder.AddPlanarFace(pShell, vUse));
    }
    return z;
}

// The box [0, 10]^3 whose corner (10, 10, 10) (vertex 6) is drawn out along
// its vertical edge into the edge from vertex 8 at (10, 10, 10 - e) up to
// it; the vertical edge from (10, 10, 0) (vertex 2) ends at vertex 8. Each
// five-sided face starts at a corner whose two sides span it, so that its
// plane's parameter square covers it.
enum : int { CORNER_LOW = 8, CORNER_HIGH = 6, CORNER_FOOT = 2 };
Solid AddCornerBox(BrepBodyBuilder& zBuilder, double e)
{
    return AddSolid(zBuilder,
                    {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10},
                     {0, 10, 10}, {10, 10, 10 - e}},
                    {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 8, 6, 5}, {3, 7, 6, 8, 2}, {3, 0, 4, 7}});
}

// The prism 10 high over the square [0, 10]^2 with its corner (10, 10) cut
// off by c: the top edge of the chamfer runs from vertex 8 (10 - c, 10, 10)
// to vertex 7 (10, 10 - c, 10), each with three edges.
enum : int { CHAMFER_P = 7, CHAMFER_Q = 8 };
Solid AddChamferPrism(BrepBodyBuilder& zBuilder, double c)
{
    const std::vector<std::array<double, 2>> vXY = {{0, 0}, {10, 0}, {10, 10 - c}, {10 - c, 10}, {0, 10}};
    std::vector<BrepPoint3> vPoint;
    for (double z : {0.0, 10.0})
        for (const auto& p : vXY)
            vPoint.push_back({p[0], p[1], z});
    // The sides before the top, so that the chamfer's top edge runs from
    // vertex 8 to vertex 7.
    std::vector<std::vector<int>> vvFace = {{0, 4, 3, 2, 1}};
    for (int i = 0; i < 5; ++i)
        vvFace.push_back({i, (i + 1) % 5, 5 + (i + 1) % 5, 5 + i});
    vvFace.push_back({5, 6, 7, 8, 9});
    return AddSolid(zBuilder, vPoint, vvFace);
}

// The box [0, 10]^3 with its corner (10, 10, 10) cut off by the triangle
// of vertex 9 (10, 10, 10 - c), vertex 6 (10, 10 - c, 10) and vertex 8
// (10 - c, 10, 10 + lift); the edge from vertex 8 to vertex 6 bounds the
// triangle and the top face. With a lift vertex 8 lies off the top and
// right faces' planes.
enum : int { CUT_B = 6, CUT_C = 8 };
Solid AddCutCornerBox(BrepBodyBuilder& zBuilder, double c, double dLift)
{
    return AddSolid(zBuilder,
                    {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10 - c, 10},
                     {0, 10, 10}, {10 - c, 10, 10 + dLift}, {10, 10, 10 - c}},
                    {{0, 3, 2, 1}, {0, 1, 5, 4}, {1, 2, 9, 6, 5}, {3, 7, 8, 9, 2}, {3, 0, 4, 7}, {6, 9, 8},
                     {4, 5, 6, 8, 7}});
}

// What the numbered-message callback received.
struct ShownMessage {
    int iLevel;
    int iNumber;
    std::string sArgument;
};
std::vector<ShownMessage> g_vShown;

void RecordMessage(int, int iLevel, int iNumber, int nArgument, const char* const* aacArgument)
{
    g_vShown.push_back({iLevel, iNumber, nArgument > 0 ? aacArgument[0] : ""});
}

class ShortEdgeRemovalTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        m_pfWas = ax_SetMessageByIdCallback(RecordMessage);
        g_vShown.clear();
        erClear();
    }
    void TearDown() override
    {
        ax_SetMessageByIdCallback(m_pfWas);
        erClear();
        BrepBodyFixture::TearDown();
    }
    axtest::BrepArchiveBytes Archive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(CompRepOf(m_pzBody), &pzSymbols);
    }
    int Count(int iList) const { return axtest::BrepCount(m_pzBody, iList); }
    static bool VertexExists(int iId)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckvxid(iId, &p) == 0 && p != nullptr;
        erClear();
        return b;
    }
    static std::array<int32_t, 2> EndIds(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* apV[2] = {nullptr, nullptr};
        EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &apV[0], &apV[1]));
        return {BrepIdOf(apV[0]), BrepIdOf(apV[1])};
    }
    // The edge between the vertices of the two ids, either way; null when none.
    AX_ELEMENT* EdgeBetween(int32_t i1, int32_t i2) const
    {
        for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            const std::array<int32_t, 2> a = EndIds(pEdge);
            if ((a[0] == i1 && a[1] == i2) || (a[0] == i2 && a[1] == i1))
                return pEdge;
        }
        return nullptr;
    }
    static std::array<BrepPoint3, 2> CurveEnds(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        std::array<BrepPoint3, 2> a{};
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_gtcvep(pCurve, a[0].data(), a[1].data()));
        return a;
    }
    static double Distance(const BrepPoint3& a, const BrepPoint3& b)
    {
        return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
    }
    // The number of UV curves in each loop of the body, in loop order.
    std::vector<size_t> LoopSizes() const
    {
        std::vector<size_t> v;
        for (AX_ELEMENT* pLoop : BrepListOf(m_pzBody, AX_LIST_BODY_LOOP))
            v.push_back(BrepListOf(pLoop, AX_LIST_LOOP_UVC).size());
        return v;
    }

    _AX_BODY* m_pzBody = nullptr;
    AX_MESSAGE_BY_ID_CALLBACK m_pfWas = nullptr;
};

// ---- Removal on the box with a short corner edge ----

struct RemovalCase {
    const char* acName;
    int iKind;
    int bFit;
};

class CornerRemovalTest : public ShortEdgeRemovalTest, public ::testing::WithParamInterface<RemovalCase> {};

// Deleting the short edge merges its low end into the corner, which has
// more edges; joining it with the collinear vertical edge at its low end
// makes one edge from the foot to the corner. Either way the box is the
// plain closed box again, its corner kept, and both messages go out; a
// fitting step that cannot be done yet is only logged.
TEST_P(CornerRemovalTest, BoxIsRepaired)
{
    const RemovalCase& z = GetParam();
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = AddCornerBox(zBuilder, 0.005);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(9, Count(AX_LIST_BODY_VERTEX));
    ASSERT_EQ(13, Count(AX_LIST_BODY_EDGE));
    AX_ELEMENT* pEdge = zBox.Edge(CORNER_LOW, CORNER_HIGH);
    const int32_t iEdgeId = BrepIdOf(pEdge);
    ASSERT_EQ((std::array<int32_t, 2>{CORNER_LOW + 1, CORNER_HIGH + 1}), EndIds(pEdge));

    ASSERT_EQ(0, ax_DeleteOneShortEdge2(&pEdge, z.bFit, 0, 0, 0, z.iKind));
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(std::vector<size_t>(6, 4), LoopSizes());
    EXPECT_TRUE(VertexExists(CORNER_HIGH + 1));
    EXPECT_FALSE(VertexExists(CORNER_LOW + 1));
    AX_ELEMENT* pUp = EdgeBetween(CORNER_FOOT + 1, CORNER_HIGH + 1);
    ASSERT_NE(nullptr, pUp);
    const std::array<BrepPoint3, 2> aEnd = CurveEnds(pUp);
    EXPECT_LT(Distance(aEnd[0], {10, 10, 0}), 1e-9);
    EXPECT_LT(Distance(aEnd[1], {10, 10, 10}), z.iKind == AX_SHORT_EDGE_CONNECTING ? 1e-9 : 0.01);

    ASSERT_EQ(2u, g_vShown.size());
    EXPECT_EQ(144, g_vShown[0].iNumber);
    EXPECT_EQ(1, g_vShown[0].iLevel);
    EXPECT_EQ(146, g_vShown[1].iNumber);
    EXPECT_EQ(3, g_vShown[1].iLevel);
    EXPECT_EQ(std::to_string(iEdgeId), g_vShown[1].sArgument);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CornerRemovalTest,
                         ::testing::Values(RemovalCase{"Deleting", AX_SHORT_EDGE_DELETING, 0},
                                           RemovalCase{"DeletingFitted", AX_SHORT_EDGE_DELETING, 1},
                                           RemovalCase{"Connecting", AX_SHORT_EDGE_CONNECTING, 0},
                                           RemovalCase{"ConnectingFitted", AX_SHORT_EDGE_CONNECTING, 1}),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) {
                             return std::string(info.param.acName);
                         });

// Edges that must stay: long ones, a short one marked as the border of a
// trial body, a short one whose ends each have three edges when it is to
// be joined. The body's archive does not change and nothing is shown.
enum class Keep { LongEdge, MarginalMark, ThreeEdgesEachEnd };
struct StayCase {
    const char* acName;
    Keep eKeep;
    int iKind;
};

class StayTest : public ShortEdgeRemovalTest, public ::testing::WithParamInterface<StayCase> {};

TEST_P(StayTest, EdgeAndBodyAreUnchanged)
{
    const StayCase& z = GetParam();
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = AddCornerBox(zBuilder, 0.005);
    AX_ELEMENT* pEdge = zBox.Edge(CORNER_LOW, CORNER_HIGH);
    if (z.eKeep == Keep::LongEdge)
        pEdge = zBox.Edge(0, 1);
    if (z.eKeep == Keep::MarginalMark) {
        ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, AX_FORBID_TYPE_MARGINAL));
    }
    if (z.eKeep == Keep::ThreeEdgesEachEnd)
        zBuilder.AddLineEdge(zBox.vVertex[CORNER_LOW], zBuilder.AddVertex({12, 12, 10}));
    const axtest::BrepArchiveBytes vBefore = Archive();
    AX_ELEMENT* const pWas = pEdge;
    ASSERT_EQ(0, ax_DeleteOneShortEdge2(&pEdge, 1, 0, 0, 0, z.iKind));
    EXPECT_EQ(pWas, pEdge);
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_TRUE(g_vShown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StayTest,
    ::testing::Values(StayCase{"LongEdgeDeleting", Keep::LongEdge, AX_SHORT_EDGE_DELETING},
                      StayCase{"LongEdgeConnecting", Keep::LongEdge, AX_SHORT_EDGE_CONNECTING},
                      StayCase{"MarginalMarkDeleting", Keep::MarginalMark, AX_SHORT_EDGE_DELETING},
                      StayCase{"MarginalMarkConnecting", Keep::MarginalMark, AX_SHORT_EDGE_CONNECTING},
                      StayCase{"ThreeEdgesEachEndConnecting", Keep::ThreeEdgesEachEnd, AX_SHORT_EDGE_CONNECTING}),
    [](const ::testing::TestParamInfo<StayCase>& info) { return std::string(info.param.acName); });

// A plain forbid-change mark does not protect the edge from deletion; a
// null handle is refused and an unchanged caller's handle stays.
TEST_F(ShortEdgeRemovalTest, PlainMarkDoesNotProtectAndNullIsRefused)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = AddCornerBox(zBuilder, 0.005);
    AX_ELEMENT* pEdge = zBox.Edge(CORNER_LOW, CORNER_HIGH);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pEdge, AX_FORBID_TYPE_PLAIN));
    ASSERT_EQ(0, ax_DeleteOneShortEdge(&pEdge, 0, 0));
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(1, ax_DeleteOneShortEdge(nullptr, 0, 0));
    EXPECT_EQ(1, ax_DeleteOneShortEdge(&pEdge, 0, 0));
    int fShort = -1;
    EXPECT_EQ(1, ax_CheckShortEdgeForRemoval(zBox.Edge(0, 1), 0, 0, 1, nullptr, nullptr));
    EXPECT_EQ(0, ax_CheckShortEdgeForRemoval(zBox.Edge(0, 1), 0, 0, 1, &fShort, nullptr));
    EXPECT_EQ(0, fShort);
}

// ---- The threshold, on one wire edge along x ----

struct ThresholdCase {
    const char* acName;
    double dLength;
    int iKind;
    int bUseUv3D;
    double dTol5;        // < 0: left alone
    double dSafeRatio;   // < 0: left alone
    double dConnecting;  // the kind-0 special tolerance, < 0 default
    double dDeleting;    // the kind-1 special tolerance, < 0 default
    bool bPole;
    int fShort;
    double dMeasured;    // -1: not measured
};

class ThresholdTest : public ShortEdgeRemovalTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, ShortAgainstTheKindsThreshold)
{
    const ThresholdCase& z = GetParam();
    if (z.dTol5 >= 0) {
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, z.dTol5));
    }
    if (z.dSafeRatio >= 0)
        ax_SetRemoveShortEdgeSafeRatio(m_pzModel, z.dSafeRatio);
    if (z.dConnecting >= 0)
        ax_SetTol4ConnectingShortEdge(m_pzModel, z.dConnecting);
    if (z.dDeleting >= 0)
        ax_SetTol4DeletingShortEdge(m_pzModel, z.dDeleting);
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pEdge = zBuilder.AddLineEdge(zBuilder.AddVertex({0, 0, 0}), zBuilder.AddVertex({z.dLength, 0, 0}));
    if (z.bPole)
        axtest::BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()->SetDegenerateForVuqInternalUse(1);
    int fShort = -1;
    double dLength = -2.0;
    ASSERT_EQ(0, ax_CheckShortEdgeForRemoval(pEdge, 0, z.bUseUv3D, z.iKind, &fShort, &dLength));
    EXPECT_EQ(z.fShort, fShort);
    EXPECT_NEAR(z.dMeasured, dLength, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThresholdTest,
    ::testing::Values(
        // Model tolerance 0 is 0.01; tolerance 5 below it counts as it.
        ThresholdCase{"DefaultIsTolerance0", 0.008, 1, 0, -1, -1, -1, -1, false, 1, 0.008},
        ThresholdCase{"LongerThanTolerance0", 0.012, 1, 0, -1, -1, -1, -1, false, 0, 0.012},
        ThresholdCase{"Tolerance5Raises", 0.03, 1, 0, 0.05, -1, -1, -1, false, 1, 0.03},
        ThresholdCase{"SafeRatioScalesTolerance5", 0.03, 1, 0, 0.01, 4.0, -1, -1, false, 1, 0.03},
        ThresholdCase{"ConnectingToleranceForKind0", 0.03, 0, 0, -1, -1, 0.05, -1, false, 1, 0.03},
        ThresholdCase{"ConnectingToleranceNotForKind1", 0.03, 1, 0, -1, -1, 0.05, -1, false, 0, 0.03},
        ThresholdCase{"ExtendedDefaultForKind2", 0.03, 2, 0, -1, -1, -1, -1, false, 1, 0.03},
        ThresholdCase{"NoSpecialToleranceForKind3", 0.03, 3, 0, -1, -1, 0.05, 0.05, false, 0, 0.03},
        // Wire vertices have no faces: each can stand for the other.
        ThresholdCase{"DeletingToleranceOnWire", 0.03, 1, 0, -1, -1, -1, 0.05, false, 1, 0.03},
        ThresholdCase{"PoleEdgeNeverShort", 0.001, 1, 0, -1, -1, -1, -1, true, 0, -1.0},
        // Without UV curves the combined test gives the 3D answer.
        ThresholdCase{"Uv3DWithoutUvCurvesShort", 0.008, 1, 1, -1, -1, -1, -1, false, 1, 0.008},
        ThresholdCase{"Uv3DWithoutUvCurvesLong", 0.012, 1, 1, -1, -1, -1, -1, false, 0, 0.012}),
    [](const ::testing::TestParamInfo<ThresholdCase>& info) { return std::string(info.param.acName); });

// ---- Side faces: the vertex-surface gap and the seam pre-test ----

enum class Shape { Corner, Chamfer };
struct SideCase {
    const char* acName;
    Shape eShape;
    int iKind;
    bool bSeam;
    int fShort;
    double dMeasured;
};

class SideFaceTest : public ShortEdgeRemovalTest, public ::testing::WithParamInterface<SideCase> {};

// Special tolerances of 0.05 against edges 0.03 (corner) and 0.042
// (chamfer) long. The corner's low end touches only faces of the corner,
// so the deleting kind may take it; the chamfer's top edge leaves the side
// face of each end, so deleting it would tear them, while connecting does
// not ask. A seam must be short against model tolerance 0 as well.
TEST_P(SideFaceTest, ShortOnlyWhereItMayGo)
{
    const SideCase& z = GetParam();
    ax_SetTol4ConnectingShortEdge(m_pzModel, 0.05);
    ax_SetTol4DeletingShortEdge(m_pzModel, 0.05);
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pEdge = nullptr;
    if (z.eShape == Shape::Corner)
        pEdge = AddCornerBox(zBuilder, 0.03).Edge(CORNER_LOW, CORNER_HIGH);
    else
        pEdge = AddChamferPrism(zBuilder, 0.03).Edge(CHAMFER_P, CHAMFER_Q);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    if (z.bSeam) {
        AX_ELEMENT* pUvc = nullptr;
        ASSERT_EQ(0, ax_GetEdgeFirstUvc(pEdge, &pUvc));
        axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->SetSeamForVuqInternalUse(1);
    }
    int fShort = -1;
    double dLength = -2.0;
    ASSERT_EQ(0, ax_CheckShortEdgeForRemoval(pEdge, 0, 0, z.iKind, &fShort, &dLength));
    EXPECT_EQ(z.fShort, fShort);
    EXPECT_NEAR(z.dMeasured, dLength, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SideFaceTest,
    ::testing::Values(SideCase{"CornerDeleting", Shape::Corner, 1, false, 1, 0.03},
                      SideCase{"ChamferDeleting", Shape::Chamfer, 1, false, 0, -1.0},
                      SideCase{"ChamferConnecting", Shape::Chamfer, 0, false, 1, 0.03 * std::sqrt(2.0)},
                      SideCase{"CornerConnecting", Shape::Corner, 0, false, 1, 0.03},
                      SideCase{"CornerSeamConnecting", Shape::Corner, 0, true, 0, -1.0}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.acName); });

// ---- The combined 3D and UV-3D test ----

struct Uv3DCase {
    const char* acName;
    int nLongUvc;  // UV curves of the corner edge, first ones first, given a long 2D curve
    int fShort;
    const char* acTrace;  // the ambiguity shown at debug level 3, null for none
};

std::vector<std::string> g_vTrace;

int RecordTrace(int, int, const char* acText)
{
    g_vTrace.push_back(acText);
    return 0;
}

class Uv3DTest : public ShortEdgeRemovalTest, public ::testing::WithParamInterface<Uv3DCase> {};

// The corner edge is 0.005 long in 3D; a UV curve that runs half across its
// face instead has a long image. UV curves that agree decide, even against
// the 3D length; UV curves that disagree make the edge short.
TEST_P(Uv3DTest, UvCurvesDecideUnlessTheyDisagree)
{
    const Uv3DCase& z = GetParam();
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pEdge = AddCornerBox(zBuilder, 0.005).Edge(CORNER_LOW, CORNER_HIGH);
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(pEdge, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vUvc.size());
    for (int i = 0; i < z.nLongUvc; ++i) {
        const double adCpnt[8] = {0.0, 0.5, 0, 1, 1.0, 0.5, 0, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz));
        axtest::BrepObjectOf<mox::KxmBrepTEdge>(vUvc[i])->GetUVGeom()->SetUVCurveForVuqInternalUse(pz);
    }
    const int iLevelWas = ax_GetDebugLevel();
    ax_SetDebugLevelOnly(3);
    const AX_MESSAGE_CALLBACK pfWas = ax_SetMessageCallback(RecordTrace);
    g_vTrace.clear();
    int fShort = -1;
    double dLength = -2.0;
    const int iRc = ax_CheckShortCurveBy3DAndUv3D2(0.01, pEdge, 1, 1, &fShort, &dLength);
    ax_SetMessageCallback(pfWas);
    ax_SetDebugLevelOnly(iLevelWas);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(z.fShort, fShort);
    // The smallest length measured: the 3D curve's or an image's as long.
    EXPECT_NEAR(0.005, dLength, 1e-6);
    if (z.acTrace == nullptr) {
        EXPECT_TRUE(g_vTrace.empty());
    } else {
        char acText[128];
        std::snprintf(acText, sizeof acText, z.acTrace, static_cast<int>(BrepIdOf(pEdge)));
        EXPECT_EQ(std::vector<std::string>{acText}, g_vTrace);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Uv3DTest,
    ::testing::Values(Uv3DCase{"AgreeWith3D", 0, 1, nullptr},
                      Uv3DCase{"Disagree", 1, 1, "/ax_CheckShortCurveBy3DAndUv3D2/ ambiguous case. Edge[%d], (3D,UV)=(1,3)"},
                      Uv3DCase{"AgreeAgainst3D", 2, 0, "/ax_CheckShortCurveBy3DAndUv3D2/ ambiguous case. Edge[%d], (3D,UV)=(1,2)"}),
    [](const ::testing::TestParamInfo<Uv3DCase>& info) { return std::string(info.param.acName); });

// ---- The vertex kept beside a narrow face ----

struct NarrowCase {
    const char* acName;
    double dLift;
    int iKept;
};

class NarrowFaceTest : public ShortEdgeRemovalTest, public ::testing::WithParamInterface<NarrowCase> {};

// The corner triangle 0.005 across is a narrow face bounded by the wide
// top, right and back faces. When its top edge goes, the vertex that lies
// on the wide faces is kept and the one lifted 0.03 off them is merged into
// it; with both on them nothing tells them apart and the edge's start is
// kept. The triangle keeps two edges and the shell stays closed.
TEST_P(NarrowFaceTest, VertexOffTheWideFacesGoes)
{
    const NarrowCase& z = GetParam();
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.05));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.05));
    BrepBodyBuilder zBuilder(m_pzBody);
    const Solid zBox = AddCutCornerBox(zBuilder, 0.005, z.dLift);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    AX_ELEMENT* pEdge = zBox.Edge(CUT_B, CUT_C);
    ASSERT_EQ((std::array<int32_t, 2>{CUT_C + 1, CUT_B + 1}), EndIds(pEdge));
    for (size_t i = 0; i < zBox.vFace.size(); ++i) {
        int bSliver = -1;
        ASSERT_EQ(0, ax_IsSliverFace(0.05, zBox.vFace[i], &bSliver));
        ASSERT_EQ(i == 5 ? 1 : 0, bSliver) << "face " << i;
    }

    ASSERT_EQ(0, ax_DeleteOneShortEdge(&pEdge, 0, 0));
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_TRUE(VertexExists(z.iKept + 1));
    EXPECT_FALSE(VertexExists(CUT_B + CUT_C - z.iKept + 1));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ((std::vector<size_t>{4, 4, 5, 5, 4, 2, 4}), LoopSizes());
}

INSTANTIATE_TEST_SUITE_P(Cases, NarrowFaceTest,
                         ::testing::Values(NarrowCase{"BothOnWideFaces", 0.0, CUT_C},
                                           NarrowCase{"StartLifted", 0.03, CUT_B}),
                         [](const ::testing::TestParamInfo<NarrowCase>& info) {
                             return std::string(info.param.acName);
                         });

// ---- The vertex kept, on a chain of wire edges ----

// A (id 1) -> V1 (id 2) -> V2 (id 3) -> B (id 4): the short edge V1 -> V2
// runs 0.005 along x; the edge at V1 leaves it at angle a1 and is l1 long,
// the edge at V2 at a2 and l2.
enum class Extra { None, ForbidV2, WireAtV2 };
struct KeepCase {
    const char* acName;
    double dAngle1, dLength1, dAngle2, dLength2;
    Extra eExtra;
    int32_t iKeptId;
};

class KeepVertexTest : public ShortEdgeRemovalTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepVertexTest, FirstTellingTestDecides)
{
    const KeepCase& z = GetParam();
    const double a1 = z.dAngle1 * M_PI / 180.0, a2 = z.dAngle2 * M_PI / 180.0, s = 0.005;
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pA = zBuilder.AddVertex({z.dLength1 * std::cos(a1), z.dLength1 * std::sin(a1), 0});
    AX_ELEMENT* pV1 = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* pV2 = zBuilder.AddVertex({s, 0, 0});
    AX_ELEMENT* pB = zBuilder.AddVertex({s - z.dLength2 * std::cos(a2), z.dLength2 * std::sin(a2), 0});
    zBuilder.AddLineEdge(pA, pV1);
    AX_ELEMENT* pShort = zBuilder.AddLineEdge(pV1, pV2);
    zBuilder.AddLineEdge(pV2, pB);
    if (z.eExtra == Extra::ForbidV2) {
        ASSERT_EQ(0, ax_MarkForbidChangeElement(pV2, AX_FORBID_TYPE_PLAIN));
    }
    if (z.eExtra == Extra::WireAtV2)
        zBuilder.AddLineEdge(pV2, zBuilder.AddVertex({s, -3, 0}));

    ASSERT_EQ(0, ax_DeleteOneShortEdge(&pShort, 0, 0));
    EXPECT_EQ(nullptr, pShort);
    EXPECT_TRUE(VertexExists(z.iKeptId));
    EXPECT_FALSE(VertexExists(5 - z.iKeptId));
    // The two neighbours now meet at the kept vertex.
    AX_ELEMENT* pKept = nullptr;
    ASSERT_EQ(0, ax_ckvxid(z.iKeptId, &pKept));
    EXPECT_NE(nullptr, EdgeBetween(1, z.iKeptId));
    EXPECT_NE(nullptr, EdgeBetween(z.iKeptId, 4));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepVertexTest,
    ::testing::Values(
        // Angles near a right angle tell nothing: the shorter other edge decides.
        KeepCase{"LengthKeepsV1", 80, 3, 100, 5, Extra::None, 2},
        KeepCase{"LengthKeepsV2", 80, 5, 100, 3, Extra::None, 3},
        // V1 meets at a right angle, V2 at 45 degrees: V1 before any length.
        KeepCase{"AngleKeepsV1", 90, 5, 45, 3, Extra::None, 2},
        KeepCase{"AngleKeepsV2", 150, 3, 95, 5, Extra::None, 3},
        KeepCase{"NothingTellsKeepsStart", 80, 4, 100, 4, Extra::None, 2},
        KeepCase{"ForbiddenV2Kept", 90, 3, 45, 5, Extra::ForbidV2, 3},
        KeepCase{"MoreEdgesAtV2Kept", 90, 3, 45, 5, Extra::WireAtV2, 3}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.acName); });

// ---- An open edge that closes on one vertex ----

struct ClosingCase {
    const char* acName;
    double dRatio;  // curve length over the gap between its ends
    bool bRemoved;
};

class ClosingEdgeTest : public ShortEdgeRemovalTest, public ::testing::WithParamInterface<ClosingCase> {};

// A bent wire from the vertex out and back, its ends 0.5 apart: at most
// 2.5 times as long as the gap it is a collapsed edge and goes even though
// it is far longer than any threshold; longer, it is a genuine loop and is
// marked closed.
TEST_P(ClosingEdgeTest, CollapsedLoopGoesGenuineLoopIsMarkedClosed)
{
    const ClosingCase& z = GetParam();
    const double g = 0.5, h = g * std::sqrt(z.dRatio * z.dRatio / 4.0 - 0.25);
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pV = zBuilder.AddVertex({0, 0, 0});
    zBuilder.AddLineEdge(pV, zBuilder.AddVertex({0, -3, 0}));
    AX_ELEMENT* pLoop = zBuilder.AddLineEdge(pV, pV);
    const double adCpnt[12] = {0, 0, 0, 1, g / 2, h, 0, 1, g, 0, 0, 1};
    const double adKnot[5] = {0, 0, 0.5, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 3, adCpnt, adKnot, 3, 0, &pz));
    pz->clsflg = 0;
    ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pLoop, pz));
    nwFreNbs(&pz);
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pLoop, &pCurve));

    AX_ELEMENT* pEdge = pLoop;
    ASSERT_EQ(0, ax_DeleteOneShortEdge(&pEdge, 0, 0));
    EXPECT_EQ(z.bRemoved ? nullptr : pLoop, pEdge);
    EXPECT_EQ(z.bRemoved ? 1 : 2, Count(AX_LIST_BODY_EDGE));
    EXPECT_TRUE(VertexExists(1));
    if (!z.bRemoved) {
        int iOpnCls = -1;
        ASSERT_EQ(0, ax_GetCurveOpnCls(pCurve, &iOpnCls));
        EXPECT_EQ(1, iOpnCls);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingEdgeTest,
                         ::testing::Values(ClosingCase{"Collapsed", 2.4, true},
                                           ClosingCase{"GenuineLoop", 2.6, false}),
                         [](const ::testing::TestParamInfo<ClosingCase>& info) {
                             return std::string(info.param.acName);
                         });

} // namespace
