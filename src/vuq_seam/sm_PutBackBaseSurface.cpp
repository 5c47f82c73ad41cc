/*
 * Replaces the surface first and computes the uv curves second, because they have to be made in
 * the parameters of the restored surface; code 4 therefore leaves that surface in place.
 */
#include "vuq_seam/sm_PutBackBaseSurface.h"

#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sm_PutBackBaseSurface(AX_ELEMENT* pzFace, const NF_SURFACE* pzSaved)
{
    static const char* const NAME = "sm_PutBackBaseSurface";
    if (const int iRc = ax_ReplaceFaceBaseSurface(pzFace, pzSaved); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_ReplaceFaceBaseSurface");
    // The replacement drops the uv geometry of the turned parameters.
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(NAME, 4, "ax_stfcpu");
    return 0;
}
