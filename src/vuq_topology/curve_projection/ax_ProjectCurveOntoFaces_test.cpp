#include "vuq_topology/curve_projection/ax_ProjectCurveOntoFaces.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"
#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::Point3;

double Dist(const Point3& a, const Point3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// What a projection handed out, freed with it.
struct Projected {
    int n = -1;
    AX_ELEMENT** apzEdge = nullptr;
    AX_ELEMENT** apzFace = nullptr;
    std::vector<std::pair<AX_ELEMENT*, double>> vBreak;
    Projected() = default;
    Projected(const Projected&) = delete;
    Projected& operator=(const Projected&) = delete;
    ~Projected()
    {
        void* pv = apzEdge;
        ax_free(&pv);
        pv = apzFace;
        ax_free(&pv);
    }
    AX_ELEMENT* Edge(int k) const { return apzEdge[k]; }
    AX_ELEMENT* Face(int k) const { return apzFace[k]; }
};

class ProjectCurveOntoFacesTest : public cptest::CurveProjectionFixture {
protected:
    static NW_CURVE* CurveOf(AX_ELEMENT* pzEdge)
    {
        NW_CURVE* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &p));
        return p;
    }

    Point3 PointOf(AX_ELEMENT* pzVertex) const
    {
        Point3 p = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }

    AX_ELEMENT* StartOf(AX_ELEMENT* pzEdge) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeStartVertex(pzEdge, &p));
        return p;
    }
    AX_ELEMENT* EndOf(AX_ELEMENT* pzEdge) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeEndVertex(pzEdge, &p));
        return p;
    }

    // Points along the edge's curve lie on the face's surface and inside or
    // on its boundary.
    void ExpectOnFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace) const
    {
        ASSERT_NE(nullptr, pzEdge);
        ASSERT_NE(nullptr, pzFace);
        NW_CURVE* pzCurve = CurveOf(pzEdge);
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, ac_GetNbcStartParam(pzCurve, &t0));
        ASSERT_EQ(0, ac_GetNbcEndParam(pzCurve, &t1));
        for (int k = 0; k <= 8; ++k) {
            double adP[3], adFoot[3], u = 0, v = 0, d = 0;
            int iStatus = 0;
            ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + (t1 - t0) * k / 8.0, pzCurve, adP, nullptr, nullptr));
            ASSERT_LE(nfSfPrp0(pzSurface, adP, adFoot, &u, &v, &d, &iStatus), 0);
            EXPECT_LT(d, 1e-3) << "sample " << k << " off the surface";
            const double adUv[2] = {u, v};
            int iFlag = 1;
            ASSERT_EQ(0, st_CheckFaceIncludeUVPnt(m_adTol, 1e-3, adUv, pzFace, &iFlag, nullptr, nullptr, nullptr));
            EXPECT_LE(iFlag, 0) << "sample " << k << " (" << adP[0] << ", " << adP[1] << ", " << adP[2]
                                << ") outside the face";
        }
    }

    // Consecutive edges (of a run without gaps) meet at one vertex.
    void ExpectChained(const Projected& z, int kFrom, int kTo) const
    {
        for (int k = kFrom; k + 1 <= kTo; ++k)
            EXPECT_EQ(EndOf(z.Edge(k)), StartOf(z.Edge(k + 1))) << "edges " << k << " and " << k + 1;
    }

    void ExpectEnds(const Projected& z, int kFrom, int kTo, const Point3& a, const Point3& b, double dTol = 1e-3) const
    {
        EXPECT_LT(Dist(PointOf(StartOf(z.Edge(kFrom))), a), dTol);
        EXPECT_LT(Dist(PointOf(EndOf(z.Edge(kTo))), b), dTol);
    }

    int Project(NW_CURVE* pzCurve, const std::vector<AX_ELEMENT*>& vTarget, double dMaxDist, Projected* pz)
    {
        return ax_ProjectCurveOntoFaces(m_adTol, dMaxDist, pzCurve, vTarget, &pz->n, &pz->apzEdge, &pz->apzFace,
                                        &pz->vBreak);
    }
    int Walk(NW_CURVE* pzCurve, AX_ELEMENT* pzFirstFace, int bBreak, Projected* pz)
    {
        return ax_ProjectCurveOntoFacesAlongShell(m_adTol, pzCurve, pzFirstFace, bBreak, nullptr, &pz->n, &pz->apzEdge,
                                                  &pz->apzFace);
    }
    NW_CURVE* NewLine(const Point3& a, const Point3& b)
    {
        m_vzCurve.push_back(geotest::Line(a, b));
        return m_vzCurve.back().get();
    }
};

