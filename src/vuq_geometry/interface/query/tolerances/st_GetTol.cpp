/*
 * Reads up to four tolerances of the current model into the caller's slots, in the order 0, 3, 11
 * and UV. A null slot makes no accessor call and so cannot fail. The first failure ends the
 * reading: slots filled before it keep their values, and later ones stay untouched.
 */
#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_GetTol(double* pdTol0, double* pdTol3, double* pdTol11, double* pdUvTol)
{
    static const char* const acName = "st_GetTol";
    const struct {
        double* pd;
        int iIndex;
    } azModel[] = {{pdTol0, 0}, {pdTol3, 3}, {pdTol11, 11}};
    for (const auto& z : azModel)
        if (z.pd != nullptr)
            if (const int iRc = ax_GetTolByIndex(z.iIndex, z.pd))
                return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (pdUvTol != nullptr)
        if (const int iRc = ax_GetModelUVTolerance(ax_GetModel(), 0, pdUvTol))
            return ax_Fail(acName, iRc, "ax_GetModelUVTolerance");
    return 0;
}
