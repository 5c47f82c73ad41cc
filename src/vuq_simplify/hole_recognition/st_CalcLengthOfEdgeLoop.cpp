#include "vuq_simplify/hole_recognition/st_CalcLengthOfEdgeLoop.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: both forms refuse, so that no length is taken for
// measured.
int st_CalcLengthOfEdgeLoop(int, AX_ELEMENT* const*, double* pdLoopLength)
{
    if (pdLoopLength != nullptr)
        *pdLoopLength = 0;
    return AX_NOT_AVAILABLE("st_CalcLengthOfEdgeLoop");
}

int st_CalcLengthOfEdgeLoop(int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, double* pdLoopLength)
{
    if (pdLoopLength != nullptr)
        *pdLoopLength = 0;
    return AX_NOT_AVAILABLE("st_CalcLengthOfEdgeLoop");
}
