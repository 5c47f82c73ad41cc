// Test support of the plane-position tests: blocks built as polyhedra in
// one body, their faces given analytic plane forms (as the trimmed planes of
// the approximated body have), S-face plane data taken from each face's own
// box, and plane items standing for a face.
#ifndef PLANE_POSITION_TEST_SUPPORT_H
#define PLANE_POSITION_TEST_SUPPORT_H

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace pptest {

using Box = std::array<double, 6>; // minimum corner, maximum corner

// An axis-aligned block [x0, x1] x [y0, y1] x [z0, z1] as a prism of its
// (x, z) profile: faces 0 bottom, 1 x = x1, 2 top, 3 x = x0, 4 y = y0, 5 y = y1.
inline steptest::Polyhedron Block(const Box& b)
{
    steptest::Polyhedron z = steptest::Prism({{b[0], b[2]}, {b[3], b[2]}, {b[3], b[5]}, {b[0], b[5]}}, b[4] - b[1]);
    for (auto& p : z.vCorner)
        p[1] += b[1];
    return z;
}

// The box of a polyhedron face's corners.
inline Box FaceBox(const steptest::Polyhedron& z, size_t iFace)
{
    Box b = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    for (int i : z.vFace.at(iFace).vOuter)
        for (int k = 0; k < 3; ++k) {
            b[k] = std::min(b[k], z.vCorner.at(static_cast<size_t>(i))[k]);
            b[3 + k] = std::max(b[3 + k], z.vCorner.at(static_cast<size_t>(i))[k]);
        }
    return b;
}

inline int FlatAxis(const Box& b)
{
    for (int k = 0; k < 3; ++k)
        if (b[k] == b[3 + k])
            return k;
    return -1;
}

// Gives the face's bilinear surface the plane form it spans.
inline void AttachPlaneForm(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf));
    double o[3], pu[3], pv[3];
    ASSERT_EQ(0, ac_GetNbfCptOrd(1e-300, pzSurf, 0, 0, o));
    ASSERT_EQ(0, ac_GetNbfCptOrd(1e-300, pzSurf, 1, 0, pu));
    ASSERT_EQ(0, ac_GetNbfCptOrd(1e-300, pzSurf, 0, 1, pv));
    double u[3], v[3], n[3];
    for (int k = 0; k < 3; ++k)
        u[k] = pu[k] - o[k], v[k] = pv[k] - o[k];
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int k = 0; k < 3; ++k)
        u[k] /= lu, v[k] /= lv;
    n[0] = u[1] * v[2] - u[2] * v[1], n[1] = u[2] * v[0] - u[0] * v[2], n[2] = u[0] * v[1] - u[1] * v[0];
    NF_PLANE* pzPlane = nullptr;
    ASSERT_EQ(0, ac_CreatePlane(o, u, v, n, 0.0, lu, 0.0, lv, &pzPlane));
    ASSERT_EQ(0, ac_SetNbfType(pzSurf, NF_TYPE_PLANE));
    ASSERT_EQ(0, ac_SetNbfPlane(pzSurf, pzPlane));
}

// A block built into the builder's body, its faces with plane forms.
struct BuiltBlock {
    steptest::Polyhedron zPoly;
    steptest::BuiltBody zBody;
    AX_ELEMENT* Face(size_t i) const { return zBody.Face(i); }
    Box FaceBox(size_t i) const { return pptest::FaceBox(zPoly, i); }
};

inline BuiltBlock AddPlanar(axtest::BrepBodyBuilder& b, const steptest::Polyhedron& zPoly)
{
    BuiltBlock z;
    z.zPoly = zPoly;
    z.zBody = steptest::AddPolyhedron(b, z.zPoly);
    for (AX_ELEMENT* pzFace : z.zBody.vFace)
        AttachPlaneForm(pzFace);
    return z;
}

inline BuiltBlock AddBlock(axtest::BrepBodyBuilder& b, const Box& box) { return AddPlanar(b, Block(box)); }

// The L of profile (0,0) (3,0) (3,1) (1,1) (1,2) (0,2) in (x, z), y in
// [0, 2]: faces 0 bottom, 1 x = 3, 2 the lower top z = 1, 3 the wall
// x = 1, 4 the upper top z = 2, 5 x = 0, 6 front y = 0, 7 back y = 2.
inline steptest::Polyhedron LBlock()
{
    return steptest::Prism({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}}, 2);
}

// The outward side of face i of a block: bottom, x0, y0 face down.
inline int BlockFaceSign(size_t i) { return i == 0 || i == 3 || i == 4 ? -1 : 1; }

// Every face's S-face gets the plane data of the face itself: its centre,
// its box, its flat axis and its outward side.
inline void StorePlaneDataOfFaces(const BuiltBlock& z)
{
    for (size_t i = 0; i < z.zBody.vFace.size(); ++i) {
        const Box b = z.FaceBox(i);
        const double adPnt[3] = {(b[0] + b[3]) / 2, (b[1] + b[4]) / 2, (b[2] + b[5]) / 2};
        ASSERT_EQ(0, st_SetSFacePlaneData(steptest::SFaceOf(z.Face(i)), adPnt, b.data(), FlatAxis(b),
                                          BlockFaceSign(i)));
    }
}

// An item of the S-face kind for face i of a block, its plane the face.
inline std::unique_ptr<vuq::ST_PLANE_VALIDATION_DATA_SFACE> FaceItem(const BuiltBlock& z, size_t i,
                                                                     AX_ELEMENT* pzSFace = nullptr)
{
    std::unique_ptr<vuq::ST_PLANE_VALIDATION_DATA_SFACE> p(new vuq::ST_PLANE_VALIDATION_DATA_SFACE(pzSFace));
    const Box b = z.FaceBox(i);
    p->m_eAxis = p->m_eNeighborAxis = FlatAxis(b);
    p->m_iSign = BlockFaceSign(i);
    for (int k = 0; k < 3; ++k) {
        p->m_adPnt[k] = (b[k] + b[3 + k]) / 2;
        p->m_aadBndBox[0][k] = p->m_aadOrgBndBox[0][k] = b[k];
        p->m_aadBndBox[1][k] = p->m_aadOrgBndBox[1][k] = b[3 + k];
    }
    p->Get2DBox();
    p->m_pzFace = z.Face(i);
    p->m_vecOrgFace.push_back(z.Face(i));
    return p;
}

} // namespace pptest

#endif
