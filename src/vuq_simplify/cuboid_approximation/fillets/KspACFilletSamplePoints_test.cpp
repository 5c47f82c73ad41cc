// Sample points and fillet dividing data of the cuboid approximation: the
// class of a normal, points sampled on plane and cylinder surfaces, and the
// dividing data of the fillet face of a filleted box built by the B-rep
// factory and recognised by the fillet check, against hand-worked values.
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSamplePoints.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/KliListType.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vuq;

// The index of the one class holding points, -1 when none does, -2 when
// several do.
int FilledClass(const ST_PLANE_CALC_DATA* az)
{
    int iFound = -1;
    for (int i = 0; i < ST_PLANE_CALC_CLASS_COUNT; ++i)
        if (!az[i].m_vecPoint.empty())
            iFound = iFound == -1 ? i : -2;
    return iFound;
}

// The ambiguity test reads the current model's tolerances.
class CuboidSamplePointTest : public axtest::BrepBodyFixture {};

TEST_F(CuboidSamplePointTest, NormalGoesToTheClassOfItsPrimaryAxisAndSign)
{
    struct Case {
        double adNormal[3];
        bool bSkip;
        int iClass;  // -1: passed over
    };
    const Case aCase[] = {
        {{1, 0, 0}, false, 0},
        {{-0.2, 0.1, 0}, false, 1},
        {{0, 1, 0}, false, 2},
        {{0.1, -1, 0.3}, false, 3},
        {{0, 0, 2}, false, 4},
        {{0, 0.2, -1}, false, 5},
        // A tie goes to the lower axis.
        {{1, 1, 0}, false, 0},
        {{0, -1, 1}, false, 3},
        {{-1, 0.5, 1}, false, 1},
        // A zero component on the primary axis is the negative class.
        {{0, 0, 0}, false, 1},
        // 0.75 > tan(42.5 deg) * 0.8: ambiguous, passed over only when asked.
        {{0.8, 0.75, 0}, false, 0},
        {{0.8, 0.75, 0}, true, -1},
        {{1, 1, 0}, true, -1},
        {{0.8, 0.7, 0}, true, 0},
        {{0, 0, -1}, true, 5},
    };
    for (const Case& c : aCase) {
        ST_PLANE_CALC_DATA az[ST_PLANE_CALC_CLASS_COUNT];
        const double adPnt[3] = {1, 2, 3};
        ASSERT_EQ(0, st_AddOnePoint2SamplePointClass(adPnt, c.adNormal, az, 0.5, c.bSkip));
        const std::string acWhat = std::to_string(c.adNormal[0]) + " " + std::to_string(c.adNormal[1]) + " " +
                                   std::to_string(c.adNormal[2]) + (c.bSkip ? " skip" : "");
        EXPECT_EQ(c.iClass, FilledClass(az)) << acWhat;
        if (c.iClass >= 0) {
            ASSERT_EQ(1u, az[c.iClass].m_vecPoint.size());
            const ST_SAMPLE_POINT& p = az[c.iClass].m_vecPoint[0];
            EXPECT_EQ(3.0, p.m_adPnt[2]);
            EXPECT_EQ(c.adNormal[1], p.m_adNormal[1]);
            EXPECT_EQ(0.5, p.m_dWeight);
        }
    }
}

