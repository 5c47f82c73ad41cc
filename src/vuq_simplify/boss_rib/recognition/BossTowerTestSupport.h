// Test support of boss recognition: a round plate (a disc of radius R = 2
// and height H = 2 about the z axis) carrying one boss about its axis made
// of tiers stacked from the plate's top, built with the B-rep factory in
// the current body. Tier i is a wall from radius r0 at its foot to r1 at
// its head over height h (a cylinder when r0 = r1, else a cone); the foot
// of the first tier sits on the plate's top, each next foot on a flat ring
// (a shoulder) at the head of the tier below, so a tier's r0 must differ
// from the r1 below it. The last tier ends in a flat top.
//
// Faces: 0 the plate's wall, 1 the plate's top (an annulus), 2 the
// bottom, then per tier its wall and the ring or top above it. One closed
// shell of one volume with outward normals; volume pi R^2 H plus the
// frustums pi h (r0^2 + r0 r1 + r1^2) / 3.
#ifndef BOSS_TOWER_TEST_SUPPORT_H
#define BOSS_TOWER_TEST_SUPPORT_H

#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bosstower {

// A new current body and the model's tolerances for each test.
class BossBodyFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    AX_ELEMENT* BodyElm() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
};

inline constexpr double R = 2.0;
inline constexpr double H = 2.0;

struct Tier {
    double r0, r1, h;
};

struct Tower {
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT* pzPlateWall = nullptr;
    AX_ELEMENT* pzPlateTop = nullptr;
    AX_ELEMENT* pzBottom = nullptr;
    std::vector<AX_ELEMENT*> vWall; // per tier
    std::vector<AX_ELEMENT*> vHead; // the ring or top above each tier
    std::vector<AX_ELEMENT*> vFace; // all, in the order above
    double dVolume = 0.0;
};

// A full wall about the z axis from radius r0 at z0 to r1 at z1, closed in
// u with its seam at angle 0, normals away from the axis (toward it for a
// hole wall, which turns clockwise seen from +z).
inline geotest::SurfacePtr ConeWall(double r0, double r1, double z0, double z1, bool bHole = false)
{
    std::vector<std::array<double, 3>> vFoot, vHead;
    std::vector<double> vKnot;
    const double dTurn = bHole ? -2.0 * M_PI : 2.0 * M_PI;
    geotest::ArcNet({0, 0, 0}, r0, 0.0, dTurn, 4, &vFoot, &vKnot);
    geotest::ArcNet({0, 0, 0}, r1, 0.0, dTurn, 4, &vHead, &vKnot);
    std::vector<double> v;
    for (size_t i = 0; i < vFoot.size(); ++i) {
        v.insert(v.end(), {vFoot[i][0], vFoot[i][1], z0 * vFoot[i][2], vFoot[i][2]});
        v.insert(v.end(), {vHead[i][0], vHead[i][1], z1 * vHead[i][2], vHead[i][2]});
    }
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int>(vFoot.size()), 2, v.data(), vKnot.data(), adV, &pz));
    if (pz != nullptr) {
        geotest::SetFlags(pz, 1);
        pz->uclsflg = 1;
    }
    return geotest::SurfacePtr(pz);
}

inline steptest::shaftdetail::Cylinder AddConeWall(vuq::KelBrepFactory& f, AX_ELEMENT* pzShell, double r0,
                                                   double r1, double z0, double z1, bool bHole = false)
{
    steptest::shaftdetail::Cylinder z;
    double adTol[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_GetTol(adTol));
    geotest::SurfacePtr pzSurface = ConeWall(r0, r1, z0, z1, bHole);
    AX_ELEMENT* pzTSur = f.CreateTSurfaceWithPrototype(pzSurface.get(), nullptr, nullptr);
    EXPECT_EQ(0, ax_CreateFullBoundaryFace(adTol, pzTSur, &z.pzFace));
    if (z.pzFace == nullptr)
        return z;
    const std::vector<AX_ELEMENT*> vUvc =
        axtest::BrepListOf(axtest::BrepListOf(z.pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    EXPECT_EQ(4u, vUvc.size());
    for (size_t k = 0; k < 2 && vUvc.size() == 4; ++k) {
        EXPECT_EQ(0, ax_GetUvcEdge(vUvc[2 * k], &z.apzCircle[k]));
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[2 * k], &z.aiSense[k]));
    }
    EXPECT_EQ(0, ax_addtfc(z.pzFace, pzShell, 1, nullptr));
    return z;
}

