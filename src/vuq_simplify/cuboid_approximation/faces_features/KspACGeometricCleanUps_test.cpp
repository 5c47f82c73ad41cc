// Clean-ups of an approximated body on boxes built with the kernel's
// builders: shells dropped, control points and vertices pulled back onto
// their planes, an oblique edge on a split top replaced by a staircase of
// two axis-parallel edges, edge ends set onto both neighbour planes and
// vertices rounded.
#include "vuq_simplify/cuboid_approximation/faces_features/KspACGeometricCleanUps.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using steptest::BodyElement;
using steptest::P3;

class CleanUpTest : public steptest::StepFixture {
protected:
    // Every face read as a plane, as the approximation's faces are.
    void GivePlaneForms(const steptest::BuiltBody& z)
    {
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        for (AX_ELEMENT* pzFace : z.vFace) {
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            pzSurface->type = 1;
            ASSERT_EQ(0, gm_AttachAnalyticSurface(adTol, pzSurface));
        }
    }
    static std::vector<AX_ELEMENT*> Elements(AX_ELEMENT* pzParent, int iListType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllElement(pzParent, iListType, &n, &apz));
        return steptest::TakeArray(n, apz);
    }
    static P3 PointOf(AX_ELEMENT* pzVertex)
    {
        P3 p = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    static std::array<P3, 2> Terminals(AX_ELEMENT* pzEdge)
    {
        double adTol[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetTol(adTol));
        NW_CURVE* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        std::array<P3, 2> a{};
        EXPECT_EQ(0, gm_GetNbcTerminals(adTol, pzCurve, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }
    static void SetLine(AX_ELEMENT* pzEdge, const P3& a, const P3& b)
    {
        const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pz));
        EXPECT_EQ(0, ax_ReplaceEdgeGeometry(pzEdge, pz));
        nwFreNbs(&pz);
    }
    // The first edge between the two faces, or with bOblique the first that
    // runs along no axis.
    static AX_ELEMENT* EdgeBetween(const steptest::BuiltBody& z, size_t iFace, size_t jFace, bool bOblique = false)
    {
        for (AX_ELEMENT* pzEdge : z.zHandles.vEdge) {
            if (bOblique) {
                const std::array<P3, 2> t = Terminals(pzEdge);
                int nMoving = 0;
                for (int k = 0; k < 3; ++k)
                    nMoving += std::fabs(t[1][static_cast<size_t>(k)] - t[0][static_cast<size_t>(k)]) > 1e-9 ? 1 : 0;
                if (nMoving < 2)
                    continue;
            }
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &apz));
            const std::vector<AX_ELEMENT*> v = steptest::TakeArray(n, apz);
            if (std::count(v.begin(), v.end(), z.Face(iFace)) == 1 &&
                std::count(v.begin(), v.end(), z.Face(jFace)) == 1)
                return pzEdge;
        }
        ADD_FAILURE() << "no edge between faces " << iFace << " and " << jFace;
        return nullptr;
    }
    // Every edge has two uv-curves and every loop runs end to start.
    static void ExpectClosedShell(AX_ELEMENT* pzBody)
    {
        for (AX_ELEMENT* pzEdge : Elements(pzBody, AX_LIST_BODY_EDGE)) {
            int n = 0;
            EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &n));
            EXPECT_EQ(2, n);
        }
        for (AX_ELEMENT* pzFace : Elements(pzBody, AX_LIST_BODY_FACE))
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
                std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> v;
                for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT *pzEdge = nullptr, *pzS = nullptr, *pzE = nullptr;
                    int iSense = 0;
                    EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                    EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iSense));
                    EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
                    v.push_back(iSense >= 0 ? std::make_pair(pzS, pzE) : std::make_pair(pzE, pzS));
                }
                for (size_t i = 0; i < v.size(); ++i)
                    EXPECT_EQ(v[i].second, v[(i + 1) % v.size()].first) << "loop broken at uv-curve " << i;
            }
    }
};

