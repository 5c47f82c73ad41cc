/*
 * Both functions check their pointers and then refuse: a null argument gives code 1, anything else
 * ends in the not-available record under the function's own name, with the face left untouched.
 */
#include "vuq_topology/face_extension/extending_face/ax_ExtendSurfaceToShell.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ExtendSurfaceToShell(AX_ELEMENT* pzFace, int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, double, int, int,
                            int)
{
    static const char* const acName = "ax_ExtendSurfaceToShell";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}

int ax_GetExtendSurfaceLengthToUvcs(AX_ELEMENT* pzFace, int, AX_ELEMENT* const*, int, AX_ELEMENT* const*,
                                    double* pdLength)
{
    static const char* const acName = "ax_GetExtendSurfaceLengthToUvcs";
    // On code 1 *pdLength keeps its old value; past this check it becomes -1.0.
    if (pzFace == nullptr || pdLength == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdLength = -1.0;
    return AX_NOT_AVAILABLE(acName);
}
