#include "vuq_topology/volume_cut/plane_cut/ax_CalcVolumePlaneCut.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const double kMeshTol[2] = {0.01, 5.0};

// The share of a disc of radius r that its meshed circle leaves out at most:
// each chord makes at most the angle t with the tangent and rises at most
// the chord height h from its arc, so it spans at most
// 2 min(t, acos(1 - h / r)), and an inscribed polygon of such steps keeps
// sin(step) / step of the disc.
double CircleLossBound(double r)
{
    const double dStep = 2 * std::min(kMeshTol[1] * M_PI / 180.0, std::acos(1 - kMeshTol[0] / r));
    return 1 - std::sin(dStep) / dStep;
}

class VolumePlaneCutTest : public solidtest::SolidFixture {
protected:
    double VolumeOf(AX_ELEMENT* pzVolume)
    {
        double d = 0;
        EXPECT_EQ(0, ax_CalculateVolumeVolume(kMeshTol, pzVolume, &d, nullptr));
        return d;
    }
    // A circle of the given uv radius about (0.5, 0.5) from angle a0 to a1
    // as the uv-curve's 2D curve.
    static void AttachUvCircle(AX_ELEMENT* pUvc, double r, double a0, double a1)
    {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({0.5, 0.5, 0}, r, a0, a1, 4, &vNet, &vKnot);
        std::vector<double> v;
        for (const auto& p : vNet)
            v.insert(v.end(), {p[0], p[1], 0.0, p[2]});
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(3, static_cast<int32_t>(vNet.size()), v.data(), vKnot.data(), 2, 1, &pz));
        EXPECT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
        nwFreNbs(&pz);
    }

    // The closed tube of outer radius 2, inner radius 1 and height 1 about
    // the z axis: both walls full cylinders with a seam at angle 0 (the
    // inner one parametrised downwards, so that it faces the axis), two flat rings
    // with the outer circle as outer loop and the inner one as hole. With
    // bInnerUsedAgainst the inner wall runs up like the outer one (its
    // normal away from the axis, into the solid) and the shell uses it with
    // direction -1.
    AX_ELEMENT* BuildTube(bool bInnerUsedAgainst = false)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pVolume = b.AddVolume();
        vuq::KelBrepFactory f;
        AX_ELEMENT* pShell = f.CreateShell(pVolume, nullptr);
        AX_ELEMENT* apWall[2] = {nullptr, nullptr};
        // [wall][0] the circle at z = 0, [wall][1] the one at z = 1. The
        // inner wall runs down in v, so that it faces the axis: its circle at
        // z = 1 runs counter-clockwise seen from +z, the one at z = 0
        // clockwise; the outer wall's the other way round.
        AX_ELEMENT* apCircle[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
        for (int i = 0; i < 2; ++i) {
            const bool bUp = i == 0 || bInnerUsedAgainst;
            geotest::SurfacePtr pz = i == 0 ? geotest::FullCylinder({0, 0, 0}, kOuter, 0, 1)
                                            : geotest::FullCylinder({0, 0, 0}, kInner, bUp ? 0 : 1, bUp ? 1 : 0);
            AX_ELEMENT* pTSur = f.CreateTSurfaceWithPrototype(pz.get(), nullptr, nullptr);
            EXPECT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, pTSur, &apWall[i]));
            const std::vector<AX_ELEMENT*> v = shapetest::UvcsOf(shapetest::LoopsOf(apWall[i]).at(0));
            EXPECT_EQ(0, ax_GetUvcEdge(v.at(bUp ? 0 : 2), &apCircle[i][0]));
            EXPECT_EQ(0, ax_GetUvcEdge(v.at(bUp ? 2 : 0), &apCircle[i][1]));
        }
        // The rings use every circle against its sense, but for the holes
        // on the circles of an inner wall running up.
        const int iAgainst = -1, iInside = 0, iHoleUse = bInnerUsedAgainst ? 1 : -1;
        geotest::SurfacePtr pzBottom = geotest::Plane({-kOuter, -kOuter, 0}, {0, 2 * kOuter, 0}, {2 * kOuter, 0, 0});
        geotest::SurfacePtr pzTop = geotest::Plane({-kOuter, -kOuter, 1}, {2 * kOuter, 0, 0}, {0, 2 * kOuter, 0});
        AX_ELEMENT* pBottom = f.CreateTrimmedFaceWithPrototype(pzBottom.get(), 1, &apCircle[0][0], &iAgainst,
                                                               &iInside, nullptr, nullptr);
        AX_ELEMENT* pTop = f.CreateTrimmedFaceWithPrototype(pzTop.get(), 1, &apCircle[0][1], &iAgainst, &iInside,
                                                            nullptr, nullptr);
        AX_ELEMENT* pBottomHole = f.CreateTrimLoop(pBottom, 1, &apCircle[1][0], &iHoleUse, &iInside, nullptr);
        AX_ELEMENT* pTopHole = f.CreateTrimLoop(pTop, 1, &apCircle[1][1], &iHoleUse, &iInside, nullptr);
        EXPECT_EQ(0, ax_SetLoopType(pBottomHole, 1));
        EXPECT_EQ(0, ax_SetLoopType(pTopHole, 1));
        // Bottom ring (u, v) = ((y + R) / 2R, (x + R) / 2R): the angle a is
        // 90 degrees - a there; top ring ((x + R) / 2R, (y + R) / 2R): a.
        const double r = 0.5 * kInner / kOuter;
        AttachUvCircle(shapetest::UvcsOf(shapetest::LoopsOf(pBottom).at(0)).at(0), 0.5, M_PI / 2, -1.5 * M_PI);
        AttachUvCircle(shapetest::UvcsOf(shapetest::LoopsOf(pTop).at(0)).at(0), 0.5, 2 * M_PI, 0);
        // The uv-circles run along their edges.
        if (bInnerUsedAgainst) {
            AttachUvCircle(shapetest::UvcsOf(pBottomHole).at(0), r, M_PI / 2, -1.5 * M_PI);
            AttachUvCircle(shapetest::UvcsOf(pTopHole).at(0), r, 2 * M_PI, 0);
        } else {
            AttachUvCircle(shapetest::UvcsOf(pBottomHole).at(0), r, -1.5 * M_PI, M_PI / 2);
            AttachUvCircle(shapetest::UvcsOf(pTopHole).at(0), r, 0, 2 * M_PI);
        }
        EXPECT_EQ(0, ax_addtfc(apWall[0], pShell, 1, nullptr));
        EXPECT_EQ(0, ax_addtfc(apWall[1], pShell, bInnerUsedAgainst ? -1 : 1, nullptr));
        EXPECT_EQ(0, ax_addtfc(pBottom, pShell, 1, nullptr));
        EXPECT_EQ(0, ax_addtfc(pTop, pShell, 1, nullptr));
        return pVolume;
    }

    static constexpr double kOuter = 2.0;
    static constexpr double kInner = 1.0;

    int FaceCount(AX_ELEMENT* pzVolume)
    {
        int n = 0;
        for (AX_ELEMENT* pzShell : axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL))
            n += static_cast<int>(axtest::BrepFacesOfShell(pzShell).size());
        return n;
    }
};

