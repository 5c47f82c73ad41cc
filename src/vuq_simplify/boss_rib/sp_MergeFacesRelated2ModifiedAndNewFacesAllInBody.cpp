#include "vuq_simplify/boss_rib/sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody(_AX_BODY*, const SpModifiedFaceSet&, int32_t, int)
{
    return AX_NOT_AVAILABLE("sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody");
}