TEST_F(CleanUpTest, DirtyShellsGoAndTheFacesStay)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    ASSERT_EQ(1u, Elements(BodyElement(z), AX_LIST_BODY_SHELL).size());
    EXPECT_EQ(0, st_CleanDirtyShells(BodyElement(z)));
    EXPECT_TRUE(Elements(BodyElement(z), AX_LIST_BODY_SHELL).empty());
    EXPECT_EQ(6u, Elements(BodyElement(z), AX_LIST_BODY_FACE).size());
    EXPECT_EQ(0, st_CleanDirtyShells(BodyElement(z))) << "a body without shells is clean";

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CleanDirtyShells(nullptr));
}

// The box [0,3] x [0,2] x [0,1]; its top z = 1 is side 2 of the prism. A top
// corner lifted by 0.05 and the edges to it bent with it come back onto
// z = 1; an edge already on the plane keeps its geometry record.
TEST_F(CleanUpTest, ControlPointsAndVerticesComeBackOntoTheirPlane)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    GivePlaneForms(z);
    AX_ELEMENT* const pzTop = z.Face(2);
    AX_ELEMENT* pzCorner = nullptr;
    for (AX_ELEMENT* pzVertex : z.zHandles.vVertex) {
        const P3 p = PointOf(pzVertex);
        if (p[0] == 3 && p[1] == 0 && p[2] == 1)
            pzCorner = pzVertex;
    }
    ASSERT_NE(nullptr, pzCorner);
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(pzCorner, std::array<double, 3>{3, 0, 1.05}.data()));
    std::vector<AX_ELEMENT*> vBent, vStraight;
    for (AX_ELEMENT* pzEdge : z.zHandles.vEdge) {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
        const std::array<P3, 2> t = Terminals(pzEdge);
        if (pzS == pzCorner || pzE == pzCorner) {
            SetLine(pzEdge, pzS == pzCorner ? P3{3, 0, 1.05} : t[0], pzE == pzCorner ? P3{3, 0, 1.05} : t[1]);
            vBent.push_back(pzEdge);
        } else {
            vStraight.push_back(pzEdge);
        }
    }
    ASSERT_EQ(3u, vBent.size());
    std::vector<NW_CURVE*> vRecord;
    for (AX_ELEMENT* pzEdge : vStraight) {
        NW_CURVE* p = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &p));
        vRecord.push_back(p);
    }

    ASSERT_EQ(0, st_CleanEdgeAndVertexPosOnFace(pzTop, 2, 1.0));
    EXPECT_NEAR(1.0, PointOf(pzCorner)[2], 1e-12);
    int nOnTop = 0;
    for (AX_ELEMENT* pzEdge : vBent) {
        const std::array<P3, 2> t = Terminals(pzEdge);
        // The two top edges lie on z = 1 again; the vertical one only had
        // its top end on the face.
        if (std::fabs(t[0][2] - 1.0) < 1e-12 && std::fabs(t[1][2] - 1.0) < 1e-12)
            ++nOnTop;
    }
    EXPECT_EQ(2, nOnTop);
    for (size_t i = 0; i < vStraight.size(); ++i) {
        NW_CURVE* p = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(vStraight[i], &p));
        EXPECT_EQ(vRecord[i], p) << "an edge on its plane is not rewritten";
    }

    // The whole body: the vertical edge's bottom was never off, so the body
    // is a box again.
    EXPECT_EQ(0, st_CleanEdgeAndVertexPosOnFaceAllInBody(BodyElement(z)));
    EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CleanEdgeAndVertexPosOnFace(pzTop, 3, 1.0)) << "no such axis";
    EXPECT_EQ(99, st_CleanEdgeAndVertexPosOnFace(nullptr, 2, 1.0));
}

