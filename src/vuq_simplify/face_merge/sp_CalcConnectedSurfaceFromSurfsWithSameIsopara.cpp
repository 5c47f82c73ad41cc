#include "vuq_simplify/face_merge/sp_CalcConnectedSurfaceFromSurfsWithSameIsopara.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(const double*, double, NF_SURFACE*, NF_SURFACE*, int, int, double,
                                                    int, int, NF_SURFACE** ppzResult)
{
    if (ppzResult != nullptr)
        *ppzResult = nullptr;
    return AX_NOT_AVAILABLE("sp_CalcConnectedSurfaceFromSurfsWithSameIsopara");
}