inline Tower AddTower(axtest::BrepBodyBuilder& b, const std::vector<Tier>& vTier)
{
    using namespace steptest::shaftdetail;
    Tower z;
    vuq::KelBrepFactory f;
    z.pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const double S = R;
    auto use = [&](const Cylinder& c, int k, double dRadius, bool bUp) {
        return CircleUse(c.apzCircle[static_cast<size_t>(k)], -c.aiSense[static_cast<size_t>(k)], dRadius, S, bUp);
    };
    const Cylinder zPlate = AddConeWall(f, z.pzShell, R, R, 0, H);
    std::vector<Cylinder> vWall;
    double z0 = H;
    for (const Tier& t : vTier) {
        vWall.push_back(AddConeWall(f, z.pzShell, t.r0, t.r1, z0, z0 + t.h));
        z.dVolume += M_PI * t.h * (t.r0 * t.r0 + t.r0 * t.r1 + t.r1 * t.r1) / 3.0;
        z0 += t.h;
    }
    z.dVolume += M_PI * R * R * H;
    z.pzPlateWall = zPlate.pzFace;
    const rmdrill::Use zFoot = use(vWall.at(0), 0, vTier[0].r0, true);
    z.pzPlateTop = AddPlaneFace(f, z.pzShell, H, S, true, use(zPlate, 1, R, true), &zFoot);
    z.pzBottom = AddPlaneFace(f, z.pzShell, 0, S, false, use(zPlate, 0, R, false), nullptr);
    z.vFace = {z.pzPlateWall, z.pzPlateTop, z.pzBottom};
    z0 = H;
    for (size_t i = 0; i < vTier.size(); ++i) {
        z0 += vTier[i].h;
        const rmdrill::Use zOuter = use(vWall[i], 1, vTier[i].r1, true);
        AX_ELEMENT* pzHead = nullptr;
        if (i + 1 < vTier.size()) {
            const rmdrill::Use zInner = use(vWall[i + 1], 0, vTier[i + 1].r0, true);
            pzHead = AddPlaneFace(f, z.pzShell, z0, S, true, zOuter, &zInner);
        } else {
            pzHead = AddPlaneFace(f, z.pzShell, z0, S, true, zOuter, nullptr);
        }
        z.vWall.push_back(vWall[i].pzFace);
        z.vHead.push_back(pzHead);
        z.vFace.push_back(vWall[i].pzFace);
        z.vFace.push_back(pzHead);
    }
    return z;
}

// The plate with a blind hole drilled from its top instead: radius
// rOpening at the top, rFloor at depth d, a flat floor. Faces: the plate's
// wall, its top (an annulus), the bottom, the hole's wall and its floor.
// Volume pi R^2 H - pi d (a^2 + a b + b^2) / 3.
struct Drilled {
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT *pzPlateWall = nullptr, *pzPlateTop = nullptr, *pzBottom = nullptr;
    AX_ELEMENT *pzHoleWall = nullptr, *pzFloor = nullptr;
    double dVolume = 0.0;
};

inline Drilled AddDrilled(axtest::BrepBodyBuilder& b, double rOpening, double rFloor, double d)
{
    using namespace steptest::shaftdetail;
    Drilled z;
    vuq::KelBrepFactory f;
    z.pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const double S = R;
    auto use = [&](const Cylinder& c, int k, double dRadius, bool bUp) {
        return CircleUse(c.apzCircle[static_cast<size_t>(k)], -c.aiSense[static_cast<size_t>(k)], dRadius, S, bUp);
    };
    const Cylinder zPlate = AddConeWall(f, z.pzShell, R, R, 0, H);
    const Cylinder zHole = AddConeWall(f, z.pzShell, rFloor, rOpening, H - d, H, true);
    z.pzPlateWall = zPlate.pzFace;
    z.pzHoleWall = zHole.pzFace;
    const rmdrill::Use zOpening = use(zHole, 1, rOpening, true);
    z.pzPlateTop = AddPlaneFace(f, z.pzShell, H, S, true, use(zPlate, 1, R, true), &zOpening);
    z.pzFloor = AddPlaneFace(f, z.pzShell, H - d, S, true, use(zHole, 0, rFloor, true), nullptr);
    z.pzBottom = AddPlaneFace(f, z.pzShell, 0, S, false, use(zPlate, 0, R, false), nullptr);
    z.dVolume = M_PI * R * R * H - M_PI * d * (rOpening * rOpening + rOpening * rFloor + rFloor * rFloor) / 3.0;
    return z;
}

