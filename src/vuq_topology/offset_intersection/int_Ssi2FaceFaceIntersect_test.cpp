// Face-face intersection on factory-built faces: the closed cylinder of
// radius 2 about the z axis (z in [0, 1], seam at (2, 0, z)) with a square
// face that cuts it, the face pair sharing an edge (flat and folded), and
// a pair of cylinders that the intersection does not serve yet; and the
// same whole cylinder built on a surface whose u runs over [0, 2 pi].
#include "vuq_topology/offset_intersection/int_Ssi2FaceFaceIntersect.h"

#include "vuq_topology/offset_intersection/FaceIntersectionTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using geotest::Point3;
using Gap = std::function<double(const Point3&)>;

class Ssi2FaceFaceIntersectTest : public ssitest::FaceIntersectionFixture {
protected:
    struct Result {
        int iRc = -1;
        std::vector<AX_ELEMENT*> vEdge;
    };
    Result Intersect(AX_ELEMENT* a, AX_ELEMENT* b, int bNew, int bCollect, int iDivide)
    {
        Result r;
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        r.iRc = int_Ssi2FaceFaceIntersect(m_adTol, 1e-4, a, b, bNew, bCollect, 1, 0, iDivide, &n, &ap);
        if (ap != nullptr)
            r.vEdge.assign(ap, ap + n);
        EXPECT_EQ(n > 0, ap != nullptr);
        void* pv = ap;
        ax_free(&pv);
        return r;
    }
    Point3 At(AX_ELEMENT* pEdge, double s)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        double t0 = 0, t1 = 1;
        EXPECT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
        Point3 p{};
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
        return p;
    }
    void ExpectOnBoth(AX_ELEMENT* pEdge, const Gap& f1, const Gap& f2)
    {
        for (int i = 0; i <= 16; ++i) {
            const Point3 p = At(pEdge, i / 16.0);
            EXPECT_NEAR(0, f1(p), 1e-6) << i;
            EXPECT_NEAR(0, f2(p), 1e-6) << i;
        }
    }
    std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pFace, &n, &ap));
        std::vector<AX_ELEMENT*> v(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    // Every end vertex of the result edges is used by an edge of one of the
    // faces (the faces' edges were broken there) or by a second result
    // edge; and each is where its edge's curve ends.
    void ExpectSharedVertices(const std::vector<AX_ELEMENT*>& vResult, const std::vector<AX_ELEMENT*>& vFace)
    {
        std::map<AX_ELEMENT*, int> mapUse;
        std::set<AX_ELEMENT*> setFaceVertex;
        for (AX_ELEMENT* pFace : vFace)
            for (AX_ELEMENT* pEdge : EdgesOf(pFace)) {
                AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
                ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
                setFaceVertex.insert({p0, p1});
            }
        for (AX_ELEMENT* pEdge : vResult) {
            AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
            ASSERT_NE(nullptr, p0);
            ASSERT_NE(nullptr, p1);
            ++mapUse[p0];
            ++mapUse[p1];
            for (int j = 0; j < 2; ++j) {
                Point3 q{};
                ASSERT_EQ(0, ax_GetVertexGeometry(j == 0 ? p0 : p1, q.data()));
                const Point3 e = At(pEdge, j);
                EXPECT_NEAR(0, std::hypot(q[0] - e[0], q[1] - e[1], q[2] - e[2]), 1e-4);
            }
        }
        for (const auto& z : mapUse)
            EXPECT_TRUE(setFaceVertex.count(z.first) != 0 || z.second >= 2);
    }
};

const Gap kCylinder = [](const Point3& p) { return std::hypot(p[0], p[1]) - 2.0; };

