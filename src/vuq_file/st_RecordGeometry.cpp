/*
 * Prepares NURBS geometry and its attributes for writing as records: flags and curve types become
 * record codes, colour ids are mapped, and a curve's knots and points are appended to record text.
 * The two copy functions take a length factor such as st_RecordLengthScale returns and apply it to
 * a copy, so the source keeps its coordinates.
 */
#include "vuq_file/st_RecordGeometry.h"

#include "vuq_access/ac_CnvZBtoAX.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_env/ax_SwitchId.h"
#include "vuq_env/ax_switch.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <vector>

namespace vuq {

namespace {

enum : int {
    ST_COLOR_NEAREST_BASIC = 1,
    ST_COLOR_NEAREST_TABLE = 2,
};

// Components stored per control point of a curve.
int32_t st_Components(const NW_CURVE* pzCurve)
{
    int32_t n = 0;
    nwCalCmpCtp(pzCurve->dim, pzCurve->ratflg, &n);
    return n;
}

} // namespace

// The record codes are the interface's: one conversion table serves the
// accessors and the writers.
int st_RecordClosedCode(int32_t iFlag, int32_t* piCode)
{
    // Converting into a local keeps *piCode untouched when the converter fails; its status goes
    // back unchanged.
    int i = 0;
    if (const int iRc = ac_CnvClsZBtoAX(iFlag, &i))
        return iRc;
    *piCode = i;
    return 0;
}

int st_RecordPlanarCode(int32_t iFlag, int32_t* piCode)
{
    int i = 0;
    if (const int iRc = ac_CnvPlnZBtoAX(iFlag, &i))
        return iRc;
    *piCode = i;
    return 0;
}

int st_RecordRationalCode(int32_t iFlag, int32_t* piCode)
{
    int i = 0;
    if (const int iRc = ac_CnvRatZBtoAX(iFlag, &i))
        return iRc;
    *piCode = i;
    return 0;
}

int st_RecordCurveTypeCode(int32_t iType, int32_t* piCode)
{
    int i = 0;
    if (const int iRc = ac_CnvTypZBtoAX(iType, &i))
        return iRc;
    *piCode = i;
    return 0;
}

// The output holds the input id from the start, so a failed lookup leaves the unmapped id there.
int st_MapRecordColor(const char* acName, int32_t iColorId, int32_t* piOut)
{
    *piOut = iColorId;
    if (iColorId < 0)
        return 0;
    int iMode = 0;
    ax_GetSwitch(AX_SW_APPROXIMATE_COLOR, &iMode);
    int iOut = iColorId;
    if (iMode == ST_COLOR_NEAREST_BASIC) {
        if (const int iRc = ax_GetNearestColorInTable(iColorId, &iOut))
            return ax_Fail(acName, iRc, "ax_GetNearestColorInTable");
    } else if (iMode == ST_COLOR_NEAREST_TABLE) {
        if (const int iRc = ax_GetModifiedColorId(2, iColorId, &iOut))
            return ax_Fail(acName, iRc, "ax_GetModifiedColorId");
    }
    *piOut = iOut;
    return 0;
}

double st_RecordLengthScale()
{
    int iReserve = 0;
    ax_GetSwitch(AX_SW_RESERVE_ORG_UNIT, &iReserve);
    if (iReserve != 1)
        return 1.0;
    double dUnit = 1.0;
    // The negated comparison also catches NaN, so the division below gets a positive unit. A unit
    // of 1000 gives 0.001, and a length of 5000 becomes 5.
    if (ax_GetModelOrgUnit(ax_GetModel(), &dUnit) != 0 || !(dUnit > 0.0))
        return 1.0;
    return 1.0 / dUnit;
}

int st_CopyCurveForRecord(const NW_CURVE* pzCurve, double dScale, StCurveCopy* pzCopy)
{
    // What pzCopy held is released first, so pzCurve must not be that same curve.
    nwFreNbs(&pzCopy->p);
    if (pzCurve == nullptr || nwCpyNbs(pzCurve, &pzCopy->p) != 0 || pzCopy->p == nullptr)
        return 1;
    // st_RecordLengthScale returns exactly 1.0 for no scaling, so an exact comparison is enough
    // here.
    if (dScale == 1.0)
        return 0;
    NW_CURVE* pz = pzCopy->p;
    // Cached data goes before the points change, as values derived from the old coordinates would
    // no longer fit.
    if (nwFreeCachedData2(pz, 1) != 0)
        return 2;
    // Homogeneous coordinates scale like Cartesian ones; the weight stays.
    const int32_t n = st_Components(pz);
    const int32_t nCoord = n == 4 ? 3 : 2;
    for (int32_t i = 0; i < pz->ncpnt; ++i)
        for (int32_t k = 0; k < nCoord; ++k)
            pz->cpnt[static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(k)] *= dScale;
    return 0;
}

int st_CopySurfaceForRecord(const NF_SURFACE* pzSurface, double dScale, StSurfaceCopy* pzCopy)
{
    nfFreNbf(&pzCopy->p);
    if (pzSurface == nullptr || nfCpyNbf(pzSurface, &pzCopy->p) != 0 || pzCopy->p == nullptr)
        return 1;
    if (dScale == 1.0)
        return 0;
    NF_SURFACE* pz = pzCopy->p;
    if (nfFreeCachedData(pz) != 0)
        return 2;
    const size_t nPoint = static_cast<size_t>(pz->ucpnt) * static_cast<size_t>(pz->vcpnt);
    // Points are homogeneous quadruples and index 3 is left alone: (4, 6, 8, 2) scaled by 0.5
    // becomes (2, 3, 4, 2), which moves the Cartesian point from (2, 3, 4) to (1, 1.5, 2).
    for (size_t i = 0; i < nPoint; ++i)
        for (size_t k = 0; k < 3; ++k)
            pz->cpnt[4 * i + k] *= dScale;
    return 0;
}

int st_FormatNurbsCurveBody(int32_t iTypeCode, int32_t iRational, const NW_CURVE* pzCurve, KelRecordText* pzText)
{
    int32_t iOrder = 0;
    int32_t nPoint = 0;
    int32_t nKnot = 0;
    if (pzCurve == nullptr || nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 0 || nKnot < 0)
        return 1;
    std::vector<double> vdPoint(static_cast<size_t>(nPoint) * 4u);
    std::vector<double> vdKnot(static_cast<size_t>(nKnot));
    // Both reads come before the first RealBlock, so a return of 1 leaves no partial text.
    if (nwGetDbl(pzCurve, vdPoint.data(), vdKnot.data()) != 0)
        return 1;
    pzText->RealBlock(AX_RECORD_R25, vdKnot.data(), nKnot);
    // The values in file order: the weight only for a rational record, z
    // not for a UV curve.
    std::vector<double> vdValue;
    // Four values per point is the upper limit: three points give 12 for a rational 3D curve, 9
    // for a rational UV curve and 6 for a non-rational UV curve.
    vdValue.reserve(vdPoint.size());
    for (int32_t i = 0; i < nPoint; ++i) {
        const double* p = &vdPoint[static_cast<size_t>(i) * 4u];
        vdValue.push_back(p[0]);
        vdValue.push_back(p[1]);
        if (iTypeCode != AX_CURVE_TYPE_UV)
            vdValue.push_back(p[2]);
        if (iRational != 0)
            vdValue.push_back(p[3]);
    }
    pzText->RealBlock(AX_RECORD_R25, vdValue.data(), static_cast<int64_t>(vdValue.size()));
    return 0;
}

} // namespace vuq
