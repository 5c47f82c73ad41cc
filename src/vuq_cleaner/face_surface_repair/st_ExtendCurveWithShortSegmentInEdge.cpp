/*
 * Answers with the macro's refusal; the unnamed edge pointer is never read.
 */
#include "vuq_cleaner/face_surface_repair/st_ExtendCurveWithShortSegmentInEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ExtendCurveWithShortSegmentInEdge(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_ExtendCurveWithShortSegmentInEdge");
}
