/*
 * Refuses every call at once, leaving the face and its edges untouched.
 */
#include "vuq_topology/ax_RemoveVeryShortEdgeInFace.h"

#include "vuq_geometry/st_NotAvailable.h"

int ax_RemoveVeryShortEdgeInFace(AX_ELEMENT* pzFace)
{
    return AX_NOT_AVAILABLE("ax_RemoveVeryShortEdgeInFace");
}
