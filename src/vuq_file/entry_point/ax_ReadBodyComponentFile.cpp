/*
 * Reads a component file of one part or one assembly into the current model and hands back the
 * version-2 element made from it. Both kinds take the same way: the session of the current model
 * is fetched, the file reader makes a component, its type is checked, and the shared conversion
 * attaches its first occurrence tree and turns it into a body or an assembly. Failures inside are
 * raised as exceptions and leave the public functions as code 99, so the caller's handle is
 * written only when everything has succeeded. The assembly way also takes over the systems from
 * the file's product id.
 */
#include "vuq_file/entry_point/ax_ReadBodyComponentFile.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/conversion/ax_CnvOccTreeArrayToV2Assembly.h"
#include "vuq_element/conversion/ax_DeleteUnnecessaryQox3ElementInContent.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"
#include "vuq_file/entry_point/q3_ReadComponentFile.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// Compared with the type of the file's top component. A body is made from type 3 only and an
// assembly from type 2 only.
const int32_t COMPONENT_TYPE_ASSEMBLY = 2;
const int32_t COMPONENT_TYPE_PART = 3;

// Never returns null: a failing call and a missing session both raise, so callers use the result
// unchecked.
mox::KxmModelSession* st_CurrentSession()
{
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
        AX_RAISE("q3_GetModel");
    return pzSession;
}

// Deletes the controller on every way out; a failing delete is logged.
class st_ControllerHolder {
public:
    // If this raises, the destructor does not run, as the object was never completed, so there is
    // no delete for a controller that was not made.
    st_ControllerHolder()
    {
        if (ax_CreateComponentFileController(&m_pzController) != 0)
            AX_RAISE("ax_CreateComponentFileController");
    }
    // A destructor may run while another exception is on its way, and raising here would end the
    // program. A failing delete is therefore only logged.
    ~st_ControllerHolder()
    {
        if (ax_DeleteComponentFileController(&m_pzController) != 0)
            ax_ErrorClearHere("ax_ReadAssemblyComponentFile", 0, "ax_DeleteComponentFileController");
    }
    // A copy would delete the same controller a second time.
    st_ControllerHolder(const st_ControllerHolder&) = delete;
    st_ControllerHolder& operator=(const st_ControllerHolder&) = delete;
    KfiComponentFileController* Get() const { return m_pzController; }

private:
    KfiComponentFileController* m_pzController = nullptr;
};

} // namespace

