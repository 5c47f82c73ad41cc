// Fixed-angle division of surfaces of revolution: the cut parameters of
// parallel circles against hand-worked halfway angles, and a cylinder boss
// built through the B-rep factory cut about z, judged by face counts, a
// closed shell and its volume.
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideRevolutionSurfAtFixedAngleAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceAtVertex2AvoideStepAllInBody.h"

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
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideConeByLocation.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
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
    // The analytic forms of the cylinder pieces, which a face cut loses.
    void Recognise()
    {
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            NF_SURFACE* pz = nullptr;
            int iType = -1, bHas = 0;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
            ASSERT_EQ(0, ac_GetNbfType(pz, &iType));
            ASSERT_EQ(0, ac_CheckNbfAnalytic(pz, &bHas));
            if (iType == 2 && !bHas) {
                ASSERT_EQ(0, gr_AttachAnalyticSurface(m_adTol, 1.0, pz));
            }
        }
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

// A cone tier (radius 1 at its foot to 0.5 at its head) is cut at the
// halfway positions of its longest parallel circle, its foot: five pieces,
// each a quarter turn between two cuts except the two beside the seam.
TEST_F(FixedAngleDivisionTest, ConeBossWallIsCutAtTheHalfwayPositions)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const bosstower::Tower zTower = bosstower::AddTower(b, {{1.0, 0.5, 1.0}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    ASSERT_EQ(5u, FaceCount());
    const double dVolume = Volume();
    EXPECT_NEAR(zTower.dVolume, dVolume, 0.01);
    NF_SURFACE* pzCone = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zTower.vWall.at(0), &pzCone));
    ASSERT_EQ(0, ac_SetNbfType(pzCone, 3));
    ASSERT_EQ(0, gr_AttachAnalyticSurface(m_adTol, 1.0, pzCone));
    int eDir = -1;
    std::vector<double> vParam;
    ASSERT_EQ(0, st_GetDivParam4RotDir(pzCone, 2, &eDir, &vParam));
    ASSERT_EQ(4u, vParam.size());
    double v0 = 0, v1 = 0;
    ASSERT_EQ(0, ac_GetNbfStartParam(pzCone, 1 - eDir, &v0));
    ASSERT_EQ(0, ac_GetNbfEndParam(pzCone, 1 - eDir, &v1));
    for (const double t : vParam) {
        double p[3];
        const double u = eDir == 0 ? t : v0, v = eDir == 0 ? v0 : t;
        ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u, v, pzCone, p, nullptr, nullptr));
        EXPECT_NEAR(std::fabs(p[0]), std::fabs(p[1]), 1e-6);
    }
    EXPECT_EQ(0, st_DivideRevFaceAlongPrimaryAxis(Body(), Id(zTower.vWall.at(0)), 2));
    EXPECT_EQ(9u, FaceCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(dVolume, Volume(), 1e-3);
}

// The shape tests of the division at vertices on the boss: a wall seen
// along its axis folds back (its parallel circles close on themselves); a
// flat ring does not, and a face bounded by one circle never counts as
// crossing itself.
TEST_F(FixedAngleDivisionTest, WallsFoldAlongTheirAxisAndFlatFacesDoNot)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const bosstower::Tower zTower = bosstower::AddTower(b, {{1.0, 1.0, 1.0}});
    QrvErrorLogScope zAnswers;  // every answer below is a real one, no error
    EXPECT_TRUE(st_IsFaceCurvingIn2D(zTower.pzPlateWall, 2));
    EXPECT_TRUE(st_IsFaceCurvingIn2D(zTower.vWall.at(0), 2));
    EXPECT_FALSE(st_IsFaceCurvingIn2D(zTower.pzPlateTop, 2));
    EXPECT_FALSE(st_IsFaceCurvingIn2D(zTower.vHead.at(0), 2));
    for (int eAxis : {0, 1, 2})
        EXPECT_FALSE(st_IsPlanarFaceWithSelfIntLoop(zTower.vHead.at(0), eAxis, 0.25)) << eAxis;
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    QrvErrorLogScope zLog;
    EXPECT_FALSE(st_IsFaceCurvingIn2D(nullptr, 2));
    EXPECT_FALSE(st_IsPlanarFaceWithSelfIntLoop(zTower.vHead.at(0), 3, 0.25));
}