// A quarter cylinder of radius 1 about the z axis: u = 0 at +x, u = 0.5 at
// 45 degrees (an ambiguous normal), also tagged as other round forms, and a
// plane whose normal is (1, 1, 0).
TEST_F(CuboidSamplePointTest, SurfacePointsAreClassedAndAmbiguousOnesSkippedOnRoundForms)
{
    QrvErrorLogScope zLog;
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    geotest::SurfacePtr pzCyl = geotest::Cylinder({0, 0, 0}, 1.0, 0.0, 0.5 * M_PI, 0.0, 1.0, 1);
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {-1, 1, 0}, {0, 0, 1});
    ASSERT_TRUE(pzCyl && pzPlane);
    ASSERT_EQ(0, ac_SetNbfType(pzPlane.get(), 1));

    struct Case {
        int iType;  // analytic form given to the cylinder, -1: the plane
        double adUv[2];
        int iOrientation;
        int iClass;
    };
    const Case aCase[] = {
        {2, {0.0, 0.5}, 1, 0},     // normal +x
        {2, {0.0, 0.5}, -1, 1},    // reversed
        {2, {1.0, 0.5}, 1, 2},     // +y
        {2, {0.5, 0.5}, 1, -1},    // 45 degrees on a cylinder: skipped
        {6, {0.5, 0.5}, 1, -1},    // on a surface of revolution too
        // A cone keeps it: the cone's axis files its samples later, and a
        // cone piece whose every normal is near a bisector had none.
        {3, {0.5, 0.5}, 1, 0},
        {3, {1.0, 0.5}, 1, 2},
        {0, {0.5, 0.5}, 1, 0},     // a free form keeps it (tie: x)
        {-1, {0.5, 0.5}, 1, 0},    // and so does a plane
        {-1, {0.5, 0.5}, -1, 1},
    };
    for (const Case& c : aCase) {
        NF_SURFACE* pz = c.iType < 0 ? pzPlane.get() : pzCyl.get();
        if (c.iType >= 0) {
            ASSERT_EQ(0, ac_SetNbfType(pz, c.iType));
        }
        ST_PLANE_CALC_DATA az[ST_PLANE_CALC_CLASS_COUNT];
        ASSERT_EQ(0, st_AddOneSamplePoint(adTol, pz, c.iOrientation, c.adUv, az, 1.0));
        EXPECT_EQ(c.iClass, FilledClass(az)) << "type " << c.iType << " u " << c.adUv[0];
        if (c.iClass >= 0 && c.iType >= 0) {
            const ST_SAMPLE_POINT& p = az[c.iClass].m_vecPoint.at(0);
            const double a = 0.5 * M_PI * c.adUv[0];
            EXPECT_NEAR(std::cos(a), p.m_adPnt[0], 1e-9);
            EXPECT_NEAR(std::sin(a), p.m_adPnt[1], 1e-9);
            EXPECT_NEAR(0.5, p.m_adPnt[2], 1e-9);
        }
    }

    const double adUv[2] = {0.0, 0.0};
    // A plane patch collapsed to a line has no normal anywhere.
    geotest::SurfacePtr pzFlat = geotest::Plane({0, 0, 0}, {0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(pzFlat);
    ST_PLANE_CALC_DATA az[ST_PLANE_CALC_CLASS_COUNT];
    EXPECT_EQ(-1, st_AddOneSamplePoint(adTol, pzFlat.get(), 1, adUv, az, 1.0));
    EXPECT_EQ(-1, FilledClass(az));
    EXPECT_EQ(99, st_AddOneSamplePoint(adTol, pzCyl.get(), 1, adUv, nullptr, 1.0));
    EXPECT_TRUE(zLog.Has("st_AddOneSamplePoint", "azPlaneCalcData"));
}

// The filleted box [0, 2] x [0, 1] x [0, 1] of radius 0.25, recognised:
// the fillet's cross-section is u (its fillet direction), it runs along x
// in v over [0, 1], so its points at the middle of u spread by 2 on x and
// not at all on y and z.
class CuboidFilletDivDataTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        rmtest::RemoveFacesFixture::SetUp();
        m_pzBody = NewBody();
        m_pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        ASSERT_NE(nullptr, m_pzFillet);
        ASSERT_EQ(0, sp_CheckAllFilletInBody3(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 0.2, 1.0, 20.0, 0, 1));
        ASSERT_EQ(0, ax_getidx(m_pzFillet, &m_nId));
        for (AX_ELEMENT* pz : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE))
            if (pz != m_pzFillet)
                m_pzPlane = pz;
        ASSERT_NE(nullptr, m_pzPlane);
    }
    static SP_APPROXIMATE_CUBOID_OPTION Options(double dTolDeviation)
    {
        SP_APPROXIMATE_CUBOID_OPTION z{};
        z.m_dTolDeviation = dTolDeviation;
        z.m_dTolGap = 0.5;
        return z;
    }
    AX_ELEMENT* m_pzFillet = nullptr;
    AX_ELEMENT* m_pzPlane = nullptr;
    int32_t m_nId = 0;
};