// The square face against the cylinder's side, both paths, with and
// without the division of the faces' edges.
TEST_F(Ssi2FaceFaceIntersectTest, PlaneAndCylinderFaces)
{
    const struct {
        const char* acName;
        Point3 o, du, dv;
        Gap fPlane;
        size_t nEdge;
    } azCase[] = {
        {"Circle", {-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0}, [](const Point3& p) { return p[2] - 0.5; }, 1},
        {"Ellipse", {-3, -3, -0.1}, {6, 0, 0}, {0, 6, 1.2}, [](const Point3& p) { return p[2] - 0.5 - 0.2 * p[1]; },
         1},
        {"Lines", {1, -3, -1}, {0, 6, 0}, {0, 0, 3}, [](const Point3& p) { return p[0] - 1.0; }, 2},
        {"Miss", {3, -3, -1}, {0, 6, 0}, {0, 0, 3}, [](const Point3& p) { return p[0] - 3.0; }, 0},
    };
    for (const auto& c : azCase)
        for (int bNew : {0, 1})
            for (int iDivide : {AX_SSI_NOT_DIVIDE, AX_SSI_DIVIDE_EDGES}) {
                SCOPED_TRACE(testing::Message() << c.acName << " new " << bNew << " divide " << iDivide);
                BuildFactoryCylinder();
                AX_ELEMENT* pSquare = AddSquare(c.o, c.du, c.dv);
                Result r = Intersect(pSquare, m_pSide, bNew, 0, iDivide);
                ASSERT_EQ(0, r.iRc);
                ASSERT_EQ(c.nEdge, r.vEdge.size());
                for (AX_ELEMENT* pEdge : r.vEdge)
                    ExpectOnBoth(pEdge, kCylinder, c.fPlane);
                if (iDivide == AX_SSI_DIVIDE_EDGES)
                    ExpectSharedVertices(r.vEdge, {m_pSide, pSquare});
                int32_t nError = 0;
                erGetNum(&nError);
                EXPECT_EQ(0, nError);
            }
}

// The face pair sharing the edge (1, 0, 0) -> (1, 1, 0): flat (coincident
// planes) and folded up (planes meeting in the shared edge's line). The
// new edge runs along the shared edge on its vertices; with the boundary
// merge the shared edge itself is the result.
TEST_F(Ssi2FaceFaceIntersectTest, FacesMeetingAlongTheirSharedEdge)
{
    for (shapetest::FacePairKind eKind : {shapetest::FacePairKind::FLAT, shapetest::FacePairKind::FOLD_UP})
        for (int bCollect : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(eKind) << " collect " << bCollect);
            BuildFactoryFacePair(eKind);
            AX_ELEMENT* pA = m_zShape.vFace.at(0);
            AX_ELEMENT* pB = m_zShape.vFace.at(1);
            Result r = Intersect(pA, pB, 1, bCollect, AX_SSI_NOT_DIVIDE);
            ASSERT_EQ(0, r.iRc);
            ASSERT_EQ(1u, r.vEdge.size());
            if (bCollect) {
                EXPECT_EQ(m_pShared, r.vEdge[0]);
                continue;
            }
            EXPECT_NE(m_pShared, r.vEdge[0]);
            AX_ELEMENT *p0 = nullptr, *p1 = nullptr, *q0 = nullptr, *q1 = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(r.vEdge[0], &p0, &p1));
            ASSERT_EQ(0, ax_GetEdgeVertices(m_pShared, &q0, &q1));
            EXPECT_EQ(std::set<AX_ELEMENT*>({q0, q1}), std::set<AX_ELEMENT*>({p0, p1}));
        }
}

// Two coincident squares that overlap in [1, 2] x [0.5, 1.5]: the parts of
// their boundaries inside the other make the overlap's outline, four edges
// meeting in its corners.
TEST_F(Ssi2FaceFaceIntersectTest, OverlappingCoincidentFaces)
{
    BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
    AX_ELEMENT* pA = AddSquare({0, 0, 3}, {2, 0, 0}, {0, 2, 0});
    AX_ELEMENT* pB = AddSquare({1, 0.5, 3}, {2, 0, 0}, {0, 1, 0});
    Result r = Intersect(pA, pB, 1, 0, AX_SSI_DIVIDE_EDGES);
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(4u, r.vEdge.size());
    const Gap kZ = [](const Point3& p) { return p[2] - 3.0; };
    const Gap kInOverlap = [](const Point3& p) {
        return std::min({p[0] - 1.0, 2.0 - p[0], p[1] - 0.5, 1.5 - p[1]}) < -1e-6 ? 1.0 : 0.0;
    };
    for (AX_ELEMENT* pEdge : r.vEdge)
        ExpectOnBoth(pEdge, kZ, kInOverlap);
    std::map<AX_ELEMENT*, int> mapUse;
    for (AX_ELEMENT* pEdge : r.vEdge) {
        AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
        ++mapUse[p0];
        ++mapUse[p1];
    }
    EXPECT_EQ(4u, mapUse.size());
    for (const auto& z : mapUse)
        EXPECT_EQ(2, z.second);
}

