/*
 * Moves display settings from occurrences into instance paths, and has part properties turned into
 * their legacy form. The run first maps each occurrence tree to an assembly, then converts the
 * assemblies' occurrences, then the part properties of the model and the assemblies, and last the
 * bodies with their occurrences. To build a path it climbs from an occurrence to the root and
 * matches every placement on the way with a legacy instance. The tree map and the set of visited
 * occurrences are shared by the whole run, so an occurrence reached by two routes is handled once.
 */
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"

#include "vuq_element/conversion/st_ConversionSteps.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/ax_CnvPartPropertyV3ToFromV2.h"
#include "vuq_element/element_ops/properties/ax_HandleInstancePath.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using mox::KxmOccInst;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

// Looked up by identity only, never walked: its order does not matter.
using TreeToAssembly = std::map<const mox::KxmOccTree*, AX_ELEMENT*>;

using st_cnv::ReadList;
using st_cnv::Step;

// The instance of the assembly whose occurrence instance has the same
// original as the given one.
AX_ELEMENT* st_FindAssemblyInstanceByOccInst(AX_ELEMENT* pzAssembly, const KxmSmartPtr<KxmOccInst>& pzOccInst)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllElement(pzAssembly, AX_LIST_ASSEMBLY_ASMINST, &n, &ppz) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    // The array is copied and freed before the throws below, so leaving by exception does not leak
    // it.
    std::vector<AX_ELEMENT*> vpz;
    if (ppz != nullptr && n > 0)
        vpz.assign(ppz, ppz + n);
    void* pv = ppz;
    ax_free(&pv);
    if (vpz.empty())
        throw KxuRuntimeError("pzFirstInst != 0", __FILE__, __LINE__);
    // Both sides are reduced to their original before comparing, because the given occurrence
    // instance and the one held by the legacy instance need not be the same object. An instance
    // that cannot be read simply does not match.
    const KxmSmartPtr<KxmOccInst> pzWanted = pzOccInst->GetOriginalOccInst();
    for (AX_ELEMENT* pzInst : vpz) {
        KxmSmartPtr<KxmOccInst> pz;
        if (ax_GetInstanceQox3OccInst(pzInst, &pz) == 0 && !pz.IsNull() && pz->GetOriginalOccInst() == pzWanted)
            return pzInst;
    }
    throw KxuRuntimeError("Not found.", __FILE__, __LINE__);
}

// The legacy instances from the assembly down to the occurrence, top first.
std::vector<AX_ELEMENT*> st_MakeInstanceArrayFromOccurrence(AX_ELEMENT* pzAssembly,
                                                            const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    std::vector<KxmSmartPtr<KxmOccInst>> vpzOccInst;
    std::set<const KxmOccInst*> setSeen;
    // Climbs by turns from occurrence to parent instance to parent occurrence until there is no
    // parent. For a body placed by I2 in S, and S by I1 in T, this collects I2, I1, and the
    // reversal below makes it I1, I2. An occurrence without a parent instance gives an empty
    // result.
    for (KxmSmartPtr<KxmOccInst> pz = pzOcc->GetParentOccInst(); !pz.IsNull();) {
        // A repeated instance would keep the climb going forever.
        if (!setSeen.insert(pz.Get()).second)
            throw KxuRuntimeError("cycle in the occurrence tree", __FILE__, __LINE__);
        vpzOccInst.push_back(pz);
        const KxmSmartPtr<KxmOccurrence> pzParent = pz->GetParentOccurrence();
        pz = pzParent.IsNull() ? KxmSmartPtr<KxmOccInst>() : pzParent->GetParentOccInst();
    }
    std::reverse(vpzOccInst.begin(), vpzOccInst.end());
    std::vector<AX_ELEMENT*> vpzInst;
    AX_ELEMENT* pzCurrentAsm = pzAssembly;
    for (const KxmSmartPtr<KxmOccInst>& pzOccInst : vpzOccInst) {
        // The level above placed something other than an assembly, yet the path goes on below it,
        // so there is nothing to search in.
        if (pzCurrentAsm == nullptr)
            throw KxuRuntimeError("pzCurrentAsm != 0", __FILE__, __LINE__);
        AX_ELEMENT* pzFoundInst = st_FindAssemblyInstanceByOccInst(pzCurrentAsm, pzOccInst);
        vpzInst.push_back(pzFoundInst);
        AX_ELEMENT* pzContent = nullptr;
        char cType = 0;
        // Reset first, so that it stays null unless the content proves to be an assembly. At the
        // last level a body leaves it null, which does no harm because the loop ends there.
        pzCurrentAsm = nullptr;
        if (ax_GetInstanceData(pzFoundInst, &pzContent, nullptr, nullptr) == 0 && pzContent != nullptr &&
            ax_GetElementType(pzContent, &cType) == 0 && cType == AX_TYPE_ASSEMBLY)
            pzCurrentAsm = pzContent;
    }
    return vpzInst;
}

