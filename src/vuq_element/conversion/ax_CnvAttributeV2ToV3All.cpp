/*
 * Carries display settings, part properties and body attributes over to the version-3 model,
 * taking the model first, then the assemblies, then the bodies. An instance path attribute is
 * resolved to one occurrence by descending the expanded tree, its settings are written there as
 * properties, and the attribute is then deleted. Inside a path, failures travel as exceptions up
 * to the loop over the owner's attributes, which records them and goes on with the next. Errors of
 * single steps therefore do not show in the return code.
 */
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3All.h"

#include "vuq_element/conversion/st_ConversionSteps.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3InBody.h"
#include "vuq_element/conversion/ax_CnvPartPropertyV3ToFromV2.h"
#include "vuq_element/element_ops/properties/ax_GetInstancePathProperty.h"
#include "vuq_element/element_ops/properties/ax_HandleInstancePath.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cstdio>
#include <cstring>

#include <vector>

namespace {

constexpr int AX_BODY_LOADED = 1;

using st_cnv::ReadList;
using st_cnv::Step;

// The attribute type that selects instance paths from an owner's attribute list; other types are
// passed over there.
constexpr int AX_ATTR_INSTANCE_PATH = 28;

// Turns both an error code and a null result into an exception, so callers can dereference what
// they get without a test.
mox::KxmSmartPtr<mox::KxmOccInst> st_OccInstOf(AX_ELEMENT* pzInstance)
{
    mox::KxmSmartPtr<mox::KxmOccInst> pz;
    if (ax_GetInstanceQox3OccInst(pzInstance, &pz) != 0 || pz.IsNull())
        throw KxuRuntimeErrorWithMsg("ax_GetInstanceQox3OccInst", __FILE__, __LINE__);
    return pz;
}

// The occurrence that the legacy instance array designates in the
// expanded tree of the owner component.
mox::KxmSmartPtr<mox::KxmOccurrence> st_FindOccurrence(const mox::KxmSmartPtr<mox::KxmComponent>& pzOwnerComponent,
                                                       int n, AX_ELEMENT* const* apzInstance)
{
    // Needs n of at least 1, since the first entry is read unconditionally. That entry gives the
    // starting occurrence and each later one goes down a level: for {I1, I2} the walk starts at
    // I1's child occurrence, finds the child there whose original is I2, and returns that child's
    // occurrence.
    return KXU_GUARD("st_FindOccurrence", [&] {
        const mox::KxmSmartPtr<mox::KxmOccInst> pzCurrentOccInst = st_OccInstOf(apzInstance[0]);
        // The path has to start at an instance with no base instance, placed directly in the owner
        // component's own tree; the descent below relies on this root.
        if (!pzCurrentOccInst->GetBaseOccInst().IsNull())
            throw KxuRuntimeError("pzCurrentOccInst->IsOriginal()", __FILE__, __LINE__);
        if (pzCurrentOccInst->GetOwnerOccTree().IsNull() ||
            pzCurrentOccInst->GetOwnerOccTree()->GetOwnerComponent() != pzOwnerComponent)
            throw KxuRuntimeError("pzCurrentOccInst->GetOwnerOccTree()->GetOwnerComponent() == pzOwnerComponent",
                                  __FILE__, __LINE__);
        mox::KxmSmartPtr<mox::KxmOccurrence> pzCurrentOcc = pzCurrentOccInst->GetChildOccurrence();
        for (int i = 1; i < n; ++i) {
            const mox::KxmSmartPtr<mox::KxmOccInst> pzOrgInst = st_OccInstOf(apzInstance[i]);
            // Each instance has to sit in the component reached so far. The comparison uses the
            // original occurrence, because the array holds original instances while the walk moves
            // through their expanded counterparts.
            if (pzCurrentOcc.IsNull() || pzCurrentOcc->GetOriginalOccurrence() != pzOrgInst->GetParentOccurrence())
                throw KxuRuntimeError("pzCurrentOcc->GetOriginalOccurrence() == pzOrgInst->GetParentOccurrence()",
                                      __FILE__, __LINE__);
            mox::KxmSmartPtr<mox::KxmOccurrence> pzNext;
            for (const auto& pzChild : pzCurrentOcc->GetChildOccInstList()) {
                if (!pzChild.IsNull() && pzChild->GetOriginalOccInst() == pzOrgInst) {
                    pzNext = pzChild->GetChildOccurrence();
                    break;
                }
            }
            // Reached when no child matches, and also when the matching child has no occurrence of
            // its own.
            if (pzNext.IsNull())
                throw KxuRuntimeError("!(not found because of wrong instance array.)", __FILE__, __LINE__);
            pzCurrentOcc = pzNext;
        }
        return pzCurrentOcc;
    });
}

// Key and value arrays of the path's properties, released on every way out.
struct st_PathProperties {
    // One count serves both arrays: entry i of ppName belongs to entry i of ppValue, and the
    // destructor releases both with the same n.
    int n = 0;
    char** ppName = nullptr;
    char** ppValue = nullptr;
    st_PathProperties() = default;
    // Copying is barred because two objects holding the same pointers would release the arrays
    // twice.
    st_PathProperties(const st_PathProperties&) = delete;
    st_PathProperties& operator=(const st_PathProperties&) = delete;
    ~st_PathProperties()
    {
        ax_FreePointerArray(n, reinterpret_cast<void***>(&ppName));
        ax_FreePointerArray(n, reinterpret_cast<void***>(&ppValue));
    }
};

// The display settings of one placement ("PATH_DISP_ATTR") onto the
// occurrence the path designates.
void st_ConvertOneInstancePath(AX_ELEMENT* pzPath)
{
    KXU_GUARD("st_ConvertOneInstancePath", [&] {
        AX_ELEMENT* pzOwner = nullptr;
        int nMember = 0;
        AX_ELEMENT** ppzMember = nullptr;
        if (ax_GetInstancePathAllInfo(pzPath, &pzOwner, &nMember, &ppzMember) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetInstancePathAllInfo", __FILE__, __LINE__);
        // The members are copied so that the returned array can be freed right here, before the
        // many throws and returns that follow.
        std::vector<AX_ELEMENT*> vpzMember;
        if (ppzMember != nullptr && nMember > 0)
            vpzMember.assign(ppzMember, ppzMember + nMember);
        void* pv = ppzMember;
        ax_free(&pv);
        // A path without members has nothing to convert. It returns normally, so the caller treats
        // it as done and deletes it; the same holds for a path without the display key.
        if (vpzMember.empty())
            return;
        st_PathProperties zProps;
        if (ax_GetInstancePathAllProperty(pzPath, &zProps.n, &zProps.ppName, &zProps.ppValue) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetInstancePathAllProperty", __FILE__, __LINE__);
        // The owner component is taken from the first instance's tree.
        const mox::KxmSmartPtr<mox::KxmOccInst> pzFirst = st_OccInstOf(vpzMember[0]);
        if (pzFirst->GetOwnerOccTree().IsNull())
            throw KxuRuntimeError("pzCurrentOccInst->GetOwnerOccTree()", __FILE__, __LINE__);
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc = st_FindOccurrence(
            pzFirst->GetOwnerOccTree()->GetOwnerComponent(), static_cast<int>(vpzMember.size()), vpzMember.data());
        const char* acDisp = nullptr;
        for (int i = 0; zProps.ppName != nullptr && zProps.ppValue != nullptr && i < zProps.n; ++i) {
            if (zProps.ppName[i] != nullptr && std::strcmp(zProps.ppName[i], "PATH_DISP_ATTR") == 0) {
                // A key with a null value still counts as found and goes on to the parser, whereas
                // a missing key leaves acDisp null and ends the conversion quietly.
                acDisp = zProps.ppValue[i] != nullptr ? zProps.ppValue[i] : "";
                break;
            }
        }
        if (acDisp == nullptr)
            return;
        // Order is layer, display, colour, transparency, pick. For "3 1 5 -1 0" the occurrence
        // gets $Layer 3, $Display 1 and $Pick 0, and colour id 5 goes to the colour conversion
        // with transparency -1.
        long alValue[5] = {-1, -1, -1, -1, -1};
        {
            KxuAutoRestoreLocale zLocale;
            // All five numbers must be read before any property is set, so a malformed text leaves
            // the occurrence untouched and the path in place.
            if (std::sscanf(acDisp, "%ld%ld%ld%ld%ld", &alValue[0], &alValue[1], &alValue[2], &alValue[3],
                            &alValue[4]) < 5)
                throw KxuRuntimeErrorWithMsg("sscanf", __FILE__, __LINE__);
        }
        const long lLayer = alValue[0], lDisplay = alValue[1], lColor = alValue[2], lTransparency = alValue[3],
                   lPick = alValue[4];
        // Negative means not set for layer, display and pick alike: the property is then not
        // written at all, while 0 is a real value.
        if (lLayer >= 0)
            pzOcc->SetIntegerProperty("$Layer", static_cast<int32_t>(lLayer));
        if (lDisplay >= 0)
            pzOcc->SetIntegerProperty("$Display", static_cast<int32_t>(lDisplay));
        if (lPick >= 0)
            pzOcc->SetIntegerProperty("$Pick", static_cast<int32_t>(lPick));
        // A material colour stored with the path takes precedence; the colour id and transparency
        // from the text are used only when bExists stays 0.
        AX_MATERIAL_COLOR zColor{};
        int bExists = 0;
        if (ax_GetInstancePathMaterialColor(pzPath, &zColor, &bExists) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetInstancePathMaterialColor", __FILE__, __LINE__);
        if (!bExists) {
            // A negative colour id is "not set": the occurrence keeps its own.
            if (lColor < 0)
                return;
            if (ax_ConvertQox2ColorIdToMaterialColor(static_cast<int>(lColor), static_cast<int>(lTransparency),
                                                     &zColor) != 0)
                throw KxuRuntimeErrorWithMsg("ax_ConvertQox2ColorIdToMaterialColor", __FILE__, __LINE__);
        }
        mox::KxmModelSessionPtr pzSession;
        // The property takes a colour object obtained from the session rather than the local
        // zColor. When there is no session or no such object, $Color is not written and no
        // exception is raised.
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) == 0 && pzSession.Get() != nullptr)
            if (mox::KxmMaterialColor* pzInstance = pzSession->GetMaterialColorInstanceFor(zColor))
                pzOcc->SetMaterialColorProperty("$Color", pzInstance);
    });
}

// The instance paths of the model or an assembly onto their occurrences.
// Only a path that was converted is deleted; one that failed keeps its
// information and the failure is recorded.
void st_ConvertAttributeForModelAssy(const char* acName, AX_ELEMENT* pzOwner, int iListType)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    // Without the list nothing more is done for this owner, the part property step at the end
    // included.
    if (const int iRc = ax_GetAllElement(pzOwner, iListType, &n, &ppz)) {
        ax_ErrorClear(acName, iRc, "ax_GetAllElement", __FILE__, __LINE__);
        return;
    }
    // The loop deletes attributes as it goes, so it runs over its own copy of the list, and the
    // array can be freed before the loop starts.
    std::vector<AX_ELEMENT*> vpz;
    if (ppz != nullptr && n > 0)
        vpz.assign(ppz, ppz + n);
    void* pv = ppz;
    ax_free(&pv);
    for (AX_ELEMENT* pzAttr : vpz) {
        int iType = -1;
        if (pzAttr == nullptr)
            continue;
        if (const int iRc = ax_GetAttrType(pzAttr, &iType)) {
            ax_ErrorClear(acName, iRc, "ax_GetAttrType", __FILE__, __LINE__);
            continue;
        }
        if (iType != AX_ATTR_INSTANCE_PATH)
            continue;
        // True only when the conversion ended without an exception; an exception is cleared here,
        // so one bad path does not stop the rest.
        const bool bDone =
            KXU_GUARD_CLEAR(acName, "st_ConvertOneInstancePath", [&] { st_ConvertOneInstancePath(pzAttr); });
        if (bDone)
            if (const int iRc = ax_delatr(&pzAttr))
                ax_ErrorClear(acName, iRc, "ax_delatr", __FILE__, __LINE__);
    }
    Step(acName, ax_CnvPartPropertyV2ToV3(pzOwner), "ax_CnvPartPropertyV2ToV3");
}

} // namespace

