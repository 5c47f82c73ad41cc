/*
 * Passes the in-place reordering of control points to the gr_ routines, one function for each
 * direction of the move.
 */
#include "vuq_geometry/interface/query/surface/gm_TransposeNbfCpnt.h"

#include "gr_geometry/routines/intersection/gr_GetNbfGeometry.h"

int gm_TransposeNbfCpntToNew(int32_t m, int32_t n, double* adPoints)
{
    return gr_TransposeNbfCpntToNew(m, n, adPoints);
}

int gm_TransposeNbfCpntToOld(int32_t m, int32_t n, double* adPoints)
{
    return gr_TransposeNbfCpntToOld(m, n, adPoints);
}