// Converts one occurrence and, before it, the occurrences derived from it. The properties are
// removed as the last step, so a throw on the way leaves them on the occurrence.
void st_ConvertOccPropertyToInstancePathAttribute(const KxmSmartPtr<KxmOccurrence>& pzOcc, const TreeToAssembly& map,
                                                  std::set<const KxmOccurrence*>& setVisited)
{
    KXU_GUARD("st_ConvertOccPropertyToInstancePathAttribute", [&] {
        if (pzOcc.IsNull())
            throw KxuRuntimeError("! pzOcc.IsNull()", __FILE__, __LINE__);
        // Marked before the recursion, which ends cycles among derived occurrences. It also means
        // that an occurrence that failed is not tried again in this run.
        if (!setVisited.insert(pzOcc.Get()).second)
            return;
        // Comes before the early returns below, so derived occurrences are reached even when this
        // one has no settings, and while its own properties are still in place.
        for (const auto& pzDerived : pzOcc->GetDerivedOccurrenceList())
            if (!pzDerived.IsNull())
                st_ConvertOccPropertyToInstancePathAttribute(pzDerived, map, setVisited);
        // -1 stands for unset and is handed on as such to the instance path.
        int32_t iLayer = -1, iDisplay = -1, iPick = -1;
        mox::KxmMaterialColor* pzColor = nullptr;
        bool bAny = false;
        if (pzOcc->GetStoredPropertyNumberWithoutPersistId() > 0) {
            // The |= does not short-circuit, so the later lookups still run after the first hit.
            bAny |= pzOcc->GetIntegerProperty("$Layer", &iLayer);
            bAny |= pzOcc->GetIntegerProperty("$Display", &iDisplay);
            bAny |= pzOcc->GetIntegerProperty("$Pick", &iPick);
            bAny |= pzOcc->GetMaterialColorProperty("$Color", &pzColor) && pzColor != nullptr;
        }
        // Stored properties other than these four do not create a path.
        if (!bAny)
            return;
        const auto it = map.find(pzOcc->GetOwnerOccTree().Get());
        // Occurrences with settings in a tree that no assembly stands for cannot be written as a
        // path; they keep their properties.
        if (it == map.end())
            throw KxuRuntimeError("itFoundTree != mapTree2Asm.end()", __FILE__, __LINE__);
        std::vector<AX_ELEMENT*> vpzInst = st_MakeInstanceArrayFromOccurrence(it->second, pzOcc);
        // The root of a tree has no placement to carry the settings.
        if (vpzInst.empty())
            return;
        const int n = static_cast<int>(vpzInst.size());
        // The colour number is passed as unset because the colour follows separately below. Layer
        // 7 and pick 1 alone are passed as 7, -1, -1, 0, 1.
        if (ax_SetInstancePathDispAttr(it->second, n, vpzInst.data(), iLayer, iDisplay, -1, 0, iPick) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetInstancePathDispAttr", __FILE__, __LINE__);
        // The path is the one the display setting just found or made.
        AX_ELEMENT* pzPath = nullptr;
        if (ax_CreateInstancePath(-1, it->second, n, vpzInst.data(), &pzPath) != 0 || pzPath == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_CreateInstancePath", __FILE__, __LINE__);
        if (pzColor != nullptr) {
            const mox::MogMaterialColor zColor = pzColor->GetValue();
            if (ax_SetInstancePathMaterialColor(pzPath, &zColor) != 0)
                throw KxuRuntimeErrorWithMsg("ax_SetInstancePathMaterialColor", __FILE__, __LINE__);
        } else if (ax_RemoveInstancePathMaterialColor(pzPath) != 0) {
            // The display setting stores a default colour for the unset id;
            // an occurrence without colour must not come back with one.
            throw KxuRuntimeErrorWithMsg("ax_RemoveInstancePathMaterialColor", __FILE__, __LINE__);
        }
        // Reached only when the path is complete. All four keys are removed, whether or not they
        // were set.
        for (const char* acKey : {"$Layer", "$Display", "$Pick", "$Color"})
            pzOcc->OnRemovePropertyForVuqInternalUse(acKey);
    });
}

// The border at which a failure stops: it is recorded here and the caller goes on with its next
// occurrence.
void st_ConvertOccurrence(const char* acName, const KxmSmartPtr<KxmOccurrence>& pzOcc, const TreeToAssembly& map,
                          std::set<const KxmOccurrence*>& setVisited)
{
    KXU_GUARD_CLEAR(acName, "st_ConvertOccPropertyToInstancePathAttribute",
                    [&] { st_ConvertOccPropertyToInstancePathAttribute(pzOcc, map, setVisited); });
}

} // namespace

int ax_CnvAttributeV3ToV2All()
{
    static const char* const acName = "ax_CnvAttributeV3ToV2All";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        mox::KxmModelSessionPtr pzSession;
        // The session is not used any further; this only makes sure that there is a format-3
        // model, and the throw becomes the 99 of the guard.
        if (ax_GetModelQox3Model(pzModel, &pzSession) != 0 || pzSession.Get() == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetModelQox3Model", __FILE__, __LINE__);
        const std::vector<AX_ELEMENT*> vpzAssembly = ReadList(acName, "ax_GetAllAssembly", ax_GetAllAssembly);

        // The first assembly of a tree stands for the tree.
        TreeToAssembly mapTree2Asm;
        // The occurrences are collected first and converted in a second loop, because the
        // conversion looks up the tree of every occurrence with settings, derived ones included,
        // and needs the finished map.
        std::vector<std::pair<AX_ELEMENT*, KxmSmartPtr<KxmOccurrence>>> vAsmOcc;
        for (AX_ELEMENT* pzAssembly : vpzAssembly) {
            KxmSmartPtr<KxmOccurrence> pzOcc;
            if (const int iRc = ax_GetAssemblyQox3Occurrence(reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly), &pzOcc)) {
                ax_ErrorClear(acName, iRc, "ax_GetAssemblyQox3Occurrence", __FILE__, __LINE__);
                continue;
            }
            // Such an assembly is left out of the occurrence conversion only; its part properties
            // are still converted below.
            if (pzOcc.IsNull())
                continue;
            // emplace keeps an entry that is already there, which is what makes the first assembly
            // win.
            mapTree2Asm.emplace(pzOcc->GetOwnerOccTree().Get(), pzAssembly);
            vAsmOcc.emplace_back(pzAssembly, pzOcc);
        }
        std::set<const KxmOccurrence*> setVisited;
        for (const auto& z : vAsmOcc)
            st_ConvertOccurrence(acName, z.second, mapTree2Asm, setVisited);

        Step(acName, ax_CnvPartPropertyV3ToV2(reinterpret_cast<AX_ELEMENT*>(pzModel)), "ax_CnvPartPropertyV3ToV2");
        for (AX_ELEMENT* pzAssembly : vpzAssembly)
            Step(acName, ax_CnvPartPropertyV3ToV2(pzAssembly), "ax_CnvPartPropertyV3ToV2");

        const std::vector<AX_ELEMENT*> vpzBody =
            ReadList(acName, "ax_GetModelAllBody",
                        [&](int* pn, AX_ELEMENT*** pppz) { return ax_GetModelAllBody(pzModel, pn, pppz); });
        for (AX_ELEMENT* pz : vpzBody) {
            _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pz);
            Step(acName, ax_CnvPartPropertyV3ToV2(pz), "ax_CnvPartPropertyV3ToV2");
            // Set before the occurrence is read, so the continue below cannot skip it.
            Step(acName, ax_SetBodyRequireToCnvAttributeToV2(pzBody, 1), "ax_SetBodyRequireToCnvAttributeToV2");
            KxmSmartPtr<KxmOccurrence> pzOcc;
            if (const int iRc = ax_GetBodyQox3Occurrence(pzBody, &pzOcc)) {
                ax_ErrorClear(acName, iRc, "ax_GetBodyQox3Occurrence", __FILE__, __LINE__);
                continue;
            }
            if (!pzOcc.IsNull())
                st_ConvertOccurrence(acName, pzOcc, mapTree2Asm, setVisited);
        }
        return 0;
    });
}
