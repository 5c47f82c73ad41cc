/*
 * Gathers what stands at the top of the model under one new assembly. The top assemblies and the
 * number of bodies without an instance are read first, and the mode then decides whether anything
 * is to be done. If so, the old tops are placed in a new top, and a pass over the bodies adds
 * those not used by an assembly. A small context carries the new top from one step to the next;
 * where there were no tops in mode 1, it is filled only when the first isolated body needs it. New
 * instances are identity placements, so nothing moves.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateOneTopAssembly2.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/heal_helper/ax_ElementIsUsedByAssembly.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

const int ST_NAME_SIZE = 80;

// The isolated-body pass: the top assembly (null until one is needed) and
// the body being attached.
struct OneTopAssemblyContext {
    // Filled once, either from the collected tops or by the first isolated body, and shared by all
    // bodies after that.
    AX_ELEMENT* pzTop;
    // Set only for the duration of one attaching call; null asks for the top assembly alone.
    AX_ELEMENT* pzBody;
};

// A new assembly without children, named with the model's new top
// assembly name. 0; 1 the name; 2 the assembly.
int st_NewTopAssembly(AX_ELEMENT** ppzTop)
{
    char acName[ST_NAME_SIZE] = {0};
    if (ax_GetModelNewTopAssemblyName(ax_GetModel(), acName) != 0)
        return 1;
    return ax_CreateAssembly(-1, 0, nullptr, acName, ppzTop) != 0 ? 2 : 0;
}

// An identity instance of the content, without name, under the assembly.
// 0; 1 the instance; 2 attaching it.
int st_Place(AX_ELEMENT* pzAssembly, AX_ELEMENT* pzContent)
{
    AX_ELEMENT* pzInstance = nullptr;
    if (ax_CreateAssemblyInstance(-1, pzContent, nullptr, nullptr, &pzInstance) != 0)
        return 1;
    return ax_AttachAssemblyInstance(pzAssembly, pzInstance) != 0 ? 2 : 0;
}

// Makes the top on the first call and reuses it on later ones, so two isolated bodies end up under
// the same assembly.
int st_CheckTopAssmExistance(OneTopAssemblyContext* pzContext)
{
    static const char* const NAME = "st_CheckTopAssmExistance";
    if (pzContext == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (pzContext->pzTop == nullptr) {
        if (const int iRc = st_NewTopAssembly(&pzContext->pzTop))
            return ax_Fail(NAME, 11, iRc == 1 ? "ax_GetModelNewTopAssemblyName" : "ax_CreateAssembly");
    }
    if (pzContext->pzBody == nullptr)
        return 0;
    if (const int iRc = st_Place(pzContext->pzTop, pzContext->pzBody))
        return ax_Fail(NAME, iRc == 1 ? 13 : 14, iRc == 1 ? "ax_CreateAssemblyInstance" : "ax_AttachAssemblyInstance");
    return 0;
}

int st_AddVolIntoAssmIfIso(AX_ELEMENT* pzBody, OneTopAssemblyContext* pzContext)
{
    static const char* const NAME = "st_AddVolIntoAssmIfIso";
    if (pzContext == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bUsed = 0;
    // The pass is given all bodies, not just the isolated ones counted earlier, so the placed ones
    // are sorted out here. Without this test they would gain a second occurrence.
    if (ax_IsUsedByAssembly(pzBody, &bUsed) != 0)
        return ax_Fail(NAME, 11, "ax_IsUsedByAssembly");
    if (bUsed != 0)
        return 0;
    pzContext->pzBody = pzBody;
    const int iRc = st_CheckTopAssmExistance(pzContext);
    // Cleared on failure too, since the caller goes on with the next body using the same context.
    pzContext->pzBody = nullptr;
    return iRc != 0 ? ax_Fail(NAME, 12, "st_CheckTopAssmExistance") : 0;
}

// The bodies are those read before anything changed, so the pass itself
// cannot fail; a body that fails is logged and the next one taken.
int st_AddIsoBodyToAssm(OneTopAssemblyContext* pzContext, const std::vector<AX_ELEMENT*>& vpzBody)
{
    static const char* const NAME = "st_AddIsoBodyToAssm";
    for (AX_ELEMENT* pzBody : vpzBody)
        if (const int iRc = st_AddVolIntoAssmIfIso(pzBody, pzContext))
            ax_ErrorClear(NAME, iRc, "st_AddVolIntoAssmIfIso", __FILE__, __LINE__);
    return 0;
}

}  // namespace

int st_CollectTopAssembliesInto1(int nTop, AX_ELEMENT* const* apzTop, AX_ELEMENT** ppzNewTop)
{
    static const char* const NAME = "st_CollectTopAssembliesInto1";
    // A null array is accepted with a count of 0, which is what an empty vector may pass for an
    // empty model in mode 2.
    if (ppzNewTop == nullptr || (nTop > 0 && apzTop == nullptr))
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzNewTop = nullptr;
    AX_ELEMENT* pzNew = nullptr;
    if (const int iRc = st_NewTopAssembly(&pzNew))
        return ax_Fail(NAME, 11, iRc == 1 ? "ax_GetModelNewTopAssemblyName" : "ax_CreateAssembly");
    for (int i = 0; i < nTop; ++i)
        if (const int iRc = st_Place(pzNew, apzTop[i]))
            return ax_Fail(NAME, iRc == 1 ? 12 : 13, iRc == 1 ? "ax_CreateAssemblyInstance" : "ax_AttachAssemblyInstance");
    *ppzNewTop = pzNew;
    return 0;
}

// With one top and one isolated body, mode 1 wraps the top and then adds the body. With no top and
// two isolated bodies, the wrapping step is skipped and the first body brings the new top into
// being. With one top and nothing isolated, mode 1 returns early, while mode 2 wraps the top once
// more on every call.
int ax_CreateOneTopAssembly2(int iMode)
{
    static const char* const NAME = "ax_CreateOneTopAssembly2";
    if (iMode != 1 && iMode != 2)
        return 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_CollectTopAssembly(&n, &ppz) != 0) {
        // Handed over with a count of 0: the array is taken care of, but none of its entries is
        // used after a failure.
        st_Take(0, ppz);
        return ax_Fail(NAME, 11, "ax_CollectTopAssembly");
    }
    // Collected before the new top exists; otherwise the new top would be in the list and be
    // placed inside itself.
    const std::vector<AX_ELEMENT*> vpzTop = st_Take(n, ppz);
    n = 0;
    // The variable is reused, so it is reset: if the next call failed without writing it, the
    // first array would be taken a second time.
    ppz = nullptr;
    if (ax_GetModelAllBody(ax_GetModel(), &n, &ppz) != 0) {
        st_Take(0, ppz);
        return ax_Fail(NAME, 12, "ax_GetModelAllBody");
    }
    const std::vector<AX_ELEMENT*> vpzBody = st_Take(n, ppz);
    size_t nIso = 0;
    // Counts before any change, so an unreadable body ends the run with the model untouched.
    for (AX_ELEMENT* pzBody : vpzBody) {
        int nInstance = 0;
        AX_ELEMENT** ppzInstance = nullptr;
        const int iRc = ax_GetBodyInstances(reinterpret_cast<_AX_BODY*>(pzBody), &nInstance, &ppzInstance);
        const bool bIso = st_Take(nInstance, ppzInstance).empty();
        if (iRc != 0)
            return ax_Fail(NAME, 13, "ax_GetBodyInstances");
        if (bIso)
            ++nIso;
    }
    const size_t nTop = vpzTop.size();
    OneTopAssemblyContext zContext{nullptr, nullptr};
    if (iMode == 1) {
        // A single isolated body, or one top assembly alone, is already
        // under one top.
        if (nTop == 0 && nIso <= 1)
            return 0;
        if (nTop == 1 && nIso == 0)
            return 0;
    }
    // In mode 1 without tops this is skipped and the top stays null until the body pass creates
    // it. Mode 2 comes here even with no tops, which gives an empty model its empty assembly.
    if (iMode == 2 || nTop > 0) {
        if (st_CollectTopAssembliesInto1(static_cast<int>(nTop), vpzTop.data(), &zContext.pzTop) != 0)
            return ax_Fail(NAME, 14, "st_CollectTopAssembliesInto1");
    }
    if (st_AddIsoBodyToAssm(&zContext, vpzBody) != 0)
        return ax_Fail(NAME, 15, "st_AddIsoBodyToAssm");
    return 0;
}

int ax_CreateOneTopAssembly()
{
    return ax_CreateOneTopAssembly2(1);
}
