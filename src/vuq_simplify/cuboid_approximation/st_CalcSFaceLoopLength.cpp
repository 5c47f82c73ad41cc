/*
 * Records the refusal, then returns -1 in place of a length.
 */
#include "vuq_simplify/cuboid_approximation/st_CalcSFaceLoopLength.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

double st_CalcSFaceLoopLength(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_CalcSFaceLoopLength");
    return -1.0;
}
