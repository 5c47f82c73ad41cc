#include "vuq_simplify/extension_bridge/sp_HealAroundTConnectionEdges.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_HealAroundTConnectionEdges(AX_ELEMENT* pzAttr, int, int, int, int, int, int, int, int, int, int,
                                  AX_ELEMENT* const*)
{
    static const char* const acName = "sp_HealAroundTConnectionEdges";
    if (pzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
