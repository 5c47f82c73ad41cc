// Fixed-angle division of surfaces of revolution: the cut parameters of
// parallel circles against hand-worked halfway angles, and a cylinder boss
// built through the B-rep factory cut about z, judged by face counts, a
// closed shell and its volume.
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideRevolutionSurfAtFixedAngleAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody.h"

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"
#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double kDeg = M_PI / 180.0;

class FixedAngleDivisionTest : public bosstower::BossBodyFixture {
protected:
    AX_ELEMENT* Body() const { return BodyElm(); }
    size_t FaceCount() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size(); }
    double Volume() const
    {
        const double adMeshTol[2] = {0.0002, 5.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        return dVolume;
    }
    static int32_t Id(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    static SP_APPROXIMATE_CUBOID_OPTION Options()
    {
        SP_APPROXIMATE_CUBOID_OPTION z{};
        z.m_dTolDeviation = 0.1;
        z.m_dTolGap = 0.5;
        z.m_dFilletParam1 = 0.01;
        z.m_dFilletParam3 = 20.0;
        return z;
    }
};

// The angles (degrees, in [0, 360)) at which the cuts meet an arc about z.
std::vector<double> CutAngles(const double adTol[3], NW_CURVE* pzArc, int eAxis, int* piRc)
{
    std::vector<double> vParam;
    *piRc = st_GetDivParamFromIsoparaNbc(adTol, pzArc, eAxis, &vParam);
    std::vector<double> vAngle;
    for (const double t : vParam) {
        double p[3];
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t, pzArc, p, nullptr, nullptr));
        double a = std::atan2(p[1], p[0]) / kDeg;
        if (a < -1e-9)
            a += 360.0;
        vAngle.push_back(a);
    }
    EXPECT_TRUE(std::is_sorted(vParam.begin(), vParam.end()));
    return vAngle;
}

TEST_F(FixedAngleDivisionTest, ParallelCirclesAreCutHalfwayBetweenAxes)
{
    struct Case {
        const char* acName;
        double a0, a1;  // degrees
        std::vector<double> vAngle;
    };
    const Case aCase[] = {
        {"full turn", 0, 360, {45, 135, 225, 315}},
        {"seam at 20 degrees", 20, 380, {45, 135, 225, 315}},
        {"half turn", 0, 180, {45, 135}},
        {"quarter turn", 0, 90, {45}},
        {"between two halfway positions", 50, 130, {}},
        {"short arc", 10, 30, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const int nSeg = std::max(1, static_cast<int>(std::ceil((c.a1 - c.a0) / 90.0)));
        geotest::CurvePtr zArc = geotest::Arc({0, 0, 0.5}, 2.0, c.a0 * kDeg, c.a1 * kDeg, nSeg);
        ASSERT_TRUE(zArc);
        int iRc = -1;
        std::vector<double> vAngle = CutAngles(m_adTol, zArc.get(), 2, &iRc);
        EXPECT_EQ(0, iRc);
        std::sort(vAngle.begin(), vAngle.end());
        ASSERT_EQ(c.vAngle.size(), vAngle.size());
        for (size_t i = 0; i < vAngle.size(); ++i)
            EXPECT_NEAR(c.vAngle[i], vAngle[i], 1e-3);
    }
    // About x or y the circle in the xy plane is crossed where the diagonal
    // planes meet it: along y or x only, never halfway.
    geotest::CurvePtr zFull = geotest::Arc({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 4);
    for (int eAxis : {0, 1}) {
        int iRc = -1;
        std::vector<double> vAngle = CutAngles(m_adTol, zFull.get(), eAxis, &iRc);
        EXPECT_EQ(0, iRc);
        for (double a : vAngle)
            EXPECT_NEAR(0.0, std::fmod(a + 1e-9, 90.0), 1e-6) << "axis " << eAxis << " at " << a;
    }
    QrvErrorLogScope zLog;
    std::vector<double> v;
    EXPECT_EQ(99, st_GetDivParamFromIsoparaNbc(m_adTol, nullptr, 2, &v));
    EXPECT_EQ(99, st_GetDivParamFromIsoparaNbc(m_adTol, zFull.get(), 3, &v));
    EXPECT_TRUE(v.empty());
}

TEST_F(FixedAngleDivisionTest, CylinderBossIsCutIntoQuarterTurnsAndStaysClosed)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const bosstower::Tower zTower = bosstower::AddTower(b, {{1.0, 1.0, 1.0}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(5u, FaceCount());
    const double dVolume = Volume();
    EXPECT_NEAR(zTower.dVolume, dVolume, 0.01);

    // The rotation direction of a wall is u; its longest parallel circle is
    // cut at the four halfway positions.
    NF_SURFACE* pzWall = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zTower.pzPlateWall, &pzWall));
    // The analytic forms are recognised first, as the approximation does.
    for (AX_ELEMENT* pzFace : {zTower.pzPlateWall, zTower.vWall.at(0)}) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        ASSERT_EQ(0, ac_SetNbfType(pz, 2));
        ASSERT_EQ(0, gr_AttachAnalyticSurface(m_adTol, 1.0, pz));
    }
    int eDir = -1;
    std::vector<double> vParam;
    ASSERT_EQ(0, st_GetDivParam4RotDir(pzWall, 2, &eDir, &vParam));
    EXPECT_EQ(0, eDir);
    ASSERT_EQ(4u, vParam.size());
    for (size_t i = 0; i < vParam.size(); ++i) {
        double p[3];
        ASSERT_EQ(0, ax_sfvect(m_adTol, 0, vParam[i], 0.5, pzWall, p, nullptr, nullptr));
        EXPECT_NEAR(bosstower::R / std::sqrt(2.0), std::fabs(p[0]), 1e-6);
        EXPECT_NEAR(bosstower::R / std::sqrt(2.0), std::fabs(p[1]), 1e-6);
    }

    // Each full wall, seam at 0 degrees, becomes five pieces.
    const int32_t aiWall[2] = {Id(zTower.pzPlateWall), Id(zTower.vWall.at(0))};
    for (const int32_t iId : aiWall)
        EXPECT_EQ(0, st_DivideRevFaceAlongPrimaryAxis(Body(), iId, 2));
    EXPECT_EQ(5u + 2u * 4u, FaceCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(dVolume, Volume(), 1e-3);

    // The replaced face is gone: its id is no longer found.
    QrvErrorLogScope zLog;
    EXPECT_NE(0, st_DivideRevFaceAlongPrimaryAxis(Body(), aiWall[0], 2));
    EXPECT_EQ(5u + 2u * 4u, FaceCount());
    EXPECT_EQ(99, st_DivideRevFaceAlongPrimaryAxis(nullptr, aiWall[1], 2));
    EXPECT_EQ(99, st_GetDivParam4RotDir(pzWall, 2, nullptr, &vParam));
    EXPECT_TRUE(zLog.Has("st_GetDivParam4RotDir", "peDivParam"));
}

} // namespace