TEST_F(CuboidFilletDivDataTest, FilletFaceIsDividedByItsSpreadOverTheDeviation)
{
    QrvErrorLogScope zLog;
    struct Case {
        double dTol;
        std::vector<int> vAxis;
        int nCount;
    };
    const Case aCase[] = {
        {0.3, {0}, 6},        // floor(2 / 0.3)
        {0.5, {0}, 4},        // exactly 2 / 0.5
        {0.5, {1, 2, 0}, 4},  // the largest over the axes
        {0.3, {1, 2}, 0},     // no spread across the run
        {0.3, {}, 0},
        {2.5, {0}, 0},        // spread below the deviation
        // Huge ratios of spread to deviation are capped, also where the
        // ratio overflows an int or a double.
        {1e-9, {0}, ST_MAX_FILLET_DIV_COUNT},
        {2.0 / 1500.0, {0}, ST_MAX_FILLET_DIV_COUNT},
        {1e-300, {0}, ST_MAX_FILLET_DIV_COUNT},
        {std::numeric_limits<double>::denorm_min(), {0}, ST_MAX_FILLET_DIV_COUNT},
    };
    for (const Case& c : aCase) {
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.dTol);
        std::vector<ST_DIV_DATA> vDiv;
        ASSERT_EQ(0, st_AddDivData4OneFilletFace(&zOpt, m_pzFillet, c.vAxis, &vDiv)) << c.dTol;
        if (c.nCount == 0) {
            EXPECT_TRUE(vDiv.empty()) << c.dTol;
            continue;
        }
        ASSERT_EQ(1u, vDiv.size());
        EXPECT_EQ(m_nId, vDiv[0].m_nFaceId);
        EXPECT_EQ(1, vDiv[0].m_eNonFilletDir);
        EXPECT_FALSE(vDiv[0].m_bFlag);
        EXPECT_TRUE(vDiv[0].m_adDivParam2.empty());
        ASSERT_EQ(static_cast<size_t>(c.nCount), vDiv[0].m_adDivParam.size());
        // Equal steps, then fitted to the vertices: the fillet runs x = 2 v,
        // so a cut within 0.5 of an end (|v - end| < 0.25) moves onto it.
        for (int k = 1; k <= c.nCount; ++k) {
            const double p = static_cast<double>(k) / (c.nCount + 1);
            const double dFitted = 2.0 * std::min(p, 1.0 - p) < 0.5 ? (p < 0.5 ? 0.0 : 1.0) : p;
            EXPECT_NEAR(dFitted, vDiv[0].m_adDivParam[k - 1], 1e-9) << c.nCount << " " << k;
        }
    }
}

TEST_F(CuboidFilletDivDataTest, NewDataIsAppendedBesideAnEntryOfTheSameFace)
{
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(0.5);
    std::vector<ST_DIV_DATA> vDiv(1);
    vDiv[0].m_nFaceId = m_nId;
    vDiv[0].m_eNonFilletDir = 1;
    vDiv[0].m_adDivParam = {0.1};
    ASSERT_EQ(0, st_AddDivData4OneFilletFace(&zOpt, m_pzFillet, {0}, &vDiv));
    ASSERT_EQ(2u, vDiv.size());
    EXPECT_EQ(1u, vDiv[0].m_adDivParam.size());
    EXPECT_EQ(4u, vDiv[1].m_adDivParam.size());
}

TEST_F(CuboidFilletDivDataTest, BadDeviationOrFaceIsRefused)
{
    QrvErrorLogScope zLog;
    for (double dTol : {0.0, -0.3, std::numeric_limits<double>::quiet_NaN()}) {
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(dTol);
        std::vector<ST_DIV_DATA> vDiv;
        EXPECT_EQ(99, st_AddDivData4OneFilletFace(&zOpt, m_pzFillet, {0}, &vDiv)) << dTol;
        EXPECT_TRUE(vDiv.empty());
    }
    EXPECT_TRUE(zLog.Has("st_AddDivData4OneFilletFace", "pzOpt->m_dTolDeviation > 0.0"));

    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(0.3);
    std::vector<ST_DIV_DATA> vDiv;
    EXPECT_EQ(99, st_AddDivData4OneFilletFace(&zOpt, m_pzPlane, {0}, &vDiv));
    EXPECT_EQ(99, st_AddDivData4OneFilletFace(&zOpt, m_pzFillet, {3}, &vDiv));
    EXPECT_TRUE(vDiv.empty());
}

