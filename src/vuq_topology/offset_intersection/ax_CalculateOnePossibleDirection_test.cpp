#include "vuq_topology/offset_intersection/ax_CalculateOnePossibleDirection.h"

#include "vuq_topology/edge_sequence/ax_Get2FacesFromKeyUvc.h"
#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"
#include "vuq_topology/offset_intersection/st_TryPosStart.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using trypostest::Face;
using trypostest::Point;

const double kOneDegree = M_PI / 180.0;

class StartDirection : public trypostest::ChamferHoleFixture {
protected:
    NF_SURFACE* SurfOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }

    // The point of the surface at (u, v).
    Point At(NF_SURFACE* pzSurf, const double* adUv)
    {
        Point p = {NAN, NAN, NAN};
        EXPECT_EQ(0, gm_GetVectorsOnSrf(m_adTole, pzSurf, adUv, p.data(), nullptr, nullptr, nullptr));
        return p;
    }
};

// At each corner of the hole the two faces meet along the box's lost edge:
// the curve leaves the corner towards the lost corner C0 or C1.
TEST_F(StartDirection, CornersOfTheHoleLeaveAlongTheLostEdges)
{
    struct Case {
        int iCorner;
        Face eFirst, eSecond;
        Point dir;
    };
    const std::vector<Case> vCase = {
        {0, trypostest::LEFT, trypostest::FRONT, {0, 0, 1}},
        {1, trypostest::FRONT, trypostest::RIGHT, {0, 0, 1}},
        {2, trypostest::RIGHT, trypostest::TOP, {0, -1, 0}},
        {3, trypostest::TOP, trypostest::LEFT, {0, -1, 0}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.iCorner);
        const AX_INT_TRY_POS& z = m_vItem[static_cast<size_t>(c.iCorner)];
        AX_ELEMENT* apFace[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_Get2FacesFromKeyUvc(z.pzKeyUvc, apFace));
        EXPECT_EQ(f[c.eFirst], apFace[0]);
        EXPECT_EQ(f[c.eSecond], apFace[1]);
        NF_SURFACE* apSurf[2] = {SurfOf(apFace[0]), SurfOf(apFace[1])};
        AX_ELEMENT* pVertex = nullptr;
        Point pStart{}, dir{};
        double adUv[4] = {NAN, NAN, NAN, NAN};
        int bSet = 0;
        ASSERT_EQ(0, st_GetStartingPointAndDirection(m_adTole, kOneDegree, &z, apFace, apSurf, &pVertex,
                                                     pStart.data(), &bSet, dir.data(), adUv));
        EXPECT_EQ(1, bSet);
        EXPECT_EQ(Corner(c.iCorner), pVertex);
        EXPECT_LT(Distance(pStart, PointOf(pVertex)), 1e-12);
        EXPECT_LT(Distance(dir, c.dir), 1e-9) << dir[0] << " " << dir[1] << " " << dir[2];
        // The pair is the corner's (u, v) on each face.
        EXPECT_LT(Distance(At(apSurf[0], adUv), pStart), 1e-6);
        EXPECT_LT(Distance(At(apSurf[1], adUv + 2), pStart), 1e-6);
        double adUvOnly[4] = {NAN, NAN, NAN, NAN};
        ASSERT_EQ(0, st_GetStartingParameter(&z, apFace, adUvOnly));
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(adUv[k], adUvOnly[k], 1e-12);
    }
}

// Where the normals give no line the reference from the edges is the
// direction: at v5 the edge e5 below it points up along the lost edge.
TEST_F(StartDirection, TangentSurfacesTakeTheReference)
{
    AX_ELEMENT* apFace[2] = {f[trypostest::FRONT], f[trypostest::RIGHT]};
    AX_ELEMENT* apEdge[2] = {e[13], e[8]};
    for (Face eSurf : {trypostest::FRONT, trypostest::RIGHT}) {
        SCOPED_TRACE(eSurf);
        NF_SURFACE* apSurf[2] = {SurfOf(f[eSurf]), SurfOf(f[eSurf])};
        Point dir{};
        double adUv[4];
        ASSERT_EQ(0, ax_CalculateOnePossibleDirection(m_adTole, kOneDegree, Corner(1), apEdge, apFace, apSurf,
                                                      dir.data(), adUv));
        EXPECT_LT(Distance(dir, {0, 0, 1}), 1e-9);
    }
}

// Two collinear loop edges on a flat face pair: no reference from their
// tangents or curvatures, the shared edge gives it.
class StartDirectionFlat : public shapetest::ElementShapesFixture {};

TEST_F(StartDirectionFlat, CollinearLoopEdgesFallBackToTheOtherEdges)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    const std::vector<AX_ELEMENT*>& e = m_zShape.vEdge; // e12, shared, e34, e41, e25, e56, e63
    AX_ELEMENT* apEdge[2] = {e[0], e[4]};
    AX_ELEMENT* apFace[2] = {m_zShape.vFace[0], m_zShape.vFace[1]};
    NF_SURFACE* apSurf[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(apFace[i], &apSurf[i]));
    double dir[3], adUv[4];
    ASSERT_EQ(0, ax_CalculateOnePossibleDirection(m_adTol, kOneDegree, m_zShape.vVertex[1], apEdge, apFace, apSurf,
                                                  dir, adUv));
    EXPECT_NEAR(0, dir[0], 1e-9);
    EXPECT_NEAR(-1, dir[1], 1e-9);
    EXPECT_NEAR(0, dir[2], 1e-9);
}

} // namespace
