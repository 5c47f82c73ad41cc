// The face a projected curve goes on to from a point of a face's boundary:
// inside an edge between its two faces, at a cube corner among the three
// faces round it, and at the vertices of a single planar face.
#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using axtest::BREP_CUBE_ALL;
using axtest::BREP_CUBE_BOTTOM;
using axtest::BREP_CUBE_FRONT;
using axtest::BREP_CUBE_RIGHT;
using cptest::Point3;

class NextFaceTest : public cptest::CurveProjectionFixture {
protected:
    struct Next {
        int iRc = 7;
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzUvc = nullptr;
        double t = -1.0;
        NF_SURFACE* pzSurface = nullptr;
    };

    // The answer for the curve that passes the point p in direction d,
    // meeting the boundary at (UV curve, edge parameter t).
    Next From(AX_ELEMENT* pzUvc, double t, const Point3& p, const Point3& d)
    {
        Next z;
        z.iRc = st_FindUvcNextUnderlayingFace(m_adTol, LineThrough(p, d), 0.5, pzUvc, t, &z.pzFace, &z.pzUvc, &z.t,
                                              &z.pzSurface);
        return z;
    }

    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        return pz;
    }
};

TEST_F(NextFaceTest, EndFlagsOfEdgeParameters)
{
    BuildBox(BREP_CUBE_ALL);
    // Edge 1 runs from (0, 0, 0) to (1, 0, 0) over [0, 1].
    struct Case {
        double t;
        int iFlag;
    };
    const Case azCases[] = {{0.0, 1}, {1.0, 2}, {0.5, -1}, {m_adTol[2] * 0.5, 1}, {1.0 - m_adTol[2] * 0.5, 2},
                            {m_adTol[2] * 3.0, -1}, {1.0 - m_adTol[2] * 3.0, -1}};
    for (const Case& c : azCases) {
        int iFlag = 0;
        ASSERT_EQ(0, st_GetEdgeTerminalFlag(m_adTol, Edge(1), c.t, &iFlag));
        EXPECT_EQ(c.iFlag, iFlag) << c.t;
    }
}

TEST_F(NextFaceTest, TangentIsTheChordOverAThousandthOfTheRange)
{
    // The parabola (t, t^2, 0): the chord from a to b runs along (1, a + b, 0).
    const double ad[12] = {0, 0, 0, 1, 0.5, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, ad, adKnot, 3, 0, &pzCurve));
    m_vzCurve.emplace_back(pzCurve);
    struct Case {
        double t, a, b;
    };
    const Case azCases[] = {
        {0.5, 0.5, 0.501},           // after t
        {0.0, 0.0, 0.001},           // at the start
        {0.9995, 0.9985, 0.9995},    // within the last thousandth: before t
        {1.0, 0.999, 1.0},           // at the end
    };
    for (const Case& c : azCases) {
        double adP[3], adT[3];
        ASSERT_EQ(0, st_GetNbcPointAndApproxNormTangentVector(m_adTol, pzCurve, c.t, adP, adT)) << c.t;
        const double s = c.a + c.b, n = std::sqrt(1 + s * s);
        EXPECT_NEAR(c.t, adP[0], 1e-12);
        EXPECT_NEAR(c.t * c.t, adP[1], 1e-12);
        EXPECT_NEAR(1 / n, adT[0], 1e-9) << c.t;
        EXPECT_NEAR(s / n, adT[1], 1e-9) << c.t;
        EXPECT_NEAR(0.0, adT[2], 1e-12);
    }
    double adP[3], adT[3];
    EXPECT_EQ(99, st_GetNbcPointAndApproxNormTangentVector(m_adTol, pzCurve, 1.1, adP, adT));
}

