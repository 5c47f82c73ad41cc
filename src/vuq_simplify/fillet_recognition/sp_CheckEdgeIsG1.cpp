// A least form until the neighbours of a fillet face are built: it refuses.
#include "vuq_simplify/fillet_recognition/sp_CheckEdgeIsG1.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckEdgeIsG1(const double /*adTol*/[3], double /*dAngleTol*/, AX_ELEMENT* /*pzFace*/, AX_ELEMENT* /*pzEdge*/,
                     int /*bNotG2*/, int* pbIsG1)
{
    if (pbIsG1 != nullptr)
        *pbIsG1 = 0;
    return AX_NOT_AVAILABLE("sp_CheckEdgeIsG1");
}
