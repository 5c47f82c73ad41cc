// Test support of round-hole recognition: a round plate (a disc of radius
// R = 2 and height H = 2 about the z axis) with one hole about its axis,
// drilled from the top, built with the B-rep factory in the current body.
//
//   Through     a hole of radius r through the plate: hole wall, top and
//               bottom annuli, outer wall.
//   Blind       a hole of radius r and depth d with a flat floor at H - d.
//   Counterbore a hole of radius r1 and depth d1 on a hole of radius r2 < r1
//               through the rest of the plate, a flat ring at H - d1 between.
//   Boss        no hole: a pin of radius r and height d on the top.
//
// The hole walls turn clockwise seen from +z (normals towards the axis), the
// outer walls and the pin counter-clockwise; every circle is used by its
// plane face against the wall's use. One closed shell of one volume with
// outward normals. With bReverse the body's face list is walked backwards.
#ifndef ROUND_HOLE_DISC_TEST_SUPPORT_H
#define ROUND_HOLE_DISC_TEST_SUPPORT_H

// The shaft support uses the edge getters without including them.
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"

#include "vuq_list/ax_ListAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace rhdisc {

inline constexpr double R = 2.0;
inline constexpr double H = 2.0;

enum class Kind { Through, Blind, Counterbore, Boss };

struct Disc {
    AX_ELEMENT* pzShell = nullptr;
    std::vector<AX_ELEMENT*> vHole;  // the hole's faces, from the top down
    std::vector<AX_ELEMENT*> vOther; // every other face
};

// A full wall face of radius r on [z0, z1]; bHole turns it clockwise.
inline steptest::shaftdetail::Cylinder AddWall(vuq::KelBrepFactory& f, AX_ELEMENT* pzShell, double r, double z0,
                                               double z1, bool bHole)
{
    if (!bHole)
        return steptest::shaftdetail::AddCylinder(f, pzShell, r, z0, z1);
    steptest::shaftdetail::Cylinder z;
    double adTol[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_GetTol(adTol));
    geotest::SurfacePtr pzSurface = geotest::Cylinder({0, 0, 0}, r, 0.0, -2.0 * M_PI, z0, z1, 4);
    pzSurface->uclsflg = 1;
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

// The sizes: r (r1), d (d1), r2.
inline Disc AddDisc(axtest::BrepBodyBuilder& b, AX_ELEMENT* pzBody, Kind eKind, double r, double d, double r2 = 0,
                    bool bReverse = false)
{
    using namespace steptest::shaftdetail;
    Disc z;
    vuq::KelBrepFactory f;
    z.pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const double S = R;
    auto use = [&](const Cylinder& c, int k, double dRadius, bool bUp) {
        return CircleUse(c.apzCircle[static_cast<size_t>(k)], -c.aiSense[static_cast<size_t>(k)], dRadius, S, bUp);
    };
    if (eKind == Kind::Boss) {
        const Cylinder zOuter = AddWall(f, z.pzShell, R, 0, H, false);
        const Cylinder zPin = AddWall(f, z.pzShell, r, H, H + d, false);
        const rmdrill::Use zPinFoot = use(zPin, 0, r, true);
        z.vOther = {zOuter.pzFace, zPin.pzFace,
                    AddPlaneFace(f, z.pzShell, H, S, true, use(zOuter, 1, R, true), &zPinFoot),
                    AddPlaneFace(f, z.pzShell, H + d, S, true, use(zPin, 1, r, true), nullptr),
                    AddPlaneFace(f, z.pzShell, 0, S, false, use(zOuter, 0, R, false), nullptr)};
    } else {
        const double z0 = eKind == Kind::Through ? 0.0 : H - d;
        const Cylinder zOuter = AddWall(f, z.pzShell, R, 0, H, false);
        const Cylinder zHole = AddWall(f, z.pzShell, r, z0, H, true);
        const rmdrill::Use zTopInner = use(zHole, 1, r, true);
        z.vHole = {zHole.pzFace};
        z.vOther = {zOuter.pzFace, AddPlaneFace(f, z.pzShell, H, S, true, use(zOuter, 1, R, true), &zTopInner)};
        if (eKind == Kind::Through) {
            const rmdrill::Use zInner = use(zHole, 0, r, false);
            z.vOther.push_back(AddPlaneFace(f, z.pzShell, 0, S, false, use(zOuter, 0, R, false), &zInner));
        } else if (eKind == Kind::Blind) {
            z.vHole.push_back(AddPlaneFace(f, z.pzShell, z0, S, true, use(zHole, 0, r, true), nullptr));
            z.vOther.push_back(AddPlaneFace(f, z.pzShell, 0, S, false, use(zOuter, 0, R, false), nullptr));
        } else {
            const Cylinder zLower = AddWall(f, z.pzShell, r2, 0, z0, true);
            const rmdrill::Use zRingInner = use(zLower, 1, r2, true);
            z.vHole.push_back(AddPlaneFace(f, z.pzShell, z0, S, true, use(zHole, 0, r, true), &zRingInner));
            z.vHole.push_back(zLower.pzFace);
            const rmdrill::Use zInner = use(zLower, 0, r2, false);
            z.vOther.push_back(AddPlaneFace(f, z.pzShell, 0, S, false, use(zOuter, 0, R, false), &zInner));
        }
    }
    if (bReverse) {
        std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE);
        std::reverse(vFace.begin(), vFace.end());
        for (AX_ELEMENT* pzFace : vFace) {
            int bEmpty = 0;
            EXPECT_EQ(0, ax_RemoveFromList(pzFace, AX_LIST_BODY_FACE, &bEmpty));
            EXPECT_EQ(0, ax_PushBack(pzFace, pzBody, AX_LIST_BODY_FACE));
        }
    }
    return z;
}

} // namespace rhdisc

#endif
