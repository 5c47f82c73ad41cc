// Trimming surfaces much larger than their faces: the size check, the
// trim to the face's UV range and the culling of Bezier patch rows.
#include "vuq_cleaner/preprocessing/ax_AvoidSurfaceFarCptAll.h"

#include "vuq_cleaner/preprocessing/PreProcessTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"

#include "vuq_geometry/interface/query/surface/ax_boxsrf.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Box = std::array<double, 6>;

// A bilinear net over [0, n]^2 with simple interior knots (Bezier rows of
// one patch each): (u, v) -> (2u, v, 0.5), the map of the plane patch of
// the fixture over [0, 1]^2.
NF_SURFACE* NewLinearNet(int n)
{
    std::vector<double> vKnot = {0.0};
    for (int i = 0; i <= n; ++i)
        vKnot.push_back(i);
    vKnot.push_back(n);
    std::vector<double> vCpt;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            for (double d : {2.0 * j, 1.0 * i, 0.5, 1.0})
                vCpt.push_back(d);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, n + 1, n + 1, vCpt.data(), vKnot.data(), vKnot.data(), &pz));
    if (pz != nullptr) {
        pz->uclsflg = pz->vclsflg = 0;
        pz->upolflg = pz->vpolflg = 0;
        pz->uratflg = pz->vratflg = 0;
    }
    return pz;
}

class TrimLargeSurfaceTest : public pptest::PreProcessFixture {
protected:
    // The plane patch's face (its UV curves over [0, 1]^2, its edges the
    // sides of [0, 2] x [0, 1] at z 0.5) put on the net over [0, 10]^2,
    // which holds the same square over [0, 1]^2: ten times the face's
    // diagonal.
    AX_ELEMENT* NewLargeFace()
    {
        m_pzBody = NewPatchBody(rectest::PatchKind::Plane);
        AX_ELEMENT* pFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).at(0);
        NF_SURFACE* pzNet = NewLinearNet(10);
        EXPECT_EQ(0, ax_UpdateSurfGeometryWithOrgUv2(SurfaceOf(pFace), pzNet, 0));
        nfFreNbf(&pzNet);
        return pFace;
    }
    static AX_ELEMENT* SurfaceOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTSur = nullptr;
        AX_ELEMENT* pSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        return pSurface;
    }
    static NF_SURFACE* GeometryOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTSur = nullptr;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        return pz;
    }
    static Box SurfaceBox(AX_ELEMENT* pFace)
    {
        double adTol[3];
        ax_GetTol(adTol);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        Box a{};
        EXPECT_EQ(0, nfBoxNbf2(&zTol, GeometryOf(pFace), a.data(), a.data() + 3));
        return a;
    }
    // The union of the 2D boxes of the face's UV curves (u0, u1, v0, v1).
    static std::array<double, 4> UvRange(AX_ELEMENT* pFace)
    {
        double adTol[3];
        ax_GetTol(adTol);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        std::array<double, 4> a = {1e300, -1e300, 1e300, -1e300};
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
                double adMin[3], adMax[3];
                EXPECT_EQ(0, nwBoxNbs2(&zTol, pz2D, 2, adMin, adMax));
                a[0] = std::min(a[0], adMin[0]);
                a[1] = std::max(a[1], adMax[0]);
                a[2] = std::min(a[2], adMin[1]);
                a[3] = std::max(a[3], adMax[1]);
            }
        return a;
    }
    // Every UV curve's 2D ends lie, on the face's surface, on the ends of
    // its edge's curve: the face keeps its boundary.
    static void ExpectUvOnEdges(AX_ELEMENT* pFace)
    {
        double adTol[3];
        ax_GetTol(adTol);
        NF_SURFACE* pzSurface = GeometryOf(pFace);
        auto cartesian = [](const NW_CURVE* pz, int i) {
            std::array<double, 3> a{};
            EXPECT_EQ(0, ac_GetNbcCptOrd(1e-30, pz, i, a.data()));
            return a;
        };
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = 0;
                NW_CURVE* pz2D = nullptr;
                NW_CURVE* pz3D = nullptr;
                ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
                ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D));
                const std::array<double, 3> aEnd[2] = {cartesian(pz3D, 0), cartesian(pz3D, pz3D->ncpnt - 1)};
                for (int i : {0, pz2D->ncpnt - 1}) {
                    const std::array<double, 3> aUv = cartesian(pz2D, i);
                    double adPoint[3];
                    ASSERT_EQ(0, ax_sfvect(adTol, 0, aUv[0], aUv[1], pzSurface, adPoint, nullptr, nullptr));
                    EXPECT_NEAR(0.0,
                                std::min(gm_CalcPointDistance(adPoint, aEnd[0].data()),
                                         gm_CalcPointDistance(adPoint, aEnd[1].data())),
                                1e-9)
                        << "UV point (" << aUv[0] << ", " << aUv[1] << ")";
                }
            }
    }
    static void ExpectBox(const Box& zWant, const Box& zGot, double dTol = 1e-9)
    {
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(zWant[k], zGot[k], dTol) << "coordinate " << k;
    }
    _AX_BODY* m_pzBody = nullptr;
};