// The plate carrying a pin of radius r and height h whose head is a
// spherical zone about (0, 0, H + h) from its equator up to latitude 60
// degrees, capped by a flat disc of radius r / 2 at H + h + r sin 60.
// Faces: the plate's wall, top and bottom, the pin, the zone, the cap.
struct DomedPin {
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT *pzPlateWall = nullptr, *pzPlateTop = nullptr, *pzBottom = nullptr;
    AX_ELEMENT *pzPin = nullptr, *pzZone = nullptr, *pzCap = nullptr;
    double dVolume = 0.0;
};

inline DomedPin AddDomedPin(axtest::BrepBodyBuilder& b, double r, double h)
{
    using namespace steptest::shaftdetail;
    DomedPin z;
    vuq::KelBrepFactory f;
    z.pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const double S = R, zc = H + h, a = M_PI / 3.0;
    auto use = [&](const Cylinder& c, int k, double dRadius, bool bUp) {
        return CircleUse(c.apzCircle[static_cast<size_t>(k)], -c.aiSense[static_cast<size_t>(k)], dRadius, S, bUp);
    };
    const Cylinder zPlate = AddConeWall(f, z.pzShell, R, R, 0, H);
    const Cylinder zPin = AddConeWall(f, z.pzShell, r, r, H, zc);
    // The zone: u about the axis, v up the meridian.
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
    geotest::ArcNet({0, zc, 0}, r, 0.0, a, 1, &vV, &vKnotV);
    std::vector<double> v;
    for (const auto& p : vU)
        for (const auto& q : vV)
            v.insert(v.end(), {p[0] * q[0], p[1] * q[0], p[2] * q[1], p[2] * q[2]});
    NF_SURFACE* pzRaw = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(), vKnotU.data(),
                          vKnotV.data(), &pzRaw));
    geotest::SurfacePtr pzSphere(pzRaw);
    Cylinder zZone;
    if (pzSphere) {
        geotest::SetFlags(pzSphere.get(), 1);
        pzSphere->uclsflg = 1;
        pzSphere->vratflg = 1;
        double adTol[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetTol(adTol));
        AX_ELEMENT* pzTSur = f.CreateTSurfaceWithPrototype(pzSphere.get(), nullptr, nullptr);
        EXPECT_EQ(0, ax_CreateFullBoundaryFace(adTol, pzTSur, &zZone.pzFace));
        if (zZone.pzFace != nullptr) {
            const std::vector<AX_ELEMENT*> vUvc =
                axtest::BrepListOf(axtest::BrepListOf(zZone.pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
            EXPECT_EQ(4u, vUvc.size());
            for (size_t k = 0; k < 2 && vUvc.size() == 4; ++k) {
                EXPECT_EQ(0, ax_GetUvcEdge(vUvc[2 * k], &zZone.apzCircle[k]));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[2 * k], &zZone.aiSense[k]));
            }
            EXPECT_EQ(0, ax_addtfc(zZone.pzFace, z.pzShell, 1, nullptr));
        }
    }
    z.pzPlateWall = zPlate.pzFace;
    z.pzPin = zPin.pzFace;
    z.pzZone = zZone.pzFace;
    const rmdrill::Use zFoot = use(zPin, 0, r, true);
    z.pzPlateTop = AddPlaneFace(f, z.pzShell, H, S, true, use(zPlate, 1, R, true), &zFoot);
    z.pzBottom = AddPlaneFace(f, z.pzShell, 0, S, false, use(zPlate, 0, R, false), nullptr);
    z.pzCap = AddPlaneFace(f, z.pzShell, zc + r * std::sin(a), S, true, use(zZone, 1, r * std::cos(a), true), nullptr);
    // The zone's equator and the pin's head are two edges of one circle,
    // stitched into one.
    AX_ELEMENT* apzSeam[2] = {zPin.apzCircle[1], zZone.apzCircle[0]};
    EXPECT_EQ(0, ax_StitchEdges(2, apzSeam, nullptr, nullptr));
    const double hs = r * std::sin(a), rb = r * std::cos(a);
    z.dVolume = M_PI * R * R * H + M_PI * r * r * h + M_PI * hs * (3 * r * r + 3 * rb * rb + hs * hs) / 6.0;
    return z;
}

// The body's volume from fresh meshes.
inline double MeshVolume(AX_ELEMENT* pzBody)
{
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE))
        EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
    const double adMeshTol[2] = {0.001, 5.0};
    double dVolume = 0.0;
    EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, pzBody, &dVolume, nullptr));
    return dVolume;
}

} // namespace bosstower

#endif
