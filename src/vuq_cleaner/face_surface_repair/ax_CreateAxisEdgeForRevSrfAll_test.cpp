// Axis edges and the tabulated-cylinder check on factory bodies: the full
// cylinder of radius 2 about z over heights 0..1 (its axis edge runs from
// (0, 0, 0) to (0, 0, 1)), and the unit cube of typed planes, one of whose
// faces is planted with a tabulated-cylinder form.
#include "vuq_cleaner/face_surface_repair/ax_CheckAndModifyBadTabCylSurfAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CreateAxisEdgeForRevSrfAll.h"

#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"
#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_list/KliListType.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using healtest::P3;

// Gives the tests typed access to the fixture's body plus small lookups. The helpers use EXPECT,
// so a failed lookup is recorded but still hands back its start value (null or -9) and the test
// runs on.
class AxisEdgeTest : public healtest::HealBodyFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* TSurOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &p));
        return p;
    }
    // Reading the count also empties the error stack, so a second call in the same test reports
    // only errors raised after the first.
    static int Errors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    size_t VertexCount() { return axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).size(); }
    size_t EdgeCount() { return axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size(); }
    NF_SURFACE* GeometryOf(AX_ELEMENT* pTSur)
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &p));
        return p;
    }
    int TypeOf(AX_ELEMENT* pTSur)
    {
        int i = -9;
        EXPECT_EQ(0, ac_GetNbfType(GeometryOf(pTSur), &i));
        return i;
    }
};

TEST_F(AxisEdgeTest, TheCylinderGetsItsAxisOnlyWhenItsBitIsSet)
{
    // bEdge serves both as the expected flag and as the expected growth of the edge count.
    struct Case {
        int iOption;
        int bEdge;
    };
    // 2 is the cylinder bit alone and 15 = 1 + 2 + 4 + 8 contains it; 1, 4, 8 and 0 do not, so
    // those calls must succeed without making an edge.
    const Case acCase[] = {{2, 1}, {15, 1}, {1, 0}, {4, 0}, {8, 0}, {0, 0}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.iOption);
        const fptest::SeamCylinder& z = SeamCylinder();
        AX_ELEMENT* pTSur = TSurOf(z.pFace);
        // The type code is set by hand because the option bit is matched against the surface's
        // type.
        ASSERT_EQ(0, ac_SetNbfType(GeometryOf(pTSur), 2));
        // Counted inside the loop, after the cylinder is fetched, so edges made by an earlier case
        // cannot disturb the comparison.
        const size_t nBefore = EdgeCount(), nVertex = VertexCount();
        // Both outputs start with values the call must overwrite: -1 is neither answer, and the
        // pointer is deliberately not null. A call that left them alone would fail the checks
        // below.
        int bCreated = -1;
        AX_ELEMENT* pEdge = reinterpret_cast<AX_ELEMENT*>(&bCreated);
        ASSERT_EQ(0, ax_CreateAxisEdgeForRevSrf(pTSur, c.iOption, &bCreated, &pEdge));
        EXPECT_EQ(c.bEdge, bCreated);
        EXPECT_EQ(nBefore + static_cast<size_t>(c.bEdge), EdgeCount());
        if (c.bEdge == 0) {
            EXPECT_EQ(nullptr, pEdge);
            continue;
        }
        ASSERT_NE(nullptr, pEdge);
        const P3 a = CurvePoint(pEdge, 0.0), b = CurvePoint(pEdge, 1.0);
        // The direction of the edge is left open: the lower and higher z are compared with 0 and
        // 1, whichever end they come from.
        const double dLow = std::fmin(a[2], b[2]), dHigh = std::fmax(a[2], b[2]);
        EXPECT_NEAR(0.0, std::hypot(a[0], a[1]), 1e-9);
        EXPECT_NEAR(0.0, std::hypot(b[0], b[1]), 1e-9);
        EXPECT_NEAR(0.0, dLow, 1e-9);
        EXPECT_NEAR(1.0, dHigh, 1e-9);
        // The edge brings its own two end vertices; it does not share any with the cylinder's
        // boundary.
        EXPECT_EQ(nVertex + 2, VertexCount());
    }
    EXPECT_EQ(0, Errors());
}

