#include "vuq_topology/st_ModifyConeCylinderHeight.h"

#include "vuq_geometry/st_NotAvailable.h"

int st_ModifyConeCylinderHeight(const double adTol[3], AX_ELEMENT* pzTSur, int iOption)
{
    return AX_NOT_AVAILABLE("st_ModifyConeCylinderHeight");
}
