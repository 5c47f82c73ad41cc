// Test support of the edge-healing primitives on the shared fixtures: each
// fixture built clean or with its one defect, the edge that carries it, and
// the measuring pass after which a clean body must keep its archive bytes.
//
//   Build(defect, bDefect)  the fixture, clean or defective:
//     PLANE_EDGE   the cube's upright edge (0,0,0)-(0,0,1) moved to y = -0.05:
//                  on the plane x = 0 past its side, 0.05 off the plane y = 0
//     SEAM         the cylinder's seam moved to x = 2.05, 0.05 off the surface
//     POLE         the half sphere's pole vertex moved to (0, 0, 1.05)
//     SPLINE_EDGE  the spline pair whose first face rises 0.075 off the
//                  shared line in its middle
//   DefectEdge()   the edge of the defect (the meridian at the pole)
//   Measure()      what every test writes on a body by design: both vertex
//                  feet of every uv-curve and the gap marks of every edge
//   Edges(), Faces(), IdsOf()
#ifndef HEAL_DEFECT_TEST_SUPPORT_H
#define HEAL_DEFECT_TEST_SUPPORT_H

#include "vuq_heal/primitives/HealFixtureTestSupport.h"
#include "vuq_heal/primitives/hl_IsBadEdge4.h"

#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_list/KliListType.h"

#include "nurbs/zb/er_stack.h"

#include <vector>

namespace healtest {

enum class Defect { PLANE_EDGE, SEAM, POLE, SPLINE_EDGE };

inline const char* DefectName(Defect e)
{
    switch (e) {
    case Defect::PLANE_EDGE: return "drifted plane edge";
    case Defect::SEAM: return "seamed cylinder";
    case Defect::POLE: return "sphere pole";
    case Defect::SPLINE_EDGE: return "two-spline edge";
    }
    return "?";
}

constexpr Defect kAllDefects[] = {Defect::PLANE_EDGE, Defect::SEAM, Defect::POLE, Defect::SPLINE_EDGE};

class HealDefectFixture : public HealBodyFixture {
protected:
    void Build(Defect e, bool bDefect)
    {
        m_eDefect = e;
        switch (e) {
        case Defect::PLANE_EDGE:
            if (bDefect)
                DriftedCube(8, {0, -0.05, 0});
            else
                CleanCube();
            break;
        case Defect::SEAM: SeamCylinder(bDefect ? P3{0.05, 0, 0} : P3{0, 0, 0}); break;
        case Defect::POLE: HalfSphere(bDefect ? P3{0, 0, 1.05} : P3{0, 0, 1}); break;
        case Defect::SPLINE_EDGE: SplinePair(bDefect ? 0.1 : 0.0); break;
        }
    }

    AX_ELEMENT* DefectEdge() const
    {
        switch (m_eDefect) {
        case Defect::PLANE_EDGE: return m_zCube.vEdge.at(8);
        case Defect::SEAM: return m_zCylinder.pSeam;
        case Defect::POLE: return m_zSphere.vEdge.at(1);
        case Defect::SPLINE_EDGE: return m_zPair.Shared();
        }
        return nullptr;
    }

    AX_ELEMENT* BodyElement() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Edges() const { return axtest::BrepListOf(BodyElement(), AX_LIST_BODY_EDGE); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(BodyElement(), AX_LIST_BODY_FACE); }

    static std::vector<int> IdsOf(const std::vector<AX_ELEMENT*>& v)
    {
        std::vector<int> vi;
        for (AX_ELEMENT* p : v)
            vi.push_back(axtest::BrepIdOf(p));
        return vi;
    }

    void Measure() const
    {
        for (AX_ELEMENT* pEdge : Edges()) {
            for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
                double adUv[2] = {0, 0}, dGap = 0;
                EXPECT_EQ(0, ax_GetUvcVtxPrm(pUvc, AX_UVC_START_VERTEX, adUv, &dGap));
                EXPECT_EQ(0, ax_GetUvcVtxPrm(pUvc, AX_UVC_END_VERTEX, adUv, &dGap));
            }
            int bBad = 9;
            EXPECT_EQ(0, hl_IsBadEdge4(m_adTol, -1.0, 0, 0, pEdge, &bBad));
            if (bBad == -1) {
                EXPECT_EQ(0, hl_IsBadFreeEdge(m_adTol, -1.0, pEdge, &bBad));
            }
        }
        erClear();
    }

    Defect m_eDefect = Defect::PLANE_EDGE;
};

} // namespace healtest

#endif
