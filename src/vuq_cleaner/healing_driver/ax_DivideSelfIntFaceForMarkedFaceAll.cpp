/*
 * Both forms refuse without looking for marks, so the result is the same whether or not any face
 * is marked.
 */
#include "vuq_cleaner/healing_driver/ax_DivideSelfIntFaceForMarkedFaceAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideSelfIntFaceForMarkedFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideSelfIntFaceForMarkedFaceInBody");
}

int ax_DivideSelfIntFaceForMarkedFaceAll()
{
    return AX_NOT_AVAILABLE("ax_DivideSelfIntFaceForMarkedFaceAll");
}
