/*
 * Gives an object-model root occurrence its assembly element and one instance element for each
 * child whose component already links a body or an assembly. The entry function answers with the
 * linked assembly when there is one; otherwise it allocates one, binds the occurrence, links the
 * component back and sets the id before st_InstanceAdder goes through the children. The adder
 * relies on that back link to find the parent assembly. A child that fails is counted and skipped,
 * while a failure in the assembly's own steps ends the call with 99.
 */
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyForQox3Element.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_element/element_ops/assembly_compare/KelObjectPluginSyncOff.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// The version-2 element a component links, null for none.
AX_ELEMENT* st_LinkOf(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp)
{
    return pzComp.IsNull() ? nullptr : static_cast<AX_ELEMENT*>(pzComp->GetElementLayerRecord());
}

int st_TypeOf(AX_ELEMENT* pzElement)
{
    // The cast below keeps a code above 127 positive where char is signed: byte 200 would
    // otherwise read as -56.
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        AX_RAISE("ax_GetElementType");
    return static_cast<unsigned char>(cType);
}

// Adds the version-2 instance of one occurrence instance below the parent
// occurrence's assembly; the counter numbers the instances of one run.
class st_InstanceAdder {
public:
    st_InstanceAdder(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzParentOcc, int32_t iCounter)
        : m_pzParentOcc(pzParentOcc), m_pzParentAssembly(nullptr), m_iCounter(iCounter)
    {
    }

    void operator()(const mox::KxmSmartPtr<mox::KxmOccInst>& pzOccInst)
    {
        // The guard keeps one child's exception from ending the walk; a false result only raises
        // the failure count.
        const bool bDone = KXU_GUARD_CLEAR("st_InstanceAdder::operator ()", "ignore error", [&] { Add(pzOccInst); });
        if (!bDone)
            ++m_nFailed;
    }

    int32_t Counter() const { return m_iCounter; }
    int32_t Failed() const { return m_nFailed; }

private:
    void Add(const mox::KxmSmartPtr<mox::KxmOccInst>& pzOccInst)
    {
        AX_CHECK(!pzOccInst.IsNull());
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzChild = pzOccInst->GetChildOccurrence();
        AX_CHECK(!pzChild.IsNull());
        AX_ELEMENT* pzLinked = st_LinkOf(pzChild->GetOriginalComponent());
        // Comes before the counter is touched, so an unlinked child uses up no id and counts as no
        // failure.
        if (pzLinked == nullptr)
            return;
        const int iLinkedType = st_TypeOf(pzLinked);
        if (iLinkedType != AX_TYPE_BODY && iLinkedType != AX_TYPE_ASSEMBLY)
            AX_RAISE("unknown element type in component");
        // Looked up at the first linked child and kept for the later ones.
        if (m_pzParentAssembly == nullptr) {
            AX_ELEMENT* pElem = st_LinkOf(m_pzParentOcc->GetOriginalComponent());
            if (pElem == nullptr)
                AX_RAISE("pElem != 0");
            if (st_TypeOf(pElem) != AX_TYPE_ASSEMBLY)
                AX_RAISE("eAsmType == AX_ASSEMBLY_TYPE");
            m_pzParentAssembly = pElem;
        }
        // A negative start is replaced once by the model's largest instance id; from then on the
        // counter just moves up. Starting at 100, the first two instances get 101 and 102. The
        // step precedes the creation, so a creation that fails leaves a gap in the ids.
        if (m_iCounter < 0 && ax_MaxInstanceId(&m_iCounter) != 0)
            AX_RAISE("ax_MaxInstanceId");
        ++m_iCounter;
        // The identity is only a start: ax_SetInstanceDataByQox3OccInst below brings in the
        // placement of the occurrence instance. The name passed is empty and not null, since null
        // would give "Instance<id>".
        static const double s_adIdentity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        AX_ELEMENT* pzInstance = nullptr;
        if (ax_CreateAssemblyInstance(m_iCounter, pzLinked, "", s_adIdentity, &pzInstance) != 0)
            AX_RAISE("ax_CreateAssemblyInstance");
        {
            // The occurrence instance exists already: attaching must not
            // mirror the instance into the tree a second time.
            mox::KxmModelSession* pzSession = nullptr;
            if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
                AX_RAISE("q3_GetModel");
            // Lives only to the end of this block, so the plug-in has its earlier state back
            // before the occurrence instance's data is taken over.
            const vuq::KelObjectPluginSyncOff zOff(
                pzSession->GetObjectFamily()->GetObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmAssembly)));
            if (ax_PushBack(pzInstance, m_pzParentAssembly, AX_LIST_ASSEMBLY_ASMINST) != 0)
                AX_RAISE("ax_PushBack");
        }
        if (ax_SetInstanceDataByQox3OccInst(pzInstance, pzOccInst) != 0)
            AX_RAISE("ax_SetInstanceDataByQox3OccInst");
    }

    mox::KxmSmartPtr<mox::KxmOccurrence> m_pzParentOcc;
    AX_ELEMENT* m_pzParentAssembly;
    int32_t m_iCounter;
    int32_t m_nFailed = 0;
};

} // namespace