const Box kFaceBox = {0, 0, 0.5, 2, 1, 0.5};

// Surface diagonal sqrt(500), face diagonal sqrt(5): too large for any
// ratio below 10.
TEST_F(TrimLargeSurfaceTest, SizeCheckAgainstTheFaceBox)
{
    AX_ELEMENT* pFace = NewLargeFace();
    for (const auto& z : {std::pair<double, int>{9.9, 1}, {10.1, 0}, {1.0, 1}}) {
        SCOPED_TRACE(z.first);
        const ST_FAR_CPT_OPTIONS zOptions{2, 10000, z.first};
        int iShould = -1;
        Box zBox{};
        EXPECT_EQ(0, st_CheckFaceShouldBeTrimmed(pFace, &zOptions, &iShould, zBox.data()));
        EXPECT_EQ(z.second, iShould);
        ExpectBox(kFaceBox, zBox);
    }
    const ST_FAR_CPT_OPTIONS zOptions{2, 10000, 5};
    int iShould = 0;
    Box zBox{};
    EXPECT_EQ(1, st_CheckFaceShouldBeTrimmed(pFace, nullptr, &iShould, zBox.data()));
    EXPECT_EQ(1, st_CheckFaceShouldBeTrimmed(pFace, &zOptions, nullptr, zBox.data()));
    EXPECT_EQ(1, st_CheckFaceShouldBeTrimmed(pFace, &zOptions, &iShould, nullptr));
}

// A first loop of degenerate UV curves only gives an empty box: never
// trimmed.
TEST_F(TrimLargeSurfaceTest, AFaceOfDegenerateUvCurvesIsNeverTrimmed)
{
    AX_ELEMENT* pFace = NewLargeFace();
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC))
            axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge()->GetCurve()->SetDegenerateForVuqInternalUse(1);
    MMB zBox;
    st_InitMMB(&zBox);
    EXPECT_EQ(0, st_GetFaceMMB(pFace, &zBox));
    EXPECT_EQ(0, zBox.flag);
    EXPECT_TRUE(std::isinf(zBox.min[0]) && zBox.min[0] > 0);
    const ST_FAR_CPT_OPTIONS zOptions{2, 10000, 1};
    int iShould = -1;
    Box zFaceBox{};
    EXPECT_EQ(0, st_CheckFaceShouldBeTrimmed(pFace, &zOptions, &iShould, zFaceBox.data()));
    EXPECT_EQ(0, iShould);
    EXPECT_EQ(0, ax_AvoidSurfaceFarCptInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 2, 10000, 1));
    EXPECT_EQ(11, GeometryOf(pFace)->ucpnt);
}

// Mode 1 never trims; mode 2 trims the surface to the face's UV range with
// the trim's margin of 0.5 in space beyond the face's sides inside the
// surface (x 2 -> 2.5, y 1 -> 1.5; the sides on the surface's own range
// stay), the UV curves following onto the unit square.
TEST_F(TrimLargeSurfaceTest, ModeTwoTrimsTheSurfaceToTheFace)
{
    AX_ELEMENT* pFace = NewLargeFace();
    AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    EXPECT_EQ(0, ax_AvoidSurfaceFarCptInBody(pBody, 1, 10000, 5));
    ExpectBox({0, 0, 0.5, 20, 10, 0.5}, SurfaceBox(pFace));
    EXPECT_EQ(0, ax_AvoidSurfaceFarCptInBody(pBody, 2, 10000, 5)) << readtest::ErrorText();
    ExpectBox({0, 0, 0.5, 2.5, 1.5, 0.5}, SurfaceBox(pFace));
    ExpectUvOnEdges(pFace);
    const std::array<double, 4> aUv = UvRange(pFace);
    EXPECT_NEAR(0.0, aUv[0], 1e-9);
    EXPECT_NEAR(2.0 / 2.5, aUv[1], 1e-9);
    EXPECT_NEAR(0.0, aUv[2], 1e-9);
    EXPECT_NEAR(1.0 / 1.5, aUv[3], 1e-9);
}

