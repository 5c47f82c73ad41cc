#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CreateRefPntOnFaceInfoFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateRefPntOnFaceInfoFace(AX_ELEMENT*, int64_t)
{
    return AX_NOT_AVAILABLE("st_CreateRefPntOnFaceInfoFace");
}
