#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CalcWidthOfNbf(const double /*adTol*/[3], AX_ELEMENT* /*pzFace*/, int /*iDirection*/, double* pdWidth)
{
    if (pdWidth != nullptr)
        *pdWidth = 0.0;
    return AX_NOT_AVAILABLE("sp_CalcWidthOfNbf");
}
