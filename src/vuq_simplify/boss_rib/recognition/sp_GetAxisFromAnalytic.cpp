/*
 * Reads the origin and axes of a surface's analytic form by dispatching on its type number to the
 * matching ac_ reader. The type and the form record are fetched separately and the record is then
 * cast to the structure the type stands for, so the two must agree. The answers -1 and -2 are
 * ordinary results that return before any output is written, while a failing reader ends in 99
 * through the guard.
 */
#include "vuq_simplify/boss_rib/recognition/sp_GetAxisFromAnalytic.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"

int sp_GetAxisFromAnalytic(NF_SURFACE* pzNbf, double adOrigin[3], double adAxis1[3], double adAxis2[3],
                           double adAxis3[3])
{
    static const char* const acName = "sp_GetAxisFromAnalytic";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzNbf != nullptr);
        int iType = 0;
        KXU_CALL(acName, "ac_GetNbfType", ac_GetNbfType(pzNbf, &iType));
        void* pForm = nullptr;
        const int iRc = ac_GetNbfAnalytic(pzNbf, &pForm);
        // Tested ahead of KXU_CALL because a surface without a form record is an answer here;
        // handed to KXU_CALL, the -1 would count as a failure.
        if (iRc == -1 || (iRc == 0 && pForm == nullptr))
            return -1;
        KXU_CALL(acName, "ac_GetNbfAnalytic", iRc);
        if (iType < 2 || iType > 6)
            return -2;
        // The record's frame is handed out as it stands.
        switch (iType) {
        case 2:
            KXU_CALL(acName, "ac_GetCylinderAll",
                     ac_GetCylinderAll(static_cast<const NF_CYLINDER*>(pForm), adOrigin, adAxis1, adAxis2, adAxis3,
                                       nullptr, nullptr, nullptr, nullptr, nullptr));
            break;
        case 3:
            KXU_CALL(acName, "ac_GetConeAll",
                     ac_GetConeAll(static_cast<const NF_CONE*>(pForm), adOrigin, adAxis1, adAxis2, adAxis3, nullptr,
                                   nullptr, nullptr, nullptr, nullptr));
            break;
        case 4:
            KXU_CALL(acName, "ac_GetSphereAll",
                     ac_GetSphereAll(static_cast<const NF_SPHERE*>(pForm), adOrigin, adAxis1, adAxis2, adAxis3,
                                     nullptr, nullptr, nullptr, nullptr, nullptr));
            break;
        case 5:
            KXU_CALL(acName, "ac_GetTorusAll",
                     ac_GetTorusAll(static_cast<const NF_TORUS*>(pForm), adOrigin, adAxis1, adAxis2, adAxis3,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
            break;
        // Only type 6 gets here, since the range check above lets through 2 to 6. Widening that
        // range without adding a case would cast the new form to NF_REVOLUTION.
        default:
            KXU_CALL(acName, "ac_GetRevolutionAll",
                     ac_GetRevolutionAll(static_cast<const NF_REVOLUTION*>(pForm), adOrigin, adAxis1, adAxis2,
                                         adAxis3, nullptr, nullptr, nullptr, nullptr, nullptr));
            break;
        }
        return 0;
    });
}
