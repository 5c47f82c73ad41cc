#include "vuq_simplify/face_merge/sp_AreConnectableSurfacesWithSameIsopara.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_AreConnectableSurfacesWithSameIsopara(const double*, double, double, const int*, NF_SURFACE**, NF_SURFACE**,
                                             int, int* piConnect, int* piFit, int*, int*, double*)
{
    static const char* const acName = "sp_AreConnectableSurfacesWithSameIsopara";
    if (piConnect == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piConnect = 0;
    if (piFit != nullptr)
        *piFit = 0;
    return AX_NOT_AVAILABLE(acName);
}