TEST_F(CuboidFilletDivDataTest, OneDividingParameterJoinsTheEntryOfItsFace)
{
    QrvErrorLogScope zLog;
    std::vector<ST_DIV_DATA> vDiv;
    const double adUv0[2] = {0.2, 0.3}, adUv1[2] = {0.7, 0.6};
    EXPECT_EQ(-1, st_AddOneDivParam4Fillet(m_pzPlane, adUv0, &vDiv));
    EXPECT_TRUE(vDiv.empty());
    ASSERT_EQ(0, st_AddOneDivParam4Fillet(m_pzFillet, adUv0, &vDiv));
    ASSERT_EQ(0, st_AddOneDivParam4Fillet(m_pzFillet, adUv1, &vDiv));
    ASSERT_EQ(1u, vDiv.size());
    EXPECT_EQ(m_nId, vDiv[0].m_nFaceId);
    EXPECT_EQ(1, vDiv[0].m_eNonFilletDir);
    EXPECT_EQ((std::vector<double>{0.3, 0.6}), vDiv[0].m_adDivParam);

    // An entry of the face along the other direction is a conflict.
    vDiv[0].m_eNonFilletDir = 0;
    EXPECT_EQ(99, st_AddOneDivParam4Fillet(m_pzFillet, adUv0, &vDiv));
    EXPECT_TRUE(zLog.Has("st_AddOneDivParam4Fillet", "(*itDivData).m_eNonFilletDir == eNonFilletDir"));
    EXPECT_EQ(2u, vDiv[0].m_adDivParam.size());
}

// The fillet's four boundary edges, with the top (z = 1) and the back
// (y = 1) as its sides. Without faces on either side there is no normal:
// -1 and no point; a side with second faces but no faces is refused.
TEST_F(CuboidFilletDivDataTest, FilletBoundaryWithoutSideFacesGivesNoSample)
{
    std::vector<AX_ELEMENT*> vEdge;
    for (AX_ELEMENT* pzLoop : axtest::BrepListOf(m_pzFillet, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            vEdge.push_back(pzEdge);
        }
    ASSERT_EQ(4u, vEdge.size());
    const int nEdge = static_cast<int>(vEdge.size());
    QrvErrorLogScope zLog;
    for (bool bNoDivision : {false, true}) {
        ST_PLANE_CALC_DATA az[ST_PLANE_CALC_CLASS_COUNT];
        std::vector<ST_DIV_DATA> vDiv;
        EXPECT_EQ(-1, st_AddSamplePointsOnFilletBoundary(nEdge, vEdge.data(), 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                                         nullptr, az, &vDiv, bNoDivision));
        EXPECT_EQ(-1, FilledClass(az));
        EXPECT_TRUE(vDiv.empty());
    }
    ST_PLANE_CALC_DATA az[ST_PLANE_CALC_CLASS_COUNT];
    std::vector<ST_DIV_DATA> vDiv;
    // No edges: nothing to sample.
    EXPECT_EQ(0, st_AddSamplePointsOnFilletBoundary(0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, az,
                                                    &vDiv, false));
    EXPECT_EQ(99, st_AddSamplePointsOnFilletBoundary(nEdge, vEdge.data(), 0, nullptr, 0, nullptr, 1, &m_pzPlane, 0,
                                                     nullptr, az, &vDiv, false));
    EXPECT_EQ(99, st_AddSamplePointsOnFilletBoundary(nEdge, vEdge.data(), 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                                     nullptr, nullptr, &vDiv, false));
    // With a plane side face every sample takes that face's outward normal:
    // the face lies on one side of the box, so its class is the axis on
    // which all its corners agree, + at the far side, - at the origin.
    ASSERT_EQ(0, st_AddSamplePointsOnFilletBoundary(nEdge, vEdge.data(), 1, &m_pzPlane, 0, nullptr, 0, nullptr, 0,
                                                    nullptr, az, &vDiv, false));
    int iWant = -1;
    for (int k = 0; k < 3; ++k) {
        std::set<double> setCod;
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(m_pzPlane, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT *pzEdge = nullptr, *pzStart = nullptr, *pzEnd = nullptr;
                ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
                double ad[3];
                ASSERT_EQ(0, ax_GetVertexGeometry(pzStart, ad));
                setCod.insert(std::round(ad[k] * 1e6) / 1e6);
            }
        if (setCod.size() == 1)
            iWant = 2 * k + (*setCod.begin() > 0.5 ? 0 : 1);
    }
    ASSERT_NE(-1, iWant);
    EXPECT_EQ(iWant, FilledClass(az));
}

} // namespace
