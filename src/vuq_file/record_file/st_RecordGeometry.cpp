/*
 * Turns model geometry and its attributes into the values that a record holds. Flag, colour and
 * unit helpers translate single values, partly under control of the environment switches. The copy
 * functions put a curve or surface into an owning work copy. The Bezier functions then swap the
 * record inside that copy for a new one, so a copy must have been made before they are called. The
 * formatter only reads a curve and appends its numbers to the record text. Functions that can fail
 * return 0 for success, and the Bezier functions change the copy only once the new record is
 * complete.
 */
#include "vuq_file/record_file/st_RecordGeometry.h"

#include "vuq_access/element_access/body_model/ac_CnvZBtoAX.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace vuq {

namespace {

// Values of the switch AX_SW_APPROXIMATE_COLOR that matter when writing. With any other value the
// colour id goes out unchanged.
enum : int {
    ST_COLOR_NEAREST_BASIC = 1,
    ST_COLOR_NEAREST_TABLE = 2,
};

// Components stored per control point of a curve.
int32_t st_Components(const NW_CURVE* pzCurve)
{
    // The result is the stride between neighbouring points in cpnt, so it must come from the same
    // curve whose points are walked.
    int32_t n = 0;
    nwCalCmpCtp(pzCurve->dim, pzCurve->ratflg, &n);
    return n;
}

} // namespace

// The record codes are the interface's: one conversion table serves the
// accessors and the writers.
int st_RecordClosedCode(int32_t iFlag, int32_t* piCode)
{
    // The result goes through a local, so *piCode is written only on success and a caller's value
    // survives an unknown flag. The three converters below work the same way.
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

int st_MapRecordColor(const char* acName, int32_t iColorId, int32_t* piOut)
{
    *piOut = iColorId;
    // *piOut already holds the incoming id here, so a negative id passes through, and a failing
    // conversion below leaves the caller with the unmapped colour.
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
    // Written as !(dUnit > 0.0) so that a NaN unit is caught as well as zero and negative ones. A
    // unit of 0.5 gives a scale of 2.0.
    if (ax_GetModelOrgUnit(ax_GetModel(), &dUnit) != 0 || !(dUnit > 0.0))
        return 1.0;
    return 1.0 / dUnit;
}

int st_CopyCurveForRecord(const NW_CURVE* pzCurve, double dScale, StCurveCopy* pzCopy)
{
    // What the copy held before is released first, so one object can serve several curves. For the
    // same reason pzCurve must not be the record that pzCopy already owns.
    nwFreNbs(&pzCopy->p);
    if (pzCurve == nullptr || nwCpyNbs(pzCurve, &pzCopy->p) != 0 || pzCopy->p == nullptr)
        return 1;
    // The exact comparison works because st_RecordLengthScale returns the literal 1.0 when no
    // scaling is wanted. Such a copy keeps its attached data.
    if (dScale == 1.0)
        return 0;
    NW_CURVE* pz = pzCopy->p;
    // Attached data would still describe the unscaled shape once the points change. On this
    // failure the copy holds an unscaled curve, so a caller must heed the return code.
    if (nwFreeCachedData2(pz, 1) != 0)
        return 2;
    // Homogeneous coordinates scale like Cartesian ones; the weight stays.
    const int32_t n = st_Components(pz);
    // Four components are taken as x, y, z and weight, three as x, y and weight. With a stored x
    // of 4 and weight 2 the point lies at 2; scaling by 0.5 stores 2, and 2 / 2 puts it at 1.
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
    // Surface points take four doubles each whatever the rational flags say, so the stride is
    // fixed and index 4 * i + 3, the weight, is left out of the scaling.
    const size_t nPoint = static_cast<size_t>(pz->ucpnt) * static_cast<size_t>(pz->vcpnt);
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
    // Negative counts are refused before the casts below, where they would turn into huge sizes.
    if (pzCurve == nullptr || nwGetInt(pzCurve, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 0 || nKnot < 0)
        return 1;
    std::vector<double> vdPoint(static_cast<size_t>(nPoint) * 4u);
    std::vector<double> vdKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pzCurve, vdPoint.data(), vdKnot.data()) != 0)
        return 1;
    // Both reads have succeeded by now, so a failure never leaves half a body in pzText.
    pzText->RealBlock(AX_RECORD_R25, vdKnot.data(), nKnot);
    // The values in file order: the weight only for a rational record, z
    // not for a UV curve.
    std::vector<double> vdValue;
    // Four values a point is the upper bound; UV and non-rational curves use less.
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
    // All points form one block, so line ends need not fall between points: two rational 3D points
    // give eight values, on lines of 3, 3 and 2.
    pzText->RealBlock(AX_RECORD_R25, vdValue.data(), static_cast<int64_t>(vdValue.size()));
    return 0;
}

