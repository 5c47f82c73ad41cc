/*
 * Refuses every call at once; *plMaxVertexId keeps the value the caller gave it.
 */
#include "vuq_topology/ax_CompleteUvcConnectionInFace2.h"

#include "vuq_geometry/st_NotAvailable.h"

int ax_CompleteUvcConnectionInFace2(AX_ELEMENT* pzFace, long* plMaxVertexId)
{
    return AX_NOT_AVAILABLE("ax_CompleteUvcConnectionInFace2");
}
