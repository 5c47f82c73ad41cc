/*
 * Decides whether the boundary flags of up to four uv-curves fit together. Each flag's last digit
 * names a side from 1 to 4, and no side may be named twice. Flags with more than that digit are
 * then tested against the geometry by st_IsUvcOffBoundarySide. The flags themselves are only read.
 */
#include "vuq_heal/primitives/surface_kind_healing/st_CheckBndFlagsOfUvcs.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"

#include <algorithm>

int st_IsUvcOffBoundarySide(AX_ELEMENT* pzUvc, int iSide, int* pbOff)
{
    if (pbOff == nullptr)
        return 1;
    *pbOff = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return 2;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return 11;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return 12;
    NW_CURVE* pzSide = nullptr;
    int bDegenerate = 0;
    const int iSideCurve = hl_SideCurveOfBndFlag(iSide);
    if (iSideCurve == 0 || ac_GetNbfBndCrv(pzSurface, iSideCurve, &pzSide, &bDegenerate) != 0 || pzSide == nullptr)
        return 13;
    // A side collapsed to a point cannot carry the edge, so the curve counts as off without any
    // measuring.
    if (bDegenerate != 0) {
        *pbOff = 1;
        return 0;
    }
    // The edge may run either way along the side.
    na::CurveHolder zReversed;
    double dStart = 0.0, dEnd = 0.0, dRevStart = 0.0, dRevEnd = 0.0;
    if (gm_CalcTerminalMovement(pz3D, pzSide, &dStart, &dEnd) != 0 || nwRevNbs(pzSide, zReversed.Out()) != 0 ||
        gm_CalcTerminalMovement(pz3D, zReversed.Get(), &dRevStart, &dRevEnd) != 0)
        return 21;
    // Each direction is judged by its worse end and the better direction wins: ends of 0.5 and 0.4
    // forward but 0.001 and 0.002 reversed give 0.002, compared with adTol[2].
    const double dMove = std::min(std::max(dStart, dEnd), std::max(dRevStart, dRevEnd));
    *pbOff = dMove > adTol[2] ? 1 : 0;
    return 0;
}

int st_CheckBndFlagsOfUvcs(int nUvc, AX_ELEMENT* const* apzUvc, int* pbInconsistent)
{
    if (pbInconsistent == nullptr || nUvc < 0 || nUvc > 4 || (nUvc > 0 && apzUvc == nullptr))
        return 1;
    *pbInconsistent = 0;
    int aiFlag[4] = {0, 0, 0, 0};
    // Indexed by the side number itself, so entry 0 stays unused.
    bool abUsed[5] = {false, false, false, false, false};
    for (int i = 0; i < nUvc; ++i) {
        if (ax_GetUvcBndFlag(apzUvc[i], &aiFlag[i]) != 0)
            return 2;
        // Flag 13 names side 3; 10 gives 0 and is rejected with 3.
        const int iSide = aiFlag[i] % 10;
        if (iSide < 1 || iSide > 4)
            return 3;
        // Flags 2 and 12 both name side 2, which is an inconsistent set and not an error, so the
        // return code stays 0.
        if (abUsed[iSide]) {
            *pbInconsistent = 1;
            return 0;
        }
        abUsed[iSide] = true;
    }
    for (int i = 0; i < nUvc; ++i) {
        const int iSide = aiFlag[i] % 10;
        // A plain flag from 1 to 4 is accepted without a geometric test.
        if (aiFlag[i] == iSide)
            continue;
        int bOff = 0;
        if (st_IsUvcOffBoundarySide(apzUvc[i], iSide, &bOff) != 0)
            return 4;
        if (bOff != 0) {
            *pbInconsistent = 1;
            return 0;
        }
    }
    return 0;
}