// The box [0,3] x [0,2] x [0,1] whose top is split into two faces by the
// path (1,0) - (1,0.5) - (2,1.5) - (2,2): its middle segment is oblique.
struct SplitTop {
    steptest::BuiltBody z;
    P3 adFrom, adTo; // the oblique edge as built
};

steptest::Polyhedron SplitTopBox(bool bReverse)
{
    steptest::Polyhedron p;
    // Corners 0..3 bottom, 4..7 top corners, 8 (1,0,1), 9 (2,2,1), then the
    // ends of the oblique segment in the order that sets its direction.
    p.vCorner = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}, {0, 0, 1}, {3, 0, 1}, {3, 2, 1}, {0, 2, 1},
                 {1, 0, 1}, {2, 2, 1}};
    const int a = bReverse ? 11 : 10, c = bReverse ? 10 : 11; // a (1,0.5,1), c (2,1.5,1)
    p.vCorner.resize(12);
    p.vCorner[static_cast<size_t>(a)] = {1, 0.5, 1};
    p.vCorner[static_cast<size_t>(c)] = {2, 1.5, 1};
    p.vFace = {
        {{0, 3, 2, 1}, {}},         // bottom z = 0
        {{0, 1, 5, 8, 4}, {}},      // front y = 0
        {{1, 2, 6, 5}, {}},         // right x = 3
        {{2, 3, 7, 9, 6}, {}},      // back y = 2
        {{3, 0, 4, 7}, {}},         // left x = 0
        {{4, 8, a, c, 9, 7}, {}},   // top, left half
        {{8, 5, 6, 9, c, a}, {}},   // top, right half
    };
    return p;
}

