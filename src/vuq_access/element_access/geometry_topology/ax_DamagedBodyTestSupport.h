// Test support: the unit cube of AddCube with one kind of damage, as
// bodies read from broken files bring it. The non-finite kinds put a NaN,
// an infinity or 1e300 into one value of one element's geometry; the
// others keep every value finite but break the shape.
//
//   AddDamagedCube(b, e)  the cube in the builder's body with damage e;
//                         the element whose geometry was made non-finite
//                         (null for the finite kinds)
//   IsNonFinite(e)        whether e is one of the non-finite kinds
#ifndef AX_DAMAGED_BODY_TEST_SUPPORT_H
#define AX_DAMAGED_BODY_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace axtest {

enum class Damage {
    NONE,
    NAN_VERTEX,          // vertex 1's x is NaN
    INFINITE_VERTEX,     // vertex 7's z is +infinity
    HUGE_VERTEX,         // vertex 4's y is 1e300
    NAN_CURVE_POINT,     // edge 10's end control point has a NaN y
    NAN_CURVE_KNOT,      // edge 3's last knot is NaN
    INFINITE_SURFACE,    // the top face's surface has a -infinity control point
    NAN_UV_CURVE,        // the first uv-curve's 2D start is NaN
    ZERO_AREA_FACES,     // the top corners and edges lowered onto the bottom ones,
                         // the surfaces left: the side loops enclose nothing
    DUPLICATE_VERTICES,  // a second vertex on the corner (0, 0, 0)
    CURVE_OFF_VERTICES,  // edge 1's curve 0.05 above its vertices
    OPEN_LOOP,           // edge 10 ending 0.05 short of its end vertex
};

inline const char* NameOf(Damage e)
{
    switch (e) {
    case Damage::NONE: return "clean cube";
    case Damage::NAN_VERTEX: return "NaN vertex";
    case Damage::INFINITE_VERTEX: return "infinite vertex";
    case Damage::HUGE_VERTEX: return "1e300 vertex";
    case Damage::NAN_CURVE_POINT: return "NaN curve point";
    case Damage::NAN_CURVE_KNOT: return "NaN curve knot";
    case Damage::INFINITE_SURFACE: return "infinite surface point";
    case Damage::NAN_UV_CURVE: return "NaN uv-curve point";
    case Damage::ZERO_AREA_FACES: return "zero-area faces";
    case Damage::DUPLICATE_VERTICES: return "duplicate vertices";
    case Damage::CURVE_OFF_VERTICES: return "curve off its vertices";
    case Damage::OPEN_LOOP: return "open loop";
    }
    return "?";
}

inline const Damage g_aeEveryDamage[] = {
    Damage::NONE,          Damage::NAN_VERTEX,         Damage::INFINITE_VERTEX,    Damage::HUGE_VERTEX,
    Damage::NAN_CURVE_POINT, Damage::NAN_CURVE_KNOT,   Damage::INFINITE_SURFACE,   Damage::NAN_UV_CURVE,
    Damage::ZERO_AREA_FACES, Damage::DUPLICATE_VERTICES, Damage::CURVE_OFF_VERTICES, Damage::OPEN_LOOP,
};

inline bool IsNonFinite(Damage e)
{
    switch (e) {
    case Damage::NAN_VERTEX:
    case Damage::INFINITE_VERTEX:
    case Damage::HUGE_VERTEX:
    case Damage::NAN_CURVE_POINT:
    case Damage::NAN_CURVE_KNOT:
    case Damage::INFINITE_SURFACE:
    case Damage::NAN_UV_CURVE:
        return true;
    default:
        return false;
    }
}

inline void SetVertexCoord(AX_ELEMENT* pVertex, int iCoord, double d)
{
    const double* ad = BrepObjectOf<mox::KxmBrepVertex>(pVertex)->GetPoint()->GetCoord();
    double adNew[3] = {ad[0], ad[1], ad[2]};
    adNew[iCoord] = d;
    BrepObjectOf<mox::KxmBrepVertex>(pVertex)->GetPoint()->SetCoordForVuqInternalUse(adNew[0], adNew[1], adNew[2]);
}

inline NW_CURVE* EdgeNurbs(AX_ELEMENT* pEdge)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    return pz;
}

inline AX_ELEMENT* AddDamagedCube(BrepBodyBuilder& b, Damage e)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    const BrepHandles z = AddCube(b);
    switch (e) {
    case Damage::ZERO_AREA_FACES:
        for (size_t i = 4; i < 8; ++i)
            SetVertexCoord(z.vVertex.at(i), 2, 0.0);
        for (size_t i = 4; i < 12; ++i) {
            NW_CURVE* pz = EdgeNurbs(z.vEdge.at(i));
            pz->cpnt[2] = pz->cpnt[6] = 0.0;
        }
        return nullptr;
    case Damage::NAN_VERTEX:
        SetVertexCoord(z.vVertex.at(0), 0, dNaN);
        return z.vVertex.at(0);
    case Damage::INFINITE_VERTEX:
        SetVertexCoord(z.vVertex.at(6), 2, dInf);
        return z.vVertex.at(6);
    case Damage::HUGE_VERTEX:
        SetVertexCoord(z.vVertex.at(3), 1, 1e300);
        return z.vVertex.at(3);
    case Damage::NAN_CURVE_POINT:
        EdgeNurbs(z.vEdge.at(9))->cpnt[5] = dNaN;
        return z.vEdge.at(9);
    case Damage::NAN_CURVE_KNOT:
        EdgeNurbs(z.vEdge.at(2))->knot[3] = dNaN;
        return z.vEdge.at(2);
    case Damage::INFINITE_SURFACE: {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(z.vTSur.at(1), &pz));
        pz->cpnt[2] = -dInf;
        return z.vTSur.at(1);
    }
    case Damage::NAN_UV_CURVE: {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(z.vUvc.at(0), &iStatus, &pz));
        pz->cpnt[0] = dNaN;
        return z.vUvc.at(0);
    }
    case Damage::DUPLICATE_VERTICES:
        b.AddVertex({0, 0, 0});
        return nullptr;
    case Damage::CURVE_OFF_VERTICES: {
        NW_CURVE* pz = EdgeNurbs(z.vEdge.at(0));
        pz->cpnt[2] += 0.05;
        pz->cpnt[6] += 0.05;
        return nullptr;
    }
    case Damage::OPEN_LOOP:
        EdgeNurbs(z.vEdge.at(9))->cpnt[6] -= 0.05;
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace axtest

#endif
