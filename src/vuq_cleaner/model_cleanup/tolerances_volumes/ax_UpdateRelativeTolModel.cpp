/*
 * Scales tolerances with the size of a body or of the whole model. ax_UpdateRelativeTolInBody
 * measures one body, while ax_UpdateRelativeTolModel walks the loaded bodies and keeps the largest
 * size. Both pass the size, already multiplied by the scale, to st_SetRelativeTol.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateRelativeTolModel.h"

#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_SetRelativeTol.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// Error mode of the walk: a body that fails is logged and the walk goes on.
constexpr int ST_WALK_GO_ON = 0;

// An unreadable scale is reported as -1.0 and not as an error; that value goes on to
// st_GetBodyMinMax.
double st_Scale()
{
    double dScale = 0.0;
    return ax_GetRelativeTolScale(ax_GetModel(), &dScale) == 0 ? dScale : -1.0;
}

int st_CheckBody(AX_ELEMENT* pzBody, int64_t lMax)
{
    double dSize = 0.0;
    if (st_GetBodyMinMax(pzBody, st_Scale(), &dSize) != 0)
        return ax_Fail("st_CheckBody", 11, "st_GetBodyMinMax");
    // lMax carries the address of the caller's dMax, so the walk must finish before that variable
    // goes out of scope. A body that fails has returned before this point and leaves the maximum
    // as it was.
    double* pdMax = reinterpret_cast<double*>(lMax);
    *pdMax = std::max(*pdMax, dSize);
    return 0;
}

}  // namespace

int ax_UpdateRelativeTolInBody(AX_ELEMENT* pzBody)
{
    static const char* const NAME = "ax_UpdateRelativeTolInBody";
    if (pzBody == nullptr)
        return ax_Fail(NAME, 2, "NULL body");
    double dSize = 0.0;
    if (st_GetBodyMinMax(pzBody, st_Scale(), &dSize) != 0)
        return ax_Fail(NAME, 2, "st_GetBodyMinMax");
    if (st_SetRelativeTol(dSize) != 0)
        return ax_Fail(NAME, 3, "st_SetRelativeTol");
    return 0;
}

int ax_UpdateRelativeTolModel()
{
    static const char* const NAME = "ax_UpdateRelativeTolModel";
    // Without a measured body this stays 0.0, and st_SetRelativeTol is still called with it.
    double dMax = 0.0;
    if (ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_CheckBody, ST_WALK_GO_ON,
                                             reinterpret_cast<int64_t>(&dMax)) != 0)
        return ax_Fail(NAME, 2, "ax_DoForAllLoadedBodyInModelWithData");
    if (st_SetRelativeTol(dMax) != 0)
        return ax_Fail(NAME, 3, "st_SetRelativeTol");
    return 0;
}
