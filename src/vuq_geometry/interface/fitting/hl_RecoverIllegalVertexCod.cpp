/*
 * Sets the changed flag to 0, when one is given, and refuses as not available.
 */
#include "vuq_geometry/interface/fitting/hl_RecoverIllegalVertexCod.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_RecoverIllegalVertexCod(AX_ELEMENT* pzVertex, int* piChanged)
{
    if (piChanged != nullptr)
        *piChanged = 0;
    return AX_NOT_AVAILABLE("hl_RecoverIllegalVertexCod");
}