AX_ELEMENT* st_AttachOccTreeAndConvertToQox2(mox::KxmModelSession* pzSession,
                                             const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent,
                                             int iExpectedType)
{
    return KXU_GUARD("st_AttachOccTreeAndConvertToQox2", [&] {
        AX_CHECK(pzSession != 0);
        AX_CHECK(!pzComponent.IsNull());
        const mox::KxmSmartPtr<mox::KxmOccTree> pzOccTree = pzComponent->GetFirstOccTree();
        if (pzOccTree.IsNull())
            AX_RAISE("Component file doesn't include OccTrees.");
        pzSession->GetModel()->AttachOccTree(pzOccTree);
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> zNormalizedTreeArray;
        std::vector<AX_ELEMENT*> zTopContentArray;
        if (ax_CnvOccTreeArrayToV2Assembly({pzOccTree}, &zNormalizedTreeArray, &zTopContentArray) != 0)
            AX_RAISE("ax_CnvOccTreeArrayToV2Assembly");
        // One tree went in, so exactly one tree and one top content must come out before index 0
        // is used.
        AX_CHECK(zNormalizedTreeArray.size() == 1);
        AX_CHECK(zTopContentArray.size() == 1);
        const mox::KxmSmartPtr<mox::KxmOccTree> pzNewOccTree = zNormalizedTreeArray[0];
        // The conversion must have kept the tree itself, because the root is looked up through
        // pzOccTree further down.
        AX_CHECK(pzNewOccTree == pzOccTree);
        AX_ELEMENT* pzContent = zTopContentArray[0];
        char cType = 0;
        if (ax_GetElementType(pzContent, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        // The type arrives as a plain char, which may be signed. The cast keeps it from turning
        // negative in the comparison with an int.
        if (static_cast<unsigned char>(cType) != iExpectedType)
            AX_RAISE("only body or assembly can be loaded by this function.");
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot = pzOccTree->GetRootOccurrence();
        // The component that was read is deleted when the tree has no root or its root belongs to
        // another component. If it is still the root's own component, it has to stay.
        if (pzRoot.IsNull() || pzRoot->GetComponent().GetIdentity() != pzComponent.GetIdentity())
            pzComponent->DeleteElement();
        if (ax_DeleteUnnecessaryQox3ElementInContent(pzContent) != 0)
            AX_RAISE("ax_DeleteUnnecessaryQox3ElementInContent");
        return pzContent;
    });
}

int ax_ReadBodyComponentFile2(const char* pcFileName, bool bFlag, AX_ELEMENT** ppzBody)
{
    return KXU_GUARD_RC("ax_ReadBodyComponentFile2", 99, [&] {
        AX_CHECK(ppzBody != 0);
        mox::KxmModelSession* pzSession = st_CurrentSession();
        mox::KxmSmartPtr<mox::KxmComponent> pzComponent;
        // No controller is passed, since nothing is asked of it afterwards. The assembly reader
        // needs one for the product id.
        if (q3_ReadComponentFile3(nullptr, pzSession, pcFileName, bFlag, &pzComponent, nullptr) != 0)
            AX_RAISE("q3_ReadComponentFile3");
        if (pzComponent.IsNull() || pzComponent->GetType() != COMPONENT_TYPE_PART)
            AX_RAISE("not supported component type");
        *ppzBody = st_AttachOccTreeAndConvertToQox2(pzSession, pzComponent, AX_TYPE_BODY);
        return 0;
    });
}

int ax_ReadBodyComponentFile(const char* pcFileName, AX_ELEMENT** ppzBody)
{
    return ax_ReadBodyComponentFile2(pcFileName, false, ppzBody);
}

int ax_ReadAssemblyComponentFile(const char* pcFileName, AX_ELEMENT** ppzAssembly)
{
    return KXU_GUARD_RC("ax_ReadAssemblyComponentFile", 99, [&] {
        AX_CHECK(ppzAssembly != 0);
        mox::KxmModelSession* pzSession = st_CurrentSession();
        // Must live until the product id has been asked for below, as the controller is what
        // remembers the last file read.
        const st_ControllerHolder zController;
        mox::KxmSmartPtr<mox::KxmComponent> pzComponent;
        int32_t iVersion = -1;
        if (q3_ReadComponentFile2(zController.Get(), pzSession, pcFileName, &pzComponent, &iVersion) != 0)
            AX_RAISE("q3_ReadComponentFile");
        int32_t iModelProductId = 0;
        if (ax_GetModelProductId(ax_GetModel(), &iModelProductId) != 0)
            AX_RAISE("ax_GetModelProductId");
        // A model that already has a product id above 0 keeps its systems, whatever the file says.
        if (iModelProductId <= 0) {
            int32_t iProductId = -1;
            const int iRc = ax_GetComponentFileControllerLastFileProductId(zController.Get(), &iProductId);
            // Only a positive code is an error. A negative one passes without raising, and as the
            // next condition asks for 0, the systems are then left alone.
            if (iRc > 0)
                AX_RAISE("ax_GetComponentFileControllerLastFileProductId");
            int32_t iSource = 0;
            int32_t iTarget = 0;
            // Evaluated from left to right, so an id is split into source and target only after it
            // was found valid. Each half is then checked and stored on its own.
            if (iRc == 0 && ax_IsValidProductID(iProductId) != 0 &&
                ax_ParseProductID(iProductId, &iSource, &iTarget) == 0) {
                // The first may answer that the product id is not complete
                // yet; each id is stored all the same.
                if (ax_IsValidCadId(iSource) != 0)
                    ax_SetSourceSystem(iSource);
                if (ax_IsValidCadId(iTarget) != 0)
                    ax_SetTargetSystem(iTarget);
            }
        }
        if (pzComponent.IsNull() || pzComponent->GetType() != COMPONENT_TYPE_ASSEMBLY)
            AX_RAISE("not supported component type");
        *ppzAssembly = st_AttachOccTreeAndConvertToQox2(pzSession, pzComponent, AX_TYPE_ASSEMBLY);
        return 0;
    });
}
