/*
 * Gives a NURBS curve the analytic form that matches its recorded type, and converts analytic
 * forms back to NURBS. On attaching, a recognizer looks for a line, circle or ellipse; circles and
 * ellipses must also pass a radius check before the curve takes them over. A curve that fails
 * recognition or the check is set to the general type, which counts as success. Errors are pushed
 * on the error stack at each level, so the stack shows the path down to the cause.
 */
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "vuq_geometry/interface/query/analytic/gm_CrvIsEllipse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_tolerance.h"

namespace {

// Returns the code it pushes, so callers can report and leave in one statement.
int st_Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

const int AX_TOL_SMALLEST_RADIUS = 2;

// The form's radii against model tolerance 2 and dLimit. 0; 1 null output;
// 2 model tolerance 2 unreadable; 11 the form unreadable.
int st_EvaluateRadii(const char* acName, double dLimit, int iForm, const void* pForm, int* pbBad)
{
    if (pbBad == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    double dSmallest = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), AX_TOL_SMALLEST_RADIUS, &dSmallest) != 0)
        return st_Fail(acName, 2, "ax_GetModelTolerance");
    // Both limits are themselves allowed. For limits of 0.01 and 1e10, an ellipse with radii 5 and
    // 0.005 is bad, because one radius out of range is enough.
    const auto bad = [&](double r) { return r > dLimit || r < dSmallest; };
    double adO[3], adU[3], adV[3], dR1 = 0.0, dR2 = 0.0, dB = 0.0, dE = 0.0;
    // Anything but a circle is read as an ellipse, and the casts are unchecked, so the caller must
    // pass one of these two types with a matching pointer.
    if (iForm == NW_TYPE_CIRCLE) {
        if (nwGetCir(static_cast<const NW_CIRCLE*>(pForm), adO, adU, adV, &dR1, &dB, &dE) != 0)
            return st_Fail(acName, 11, "nwGetCir");
        *pbBad = bad(dR1) ? 1 : 0;
    } else {
        if (nwGetEll(static_cast<const NW_ELLIPSE*>(pForm), adO, adU, adV, &dR1, &dR2, &dB, &dE) != 0)
            return st_Fail(acName, 11, "nwGetEll");
        *pbBad = bad(dR1) || bad(dR2) ? 1 : 0;
    }
    return 0;
}

int st_EvaluateCircle(double dLimit, const void* pForm, int* pbBad)
{
    return st_EvaluateRadii("st_EvaluateCircle", dLimit, NW_TYPE_CIRCLE, pForm, pbBad);
}

int st_EvaluateEllipse(double dLimit, const void* pForm, int* pbBad)
{
    return st_EvaluateRadii("st_EvaluateEllipse", dLimit, NW_TYPE_ELLIPSE, pForm, pbBad);
}

} // namespace

namespace {

// The form is usable when its radii lie between model tolerance 2 and the
// coincidence tolerance times 1e13.
double st_UpperRadius(const double adTol[3])
{
    // A coincidence tolerance of 0.001 gives an upper limit of 1e10.
    return adTol[0] * 1e15 * 0.01;
}

// The general type also ends later attempts: gm_AttachAnalyticCurve returns at once for such a
// curve and does not run the recognizer again.
int st_Drop(NW_CURVE* pzCurve)
{
    return ac_SetNbcType(pzCurve, NW_TYPE_GENERAL);
}

// Attaches pForm when usable, else frees it and drops the type; the curve
// owns an attached form.
int st_Keep(const double adTol[3], int iType, void* pForm, NW_CURVE* pzCurve)
{
    // Takes over pForm whatever the outcome: it is either attached or freed. The caller must not
    // use or free the pointer afterwards, even when an error comes back.
    int bBad = 0;
    if (const int iRc = gm_EvaluateAnalyticCurve(st_UpperRadius(adTol), iType, pForm, &bBad)) {
        nwFreGeo(&pForm);
        return iRc;
    }
    if (bBad) {
        nwFreGeo(&pForm);
        return st_Drop(pzCurve);
    }
    if (const int iRc = ac_UpdateNbcAnalytic(pzCurve, pForm)) {
        nwFreGeo(&pForm);
        return iRc;
    }
    return 0;
}

// A line has no radii to check, so it is attached directly instead of through st_Keep, and this
// function has to free it itself on each path that does not attach it.
int st_AttachLine(const double adTol[3], NW_CURVE* pzCurve)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int bLine = 0;
    NW_LINE* pzLine = nullptr;
    if (const int iRc = nwApNbLn(&zTol, adTol[2], pzCurve, &bLine, &pzLine))
        return st_Fail("st_AttachLine", iRc, "nwApNbLn");
    if (bLine != 1) {
        // nwFreGeo wants the address of a void pointer, hence the local copy. The recognizer may
        // have answered no and still set pzLine.
        void* pv = pzLine;
        nwFreGeo(&pv);
        return st_Drop(pzCurve);
    }
    if (const int iRc = ac_UpdateNbcAnalytic(pzCurve, pzLine)) {
        void* pv = pzLine;
        nwFreGeo(&pv);
        return st_Fail("st_AttachLine", iRc, "ac_UpdateNbcAnalytic");
    }
    return 0;
}

