// Areas of trimmed faces against their closed forms: a plane square with
// and without a rectangular hole, a cylinder face across its seam, the
// band of a cylinder between its two circles (no seam edge, refused by the
// mesher), the upper half of a sphere up to its pole, a face creased between
// a flat part of 9 and a part sloped at 45 degrees of 9 sqrt 2, the closed
// factory cylinder of radius 2 and height 1 (discs of 4 pi, side 4 pi) and a
// factory square of side 10. Meshes of curved faces lie inside the surface, so their areas
// fall short of the closed form, by what the mesh tolerance pair allows.
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/face_shell_check/ax_CheckMinimumFaceAreaByProjection.h"

#include "vuq_topology/face_shell_check/LoopTestSupport.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/ax_HandleTessellationErrorProperty.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/check/surface_patch/PatchTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using uvtest::Line;

const double kMesh[2] = {0.1, 5.0};
// A mesh of a curved face inside its surface: neighbouring points whose
// normals turn by at most t cut off at most a share of about t^2 / 6 of a
// curve bent that way, so a surface bent both ways loses less than this.
const double kTurn = kMesh[1] * M_PI / 180.0;
const double kCurvedLoss = 2 * kTurn * kTurn / 6;

class FaceAreaTest : public uvtest::UvFaceFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        UvFaceFixture::TearDown();
    }
    // The plane x = 10 u, y = 10 v, z = 0 over the unit square, with a hole
    // [4, 6] x [2, 7] when asked.
    void NewSquare(bool bHole)
    {
        geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
        std::vector<uvtest::P3> vVertex = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line({0, 0, 0}, {10, 0, 0})},
                                              {1, 2, Line({10, 0, 0}, {10, 10, 0})},
                                              {2, 3, Line({10, 10, 0}, {0, 10, 0})},
                                              {3, 0, Line({0, 10, 0}, {0, 0, 0})}};
        std::vector<std::vector<uvtest::EdgeUse>> vLoop = {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}};
        if (bHole) {
            vVertex.insert(vVertex.end(), {{4, 2, 0}, {4, 7, 0}, {6, 7, 0}, {6, 2, 0}});
            vEdge.push_back({4, 5, Line({4, 2, 0}, {4, 7, 0})});
            vEdge.push_back({5, 6, Line({4, 7, 0}, {6, 7, 0})});
            vEdge.push_back({6, 7, Line({6, 7, 0}, {6, 2, 0})});
            vEdge.push_back({7, 4, Line({6, 2, 0}, {4, 2, 0})});
            vLoop.push_back({{4, 1}, {5, 1}, {6, 1}, {7, 1}});
        }
        NewFace(pzPlane.release(), vVertex, vEdge, vLoop);
    }
    // The whole of the creased profile surface: flat over [0, 3] x [0, 3],
    // then up at 45 degrees to x = 6.
    void NewCreasedFace()
    {
        const patchtest::Profile7& a = patchtest::kCrease;
        const double w = patchtest::kProfileWidth;
        NewFace(patchtest::ProfileSurface(a).release(), {{0, 0, 0}, {6, 0, 3}, {6, w, 3}, {0, w, 0}},
                {{0, 1, patchtest::ProfileRow(a, 0, false).release()},
                 {1, 2, Line({6, 0, 3}, {6, w, 3})},
                 {2, 3, patchtest::ProfileRow(a, w, true).release()},
                 {3, 0, Line({0, w, 0}, {0, 0, 0})}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(FaceAreaTest, AreasOfTrimmedFacesMatchTheirClosedForms)
{
    const double PI = uvtest::PI;
    struct Case {
        const char* acName;
        std::function<void()> Build;
        double dArea;
        bool bCurved;
    };
    const Case aCase[] = {
        {"square", [&] { NewSquare(false); }, 100.0, false},
        {"square with a hole", [&] { NewSquare(true); }, 90.0, false},
        {"cylinder r 2 h 3", [&] { NewCylinderFace(2.0, 3.0); }, 2 * PI * 2.0 * 3.0, true},
        // The side up to z = 1 on the surface up to 1.5.
        {"cylinder r 2 h 1 of 1.5",
         [&] {
             NewFace(uvtest::FullCylinder(2.0, 1.5), {{2.0, 0, 0}, {2.0, 0, 1}},
                     {{0, 0, uvtest::Circle(2.0, 0)}, {0, 1, Line({2.0, 0, 0}, {2.0, 0, 1})}, {1, 1, uvtest::Circle(2.0, 1)}},
                     {{{0, 1}, {1, 1}, {2, -1}, {1, -1}}});
         },
         2 * PI * 2.0 * 1.0, true},
        {"creased", [&] { NewCreasedFace(); }, 9.0 + 9.0 * std::sqrt(2.0), false},
        // The band of the cylinder between its two circles, no seam edge:
        // each loop runs once round the surface, and the mesher joins them
        // along the seam.
        {"band r 2 h 3 between two circles",
         [&] {
             NewFace(uvtest::FullCylinder(2.0, 3.0), {{2.0, 0, 0}, {2.0, 0, 3.0}},
                     {{0, 0, uvtest::Circle(2.0, 0)}, {1, 1, uvtest::Circle(2.0, 3.0)}}, {{{0, 1}}, {{1, -1}}});
         },
         2 * PI * 2.0 * 3.0, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        c.Build();
        double dArea = -1;
        ASSERT_EQ(0, ax_CalculateFaceArea(kMesh, m_pFace, &dArea));
        if (c.bCurved) {
            EXPECT_LE(dArea, c.dArea * (1 + 1e-9));
            EXPECT_GE(dArea, c.dArea * (1 - kCurvedLoss));
        } else {
            EXPECT_NEAR(c.dArea, dArea, 1e-9 * c.dArea);
        }
    }
    // Two circles run the same way round the cylinder bound no face the
    // mesher can join: the face is marked as failed and has no area, never
    // a wrong one.
    NewFace(uvtest::FullCylinder(2.0, 3.0), {{2.0, 0, 0}, {2.0, 0, 3.0}},
            {{0, 0, uvtest::Circle(2.0, 0)}, {1, 1, uvtest::Circle(2.0, 3.0)}}, {{{0, 1}}, {{1, 1}}});
    double dArea = -1;
    EXPECT_NE(0, ax_CalculateFaceArea(kMesh, m_pFace, &dArea));
    EXPECT_EQ(0.0, dArea);
    int bError = 0;
    ASSERT_EQ(0, ax_IsTessellationErrorFace(m_pFace, &bError));
    EXPECT_EQ(1, bError);
}

TEST_F(FaceAreaTest, HalfSphereAgainstItsClosedForm)
{
    NewHalfSphereFace(1.5);
    double dArea = -1;
    ASSERT_EQ(0, ax_CalculateFaceArea(kMesh, m_pFace, &dArea));
    const double dHalfSphere = 2 * uvtest::PI * 1.5 * 1.5;
    EXPECT_LE(dArea, dHalfSphere * (1 + 1e-9));
    EXPECT_GE(dArea, dHalfSphere * (1 - kCurvedLoss));
}

// A face that the mesher makes nothing of (a chord that asks for more
// points than a face may take) has no area: the call fails and says so,
// and so does the sum over its shell.
TEST_F(FaceAreaTest, AFaceWithoutAMeshHasNoArea)
{
    _AX_BODY* pzBody = NewHalfSphereFace(1.5);
    // Its lattice alone would need some two million points.
    const double adFine[2] = {2e-6, 90.0};
    double dArea = -1;
    EXPECT_EQ(12, ax_CalculateFaceArea(adFine, m_pFace, &dArea));
    EXPECT_EQ(0.0, dArea);
    // The chord asks for more points than a face may have: the mesher
    // refuses it for memory at once.
    EXPECT_TRUE(m_zLog.HasExact("ax_CalculateFaceAreaProjectInDir", "ax_PrepareMeshForFace"));
    int iMeshCode = -1;
    for (int32_t i = 0; i < m_zLog.Count(); ++i)
        if (std::strcmp("QvTessellateFace", m_zLog.Entry(i).acName) == 0)
            iMeshCode = m_zLog.Entry(i).iCode;
    EXPECT_EQ(1, iMeshCode);
    AX_ELEMENT* pShell = axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_SHELL).at(0);
    dArea = -1;
    EXPECT_EQ(21, ax_CalculateShellFaceArea(adFine, pShell, &dArea));
    EXPECT_EQ(0.0, dArea);
    // With a pair it can mesh, the same face has its area.
    ASSERT_EQ(0, ax_CalculateFaceArea(kMesh, m_pFace, &dArea));
    EXPECT_GT(dArea, 0.0);
}

TEST_F(FaceAreaTest, MinimumAreaByProjectionNetsInnerLoops)
{
    NewSquare(true);
    double adTol[3];
    ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, adTol));
    const struct {
        const char* acName;
        int iOuterType, iInnerType;
    } aCase[] = {{"typed loops", 0, 1}, {"unset types: the largest loop is the outer one", -1, -1}};
    for (const auto& c : aCase) {
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP);
        axtest::BrepObjectOf<mox::KxmBrepLoop>(vLoop.at(0))->SetLoopTypeForVuqInternalUse(c.iOuterType);
        axtest::BrepObjectOf<mox::KxmBrepLoop>(vLoop.at(1))->SetLoopTypeForVuqInternalUse(c.iInnerType);
        for (const double dCheck : {89.0, 91.0}) {
            int bComputed = -1;
            unsigned bSmall = 9;
            double dArea = -1, dError = -1;
            ASSERT_EQ(0, ax_CheckMinimumFaceAreaByProjection(adTol, dCheck, m_pFace, &bComputed, &bSmall, &dArea,
                                                             &dError))
                << c.acName;
            EXPECT_EQ(1, bComputed) << c.acName;
            EXPECT_NEAR(90.0, dArea, 1e-6) << c.acName;
            EXPECT_GE(dError, 0.0) << c.acName;
            EXPECT_EQ(dCheck > 90.0 ? 1u : 0u, bSmall) << c.acName << " " << dCheck;
        }
    }
    // A check tolerance below the zero tolerance is refused only when the
    // small flag is asked for.
    int bComputed = -1;
    unsigned bSmall = 9;
    EXPECT_EQ(2, ax_CheckMinimumFaceAreaByProjection(adTol, 0.0, m_pFace, &bComputed, &bSmall, nullptr, nullptr));
    double dArea = -1;
    EXPECT_EQ(0, ax_CheckMinimumFaceAreaByProjection(adTol, 0.0, m_pFace, &bComputed, nullptr, &dArea, nullptr));
    EXPECT_NEAR(90.0, dArea, 1e-6);
    EXPECT_EQ(1, ax_CheckMinimumFaceAreaByProjection(adTol, 1.0, m_pFace, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(FaceAreaTest, AMissingOutputIsRefused)
{
    NewSquare(false);
    EXPECT_EQ(1, ax_CalculateFaceArea(kMesh, m_pFace, nullptr));
    double dArea = -1;
    EXPECT_EQ(1, ax_CalculateFaceArea(kMesh, nullptr, &dArea));
    EXPECT_EQ(0.0, dArea);
    dArea = -1;
    EXPECT_EQ(2, ax_CalculateFaceAreaProjectInDir(kMesh, m_pFace, AX_FACE_AREA_ALONG_DIR, nullptr, &dArea));
    EXPECT_EQ(2, ax_CalculateFaceAreaProjectInDir(kMesh, m_pFace, AX_FACE_AREA_ACROSS_DIR, nullptr, &dArea));
    EXPECT_EQ(0.0, dArea);
    EXPECT_EQ(1, ax_CalculateShellFaceArea(kMesh, nullptr, nullptr));
}

class FactoryFaceAreaTest : public looptest::LoopFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        LoopFixture::TearDown();
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(FactoryFaceAreaTest, ProjectedAreasOfASquare)
{
    AX_ELEMENT* pFace = PolygonFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 10.0);
    const double s = 1.0 / std::sqrt(2.0);
    const struct {
        const char* acName;
        unsigned uMode;
        std::vector<double> vDir;
        double dArea;
    } aCase[] = {
        {"plain", AX_FACE_AREA_PLAIN, {}, 100.0},
        {"along its normal", AX_FACE_AREA_ALONG_DIR, {0, 0, 1}, 100.0},
        {"along the reversed normal", AX_FACE_AREA_ALONG_DIR, {0, 0, -1}, -100.0},
        {"along a direction at 45 degrees", AX_FACE_AREA_ALONG_DIR, {s, 0, s}, 100.0 * s},
        {"the direction as given", AX_FACE_AREA_ALONG_DIR, {0, 0, 2}, 200.0},
        {"across its normal", AX_FACE_AREA_ACROSS_DIR, {0, 0, 1}, 0.0},
        {"across a direction in its plane", AX_FACE_AREA_ACROSS_DIR, {1, 0, 0}, 100.0},
        {"across a direction at 45 degrees", AX_FACE_AREA_ACROSS_DIR, {s, 0, s}, 100.0 * s},
        {"a mode above 2 is plain", 3, {0, 0, 1}, 100.0},
    };
    for (const auto& c : aCase) {
        double dArea = -1;
        ASSERT_EQ(0, ax_CalculateFaceAreaProjectInDir(kMesh, pFace, c.uMode, c.vDir.empty() ? nullptr : c.vDir.data(),
                                                      &dArea))
            << c.acName;
        EXPECT_NEAR(c.dArea, dArea, 1e-9) << c.acName;
    }
}

// The circles of radius R are meshed in steps of at most
// 2 min(t, acos(1 - h / R)): each chord makes at most the angle t with the
// circle's tangent and rises at most the chord height h from its arc. An
// inscribed polygon of such steps keeps sin(step) / step of the disc, and
// sin(step / 2) / (step / 2), more, of the side.
double CircleStepBound(double dR)
{
    return 2 * std::min(kTurn, std::acos(1 - kMesh[0] / dR));
}

TEST_F(FactoryFaceAreaTest, DiscsAndTheirShellVolumeAndBody)
{
    BuildFactoryCylinder();
    const double dDisc = M_PI * kR * kR, dSide = 2 * M_PI * kR * 1.0;
    const double dStep = CircleStepBound(kR);
    const double dDiscLoss = 1 - std::sin(dStep) / dStep;
    for (AX_ELEMENT* pFace : {m_pBottom, m_pTop, m_pSide}) {
        const double dExpect = pFace == m_pSide ? dSide : dDisc;
        double dArea = -1;
        ASSERT_EQ(0, ax_CalculateFaceArea(kMesh, pFace, &dArea));
        EXPECT_LE(dArea, dExpect * (1 + 1e-9));
        EXPECT_GE(dArea, dExpect * (1 - dDiscLoss));
        // The mesh keeps both: its points on the circle follow each other
        // round it in steps within the bound.
        AX_MESH* pzMesh = nullptr;
        ASSERT_EQ(0, ax_GetFaceMesh(pFace, &pzMesh));
        ASSERT_NE(nullptr, pzMesh);
        int nPoint = 0;
        ASSERT_EQ(0, ax_GetMeshNumPnt(pzMesh, &nPoint));
        std::vector<double> vdAngle;  // of the points on the circle at z = 0 or, for the top, 1
        for (int i = 0; i < nPoint; ++i) {
            double adXyz[3];
            ASSERT_EQ(0, ax_GetMeshPoint(pzMesh, i, adXyz, nullptr, nullptr));
            if (std::fabs(std::hypot(adXyz[0], adXyz[1]) - kR) < 1e-6 &&
                std::fabs(adXyz[2] - (pFace == m_pTop ? 1.0 : 0.0)) < 1e-6)
                vdAngle.push_back(std::atan2(adXyz[1], adXyz[0]));
        }
        ASSERT_GE(vdAngle.size(), 3u);
        std::sort(vdAngle.begin(), vdAngle.end());
        double dGap = vdAngle.front() + 2 * M_PI - vdAngle.back();
        for (size_t i = 1; i < vdAngle.size(); ++i)
            dGap = std::max(dGap, vdAngle[i] - vdAngle[i - 1]);
        EXPECT_LE(dGap, dStep * (1 + 1e-6));
    }
    double dShell = -1, dVolume = -1, dBody = -1;
    ASSERT_EQ(0, ax_CalculateShellFaceArea(kMesh, m_zShape.vShell.at(0), &dShell));
    ASSERT_EQ(0, ax_CalculateVolumeFaceArea(kMesh, m_zShape.vVolume.at(0), &dVolume));
    ASSERT_EQ(0, ax_CalculateBodyFaceArea(kMesh, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &dBody));
    EXPECT_LE(dShell, (2 * dDisc + dSide) * (1 + 1e-9));
    EXPECT_GE(dShell, (2 * dDisc + dSide) * (1 - dDiscLoss));
    EXPECT_EQ(dShell, dVolume);
    EXPECT_EQ(dShell, dBody);
}

TEST_F(FactoryFaceAreaTest, FaceWithoutEdgesHasNoAreaAndNoMesh)
{
    geotest::SurfacePtr pz = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    m_pzBody = NewBody();
    AX_ELEMENT* pFace =
        m_zFactory.CreateFaceWithPrototype(m_zFactory.CreateTSurfaceWithPrototype(pz.get(), nullptr, nullptr),
                                           nullptr, nullptr);
    double dArea = -1;
    ASSERT_EQ(0, ax_CalculateFaceArea(kMesh, pFace, &dArea));
    EXPECT_EQ(0.0, dArea);
    AX_MESH* pzMesh = reinterpret_cast<AX_MESH*>(&dArea);
    ASSERT_EQ(0, ax_GetFaceMesh(pFace, &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
}

} // namespace
