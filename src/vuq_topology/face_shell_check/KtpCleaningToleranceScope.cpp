/*
 * Saves all model tolerances, then puts the initial set in place with three of them held at the
 * entry value of tolerance 0.
 */
#include "vuq_topology/face_shell_check/KtpCleaningToleranceScope.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"

namespace {

enum : int { TOL_DISTANCE = 0, TOL_EDIT = 5, TOL_MERGE = 6 };

double st_Tolerance0()
{
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(TOL_DISTANCE, &dTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return dTol0;
}

} // namespace

KtpCleaningToleranceScope::KtpCleaningToleranceScope() : m_zSaved(false)
{
    // Must be read before the initialisation below, which replaces tolerance 0 too.
    const double dTol0 = st_Tolerance0();
    // From here a raise still restores: this member is fully constructed, so it is destroyed
    // although the scope's own destructor never runs.
    m_zSaved.Store();
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_InitializeModelTolerance(pzModel) != 0)
        AX_RAISE("ax_InitializeModelTolerance");
    for (int iIndex : {TOL_DISTANCE, TOL_EDIT, TOL_MERGE})
        if (ax_SetModelTolerance(pzModel, iIndex, dTol0) != 0)
            AX_RAISE("ax_SetModelTolerance");
}
