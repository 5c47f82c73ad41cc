/*
 * Ranks a group's elements by mesh area and hands the winner out as a map entry, whose id and
 * pointer are later compared with what the body holds.
 */
#include "vuq_cleaner/topology_repair/st_DuplicateRemoval.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"

const double g_adDuplicateMeshTol[2] = {5.0, 10.0};

StDefaultTolerances::StDefaultTolerances() : m_zSaved(true)
{
    ax_SetInitialModelTolerance(ax_GetModel());
}

const StAreaById::value_type* st_Survivor(const StAreaById& mFirst, const StAreaById& mSecond)
{
    const StAreaById& m = mFirst.empty() ? mSecond : mFirst;
    // Below the -1 of an unknown area, so a group without measured areas still yields its smallest
    // id.
    double dBest = -100000.0;
    const StAreaById::value_type* pzBest = nullptr;
    for (const auto& z : m)
        if (z.second.dArea > dBest) {
            dBest = z.second.dArea;
            pzBest = &z;
        }
    return pzBest;
}

AX_ELEMENT* st_FindMember(AX_ELEMENT* pzBody, int iType, const StAreaById::value_type& zMember)
{
    AX_ELEMENT* pz = st_FindInBody(pzBody, iType, zMember.first);
    return pz == zMember.second.pzElement ? pz : nullptr;
}
