/*
 * Chooses a new coincidence tolerance and writes it, with the values derived from it, to the model
 * and then to one body or each loaded body. st_UpdateTolByOrgModel reads the current tolerances,
 * picks the value from the original tolerance or from a measured gap, and leaves the writing to
 * Apply. The public entries only fix the scope and the defaults.
 */
#include "vuq_cleaner/preprocessing/ax_UpdateTolByOrgModel.h"

#include "vuq_cleaner/preprocessing/ax_CheckModelGap.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

const char* const NAME = "st_UpdateTolByOrgModel";
constexpr double SMALLEST_TOLERANCE = 1e-6;

// The thread's NURBS tolerances follow the model's however the update ends.
struct ThreadTolFromModel {
    ~ThreadTolFromModel()
    {
        double adTol[3];
        if (ax_GetTol(adTol) == 0)
            nfSetTol(adTol, adTol[2]);
    }
};

bool RestrictLowerTol()
{
    const char* ac = std::getenv("RESTRICT_LOWER_TOL");
    int i = 0;
    // Only leading digits are parsed, so "1" and "1x" both switch the restriction on, while an
    // unset variable, " 1" and "+1" do not.
    return ac != nullptr && std::from_chars(ac, ac + std::strlen(ac), i).ec == std::errc() && i == 1;
}

int UpdateBody(AX_ELEMENT* pzBody, int64_t lTol)
{
    return st_UpdateTolBody(pzBody, reinterpret_cast<const double*>(lTol));
}

// Steps 5 (and 4's first branch) of the update: the model, then the body or
// every loaded body.
int Apply(int iScope, AX_ELEMENT* pzBody, double dNew, int iInitCheck, int iModelCode, int iModelWalkCode,
          int iBodyCode)
{
    // The model is written before the bodies, and nothing is rolled back: if a body fails, the
    // model keeps the new values.
    if (int iRc = st_UpdateTol(dNew, iInitCheck); iRc != 0)
        return ax_Fail(NAME, iModelCode, "st_UpdateTolModel");
    if (iScope == AX_GAP_SCOPE_BODY) {
        if (st_UpdateTolBody(pzBody, &dNew) != 0)
            return ax_Fail(NAME, iBodyCode, "st_UpdateTolBody");
    } else if (ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), UpdateBody, 0,
                                                    reinterpret_cast<int64_t>(&dNew)) != 0) {
        return ax_Fail(NAME, iModelWalkCode, "ax_DoForAllLoadedBodyInModelWithData");
    }
    return 0;
}

}  // namespace

int st_UpdateTol(double dTol, int iInitCheck)
{
    static const char* const NAME_TOL = "st_UpdateTol";
    _AX_MODEL* pzModel = ax_GetModel();
    // A dTol of 0.01 gives 0.01, 0.005, 0.01 and 0.01 in this order. The loop stops at the first
    // failure, with the earlier entries already set.
    const struct {
        int iIndex;
        double dValue;
        int iCode;
    } aSet[] = {{0, dTol, 21}, {2, dTol * 0.5, 22}, {5, dTol, 23}, {6, dTol, 24}};
    for (const auto& s : aSet)
        if (ax_SetModelTolerance(pzModel, s.iIndex, s.dValue) != 0)
            return ax_Fail(NAME_TOL, s.iCode, "ax_SetModelTolerance");
    // The check thresholds follow the new tolerances.
    if (iInitCheck && ck_InitCheckEnvironment(1) != 0)
        return ax_Fail(NAME_TOL, 26, "ck_InitControlData2");
    return 0;
}

int st_UpdateTolBody(AX_ELEMENT* pzBody, const double* pdTol)
{
    static const char* const NAME_BODY = "st_UpdateTolBody";
    auto* pz = static_cast<_AX_BODY*>(pzBody);
    if (pdTol == nullptr || ax_SetBodyTolCoinc(pz, *pdTol) != 0)
        return ax_Fail(NAME_BODY, 21, "ax_SetBodyTolCoinc");
    if (ax_SetBodyTolFit(pz, *pdTol * 0.5) != 0)
        return ax_Fail(NAME_BODY, 22, "ax_SetBodyTolFit");
    return 0;
}

