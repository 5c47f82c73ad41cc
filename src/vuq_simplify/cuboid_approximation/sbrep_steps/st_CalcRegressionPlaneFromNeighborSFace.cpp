/*
 * Answers with the result of AX_NOT_AVAILABLE, reading no argument and leaving the output point
 * and normal unwritten.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CalcRegressionPlaneFromNeighborSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CalcRegressionPlaneFromNeighborSFace(AX_ELEMENT*, AX_ELEMENT* const[2], int, int, int, const double[3], double[3], double[3])
{
    return AX_NOT_AVAILABLE("st_CalcRegressionPlaneFromNeighborSFace");
}