TEST_F(NextFaceTest, InsideAnEdgeTheCurveGoesOnWhereItPointsIntoTheFace)
{
    BuildBox(BREP_CUBE_ALL);
    // Edge 1 at (0.5, 0, 0) between the bottom (going on along +y) and the
    // front (along +z).
    AX_ELEMENT* pzBottom = Face(BREP_CUBE_BOTTOM);
    AX_ELEMENT* pzFront = Face(BREP_CUBE_FRONT);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFrom;
        Point3 d;
        AX_ELEMENT* pzTo;
    };
    const Case azCases[] = {
        {"along the bottom", pzBottom, {0, 1, 0}, pzBottom},
        {"from the bottom up the front", pzBottom, {0, 0, 1}, pzFront},
        {"from the front onto the bottom", pzFront, {0, 1, 0}, pzBottom},
        {"equally into both keeps the front", pzFront, {0, 1, 1}, pzFront},
        {"equally into both keeps the bottom", pzBottom, {0, 1, 1}, pzBottom},
        {"nearly equal keeps the given face", pzBottom, {0, 1, 1 + 1e-4}, pzBottom},
        {"clearly more into the front", pzBottom, {0, 1, 1.1}, pzFront},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        const Next z = From(UvcOn(Edge(1), c.pzFrom), 0.5, {0.5, 0, 0}, c.d);
        ASSERT_EQ(0, z.iRc);
        EXPECT_EQ(c.pzTo, z.pzFace);
        EXPECT_EQ(UvcOn(Edge(1), c.pzTo), z.pzUvc);
        EXPECT_EQ(0.5, z.t);
        EXPECT_EQ(SurfaceOf(c.pzTo), z.pzSurface);
    }

    // An edge of one face only keeps its face, wherever the curve points.
    BuildBox(BREP_CUBE_BOTTOM | BREP_CUBE_RIGHT);
    AX_ELEMENT* pzUvc = UvcOn(Edge(1), Face(BREP_CUBE_BOTTOM));
    const Next z = From(pzUvc, 0.5, {0.5, 0, 0}, {0, -1, 1});
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(Face(BREP_CUBE_BOTTOM), z.pzFace);
    EXPECT_EQ(pzUvc, z.pzUvc);
}

TEST_F(NextFaceTest, AtACubeCornerTheFaceTheCurvePointsIntoMostIsTaken)
{
    BuildBox(BREP_CUBE_ALL);
    // Vertex 2 (1, 0, 0): edges 1 (ending there), 2 and 10 (starting there)
    // between the bottom, the front and the right face.
    AX_ELEMENT* pzFront = Face(BREP_CUBE_FRONT);
    AX_ELEMENT* pzRight = Face(BREP_CUBE_RIGHT);
    const double r = std::sqrt(0.5);
    struct Case {
        const char* acName;
        Point3 d;
        int iRc;
        AX_ELEMENT* pzFace;
        AX_ELEMENT* pzUvc;  // the face's UV curve arriving at the vertex
        double t;
    };
    const Case azCases[] = {
        {"diagonally up the front", {-r, 0, r}, 0, pzFront, UvcOn(Edge(1), pzFront), 1.0},
        {"diagonally up the right face", {0, r, r}, 0, pzRight, UvcOn(Edge(10), pzRight), 0.0},
        {"out of the corner", {1, -1, -1}, -1, nullptr, nullptr, -1.0},
    };
    // The answer does not depend on the UV curve the point is given by.
    const struct {
        AX_ELEMENT* pzUvc;
        double t;
    } azFrom[] = {{UvcOn(Edge(1), Face(BREP_CUBE_BOTTOM)), 1.0}, {UvcOn(Edge(10), pzFront), 0.0},
                  {UvcOn(Edge(2), pzRight), 0.0}};
    for (const Case& c : azCases)
        for (const auto& f : azFrom) {
            SCOPED_TRACE(c.acName);
            const Next z = From(f.pzUvc, f.t, {1, 0, 0}, c.d);
            ASSERT_EQ(c.iRc, z.iRc);
            EXPECT_EQ(c.pzFace, z.pzFace);
            EXPECT_EQ(c.pzUvc, z.pzUvc);
            EXPECT_EQ(c.t, z.t);
            if (c.iRc == 0) {
                EXPECT_EQ(SurfaceOf(c.pzFace), z.pzSurface);
            }
        }
}

