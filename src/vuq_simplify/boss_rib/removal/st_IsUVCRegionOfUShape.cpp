#include "vuq_simplify/boss_rib/removal/st_IsUVCRegionOfUShape.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"

#include "mox_utility/base/KxuGuard.h"

bool st_IsUVCRegionOfUShape(int nUvc, AX_ELEMENT* const* apzUvc)
{
    return KXU_GUARD("st_IsUVCRegionOfUShape", [&]() -> bool {
        if (nUvc < 1)
            return false;
        AX_CHECK(apzUvc != nullptr);
        double adStart[3] = {0.0, 0.0, 0.0};
        if (ax_GetUvcInfoInLoop2(apzUvc[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, adStart, nullptr) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop2");
        for (int i = 0; i < nUvc; ++i) {
            double adEnd[3] = {0.0, 0.0, 0.0};
            if (ax_GetUvcInfoInLoop2(apzUvc[i], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, adEnd) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop2");
            if (adStart[0] * adEnd[0] + adStart[1] * adEnd[1] + adStart[2] * adEnd[2] < 0.0)
                return true;
        }
        return false;
    });
}
