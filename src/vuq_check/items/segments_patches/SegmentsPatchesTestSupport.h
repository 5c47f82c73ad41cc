// Test support of the segment and patch checks: planar NURBS nets whose
// parameters map linearly onto the plane z = 0 (x = W u, y = H v, control
// points at the Greville abscissae), so that knot spans have known widths,
// faces on them with a rectangular UV box, and edges on polylines.
#ifndef SEGMENTS_PATCHES_TEST_SUPPORT_H
#define SEGMENTS_PATCHES_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "nurbs/zb/zb_construct.h"

#include <array>
#include <vector>

namespace sptest {

typedef std::array<double, 3> P;

inline std::vector<double> Greville(int iOrder, const std::vector<double>& vdKnot)
{
    std::vector<double> v;
    for (size_t i = 0; i + static_cast<size_t>(iOrder) < vdKnot.size(); ++i) {
        double d = 0.0;
        for (int k = 1; k < iOrder; ++k)
            d += vdKnot[i + static_cast<size_t>(k)];
        v.push_back(d / (iOrder - 1));
    }
    return v;
}

// The plane z = 0 over [0, W] x [0, H] with the given orders and knots.
inline geotest::SurfacePtr FlatNet(int iUOrder, const std::vector<double>& vdU, int iVOrder,
                                   const std::vector<double>& vdV, double W, double H)
{
    const std::vector<double> vU = Greville(iUOrder, vdU), vV = Greville(iVOrder, vdV);
    std::vector<double> v;
    for (double u : vU)
        for (double t : vV)
            v.insert(v.end(), {W * u, H * t, 0.0, 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrder, iVOrder, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(),
                          vdU.data(), vdV.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return geotest::SurfacePtr(pz);
}

// A bilinear patch on the corners (u, v) = (0,0), (0,1), (1,0), (1,1).
inline geotest::SurfacePtr Bilinear(const P& a, const P& b, const P& c, const P& d)
{
    std::vector<double> v;
    for (const P* p : {&a, &b, &c, &d})
        v.insert(v.end(), {(*p)[0], (*p)[1], (*p)[2], 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return geotest::SurfacePtr(pz);
}

// A polyline (order 2) through the points, knots as given (clamped).
inline geotest::CurvePtr Polyline(const std::vector<P>& vPoint, const std::vector<double>& vdKnot)
{
    std::vector<double> v;
    for (const P& p : vPoint)
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, static_cast<int>(vPoint.size()), v.data(), vdKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

// A face on the surface whose loop is the UV box [u0, u1] x [v0, v1],
// with line edges between the box's corners in space.
inline AX_ELEMENT* AddBoxFace(axtest::BrepBodyBuilder& b, geotest::SurfacePtr pzSurface, double u0, double u1,
                              double v0, double v1)
{
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    const std::array<double, 2> auv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    AX_ELEMENT* apVertex[4];
    for (int i = 0; i < 4; ++i) {
        double ad[3];
        EXPECT_EQ(0, ax_sfvect(adTol, 0, auv[i][0], auv[i][1], pzSurface.get(), ad, nullptr, nullptr));
        apVertex[i] = b.AddVertex({ad[0], ad[1], ad[2]});
    }
    std::vector<fptest::UvcUse> vUse;
    for (int i = 0; i < 4; ++i)
        vUse.push_back({b.AddLineEdge(apVertex[i], apVertex[(i + 1) % 4]), 1, auv[i], auv[(i + 1) % 4], 0});
    return fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface), vUse);
}

inline AX_ELEMENT* TSurOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceTSur(pzFace, &pz));
    return pz;
}

} // namespace sptest

#endif