namespace {

// Whether every control point of a rational record has weight 1, so that
// the record is plain in all but its flag (3D points hold x, y, z, w either
// way).
bool st_AllWeightsOne(int nComponent, int32_t nPoint, const double* adPoint)
{
    // Only four-component points are examined. A rational 2D curve has three, so it counts as
    // really rational even if its weights are all 1.
    if (nComponent != 4 || adPoint == nullptr)
        return false;
    for (int32_t i = 0; i < nPoint; ++i)
        if (adPoint[4 * static_cast<size_t>(i) + 3] != 1.0)
            return false;
    return true;
}

// The Bezier record in place of the copy. Neither the approximation nor the
// knot insertion carries the flags over: those of the curve hold.
void st_TakeBezierCurve(NW_CURVE* pzNew, StCurveCopy* pzCopy)
{
    // Takes ownership of pzNew. The flags are read through p, which points at the old record, so
    // they must be copied before that record is freed.
    const NW_CURVE* p = pzCopy->p;
    pzNew->type = NW_TYPE_GENERAL;
    pzNew->clsflg = p->clsflg;
    pzNew->plnflg = p->plnflg;
    pzNew->ratflg = 0;
    nwFreNbs(&pzCopy->p);
    pzCopy->p = pzNew;
}

} // namespace

int st_BringCurveIntoBezierForm(const char* acName, const double adTol[3], StCurveCopy* pzCopy)
{
    NW_CURVE* p = pzCopy->p;
    if (p == nullptr)
        return ax_Fail(acName, 2, "nwMdfKnt");
    NW_CURVE* pzNew = nullptr;
    // Weights 1, 0.7, 1 lead to the approximation; weights 1, 1, 1 go on to exact knot insertion,
    // after which the rational flag can be dropped without changing the shape.
    if (p->ratflg != 0 && !st_AllWeightsOne(p->dim == 2 ? 3 : 4, p->ncpnt, p->cpnt)) {
        // A really rational curve has no plain Bezier form: it is
        // approximated in Bezier mode within the distance tolerance.
        int iLimit = 0, iApx = 0;
        ax_GetSwitch(AX_SW_APX_LMT_CRV_ORD, &iLimit);
        ax_GetSwitch(AX_SW_APPROXIMATE_CRV, &iApx);
        if (ax_ApproximateNurbsCurve2(adTol, 1, iLimit, iApx, p, &pzNew) != 0 || pzNew == nullptr) {
            nwFreNbs(&pzNew);
            return ax_Fail(acName, 1, "ax_ApproximateNurbsCurve2");
        }
        st_TakeBezierCurve(pzNew, pzCopy);
        return 0;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // nwMdfKnt modifies the curve it is given, so it works on a second copy and a failure leaves
    // pzCopy as it was.
    if (nwCpyNbs(p, &pzNew) != 0)
        return ax_Fail(acName, 2, "nwCpyNbs");
    // The call needs this output but the result does not depend on it: the new record is taken
    // even when no knot was inserted, because type and flags must change anyway.
    int32_t bChanged = 0;
    if (nwMdfKnt(&zTol, &bChanged, &pzNew) != 0) {
        nwFreNbs(&pzNew);
        return ax_Fail(acName, 2, "nwMdfKnt");
    }
    st_TakeBezierCurve(pzNew, pzCopy);
    return 0;
}

int st_BringSurfaceIntoBezierForm(const char* acName, const double adTol[3], StSurfaceCopy* pzCopy)
{
    NF_SURFACE* p = pzCopy->p;
    if (p == nullptr)
        return ax_Fail(acName, 2, "nfMdfKnt");
    // Real weights stay: the conversion of the element has made them as
    // plain as the surface's kind allows, and knot insertion keeps them.
    const bool bRational = (p->uratflg != 0 || p->vratflg != 0) && !st_AllWeightsOne(4, p->ucpnt * p->vcpnt, p->cpnt);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Knots are inserted in two passes, one for each parameter direction, the second working on
    // the result of the first.
    NF_SURFACE* pzU = nullptr;
    if (nfMdfKnt(&zTol, 0, p, &pzU) != 0 || pzU == nullptr) {
        nfFreNbf(&pzU);
        return ax_Fail(acName, 2, "nfMdfKnt");
    }
    NF_SURFACE* pzNew = nullptr;
    const int iRc = nfMdfKnt(&zTol, 1, pzU, &pzNew);
    // The intermediate surface is released before the result is checked, so both outcomes free it.
    nfFreNbf(&pzU);
    if (iRc != 0 || pzNew == nullptr) {
        nfFreNbf(&pzNew);
        return ax_Fail(acName, 2, "nfMdfKnt");
    }
    // These fields are copied from p, so the old surface must live until all of them are set.
    pzNew->type = NF_TYPE_GENERAL;
    pzNew->uclsflg = p->uclsflg;
    pzNew->vclsflg = p->vclsflg;
    pzNew->upolflg = p->upolflg;
    pzNew->vpolflg = p->vpolflg;
    pzNew->uratflg = bRational ? p->uratflg : 0;
    pzNew->vratflg = bRational ? p->vratflg : 0;
    pzNew->rotprm = p->rotprm;
    pzNew->nrmdir = p->nrmdir;
    nfFreNbf(&pzCopy->p);
    pzCopy->p = pzNew;
    return 0;
}

} // namespace vuq
