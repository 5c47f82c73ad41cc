#include "vuq_topology/shell_path_extrusion/KtpAreaCreator.h"

#include "vuq_topology/shell_path_extrusion/AreaCreatorTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "nurbs/ac/ac_surface.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using fmtest::P2;

class AreaCreatorTest : public fmtest::FaceMeshFixture {
protected:
    // The mesh points on the pole side v = 0 of a hemisphere face.
    static std::vector<P2> PoleUvs(const AX_MESH* pz)
    {
        std::vector<P2> v;
        for (int i = 0; i < pz->nPoint; ++i)
            if (fmtest::Uv(pz, i)[1] < 1e-9)
                v.push_back(fmtest::Uv(pz, i));
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Without degenerate UV curves the private mesh is a copy of the face's.
TEST_F(AreaCreatorTest, FaceWithoutPolesGetsAnExactCopy)
{
    AX_ELEMENT* pFace = AddPlaneFace({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    fmtest::AttachGrid(pFace, 3, 2);
    const AX_MESH* pzFace = fmtest::Mesh(pFace);
    actest::LevelAreaCreator z(pFace, 0, 1.0);
    const AX_MESH* pz = z.Mesh();
    ASSERT_NE(pzFace, pz);
    EXPECT_FALSE(z.IsCalculated());
    ASSERT_EQ(pzFace->nPoint, pz->nPoint);
    ASSERT_EQ(pzFace->nPolygon, pz->nPolygon);
    EXPECT_TRUE(std::equal(pz->adPoint, pz->adPoint + 3 * pz->nPoint, pzFace->adPoint));
    EXPECT_TRUE(std::equal(pz->adNormal, pz->adNormal + 3 * pz->nPoint, pzFace->adNormal));
    EXPECT_TRUE(std::equal(pz->adUV, pz->adUV + 2 * pz->nPoint, pzFace->adUV));
    EXPECT_TRUE(std::equal(pz->aiPolygon, pz->aiPolygon + 3 * pz->nPolygon, pzFace->aiPolygon));
    EXPECT_EQ(pzFace->adTol[0], pz->adTol[0]);
    EXPECT_EQ(pzFace->adTol[1], pz->adTol[1]);
}

// The pole side of a hemisphere face closes: its mesh points become the two
// ends of the side (the one point of a fan moves to the nearer end, the high
// one on a tie, and gets a partner at the other end), and the mesh covers
// the whole parameter rectangle without gaps or overlaps, wound as the face
// is used.
TEST_F(AreaCreatorTest, PoleSideIsClosedByOneTriangle)
{
    struct Case {
        const char* acName;
        std::vector<double> vPoleU;  // empty: a 4 x 2 grid
        int iDir;
        int nPointChange, nPolygonChange;
        double dMovedU;  // where the first pole point went (-1: not checked)
    };
    const Case aCase[] = {
        {"one point nearer the low end", {0.3}, 1, +1, +1, 0.0},
        {"one point on the tie", {0.5}, 1, +1, +1, 1.0},
        {"one point, face used against", {0.7}, -1, +1, +1, 1.0},
        {"fan of four points", {0.125, 0.375, 0.625, 0.875}, 1, -2, +1, 0.0},
        {"fan of four, face used against", {0.125, 0.375, 0.625, 0.875}, -1, -2, +1, 0.0},
        {"grid row sharing its points", {}, 1, -3, -3, 0.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = AddFullFace(actest::Hemisphere(1), c.iDir);
        ASSERT_NE(nullptr, pFace);
        if (c.vPoleU.empty())
            fmtest::AttachGrid(pFace, 4, 2);
        else
            actest::PoleFanMesh(pFace, c.vPoleU, c.iDir == -1);
        const AX_MESH* pzFace = fmtest::Mesh(pFace);
        const fmtest::P3 pole = fmtest::Pnt(pzFace, 0);
        actest::LevelAreaCreator z(pFace, 2, 0.0);
        const AX_MESH* pz = z.Mesh();
        EXPECT_EQ(pzFace->nPoint + c.nPointChange, pz->nPoint);
        EXPECT_EQ(pzFace->nPolygon + c.nPolygonChange, pz->nPolygon);
        EXPECT_EQ((std::vector<P2>{{0, 0}, {1, 0}}), PoleUvs(pz));
        EXPECT_NEAR(c.dMovedU, fmtest::Uv(pz, 0)[0], 1e-12);
        for (int i = 0; i < pz->nPoint; ++i)
            if (fmtest::Uv(pz, i)[1] < 1e-9) {
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(pole[k], fmtest::Pnt(pz, i)[k], 1e-12) << i;
            }
        EXPECT_NEAR(c.iDir * 1.0, fmtest::UvAreaSum(pz), 1e-12);
        fmtest::ExpectConforming(pz, c.iDir);
    }
}

// The tessellator's own mesh of a whole sphere: both pole sides end with
// their two corner points and the mesh covers the parameter rectangle.
TEST_F(AreaCreatorTest, TessellatedSphereIsClosedAtBothPoles)
{
    AX_ELEMENT* pFace = AddFullFace(bftest::Sphere(1));
    ASSERT_NE(nullptr, pFace);
    actest::LevelAreaCreator z(pFace, 2, 0.0);
    const AX_MESH* pz = z.Mesh();
    ASSERT_GT(pz->nPolygon, 20);
    std::vector<P2> vSouth, vNorth;
    for (int i = 0; i < pz->nPoint; ++i) {
        P2 uv = fmtest::Uv(pz, i);
        uv[1] = std::round(uv[1] * 1e9) / 1e9;
        if (uv[1] < 1e-9)
            vSouth.push_back(uv);
        if (uv[1] > 1 - 1e-9)
            vNorth.push_back(uv);
    }
    std::sort(vSouth.begin(), vSouth.end());
    std::sort(vNorth.begin(), vNorth.end());
    EXPECT_EQ((std::vector<P2>{{0, 0}, {1, 0}}), vSouth);
    EXPECT_EQ((std::vector<P2>{{0, 1}, {1, 1}}), vNorth);
    EXPECT_NEAR(1.0, fmtest::UvAreaSum(pz), 1e-9);
    fmtest::ExpectConforming(pz);
}

// A degenerate curve that is not on a pole of the surface leaves the copy
// as it was; a curve without precise 2D geometry and a face used twice
// make construction fail.
TEST_F(AreaCreatorTest, PoleRepairNeedsAPoleAPreciseCurveAndOneFaceUse)
{
    {
        SCOPED_TRACE("pole flag 0");
        geotest::SurfacePtr pzSurface = actest::Hemisphere(1);
        AX_ELEMENT* pFace = AddFullFace(pzSurface);
        ASSERT_NE(nullptr, pFace);
        actest::PoleFanMesh(pFace, {0.3});
        NF_SURFACE* pzOwn = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzOwn));
        ASSERT_EQ(0, ac_SetNbfPoleFlag(pzOwn, 1, 0));
        actest::LevelAreaCreator z(pFace, 2, 0.0);
        EXPECT_EQ(fmtest::Mesh(pFace)->nPoint, z.Mesh()->nPoint);
        EXPECT_EQ(fmtest::Mesh(pFace)->nPolygon, z.Mesh()->nPolygon);
        EXPECT_EQ(fmtest::Uv(fmtest::Mesh(pFace), 0), fmtest::Uv(z.Mesh(), 0));
    }
    {
        SCOPED_TRACE("a pole point no triangle uses");
        AX_ELEMENT* pFace = AddFullFace(actest::Hemisphere(1));
        ASSERT_NE(nullptr, pFace);
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
        // Point 0 on the pole, then the rows v = 0.5 and v = 1 at u = 0, 1
        // as two cells.
        AX_MESH* pzMesh = fmtest::NewMesh(5, 2);
        fmtest::SetSurfacePoint(pzMesh, 0, pzSurface, 0.3, 0.0);
        const double uv[4][2] = {{0, 0.5}, {1, 0.5}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i)
            fmtest::SetSurfacePoint(pzMesh, i + 1, pzSurface, uv[i][0], uv[i][1]);
        const int32_t tri[6] = {1, 2, 3, 1, 3, 4};
        std::copy(tri, tri + 6, pzMesh->aiPolygon);
        ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pzMesh));
        actest::LevelAreaCreator z(pFace, 2, 0.0);
        EXPECT_EQ(4, z.Mesh()->nPoint);
        EXPECT_EQ(2, z.Mesh()->nPolygon);
        EXPECT_TRUE(PoleUvs(z.Mesh()).empty());
    }
    struct Case {
        const char* acName;
        const char* acCheck;
    };
    for (const Case& c : {Case{"rough 2D curve", "eUvStatus == AX_UV_PRECISE"},
                          Case{"two face uses", "iNumTFace == 1"}}) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = AddFullFace(actest::Hemisphere(1));
        ASSERT_NE(nullptr, pFace);
        actest::PoleFanMesh(pFace, {0.3});
        if (std::string(c.acName) == "rough 2D curve") {
            for (AX_ELEMENT* pUvc : shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)))
                ASSERT_EQ(0, ax_SetUvcGeomStatus(pUvc, 2));
        } else {
            ASSERT_EQ(0, ax_addtfc(pFace, m_pShell, -1, nullptr));
        }
        const QrvErrorLogScope zLog;
        EXPECT_THROW(actest::LevelAreaCreator(pFace, 2, 0.0), KxuException);
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, c.acCheck));
        EXPECT_TRUE(QrvErrorLogScope::HasName("KtpAreaCreator::KtpAreaCreator"));
    }
}

// Refining the private mesh leaves the face's own mesh alone and asks for
// the values again.
TEST_F(AreaCreatorTest, RefineMeshSplitsThePrivateCopyOnly)
{
    AX_ELEMENT* pFace = AddPlaneFace({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    fmtest::AttachGrid(pFace, 1, 1);
    actest::LevelAreaCreator z(pFace, 0, 1.0);
    z.CalcValueAll();
    const AX_MESH* pzBefore = z.Mesh();
    z.RefineMesh(0.5, 1);
    EXPECT_EQ(pzBefore, z.Mesh());
    EXPECT_GT(z.Mesh()->nPoint, 9);
    EXPECT_FALSE(z.IsCalculated());
    EXPECT_EQ(4, fmtest::Mesh(pFace)->nPoint);
    for (int i = 0; i < z.Mesh()->nPoint; ++i)
        EXPECT_EQ(fmtest::Nrm(z.Mesh(), 0), fmtest::Nrm(z.Mesh(), i));
    fmtest::ExpectConforming(z.Mesh());
}

} // namespace
