#include "vuq_cleaner/face_surface_repair/ax_TrimRevSrfWithProfileCrossAxisAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_TrimRevSrfWithProfileCrossAxisInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("ax_TrimRevSrfWithProfileCrossAxisInBody");
}

int ax_TrimRevSrfWithProfileCrossAxisAll(int bRevolution, int bTorus)
{
    return st_ForEachLoadedBodyWith<ax_TrimRevSrfWithProfileCrossAxisInBody>(bRevolution, bTorus);
}
