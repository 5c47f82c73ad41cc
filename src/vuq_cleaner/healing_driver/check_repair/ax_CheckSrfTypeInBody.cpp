/*
 * Runs the surface-type check on the trimmed surfaces of one body or of every loaded body in the
 * model. The public functions pack tolerance, mode and type mask into a record on their own stack,
 * and its address travels through the walks as an integer. The model walk calls the one-body
 * function for each body, which then walks that body's surfaces.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckSrfTypeInBody.h"

#include "vuq_cleaner/healing_driver/check_repair/ap_CheckSurfaceType.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Inverse of st_Data; the two must stay a matching pair, since the integer carries no type.
const AP_SURFACE_TYPE_CHECK* st_Params(int64_t l)
{
    return reinterpret_cast<const AP_SURFACE_TYPE_CHECK*>(l);
}

int64_t st_Data(const AP_SURFACE_TYPE_CHECK* pz)
{
    return reinterpret_cast<int64_t>(pz);
}

int st_CheckSurfaceTypeOfTSur(AX_ELEMENT* pzTSur, int64_t lParams)
{
    return ap_CheckSurfaceType(pzTSur, st_Params(lParams));
}

int st_CheckSrfTypeInBody(AX_ELEMENT* pzBody, const AP_SURFACE_TYPE_CHECK* pzParams)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_CheckSrfTypeInBody", 1, "NULL pointer");
    // Error mode 0: one failing surface is logged and the walk goes on.
    return ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceTypeOfTSur, 0,
                                             st_Data(pzParams), 0, 100);
}

int st_CheckSrfTypeOfBody(AX_ELEMENT* pzBody, int64_t lParams)
{
    return st_CheckSrfTypeInBody(pzBody, st_Params(lParams));
}

} // namespace

int ax_CheckSrfTypeInBody(AX_ELEMENT* pzBody, int iMode, int iTypeMask)
{
    AP_SURFACE_TYPE_CHECK zParams;
    zParams.tol = -1.0;
    zParams.mode = iMode;
    zParams.typeMask = iTypeMask;
    return st_CheckSrfTypeInBody(pzBody, &zParams);
}

int ax_CheckSrfTypeAllWithTol(double dTol, int iMode, int iTypeMask)
{
    // One record serves all bodies, and the callbacks see it as const, so no body can change the
    // settings for the next.
    AP_SURFACE_TYPE_CHECK zParams;
    zParams.tol = dTol;
    zParams.mode = iMode;
    zParams.typeMask = iTypeMask;
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_CheckSrfTypeOfBody, 0, st_Data(&zParams));
}

int ax_CheckSrfTypeAll(int iMode, int iTypeMask)
{
    return ax_CheckSrfTypeAllWithTol(-1.0, iMode, iTypeMask);
}

int ax_ckstal()
{
    // 127 is 1111111 in binary, so all seven low bits of the type mask are set.
    return ax_CheckSrfTypeAll(0, 127);
}
