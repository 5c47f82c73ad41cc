// The trims of self-intersecting surfaces run before other repairs, on the
// unit cube: its faces have no closed profile and no tabulated cylinder, so
// nothing is trimmed; a face with a UV curve that lost its 2D curve is
// passed over by both workers without an error.
#include "vuq_cleaner/face_surface_repair/ax_TrimFaceClosedProfileSubrevolutionSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimSelfIntersectingTabcylAll.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/factory/FacePairTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

class TrimSelfIntersectingSurfaceTest : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(TrimSelfIntersectingSurfaceTest, TheCleanCubeKeepsItsArchive)
{
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(Body()));
    EXPECT_EQ(0, ax_TrimSelfIntersectingTabcylInBody(Body()));
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        EXPECT_EQ(0, st_CheckFaceUvcExistence(pFace));
        EXPECT_EQ(0, st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(m_adTol, pFace));
        EXPECT_EQ(0, st_TrimSelfIntersectingTabcylForFace(m_adTol, pFace));
    }
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(TrimSelfIntersectingSurfaceTest, AFaceWithoutItsTwoDimensionalCurveIsPassedOver)
{
    AX_ELEMENT* pFace = m_zCube.vFace.at(0);
    const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pFace, 4);
    ASSERT_FALSE(vLoop.empty());
    const std::vector<AX_ELEMENT*> vUvc = BrepListOf(vLoop[0], 3);
    ASSERT_GE(vUvc.size(), 2u);
    ASSERT_EQ(0, ax_SetUvcGeomStatus(vUvc[1], 0));
    EXPECT_EQ(0, st_CheckUvcExistence(vUvc[0]));
    EXPECT_EQ(-1, st_CheckUvcExistence(vUvc[1]));
    EXPECT_EQ(-1, st_CheckFaceUvcExistence(pFace));
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(m_adTol, pFace));
    EXPECT_EQ(0, st_TrimSelfIntersectingTabcylForFace(m_adTol, pFace));
    EXPECT_EQ(0, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(Body()));
    EXPECT_EQ(0, ax_TrimSelfIntersectingTabcylInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(TrimSelfIntersectingSurfaceTest, NullArgumentsAreRefused)
{
    EXPECT_EQ(1, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(nullptr));
    EXPECT_EQ(1, ax_TrimSelfIntersectingTabcylInBody(nullptr));
    EXPECT_EQ(1, st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(nullptr, m_zCube.vFace.at(0)));
    EXPECT_EQ(1, st_TrimSelfIntersectingTabcylForFace(m_adTol, nullptr));
    EXPECT_EQ(4, TakeErrors());
}

}  // namespace

