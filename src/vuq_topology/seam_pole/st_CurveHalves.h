// Private helpers of edge breaking and edge replacement: the two halves of
// a split curve, owned until handed on, and the library split under given
// tolerances.
#ifndef ST_CURVE_HALVES_H
#define ST_CURVE_HALVES_H

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"

#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace st_topo {

// Two pieces of a split curve, freed on every exit.
struct Pieces {
    NW_CURVE* a = nullptr;
    NW_CURVE* b = nullptr;
    Pieces() = default;
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;
    Pieces(Pieces&& z) noexcept : a(z.a), b(z.b) { z.a = z.b = nullptr; }
    ~Pieces() { Reset(); }
    void Reset()
    {
        if (a != nullptr)
            nwFreNbs(&a);
        if (b != nullptr)
            nwFreNbs(&b);
    }
};

// A line of order 2 collapsed at the point (nCoord coordinates).
inline int CollapsedLine(const double* p, int nCoord, NW_CURVE** ppz)
{
    const double z = nCoord == 3 ? p[2] : 0.0;
    double ad[8] = {p[0], p[1], z, 1.0, p[0], p[1], z, 1.0};
    const double adKnot[4] = {0, 0, 1, 1};
    return nwStNURB2(2, 2, ad, adKnot, nCoord, 0, ppz);
}

// Splits at t under the tolerances and normalises both pieces; false when
// the library refuses (its error records cleared).
inline bool Split(const ZB_TOL& zTol, NW_CURVE* pzCurve, double t, Pieces* pz)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (nwBrkNb3(&zTol, t, pzCurve, &pz->a, &pz->b) != 0 || pz->a == nullptr || pz->b == nullptr) {
        erClearTo(nKeep);
        pz->Reset();
        return false;
    }
    return ax_NormalizeCurve(pz->a) == 0 && ax_NormalizeCurve(pz->b) == 0;
}

} // namespace st_topo

#endif