// Culling keeps the rows of patches whose control points all lie in the
// box: first in u, else in v; nothing when neither has such rows or no
// point lies outside.
TEST_F(TrimLargeSurfaceTest, CullingKeepsTheRowsInsideTheBox)
{
    const struct {
        const char* acName;
        Box zBox;
        Box zSurfaceAfter;
        double dUvArea;
    } azCase[] = {
        // u rows 0 and 1 (x up to 4) lie inside over the whole v range:
        // u in [0, 2], the UV curves scaled by 1/2 in u, 1/10 in v.
        {"u rows", {-0.1, -0.1, 0.4, 4.1, 10.1, 0.6}, {0, 0, 0.5, 4, 10, 0.5}, 1.0 / 20},
        // No u row lies inside (each reaches y 10); v rows 0 to 2 (y up
        // to 3) do: v in [0, 3].
        {"v rows", {-0.1, -0.1, 0.4, 20.1, 3.1, 0.6}, {0, 0, 0.5, 20, 3, 0.5}, 1.0 / 30},
        {"no whole row", {-0.1, -0.1, 0.4, 4.1, 3.1, 0.6}, {0, 0, 0.5, 20, 10, 0.5}, 1.0},
        {"nothing outside", {-1, -1, 0, 21, 11, 1}, {0, 0, 0.5, 20, 10, 0.5}, 1.0},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pFace = NewLargeFace();
        ExpectUvOnEdges(pFace);
        EXPECT_EQ(0, st_CullBadPatch(pFace, z.zBox.data())) << readtest::ErrorText();
        ExpectBox(z.zSurfaceAfter, SurfaceBox(pFace));
        ExpectUvOnEdges(pFace);
        // The UV curves cover the kept share of the unit square.
        const std::array<double, 4> aUv = UvRange(pFace);
        EXPECT_NEAR(z.dUvArea, (aUv[1] - aUv[0]) * (aUv[3] - aUv[2]), 1e-9);
        TearDown();
        SetUp();
    }
}

// The box over a parameter rectangle is the box of the surface cut to it.
TEST(SurfaceBoxTest, WholeRangeAndRectangle)
{
    const double adTol[3] = {0.01, 1e-12, 0.005};
    NF_SURFACE* pzNet = NewLinearNet(10);
    const struct {
        const char* acName;
        double u0, u1, v0, v1;
        int iRc;
        Box zBox;
    } azCase[] = {
        {"whole", 0, 10, 0, 10, 0, {0, 0, 0.5, 20, 10, 0.5}},
        {"rectangle", 1, 3, 0.5, 2, 0, {2, 0.5, 0.5, 6, 2, 0.5}},
        {"outside", 0, 11, 0, 10, 2, {}},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        QrvErrorLogScope zLog;
        Box zBox{};
        EXPECT_EQ(z.iRc, ax_boxsrf(adTol, pzNet, z.u0, z.u1, z.v0, z.v1, zBox.data(), zBox.data() + 3));
        if (z.iRc == 0) {
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(z.zBox[k], zBox[k], 1e-9) << "coordinate " << k;
        }
    }
    Box zBox{};
    EXPECT_EQ(1, ax_boxsrf(adTol, nullptr, 0, 1, 0, 1, zBox.data(), zBox.data() + 3));
    nfFreNbf(&pzNet);
}

TEST(BezierDataTest, OrdersCountsAndKnots)
{
    const double adTol[3] = {0.01, 1e-12, 0.005};
    NF_SURFACE* pzNet = NewLinearNet(3);
    NBF_BEZIER_DATA zData;
    ASSERT_EQ(0, st_GetNbfBezierData(adTol, pzNet, &zData));
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(2, zData.order[d]);
        EXPECT_EQ(4, zData.numCpt[d]);
        EXPECT_EQ(std::vector<double>({0, 1, 2, 3}), zData.knot[d]);
    }
    EXPECT_EQ(1, st_GetNbfBezierData(adTol, nullptr, &zData));
    nfFreNbf(&pzNet);

    // A cubic with a simple interior knot is not in Bezier form; an
    // unclamped linear knot vector has too few control points for its
    // knots.
    const std::vector<double> vCubic = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    const std::vector<double> vLinear = {0, 0, 1, 1};
    const std::vector<double> vOpen = {0, 1, 2, 3};
    const struct {
        const char* acName;
        int iUOrder, iVOrder, nU, nV;
        const std::vector<double>* pvU;
        const std::vector<double>* pvV;
        int iRc;
    } azCase[] = {
        {"u multiplicity", 4, 2, 5, 2, &vCubic, &vLinear, 21},
        {"v multiplicity", 2, 4, 2, 5, &vLinear, &vCubic, 22},
        {"u count", 2, 2, 2, 2, &vOpen, &vLinear, 23},
        {"v count", 2, 2, 2, 2, &vLinear, &vOpen, 24},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        std::vector<double> vCpt;
        for (int j = 0; j < z.nV; ++j)
            for (int i = 0; i < z.nU; ++i)
                for (double d : {1.0 * i, 1.0 * j, 0.0, 1.0})
                    vCpt.push_back(d);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(z.iUOrder, z.iVOrder, z.nU, z.nV, vCpt.data(), z.pvU->data(), z.pvV->data(), &pz));
        EXPECT_EQ(z.iRc, st_GetNbfBezierData(adTol, pz, &zData));
        nfFreNbf(&pz);
    }
}

}  // namespace