// A 2 x 3 x 4 box cut by planes that cross it: the part below each plane
// stays, closed, and its volume is the hand-worked share of 24; the part
// above, cut from a copy with the reversed normal, makes up the rest.
TEST_F(VolumePlaneCutTest, BoxKeepsTheClosedPartBelow)
{
    const struct {
        const char* acName;
        double o[3];
        double n[3];
        double dBelow;
        int nFace;
        bool bSsi;
    } aCase[] = {
        {"parallel to the base", {0, 0, 1}, {0, 0, 1}, 2 * 3 * 1, 6, true},
        {"normal not unit", {0, 0, 3}, {0, 0, 5}, 2 * 3 * 3, 6, true},
        {"parallel to a side", {0.5, 0, 0}, {1, 0, 0}, 0.5 * 3 * 4, 6, true},
        // x + z = 3: below it the section x in [0, 2] under z = 3 - x, of
        // area 6 - 2 = 4, times the depth 3; the top face goes whole.
        {"oblique", {0, 0, 3}, {1, 0, 1}, 12.0, 6, true},
        // x + z = 2.5 crosses the side edges at x = 0 and at x = 2: the
        // section under it is 2 x 2.5 - 2 x 2 / 2 = 3, times 3.
        {"oblique across two side edges", {0, 0, 2.5}, {1, 0, 1}, 9.0, 6, true},
        // x + z = 2 runs through the bottom edge at x = 2: a triangular
        // prism of section 2 x 2 / 2 stays, five faces.
        {"through an edge", {0, 0, 2}, {1, 0, 1}, 6.0, 5, true},
    };
    for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi) {
        for (const auto& c : aCase) {
            if (bUseSsi && !c.bSsi)
                continue;
            SCOPED_TRACE(c.acName);
            SCOPED_TRACE(bUseSsi);
            double dTotal = 0;
            for (int bUpper = 0; bUpper < 2; ++bUpper) {
                const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 3, 4});
                const double n[3] = {bUpper ? -c.n[0] : c.n[0], bUpper ? -c.n[1] : c.n[1],
                                     bUpper ? -c.n[2] : c.n[2]};
                ASSERT_EQ(0, ax_CalcVolumePlaneCut2(Volume(z), c.o, n, bUseSsi));
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                const double d = VolumeOf(Volume(z));
                if (!bUpper) {
                    // The surface intersection fits its curves.
                    EXPECT_NEAR(c.dBelow, d, bUseSsi ? 1e-3 : 1e-6);
                    EXPECT_EQ(c.nFace, FaceCount(Volume(z)));
                }
                dTotal += d;
            }
            EXPECT_NEAR(24.0, dTotal, bUseSsi ? 1e-3 : 1e-6);
        }
    }
}

