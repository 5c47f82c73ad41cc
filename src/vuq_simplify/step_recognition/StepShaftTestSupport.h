// Test support of groove recognition and removal: a round shaft about the
// z axis with one ring groove, built with the B-rep factory in the current
// body. Radius R, length Z; the groove of radius r and width w starts at
// z0. Faces: the end discs z = 0 and z = Z, the cylinders R on [0, z0] and
// [z0 + w, Z] (the groove's tops), the annuli z = z0 and z = z0 + w (its
// walls, height R - r) and the cylinder r between them (its bottom). One
// closed shell of one volume with outward normals; volume
// pi R^2 Z - pi (R^2 - r^2) w. AddPlainShaft: the same shaft without a
// groove.
#ifndef STEP_SHAFT_TEST_SUPPORT_H
#define STEP_SHAFT_TEST_SUPPORT_H

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"

#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_uv/ax_stfcpu.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace steptest {

struct GroovedShaftSize {
    double R = 2, Z = 10, r = 1.5, w = 2, z0 = 4;
};

struct GroovedShaft {
    std::array<AX_ELEMENT*, 2> apzTop = {}, apzWall = {}, apzEnd = {};
    AX_ELEMENT* pzBottom = nullptr;
    std::vector<AX_ELEMENT*> vFace; // ends, tops, walls, bottom
    AX_ELEMENT* pzShell = nullptr;
    double dGrooveHeight = 0, dGrooveWidth = 0, dVolume = 0, dGrooveVolume = 0;
};

namespace shaftdetail {

// A full cylinder face with its circles; circle 0 at the lower height.
struct Cylinder {
    AX_ELEMENT* pzFace = nullptr;
    std::array<AX_ELEMENT*, 2> apzCircle = {};
    std::array<int, 2> aiSense = {}; // the cylinder's use of each circle
};

inline Cylinder AddCylinder(vuq::KelBrepFactory& f, AX_ELEMENT* pzShell, double r, double z0, double z1)
{
    Cylinder z;
    double adTol[3] = {0, 0, 0};
    EXPECT_EQ(0, ax_GetTol(adTol));
    geotest::SurfacePtr pzSurface = geotest::FullCylinder({0, 0, 0}, r, z0, z1);
    AX_ELEMENT* pzTSur = f.CreateTSurfaceWithPrototype(pzSurface.get(), nullptr, nullptr);
    EXPECT_EQ(0, ax_CreateFullBoundaryFace(adTol, pzTSur, &z.pzFace));
    if (z.pzFace == nullptr)
        return z;
    // Bottom circle, seam, top circle, seam.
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

// +1 when the circle edge turns counter-clockwise seen from +z.
inline int TurnOf(AX_ELEMENT* pzCircle)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pzCircle, &pz));
    double a0[3] = {0, 0, 0}, a1[3] = {0, 0, 0};
    if (pz == nullptr)
        return 0;
    EXPECT_EQ(0, ac_GetNbcCptOrd(1e-12, pz, 0, a0));
    EXPECT_EQ(0, ac_GetNbcCptOrd(1e-12, pz, 1, a1));
    return a0[0] * a1[1] - a0[1] * a1[0] > 0 ? 1 : -1;
}

// The use of a circle edge in a plane face at height h whose normal is +z
// (bUp) or -z, the plane spanning [-S, S]^2: the uv circle runs along the
// edge from angle 0.
inline rmdrill::Use CircleUse(AX_ELEMENT* pzCircle, int iSense, double dRadius, double S, bool bUp)
{
    const double q = dRadius / (2 * S);
    const double dTurn = 2.0 * M_PI * TurnOf(pzCircle);
    // With normal -z the plane is ((y + S) / 2S, (x + S) / 2S): angle a in
    // space is pi / 2 - a in uv.
    return bUp ? rmdrill::UvCircle(pzCircle, iSense, q, 0.0, dTurn)
               : rmdrill::UvCircle(pzCircle, iSense, q, 0.5 * M_PI, 0.5 * M_PI - dTurn);
}

