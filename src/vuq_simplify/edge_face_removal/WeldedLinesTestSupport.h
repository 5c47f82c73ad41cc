// The vertices and straight edges of a body built by the B-rep factory,
// each made once: a point met again gives the same vertex, a segment met
// again (either way round) the same edge. Shared by the face-removal
// fixtures and the benchmark (no test framework needed).
#ifndef WELDED_LINES_TEST_SUPPORT_H
#define WELDED_LINES_TEST_SUPPORT_H

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_element/factory/KelBrepFactory.h"

#include <array>
#include <map>
#include <utility>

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

}  // namespace rmweld

#endif
