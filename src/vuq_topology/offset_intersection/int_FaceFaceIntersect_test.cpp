// The legacy face-face intersection on factory-built faces: a square face
// cutting the cylinder of radius 2 about the z axis (z in [0, 1]) through
// the general route and, with the square's surface typed as a plane,
// through the plane route; the face pair sharing an edge with the edge
// fallback; refused inputs.
#include "vuq_topology/offset_intersection/int_FaceFaceIntersect.h"

#include "vuq_topology/offset_intersection/FaceIntersectionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using geotest::Point3;
using Gap = std::function<double(const Point3&)>;

// The results are judged by geometry and shared vertices, not by comparing edges with stored ones,
// so a test holds whatever direction or parametrisation the intersection gives its curves.
class FaceFaceIntersectLegacyTest : public ssitest::FaceIntersectionFixture {
protected:
    struct Result {
        int iRc = -1;
        std::vector<AX_ELEMENT*> vEdge;
    };
    // Starts from -1 and null so that an output the call leaves untouched can be told from a real
    // answer. No tracing angle (-1.0) and no gap filling (0) are asked for; the edges are copied
    // out before the array is freed, as the caller owns it.
    Result Intersect(AX_ELEMENT* a, AX_ELEMENT* b, int iDivide, int bExtended)
    {
        Result r;
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        r.iRc = int_FaceFaceIntersectLegacy(m_adTol, 1e-4, -1.0, a, b, iDivide, 0, bExtended, &n, &ap);
        if (ap != nullptr)
            r.vEdge.assign(ap, ap + n);
        void* pv = ap;
        ax_free(&pv);
        return r;
    }
    // s is a fraction of the parameter range, not of the length: on a range of 2 to 6, s = 0.5
    // evaluates at 4.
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
    // Samples 17 points including both ends. The bound of 1e-6 is a hundred times tighter than the
    // 1e-4 passed as intersection tolerance.
    void ExpectOnBoth(AX_ELEMENT* pEdge, const Gap& f1, const Gap& f2)
    {
        for (int i = 0; i <= 16; ++i) {
            const Point3 p = At(pEdge, i / 16.0);
            EXPECT_NEAR(0, f1(p), 1e-6) << i;
            EXPECT_NEAR(0, f2(p), 1e-6) << i;
        }
    }
    // Each end vertex of the new edges is used by an edge of the faces.
    void ExpectVerticesOnFaces(const std::vector<AX_ELEMENT*>& vResult, const std::vector<AX_ELEMENT*>& vFace)
    {
        // Vertices are compared by pointer, so an end that merely coincides in space with a vertex
        // of a face does not pass.
        std::set<AX_ELEMENT*> setFaceVertex;
        for (AX_ELEMENT* pFace : vFace) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            ASSERT_EQ(0, ax_CollectAllEdgeInFace(pFace, &n, &ap));
            for (int i = 0; i < n; ++i) {
                AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
                ASSERT_EQ(0, ax_GetEdgeVertices(ap[i], &p0, &p1));
                setFaceVertex.insert({p0, p1});
            }
            void* pv = ap;
            ax_free(&pv);
        }
        for (AX_ELEMENT* pEdge : vResult) {
            AX_ELEMENT *p0 = nullptr, *p1 = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &p0, &p1));
            EXPECT_EQ(1u, setFaceVertex.count(p0));
            EXPECT_EQ(1u, setFaceVertex.count(p1));
        }
    }
};

// Signed distance to the cylinder of radius 2 about the z axis: the point (3, 0, z) gives 1, the
// axis gives -2.
const Gap kCylinder = [](const Point3& p) { return std::hypot(p[0], p[1]) - 2.0; };

