#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_check/items/ck_CheckSurfacePatchG2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A bicubic Bezier patch over the unit square: x = u, y = v, z the height
// of control row i (along u) given by az.
geotest::SurfacePtr Bicubic(const std::array<double, 4>& az, int iType = NF_TYPE_GENERAL)
{
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            v.insert(v.end(), {i / 3.0, j / 3.0, az[static_cast<size_t>(i)], 1.0});
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &pz));
    if (pz != nullptr) {
        geotest::SetFlags(pz, 0);
        pz->type = iType;
    }
    return geotest::SurfacePtr(pz);
}

// Bilinear pieces in u broken at u = 1/2, the second lifted by 0.1.
geotest::SurfacePtr GapSurface()
{
    std::vector<double> v;
    const double ax[4] = {0, 1, 1, 2}, az[4] = {0, 0, 0.1, 0.1};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {ax[i], double(j), az[i], 1.0});
    const double adU[6] = {0, 0, 0.5, 0.5, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 4, 2, v.data(), adU, adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return geotest::SurfacePtr(pz);
}

// A quarter cylinder of radius 1 marked as the analytic cylinder, its
// circles running in u.
geotest::SurfacePtr AnalyticCylinder()
{
    geotest::SurfacePtr p = geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, M_PI / 2, 0.0, 1.0);
    if (p) {
        p->type = NF_TYPE_CYLINDER;
        p->rotprm = 0;
    }
    return p;
}

class SurfaceShapeItemsTest : public cktest::CheckItemFixture {
protected:
    // A trimmed surface of the body on the surface given.
    AX_ELEMENT* TSur(geotest::SurfacePtr p)
    {
        axtest::BrepBodyBuilder b = Builder();
        AX_ELEMENT* pTSur = b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        axtest::BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->SetSurfaceForVuqInternalUse(p.release());
        return pTSur;
    }
    // The trimmed surfaces recorded by the id, in record order.
    std::vector<AX_ELEMENT*> Recorded(int32_t iId)
    {
        std::vector<AX_ELEMENT*> v;
        for (const auto& vRel : Related(iId)) {
            EXPECT_EQ(1u, vRel.size());
            if (!vRel.empty())
                v.push_back(vRel[0]);
        }
        return v;
    }
    void Clear() { m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody()); }
};

// The degree items on a bicubic plane, a bicubic bump and a quarter
// cylinder: the limits are orders for 140 and degrees for 187 and 215.
TEST_F(SurfaceShapeItemsTest, DegreeItemsCompareTheirOwnMeasure)
{
    AX_ELEMENT* pPlane = TSur(Bicubic({0, 0, 0, 0}));
    AX_ELEMENT* pBump = TSur(Bicubic({0, 0.3, 0.3, 0}));
    AX_ELEMENT* pCylinder = TSur(AnalyticCylinder());
    struct Case {
        const char* acName;
        int32_t iId;
        std::function<int(int32_t)> fnCheck;
        int32_t iLimit;
        std::vector<AX_ELEMENT*> vExpect;
    };
    const Case aCase[] = {
        {"order 4 over 3", AX_CHECK_SURFACE_MAX_ORDER, [&](int32_t i) { return ck_CheckSurfaceMaxOrderInBody(m_pzBody, i); },
         3, {pPlane, pBump}},
        {"order 4 within 4", AX_CHECK_SURFACE_MAX_ORDER,
         [&](int32_t i) { return ck_CheckSurfaceMaxOrderInBody(m_pzBody, i); }, 4, {}},
        {"planar degree 3 over 2", AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE,
         [&](int32_t i) { return ck_CheckSurfacePlanarHighDegreeInBody(m_pzBody, i); }, 2, {pPlane}},
        {"planar degree 3 within 3", AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE,
         [&](int32_t i) { return ck_CheckSurfacePlanarHighDegreeInBody(m_pzBody, i); }, 3, {}},
        {"revolution degree 2 over 1", AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE,
         [&](int32_t i) { return ck_CheckSurfaceRevolutionHighDegreeInBody(m_pzBody, i); }, 1, {pCylinder}},
        {"revolution degree 2 within 2", AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE,
         [&](int32_t i) { return ck_CheckSurfaceRevolutionHighDegreeInBody(m_pzBody, i); }, 2, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, c.fnCheck(c.iLimit));
        EXPECT_EQ(c.vExpect, Recorded(c.iId));
        ASSERT_EQ(0, ck_RemoveCheckAttrInBody(m_pzBody, c.iId));
    }
    ASSERT_EQ(0, ck_CheckSurfaceMaxOrderInBody(m_pzBody, 3));
    EXPECT_EQ(",," + Id(pPlane) + ",3,3\n,," + Id(pBump) + ",3,3\n", Log(AX_CHECK_SURFACE_MAX_ORDER));
    ASSERT_EQ(0, ck_CheckSurfacePlanarHighDegreeInBody(m_pzBody, 2));
    EXPECT_EQ("   Surface ID[" + Id(pPlane) + "], Degree[3,3]\n", Log(AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE));
    ASSERT_EQ(0, ck_CheckSurfaceRevolutionHighDegreeInBody(m_pzBody, 1));
    EXPECT_EQ(",," + Id(pCylinder) + ",,U,,2,1\n", Log(AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE));
}

