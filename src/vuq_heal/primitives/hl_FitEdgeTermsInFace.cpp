/*
 * Refuses every call with a log record; the face is not read.
 */
#include "vuq_heal/primitives/hl_FitEdgeTermsInFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_FitEdgeTermsInFace(AX_ELEMENT* pzFace)
{
    (void)pzFace;
    return AX_NOT_AVAILABLE("hl_FitEdgeTermsInFace");
}