enum : unsigned { BOTTOM = 1, TOP = 2, FRONT = 4, RIGHT = 8, BACK = 16, LEFT = 32, ALL = 63 };

// A line over the box projected onto target faces: straight over the top,
// and round the top-front edge onto the front, where a stretch lies abreast
// of that edge over neither face.
TEST_F(ProjectCurveOntoFacesTest, LineOverBoxLiesOnTargetFacesAndSharesVertices)
{
    struct Case {
        const char* acName;
        Point3 a, b;
        std::vector<unsigned> vTarget;
        Point3 expStart, expEnd;
        std::vector<unsigned> vExpFace;  // the faces of the edges in order
    };
    const std::vector<Case> vCase = {
        {"over the top", {0.2, 0.5, 1.4}, {0.8, 0.3, 1.4}, {TOP}, {0.2, 0.5, 1}, {0.8, 0.3, 1}, {TOP}},
        {"round the front edge",
         {0.5, 0.5, 1.55},
         {0.5, -0.5, 0.55},
         {TOP, FRONT},
         {0.5, 0.5, 1},
         {0.5, 0, 0.55},
         {TOP, FRONT}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        BuildBox(ALL);
        const int nEdgeBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        std::vector<AX_ELEMENT*> vTarget;
        for (unsigned u : c.vTarget)
            vTarget.push_back(Face(u));
        Projected z;
        ASSERT_EQ(0, Project(NewLine(c.a, c.b), vTarget, 1.0, &z));
        ASSERT_EQ(static_cast<int>(c.vExpFace.size()), z.n);
        ASSERT_EQ(static_cast<size_t>(z.n + 1), z.vBreak.size());
        for (int k = 0; k < z.n; ++k) {
            EXPECT_EQ(Face(c.vExpFace[static_cast<size_t>(k)]), z.Face(k));
            ExpectOnFace(z.Edge(k), z.Face(k));
        }
        ExpectChained(z, 0, z.n - 1);
        ExpectEnds(z, 0, z.n - 1, c.expStart, c.expEnd);
        // A crossing splits the box edge it lies on: one more edge each,
        // besides the new ones.
        EXPECT_EQ(nEdgeBefore + z.n + (z.n - 1), axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    }
}

// A line that ends right above a corner of the top ends on that corner's
// vertex: no box edge is split there.
TEST_F(ProjectCurveOntoFacesTest, PieceEndingAtAnEdgeEndTakesItsVertex)
{
    BuildBox(ALL);
    const int nEdgeBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    Projected z;
    ASSERT_EQ(0, Project(NewLine({0.4, 0.3, 1.2}, {1.0, 1.0, 1.2}), {Face(TOP)}, 1.0, &z));
    ASSERT_EQ(1, z.n);
    ExpectOnFace(z.Edge(0), Face(TOP));
    EXPECT_EQ(Vertex(7), EndOf(z.Edge(0)));
    EXPECT_EQ(nEdgeBefore + 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

// A line beside the top-front edge, outside both faces, is laid along
// that edge: the piece between the two split points becomes a copy of the
// box edge between them, on a face of both.
TEST_F(ProjectCurveOntoFacesTest, PieceAlongTheBoundaryBecomesACopyOfTheBoundaryEdge)
{
    BuildBox(ALL);
    Projected z;
    ASSERT_EQ(0, Project(NewLine({0.1, -0.05, 1.05}, {0.9, -0.05, 1.05}), {Face(TOP), Face(FRONT)}, 1.0, &z));
    ASSERT_GE(z.n, 1);
    for (int k = 0; k < z.n; ++k) {
        ASSERT_NE(nullptr, z.Edge(k));
        EXPECT_TRUE(z.Face(k) == Face(TOP) || z.Face(k) == Face(FRONT));
        ExpectOnFace(z.Edge(k), Face(TOP));
        ExpectOnFace(z.Edge(k), Face(FRONT));
    }
    ExpectChained(z, 0, z.n - 1);
    ExpectEnds(z, 0, z.n - 1, {0.1, 0, 1}, {0.9, 0, 1});
}

// A curve over the tops of two separate boxes, with target faces only
// those tops, is projected in two stretches with a gap between them.
TEST_F(ProjectCurveOntoFacesTest, CurveLeavingAndReenteringTargetsLeavesAGap)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zA = axtest::AddCube(b, {0, 0, 0}, 1.0, ALL);
    const axtest::BrepHandles zB = axtest::AddCube(b, {2, 0, 0}, 1.0, ALL);
    AX_ELEMENT* pzTopA = zA.vFace.at(1);
    AX_ELEMENT* pzTopB = zB.vFace.at(1);
    Projected z;
    ASSERT_EQ(0, Project(NewLine({0.2, 0.5, 1.3}, {2.8, 0.5, 1.3}), {pzTopA, pzTopB}, 1.0, &z));
    ASSERT_EQ(3, z.n);
    EXPECT_EQ(nullptr, z.Edge(1));
    EXPECT_EQ(nullptr, z.Face(1));
    EXPECT_EQ(pzTopA, z.Face(0));
    EXPECT_EQ(pzTopB, z.Face(2));
    ExpectOnFace(z.Edge(0), pzTopA);
    ExpectOnFace(z.Edge(2), pzTopB);
    ExpectEnds(z, 0, 0, {0.2, 0.5, 1}, {1, 0.5, 1});
    ExpectEnds(z, 2, 2, {2, 0.5, 1}, {2.8, 0.5, 1});
    // The edge after the gap does not start where the one before ended.
    EXPECT_NE(EndOf(z.Edge(0)), StartOf(z.Edge(2)));
    ASSERT_EQ(4u, z.vBreak.size());
    for (const auto& e : z.vBreak)
        EXPECT_EQ(nullptr, e.first);
}

TEST_F(ProjectCurveOntoFacesTest, CurveOverNoTargetFaceGivesNoEdge)
{
    BuildBox(ALL);
    const int nEdgeBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    Projected z;
    // Within reach of the top's plane but beside the face, and too far from
    // the other target.
    ASSERT_EQ(0, Project(NewLine({1.5, 0.2, 1.2}, {1.5, 0.8, 1.2}), {Face(TOP), Face(LEFT)}, 0.5, &z));
    EXPECT_EQ(0, z.n);
    EXPECT_TRUE(z.vBreak.empty());
    EXPECT_EQ(nEdgeBefore, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

// A start beyond the first face's boundary is moved onto the boundary
// point nearest to it, which becomes a vertex of the split box edge.
TEST_F(ProjectCurveOntoFacesTest, WalkFromStartOutsideFirstFaceStartsOnItsBoundary)
{
    BuildBox(ALL);
    const int nEdgeBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    Projected z;
    ASSERT_EQ(0, Walk(NewLine({-0.3, 0.5, 1.2}, {0.7, 0.5, 1.2}), Face(TOP), 1, &z));
    ASSERT_GE(z.n, 1);
    for (int k = 0; k < z.n; ++k) {
        EXPECT_EQ(Face(TOP), z.Face(k));
        ExpectOnFace(z.Edge(k), z.Face(k));
    }
    ExpectChained(z, 0, z.n - 1);
    ExpectEnds(z, 0, z.n - 1, {0, 0.5, 1}, {0.7, 0.5, 1});
    // The left edge of the top is split at the start.
    EXPECT_EQ(nEdgeBefore + z.n + 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    int nAtStart = 0;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
        if (pzEdge != z.Edge(0) && (StartOf(pzEdge) == StartOf(z.Edge(0)) || EndOf(pzEdge) == StartOf(z.Edge(0))))
            ++nAtStart;
    EXPECT_EQ(2, nAtStart);
}

// An arc round the cylinder across its seam edge, walked over the shell:
// the pieces on either side of the seam lie on the side face and meet.
TEST_F(ProjectCurveOntoFacesTest, WalkAcrossCylinderSeamKeepsPiecesOnTheFaceAndJoined)
{
    BuildSeamCylinder();
    m_vzCurve.push_back(geotest::Arc({0, 0, 0.5}, 2.3, -1.0, 1.0, 2));
    Projected z;
    ASSERT_EQ(0, Walk(m_vzCurve.back().get(), m_pSide, 1, &z));
    ASSERT_GE(z.n, 1);
    for (int k = 0; k < z.n; ++k) {
        EXPECT_EQ(m_pSide, z.Face(k));
        ExpectOnFace(z.Edge(k), m_pSide);
    }
    ExpectChained(z, 0, z.n - 1);
    ExpectEnds(z, 0, z.n - 1, {2 * std::cos(-1.0), 2 * std::sin(-1.0), 0.5}, {2 * std::cos(1.0), 2 * std::sin(1.0), 0.5});
    // One of the joints lies on the seam.
    bool bOnSeam = false;
    for (int k = 0; k + 1 < z.n; ++k)
        bOnSeam = bOnSeam || Dist(PointOf(EndOf(z.Edge(k))), {2, 0, 0.5}) < 1e-3;
    EXPECT_TRUE(bOnSeam);
}

TEST_F(ProjectCurveOntoFacesTest, MissingInputsFailWithoutOutputs)
{
    BuildBox(ALL);
    NW_CURVE* pzLine = NewLine({0.2, 0.5, 1.2}, {0.8, 0.5, 1.2});
    Projected a, b, c, d;
    EXPECT_EQ(99, Project(nullptr, {Face(TOP)}, 1.0, &a));
    EXPECT_EQ(99, Project(pzLine, {Face(TOP), nullptr}, 1.0, &b));
    EXPECT_EQ(99, Walk(nullptr, Face(TOP), 1, &c));
    EXPECT_EQ(99, Walk(pzLine, nullptr, 1, &d));
    for (const Projected* pz : {&a, &b, &c, &d}) {
        EXPECT_EQ(-1, pz->n);
        EXPECT_EQ(nullptr, pz->apzEdge);
    }
}

TEST_F(ProjectCurveOntoFacesTest, EdgesFromPointsNeedTwoDistinctPoints)
{
    BuildBox(ALL);
    struct Case {
        const char* acName;
        std::vector<std::array<double, 3>> vPoint;
        int iExpRc;
    };
    const std::vector<Case> vCase = {
        {"no point", {}, 99},
        {"one point", {{0.5, 0.5, 1.2}}, 99},
        {"two coincident points", {{0.5, 0.5, 1.2}, {0.5, 0.5, 1.2}}, 99},
        {"three points over the top", {{0.2, 0.2, 1.1}, {0.5, 0.6, 1.1}, {0.8, 0.4, 1.1}}, 0},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        Projected z;
        ASSERT_EQ(c.iExpRc, ax_MakeEdgesOnFacesFromPoints(m_adTol, c.vPoint, Face(TOP), 0, &z.n, &z.apzEdge,
                                                          &z.apzFace));
        if (c.iExpRc != 0) {
            EXPECT_EQ(-1, z.n);
            continue;
        }
        ASSERT_GE(z.n, 1);
        for (int k = 0; k < z.n; ++k)
            ExpectOnFace(z.Edge(k), Face(TOP));
        ExpectChained(z, 0, z.n - 1);
        ExpectEnds(z, 0, z.n - 1, {0.2, 0.2, 1}, {0.8, 0.4, 1});
    }
    // No place for the outputs: the call still makes its edges.
    const int nBefore = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    EXPECT_EQ(0, ax_MakeEdgesOnFacesFromPoints(m_adTol, {{0.2, 0.8, 1.1}, {0.8, 0.8, 1.1}}, Face(TOP), 0, nullptr,
                                               nullptr, nullptr));
    EXPECT_EQ(nBefore + 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

} // namespace
