#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CreateRefPntOnFaceInfoAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CreateRefPntOnFaceInfoInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_CreateRefPntOnFaceInfoInBody");
}

int ax_CreateRefPntOnFaceInfoAll(int)
{
    return AX_NOT_AVAILABLE("ax_CreateRefPntOnFaceInfoAll");
}
