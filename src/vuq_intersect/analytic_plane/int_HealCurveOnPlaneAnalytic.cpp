#include "vuq_intersect/analytic_plane/int_HealCurveOnPlaneAnalytic.h"

#include "vuq_intersect/analytic_plane/int_GetLimitOfMod.h"
#include "vuq_intersect/analytic_plane/int_IntAnalSrfs.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_geometry/check/gm_CalcMidMovement.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const c_acName = "int_HealCurveOnPlaneAnalytic2";

// The NURBS surface of a grown form: a copy of the surface carrying the form
// is rebuilt from it. The form is taken over (*ppForm becomes null).
int st_CalculateNurbsSurfFromAnalytic(const double adTol[3], const NF_SURFACE* pzSurface, void** ppForm,
                                      NF_SURFACE** ppzNew)
{
    void* pForm = *ppForm;
    *ppForm = nullptr;
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr) {
        nfFreGeo(&pForm);
        return 1;
    }
    if (ac_UpdateNbfAnalytic(pzCopy, pForm) != 0) {
        nfFreGeo(&pForm);
        nfFreNbf(&pzCopy);
        return 2;
    }
    NF_SURFACE* pzNew = nullptr;
    const int iRc = gm_RecalcNurbsSurfFromAnalytic2(adTol, pzCopy, &pzNew);
    nfFreNbf(&pzCopy);
    if (iRc != 0 || pzNew == nullptr) {
        if (pzNew != nullptr)
            nfFreNbf(&pzNew);
        return 3;
    }
    *ppzNew = pzNew;
    return 0;
}

} // namespace

int int_HealCurveOnPlaneAnalytic2(const double adTol[3], double dModLimit, const NW_CURVE* pzCurve,
                                  NF_SURFACE* pzPlane, NF_SURFACE* pzOther, NW_CURVE** ppzNewCurve,
                                  NF_SURFACE** ppzNewPlane, NF_SURFACE** ppzNewOther)
{
    if (ppzNewCurve != nullptr)
        *ppzNewCurve = nullptr;
    if (ppzNewPlane != nullptr)
        *ppzNewPlane = nullptr;
    if (ppzNewOther != nullptr)
        *ppzNewOther = nullptr;
    if (adTol == nullptr || pzCurve == nullptr || pzPlane == nullptr || pzOther == nullptr ||
        ppzNewCurve == nullptr || ppzNewPlane == nullptr || ppzNewOther == nullptr)
        return ax_Fail(c_acName, 1, "NULL pointer");
    double dLimit = dModLimit;
    if (!(dModLimit > 0.0) && int_GetLimitOfMod(&dLimit) != 0)
        return ax_Fail(c_acName, 1, "int_GetLimitOfMod");
    void* pPlaneForm = nullptr;
    if (ac_GetNbfAnalytic(pzPlane, &pPlaneForm) != 0 || pPlaneForm == nullptr)
        return ax_Fail(c_acName, 11, "ac_GetNbfAnalytic");
    const int iAttach = gm_AttachAnalyticSurface(adTol, pzOther);
    if (iAttach > 0)
        return ax_Fail(c_acName, 12, "gm_AttachAnalyticSurface");
    int bHas = 0;
    if (ac_CheckNbfAnalytic(pzOther, &bHas) != 0)
        return ax_Fail(c_acName, 13, "ac_CheckNbfAnalytic");
    if (bHas == 0)
        return ax_Fail(c_acName, 15, "could not calculate analytic surface");
    void* pOtherForm = nullptr;
    if (ac_GetNbfAnalytic(pzOther, &pOtherForm) != 0 || pOtherForm == nullptr)
        return ax_Fail(c_acName, 14, "ac_GetNbfAnalytic");

    void* pLimPlane = nullptr;
    void* pLimOther = nullptr;
    NW_CURVE* pzNew = nullptr;
    int iStatus = 0;
    const int iRc = int_IntAnalSrfs(adTol, pPlaneForm, pOtherForm, pzCurve, &pLimPlane, &pLimOther, &pzNew, &iStatus);
    if (iRc == -300)
        return -300;
    if (iRc != 0)
        return ax_Fail(c_acName, 21, "int_IntAnalSrfs");

    int iResult = 0;
    if (iStatus == 0 || iStatus == 2) {
        *ppzNewCurve = pzNew;
        pzNew = nullptr;
        iResult = ax_Fail(c_acName, 156, iStatus == 0 ? "No Intersection" : "Tiny Curve Created");
    } else {
        double dStart = 0.0, dEnd = 0.0, dMid = 0.0;
        if (gm_CalcTerminalMovement(pzCurve, pzNew, &dStart, &dEnd) != 0)
            iResult = ax_Fail(c_acName, 22, "gm_CalcTerminalMovement");
        else if (gm_CalcMidMovement(pzCurve, pzNew, 2, &dMid) != 0)
            iResult = ax_Fail(c_acName, 23, "gm_CalcMidMovement");
        else if (dLimit < dStart || dLimit < dEnd || dMid > dLimit)
            iResult = -100;
        if (iResult == 0 && pLimPlane != nullptr &&
            st_CalculateNurbsSurfFromAnalytic(adTol, pzPlane, &pLimPlane, ppzNewPlane) != 0)
            iResult = ax_Fail(c_acName, 32, "st_CalculateNurbsSurfFromAnalytic");
        if (iResult == 0 && pLimOther != nullptr &&
            st_CalculateNurbsSurfFromAnalytic(adTol, pzOther, &pLimOther, ppzNewOther) != 0)
            iResult = ax_Fail(c_acName, 34, "st_CalculateNurbsSurfFromAnalytic");
        if (iResult == 0) {
            *ppzNewCurve = pzNew;
            pzNew = nullptr;
        } else {
            // Nothing half-made is handed out.
            if (*ppzNewPlane != nullptr)
                nfFreNbf(ppzNewPlane);
            if (*ppzNewOther != nullptr)
                nfFreNbf(ppzNewOther);
        }
    }
    if (pzNew != nullptr)
        nwFreNbs(&pzNew);
    nfFreGeo(&pLimPlane);
    nfFreGeo(&pLimOther);
    return iResult;
}

int int_HealCurveOnPlaneAnalytic(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzPlane,
                                 NF_SURFACE* pzOther, NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewPlane,
                                 NF_SURFACE** ppzNewOther)
{
    return int_HealCurveOnPlaneAnalytic2(adTol, -1.0, pzCurve, pzPlane, pzOther, ppzNewCurve, ppzNewPlane,
                                         ppzNewOther);
}
