#include "vuq_cleaner/healing_driver/ax_TrimBaseSrfAll2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_TrimBaseSrfInBody(AX_ELEMENT*, int, int)
{
    return AX_NOT_AVAILABLE("st_TrimBaseSrfInBody");
}

int ax_TrimBaseSrfAll2(int, int)
{
    return AX_NOT_AVAILABLE("ax_TrimBaseSrfAll2");
}

int ax_TrimBaseSrfAll(int iMode)
{
    return ax_TrimBaseSrfAll2(iMode, 0);
}