// A plane face at height h bounded by the outer circle, with the inner one
// as a hole when given.
inline AX_ELEMENT* AddPlaneFace(vuq::KelBrepFactory& f, AX_ELEMENT* pzShell, double h, double S, bool bUp,
                                const rmdrill::Use& zOuter, const rmdrill::Use* pzInner)
{
    const geotest::Point3 o = {-S, -S, h};
    const geotest::Point3 dx = {2 * S, 0, 0}, dy = {0, 2 * S, 0};
    geotest::SurfacePtr pzPlane = bUp ? geotest::Plane(o, dx, dy) : geotest::Plane(o, dy, dx);
    const int iBoundary = 0;
    AX_ELEMENT* pzFace = f.CreateTrimmedFaceWithPrototype(pzPlane.get(), 1, &zOuter.pEdge, &zOuter.iDirection,
                                                          &iBoundary, nullptr, nullptr);
    EXPECT_NE(nullptr, pzFace);
    if (pzFace == nullptr)
        return nullptr;
    rmdrill::AttachUvs(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0), {zOuter});
    if (pzInner != nullptr) {
        AX_ELEMENT* pzLoop = f.CreateTrimLoop(pzFace, 1, &pzInner->pEdge, &pzInner->iDirection, &iBoundary, nullptr);
        EXPECT_NE(nullptr, pzLoop);
        if (pzLoop != nullptr)
            rmdrill::AttachUvs(pzLoop, {*pzInner});
    }
    EXPECT_EQ(0, ax_addtfc(pzFace, pzShell, 1, nullptr));
    return pzFace;
}

} // namespace shaftdetail

// In the current body (which the caller has made current).
inline GroovedShaft AddGroovedShaft(axtest::BrepBodyBuilder& b, const GroovedShaftSize& s = {})
{
    using namespace shaftdetail;
    GroovedShaft z;
    vuq::KelBrepFactory f;
    z.pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const double S = s.R;
    const Cylinder zLow = AddCylinder(f, z.pzShell, s.R, 0, s.z0);
    const Cylinder zGroove = AddCylinder(f, z.pzShell, s.r, s.z0, s.z0 + s.w);
    const Cylinder zHigh = AddCylinder(f, z.pzShell, s.R, s.z0 + s.w, s.Z);
    // Each circle is used against the cylinder's use of it.
    auto use = [&](const Cylinder& c, int k, double dRadius, bool bUp) {
        return CircleUse(c.apzCircle[static_cast<size_t>(k)], -c.aiSense[static_cast<size_t>(k)], dRadius, S, bUp);
    };
    z.apzEnd[0] = AddPlaneFace(f, z.pzShell, 0, S, false, use(zLow, 0, s.R, false), nullptr);
    z.apzEnd[1] = AddPlaneFace(f, z.pzShell, s.Z, S, true, use(zHigh, 1, s.R, true), nullptr);
    const rmdrill::Use zInnerLow = use(zGroove, 0, s.r, true);
    z.apzWall[0] = AddPlaneFace(f, z.pzShell, s.z0, S, true, use(zLow, 1, s.R, true), &zInnerLow);
    const rmdrill::Use zInnerHigh = use(zGroove, 1, s.r, false);
    z.apzWall[1] = AddPlaneFace(f, z.pzShell, s.z0 + s.w, S, false, use(zHigh, 0, s.R, false), &zInnerHigh);
    z.apzTop = {zLow.pzFace, zHigh.pzFace};
    z.pzBottom = zGroove.pzFace;
    z.vFace = {z.apzEnd[0], z.apzEnd[1], z.apzTop[0], z.apzTop[1], z.apzWall[0], z.apzWall[1], z.pzBottom};
    z.dGrooveHeight = s.R - s.r;
    z.dGrooveWidth = s.w;
    z.dGrooveVolume = M_PI * (s.R * s.R - s.r * s.r) * s.w;
    z.dVolume = M_PI * s.R * s.R * s.Z - z.dGrooveVolume;
    return z;
}

