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
        AX_MATERIAL_COLOR zColor{};
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetDefaultMaterialColor(&zColor) != 0 ||
            ax_addvol3(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 1, 0, 1, 1, zColor, 0.0, 0.0, nullptr, &pzVolume) != 0)
            return false;
        m_pzShell = m_zFactory.CreateShell(pzVolume, nullptr);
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
    AX_ELEMENT* Vertex(const P3& p) { return m_zWeld.Vertex(p); }
    std::pair<AX_ELEMENT*, int> Edge(const P3& p, const P3& q) { return m_zWeld.Edge(p, q); }
    // The loops as cycles of corners, the first the outer one, on the plane
    // o + u du + v dv with du and dv orthogonal.
    bool Face(const P3& o, const P3& du, const P3& dv, const std::vector<std::vector<P3>>& vvLoop)
    {
        const auto Uv = [&](const P3& p, double* adUv) {
            double adLen[2] = {0, 0}, adDot[2] = {0, 0};
            for (int k = 0; k < 3; ++k) {
                adLen[0] += du[k] * du[k];
                adLen[1] += dv[k] * dv[k];
                adDot[0] += (p[k] - o[k]) * du[k];
                adDot[1] += (p[k] - o[k]) * dv[k];
            }
            adUv[0] = adDot[0] / adLen[0];
            adUv[1] = adDot[1] / adLen[1];
        };
        std::vector<double> vCpnt;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                vCpnt.insert(vCpnt.end(), {o[0] + i * du[0] + j * dv[0], o[1] + i * du[1] + j * dv[1],
                                           o[2] + i * du[2] + j * dv[2], 1.0});
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pzPlane = nullptr;
        if (nfStNURB(2, 2, 2, 2, vCpnt.data(), adKnot, adKnot, &pzPlane) != 0 || pzPlane == nullptr)
            return false;
        AX_ELEMENT* pzFace = nullptr;
        bool bOk = true;
        for (size_t l = 0; l < vvLoop.size() && bOk; ++l) {
            const std::vector<P3>& vCorner = vvLoop[l];
            std::vector<AX_ELEMENT*> vEdge;
            std::vector<int> vDirection, vBoundary;
            std::vector<std::array<double, 4>> vUv;
            for (size_t i = 0; i < vCorner.size(); ++i) {
                const P3& p = vCorner[i];
                const P3& q = vCorner[(i + 1) % vCorner.size()];
                const std::pair<AX_ELEMENT*, int> e = Edge(p, q);
                bOk = bOk && e.first != nullptr;
                vEdge.push_back(e.first);
                vDirection.push_back(e.second);
                vBoundary.push_back(0);
                // The UV curve runs the way its edge does.
                std::array<double, 4> a{};
                Uv(e.second > 0 ? p : q, a.data());
                Uv(e.second > 0 ? q : p, a.data() + 2);
                vUv.push_back(a);
            }
            if (!bOk)
                break;
            AX_ELEMENT* pzLoop = nullptr;
            if (l == 0) {
                pzFace = m_zFactory.CreateTrimmedFaceWithPrototype(pzPlane, static_cast<int>(vEdge.size()),
                                                                   vEdge.data(), vDirection.data(), vBoundary.data(),
                                                                   nullptr, nullptr);
                if (pzFace == nullptr || ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
                    pzLoop = nullptr;
            } else {
                pzLoop = m_zFactory.CreateTrimLoop(pzFace, static_cast<int>(vEdge.size()), vEdge.data(),
                                                   vDirection.data(), vBoundary.data(), nullptr);
            }
            bOk = pzLoop != nullptr && Attach(pzLoop, vUv);
        }
        nfFreNbf(&pzPlane);
        if (!bOk || pzFace == nullptr || ax_addtfc(pzFace, m_pzShell, 1, nullptr) != 0)
            return false;
        m_vFace.push_back(pzFace);
        return true;
    }
    static bool Attach(AX_ELEMENT* pzLoop, const std::vector<std::array<double, 4>>& vUv)
    {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, &apzUvc) != 0)
            return false;
        bool bOk = nUvc == static_cast<int>(vUv.size());
        for (int i = 0; i < nUvc && bOk; ++i) {
            const std::array<double, 4>& a = vUv[static_cast<size_t>(i)];
            const double adCpnt[8] = {a[0], a[1], 0, 1, a[2], a[3], 0, 1};
            const double adKnot[4] = {0, 0, 1, 1};
            NW_CURVE* pzLine = nullptr;
            bOk = nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzLine) == 0 && pzLine != nullptr &&
                  ax_AttachUvcGeometry(apzUvc[i], pzLine, 1) == 0;
            if (pzLine != nullptr)
                nwFreNbs(&pzLine);
        }
        void* pv = apzUvc;
        ax_free(&pv);
        return bOk;
    }

    _AX_BODY* m_pzBody;
    vuq::KelBrepFactory m_zFactory;
    rmweld::WeldedLines m_zWeld{m_zFactory};
    AX_ELEMENT* m_pzShell = nullptr;
    std::vector<AX_ELEMENT*> m_vFace;
};

}  // namespace rmplate

#endif