// What was measured before a cut does not hold after it: the faces' meshes
// made for the whole 2 x 3 x 4 box (volume 24) and its stored volume go,
// so measuring again gives the 2 x 3 x 1 part below z = 1, by both methods.
TEST_F(VolumePlaneCutTest, MeasuresTakenBeforeTheCutAreRenewed)
{
    for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi) {
        SCOPED_TRACE(bUseSsi);
        const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {2, 3, 4});
        EXPECT_NEAR(24.0, VolumeOf(Volume(z)), 1e-6);
        ASSERT_EQ(0, ax_SetVolumeVolume(Volume(z), 24.0));
        const double o[3] = {0, 0, 1}, n[3] = {0, 0, 1};
        ASSERT_EQ(0, ax_CalcVolumePlaneCut2(Volume(z), o, n, bUseSsi));
        EXPECT_NEAR(6.0, VolumeOf(Volume(z)), 1e-3);
        double dStored = 0;
        ASSERT_EQ(0, ax_GetVolumeVolume(Volume(z), &dStored));
        EXPECT_EQ(-1.0, dStored) << "the stored volume of the whole box";
    }
}

// The closed seamed cylinder of radius 2 and height 1 cut across its axis
// at z = 0.3: the side face's section runs seam to seam, the part below
// (0.3 of pi r^2 h) and the part above add up to the whole, both closed.
TEST_F(VolumePlaneCutTest, CylinderAcrossItsAxis)
{
    const double dWhole = M_PI * kR * kR * 1.0;
    for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi) {
        SCOPED_TRACE(bUseSsi);
        double dTotal = 0;
        for (int bUpper = 0; bUpper < 2; ++bUpper) {
            BuildFactoryCylinder();
            AX_ELEMENT* pzVolume = m_zShape.vVolume.at(0);
            const double o[3] = {0, 0, 0.3}, n[3] = {0, 0, bUpper ? -1.0 : 1.0};
            ASSERT_EQ(0, ax_CalcVolumePlaneCut2(pzVolume, o, n, bUseSsi));
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(3, FaceCount(pzVolume));
            const double d = VolumeOf(pzVolume);
            EXPECT_NEAR((bUpper ? 0.7 : 0.3) * dWhole, d, 1e-2 * dWhole);
            dTotal += d;
        }
        EXPECT_NEAR(dWhole, dTotal, 1e-2 * dWhole);
    }
}