// A plain round shaft of radius R and length Z: one full cylinder face and
// the end discs z = 0 and z = Z; F3 E3 V2, volume pi R^2 Z.
struct PlainShaft {
    AX_ELEMENT* pzSide = nullptr;
    std::array<AX_ELEMENT*, 2> apzEnd = {};
    double dVolume = 0;
};

inline PlainShaft AddPlainShaft(axtest::BrepBodyBuilder& b, double R, double Z)
{
    using namespace shaftdetail;
    PlainShaft z;
    vuq::KelBrepFactory f;
    AX_ELEMENT* pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const Cylinder c = AddCylinder(f, pzShell, R, 0, Z);
    auto use = [&](size_t k, bool bUp) { return CircleUse(c.apzCircle[k], -c.aiSense[k], R, R, bUp); };
    z.pzSide = c.pzFace;
    z.apzEnd[0] = AddPlaneFace(f, pzShell, 0, R, false, use(0, false), nullptr);
    z.apzEnd[1] = AddPlaneFace(f, pzShell, Z, R, true, use(1, true), nullptr);
    z.dVolume = M_PI * R * R * Z;
    return z;
}

// A round shaft of radius R about z, heights 0 .. Z, with a step cut into
// its end z = Z: the part x > a is taken away down to Z - d. Faces: the
// wall x = a (height d), the tread z = Z - d (the circle's segment x > a,
// as wide as R - a), the upper top z = Z (x < a), the bottom disc, the
// cylinder's part x < a (0 .. Z) and its part x > a (0 .. Z - d). Built
// from vertices, lines and arcs; F6 E10 V6, one closed shell. With
// bTypedWall the cylinder's parts carry the cylinder type, as parts read
// from a file do, and the form is computed from their control points.
// With a seam side the cylinder is one face (pzSideLong) closed on a seam
// edge at the angle dSeam, which runs up to the tread or the top, and the
// tread's arc is cut again at the angles vCut (each in (-t0, t0), t0 =
// acos(a / R)): the tread's loop has the line and 1 + the number of cuts
// (the seam's included) arcs. F5, E 9 + vCut.size(), V 6 + vCut.size().
struct SteppedShaftEndSize {
    double R = 2, Z = 3, a = 0.8, d = 0.8;
    bool bTypedWall = false;
};
struct SeamSide {
    double dSeam = 0;
    std::vector<double> vCut;
};
struct SteppedShaftEnd {
    AX_ELEMENT *pzWall = nullptr, *pzTread = nullptr, *pzTop = nullptr, *pzBottom = nullptr;
    AX_ELEMENT *pzSideLong = nullptr, *pzSideShort = nullptr;
    double dStepHeight = 0, dVolume = 0, dStepVolume = 0;
    size_t nTreadEdge = 2; // edges round the tread's loop
};

namespace shaftdetail {

// The u of the angle t on a cylinder of 4 rational quadratic segments
// whose u runs from the angle t0 over a full turn: within a segment of
// half-angle w about its middle m, tan((t - m) / 2) = (2 s - 1) tan(w / 2).
inline double FullTurnU(double t0, double t)
{
    const double dQuarter = 0.5 * M_PI;
    double dRel = std::fmod(t - t0, 2 * M_PI);
    if (dRel < 0)
        dRel += 2 * M_PI;
    const int k = std::min(3, static_cast<int>(dRel / dQuarter));
    const double m = (k + 0.5) * dQuarter;
    const double sigma = std::tan(0.5 * (dRel - m)) / std::tan(0.25 * dQuarter);
    return (k + 0.5 * (sigma + 1)) / 4;
}

} // namespace shaftdetail

