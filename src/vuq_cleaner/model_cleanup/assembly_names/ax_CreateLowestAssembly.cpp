/*
 * Works in two halves, one that reads and one that writes. The reading half fills a plan for a
 * body with its name, its present instances and whether the wanted assembly is already there; the
 * writing half builds the new instance and assembly from the plan and re-points the old instances.
 * The whole-model function completes the plans of all bodies before it applies the first, so a
 * failed read changes nothing, whereas a failed write leaves the bodies before it already
 * converted. The single-body function runs both halves in one go and returns their detailed codes,
 * which the model run folds into 31.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateLowestAssembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/heal_helper/ax_ReplaceContent.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstring>
#include <vector>

namespace {

// The name readers are handed the buffer without its length, so this must cover the longest name
// they write.
const int ST_NAME_SIZE = 80;

// What a body needs, read before anything changes: its name and instances,
// and whether it already has its lowest assembly.
struct LowestAssemblyPlan {
    _AX_BODY* pzBody = nullptr;
    char acName[ST_NAME_SIZE] = {0};
    std::vector<AX_ELEMENT*> vpzInstance;
    bool bDone = false;
};

// The reading half of st_CreateLowestAssembly, with its codes.
int st_ReadLowestAssemblyPlan(_AX_BODY* pzBody, LowestAssemblyPlan* pzPlan)
{
    static const char* const NAME = "st_CreateLowestAssembly";
    if (pzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    pzPlan->pzBody = pzBody;
    if (ax_GetBodyName(pzBody, pzPlan->acName) != 0)
        return ax_Fail(NAME, 11, "ax_GetBodyName");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetBodyInstances(pzBody, &n, &ppz);
    // Taken over before the return code is looked at, so an array handed out by a failing call is
    // not lost.
    pzPlan->vpzInstance = st_Take(n, ppz);
    if (iRc != 0)
        return ax_Fail(NAME, 21, "ax_GetBodyInstances");
    if (pzPlan->vpzInstance.empty())
        return ax_Fail(NAME, 22, "invalid structure");
    // Only a single instance can count as done. A body shown twice gets a new assembly even if
    // both parents carry its name, and both instances then show that one.
    if (pzPlan->vpzInstance.size() == 1) {
        AX_ELEMENT* pzParent = nullptr;
        if (ax_GetInstanceParent(pzPlan->vpzInstance[0], &pzParent) != 0)
            return ax_Fail(NAME, 23, "ax_GetInstanceParent");
        if (pzParent != nullptr) {
            char acParent[ST_NAME_SIZE] = {0};
            if (ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzParent), acParent) != 0)
                return ax_Fail(NAME, 24, "ax_GetAssemblyName");
            // The comparison is case-sensitive: a body "Part" in an assembly "PART" is not done
            // and gets its own "Part".
            pzPlan->bDone = std::strcmp(acParent, pzPlan->acName) == 0;
        }
    }
    return 0;
}

int st_ApplyLowestAssemblyPlan(const LowestAssemblyPlan& zPlan)
{
    static const char* const NAME = "st_CreateLowestAssembly";
    if (zPlan.bDone)
        return 0;
    AX_ELEMENT* pzNewInstance = nullptr;
    if (ax_CreateAssemblyInstance(-1, reinterpret_cast<AX_ELEMENT*>(zPlan.pzBody), zPlan.acName, nullptr,
                                  &pzNewInstance) != 0)
        return ax_Fail(NAME, 31, "ax_CreateAssemblyInstance");
    AX_ELEMENT* pzAssembly = nullptr;
    if (ax_CreateAssembly(-1, 1, &pzNewInstance, zPlan.acName, &pzAssembly) != 0)
        return ax_Fail(NAME, 32, "ax_CreateAssembly");
    // The list dates from before the new instance was made. Read now, it could include that
    // instance, which would then show the very assembly it sits in.
    for (AX_ELEMENT* pzInstance : zPlan.vpzInstance)
        if (ax_ReplaceContent(pzInstance, pzAssembly) != 0)
            return ax_Fail(NAME, 33, "ax_ReplaceContent");
    return 0;
}

}  // namespace

int st_CreateLowestAssembly(_AX_BODY* pzBody)
{
    LowestAssemblyPlan zPlan;
    if (const int iRc = st_ReadLowestAssemblyPlan(pzBody, &zPlan))
        return iRc;
    return st_ApplyLowestAssemblyPlan(zPlan);
}

int ax_CreateLowestAssembly()
{
    static const char* const NAME = "ax_CreateLowestAssembly";
    int nTop = 0;
    // Only the count is wanted here, hence no array.
    if (ax_CollectTopAssembly(&nTop, nullptr) != 0)
        return ax_Fail(NAME, 11, "ax_CollectTopAssembly");
    if (nTop == 0)
        return 0;
    if (nTop > 1)
        return ax_Fail(NAME, 12, "invalid assembly structure");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetModelAllBody(ax_GetModel(), &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzBody = st_Take(n, ppz);
    if (iRc != 0)
        return ax_Fail(NAME, 21, "ax_GetModelAllBody");
    // Every body is read first, so that a body without instance leaves the
    // model as it was.
    std::vector<LowestAssemblyPlan> vzPlan(vpzBody.size());
    for (size_t i = 0; i < vpzBody.size(); ++i)
        if (st_ReadLowestAssemblyPlan(reinterpret_cast<_AX_BODY*>(vpzBody[i]), &vzPlan[i]) != 0)
            return ax_Fail(NAME, 31, "st_CreateLowestAssembly");
    // The plans stay valid while others are applied: re-pointing touches the instances of one body
    // and renames no assembly.
    for (const LowestAssemblyPlan& zPlan : vzPlan)
        if (st_ApplyLowestAssemblyPlan(zPlan) != 0)
            return ax_Fail(NAME, 31, "st_CreateLowestAssembly");
    return 0;
}
