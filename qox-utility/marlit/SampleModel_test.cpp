// The sample builder checked against what it claims: its plane is flat,
// its cylinder's cross-sections are circles of its radius, its torus lies
// on its tube, its bump has the control net it was given, its holes are
// inner loops on their faces; and a part it builds, written as a
// component file, read back and written again, gives the same B-rep
// member byte for byte (persistent ids included).
#include "SampleModel.h"

#include "MarlitComponentInput.h"
#include "MarlitTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using marlit_sample::Patch;
using P3 = std::array<double, 3>;

const double kTol = 1e-9;

P3 PointAt(const NF_SURFACE* pz, double u, double v)
{
    P3 p{};
    EXPECT_EQ(0, nfSfVect(pz, u, v, 0, p.data(), nullptr, nullptr)) << u << " " << v;
    return p;
}

P3 ControlPoint(const NF_SURFACE* pz, int i, int j)
{
    double ad[4] = {0, 0, 0, 1};
    EXPECT_EQ(0, ac_GetNbfCntrolPoint(const_cast<NF_SURFACE*>(pz), i, j, ad));
    return {ad[0] / ad[3], ad[1] / ad[3], ad[2] / ad[3]};
}

void ExpectNear(const P3& a, const P3& b)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], kTol) << "coordinate " << k;
}

// The patch of a face, told by its type, where the builder put it (moved
// along x and y by the smallest x and y of its net): the plane
// [0, 2] x [0, 1] at z = 0.5 with u along x; the quarter cylinder of radius
// 2 and height 3 about the z axis, u around it from the x axis and v up;
// the quarter torus about the z axis of major radius 2 and minor radius
// 0.5, u around the axis and v from the outer equator up over the tube;
// the bump whose net point (i, j) is (i, j, 0.25 ((i + j) mod 3)). The
// patch's name.
const char* CheckSamplePatch(const NF_SURFACE* pz)
{
    double dx = 1e300;
    double dy = 1e300;
    for (int i = 0; i < pz->ucpnt; ++i)
        for (int j = 0; j < pz->vcpnt; ++j) {
            dx = std::min(dx, ControlPoint(pz, i, j)[0]);
            dy = std::min(dy, ControlPoint(pz, i, j)[1]);
        }
    int bForm = 0;
    EXPECT_EQ(0, ac_CheckNbfAnalytic(pz, &bForm));
    const double adGrid[] = {0.0, 0.2, 0.5, 0.7, 1.0};
    switch (pz->type) {
    case NF_TYPE_PLANE:
        EXPECT_EQ(1, bForm);
        for (double u : adGrid)
            for (double v : adGrid)
                ExpectNear(PointAt(pz, u, v), {dx + 2 * u, dy + v, 0.5});
        return "plane";
    case NF_TYPE_CYLINDER: {
        EXPECT_EQ(1, bForm);
        const NF_CYLINDER* pzForm = nullptr;
        EXPECT_EQ(0, ac_GetNbfConstCylinder(pz, &pzForm));
        if (pzForm != nullptr) {
            EXPECT_NEAR(2.0, pzForm->rad, kTol);
        }
        for (double v : adGrid) {
            // Each cross-section is a circle of radius 2 at height 3 v,
            // from the x axis to the y axis.
            ExpectNear(PointAt(pz, 0.0, v), {dx + 2, dy, 3 * v});
            ExpectNear(PointAt(pz, 1.0, v), {dx, dy + 2, 3 * v});
            for (double u : adGrid) {
                const P3 p = PointAt(pz, u, v);
                EXPECT_NEAR(2.0, std::hypot(p[0] - dx, p[1] - dy), kTol) << u << " " << v;
                EXPECT_NEAR(3 * v, p[2], kTol) << u << " " << v;
            }
        }
        return "cylinder";
    }
    case NF_TYPE_TORUS: {
        EXPECT_EQ(1, bForm);
        const NF_TORUS* pzForm = nullptr;
        EXPECT_EQ(0, ac_GetNbfConstTorus(pz, &pzForm));
        if (pzForm != nullptr) {
            EXPECT_NEAR(2.0, pzForm->majrad, kTol);
            EXPECT_NEAR(0.5, pzForm->minrad, kTol);
        }
        ExpectNear(PointAt(pz, 0.0, 0.0), {dx + 2.5, dy, 0});
        ExpectNear(PointAt(pz, 1.0, 0.0), {dx, dy + 2.5, 0});
        ExpectNear(PointAt(pz, 0.0, 1.0), {dx + 2, dy, 0.5});
        for (double u : adGrid)
            for (double v : adGrid) {
                // On the tube: 0.5 from the circle of radius 2 about the axis,
                // above the plane of that circle.
                const P3 p = PointAt(pz, u, v);
                EXPECT_NEAR(0.5, std::hypot(std::hypot(p[0] - dx, p[1] - dy) - 2.0, p[2]), kTol) << u << " " << v;
                EXPECT_LE(-kTol, p[2]);
            }
        return "torus";
    }
    case NF_TYPE_GENERAL:
        EXPECT_EQ(0, bForm);
        EXPECT_EQ(4, pz->ucpnt);
        EXPECT_EQ(4, pz->vcpnt);
        for (int i = 0; i < pz->ucpnt; ++i)
            for (int j = 0; j < pz->vcpnt; ++j)
                ExpectNear(ControlPoint(pz, i, j), {dx + i, dy + j, 0.25 * ((i + j) % 3)});
        ExpectNear(PointAt(pz, 1.0, 0.0), {dx + 3, dy, 0});
        ExpectNear(PointAt(pz, 0.0, 1.0), {dx, dy + 3, 0});
        return "bump";
    default:
        ADD_FAILURE() << "type " << pz->type;
        return "?";
    }
}