// The tube fixture is what it claims: closed, every edge used twice in
// opposite senses, enclosing pi (R^2 - r^2) h = 3 pi, whether its inner
// wall faces the axis or is used against its normal.
TEST_F(VolumePlaneCutTest, TubeFixture)
{
    for (bool bInnerUsedAgainst : {false, true}) {
        SCOPED_TRACE(bInnerUsedAgainst);
        AX_ELEMENT* pzVolume = BuildTube(bInnerUsedAgainst);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // Its meshed circles are inscribed polygons: the outer one takes off
        // at most its share of the disc, the inner one gives back at most its.
        const double dVolume = VolumeOf(pzVolume);
        EXPECT_GE(dVolume, M_PI * (kOuter * kOuter * (1 - CircleLossBound(kOuter)) - kInner * kInner));
        EXPECT_LE(dVolume, M_PI * (kOuter * kOuter - kInner * kInner * (1 - CircleLossBound(kInner))));
        EXPECT_EQ(4, FaceCount(pzVolume));
    }
}

// The closed-shell check sees the face uses: the tube whose inner wall is
// used against its normal is no longer closed when that use is turned
// round, as then the inner circles are used twice in one sense.
TEST_F(VolumePlaneCutTest, ClosedShellCheckTakesTheFaceUses)
{
    AX_ELEMENT* pzVolume = BuildTube(true);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    AX_ELEMENT* pzInnerUse = nullptr;
    for (AX_ELEMENT* pzShell : axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL))
        for (AX_ELEMENT* pzTFace : axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE)) {
            int iDir = 0;
            EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &iDir));
            if (iDir == -1)
                pzInnerUse = pzTFace;
        }
    ASSERT_NE(nullptr, pzInnerUse);
    ASSERT_EQ(0, ax_SetTFaceDirection(pzInnerUse, 1));
    EXPECT_FALSE(axtest::CheckClosedShell(m_pzBody));
}

// The tube (volume 3 pi) and the closed cylinder (4 pi) cut across and
// along their axis by both methods: the parts below and above are closed
// and add up to the whole. Across, the tube's cap is one ring with a hole;
// along, the half tube's cap is two rectangles.
TEST_F(VolumePlaneCutTest, TubeAndCylinderAcrossAndAlong)
{
    const struct {
        const char* acName;
        bool bTube;
        double o[3];
        double n[3];
        double dShare;
        int nFace;
    } aCase[] = {
        {"tube across", true, {0, 0, 0.3}, {0, 0, 1}, 0.3, 4},
        {"tube along", true, {0, 0, 0}, {1, 0, 0}, 0.5, 6},
        {"cylinder along", false, {0.5, 0, 0}, {1, 0, 0}, -1, 4},
    };
    for (const auto& c : aCase) {
        const double dWhole = c.bTube ? M_PI * (kOuter * kOuter - kInner * kInner) : M_PI * kR * kR;
        // The segment of the disc beyond x = 0.5: r^2 acos(d / r) - d sqrt(r^2 - d^2).
        const double dSegment = kR * kR * std::acos(0.5 / kR) - 0.5 * std::sqrt(kR * kR - 0.25);
        const double dShare = c.dShare >= 0 ? c.dShare : 1.0 - dSegment / (M_PI * kR * kR);
        for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi) {
            SCOPED_TRACE(c.acName);
            SCOPED_TRACE(bUseSsi);
            double dTotal = 0;
            for (int bUpper = 0; bUpper < 2; ++bUpper) {
                AX_ELEMENT* pzVolume = nullptr;
                if (c.bTube) {
                    pzVolume = BuildTube();
                } else {
                    BuildFactoryCylinder();
                    pzVolume = m_zShape.vVolume.at(0);
                }
                const double n[3] = {bUpper ? -c.n[0] : c.n[0], bUpper ? -c.n[1] : c.n[1],
                                     bUpper ? -c.n[2] : c.n[2]};
                ASSERT_EQ(0, ax_CalcVolumePlaneCut2(pzVolume, c.o, n, bUseSsi));
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                const double d = VolumeOf(pzVolume);
                if (!bUpper) {
                    EXPECT_NEAR(dShare * dWhole, d, 1e-2 * dWhole);
                    EXPECT_EQ(c.nFace, FaceCount(pzVolume));
                }
                dTotal += d;
            }
            EXPECT_NEAR(dWhole, dTotal, 1e-2 * dWhole);
        }
    }
}

