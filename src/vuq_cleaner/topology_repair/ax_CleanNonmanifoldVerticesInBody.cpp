#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldVerticesInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CleanNonmanifoldVerticesInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_CleanNonmanifoldVerticesInBody");
}

int ax_CleanNonmanifoldVerticesAll(int iOption)
{
    return st_ForEachLoadedBodyWith<ax_CleanNonmanifoldVerticesInBody>(iOption);
}
