// The vertices and straight edges of a body built by the B-rep factory,
// each made once: a point met again gives the same vertex, a segment met
// again (either way round) the same edge. Shared by the face-removal
// fixtures and the benchmark (no test framework needed).
#ifndef WELDED_LINES_TEST_SUPPORT_H
#define WELDED_LINES_TEST_SUPPORT_H

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace rmweld {

using P3 = std::array<double, 3>;

class WeldedLines {
public:
    explicit WeldedLines(vuq::KelBrepFactory& zFactory) : m_zFactory(zFactory) {}

    AX_ELEMENT* Vertex(const P3& p)
    {
        AX_ELEMENT*& pz = m_mVertex[p];
        if (pz == nullptr)
            pz = m_zFactory.CreateVertex(p.data(), nullptr);
        return pz;
    }
    // The edge from p to q and the direction in which a use from p to q
    // runs on it (null and 0 when the line cannot be made).
    std::pair<AX_ELEMENT*, int> Edge(const P3& p, const P3& q)
    {
        const auto it = m_mEdge.find({q, p});
        if (it != m_mEdge.end())
            return {it->second, -1};
        AX_ELEMENT*& pz = m_mEdge[{p, q}];
        if (pz == nullptr) {
            const double adCpnt[8] = {p[0], p[1], p[2], 1, q[0], q[1], q[2], 1};
            const double adKnot[4] = {0, 0, 1, 1};
            NW_CURVE* pzLine = nullptr;
            if (nwStNURB(2, 2, adCpnt, adKnot, &pzLine) != 0 || pzLine == nullptr)
                return {nullptr, 0};
            pz = m_zFactory.CreateEdge(pzLine, Vertex(p), Vertex(q), nullptr);
            nwFreNbs(&pzLine);
        }
        return {pz, 1};
    }

private:
    vuq::KelBrepFactory& m_zFactory;
    std::map<P3, AX_ELEMENT*> m_mVertex;
    std::map<std::pair<P3, P3>, AX_ELEMENT*> m_mEdge;
};

// A new volume of the body (default colour) with one empty shell; null
// when either cannot be made.
inline AX_ELEMENT* NewVolumeShell(_AX_BODY* pzBody, vuq::KelBrepFactory& zFactory)
{
    AX_MATERIAL_COLOR zColor{};
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetDefaultMaterialColor(&zColor) != 0 ||
        ax_addvol3(reinterpret_cast<AX_ELEMENT*>(pzBody), 1, 0, 1, 1, zColor, 0.0, 0.0, nullptr, &pzVolume) != 0)
        return nullptr;
    return zFactory.CreateShell(pzVolume, nullptr);
}

// The (u, v) of p on the plane o + u du + v dv, du and dv orthogonal.
inline void PlaneUv(const P3& o, const P3& du, const P3& dv, const P3& p, double* adUv)
{
    double adLen[2] = {0, 0}, adDot[2] = {0, 0};
    for (int k = 0; k < 3; ++k) {
        adLen[0] += du[k] * du[k];
        adLen[1] += dv[k] * dv[k];
        adDot[0] += (p[k] - o[k]) * du[k];
        adDot[1] += (p[k] - o[k]) * dv[k];
    }
    adUv[0] = adDot[0] / adLen[0];
    adUv[1] = adDot[1] / adLen[1];
}

// A plane face o + u du + v dv (du, dv orthogonal, outward normal du x dv)
// on welded line edges, its loops cycles of corners (the first the outer
// one), each with straight UV curves running the way their edges do, added
// to the shell. Null when a step failed.
inline AX_ELEMENT* PlanarFace(vuq::KelBrepFactory& zFactory, WeldedLines& zWeld, AX_ELEMENT* pzShell, const P3& o,
                              const P3& du, const P3& dv, const std::vector<std::vector<P3>>& vvLoop)
{
    const auto Uv = [&](const P3& p, double* adUv) { PlaneUv(o, du, dv, p, adUv); };
    const auto Attach = [](AX_ELEMENT* pzLoop, const std::vector<std::array<double, 4>>& vUv) {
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
    };
    std::vector<double> vCpnt;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            vCpnt.insert(vCpnt.end(), {o[0] + i * du[0] + j * dv[0], o[1] + i * du[1] + j * dv[1],
                                       o[2] + i * du[2] + j * dv[2], 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pzPlane = nullptr;
    if (nfStNURB(2, 2, 2, 2, vCpnt.data(), adKnot, adKnot, &pzPlane) != 0 || pzPlane == nullptr)
        return nullptr;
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
            const std::pair<AX_ELEMENT*, int> e = zWeld.Edge(p, q);
            bOk = bOk && e.first != nullptr;
            vEdge.push_back(e.first);
            vDirection.push_back(e.second);
            vBoundary.push_back(0);
            std::array<double, 4> a{};
            Uv(e.second > 0 ? p : q, a.data());
            Uv(e.second > 0 ? q : p, a.data() + 2);
            vUv.push_back(a);
        }
        if (!bOk)
            break;
        AX_ELEMENT* pzLoop = nullptr;
        if (l == 0) {
            pzFace = zFactory.CreateTrimmedFaceWithPrototype(pzPlane, static_cast<int>(vEdge.size()), vEdge.data(),
                                                             vDirection.data(), vBoundary.data(), nullptr, nullptr);
            if (pzFace == nullptr || ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
                pzLoop = nullptr;
        } else {
            pzLoop = zFactory.CreateTrimLoop(pzFace, static_cast<int>(vEdge.size()), vEdge.data(), vDirection.data(),
                                             vBoundary.data(), nullptr);
        }
        bOk = pzLoop != nullptr && Attach(pzLoop, vUv);
    }
    nfFreNbf(&pzPlane);
    if (!bOk || pzFace == nullptr || ax_addtfc(pzFace, pzShell, 1, nullptr) != 0)
        return nullptr;
    return pzFace;
}

}  // namespace rmweld

#endif
