/*
 * Tests the surface's two pole flags and, whatever they say, does no work on the edges.
 */
#include "vuq_topology/BreakEdgePassingThroughPole.h"

#include "vuq_access/ax_GetTSurData.h"
#include "vuq_geometry/st_NotAvailable.h"

#include "nurbs/ac/ac_surface.h"

int BreakEdgePassingThroughPole(AX_ELEMENT* pzTSur, double dTol1, double dTol2, int iMode)
{
    static const char* const NAME = "BreakEdgePassingThroughPole";
    NF_SURFACE* pzSurface = nullptr;
    // Both start at -1, so a flag left unset is not mistaken for 0, which means no pole.
    int iU = -1, iV = -1;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        ac_GetNbfPoleFlags(pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 1, "ax_GetTSurGeometryPtr");
    if (iU == 0 && iV == 0)
        return 0;
    return AX_NOT_AVAILABLE(NAME);
}
