/*
 * Records edges whose curve is straight within a tolerance yet has a degree above the limit.
 * Straightness is measured on the geometry with a line tolerance that is kept in a file-level
 * variable, shared by all checks and changed through the setter. The body entry point walks the
 * edges and hands the address of the limit to a callback, which calls the single-edge check.
 */
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"

namespace {

enum : int { ST_VERY_SHORT_CURVE = 5 };

// Starts at 0.001 and holds for later checks until the setter replaces it; the setter has no lock,
// so set it before a walk begins.
double s_dLineTolerance = 0.001;

int st_CheckCurveLinearHighDegree(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_CheckCurveLinearHighDegree";
    const int32_t* pi = reinterpret_cast<const int32_t*>(lData);
    if (pi == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckCurveLinearHighDegree(pzEdge, *pi, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckCurveLinearHighDegree", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

double ck_GetLineToleranceOfCurveLinearHighDegree()
{
    return s_dLineTolerance;
}

int ck_SetLineToleranceOfCurveLinearHighDegree(double dTolerance)
{
    // Written as a negated comparison so that NaN is refused along with negative values; zero is
    // accepted.
    if (!(dTolerance >= 0.0))
        return ax_Fail("ck_SetLineToleranceOfCurveLinearHighDegree", 1, "invalid line tolerance");
    s_dLineTolerance = dTolerance;
    return 0;
}

int ck_CheckCurveLinearHighDegree(AX_ELEMENT* pzEdge, int iMaxDegree, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveLinearHighDegree";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_LINEAR_HIGH_DEGREE, 0, &iMust) != 0)
        return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    // A tolerance failure is pushed but does not stop the test, which goes on with adTol and hands
    // this code back at the end.
    const int iTolRc = ax_GetTol(adTol);
    if (iTolRc != 0)
        ax_ErrorPush(acName, iTolRc, "ax_GetTol", __FILE__, __LINE__);
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 6, "ax_GetEdgeGeometryPtr");
    // The shape decides, not the form the curve carries.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Note the height of the error stack before the call, so that entries from nwApNbLn can be
    // removed without losing earlier ones, such as a failed ax_GetTol.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int bStraight = 0;
    const int iRc = nwApNbLn(&zTol, s_dLineTolerance, pzCurve, &bStraight, nullptr);
    // A very short curve is not treated as an error: its entries are taken off the stack and the
    // edge is left unrecorded.
    if (iRc == ST_VERY_SHORT_CURVE) {
        erClearTo(nKeep);
        return iTolRc;
    }
    if (iRc != 0)
        return ax_Fail(acName, 11, "nwApNbLn");
    if (bStraight == 0)
        return iTolRc;
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcOrder");
    // With a limit of 1, order 2 passes (degree 1) and a straight curve of order 4 is recorded
    // (degree 3).
    if (iOrder - 1 <= iMaxDegree)
        return iTolRc;
    if (ck_SetErrorCurveLinearHighDegree(pzEdge, nullptr) != 0)
        return ax_Fail(acName, 13, "ck_SetErrorCurveLinearHighDegree");
    if (pbFound != nullptr)
        *pbFound = 1;
    return iTolRc;
}

int ck_CheckCurveLinearHighDegreeInBody(AX_ELEMENT* pzBody, int32_t iMaxDegree)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveLinearHighDegree, 0,
                                 reinterpret_cast<int64_t>(&iMaxDegree), 0, 100);
}
