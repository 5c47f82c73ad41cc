/*
 * Clears the answer, then refuses; the fillet face and the uv curve are not examined.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckConnectionOfThisUvc.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckConnectionOfThisUvc(const double /*adTol*/[3], AX_ELEMENT* /*pzFilletFace*/, AX_ELEMENT* /*pzUvc*/, int* pbConnected)
{
    // A null result pointer is accepted.
    if (pbConnected != nullptr)
        *pbConnected = 0;
    return AX_NOT_AVAILABLE("sp_CheckConnectionOfThisUvc");
}
