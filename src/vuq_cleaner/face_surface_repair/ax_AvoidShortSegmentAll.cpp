#include "vuq_cleaner/face_surface_repair/ax_AvoidShortSegmentAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidShortSegmentInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AvoidShortSegmentInBody");
}

int ax_AvoidShortSegmentAll()
{
    return ax_DoForAllLoadedBodyInModelByTable(ax_GetModel(), ax_AvoidShortSegmentInBody, AX_WALK_GO_ON);
}
