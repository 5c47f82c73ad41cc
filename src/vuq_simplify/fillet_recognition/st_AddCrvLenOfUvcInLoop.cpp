/*
 * Refuses the call with the not-available code; the sums keep their earlier values.
 */
#include "vuq_simplify/fillet_recognition/st_AddCrvLenOfUvcInLoop.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AddCrvLenOfUvcInLoop(AX_ELEMENT* /*pzLoop*/, ST_UVC_LENGTH_SUMS* /*pzSums*/)
{
    return AX_NOT_AVAILABLE("st_AddCrvLenOfUvcInLoop");
}