int ax_CreateAssemblyForQox3Element(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc, int32_t iLastAssemblyId,
                                    int32_t iLastInstanceId, AX_ELEMENT** ppzAssembly, int32_t* piAssemblyId,
                                    int32_t* piLastInstanceId)
{
    static const char* const acName = "ax_CreateAssemblyForQox3Element";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(!pzOcc.IsNull());
        AX_CHECK(ppzAssembly != 0);
        // Set before the early return for a linked assembly, so -1 tells the caller that no id was
        // used.
        if (piAssemblyId != nullptr)
            *piAssemblyId = -1;
        if (piLastInstanceId != nullptr)
            *piLastInstanceId = -1;
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzOrgOcc = pzOcc->GetOriginalOccurrence();
        AX_CHECK(pzOrgOcc == pzOcc->GetOriginalConfiguredOccurrence());
        AX_CHECK(pzOrgOcc->IsRoot());
        const mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzOrgOcc->GetComponent();
        AX_CHECK(!pzComp.IsNull());
        AX_ELEMENT* pzLinked = st_LinkOf(pzComp);
        // A linked element of another kind does not count: the call goes on and the new assembly
        // takes over the link below.
        if (pzLinked != nullptr && st_TypeOf(pzLinked) == AX_TYPE_ASSEMBLY) {
            *ppzAssembly = pzLinked;
            return 0;
        }
        _AX_ASSEMBLY* pzAssembly = nullptr;
        if (ax_AllocateAssembly(&pzAssembly) != 0 || pzAssembly == nullptr)
            AX_RAISE("ax_AllocateAssembly");
        AX_ELEMENT* pzElement = reinterpret_cast<AX_ELEMENT*>(pzAssembly);
        if (ax_SetAssemblyQox3Occurrence(pzAssembly, pzOrgOcc) != 0)
            AX_RAISE("ax_SetAssemblyQox3Occurrence");
        pzComp->SetElementLayerRecord(pzAssembly);
        // A given last id of 40 makes 41; below 0, -1 is passed so that ax_InitAssembly finds the
        // next free id.
        if (ax_InitAssembly(pzElement, iLastAssemblyId < 0 ? -1 : iLastAssemblyId + 1) != 0)
            AX_RAISE("ax_InitAssembly");
        if (piAssemblyId != nullptr && ax_getidx(pzElement, piAssemblyId) != 0)
            AX_RAISE("ax_getidx");
        st_InstanceAdder zAdder(pzOrgOcc, iLastInstanceId);
        // A snapshot: the list must not change under the walk.
        std::vector<mox::KxmSmartPtr<mox::KxmOccInst>> vpzInst;
        for (const auto& pzInst : pzOrgOcc->GetChildOccInstList())
            vpzInst.push_back(pzInst);
        for (const auto& pzInst : vpzInst)
            zAdder(pzInst);
        // Skipped children do not change the result, which stays 0.
        if (zAdder.Failed() != 0)
            ax_ErrorClear(acName, zAdder.Failed(), "instances skipped", __FILE__, __LINE__);
        // With a negative start and no linked child this is still negative, so a next call given
        // this value looks up the largest id again.
        if (piLastInstanceId != nullptr)
            *piLastInstanceId = zAdder.Counter();
        *ppzAssembly = pzElement;
        return 0;
    });
}