TEST_F(CleanUpTest, AnObliqueEdgeBetweenFacesOfOneAxisBecomesTwoAxisParallelEdges)
{
    struct Case {
        const char* acName;
        bool bReverse;
        bool bWholeBody; // through the run over all edges
        P3 adCorner;     // hand-worked: the start keeps its u (y) coordinate
    };
    const Case aCase[] = {
        {"from (1,0.5) to (2,1.5)", false, false, {2, 0.5, 1}},
        {"from (2,1.5) to (1,0.5)", true, false, {1, 1.5, 1}},
        {"from (1,0.5) to (2,1.5), whole body", false, true, {2, 0.5, 1}},
        {"from (2,1.5) to (1,0.5), whole body", true, true, {1, 1.5, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::Polyhedron zPoly = SplitTopBox(c.bReverse);
        const steptest::BuiltBody z = steptest::AddPolyhedron(b, zPoly);
        GivePlaneForms(z);
        AX_ELEMENT* pzOblique = EdgeBetween(z, 5, 6, true);
        ASSERT_NE(nullptr, pzOblique);
        const size_t nEdge = Elements(BodyElement(z), AX_LIST_BODY_EDGE).size();
        const size_t nVertex = Elements(BodyElement(z), AX_LIST_BODY_VERTEX).size();
        const double dVolume = steptest::VolumeOf(zPoly);
        ASSERT_NEAR(6.0, steptest::PlanarBodyVolume(z.pzBody), 1e-9);

        // Edges already along an axis stay as they are.
        AX_ELEMENT* pzParallel = EdgeBetween(z, 1, 5);
        AX_ELEMENT* pzKept = pzParallel;
        EXPECT_EQ(0, st_CleanEdgeDirection(BodyElement(z), &pzKept));
        EXPECT_EQ(pzParallel, pzKept);

        if (c.bWholeBody) {
            ASSERT_EQ(0, st_CleanEdgeDirectionAllInBody(BodyElement(z)));
        } else {
            AX_ELEMENT* pzEdge = pzOblique;
            ASSERT_EQ(0, st_CleanEdgeDirection(BodyElement(z), &pzEdge));
            EXPECT_EQ(nullptr, pzEdge) << "the caller's handle says the edge was replaced";
        }

        const std::vector<AX_ELEMENT*> vEdge = Elements(BodyElement(z), AX_LIST_BODY_EDGE);
        const std::vector<AX_ELEMENT*> vVertex = Elements(BodyElement(z), AX_LIST_BODY_VERTEX);
        EXPECT_EQ(nEdge + 1, vEdge.size());
        EXPECT_EQ(nVertex + 1, vVertex.size());
        EXPECT_EQ(0, std::count(vEdge.begin(), vEdge.end(), pzOblique));
        int nAtCorner = 0;
        for (AX_ELEMENT* pzVertex : vVertex) {
            const P3 p = PointOf(pzVertex);
            if (std::fabs(p[0] - c.adCorner[0]) < 1e-12 && std::fabs(p[1] - c.adCorner[1]) < 1e-12 &&
                std::fabs(p[2] - c.adCorner[2]) < 1e-12)
                ++nAtCorner;
        }
        EXPECT_EQ(1, nAtCorner);
        for (AX_ELEMENT* pzE : vEdge) {
            const std::array<P3, 2> t = Terminals(pzE);
            const double ad[3] = {t[1][0] - t[0][0], t[1][1] - t[0][1], t[1][2] - t[0][2]};
            const int e = st_GetPrimaryDirectionOfVector(ad);
            for (int k = 0; k < 3; ++k) {
                if (k != e) {
                    EXPECT_NEAR(0.0, ad[k], 1e-12) << "every edge runs along an axis";
                }
            }
        }
        ExpectClosedShell(BodyElement(z));
        EXPECT_NEAR(dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);

        // Again over the whole body: nothing is left to replace.
        EXPECT_EQ(0, st_CleanEdgeDirectionAllInBody(BodyElement(z)));
        EXPECT_EQ(nEdge + 1, Elements(BodyElement(z), AX_LIST_BODY_EDGE).size());
    }
}

// Without a current body the corner vertex cannot be made: the step fails
// and leaves the body as it was.
TEST_F(CleanUpTest, AFailedCornerVertexFailsTheStepAndChangesNothing)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::BuiltBody z = steptest::AddPolyhedron(b, SplitTopBox(false));
    GivePlaneForms(z);
    AX_ELEMENT* pzOblique = EdgeBetween(z, 5, 6, true);
    ASSERT_NE(nullptr, pzOblique);
    const size_t nEdge = Elements(BodyElement(z), AX_LIST_BODY_EDGE).size();
    const size_t nVertex = Elements(BodyElement(z), AX_LIST_BODY_VERTEX).size();
    ax_ClearCurrentBodyForVuqInternalUse();
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzEdge = pzOblique;
    EXPECT_EQ(99, st_CleanEdgeDirection(BodyElement(z), &pzEdge));
    EXPECT_EQ(pzOblique, pzEdge);
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CleanEdgeDirection", "ax_addvtx"));
    EXPECT_EQ(nEdge, Elements(BodyElement(z), AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(nVertex, Elements(BodyElement(z), AX_LIST_BODY_VERTEX).size());
    ExpectClosedShell(BodyElement(z));
    EXPECT_EQ(99, st_CleanEdgeDirection(BodyElement(z), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CleanEdgeDirection", "ppzEdgeIn"));
}

// The top-front edge of the box (faces y = 0 and z = 1) pushed off both
// planes comes back to y = 0, z = 1 with its x untouched.
TEST_F(CleanUpTest, EdgeEndsGoOntoBothNeighbourPlanes)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    GivePlaneForms(z);
    // Prism sides: 0 bottom, 1 right, 2 top, 3 left; 4 front y = 0.
    AX_ELEMENT* pzEdge = EdgeBetween(z, 2, 4);
    ASSERT_NE(nullptr, pzEdge);
    const std::array<P3, 2> t0 = Terminals(pzEdge);
    SetLine(pzEdge, {t0[0][0], 0.04, 1.03}, {t0[1][0], -0.02, 0.98});
    ASSERT_EQ(0, st_CleanNbcTermCodAllInBody(BodyElement(z)));
    const std::array<P3, 2> t = Terminals(pzEdge);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(t0[static_cast<size_t>(k)][0], t[static_cast<size_t>(k)][0], 1e-12);
        EXPECT_NEAR(0.0, t[static_cast<size_t>(k)][1], 1e-12);
        EXPECT_NEAR(1.0, t[static_cast<size_t>(k)][2], 1e-12);
    }
}

TEST_F(CleanUpTest, VertexCoordinatesAreRounded)
{
    struct Case {
        const char* acName;
        int nDigit;
        P3 adExpect;
    };
    const Case aCase[] = {
        {"no digits: nothing changes", 0, {3.04, 0.0, 1.0}},
        {"one digit", 1, {3.0, 0.0, 1.0}},
        {"two digits", 2, {3.04, 0.0, 1.0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::PlainBox z = steptest::AddPlainBox(b);
        AX_ELEMENT* pzCorner = nullptr;
        for (AX_ELEMENT* pzVertex : z.zHandles.vVertex) {
            const P3 p = PointOf(pzVertex);
            if (p[0] == 3 && p[1] == 0 && p[2] == 1)
                pzCorner = pzVertex;
        }
        ASSERT_NE(nullptr, pzCorner);
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pzCorner, std::array<double, 3>{3.04, -0.0004, 1.0}.data()));
        EXPECT_EQ(0, st_CleanVertexCodAllInBody(BodyElement(z), c.nDigit));
        const P3 p = PointOf(pzCorner);
        EXPECT_NEAR(c.adExpect[0], p[0], 1e-12);
        EXPECT_NEAR(c.nDigit < 1 ? -0.0004 : c.adExpect[1], p[1], 1e-12);
        EXPECT_NEAR(c.adExpect[2], p[2], 1e-12);
    }
}

// A free edge whose ends lie off a grid of one decimal place: both vertices
// and the curve's ends go to the rounded points.
TEST_F(CleanUpTest, AFreeEdgeGoesToItsRoundedEnds)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    AX_ELEMENT* pzS = b.AddVertex({0.04, 0.0, 0.0});
    AX_ELEMENT* pzE = b.AddVertex({2.97, 1.0, 0.0});
    AX_ELEMENT* pzEdge = b.AddLineEdge(pzS, pzE);
    ASSERT_EQ(0, st_CleanVertexCodOfFreeEdge(pzEdge, 1));
    const P3 s = PointOf(pzS), e = PointOf(pzE);
    EXPECT_NEAR(0.0, s[0], 1e-12);
    EXPECT_NEAR(3.0, e[0], 1e-12);
    const std::array<P3, 2> t = Terminals(pzEdge);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(s[static_cast<size_t>(k)], t[0][static_cast<size_t>(k)], 1e-12);
        EXPECT_NEAR(e[static_cast<size_t>(k)], t[1][static_cast<size_t>(k)], 1e-12);
    }
    // Already on the grid: the curve record stays.
    NW_CURVE* pzBefore = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzBefore));
    ASSERT_EQ(0, st_CleanVertexCodOfFreeEdge(pzEdge, 1));
    NW_CURVE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzAfter));
    EXPECT_EQ(pzBefore, pzAfter);
}

TEST(PrimaryDirectionTest, LargestComponentLowerAxisOnTie)
{
    struct Case {
        double ad[3];
        int e;
    };
    const Case aCase[] = {{{1, 0, 0}, 0}, {{0, -2, 1}, 1}, {{0.5, 0.5, -3}, 2}, {{1, -1, 0}, 0}, {{0, 2, -2}, 1},
                          {{0, 0, 0}, 0}};
    for (const Case& c : aCase)
        EXPECT_EQ(c.e, st_GetPrimaryDirectionOfVector(c.ad)) << c.ad[0] << " " << c.ad[1] << " " << c.ad[2];
}

} // namespace