// Every face of the body checked; the patches it holds, counted by name.
std::map<std::string, int> CheckBody(AX_ELEMENT* pzBody)
{
    std::map<std::string, int> map;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        if (pz != nullptr)
            ++map[CheckSamplePatch(pz)];
    }
    return map;
}

TEST(SampleModel, ThePatchesAreThePlaneCylinderAndBumpTheBuilderMeans)
{
    marlittest::KernelScope zKernel;
    marlit_sample::Part zPart;
    std::string strError;
    ASSERT_TRUE(marlit_sample::MakePart("PLATE", "plate", {Patch::Plane, Patch::Cylinder, Patch::Nurbs}, &zPart,
                                        &strError))
        << strError;
    const std::vector<AX_ELEMENT*> vecFaces =
        axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(zPart.pzBody), AX_LIST_BODY_FACE);
    ASSERT_EQ(3u, vecFaces.size());
    const char* const aacName[3] = {"plane", "cylinder", "bump"};
    for (size_t k = 0; k < vecFaces.size(); ++k) {
        SCOPED_TRACE(aacName[k]);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(vecFaces[k], &pz));
        EXPECT_STREQ(aacName[k], CheckSamplePatch(pz));
        // Face k lies 3 k along x.
        EXPECT_NEAR(3.0 * k, std::min(ControlPoint(pz, 0, 0)[0], ControlPoint(pz, pz->ucpnt - 1, 0)[0]), kTol);
    }
}

P3 CurvePointAt(const NW_CURVE* pz, double t)
{
    const ZB_TOL zTol{1e-6, 1e-4, 1e-12};
    P3 p{};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr)) << t;
    return p;
}

// The faces of a layout with holes: one shell holds them all, each face
// has its outer loop and one inner loop, and the inner loop's sides are
// the surface's iso-curves around [0.3, 0.7]^2, clockwise: each side's
// curve, its uv-curve's line and its vertices meet on the surface.
TEST(SampleModel, HolesAreInnerLoopsOfIsoCurvesOnTheirFaces)
{
    marlittest::KernelScope zKernel;
    marlit_sample::BodyLayout zLayout;
    zLayout.bOneShell = true;
    zLayout.bHoles = true;
    zLayout.nPerRow = 2;
    marlit_sample::Part zPart;
    std::string strError;
    ASSERT_TRUE(marlit_sample::MakePart("HOLES", "holes", {Patch::Plane, Patch::Cylinder, Patch::Torus, Patch::Nurbs},
                                        &zPart, &strError, zLayout))
        << strError;
    EXPECT_TRUE(axtest::CheckBodyTopology(zPart.pzBody, false));
    EXPECT_EQ(1, axtest::BrepCount(zPart.pzBody, AX_LIST_BODY_VOLUME));
    EXPECT_EQ(1, axtest::BrepCount(zPart.pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(8, axtest::BrepCount(zPart.pzBody, AX_LIST_BODY_LOOP));
    EXPECT_EQ(32, axtest::BrepCount(zPart.pzBody, AX_LIST_BODY_EDGE));
    const std::map<std::string, int> mapExpected = {{"bump", 1}, {"cylinder", 1}, {"plane", 1}, {"torus", 1}};
    EXPECT_EQ(mapExpected, CheckBody(reinterpret_cast<AX_ELEMENT*>(zPart.pzBody)));
    const double adCorner[4][2] = {{0.3, 0.3}, {0.3, 0.7}, {0.7, 0.7}, {0.7, 0.3}};
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(zPart.pzBody), AX_LIST_BODY_FACE)) {
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        SCOPED_TRACE(CheckSamplePatch(pzSurface));
        const std::vector<AX_ELEMENT*> vecLoops = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(2u, vecLoops.size());
        int iType = -2;
        EXPECT_EQ(0, ax_GetLoopType(vecLoops[1], &iType));
        EXPECT_EQ(1, iType);
        const std::vector<AX_ELEMENT*> vecSides = axtest::BrepListOf(vecLoops[1], AX_LIST_LOOP_UVC);
        ASSERT_EQ(4u, vecSides.size());
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE("side " + std::to_string(k));
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(vecSides[k], &pzEdge));
            NW_CURVE* pzCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
            ASSERT_NE(nullptr, pzCurve);
            const double* adFrom = adCorner[k];
            const double* adTo = adCorner[(k + 1) % 4];
            ExpectNear(PointAt(pzSurface, adFrom[0], adFrom[1]),
                       axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::StartOf(pzEdge)));
            ExpectNear(PointAt(pzSurface, adTo[0], adTo[1]),
                       axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::EndOf(pzEdge)));
            const double t0 = pzCurve->knot[pzCurve->mord - 1];
            const double t1 = pzCurve->knot[pzCurve->ncpnt];
            for (double f : {0.0, 0.25, 0.5, 0.8, 1.0})
                ExpectNear(PointAt(pzSurface, adFrom[0] + f * (adTo[0] - adFrom[0]), adFrom[1] + f * (adTo[1] - adFrom[1])),
                           CurvePointAt(pzCurve, t0 + f * (t1 - t0)));
        }
    }
}

