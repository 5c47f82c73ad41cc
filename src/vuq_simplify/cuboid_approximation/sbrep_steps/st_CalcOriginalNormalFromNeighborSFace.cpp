/*
 * Answers with the result of AX_NOT_AVAILABLE, reading no argument and leaving the output normal
 * unwritten.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CalcOriginalNormalFromNeighborSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CalcOriginalNormalFromNeighborSFace(AX_ELEMENT*, const double[3], double[3])
{
    return AX_NOT_AVAILABLE("st_CalcOriginalNormalFromNeighborSFace");
}
