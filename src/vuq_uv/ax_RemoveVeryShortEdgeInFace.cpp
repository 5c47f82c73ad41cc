/*
 * Does no work on the face and returns what AX_NOT_AVAILABLE yields.
 */
#include "vuq_uv/ax_RemoveVeryShortEdgeInFace.h"

#include "vuq_geometry/st_NotAvailable.h"

int ax_RemoveVeryShortEdgeInFace(AX_ELEMENT* pzFace)
{
    return AX_NOT_AVAILABLE("ax_RemoveVeryShortEdgeInFace");
}