inline SteppedShaftEnd AddSeamSteppedShaftEnd(axtest::BrepBodyBuilder& b, const SteppedShaftEndSize& s,
                                              const SeamSide& zSeam)
{
    SteppedShaftEnd z;
    const double R = s.R, Z = s.Z, a = s.a, h = s.Z - s.d, q = std::sqrt(R * R - a * a);
    const double t0 = std::acos(a / R), fh = h / Z;
    // The seam's angle in (-t0, 2 pi - t0).
    double dSeam = std::fmod(zSeam.dSeam + t0, 2 * M_PI);
    if (dSeam < 0)
        dSeam += 2 * M_PI;
    dSeam -= t0;
    const bool bSeamInTread = dSeam < t0;
    const auto At = [&](double t, double dz) { return b.AddVertex({R * std::cos(t), R * std::sin(t), dz}); };
    const auto ArcEdge = [&](AX_ELEMENT* p0, AX_ELEMENT* p1, double dz, double a0, double a1) {
        AX_ELEMENT* pz = b.AddLineEdge(p0, p1);
        const int nSeg = std::max(1, static_cast<int>(std::ceil(std::fabs(a1 - a0) / (0.5 * M_PI) - 1e-9)));
        fptest::SetEdgeCurve(pz, geotest::Arc({0, 0, dz}, R, a0, a1, nSeg));
        return pz;
    };
    AX_ELEMENT* v0 = At(dSeam, 0);
    AX_ELEMENT* v1p = b.AddVertex({a, q, h});
    AX_ELEMENT* v1m = b.AddVertex({a, -q, h});
    AX_ELEMENT* v2p = b.AddVertex({a, q, Z});
    AX_ELEMENT* v2m = b.AddVertex({a, -q, Z});
    // The tread's arcs from -t0 to t0 and the top's from t0 to 2 pi - t0,
    // each cut where the seam or a cut meets it.
    struct Arc {
        AX_ELEMENT* pzEdge;
        double a0, a1, dz;
    };
    std::vector<double> vTreadAt = zSeam.vCut;
    if (bSeamInTread)
        vTreadAt.push_back(dSeam);
    std::sort(vTreadAt.begin(), vTreadAt.end());
    std::vector<Arc> vTread, vTop;
    AX_ELEMENT* pzSeamTop = nullptr;
    {
        AX_ELEMENT* pzFrom = v1m;
        double dFrom = -t0;
        for (double t : vTreadAt) {
            AX_ELEMENT* pzTo = At(t, h);
            if (bSeamInTread && t == dSeam)
                pzSeamTop = pzTo;
            vTread.push_back({ArcEdge(pzFrom, pzTo, h, dFrom, t), dFrom, t, h});
            pzFrom = pzTo;
            dFrom = t;
        }
        vTread.push_back({ArcEdge(pzFrom, v1p, h, dFrom, t0), dFrom, t0, h});
    }
    if (bSeamInTread) {
        vTop.push_back({ArcEdge(v2p, v2m, Z, t0, 2 * M_PI - t0), t0, 2 * M_PI - t0, Z});
    } else {
        pzSeamTop = At(dSeam, Z);
        vTop.push_back({ArcEdge(v2p, pzSeamTop, Z, t0, dSeam), t0, dSeam, Z});
        vTop.push_back({ArcEdge(pzSeamTop, v2m, Z, dSeam, 2 * M_PI - t0), dSeam, 2 * M_PI - t0, Z});
    }
    AX_ELEMENT* pzBottomCircle = ArcEdge(v0, v0, 0, dSeam, dSeam + 2 * M_PI);
    AX_ELEMENT* pzSeam = b.AddLineEdge(v0, pzSeamTop);
    AX_ELEMENT* gp1 = b.AddLineEdge(v1p, v2p);
    AX_ELEMENT* gm1 = b.AddLineEdge(v1m, v2m);
    AX_ELEMENT* lTop = b.AddLineEdge(v2m, v2p);
    AX_ELEMENT* lTread = b.AddLineEdge(v1m, v1p);
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());

    // The side: u over a full turn from the seam, v up, du x dv outward.
    // Bottom along u, up the seam at u = 1, back along the upper rim as
    // the angle falls, down the seam at u = 0.
    const auto U = [&](double t) { return shaftdetail::FullTurnU(dSeam, t); };
    const auto UOf = [&](double t, bool bEnd) {
        // The seam's own angle is u = 0 at the start and 1 at the end.
        const double u = U(t);
        return bEnd && u < 1e-12 ? 1.0 : u;
    };
    struct Piece {
        double dAngle; // where the piece starts as the angle falls
        fptest::UvcUse zUse;
    };
    std::vector<Piece> vRim;
    // Pieces by the angle at which the falling walk meets them, from just
    // below the seam + 2 pi down to the seam.
    const auto Key = [&](double t) {
        double k = std::fmod(t - dSeam, 2 * M_PI);
        if (k <= 1e-12)
            k += 2 * M_PI;
        return k;
    };
    for (const Arc& c : vTread) {
        const double v = fh;
        vRim.push_back({Key(c.a1), {c.pzEdge, -1, {UOf(c.a0, false), v}, {UOf(c.a1, true), v}, 0}});
    }
    for (const Arc& c : vTop)
        vRim.push_back({Key(c.a1), {c.pzEdge, -1, {UOf(c.a0, false), 1}, {UOf(c.a1, true), 1}, 2}});
    // The riser's ends: up at -t0 (falling from the tread onto the top),
    // down at t0, each before the arc that goes on below its angle.
    vRim.push_back({Key(-t0) + 1e-9, {gm1, 1, {U(-t0), fh}, {U(-t0), 1}, 0}});
    vRim.push_back({Key(t0) + 1e-9, {gp1, -1, {U(t0), fh}, {U(t0), 1}, 0}});
    std::sort(vRim.begin(), vRim.end(), [](const Piece& x, const Piece& y) { return x.dAngle > y.dAngle; });
    const double vs = bSeamInTread ? fh : 1.0;
    std::vector<fptest::UvcUse> vSide = {{pzBottomCircle, 1, {0, 0}, {1, 0}, 1},
                                         {pzSeam, 1, {1, 0}, {1, vs}, 4}};
    for (const Piece& p : vRim)
        vSide.push_back(p.zUse);
    vSide.push_back({pzSeam, -1, {0, 0}, {0, vs}, 3});
    geotest::SurfacePtr pzSide = geotest::Cylinder({0, 0, 0}, R, dSeam, dSeam + 2 * M_PI, 0, Z, 4);
    pzSide->uclsflg = 1;
    if (s.bTypedWall) {
        EXPECT_EQ(0, ac_SetNbfType(pzSide.get(), NF_TYPE_CYLINDER));
        pzSide->rotprm = 0;
    }
    z.pzSideLong = fptest::AddFaceOnSurface(b, pzShell, std::move(pzSide), vSide);

    // Planes over [-R, R]^2 (the wall over y in [-R, R], z in [0, Z]); their
    // uv curves are made from the edges below.
    const std::array<double, 2> o = {0, 0};
    z.pzBottom = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-R, -R, 0}, {0, 2 * R, 0}, {2 * R, 0, 0}),
                                          {{pzBottomCircle, -1, o, o, 0}});
    std::vector<fptest::UvcUse> vTopUse, vTreadUse;
    for (const Arc& c : vTop)
        vTopUse.push_back({c.pzEdge, 1, o, o, 0});
    vTopUse.push_back({lTop, 1, o, o, 0});
    z.pzTop = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-R, -R, Z}, {2 * R, 0, 0}, {0, 2 * R, 0}), vTopUse);
    for (const Arc& c : vTread)
        vTreadUse.push_back({c.pzEdge, 1, o, o, 0});
    vTreadUse.push_back({lTread, -1, o, o, 0});
    z.pzTread =
        fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-R, -R, h}, {2 * R, 0, 0}, {0, 2 * R, 0}), vTreadUse);
    const auto Yz = [&](double y, double dz) { return std::array<double, 2>{(y + R) / (2 * R), dz / Z}; };
    z.pzWall = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({a, -R, 0}, {0, 2 * R, 0}, {0, 0, Z}),
                                        {{lTread, 1, Yz(-q, h), Yz(q, h), 0},
                                         {gp1, 1, Yz(q, h), Yz(q, Z), 0},
                                         {lTop, -1, Yz(-q, Z), Yz(q, Z), 0},
                                         {gm1, -1, Yz(-q, h), Yz(-q, Z), 0}});
    for (AX_ELEMENT* pzFace : {z.pzBottom, z.pzTop, z.pzTread}) {
        EXPECT_EQ(0, ax_RemoveFaceUvGeometry(pzFace));
        EXPECT_EQ(0, ax_stfcpu(pzFace));
    }
    z.nTreadEdge = vTread.size() + 1;
    z.dStepHeight = s.d;
    z.dStepVolume = s.d * (R * R * t0 - a * q);
    z.dVolume = M_PI * R * R * Z - z.dStepVolume;
    return z;
}

