/*
 * Moves no link: the three arguments stay unread and each call is refused.
 */
#include "vuq_simplify/fillet_removal/st_ReplaceAdjSrfLink2Uvc.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ReplaceAdjSrfLink2Uvc(AX_ELEMENT* /*pzAdjSrf*/, AX_ELEMENT* /*pzFromUvc*/, AX_ELEMENT* /*pzToUvc*/)
{
    return AX_NOT_AVAILABLE("st_ReplaceAdjSrfLink2Uvc");
}
