#include "vuq_cleaner/topology_repair/st_DuplicateRemoval.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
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

AX_ELEMENT* st_FindInBody(AX_ELEMENT* pzBody, char cType, int32_t iId)
{
    int32_t nMark = 0;
    erGetNum(&nMark);
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody)), cType, iId, &pz) != 0)
        pz = nullptr;
    erClearTo(nMark);
    return pz;
}
