#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgeInMultiFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FillFreeEdgeInMultiFaces(const double*, AX_ELEMENT**, int, AX_INT_TRY_POS*, int, int, int, double*, int, int,
                                int, AX_ELEMENT*, const FillTimeLimit*, int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    if (pnRemain != nullptr)
        *pnRemain = 0;
    if (ppzRemain != nullptr)
        *ppzRemain = nullptr;
    return AX_NOT_AVAILABLE("ax_FillFreeEdgeInMultiFaces");
}
