/*
 * Both overloads refuse on their own under the same record name, and *pvAttr keeps its entries;
 * the single-face form does not forward to the set form.
 */
#include "vuq_simplify/boss_rib/removal/st_DistributeRelatedBossRibAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DistributeRelatedBossRibAttr(AX_ELEMENT*, AX_ELEMENT*, const st_ElementIdSet&, std::vector<AX_ELEMENT*>*)
{
    return AX_NOT_AVAILABLE("st_DistributeRelatedBossRibAttr");
}

int st_DistributeRelatedBossRibAttr(AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT*, std::vector<AX_ELEMENT*>*)
{
    return AX_NOT_AVAILABLE("st_DistributeRelatedBossRibAttr");
}
