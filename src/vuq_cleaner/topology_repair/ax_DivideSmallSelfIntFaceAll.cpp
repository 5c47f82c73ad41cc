#include "vuq_cleaner/topology_repair/ax_DivideSmallSelfIntFaceAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideSmallSelfIntFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideSmallSelfIntFaceInBody");
}

int ax_DivideSmallSelfIntFaceAll()
{
    return st_ForEachLoadedBody(ax_DivideSmallSelfIntFaceInBody);
}