// Planes, unbounded planes and helices always pass 215.
TEST_F(SurfaceShapeItemsTest, PlanesAndHelicesPassTheRevolutionDegree)
{
    for (int iType : {NF_TYPE_PLANE, NF_TYPE_INFINITE_PLANE, NF_TYPE_HELIX}) {
        AX_ELEMENT* p = TSur(Bicubic({0, 0, 0, 0}, iType));
        int bFound = 1;
        EXPECT_EQ(0, ck_CheckSurfaceRevolutionHighDegree(p, 0, &bFound));
        EXPECT_EQ(0, bFound) << iType;
    }
}

// Every analytic type is recorded with its name; a free-form surface is not.
TEST_F(SurfaceShapeItemsTest, AnalyticSurfacesAreRecordedByType)
{
    TSur(Bicubic({0, 0.3, 0.3, 0}));
    AX_ELEMENT* pCylinder = TSur(AnalyticCylinder());
    ASSERT_EQ(0, ck_CheckSurfaceAnalyticInBody(m_pzBody, 0.0));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pCylinder}, Recorded(AX_CHECK_SURFACE_ANALYTIC));
    EXPECT_EQ("   Surface ID[" + Id(pCylinder) + "], Surface type[Cylinder]\n", Log(AX_CHECK_SURFACE_ANALYTIC));
}

// A gap of 0.1 between the control columns either side of u = 1/2.
TEST_F(SurfaceShapeItemsTest, PatchGapIsRecordedWithItsColumns)
{
    AX_ELEMENT* pGap = TSur(GapSurface());
    TSur(Bicubic({0, 0.3, 0.3, 0}));
    ASSERT_EQ(0, ck_CheckSurfacePatchG0InBody(m_pzBody, 0.2));
    EXPECT_TRUE(Recorded(AX_CHECK_SURFACE_PATCH_G0).empty());
    ASSERT_EQ(0, ck_CheckSurfacePatchG0InBody(m_pzBody, 0.01));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pGap}, Recorded(AX_CHECK_SURFACE_PATCH_G0));
    EXPECT_EQ("    Surface ID[" + Id(pGap) +
                  "], Number of Gap[1]\n        [gap along U] between cpt-curves of index = (1) and (2)\n",
              Log(AX_CHECK_SURFACE_PATCH_G0));
    // A bicubic with simple knots only has no boundary for 138 either.
    const double adThreshold[4] = {0.001, 1.0, 0.01, 2.1};
    ASSERT_EQ(0, ck_CheckSurfacePatchG2InBody(m_pzBody, adThreshold));
    for (AX_ELEMENT* p : Recorded(AX_CHECK_SURFACE_PATCH_G2))
        EXPECT_EQ(pGap, p);
}

// A plate 10 by 0.005 is narrow across V only; its width in U stays -1.
TEST_F(SurfaceShapeItemsTest, NarrowSurfaceIsRecordedInItsDirection)
{
    AX_ELEMENT* pNarrow = TSur(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 0.005, 0}));
    TSur(geotest::Plane({0, 0, 1}, {10, 0, 0}, {0, 10, 0}));
    ASSERT_EQ(0, ck_CheckSurfaceSmallInBody(m_pzBody, 0.01));
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_SURFACE_SMALL);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* p = nullptr;
    int bU = -1, bV = -1;
    double dU = 0.0, dV = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmall(v[0], &p, &bU, &bV, &dU, &dV));
    EXPECT_EQ(pNarrow, p);
    EXPECT_EQ(0, bU);
    EXPECT_EQ(1, bV);
    EXPECT_NEAR(0.005, dV, 1e-6);
    char ac[128];
    std::snprintf(ac, sizeof ac, "    Tsur ID[%s]\n        Small in V, width = (%lf)\n", Id(pNarrow).c_str(), dV);
    EXPECT_EQ(ac, Log(AX_CHECK_SURFACE_SMALL));
    // With identifications, then in words at the middle of the surface.
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(1));
    std::snprintf(ac, sizeof ac, ",,%s,\n        Small in V, width = (%lf)\n", Id(pNarrow).c_str(), dV);
    EXPECT_EQ(ac, Log(AX_CHECK_SURFACE_SMALL));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    std::snprintf(ac, sizeof ac, ",,<*>,<->,<->,,%lf,%lf,%lf,,Surface is narrow in V ( %lf [mm] ). \n", 5.0, 0.0025,
                  0.0, dV);
    EXPECT_EQ(ac, Log(AX_CHECK_SURFACE_SMALL));
}

