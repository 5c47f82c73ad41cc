/*
 * Takes the least positive length already stored on the bodies and stores it on the model. No
 * curve is measured here, so the bodies' own values have to be up to date before the call.
 */
#include "vuq_cleaner/healing_driver/short_edges/ax_UpdateModelShortestCrvLength.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

constexpr double ST_NO_CURVE = 1e16;

int st_TakeBodyShortest(AX_ELEMENT* pzBody, int64_t lMin)
{
    double* pdMin = reinterpret_cast<double*>(lMin);
    double d = -1.0;
    const int iRc = ax_GetBodyShortestCurve(reinterpret_cast<_AX_BODY*>(pzBody), &d);
    if (iRc > 0)
        return ax_Fail("ax_UpdateModelShortestCrvLength", iRc, "ax_GetBodyShortestCurve");
    if (iRc == 0 && d > 0.0 && d < *pdMin)
        *pdMin = d;
    return 0;
}

} // namespace

int ax_UpdateModelShortestCrvLength()
{
    static const char* const acName = "ax_UpdateModelShortestCrvLength";
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(acName, 1, "NULL model");
    // The reset comes before the walk so that an older, smaller length cannot survive; when no
    // body has a length below 1e16, the model keeps 1e16.
    ax_SetModelShortestCurve(pzModel, ST_NO_CURVE);
    double dMin = ST_NO_CURVE;
    if (ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_BODY, st_TakeBodyShortest, 0,
                            reinterpret_cast<int64_t>(&dMin)) != 0)
        return ax_Fail(acName, 11, "ax_DoForAll");
    if (dMin < ST_NO_CURVE && ax_SetModelShortestCurve(pzModel, dMin) != 0)
        return ax_Fail(acName, 12, "ax_SetModelShortestCurve");
    return 0;
}
