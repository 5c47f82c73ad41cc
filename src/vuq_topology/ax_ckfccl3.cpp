/*
 * Refuses every call at once; *piClosedU and *piClosedV are not written.
 */
#include "vuq_topology/ax_ckfccl3.h"

#include "vuq_geometry/st_NotAvailable.h"

int ax_ckfccl3(AX_ELEMENT* pzFace, int iOption, int* piClosedU, int* piClosedV)
{
    return AX_NOT_AVAILABLE("ax_ckfccl3");
}
