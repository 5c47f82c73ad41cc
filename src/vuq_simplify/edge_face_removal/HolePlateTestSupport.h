// A plate with n square through-holes in a row, built by the B-rep
// factory into a body: [0, n] x [0, 1] x [0, t] with t = 0.2, hole i over
// [i + 0.3, i + 0.7] x [0.3, 0.7]; vertices and line edges shared by the
// faces, each face a plane patch with straight UV curves, all faces in one
// closed shell of one volume with outward normals. Its volume is
// n t (1 - 0.16); filling every hole adds 0.16 t each. Used by the tests
// and the benchmark of face removal.
#ifndef HOLE_PLATE_TEST_SUPPORT_H
#define HOLE_PLATE_TEST_SUPPORT_H

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_simplify/edge_face_removal/WeldedLinesTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace rmplate {

using P3 = std::array<double, 3>;

inline constexpr double ST_THICKNESS = 0.2;
inline constexpr double ST_HOLE = 0.4;
inline constexpr double ST_HOLE_OFFSET = 0.3;

// Builds the plate into the body (current); *pvWall gets the four walls
// of each hole in hole order. False when a step failed.
class PlateBuilder {
public:
    explicit PlateBuilder(_AX_BODY* pzBody) : m_pzBody(pzBody) {}

    bool Build(int nHole, std::vector<AX_ELEMENT*>* pvWall)
    {
        m_pzShell = rmweld::NewVolumeShell(m_pzBody, m_zFactory);
        if (m_pzShell == nullptr)
            return false;
        const double n = nHole, t = ST_THICKNESS, h = ST_HOLE;
        std::vector<std::vector<P3>> vTop = {{{0, 0, t}, {n, 0, t}, {n, 1, t}, {0, 1, t}}};
        std::vector<std::vector<P3>> vBottom = {{{0, 0, 0}, {0, 1, 0}, {n, 1, 0}, {n, 0, 0}}};
        for (int i = 0; i < nHole; ++i) {
            const double a = i + ST_HOLE_OFFSET, b = ST_HOLE_OFFSET;
            vTop.push_back({{a, b, t}, {a, b + h, t}, {a + h, b + h, t}, {a + h, b, t}});
            vBottom.push_back({{a, b, 0}, {a + h, b, 0}, {a + h, b + h, 0}, {a, b + h, 0}});
        }
        bool bOk = Face({0, 0, t}, {n, 0, 0}, {0, 1, 0}, vTop) && Face({0, 0, 0}, {0, 1, 0}, {n, 0, 0}, vBottom) &&
                   Face({0, 0, 0}, {n, 0, 0}, {0, 0, t}, {{{0, 0, 0}, {n, 0, 0}, {n, 0, t}, {0, 0, t}}}) &&
                   Face({0, 1, 0}, {0, 0, t}, {n, 0, 0}, {{{0, 1, 0}, {0, 1, t}, {n, 1, t}, {n, 1, 0}}}) &&
                   Face({0, 0, 0}, {0, 0, t}, {0, 1, 0}, {{{0, 0, 0}, {0, 0, t}, {0, 1, t}, {0, 1, 0}}}) &&
                   Face({n, 0, 0}, {0, 1, 0}, {0, 0, t}, {{{n, 0, 0}, {n, 1, 0}, {n, 1, t}, {n, 0, t}}});
        for (int i = 0; i < nHole && bOk; ++i) {
            const double a = i + ST_HOLE_OFFSET, b = ST_HOLE_OFFSET;
            const size_t nBefore = m_vFace.size();
            bOk = Face({a, b, 0}, {0, h, 0}, {0, 0, t}, {{{a, b, 0}, {a, b + h, 0}, {a, b + h, t}, {a, b, t}}}) &&
                  Face({a + h, b, 0}, {0, 0, t}, {0, h, 0},
                       {{{a + h, b, 0}, {a + h, b, t}, {a + h, b + h, t}, {a + h, b + h, 0}}}) &&
                  Face({a, b, 0}, {0, 0, t}, {h, 0, 0}, {{{a, b, 0}, {a, b, t}, {a + h, b, t}, {a + h, b, 0}}}) &&
                  Face({a, b + h, 0}, {h, 0, 0}, {0, 0, t},
                       {{{a, b + h, 0}, {a + h, b + h, 0}, {a + h, b + h, t}, {a, b + h, t}}});
            pvWall->insert(pvWall->end(), m_vFace.begin() + static_cast<long>(nBefore), m_vFace.end());
        }
        return bOk;
    }

private:
    bool Face(const P3& o, const P3& du, const P3& dv, const std::vector<std::vector<P3>>& vvLoop)
    {
        AX_ELEMENT* pzFace = rmweld::PlanarFace(m_zFactory, m_zWeld, m_pzShell, o, du, dv, vvLoop);
        if (pzFace == nullptr)
            return false;
        m_vFace.push_back(pzFace);
        return true;
    }

    _AX_BODY* m_pzBody;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pzShell = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

}  // namespace rmplate

#endif
