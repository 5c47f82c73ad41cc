// Test support of whole cuboid approximation runs on parts: the mesh
// tolerance their deviation is measured with and the bent sheet they run on.
// The judging aids are the general ones of whole runs.
#ifndef CUBOID_RUN_PARTS_TEST_SUPPORT_H
#define CUBOID_RUN_PARTS_TEST_SUPPORT_H

#include "vuq_simplify/cuboid_approximation/driver/CuboidRunTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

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

} // namespace cuboidrun

#endif
