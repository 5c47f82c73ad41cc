#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateRelativeTolModel.h"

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

// The body's box diagonal times dScale; a body with nothing to measure has
// size 0. 0; 1 the zero tolerance; 2 too small a scale; 3 the box.
int st_GetBodyMinMax(AX_ELEMENT* pzBody, double dScale, double* pdSize)
{
    static const char* const NAME = "st_GetBodyMinMax";
    double dZero = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dZero) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelTolerance");
    if (dScale < dZero)
        return ax_Fail(NAME, 2, "Too small scale");
    double aadBox[2][3] = {};
    const int iRc = ax_GetBodyMinMaxBox(static_cast<_AX_BODY*>(pzBody), aadBox);
    if (iRc > 0)
        return ax_Fail(NAME, 3, "ax_GetBodyMinMaxBox");
    if (iRc < 0) {
        *pdSize = 0.0;
        return 0;
    }
    const double dx = aadBox[1][0] - aadBox[0][0];
    const double dy = aadBox[1][1] - aadBox[0][1];
    const double dz = aadBox[1][2] - aadBox[0][2];
    *pdSize = std::sqrt(dx * dx + dy * dy + dz * dz) * dScale;
    return 0;
}

// 0; 3 a tolerance cannot be read; 10 and 11 model tolerances 6 and 5
// cannot be written.
int st_SetRelativeTol(double dRelative)
{
    static const char* const NAME = "st_SetRelativeTol";
    _AX_MODEL* pzModel = ax_GetModel();
    double dMaxEdge = 0.0;
    double dMaxFace = 0.0;
    double dPoint = 0.0;
    if (ax_GetRelativeMergeTolMaxEdge(pzModel, &dMaxEdge) != 0 ||
        ax_GetRelativeMergeTolMaxFace(pzModel, &dMaxFace) != 0 || ax_GetModelTolerance(pzModel, 0, &dPoint) != 0)
        return ax_Fail(NAME, 3, "reading the tolerances");
    double dShortEdge = dPoint;
    double dSmallFace = dPoint;
    if (dRelative >= dPoint) {
        dShortEdge = std::min(dRelative, dMaxEdge);
        dSmallFace = std::min(dRelative, dMaxFace);
    }
    switch (ax_GetSwitch(AX_SW_CHECK_RELATIVE_TOL, nullptr)) {
    case 1:
        ax_SetTol4MergingSmallFace(pzModel, dSmallFace);
        ax_SetTol4ConnectingShortEdge(pzModel, dShortEdge);
        break;
    case 2:
        if (ax_SetModelTolerance(pzModel, 6, dSmallFace) != 0)
            return ax_Fail(NAME, 10, "ax_SetModelTolerance");
        if (ax_SetModelTolerance(pzModel, 5, dShortEdge) != 0)
            return ax_Fail(NAME, 11, "ax_SetModelTolerance");
        break;
    default:
        break;
    }
    return 0;
}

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
    double dMax = 0.0;
    if (ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_CheckBody, ST_WALK_GO_ON,
                                             reinterpret_cast<int64_t>(&dMax)) != 0)
        return ax_Fail(NAME, 2, "ax_DoForAllLoadedBodyInModelWithData");
    if (st_SetRelativeTol(dMax) != 0)
        return ax_Fail(NAME, 3, "st_SetRelativeTol");
    return 0;
}