void st_PreparePolynomial(NW_CURVE* pzCurve, const char* acName)
{
    // Only speeds up the recognition: a failure is reported and passed over.
    if (const int iRc = ac_PrepareNbcPolynomial(pzCurve))
        ax_ErrorClear(acName, iRc, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);
}

int st_AttachCircle(const double adTol[3], NW_CURVE* pzCurve)
{
    static const char* const acName = "st_AttachCircle";
    st_PreparePolynomial(pzCurve, acName);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int bCircle = 0;
    NW_CIRCLE* pzCircle = nullptr;
    if (const int iRc = nwApNbCr(&zTol, adTol[2], pzCurve, &bCircle, &pzCircle))
        return st_Fail(acName, iRc, "nwApNbCr");
    if (bCircle != 1) {
        void* pv = pzCircle;
        nwFreGeo(&pv);
        return st_Drop(pzCurve);
    }
    // No release on failure, because st_Keep has already freed the circle; a second one here would
    // be a double free.
    if (const int iRc = st_Keep(adTol, NW_TYPE_CIRCLE, pzCircle, pzCurve))
        return st_Fail(acName, iRc, "gm_EvaluateAnalyticCurve");
    return 0;
}

int st_AttachEllipse(const double adTol[3], NW_CURVE* pzCurve)
{
    static const char* const acName = "st_AttachEllipse";
    st_PreparePolynomial(pzCurve, acName);
    int bEllipse = 0;
    double adC[3], adU[3], adV[3], dR1 = 0.0, dR2 = 0.0, dB = 0.0, dE = 0.0;
    // This recognizer delivers plain numbers instead of a form object, so up to ac_CreateEllipse
    // there is nothing to free when leaving.
    if (const int iRc = gm_CrvIsEllipse(adTol, pzCurve, &bEllipse, adC, adU, adV, &dR1, &dR2, &dB, &dE))
        return st_Fail(acName, iRc, "gm_CrvIsEllipse");
    if (bEllipse != 1)
        return st_Drop(pzCurve);
    NW_ELLIPSE* pzEllipse = nullptr;
    if (const int iRc = ac_CreateEllipse(adC, adU, adV, dR1, dR2, dB, dE, &pzEllipse))
        return st_Fail(acName, iRc, "ac_CreateEllipse");
    if (const int iRc = st_Keep(adTol, NW_TYPE_ELLIPSE, pzEllipse, pzCurve))
        return st_Fail(acName, iRc, "gm_EvaluateAnalyticCurve");
    return 0;
}

} // namespace

