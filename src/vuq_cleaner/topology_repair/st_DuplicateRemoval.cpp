#include "vuq_cleaner/topology_repair/st_DuplicateRemoval.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"

const double g_adDuplicateMeshTol[2] = {5.0, 10.0};

StDefaultTolerances::StDefaultTolerances() : m_zSaved(true)
{
    ax_SetInitialModelTolerance(ax_GetModel());
}

bool st_SurvivorId(const StAreaById& mFirst, const StAreaById& mSecond, int32_t* piId)
{
    const StAreaById& m = mFirst.empty() ? mSecond : mFirst;
    double dBest = -100000.0;
    bool bFound = false;
    for (const auto& z : m)
        if (z.second > dBest) {
            dBest = z.second;
            *piId = z.first;
            bFound = true;
        }
    return bFound;
}
