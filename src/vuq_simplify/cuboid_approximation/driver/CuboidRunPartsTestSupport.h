// Test support of whole cuboid approximation runs on parts: the mesh
// tolerance their deviation is measured with and the bent sheet they run on.
// The judging aids are the general ones of whole runs.
#ifndef CUBOID_RUN_PARTS_TEST_SUPPORT_H
#define CUBOID_RUN_PARTS_TEST_SUPPORT_H

#include "vuq_simplify/cuboid_approximation/driver/CuboidRunTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"

#include <cmath>
#include <vector>

namespace cuboidrun {

// Chordal distance and angle of the meshes the deviation is measured on.
inline constexpr double kMeshTol[2] = {0.005, 5.0};

// A sheet bent along a cylindrical bend, from the pieces of the rounded
// box: the flat z = 1 over [0, 2] x [0, 1 - f], a quarter cylinder of
// radius f about y = z = 1 - f, the flat y = 1 over [0, 2] x [0, 1 - f] in
// (x, z). Three faces of one open shell, its rim of free edges; the normals
// point away from the bend's axis.
class BentSheetBuilder : public rmfillet::FilletedBoxBuilder {
public:
    using FilletedBoxBuilder::FilletedBoxBuilder;

    // The bend face.
    AX_ELEMENT* Build(double f)
    {
        const double L = rmfillet::L;
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        const double e = 1 - f;
        AX_ELEMENT* pArc0 = Arc(0.0, f);
        AX_ELEMENT* pArc1 = Arc(L, f);
        const P3 A0 = {0, 1, e}, B0 = {0, e, 1}, A1 = {L, 1, e}, B1 = {L, e, 1};
        std::vector<rmdrill::Use> vBend = {{pArc0, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}},
                                           Line(B0, B1, {1, 0}, {1, 1}),
                                           {pArc1, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}},
                                           Line(A1, A0, {0, 1}, {0, 0})};
        AX_ELEMENT* pBend = Face(Cylinder(f).get(), vBend, {});
        PlaneFace({0, 0, 1}, {L, 0, 0}, {0, e, 0},
                  {Seg({0, 0, 1}, {L, 0, 1}), Seg({L, 0, 1}, B1), Seg(B1, B0), Seg(B0, {0, 0, 1})});
        PlaneFace({0, 1, 0}, {0, 0, e}, {L, 0, 0},
                  {Seg({0, 1, 0}, A0), Seg(A0, A1), Seg(A1, {L, 1, 0}), Seg({L, 1, 0}, {0, 1, 0})});
        return pBend;
    }
};

// A sheet along a profile in the (y, z) plane swept over [0, L] in x: flats
// joined by quarter bends, from (y, z) = (0, 0) along +y. Flat i has length
// vFlat[i]; bend i (between flats i and i + 1) has radius r and turns left
// (counterclockwise in (y, z), iTurn 1) or right (-1). One open shell whose
// normals point to the right of the profile's direction, its rim of free
// edges: the profile at x = 0 and x = L and the two end lines.
struct SheetBend {
    double r;
    int iTurn;
};
struct SheetPoint {
    double y, z;
};
class ProfileSheetBuilder : public rmfillet::FilletedBoxBuilder {
public:
    using FilletedBoxBuilder::FilletedBoxBuilder;

    // The flats' start and end points and in-plane normals (the sheet's
    // side), in the profile's order.
    struct Flat {
        SheetPoint p, q, n;
    };

    // False when the flats and bends do not fit (one flat more than bends).
    bool Build(const std::vector<double>& vFlat, const std::vector<SheetBend>& vBend)
    {
        if (vFlat.size() != vBend.size() + 1)
            return false;
        const double L = rmfillet::L;
        AX_ELEMENT* pVolume = m_zBuilder.AddVolume();
        m_pShell = m_zFactory.CreateShell(pVolume, nullptr);
        SheetPoint p{0.0, 0.0}, d{1.0, 0.0};
        m_vFlat.clear();
        for (size_t i = 0; i < vFlat.size(); ++i) {
            const SheetPoint q{p.y + vFlat[i] * d.y, p.z + vFlat[i] * d.z};
            const P3 A0 = {0, p.y, p.z}, B0 = {0, q.y, q.z}, B1 = {L, q.y, q.z}, A1 = {L, p.y, p.z};
            PlaneFace(A0, {0, q.y - p.y, q.z - p.z}, {L, 0, 0}, {Seg(A0, B0), Seg(B0, B1), Seg(B1, A1), Seg(A1, A0)});
            m_vFlat.push_back({p, q, {d.z, -d.y}});
            p = q;
            if (i == vBend.size())
                break;
            // The bend's centre lies on the side it turns to; it ends a
            // quarter turn on, heading along the side's normal.
            const SheetBend& b = vBend[i];
            const SheetPoint nSide{-b.iTurn * d.z, b.iTurn * d.y};
            const SheetPoint c{p.y + b.r * nSide.y, p.z + b.r * nSide.z};
            const SheetPoint e{c.y + b.r * d.y, c.z + b.r * d.z};
            const double a0 = std::atan2(p.z - c.z, p.y - c.y);
            const Circle zCircle{c.y, c.z, b.r, a0, a0 + b.iTurn * 0.5 * M_PI};
            const P3 C0 = {0, p.y, p.z}, D0 = {0, e.y, e.z}, D1 = {L, e.y, e.z}, C1 = {L, p.y, p.z};
            AX_ELEMENT* pArc0 = ArcEdge(zCircle, 0.0, C0, D0);
            AX_ELEMENT* pArc1 = ArcEdge(zCircle, L, C1, D1);
            Face(CylinderOf(zCircle).get(),
                 {{pArc0, 1, 2, {0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 1}}, Line(D0, D1, {1, 0}, {1, 1}),
                  {pArc1, -1, 2, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}}, Line(C1, C0, {0, 1}, {0, 0})},
                 {});
            p = e;
            d = nSide;
        }
        return true;
    }
    const std::vector<Flat>& Flats() const { return m_vFlat; }

    // Every straight edge's curve as a plain space line (three coordinates
    // and a unit weight, not rational), as files and most creators give
    // them; the welded edges leave their kind open.
    void MakeLinesPlain()
    {
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(ElementOf(m_zBuilder.Body()), AX_LIST_BODY_EDGE)) {
            AX_ELEMENT* pzCurve = nullptr;
            NW_CURVE* pzOld = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
            ASSERT_EQ(0, ax_GetCurveGeometryPtr(pzCurve, &pzOld));
            ASSERT_NE(nullptr, pzOld);
            if (pzOld->mord != 2 || pzOld->ncpnt != 2)
                continue;
            std::vector<double> v(pzOld->cpnt, pzOld->cpnt + 8);
            for (int i = 0; i < 2; ++i) {
                for (int k = 0; k < 3; ++k)
                    v[4 * i + k] /= pzOld->cpnt[4 * i + 3];
                v[4 * i + 3] = 1.0;
            }
            NW_CURVE* pzLine = nullptr;
            ASSERT_EQ(0, nwStNURB2(2, 2, v.data(), pzOld->knot, 3, 0, &pzLine));
            EXPECT_EQ(0, ax_ReplaceCurveGeometry(pzCurve, pzLine));
            nwFreNbs(&pzLine);
        }
    }

private:
    std::vector<Flat> m_vFlat;
};

} // namespace cuboidrun

#endif