// A plane that misses the volume: below it nothing changes; above it every
// face goes and no cap is built.
TEST_F(VolumePlaneCutTest, PlaneMissingTheVolume)
{
    const double n[3] = {0, 0, 1};
    {
        const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
        const double o[3] = {0, 0, 5};
        ASSERT_EQ(0, ax_CalcVolumePlaneCut(Volume(z), o, n));
        EXPECT_EQ(6, FaceCount(Volume(z)));
        EXPECT_NEAR(1.0, VolumeOf(Volume(z)), 1e-9);
    }
    // The default method keeps the emptied shell, the intersection method
    // removes it.
    for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi) {
        SCOPED_TRACE(bUseSsi);
        const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
        const double o[3] = {0, 0, -5};
        ASSERT_EQ(0, ax_CalcVolumePlaneCut2(Volume(z), o, n, bUseSsi));
        EXPECT_EQ(0, FaceCount(Volume(z)));
        EXPECT_EQ(bUseSsi ? 0u : 1u, axtest::BrepListOf(Volume(z), AX_LIST_VOLUME_SHELL).size());
    }
    // A volume without shells has nothing to measure: left alone, no error.
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pzVolume = b.AddVolume();
        const double o[3] = {0, 0, 0};
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_CalcVolumePlaneCut(pzVolume, o, n));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

// The one-face torus about z (major radius 1, tube radius 0.5) cut through
// its middle by both methods: the plane of either seam circle holds a seam
// edge that the face uses twice, once on each side of the plane, and the
// cap must take the use the deleted side gave up. Each part is closed and
// holds half of 2 pi^2 R r^2; the parts make up the whole.
TEST_F(VolumePlaneCutTest, TorusThroughItsSeamCircles)
{
    const double R = 1.0, r = 0.5;
    const double dWhole = 2 * M_PI * M_PI * R * r * r;
    const struct {
        const char* acName;
        double n[3];
    } aCase[] = {
        {"plane of the seam circle about the axis", {0, 0, 1}},
        {"plane of the seam circle about the tube", {0, 1, 0}},
        {"plane across both seams", {1, 0, 0}},
    };
    for (const auto& c : aCase) {
        for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi) {
            SCOPED_TRACE(c.acName);
            SCOPED_TRACE(bUseSsi);
            double dTotal = 0;
            for (int bUpper = 0; bUpper < 2; ++bUpper) {
                m_pzBody = NewBody();
                axtest::BrepBodyBuilder b(m_pzBody);
                AX_ELEMENT* pzVolume = b.AddVolume();
                vuq::KelBrepFactory f;
                AX_ELEMENT* pzShell = f.CreateShell(pzVolume, nullptr);
                geotest::SurfacePtr pz = bftest::Torus(R, r);
                AX_ELEMENT* pzFace = nullptr;
                ASSERT_EQ(0, ax_CreateFullBoundaryFace(m_adTol, f.CreateTSurfaceWithPrototype(pz.get(), nullptr, nullptr),
                                                       &pzFace));
                ASSERT_EQ(0, ax_addtfc(pzFace, pzShell, 1, nullptr));
                ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
                EXPECT_NEAR(dWhole, VolumeOf(pzVolume), 1e-2 * dWhole);
                const double o[3] = {0, 0, 0};
                const double n[3] = {bUpper ? -c.n[0] : c.n[0], bUpper ? -c.n[1] : c.n[1],
                                     bUpper ? -c.n[2] : c.n[2]};
                ASSERT_EQ(0, ax_CalcVolumePlaneCut2(pzVolume, o, n, bUseSsi));
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                const double d = VolumeOf(pzVolume);
                EXPECT_NEAR(0.5 * dWhole, d, 1e-2 * dWhole);
                dTotal += d;
            }
            EXPECT_NEAR(dWhole, dTotal, 1e-2 * dWhole);
        }
    }
}

TEST_F(VolumePlaneCutTest, ZeroNormalIsRefused)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    const double o[3] = {0, 0, 0.5}, n[3] = {0, 0, 0};
    QrvErrorLogScope zLog;
    for (int bUseSsi = 0; bUseSsi < 2; ++bUseSsi)
        EXPECT_EQ(99, ax_CalcVolumePlaneCut2(Volume(z), o, n, bUseSsi));
    EXPECT_EQ(6, FaceCount(Volume(z)));
}

} // namespace