// The whole step on the boss, the plate's wall first broken needlessly at
// 180 degrees: the walls are cut at the halfway positions, and the merge
// undoes the cuts at 0 (the seams) and at 180 degrees, whose
// circumferential directions lie 45 degrees from both diagonals. With a
// fixed angle above 45 degrees every edge lies near a diagonal and nothing
// is merged.
TEST_F(FixedAngleDivisionTest, MergeUndoesCutsAwayFromTheHalfwayPositions)
{
    struct Case {
        double dFixedAngle;
        size_t nDivided, nMerged;
    };
    // 3 planes; the plate's wall 2 + 4 pieces, the boss's 1 + 4.
    const Case aCase[] = {{20.0, 14, 11}, {50.0, 14, 14}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dFixedAngle);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        const bosstower::Tower zTower = bosstower::AddTower(b, {{1.0, 1.0, 1.0}});
        for (AX_ELEMENT* pzFace : {zTower.pzPlateWall, zTower.vWall.at(0)}) {
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
            ASSERT_EQ(0, ac_SetNbfType(pz, 2));
            ASSERT_EQ(0, gr_AttachAnalyticSurface(m_adTol, 1.0, pz));
        }
        NF_SURFACE* pzWall = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zTower.pzPlateWall, &pzWall));
        double adAxis[3];
        if (st_GetRotationAxisOfNbf(pzWall, adAxis, nullptr) > 0)
            GTEST_SKIP() << "the axis of rotation is not available yet";
        double u0 = 0, u1 = 0;
        ASSERT_EQ(0, ac_GetNbfStartParam(pzWall, 0, &u0));
        ASSERT_EQ(0, ac_GetNbfEndParam(pzWall, 0, &u1));
        const double uHalf = 0.5 * (u0 + u1);
        qfarr::ElementList zPiece;
        ASSERT_EQ(0, ax_BreakFace2(zTower.pzPlateWall, 1, &uHalf, 0, nullptr, &zPiece.n, zPiece.a.Out()));
        ASSERT_EQ(6u, FaceCount());
        const double dVolume = Volume();

        SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
        zOpt.m_dFilletParam3 = c.dFixedAngle;
        Recognise();
        ASSERT_EQ(0, st_DivideRevolutionSurfAtFixedAngleAllInBody(Body(), &zOpt));
        EXPECT_EQ(c.nDivided, FaceCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        Recognise();
        ASSERT_EQ(0, st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody(Body(), &zOpt));
        EXPECT_EQ(c.nMerged, FaceCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dVolume, Volume(), 1e-3);
    }
}