// A sphere of radius 0.5 is below a smallest radius of 1, a plane never.
TEST_F(SurfaceShapeItemsTest, SmallSurfaceRadiusOfCurvature)
{
    AX_ELEMENT* pSphere = TSur(cktest::FullSphere(0.5));
    TSur(geotest::Plane({0, 0, 1}, {10, 0, 0}, {0, 10, 0}));
    ASSERT_EQ(0, ck_CheckSurfaceMinCurvatureRadiusInBody(m_pzBody, 0.4));
    EXPECT_TRUE(Recorded(AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS).empty());
    ASSERT_EQ(0, ck_CheckSurfaceMinCurvatureRadiusInBody(m_pzBody, 1e-13));
    EXPECT_TRUE(Recorded(AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS).empty());
    ASSERT_EQ(0, ck_CheckSurfaceMinCurvatureRadiusInBody(m_pzBody, 1.0));
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* p = nullptr;
    double dRadius = 0.0, dU = -1.0, dV = -1.0;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceMinCurvatureRadius(v[0], &p, &dRadius, &dU, &dV));
    EXPECT_EQ(pSphere, p);
    EXPECT_NEAR(0.5, dRadius, 1e-3);
    char ac[160];
    std::snprintf(ac, sizeof ac, ",,%s,%lf,%lf,%lf\n", Id(pSphere).c_str(), dRadius, dU, dV);
    EXPECT_EQ(ac, Log(AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS));
}

// An S-shaped bicubic has one inflection on each iso-curve along u: over a
// limit of 0, not of 1. Analytic surfaces list no folded patch.
TEST_F(SurfaceShapeItemsTest, WavyAndFoldedSurfaces)
{
    AX_ELEMENT* pWavy = TSur(Bicubic({0, 1, -1, 0}));
    TSur(AnalyticCylinder());
    ASSERT_EQ(0, ck_CheckSurfaceInflectionInBody(m_pzBody, 1));
    EXPECT_TRUE(Recorded(AX_CHECK_SURFACE_INFLECTION).empty());
    ASSERT_EQ(0, ck_CheckSurfaceInflectionInBody(m_pzBody, 0));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pWavy}, Recorded(AX_CHECK_SURFACE_INFLECTION));
    const std::string str = Log(AX_CHECK_SURFACE_INFLECTION);
    EXPECT_EQ(0u, str.find("    Surface ID[" + Id(pWavy) +
                           "], Number of error patches[1]\n        Ssegment that has maximum inflection points[0.000000 - "
                           "1.000000, 0.000000 - 1.000000]\n        inflection point is ("))
        << str;

    ASSERT_EQ(0, ck_CheckSurfaceTwistInBody(m_pzBody, 1.0));
    for (AX_ELEMENT* p : Recorded(AX_CHECK_SURFACE_TWIST))
        EXPECT_EQ(pWavy, p);
    // The log of a folded patch gives its knots and angle.
    AX_ELEMENT* pAttr = nullptr;
    const int32_t aiU[1] = {3}, aiV[1] = {3};
    const double adAngle[1] = {45.0};
    Clear();
    AX_ELEMENT* pFolded = TSur(Bicubic({0, 0.3, 0.3, 0}));
    ASSERT_EQ(0, ck_SetErrorSurfaceTwist(pFolded, 1, aiU, aiV, adAngle, &pAttr));
    EXPECT_EQ("    Surface ID[" + Id(pFolded) +
                  "], Number of twisted patch = (1) \n        Patch : U (0.000000)-(1.000000), V (0.000000)-(1.000000) "
                  "\n        Angle : (45.000000) \n",
              Log(AX_CHECK_SURFACE_TWIST));
}

// The normal of each quarter patch of a sphere turns by exactly 90
// degrees, its poles included: the default limit of 90 finds no fold, up to
// rounding; 89 finds all eight patches.
TEST_F(SurfaceShapeItemsTest, ASphereIsNotFoldedAtTheDefaultLimit)
{
    AX_ELEMENT* pSphere = TSur(cktest::FullSphere(1.0));
    ASSERT_EQ(0, ck_CheckSurfaceTwistInBody(m_pzBody, 90.0));
    EXPECT_TRUE(Recorded(AX_CHECK_SURFACE_TWIST).empty());
    ASSERT_EQ(0, ck_CheckSurfaceTwistInBody(m_pzBody, 89.0));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pSphere}, Recorded(AX_CHECK_SURFACE_TWIST));
}

TEST_F(SurfaceShapeItemsTest, ToleranceSettersAndNullStreams)
{
    EXPECT_DOUBLE_EQ(0.002, ck_SetPlanarHighDegreeTolerance(0.002));
    EXPECT_DOUBLE_EQ(0.001, ck_SetPlanarHighDegreeTolerance(0.001));
    EXPECT_DOUBLE_EQ(0.001, ck_SetRevolutionHighDegreeTolerance(0.001));
    for (CK_WRITE_LOG_FUNC pf : {&ck_WriteLogSurfacePatchG0, &ck_WriteLogSurfacePatchG2, &ck_WriteLogSurfaceSmall,
                                 &ck_WriteLogSurfaceMinCurvatureRadius, &ck_WriteLogSurfaceMaxOrder,
                                 &ck_WriteLogSurfacePlanarHighDegree, &ck_WriteLogSurfaceRevolutionHighDegree,
                                 &ck_WriteLogSurfaceAnalytic, &ck_WriteLogSurfaceTwist, &ck_WriteLogSurfaceInflection})
        EXPECT_EQ(1, pf(nullptr, nullptr));
}

} // namespace
