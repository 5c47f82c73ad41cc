#include "vuq_simplify/fillet_recognition/sp_CollectFacesForFaceConList.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CollectFacesForFaceConList(const double* /*adTol*/, double /*dAngleTol*/, QVector* /*pzList*/, int /*iKind*/)
{
    return AX_NOT_AVAILABLE("sp_CollectFacesForFaceConList");
}