inline SteppedShaftEnd AddSteppedShaftEnd(axtest::BrepBodyBuilder& b, const SteppedShaftEndSize& s = {},
                                          const SeamSide* pzSeam = nullptr)
{
    if (pzSeam != nullptr)
        return AddSeamSteppedShaftEnd(b, s, *pzSeam);
    SteppedShaftEnd z;
    const double R = s.R, Z = s.Z, a = s.a, h = s.Z - s.d, q = std::sqrt(R * R - a * a);
    const double t0 = std::acos(a / R), tA = 2 * M_PI - t0, fh = h / Z;
    AX_ELEMENT* v0p = b.AddVertex({a, q, 0});
    AX_ELEMENT* v0m = b.AddVertex({a, -q, 0});
    AX_ELEMENT* v1p = b.AddVertex({a, q, h});
    AX_ELEMENT* v1m = b.AddVertex({a, -q, h});
    AX_ELEMENT* v2p = b.AddVertex({a, q, Z});
    AX_ELEMENT* v2m = b.AddVertex({a, -q, Z});
    const auto ArcEdge = [&](AX_ELEMENT* p0, AX_ELEMENT* p1, double dz, double a0, double a1, int nSeg) {
        AX_ELEMENT* pz = b.AddLineEdge(p0, p1);
        fptest::SetEdgeCurve(pz, geotest::Arc({0, 0, dz}, R, a0, a1, nSeg));
        return pz;
    };
    AX_ELEMENT* bA = ArcEdge(v0p, v0m, 0, t0, tA, 3);
    AX_ELEMENT* bB = ArcEdge(v0m, v0p, 0, -t0, t0, 2);
    AX_ELEMENT* tA_ = ArcEdge(v2p, v2m, Z, t0, tA, 3);
    AX_ELEMENT* tB = ArcEdge(v1m, v1p, h, -t0, t0, 2);
    AX_ELEMENT* gp0 = b.AddLineEdge(v0p, v1p);
    AX_ELEMENT* gp1 = b.AddLineEdge(v1p, v2p);
    AX_ELEMENT* gm0 = b.AddLineEdge(v0m, v1m);
    AX_ELEMENT* gm1 = b.AddLineEdge(v1m, v2m);
    AX_ELEMENT* lTop = b.AddLineEdge(v2m, v2p);
    AX_ELEMENT* lTread = b.AddLineEdge(v1m, v1p);
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    // Cylinder parts: u along the angle, v up, du x dv outward.
    const auto Wall = [&](geotest::SurfacePtr p) {
        if (s.bTypedWall && p) {
            EXPECT_EQ(0, ac_SetNbfType(p.get(), NF_TYPE_CYLINDER));
            p->rotprm = 0;
        }
        return p;
    };
    z.pzSideLong = fptest::AddFaceOnSurface(b, pzShell, Wall(geotest::Cylinder({0, 0, 0}, R, t0, tA, 0, Z, 3)),
                                            {{bA, 1, {0, 0}, {1, 0}, 1},
                                             {gm0, 1, {1, 0}, {1, fh}, 4},
                                             {gm1, 1, {1, fh}, {1, 1}, 4},
                                             {tA_, -1, {0, 1}, {1, 1}, 2},
                                             {gp1, -1, {0, fh}, {0, 1}, 3},
                                             {gp0, -1, {0, 0}, {0, fh}, 3}});
    z.pzSideShort = fptest::AddFaceOnSurface(b, pzShell, Wall(geotest::Cylinder({0, 0, 0}, R, -t0, t0, 0, h, 2)),
                                             {{bB, 1, {0, 0}, {1, 0}, 1},
                                              {gp0, 1, {1, 0}, {1, 1}, 4},
                                              {tB, -1, {0, 1}, {1, 1}, 2},
                                              {gm0, -1, {0, 0}, {0, 1}, 3}});
    // Planes over [-R, R]^2 (the wall over y in [-R, R], z in [0, Z]); the
    // uv curves of the arcs are made from the arcs below.
    const auto Xy = [&](double x, double y, bool bSwap) {
        const double u = (x + R) / (2 * R), v = (y + R) / (2 * R);
        return bSwap ? std::array<double, 2>{v, u} : std::array<double, 2>{u, v};
    };
    z.pzBottom = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-R, -R, 0}, {0, 2 * R, 0}, {2 * R, 0, 0}),
                                          {{bB, -1, Xy(a, -q, true), Xy(a, q, true), 0},
                                           {bA, -1, Xy(a, q, true), Xy(a, -q, true), 0}});
    z.pzTop = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-R, -R, Z}, {2 * R, 0, 0}, {0, 2 * R, 0}),
                                       {{tA_, 1, Xy(a, q, false), Xy(a, -q, false), 0},
                                        {lTop, 1, Xy(a, -q, false), Xy(a, q, false), 0}});
    z.pzTread = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({-R, -R, h}, {2 * R, 0, 0}, {0, 2 * R, 0}),
                                         {{tB, 1, Xy(a, -q, false), Xy(a, q, false), 0},
                                          {lTread, -1, Xy(a, -q, false), Xy(a, q, false), 0}});
    const auto Yz = [&](double y, double dz) { return std::array<double, 2>{(y + R) / (2 * R), dz / Z}; };
    z.pzWall = fptest::AddFaceOnSurface(b, pzShell, geotest::Plane({a, -R, 0}, {0, 2 * R, 0}, {0, 0, Z}),
                                        {{lTread, 1, Yz(-q, h), Yz(q, h), 0},
                                         {gp1, 1, Yz(q, h), Yz(q, Z), 0},
                                         {lTop, -1, Yz(-q, Z), Yz(q, Z), 0},
                                         {gm1, -1, Yz(-q, h), Yz(-q, Z), 0}});
    for (AX_ELEMENT* pzFace : {z.pzBottom, z.pzTop, z.pzTread}) {
        EXPECT_EQ(0, ax_RemoveFaceUvGeometry(pzFace));
        EXPECT_EQ(0, ax_stfcpu(pzFace));
    }
    z.dStepHeight = s.d;
    z.dStepVolume = s.d * (R * R * t0 - a * q);
    z.dVolume = M_PI * R * R * Z - z.dStepVolume;
    return z;
}

} // namespace steptest

#endif
