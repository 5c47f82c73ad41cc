/*
 * Measures a body by its bounding box and derives two tolerances from a relative size. The two
 * functions do not call each other; both work on the model that ax_GetModel returns, so that model
 * has to be the intended one before either is called.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_SetRelativeTol.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

int st_GetBodyMinMax(AX_ELEMENT* pzBody, double dScale, double* pdSize)
{
    static const char* const NAME = "st_GetBodyMinMax";
    double dZero = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dZero) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelTolerance");
    // This also refuses a negative scale, so the size cannot come out below zero.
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
    // Row 1 of the box less row 0 gives the side lengths: sides 3, 4 and 12 have the diagonal 13,
    // and dScale 0.001 makes that 0.013.
    const double dx = aadBox[1][0] - aadBox[0][0];
    const double dy = aadBox[1][1] - aadBox[0][1];
    const double dz = aadBox[1][2] - aadBox[0][2];
    *pdSize = std::sqrt(dx * dx + dy * dy + dz * dz) * dScale;
    return 0;
}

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
    // With point tolerance 0.001 and maxima 0.01 for edges and 0.02 for faces, a relative size of
    // 0.015 gives 0.01 and 0.015, and one of 0.0005 gives 0.001 for both.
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
        // Tolerance 6 is already written here, so code 11 leaves it changed.
        if (ax_SetModelTolerance(pzModel, 5, dShortEdge) != 0)
            return ax_Fail(NAME, 11, "ax_SetModelTolerance");
        break;
    default:
        break;
    }
    return 0;
}