// Returns 0 even when single paths or steps failed, as those are handled where they occur; 99
// means an exception got out of the whole run.
int ax_CnvAttributeV2ToV3All()
{
    static const char* const acName = "ax_CnvAttributeV2ToV3All";
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        st_ConvertAttributeForModelAssy(acName, reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_ATTRIBUTE);
        for (AX_ELEMENT* pzAssembly : ReadList(acName, "ax_GetAllAssembly", ax_GetAllAssembly))
            st_ConvertAttributeForModelAssy(acName, pzAssembly, AX_LIST_ASSEMBLY_ATTRIBUTE);
        // The lambda binds the model, giving ReadList the same count-and-array call shape that
        // ax_GetAllAssembly has by itself.
        const std::vector<AX_ELEMENT*> vpzBody =
            ReadList(acName, "ax_GetModelAllBody",
                        [&](int* pn, AX_ELEMENT*** pppz) { return ax_GetModelAllBody(pzModel, pn, pppz); });
        for (AX_ELEMENT* pz : vpzBody) {
            _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pz);
            // Part properties and the flag reset apply to every body, whatever its load state.
            Step(acName, ax_CnvPartPropertyV2ToV3(pz), "ax_CnvPartPropertyV2ToV3");
            Step(acName, ax_SetBodyRequireToCnvAttributeToV2(pzBody, 0), "ax_SetBodyRequireToCnvAttributeToV2");
            // Starts at a value other than AX_BODY_LOADED, so a query that writes nothing leaves
            // the in-body conversion out.
            int iLoadF = -1;
            Step(acName, ax_GetBodyLoadF(pzBody, &iLoadF), "ax_GetBodyLoadF");
            // Attributes inside a body are converted only while it is loaded; another body passes
            // through here with just the two steps above.
            if (iLoadF == AX_BODY_LOADED)
                Step(acName, ax_CnvAttributeV2ToV3InBody(pzBody), "ax_CnvAttributeV2ToV3InBody");
        }
        return 0;
    });
}
