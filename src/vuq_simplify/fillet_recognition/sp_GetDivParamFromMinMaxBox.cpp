/*
 * Refuses without writing the middle, minimum or maximum; they keep the caller's values, so the
 * code must be tested first.
 */
#include "vuq_simplify/fillet_recognition/sp_GetDivParamFromMinMaxBox.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetDivParamFromMinMaxBox(const double* /*adTol*/, AX_ELEMENT* /*pzFace*/, int /*iDirection*/,
                                double* /*pdMiddle*/, double* /*pdMin*/, double* /*pdMax*/)
{
    return AX_NOT_AVAILABLE("sp_GetDivParamFromMinMaxBox");
}
