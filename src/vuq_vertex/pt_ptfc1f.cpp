/*
 * Projects a start point onto the surface in a table that must hold exactly one row. The
 * projection iterates from a (u, v) guess, which is the row's own or, with bRecalc 1, one that
 * ax_stptos finds from the start point. A failure is logged under its code and returned.
 */
#include "vuq_vertex/pt_ptfc1f.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/zb/er_stack.h"

int pt_ptfc1f(const PT_FACE_TABLE* pzTable, const double adStart[3], int bRecalc, double adPoint[3])
{
    static const char* const acName = "pt_ptfc1f";
    auto fail = [](int iCode, const char* acText) {
        erPush(acName, static_cast<uint32_t>(iCode), acText);
        return iCode;
    };
    if (pzTable == nullptr || adStart == nullptr || adPoint == nullptr)
        return fail(1, "/pt_ptfs1d/  no input face table ?");
    if (bRecalc < 0 || bRecalc > 1)
        return fail(5, "/pt_ptfs1d/  recalf is out of range.");
    if (pzTable->n != 1)
        return fail(2, "/pt_ptfs1d/  unexpected no. of faces.");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetSurfGeometryPtr(pzTable->azRow[0].pzSurface, &pzSurface) != 0 || pzSurface == nullptr)
        return fail(3, "/pt_ptfs1d/  can not get AXlib surf pointer.");
    // A failed preparation is logged as a warning only, and the projection is still tried.
    if (const int iRc = ac_PrepareNbfPolynomial(pzSurface))
        ax_Warn(acName, iRc, "ac_PrepareNbfPolynomial");
    double u = pzTable->azRow[0].u, v = pzTable->azRow[0].v;
    if (bRecalc == 1 && ax_stptos(pzSurface, adStart, nullptr, &u, &v, nullptr) != 0)
        return fail(6, "/pt_ptfs1d/  err in ax_stptos()");
    // The foot goes to a local first, so a failed projection leaves adPoint as it was.
    double adFoot[3];
    if (gm_SfPrp1(pzSurface, adStart, u, v, adFoot, nullptr, nullptr, nullptr, nullptr) != 0)
        return fail(4, "/pt_ptfs1d/  err in nf_sfprp1()");
    for (int k = 0; k < 3; ++k)
        adPoint[k] = adFoot[k];
    return 0;
}
