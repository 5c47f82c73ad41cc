/*
 * Reads the fields of a torus record, stores its rotation angles and decides whether the torus is
 * a lemon. Each getter only picks a field and its log name; three helpers do the work, and they
 * run the shared Check on record and outputs before reading or writing anything. The setter stores
 * through StoreAnnounced, so a change is announced. Only the lemon test looks beyond the record:
 * its answer also depends on the tolerances of the current model.
 */
#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/st_AnalyticForm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_torus_lemon.h"

using st_form::Check;
using st_form::Copy3;

namespace {

const bool s_bSource = true;

// adField is null when the record is null; Check returns first in that case, so Copy3 never sees
// it.
int st_Vector(const char* acName, const NF_TORUS* pzTorus, double adOut[3], const double adField[3])
{
    if (const int iRc = Check(acName, pzTorus, adOut != nullptr, s_bSource))
        return iRc;
    Copy3(adOut, adField);
    return 0;
}

// The field comes as a pointer to member, which touches no record until Check has passed, so
// callers need no null test.
int st_Value(const char* acName, const NF_TORUS* pzTorus, double* pdOut, double NF_TORUS::*pField)
{
    if (const int iRc = Check(acName, pzTorus, pdOut != nullptr, s_bSource))
        return iRc;
    *pdOut = pzTorus->*pField;
    return 0;
}

// Both outputs are tested before either is written, so a failure never leaves half a pair.
int st_Pair(const char* acName, const NF_TORUS* pzTorus, double* pdFirst, double* pdSecond,
            double NF_TORUS::*pFirst, double NF_TORUS::*pSecond)
{
    if (const int iRc = Check(acName, pzTorus, pdFirst != nullptr && pdSecond != nullptr, s_bSource))
        return iRc;
    *pdFirst = pzTorus->*pFirst;
    *pdSecond = pzTorus->*pSecond;
    return 0;
}

} // namespace

int ac_GetTorusOrigin(const NF_TORUS* pzTorus, double adOrigin[3])
{
    // Naming a field through a null record would be undefined before Check could report it, hence
    // the test here.
    return st_Vector("ac_GetTorusOrigin", pzTorus, adOrigin, pzTorus ? pzTorus->origin : nullptr);
}

int ac_GetTorusVecU(const NF_TORUS* pzTorus, double adVec[3])
{
    return st_Vector("ac_GetTorusVecU", pzTorus, adVec, pzTorus ? pzTorus->u_vec : nullptr);
}

int ac_GetTorusVecV(const NF_TORUS* pzTorus, double adVec[3])
{
    return st_Vector("ac_GetTorusVecV", pzTorus, adVec, pzTorus ? pzTorus->v_vec : nullptr);
}

int ac_GetTorusVecN(const NF_TORUS* pzTorus, double adVec[3])
{
    return st_Vector("ac_GetTorusVecN", pzTorus, adVec, pzTorus ? pzTorus->n_vec : nullptr);
}

int ac_GetTorusMajorRadius(const NF_TORUS* pzTorus, double* pdRadius)
{
    return st_Value("ac_GetTorusMajorRadius", pzTorus, pdRadius, &NF_TORUS::majrad);
}

int ac_GetTorusMinorRadius(const NF_TORUS* pzTorus, double* pdRadius)
{
    return st_Value("ac_GetTorusMinorRadius", pzTorus, pdRadius, &NF_TORUS::minrad);
}

int ac_GetTorusRotationAngle(const NF_TORUS* pzTorus, double* pdBgn, double* pdEnd)
{
    return st_Pair("ac_GetTorusRotationAngle", pzTorus, pdBgn, pdEnd, &NF_TORUS::bgnang, &NF_TORUS::endang);
}

// Gives the same two fields as ac_GetTorusRotationAngle; only the name in the error record
// differs.
int ac_GetTorusApexAngle(const NF_TORUS* pzTorus, double* pdBgn, double* pdEnd)
{
    return st_Pair("ac_GetTorusApexAngle", pzTorus, pdBgn, pdEnd, &NF_TORUS::bgnang, &NF_TORUS::endang);
}

int ac_GetTorusAngleTopBot(const NF_TORUS* pzTorus, double* pdTop, double* pdBot)
{
    return st_Pair("ac_GetTorusAngleTopBot", pzTorus, pdTop, pdBot, &NF_TORUS::topang, &NF_TORUS::botang);
}

int ac_SetTorusRotationAngle(NF_TORUS* pzTorus, double dBgn, double dEnd)
{
    // There are no outputs to test, so that condition is passed as true.
    if (const int iRc = Check("ac_SetTorusRotationAngle", pzTorus, true, s_bSource))
        return iRc;
    // Both stores share one change header: once the first has announced, the second adds nothing.
    st_form::StoreAnnounced(pzTorus->chghdr, pzTorus->bgnang, dBgn);
    st_form::StoreAnnounced(pzTorus->chghdr, pzTorus->endang, dEnd);
    return 0;
}

int ac_TorusIsLemon(const NF_TORUS* pzTorus, int* pbIsLemon)
{
    static const char* const acName = "ac_TorusIsLemon";
    if (const int iRc = Check(acName, pzTorus, pbIsLemon != nullptr, s_bSource))
        return iRc;
    *pbIsLemon = 0;
    // The output already holds 0 here, so a failure below leaves 0, whereas a refusal by Check
    // leaves it untouched.
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol))
        return ax_Fail(acName, iRc, "ax_GetModelCalcTolerances");
    // Only type 1 counts as a lemon; any other value gives 0.
    int iLemonType = 0;
    if (const int iRc = nfTorusIsLemon(adTol, pzTorus, &iLemonType))
        return ax_Fail(acName, iRc, "nfTorusIsLemon");
    *pbIsLemon = iLemonType == 1 ? 1 : 0;
    return 0;
}