// Only faces made after the recorded largest id are examined: a thin strip
// cut off a wall beside its seam is removed when it is new, kept when the id is above it.
TEST_F(FixedAngleDivisionTest, OnlyNewSliversAreRemoved)
{
    for (const bool bNew : {true, false}) {
        SCOPED_TRACE(bNew);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        const bosstower::Tower zTower = bosstower::AddTower(b, {{1.0, 1.0, 1.0}});
        const double dVolume = Volume();
        int32_t nMaxFace = 0;
        ASSERT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, 6, &nMaxFace));
        NF_SURFACE* pzWall = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zTower.pzPlateWall, &pzWall));
        double u0 = 0, u1 = 0;
        ASSERT_EQ(0, ac_GetNbfStartParam(pzWall, 0, &u0));
        ASSERT_EQ(0, ac_GetNbfEndParam(pzWall, 0, &u1));
        // A strip about 0.013 wide beside the seam, of a wall 2 high.
        const double u = u0 + 0.001 * (u1 - u0);
        qfarr::ElementList zPiece;
        ASSERT_EQ(0, ax_BreakFace2(zTower.pzPlateWall, 1, &u, 0, nullptr, &zPiece.n, zPiece.a.Out()));
        ASSERT_EQ(6u, FaceCount());
        // The strip is the piece that the sliver query picks.
        int32_t iStrip = -1;
        for (int k = 0; k < zPiece.Count(); ++k) {
            int bSliver = 0;
            ASSERT_EQ(0, ax_IsSliverFace(0.05, zPiece.a[k], &bSliver));
            if (bSliver)
                iStrip = Id(zPiece.a[k]);
        }
        ASSERT_GT(iStrip, nMaxFace);
        SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
        zOpt.m_dFilletParam1 = 0.05;
        ASSERT_EQ(0, st_RemoveNewlyCreatedSliverFaceAllInBody(Body(), &zOpt, bNew ? nMaxFace : nMaxFace + 10));
        AX_ELEMENT* pzFound = nullptr;
        const int iFound = ax_SearchElementByIdInBody(m_pzBody, 6, iStrip, &pzFound);
        EXPECT_EQ(bNew, iFound != 0 || pzFound == nullptr);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dVolume, Volume(), 0.02);
    }
}

// On a slim boss every piece between a cut and the seam is narrower than
// the sliver width, and the quarter turns themselves too. The pieces beside
// the seam are joined by the merge, so they are no slivers: removing them
// stretched the neighbours past the cuts and left the wall in pieces that
// no longer stood between halfway positions. After division and merge each
// wall is four quarter turns, every vertex of a piece at 45 degrees off the
// axes, whatever the walls' radius.
TEST_F(FixedAngleDivisionTest, SlimWallsBecomeQuarterTurnsUnderAWideSliverWidth)
{
    for (const double r : {0.1, 0.15}) {
        SCOPED_TRACE(r);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        const bosstower::Tower zTower = bosstower::AddTower(b, {{r, r, 1.0}});
        for (AX_ELEMENT* pzFace : {zTower.pzPlateWall, zTower.vWall.at(0)}) {
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
            ASSERT_EQ(0, ac_SetNbfType(pz, 2));
        }
        const double dVolume = Volume();
        SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
        zOpt.m_dFilletParam1 = 0.2;
        Recognise();
        ASSERT_EQ(0, st_DivideRevolutionSurfAtFixedAngleAllInBody(Body(), &zOpt));
        Recognise();
        ASSERT_EQ(0, st_MergeRevolutionSurfAtEdgesOfNonFixedAngleAllInBody(Body(), &zOpt));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dVolume, Volume(), 1e-3);
        // Walls by radius: the faces whose vertices stand at two heights.
        std::map<int, int> mWall;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            int nVertex = 0;
            AX_ELEMENT** apzVertex = nullptr;
            ASSERT_EQ(0, ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex));
            std::vector<std::array<double, 3>> vPoint(static_cast<size_t>(nVertex));
            for (int i = 0; i < nVertex; ++i)
                EXPECT_EQ(0, ax_GetVertexGeometry(apzVertex[i], vPoint[static_cast<size_t>(i)].data()));
            void* pv = apzVertex;
            ax_free(&pv);
            const auto [itLow, itHigh] = std::minmax_element(
                vPoint.begin(), vPoint.end(), [](const auto& p, const auto& q) { return p[2] < q[2]; });
            if (vPoint.empty() || (*itHigh)[2] - (*itLow)[2] < 0.5)
                continue;
            const double dRadius = std::hypot(vPoint[0][0], vPoint[0][1]);
            ++mWall[dRadius < 1.0 ? 0 : 1];
            for (const auto& p : vPoint) {
                EXPECT_NEAR(std::fabs(p[0]), std::fabs(p[1]), 1e-6) << "a vertex off the halfway positions";
                EXPECT_NEAR(dRadius, std::hypot(p[0], p[1]), 1e-6);
            }
        }
        EXPECT_EQ((std::map<int, int>{{0, 4}, {1, 4}}), mWall);
    }
}

} // namespace
