#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

int sp_GetRelatedBossAttr(AX_ELEMENT* pzElm, int* pnBossAttr, AX_ELEMENT*** papzBossAttr)
{
    return KXU_GUARD_RC("sp_GetRelatedBossAttr", 99, [&] {
        AX_CHECK(pnBossAttr);
        *pnBossAttr = 0;
        if (papzBossAttr != nullptr)
            *papzBossAttr = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetElmRelatedAttribute(pzElm, AX_SP_BOSS, &n, &apz) != 0) {
            void* pv = apz;
            ax_free(&pv);
            AX_RAISE("ax_GetElmRelatedAttribute");
        }
        // Repeats go, the first occurrence of each keeping its place; the
        // array keeps its allocation.
        int nKept = 0;
        for (int i = 0; i < n; ++i)
            if (std::find(apz, apz + nKept, apz[i]) == apz + nKept)
                apz[nKept++] = apz[i];
        *pnBossAttr = nKept;
        if (papzBossAttr != nullptr && nKept > 0) {
            *papzBossAttr = apz;
        } else {
            void* pv = apz;
            ax_free(&pv);
        }
        return 0;
    });
}

int sp_GetAllBossAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return ax_GetAllAttributeTypeOwner(pzBody, AX_SP_BOSS, pnAttr, papzAttr);
}