TEST_F(NextFaceTest, AStraightVertexOfTwoEdgesIsAPointInsideAnEdge)
{
    // The face (2, 2) .. (8, 8) in z = 0 whose bottom side is split at
    // (5, 2): loop (8, 2) (8, 8) (2, 8) (2, 2) (5, 2).
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const Point3 ap[5] = {{8, 2, 0}, {8, 8, 0}, {2, 8, 0}, {2, 2, 0}, {5, 2, 0}};
    AX_ELEMENT* apV[5];
    for (int i = 0; i < 5; ++i)
        apV[i] = b.AddVertex(ap[i]);
    AX_ELEMENT* apE[5];
    for (int i = 0; i < 5; ++i)
        apE[i] = b.AddLineEdge(apV[i], apV[(i + 1) % 5]);
    AX_ELEMENT* pzFace = b.AddPlanarFace(nullptr, {{apE[0], 1}, {apE[1], 1}, {apE[2], 1}, {apE[3], 1}, {apE[4], 1}});
    const double r = std::sqrt(0.5);
    struct Case {
        const char* acName;
        int iEdge;  // its end vertex is the point
        Point3 p, d;
        int iRc;
    };
    const Case azCases[] = {
        {"at the split, into the face", 3, {5, 2, 0}, {0, 1, 0}, 0},
        {"at the split, out of the face: still the edge's face", 3, {5, 2, 0}, {0, -1, 0}, 0},
        {"at a corner, into the face", 4, {8, 2, 0}, {-r, r, 0}, 0},
        {"at a corner, out of the face", 4, {8, 2, 0}, {r, -r, 0}, -1},
    };
    for (const Case& c : azCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzUvc = UvcOn(apE[c.iEdge], pzFace);
        const Next z = From(pzUvc, 1.0, c.p, c.d);
        ASSERT_EQ(c.iRc, z.iRc);
        if (c.iRc == 0) {
            EXPECT_EQ(pzFace, z.pzFace);
            EXPECT_EQ(pzUvc, z.pzUvc);
            EXPECT_EQ(1.0, z.t);
        } else {
            EXPECT_EQ(nullptr, z.pzFace);  // untouched
        }
    }
}

TEST_F(NextFaceTest, NeighboursAcrossAVertexAndPartnersAcrossAnEdge)
{
    BuildBox(BREP_CUBE_BOTTOM | BREP_CUBE_FRONT);
    AX_ELEMENT* pzBottom = Face(BREP_CUBE_BOTTOM);
    AX_ELEMENT* pzFront = Face(BREP_CUBE_FRONT);
    // The bottom runs v1 v4 v3 v2, against edges 4, 3, 2, 1; the front runs
    // v1 v2 v6 v5 along 1 and 10, against 5 and 9.
    struct Case {
        int iEdge;
        AX_ELEMENT* pzFace;
        bool bAtEnd;
        int iNeighbor;
        double t;
        int iEnd;
    };
    const Case azCases[] = {
        {1, pzBottom, true, 2, 0.0, 1},   // at v2: the previous, edge 2 from v2
        {1, pzBottom, false, 4, 1.0, 2},  // at v1: the next, edge 4 into v1
        {1, pzFront, true, 10, 0.0, 1},   // at v2: the next, edge 10 from v2
        {1, pzFront, false, 9, 0.0, 1},   // at v1: the previous, edge 9 from v1
        {10, pzFront, false, 1, 1.0, 2},  // at v2: the previous, edge 1 into v2
    };
    for (const Case& c : azCases) {
        AX_ELEMENT* pzNeighbor = nullptr;
        double t = -1.0;
        int iEnd = 0;
        ASSERT_EQ(0, st_GetNeighborUvc(UvcOn(Edge(c.iEdge), c.pzFace), c.bAtEnd, &pzNeighbor, &t, &iEnd));
        EXPECT_EQ(UvcOn(Edge(c.iNeighbor), c.pzFace), pzNeighbor) << c.iEdge << " " << c.bAtEnd;
        EXPECT_EQ(c.t, t);
        EXPECT_EQ(c.iEnd, iEnd);
    }

    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzPartner = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, st_GetNextFaceFromUvc(UvcOn(Edge(1), pzBottom), &pzFace, &pzPartner, &pzSurface));
    EXPECT_EQ(pzFront, pzFace);
    EXPECT_EQ(UvcOn(Edge(1), pzFront), pzPartner);
    EXPECT_EQ(SurfaceOf(pzFront), pzSurface);
    pzFace = nullptr;
    EXPECT_EQ(-1, st_GetNextFaceFromUvc(UvcOn(Edge(2), pzBottom), &pzFace, &pzPartner, &pzSurface));
    EXPECT_EQ(nullptr, pzFace);
}

} // namespace