// A square A = [0, 2]^2 whose right edge runs inside the coincident square
// B = [1, 3] x [-1, 3]: with the boundary merge A's own edge comes first,
// the new edge along it is gone, and the other parts of the overlap's
// outline follow as new edges.
TEST_F(Ssi2FaceFaceIntersectTest, BoundaryEdgeInsideTheOtherFaceIsMerged)
{
    BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
    AX_ELEMENT* pA = AddSquare({0, 0, 3}, {2, 0, 0}, {0, 2, 0});
    AX_ELEMENT* pB = AddSquare({1, -1, 3}, {2, 0, 0}, {0, 4, 0});
    AX_ELEMENT* pRight = EdgesOf(pA).at(1);
    int iMax = 0;
    ASSERT_EQ(0, ax_mxegid2(&iMax));
    Result r = Intersect(pA, pB, 1, 1, AX_SSI_NOT_DIVIDE);
    ASSERT_EQ(0, r.iRc);
    ASSERT_EQ(4u, r.vEdge.size());
    EXPECT_EQ(pRight, r.vEdge[0]);
    for (size_t i = 1; i < r.vEdge.size(); ++i) {
        int32_t iId = 0;
        ASSERT_EQ(0, ax_getidx(r.vEdge[i], &iId));
        EXPECT_GT(iId, iMax);
        // Along x = 1 or y = 0 or 2, within the overlap.
        const Point3 m = At(r.vEdge[i], 0.5);
        EXPECT_TRUE(std::abs(m[0] - 1) < 1e-6 || std::abs(m[1]) < 1e-6 || std::abs(m[1] - 2) < 1e-6);
        EXPECT_NEAR(3, m[2], 1e-9);
    }
}

TEST_F(Ssi2FaceFaceIntersectTest, RefusalsLeaveNoEdges)
{
    BuildFactoryCylinder();
    AX_ELEMENT* pOther = m_pSide;
    // Its u knots run backwards: no intersection can be computed with it.
    NF_SURFACE* pzOther = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pOther, &pzOther));
    std::reverse(pzOther->uknot, pzOther->uknot + pzOther->uord + pzOther->ucpnt);
    BuildFactoryCylinder();
    AX_ELEMENT* pSquare = AddSquare({-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0});
    int iMax = 0;
    ASSERT_EQ(0, ax_mxegid2(&iMax));
    // Identical faces: nothing to do.
    Result r = Intersect(m_pSide, m_pSide, 1, 0, AX_SSI_NOT_DIVIDE);
    EXPECT_EQ(0, r.iRc);
    EXPECT_TRUE(r.vEdge.empty());
    for (int bNew : {0, 1}) {
        // A divide flag other than 0 or 1.
        r = Intersect(pSquare, m_pSide, bNew, 0, 2);
        EXPECT_EQ(99, r.iRc);
        EXPECT_TRUE(r.vEdge.empty());
        // A broken surface fails the intersection.
        r = Intersect(m_pSide, pOther, bNew, 0, AX_SSI_DIVIDE_EDGES);
        EXPECT_EQ(99, r.iRc);
        EXPECT_TRUE(r.vEdge.empty());
    }
    erClear();
    int iAfter = 0;
    ASSERT_EQ(0, ax_mxegid2(&iAfter));
    EXPECT_EQ(iMax, iAfter);
}

