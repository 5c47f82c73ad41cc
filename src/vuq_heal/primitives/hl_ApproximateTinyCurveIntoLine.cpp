/*
 * Reads neither argument; a call ends in the logged refusal, whatever edge it gets.
 */
#include "vuq_heal/primitives/hl_ApproximateTinyCurveIntoLine.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_ApproximateTinyCurveIntoLine(const double adTol[3], AX_ELEMENT* pzEdge)
{
    (void)adTol;
    (void)pzEdge;
    return AX_NOT_AVAILABLE("hl_ApproximateTinyCurveIntoLine");
}
