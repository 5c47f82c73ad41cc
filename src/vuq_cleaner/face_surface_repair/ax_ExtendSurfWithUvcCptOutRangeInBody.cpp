#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvcCptOutRangeInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ExtendSurfWithUvcCptOutRangeInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ExtendSurfWithUvcCptOutRangeInBody");
}

int ax_ExtendSurfWithUvcCptOutRangeAll(int bCreateUvc)
{
    return st_ForEachLoadedBodyWith<ax_ExtendSurfWithUvcCptOutRangeInBody>(bCreateUvc);
}

int ax_ModifyUvcIntoEffectiveRangeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_ModifyUvcIntoEffectiveRangeInBody");
}

int ax_ModifyUvcIntoEffectiveRangeAll()
{
    return st_ForEachLoadedBody(ax_ModifyUvcIntoEffectiveRangeInBody);
}
