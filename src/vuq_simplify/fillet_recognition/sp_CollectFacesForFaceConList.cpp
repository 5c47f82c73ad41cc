#include "vuq_simplify/fillet_recognition/sp_FaceConList.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Until the feature marks are built the con-list refuses.
int sp_CollectFacesForFaceConList(const double* /*adTol*/, double /*dAngleTol*/, SP_FACE_CON_LIST* /*pzList*/,
                                  int /*iKind*/)
{
    return AX_NOT_AVAILABLE("sp_CollectFacesForFaceConList");
}