TEST_F(FaceFaceIntersectLegacyTest, PlaneAndCylinderFacesByBothRoutes)
{
    // The square at z = 0.5 spans -3 to 3 and holds the whole circle, giving one edge. The one at
    // x = 1 meets the cylinder where y is plus or minus the root of 3, about 1.732, giving two
    // lines. The one at x = 3 stays outside radius 2 and gives none.
    const struct {
        const char* acName;
        Point3 o, du, dv;
        Gap fPlane;
        size_t nEdge;
    } azCase[] = {
        {"Circle", {-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0}, [](const Point3& p) { return p[2] - 0.5; }, 1},
        {"Lines", {1, -3, -1}, {0, 6, 0}, {0, 0, 3}, [](const Point3& p) { return p[0] - 1.0; }, 2},
        {"Miss", {3, -3, -1}, {0, 6, 0}, {0, 0, 3}, [](const Point3& p) { return p[0] - 3.0; }, 0},
    };
    for (const auto& c : azCase)
        for (bool bPlaneRoute : {false, true})
            for (int iDivide : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.acName << " plane route " << bPlaneRoute << " divide " << iDivide);
                // Built anew for each of the 12 combinations, since dividing breaks the faces'
                // edges and the plane route changes the square's surface type.
                BuildFactoryCylinder();
                AX_ELEMENT* pSquare = AddSquare(c.o, c.du, c.dv);
                if (bPlaneRoute) {
                    NF_SURFACE* pz = nullptr;
                    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pSquare, &pz));
                    // The type a reader gives a plane.
                    pz->type = NF_TYPE_PLANE;
                }
                Result r = Intersect(pSquare, m_pSide, iDivide, 0);
                ASSERT_EQ(0, r.iRc);
                ASSERT_EQ(c.nEdge, r.vEdge.size());
                for (AX_ELEMENT* pEdge : r.vEdge)
                    ExpectOnBoth(pEdge, kCylinder, c.fPlane);
                // Holds only with dividing, where the faces' edges are broken at the curve ends
                // and so gain those vertices.
                if (iDivide == 1)
                    ExpectVerticesOnFaces(r.vEdge, {m_pSide, pSquare});
                // A return code of 0 is not enough: an error left on the stack by an inner step
                // also fails the case.
                int32_t nError = 0;
                erGetNum(&nError);
                EXPECT_EQ(0, nError);
            }
}

// Two coincident squares sharing an edge meet in no curve; extended, the
// edges along the shared edge are the result.
TEST_F(FaceFaceIntersectLegacyTest, ExtendedFallsBackToEdgesOnTheOtherFace)
{
    BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
    AX_ELEMENT* pA = m_zShape.vFace.at(0);
    AX_ELEMENT* pB = m_zShape.vFace.at(1);
    Result r = Intersect(pA, pB, 0, 0);
    ASSERT_EQ(0, r.iRc);
    EXPECT_TRUE(r.vEdge.empty());
    // The same pair again with only bExtended changed, so the edges found now come from the
    // fallback. They must lie on the line x = 1, z = 0.
    r = Intersect(pA, pB, 0, 1);
    ASSERT_EQ(0, r.iRc);
    ASSERT_FALSE(r.vEdge.empty());
    for (AX_ELEMENT* pEdge : r.vEdge)
        for (double s : {0.0, 0.5, 1.0}) {
            const Point3 p = At(pEdge, s);
            EXPECT_NEAR(1, p[0], 1e-6);
            EXPECT_NEAR(0, p[2], 1e-6);
        }
}

TEST_F(FaceFaceIntersectLegacyTest, RefusedInputs)
{
    BuildFactoryFacePair(shapetest::FacePairKind::FLAT);
    AX_ELEMENT* pA = m_zShape.vFace.at(0);
    AX_ELEMENT* pB = m_zShape.vFace.at(1);
    EXPECT_EQ(1, Intersect(pA, nullptr, 0, 0).iRc);
    EXPECT_EQ(2, Intersect(pA, pB, 2, 0).iRc);
    EXPECT_EQ(2, Intersect(pA, pB, -1, 0).iRc);
    // A face against itself is no error: the call succeeds with no edges.
    Result r = Intersect(pA, pA, 0, 0);
    EXPECT_EQ(0, r.iRc);
    EXPECT_TRUE(r.vEdge.empty());
    erClear();
    int n = 0;
    // A null curve array is refused with 1 even though the count is 0. The error stack is cleared
    // before and after, so the refusals leave nothing behind for later tests.
    EXPECT_EQ(1, ax_TrimXCurveByFaceLoop(m_adTol, 1e-4, 0, pA, nullptr, pB, nullptr, &n, nullptr, nullptr));
    erClear();
}

} // namespace