// The upper half sphere of radius 1: its angles from the pole run from 0 to
// 90 degrees, so the axis edge runs from r cos 90 = 0 to r cos 0 = 1.
TEST_F(AxisEdgeTest, TheHalfSphereGetsTheAxisFromItsCentreToItsPole)
{
    const Sphere& z = HalfSphere();
    AX_ELEMENT* pTSur = TSurOf(z.pFace);
    ASSERT_EQ(0, ac_SetNbfType(GeometryOf(pTSur), 4));
    int bCreated = 0;
    AX_ELEMENT* pEdge = nullptr;
    // Option 2 asks for cylinders, so on a sphere the call returns 0 and makes nothing. The same
    // surface then gets its edge with option 1.
    EXPECT_EQ(0, ax_CreateAxisEdgeForRevSrf(pTSur, 2, &bCreated, &pEdge));
    EXPECT_EQ(0, bCreated);
    ASSERT_EQ(0, ax_CreateAxisEdgeForRevSrf(pTSur, 1, &bCreated, &pEdge));
    ASSERT_EQ(1, bCreated);
    ASSERT_NE(nullptr, pEdge);
    const P3 a = CurvePoint(pEdge, 0.0), b = CurvePoint(pEdge, 1.0);
    // Both distances from the z axis are non-negative, so one bound on their sum limits each of
    // them.
    EXPECT_NEAR(0.0, std::hypot(a[0], a[1]) + std::hypot(b[0], b[1]), 1e-9);
    EXPECT_NEAR(0.0, std::fmin(a[2], b[2]), 1e-9);
    EXPECT_NEAR(1.0, std::fmax(a[2], b[2]), 1e-9);
    EXPECT_EQ(0, Errors());
}

TEST_F(AxisEdgeTest, TheBodyEntryAddsOneEdgePerCylinder)
{
    const fptest::SeamCylinder& z = SeamCylinder();
    ASSERT_EQ(0, ac_SetNbfType(GeometryOf(TSurOf(z.pFace)), 2));
    const size_t nBefore = EdgeCount();
    EXPECT_EQ(0, ax_CreateAxisEdgeForRevSrfInBody(Body(), 2));
    EXPECT_EQ(nBefore + 1, EdgeCount());
    EXPECT_EQ(0, Errors());
}

// With every option bit set, a body of planes must come through both entry points with an
// unchanged archive.
TEST_F(AxisEdgeTest, TheCleanCubeKeepsItsArchive)
{
    CleanCube();
    const auto vBefore = Archive();
    EXPECT_EQ(0, ax_CreateAxisEdgeForRevSrfInBody(Body(), 15));
    EXPECT_EQ(0, ax_CheckAndModifyBadTabCylSurfInBody(Body()));
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(0, Errors());
}

// A plane face of the cube carrying a tabulated-cylinder form; only the form
// is read by the check.
void PlantTabCyl(NF_SURFACE* pSurface, const std::vector<shapetest::Point3>& vProfile)
{
    // The ASSERT macros need a void function and leave only this helper when they fail; the
    // calling test carries on.
    auto* pz = static_cast<NF_TABCYL*>(nfNewGeo(NF_TYPE_TABCYL));
    pz->swpvec[0] = 0, pz->swpvec[1] = 0, pz->swpvec[2] = 1;
    // release() gives up the curve's ownership, so the form holds the pointer from here on.
    pz->prfcrv = shapetest::Curve(2, vProfile).release();
    pz->topprm = 1.0;
    pz->endheight = 1.0;
    ASSERT_EQ(0, ac_SetNbfType(pSurface, NF_TYPE_TABCYL));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pSurface, pz));
}

TEST_F(AxisEdgeTest, ALoopingSweepingCurveMakesTheTabulatedCylinderGeneral)
{
    struct Case {
        const char* acName;
        std::vector<shapetest::Point3> v;
        int iType;
    };
    // Joined by straight segments, the bow tie's first and third sides cross at (1, 1), and its
    // surface must drop to type 0. The zigzag's last side runs from (2, 0) away to (3, -1),
    // crosses nothing, and the type stays.
    const Case acCase[] = {
        {"bow tie", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, 0},
        {"open zigzag", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {3, -1, 0}}, NF_TYPE_TABCYL},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepHandles& z = CleanCube();
        AX_ELEMENT* pTSur = TSurOf(z.vFace.at(0));
        PlantTabCyl(GeometryOf(pTSur), c.v);
        EXPECT_EQ(0, ax_CheckAndModifyBadTabCylSurfInBody(Body()));
        EXPECT_EQ(c.iType, TypeOf(pTSur));
        EXPECT_EQ(0, Errors());
    }
}

}  // namespace
