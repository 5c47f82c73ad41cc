#include "vuq_element/element_ops/properties/ax_CalculateFaceArea.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CalculateFaceArea(AX_ELEMENT* pzFace, double dMesh1, double dMesh2, double* pdArea)
{
    (void)pzFace;
    (void)dMesh1;
    (void)dMesh2;
    (void)pdArea;
    return AX_NOT_AVAILABLE("ax_CalculateFaceArea");
}