int gm_AttachAnalyticCurve(const double adTol[3], NW_CURVE* pzCurve)
{
    static const char* const acName = "gm_AttachAnalyticCurve";
    if (adTol == nullptr || pzCurve == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    int iType = -1;
    if (const int iRc = ac_GetNbcType(pzCurve, &iType))
        return st_Fail(acName, iRc, "ac_GetNbcType");
    // Without a recorded type or with the general one there is nothing to look for. The recorded
    // type is a precondition: this function confirms it and does not search for a better one.
    if (iType == -1 || iType == NW_TYPE_GENERAL)
        return 0;
    int bHas = 0;
    if (const int iRc = ac_CheckNbcAnalytic(pzCurve, &bHas))
        return st_Fail(acName, iRc, "ac_CheckNbcAnalytic");
    // An existing form is kept as it is and not checked again against adTol, so repeated calls
    // cost little.
    if (bHas)
        return 0;
    // Relies on the line and hyperbola constants enclosing the specific curve types. A type
    // outside that range is reported instead of passing silently through the table below.
    if (iType < NW_TYPE_LINE || iType > NW_TYPE_HYPERBOLA)
        return st_Fail(acName, 1, "Internal error");
    // Each type runs exactly one recognizer; a curve recorded as a circle is not tried as an
    // ellipse when that fails. Supporting a further type takes one more row with the same
    // signature.
    const struct {
        int iType;
        int (*attach)(const double*, NW_CURVE*);
        const char* acStep;
    } azSteps[] = {{NW_TYPE_LINE, st_AttachLine, "st_AttachLine"},
                   {NW_TYPE_CIRCLE, st_AttachCircle, "st_AttachCircle"},
                   {NW_TYPE_ELLIPSE, st_AttachEllipse, "st_AttachEllipse"}};
    for (const auto& z : azSteps)
        if (z.iType == iType) {
            if (const int iRc = z.attach(adTol, pzCurve))
                return st_Fail(acName, iRc, z.acStep);
            return 0;
        }
    // Polylines, parabolas and hyperbolas keep their type without a form.
    return 0;
}

int gm_nwCvAnalNb(const double adTol[3], const void* pForm, NW_CURVE** ppzCurve)
{
    static const char* const acName = "gm_nwCvAnalNb";
    if (adTol == nullptr || pForm == nullptr || ppzCurve == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    int iType = -1;
    // A polyline is refused by its own test, besides the range check. A form whose type cannot be
    // read gets the same code 21.
    if (ac_GetCvGeomType(pForm, &iType) != 0 || iType < NW_TYPE_LINE || iType > NW_TYPE_HYPERBOLA ||
        iType == NW_TYPE_POLYLINE)
        return st_Fail(acName, 21, "invalid analytic type");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwCvAnalNb(&zTol, zTol.fittol, pForm, ppzCurve) != 0)
        return st_Fail(acName, 21, "nwCvAnalNb");
    return 0;
}

int gm_CnvCircleToNURB(const NW_CIRCLE* pzCircle, NW_CURVE** ppzCurve)
{
    static const char* const acName = "gm_CnvCircleToNURB";
    if (pzCircle == nullptr || ppzCurve == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    double adPair[2] = {0.0, 0.0}, dFit = 0.0;
    // The caller supplies no tolerances here, so the current NURBS library settings are used and
    // the result depends on them.
    nfGetTol(adPair, &dFit);
    const ZB_TOL zTol{adPair[0], adPair[1], dFit};
    // The point tolerance goes in as the second argument, where gm_nwCvAnalNb passes the fit
    // tolerance. The library's own code is replaced by 2.
    if (nwCircleToNURB(&zTol, zTol.pnttol, pzCircle, ppzCurve) != 0)
        return st_Fail(acName, 2, "nwCircleToNURB");
    return 0;
}

int gm_EvaluateAnalyticCurve(double dLimit, int iForm, const void* pForm, int* pbUnusable)
{
    static const char* const acName = "gm_EvaluateAnalyticCurve";
    if (pbUnusable == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    *pbUnusable = 0;
    // Other types have no radii to judge and count as usable; this comes before the null test, so
    // pForm may be null for them.
    if (iForm != NW_TYPE_CIRCLE && iForm != NW_TYPE_ELLIPSE)
        return 0;
    if (pForm == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    const bool bCircle = iForm == NW_TYPE_CIRCLE;
    // The evaluators write the flag only on success, so after a failure it still holds the 0 set
    // above and only the return code tells. That code is 11 for a circle and 12 for an ellipse,
    // whatever the inner one was.
    if (const int iRc = bCircle ? st_EvaluateCircle(dLimit, pForm, pbUnusable)
                                : st_EvaluateEllipse(dLimit, pForm, pbUnusable))
        return st_Fail(acName, bCircle ? 11 : 12, bCircle ? "st_EvaluateCircle" : "st_EvaluateEllipse");
    return 0;
}
