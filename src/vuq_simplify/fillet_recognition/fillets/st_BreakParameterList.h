// The break parameters of one fillet face along its running direction.
#ifndef ST_BREAK_PARAMETER_LIST_H
#define ST_BREAK_PARAMETER_LIST_H

#include <algorithm>
#include <cmath>
#include <vector>

// Vertex values come once each (a vertex reached from two blocks gives one
// value); crease values are kept only when they lie farther than
// dParamTol from every value already taken: a crease next to a vertex would
// leave a sliver face between the two breaks.
class st_BreakParameterList {
public:
    void AddVertexValue(double d)
    {
        if (std::find(m_vdVertex.begin(), m_vdVertex.end(), d) == m_vdVertex.end())
            m_vdVertex.push_back(d);
    }
    void AddCreaseValue(double d) { m_vdCrease.push_back(d); }

    // Ascending.
    std::vector<double> Values(double dParamTol) const
    {
        std::vector<double> vd = m_vdVertex;
        for (double dCrease : m_vdCrease) {
            const bool bNear = std::any_of(vd.begin(), vd.end(),
                                           [&](double d) { return std::fabs(d - dCrease) <= dParamTol; });
            if (!bNear)
                vd.push_back(dCrease);
        }
        std::sort(vd.begin(), vd.end());
        return vd;
    }

private:
    std::vector<double> m_vdVertex;
    std::vector<double> m_vdCrease;
};

#endif