namespace {

// A general cubic-by-linear surface whose u boundaries both collapse into
// the origin: its profile along u is a teardrop from the origin through
// (1, 1, v) and (1, -1, +-v) back to it, swept in z as v runs over [0, 1].
// The face uses v in [0, 0.1]. At the two ends of the profile the tangents
// (3, 3, 0) and (-3, 3, 0) span the normal +z; across it the surface leaves
// the poles along (0, 0, 3) and (0, 0, 3 s), the limits of the v derivative,
// which give the fold test 9 s (unit vectors: s): with s = -1 the two rows
// sweep apart and the surface folds back over its closed profile.
class ClosedProfileTest : public axtest::BrepBodyFixture {
protected:
    static constexpr double kTop = 0.1;
    AX_ELEMENT* Face(double s)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        std::vector<double> vd;
        const double aad[4][2][3] = {{{0, 0, 0}, {0, 0, 0}},
                                     {{1, 1, 0}, {1, 1, 1}},
                                     {{1, -1, 0}, {1, -1, s}},
                                     {{0, 0, 0}, {0, 0, 0}}};
        for (const auto& aRow : aad)
            for (const auto& p : aRow)
                vd.insert(vd.end(), {p[0], p[1], p[2], 1.0});
        const double adU[8] = {0, 0, 0, 0, 1, 1, 1, 1}, adV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(4, 2, 4, 2, vd.data(), adU, adV, &pz));
        pz->uratflg = pz->vratflg = 0;
        AX_ELEMENT* pV = b.AddVertex({0, 0, 0});
        AX_ELEMENT* pBottom = b.AddLineEdge(pV, pV);
        AX_ELEMENT* pMiddle = b.AddLineEdge(pV, pV);
        AX_ELEMENT* apPole[2] = {b.AddLineEdge(pV, pV), b.AddLineEdge(pV, pV)};
        fptest::SetEdgeCurve(pBottom, Profile({1, 1, 0}, {1, -1, 0}));
        fptest::SetEdgeCurve(pMiddle, Profile({1, 1, kTop}, {1, -1, kTop * s}));
        for (AX_ELEMENT* pEdge : apPole) {
            AX_ELEMENT* pCurve = nullptr;
            EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
            EXPECT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        return fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(pz),
                                        {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                         {apPole[0], 1, {1, 0}, {1, kTop}, 4},
                                         {pMiddle, -1, {0, kTop}, {1, kTop}, 0},
                                         {apPole[1], 1, {0, kTop}, {0, 0}, 3}});
    }
    static geotest::CurvePtr Profile(const std::array<double, 3>& a, const std::array<double, 3>& b)
    {
        const double adCpnt[16] = {0, 0, 0, 1, a[0], a[1], a[2], 1, b[0], b[1], b[2], 1, 0, 0, 0, 1};
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(4, 4, adCpnt, adKnot, 3, 0, &pz));
        return geotest::CurvePtr(pz);
    }
    // How far the surface of the body's one face reaches in z: 1 for the
    // whole sweep.
    double Height() const
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 12);
        EXPECT_EQ(1u, v.size());
        NF_SURFACE* pz = nullptr;
        if (v.empty() || ax_GetFaceSurfGeometryPtr(v[0], &pz) != 0 || pz == nullptr)
            return -1.0;
        double d = 0.0;
        for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i)
            d = std::max(d, std::fabs(pz->cpnt[4 * i + 2] / pz->cpnt[4 * i + 3]));
        return d;
    }
    // Trim status and surface id of the body's one face, then its surface's
    // counts, knots and points.
    static std::vector<double> SurfaceNumbers(_AX_BODY* pzBody)
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), 12);
        NF_SURFACE* pz = nullptr;
        if (v.size() != 1 || ax_GetFaceSurfGeometryPtr(v[0], &pz) != 0 || pz == nullptr)
            return {};
        int iTrim = -1;
        EXPECT_EQ(0, ax_GetFaceTrimStatus(v[0], &iTrim));
        AX_ELEMENT* pzTSur = nullptr;
        int32_t iTSur = -1;
        EXPECT_EQ(0, ax_GetFaceTSur(v[0], &pzTSur));
        EXPECT_EQ(0, ax_getidx(pzTSur, &iTSur));
        std::vector<double> vd = {double(iTrim), double(iTSur), double(pz->ucpnt), double(pz->vcpnt)};
        vd.insert(vd.end(), pz->uknot, pz->uknot + pz->uord + pz->ucpnt);
        vd.insert(vd.end(), pz->vknot, pz->vknot + pz->vord + pz->vcpnt);
        vd.insert(vd.end(), pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
        return vd;
    }
    static int Errors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    _AX_BODY* m_pzBody = nullptr;
    QrvErrorLogScope m_zLog;
};

// The folding face is handed to the trim (which, with its margins, may keep
// the whole sweep); the one that does not fold is never touched. The face
// stays in both cases, and no error is left.
TEST_F(ClosedProfileTest, AProfileFoldingBackIsHandedToTheTrim)
{
    Face(-1.0);
    ASSERT_DOUBLE_EQ(1.0, Height());
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_EQ(0, Errors());
    EXPECT_FALSE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_LE(Height(), 1.0 + 1e-9);
}

// The body entry trims the faces of the body it is given, even when another
// body (with a face of the same id) is current; the current body stays.
TEST_F(ClosedProfileTest, TheBodyGivenIsTrimmedNotTheCurrentOne)
{
    Face(-1.0);
    _AX_BODY* pzOther = m_pzBody;
    Face(-1.0);
    // Archives share the process's relation names: the other body is
    // judged by its face and its surface.
    const std::vector<double> vOther = SurfaceNumbers(pzOther);
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    EXPECT_EQ(0, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_EQ(0, Errors());
    EXPECT_FALSE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_EQ(vOther, SurfaceNumbers(pzOther));
    // The given body's face is the one trimmed: its trim status is set.
    const std::vector<double> vNow = SurfaceNumbers(m_pzBody);
    ASSERT_FALSE(vNow.empty());
    EXPECT_EQ(1.0, vNow[0]);
    _AX_BODY* pzCurrent = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

TEST_F(ClosedProfileTest, AProfileThatDoesNotFoldIsLeft)
{
    Face(1.0);
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_EQ(0, Errors());
    EXPECT_DOUBLE_EQ(1.0, Height());
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
}

}  // namespace
