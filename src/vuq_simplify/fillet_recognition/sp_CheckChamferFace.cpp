/*
 * Refuses without testing the face against the width, angle or length limits.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckChamferFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckChamferFace(AX_ELEMENT* /*pzFace*/, int /*iOption*/, const double /*adWidthLimit*/[2],
                        const double /*adAngleLimit*/[3], const double /*adLengthLimit*/[3], int /*iDirection*/,
                        int* /*piResult*/)
{
    // *piResult is not written, so it means nothing after this return code.
    return AX_NOT_AVAILABLE("sp_CheckChamferFace");
}