int st_UpdateTolByOrgModel(int iScope, AX_ELEMENT* pzBody, int iGapKnown, int iInitCheck)
{
    // Must be a named object declared before the first return; a temporary would set the thread's
    // tolerances at once, before the update.
    const ThreadTolFromModel zThreadTol;
    _AX_MODEL* pzModel = ax_GetModel();
    double dOrg = 0.0, dZero = 0.0, dCoin = 0.0, dUpper = 0.0;
    if (ax_GetModelTolCoincOrg(pzModel, &dOrg) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelTolCoincOrg");
    if (ax_GetModelTolerance(pzModel, 1, &dZero) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(pzModel, 0, &dCoin) != 0)
        return ax_Fail(NAME, 3, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(pzModel, 8, &dUpper) != 0)
        return ax_Fail(NAME, 4, "ax_GetModelTolerance");
    // Keeps the bound from falling below the current coincidence tolerance: 0.005 against 0.01
    // becomes 0.01.
    dUpper = std::max(dUpper, dCoin);
    if (pzBody == nullptr || (iScope != AX_GAP_SCOPE_BODY && iScope != AX_GAP_SCOPE_MODEL))
        return ax_Fail(NAME, 5, "illegal element");
    double dNew = 0.0;
    if (iGapKnown == 0) {
        // Without a gap the tolerance can only go down. With a coincidence tolerance of 0.01 and a
        // zero tolerance of 1e-12, an original of 0.01 changes nothing and 0.001 is taken over. An
        // original below the zero tolerance, such as 0, counts as not given.
        if (dOrg < dZero || dOrg > dCoin - dZero)
            return 0;
        dNew = std::max(dOrg, SMALLEST_TOLERANCE);
    } else {
        // An original tolerance that already reaches the bound makes measuring pointless, so the
        // bound itself is applied.
        if (dOrg > dUpper - dZero)
            return Apply(iScope, pzBody, dUpper, iInitCheck, 11, 12, 13);
        double dGap = 0.0;
        const double dCheck = std::max(dOrg, SMALLEST_TOLERANCE);
        if (iScope == AX_GAP_SCOPE_MODEL) {
            if (int iRc = ax_CheckModelGap(dCheck, &dGap); iRc != 0)
                return ax_Fail(NAME, 14, "ax_CheckModelGap");
        } else if (int iRc = ax_CheckModelGapInBody(pzBody, dCheck, &dGap); iRc != 0) {
            return ax_Fail(NAME, 15, "ax_CheckModelGapInBody");
        }
        // With a bound of 0.01, a gap of 0.003 is taken as it is, 0.05 becomes 0.01 and 1e-9
        // becomes 1e-6.
        dNew = dGap < SMALLEST_TOLERANCE ? SMALLEST_TOLERANCE : std::min(dGap, dUpper);
        // With the restriction on, a small measured gap cannot push the tolerance below the
        // original one.
        if (RestrictLowerTol() && dOrg > SMALLEST_TOLERANCE && dNew < dOrg)
            dNew = dOrg;
    }
    if (int iRc = Apply(iScope, pzBody, dNew, iInitCheck, 21, 22, 23); iRc != 0)
        return iRc;
    double adCalc[3];
    // If the third calculation tolerance falls below the second, the model's tolerance 2 goes from
    // half to 0.4 of the coincidence tolerance, for instance 0.004 for 0.01. The bodies keep their
    // half. A failure in this step does not fail the update.
    if (ax_GetModelCalcTolerances(pzModel, adCalc) == 0 && adCalc[2] < adCalc[1]) {
        double dCoinNow = 0.0;
        if (ax_GetModelTolerance(pzModel, 0, &dCoinNow) == 0)
            ax_SetModelTolerance(pzModel, 2, 0.4 * dCoinNow);
    }
    return 0;
}

int ax_UpdateTolByOrgModelInBody(AX_ELEMENT* pzBody, int iGapKnown, int iInitCheck)
{
    return st_UpdateTolByOrgModel(AX_GAP_SCOPE_BODY, pzBody, iGapKnown, iInitCheck);
}

int ax_UpdateTolByOrgModel(int iGapKnown, int iInitCheck)
{
    // The model is passed only to get past the null test; in this scope Apply walks the loaded
    // bodies and does not use the element.
    return st_UpdateTolByOrgModel(AX_GAP_SCOPE_MODEL, ax_GetModel(), iGapKnown, iInitCheck);
}

int ax_UpdateTolByOrgModel(int iGapKnown)
{
    return ax_UpdateTolByOrgModel(iGapKnown, 0);
}

int ax_UpdateTolByOrgModel()
{
    // By default no gap is measured and the check environment is not set up again.
    return ax_UpdateTolByOrgModel(0, 0);
}