// The whole cylinder face of radius 2, z in [0, 1], its loop cut along the
// seam line at angle 0 and its UV curves without 2D geometry, against the
// square z = 0.5 that crosses it: the circle of radius 2 at z = 0.5, of
// length 4 pi, as edges on both faces whose ends meet in shared vertices.
class Ssi2SeamedCylinderTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(ax_GetModel(), m_adTol));
    }
    void Build()
    {
        std::vector<rectest::PatchPoint> vPlane;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                vPlane.push_back({-3.0 + 6.0 * i, -3.0 + 6.0 * j, 0.5, 1.0});
        NF_SURFACE* pzPlane =
            rectest::MakePatchSurface(2, 2, 2, 2, vPlane, {0, 0, 1, 1}, {0, 0, 1, 1}, NF_TYPE_PLANE, 0, 0, 0, 0, -1);
        const std::vector<uvtest::P3> vVertex = {{2, 0, 0},     {2, 0, 1},     {-3, -3, 0.5},
                                                 {3, -3, 0.5},  {3, 3, 0.5},   {-3, 3, 0.5}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 0, uvtest::Circle(2, 0)},
                                              {0, 1, uvtest::Line({2, 0, 0}, {2, 0, 1})},
                                              {1, 1, uvtest::Circle(2, 1)}};
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({2 + i, 2 + (i + 1) % 4, uvtest::Line(vVertex[2 + i], vVertex[2 + (i + 1) % 4])});
        NewFaces({uvtest::FullCylinder(2, 1), pzPlane}, vVertex, vEdge,
                 {{{{0, 1}, {1, 1}, {2, -1}, {1, -1}}}, {{{3, 1}, {4, 1}, {5, 1}, {6, 1}}}});
        ASSERT_EQ(2u, m_vFaces.size());
    }
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(Ssi2SeamedCylinderTest, PlaneCutsTheWholeCylinderInItsCircle)
{
    for (int bNew : {1, 0})
        for (int iDivide : {AX_SSI_NOT_DIVIDE, AX_SSI_DIVIDE_EDGES}) {
            SCOPED_TRACE(testing::Message() << "new " << bNew << " divide " << iDivide);
            Build();
            AX_ELEMENT* pCylinder = m_vFaces[0];
            AX_ELEMENT* pPlane = m_vFaces[1];
            int n = -1;
            AX_ELEMENT** ap = nullptr;
            ASSERT_EQ(0, int_Ssi2FaceFaceIntersect(m_adTol, 1e-4, pPlane, pCylinder, bNew, 0, 1, 0, iDivide, &n, &ap));
            std::vector<AX_ELEMENT*> vEdge(ap, ap + (ap != nullptr ? n : 0));
            void* pv = ap;
            ax_free(&pv);
            ASSERT_FALSE(vEdge.empty());
            double dLength = 0;
            std::map<AX_ELEMENT*, int> mapUse;
            for (AX_ELEMENT* pEdge : vEdge) {
                NW_CURVE* pz = nullptr;
                ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
                double t0 = 0, t1 = 1;
                ASSERT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
                const int nStep = 512;
                Point3 q{};
                for (int i = 0; i <= nStep; ++i) {
                    Point3 p{};
                    ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + (t1 - t0) * i / nStep, pz, p.data(), nullptr, nullptr));
                    EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-6) << i;
                    EXPECT_NEAR(0.5, p[2], 1e-6) << i;
                    if (i > 0)
                        dLength += std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
                    q = p;
                }
                AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
                ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
                ASSERT_NE(nullptr, p0);
                ASSERT_NE(nullptr, p1);
                ++mapUse[p0];
                ++mapUse[p1];
            }
            EXPECT_NEAR(4.0 * uvtest::PI, dLength, 1e-3);
            // The circle starts on the seam line; divided, the seam edge is
            // broken there and shares the circle's vertex.
            std::set<AX_ELEMENT*> setFaceVertex;
            int nFaceEdge = 0;
            AX_ELEMENT** apFaceEdge = nullptr;
            ASSERT_EQ(0, ax_CollectAllEdgeInFace(pCylinder, &nFaceEdge, &apFaceEdge));
            for (int i = 0; i < nFaceEdge; ++i) {
                AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
                ASSERT_EQ(0, ax_GetEdgeVertices(apFaceEdge[i], &p0, &p1));
                setFaceVertex.insert({p0, p1});
            }
            pv = apFaceEdge;
            ax_free(&pv);
            EXPECT_EQ(iDivide == AX_SSI_DIVIDE_EDGES ? 4 : 3, nFaceEdge);
            for (const auto& z : mapUse) {
                Point3 q{};
                ASSERT_EQ(0, ax_GetVertexGeometry(z.first, q.data()));
                EXPECT_NEAR(0, std::hypot(q[0] - 2.0, q[1], q[2] - 0.5), 1e-6);
                if (iDivide == AX_SSI_DIVIDE_EDGES) {
                    EXPECT_EQ(1u, setFaceVertex.count(z.first));
                }
            }
            // The pieces close up: every end vertex is used twice.
            for (const auto& z : mapUse)
                EXPECT_EQ(0, z.second % 2);
            int32_t nError = 0;
            erGetNum(&nError);
            EXPECT_EQ(0, nError);
        }
}

} // namespace