// The B-rep members of a component file, by member name.
std::map<std::string, std::string> BrepMembers(const std::string& strPath)
{
    std::map<std::string, std::string> map;
    for (const auto& z : cfrtest::ContentsOfPackage(strPath).mapMembers)
        if (z.first.size() > 9 && z.first.compare(z.first.size() - 9, 9, ".qox_brep") == 0)
            map.insert(z);
    return map;
}

// What the builder makes is what a reader makes of it: nothing is added,
// retyped or renumbered on the way back, and the persistent ids read are
// the ones written again.
TEST(SampleModel, APartWrittenReadAndWrittenAgainKeepsItsBrepMemberByteForByte)
{
    QrvTestDir zDir;
    std::string strError;
    {
        marlittest::KernelScope zKernel;
        marlit_sample::Part zPart;
        ASSERT_TRUE(marlit_sample::MakePart("PLATE", "plate", {Patch::Plane, Patch::Cylinder, Patch::Nurbs}, &zPart,
                                            &strError))
            << strError;
        ASSERT_TRUE(marlit_sample::WriteComponentFile(zPart.pzComponent, zDir.File("0.tbk"), {},
                                                      marlit_sample::SampleVersion(), 100001, &strError))
            << strError;
    }
    const std::map<std::string, std::string> mapFirst = BrepMembers(zDir.File("0.tbk"));
    ASSERT_EQ(1u, mapFirst.size());
    EXPECT_NE(std::string::npos, mapFirst.begin()->second.find("$PersistId"));
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE("write " + std::to_string(i + 1));
        marlittest::KernelScope zKernel;
        marlit::ComponentSet setRead;
        mox::KxmComponent* pzTop = nullptr;
        ASSERT_TRUE(marlit::st_ReadComponentFile(zDir.File(std::to_string(i - 1) + ".tbk").c_str(), nullptr, &pzTop,
                                                 setRead, false));
        ASSERT_NE(nullptr, pzTop);
        const std::string strPath = zDir.File(std::to_string(i) + ".tbk");
        ASSERT_TRUE(marlit_sample::WriteComponentFile(pzTop, strPath, {}, marlit_sample::SampleVersion(), 100001,
                                                      &strError))
            << strError;
        const std::map<std::string, std::string> mapAgain = BrepMembers(strPath);
        ASSERT_EQ(mapFirst.size(), mapAgain.size());
        for (const auto& z : mapFirst) {
            const auto it = mapAgain.find(z.first);
            ASSERT_NE(mapAgain.end(), it) << z.first;
            EXPECT_TRUE(z.second == it->second) << z.first << ": " << z.second.size() << " bytes, then "
                                                << it->second.size();
        }
    }
}

// The files the repository ships hold the same patches.
TEST(SampleModel, TheShippedSampleHoldsThePlaneCylinderAndBump)
{
    const char* acSource = std::getenv("QRV_TEST_SOURCE_DIR");
    if (acSource == nullptr)
        GTEST_SKIP() << "QRV_TEST_SOURCE_DIR is not set";
    marlittest::KernelScope zKernel;
    marlit::ComponentSet setRead;
    mox::KxmComponent* pzTop = nullptr;
    ASSERT_TRUE(marlit::st_ReadComponentFile((std::string(acSource) + "/samples/sample.red").c_str(), nullptr, &pzTop,
                                             setRead, false));
    std::map<std::string, int> mapAll;
    for (AX_ELEMENT* pzBody : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY))
        for (const auto& z : CheckBody(pzBody))
            mapAll[z.first] += z.second;
    const std::map<std::string, int> mapExpected = {{"bump", 1}, {"cylinder", 1}, {"plane", 2}};
    EXPECT_EQ(mapExpected, mapAll);
}

} // namespace
