/*
 * Takes a model apart: frees the records of bodies, assemblies and instances and deletes or
 * detaches the mox objects paired with them. ax_clrall is the full teardown, assemblies first,
 * then bodies, the paired model and the model record. ax_FreeAllQox2Assemblies and
 * ax_ClearVuqBodyAndVuqAssembly drop records but keep the paired objects. The order inside each
 * function follows one rule: partners are reached through the record, so they are fetched and
 * links to the record are cut before it is freed. Lists are copied before a walk that deletes from
 * them.
 */
#include "vuq_env/environment/ax_clrall.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_ConnectModelTopAssemblyElements.h"
#include "vuq_access/element_access/body_model/ax_FreePreviewInBody.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_RemoveBodyMeshN.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_InitializeBody.h"
#include "vuq_list/KliListServices.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// A macro, so that file and line name the place of the failure and not a helper.
#define ST_CLEAR(function, code, comment) ax_ErrorClear((function), (code), (comment), __FILE__, __LINE__)

// Releases an array handed out by the list functions on every way out.
class KutAutoFree {
public:
    // Takes over the array only; the elements it points to are left alone.
    explicit KutAutoFree(AX_ELEMENT** apzElement) : m_apzElement(apzElement) {}
    // A copy would free the same array a second time.
    KutAutoFree(const KutAutoFree&) = delete;
    KutAutoFree& operator=(const KutAutoFree&) = delete;
    ~KutAutoFree() { ax_free(reinterpret_cast<void**>(&m_apzElement)); }

private:
    AX_ELEMENT** m_apzElement;
};

// The call insists on an output for the list having become empty, which no caller here needs.
int st_RemoveFromList(AX_ELEMENT* pzElement, int iListType)
{
    int iEmpty = 0;
    return ax_RemoveFromList(pzElement, iListType, &iEmpty);
}

// This getter and the two below keep failure and absence apart: a failing call raises, so they
// belong inside a guard, while a null result means that there is no partner and has to be checked
// by the caller.
KxmSmartPtr<mox::KxmCompRep> st_CompRepOf(_AX_BODY* pzBody)
{
    KxmSmartPtr<mox::KxmCompRep> pzRep;
    if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
        AX_RAISE("ax_GetBodyQox3CompRep");
    return pzRep;
}

KxmSmartPtr<mox::KxmBody> st_KxmBodyOf(_AX_BODY* pzBody)
{
    KxmSmartPtr<mox::KxmBody> pzKxmBody;
    if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0)
        AX_RAISE("ax_GetBodyKxmBody");
    return pzKxmBody;
}

KxmSmartPtr<mox::KxmAssembly> st_KxmAssemblyOf(_AX_ASSEMBLY* pzAssembly)
{
    KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) != 0)
        AX_RAISE("ax_GetAssemblyKxmAssembly");
    return pzKxmAssembly;
}

// The tree when the occurrence's original configured occurrence is its
// root, else that original.
void st_DeleteOccurrence(const KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    const KxmSmartPtr<mox::KxmOccurrence> pzOriginal = pzOcc->GetOriginalConfiguredOccurrence();
    // Without an original there is nothing to delete, which is not an error.
    if (pzOriginal.IsNull())
        return;
    // A root goes by deleting the tree that owns it, and a root without a tree is left as it is.
    // Any other occurrence is deleted alone, so its siblings stay.
    if (pzOriginal->IsRoot()) {
        const KxmSmartPtr<mox::KxmOccTree> pzTree = pzOriginal->GetOwnerOccTree();
        if (!pzTree.IsNull())
            pzTree->DeleteElement();
    } else {
        pzOriginal->DeleteElement();
    }
}

// The object is still used after its deletion, to unlock it, so the caller's pointer must hold it
// until both steps are done.
void st_DeleteAndUnlock(const KxmSmartPtr<mox::KxmElement>& pzElement)
{
    pzElement->DeleteElement();
    if (ax_UnlockAllElement(mox::KxmSmartPtr<mox::KxmObject>(pzElement)) != 0)
        AX_RAISE("ax_UnlockAllElement");
}

// The members of a back-net list, held, so that deleting one keeps the walk.
std::vector<KxmSmartPtr<mox::KxmElement>> st_Snapshot(const mox::KxmCompRepBackNetListRUH& zList)
{
    std::vector<KxmSmartPtr<mox::KxmElement>> vec;
    for (auto it = zList.Begin(); it != zList.End(); ++it)
        vec.push_back(*it);
    return vec;
}

// Null when the element is of another type. The result does not hold the element, so it is good
// only as long as the snapshot does.
template <class T>
T* st_As(const KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return mox::MogDynamicCastImpl<T>(pzElement.Get());
}

// Off the list first, so that list 15 never leads to a freed record. A failed removal is passed
// over; only the result of freeing is returned. The free function takes the address of a pointer
// and gets a local one, so the caller's array entry is unchanged. Histories work the same way on
// list 16.
int st_FreePrimitive(AX_ELEMENT* pzElement)
{
    st_RemoveFromList(pzElement, 15);
    _AX_PRIMITIVE* pzPrimitive = reinterpret_cast<_AX_PRIMITIVE*>(pzElement);
    return ax_FreePrimitive(&pzPrimitive);
}

int st_FreeHistory(AX_ELEMENT* pzElement)
{
    st_RemoveFromList(pzElement, 16);
    _AX_HISTORY* pzHistory = reinterpret_cast<_AX_HISTORY*>(pzElement);
    return ax_FreeHistory(&pzHistory);
}

// Works on the array from ax_GetAllElement, so each callback may take its element off the list
// during the loop. If the list cannot be read, nothing is freed and nothing raised. The first
// failing callback raises under acName and leaves the rest in place; the array itself is freed
// even then.
void st_FreeElementsOfList(_AX_BODY* pzBody, int iListType, int (*pfFree)(AX_ELEMENT*), const char* acName)
{
    int nElement = 0;
    AX_ELEMENT** apzElement = nullptr;
    if (ax_GetAllElement(pzBody, iListType, &nElement, &apzElement) != 0)
        return;
    KutAutoFree zFree(apzElement);
    for (int i = 0; i < nElement; ++i) {
        if (pfFree(apzElement[i]) != 0)
            AX_RAISE(acName);
    }
}

// Shared last part of the ways to empty a body. The steps run in turn and stop at the first
// failure, so a primitive that cannot be freed leaves the index tables and the preview in place.
void st_ClearBodyQox2Elements(_AX_BODY* pzBody)
{
    KXU_GUARD("st_ClearBodyQox2Elements", [&] {
        if (ax_FreeBodyPrimitivesAndHistories(pzBody) != 0)
            AX_RAISE("ax_FreeBodyPrimitivesAndHistories");
        if (ax_FreeIndexInBody(pzBody) != 0)
            AX_RAISE("ax_FreeIndexInBody");
        if (ax_FreePreviewInBody(pzBody) != 0)
            AX_RAISE("ax_FreePreviewInBody");
    });
}

// Records each failure and goes on to the next step, and returns 0 even so, which keeps one bad
// body from stopping the loop in ax_clrall. The record is freed last, because every earlier step
// reaches its data through it.
int st_FreeAllElementsInBody(_AX_BODY** ppzBody)
{
    _AX_BODY* pzBody = *ppzBody;
    int iCode = ax_RemoveBodyTempDataFiles(pzBody);
    if (iCode != 0)
        ST_CLEAR("st_FreeAllElementsInBody", iCode, "ax_RemoveBodyTempDataFiles");
    if ((iCode = ax_ClearBodyAllElements(pzBody)) != 0)
        ST_CLEAR("st_FreeAllElementsInBody", iCode, "ax_ClearBodyAllElements");
    // Clearing a B-rep body stops at its scope; its primitives, histories,
    // id index tables and preview would be lost with the record otherwise.
    KXU_GUARD_CLEAR("st_FreeAllElementsInBody", "st_ClearBodyQox2Elements", [&] { st_ClearBodyQox2Elements(pzBody); });
    // A body still on list 31 after its record is freed would be handed out again by the next
    // listing.
    if ((iCode = st_RemoveFromList(pzBody, 31)) != 0)
        ST_CLEAR("st_FreeAllElementsInBody", iCode, "ax_RemoveFromList");
    if ((iCode = ax_DeleteBodyQox3Element(pzBody)) != 0)
        ST_CLEAR("st_FreeAllElementsInBody", iCode, "ax_DeleteBodyQox3Element");
    if ((iCode = ax_FreeBody(ppzBody)) != 0)
        ST_CLEAR("st_FreeAllElementsInBody", iCode, "ax_FreeBody");
    return 0;
}

// Every assembly below the model's assemblies, each once, in discovery order.
std::vector<_AX_ASSEMBLY*> st_GetAllAssembly(_AX_MODEL* pzModel, std::vector<KxmSmartPtr<mox::KxmAsmInst>>* pvecInst)
{
    // This vector is the result and also the queue of assemblies whose children are still to be
    // read.
    std::vector<_AX_ASSEMBLY*> vecAssembly;
    int nTop = 0;
    AX_ELEMENT** apzTop = nullptr;
    if (ax_GetAllElement(pzModel, 35, &nTop, &apzTop) != 0)
        AX_RAISE("ax_GetAllElement");
    KutAutoFree zFree(apzTop);
    std::set<_AX_ASSEMBLY*> setSeen;
    std::set<mox::KxmAsmInst*> setInst;
    // The model's own assemblies are part of the result, ahead of those found below them.
    for (int i = 0; i < nTop; ++i) {
        _AX_ASSEMBLY* pzAssembly = reinterpret_cast<_AX_ASSEMBLY*>(apzTop[i]);
        if (setSeen.insert(pzAssembly).second)
            vecAssembly.push_back(pzAssembly);
    }
    // The size is read anew on each pass because the loop appends, and an index is used because
    // appending may move the storage. With A and B at the top, both holding C, pass 0 appends C,
    // pass 1 finds it already seen, and pass 2 reads C's own children. The set of seen records
    // also ends the walk if assemblies contain each other.
    for (size_t i = 0; i < vecAssembly.size(); ++i) {
        const KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly = st_KxmAssemblyOf(vecAssembly[i]);
        // Stays in the result, to be freed, but has no children to follow.
        if (pzKxmAssembly.IsNull())
            continue;
        for (const KxmSmartPtr<mox::KxmAsmInst>& pzInst : pzKxmAssembly->GetChildAsmInstList()) {
            // Collected before the child is looked at, so an instance without a child assembly or
            // record is freed too.
            if (setInst.insert(pzInst.Get()).second)
                pvecInst->push_back(pzInst);
            const KxmSmartPtr<mox::KxmAssembly> pzChild = pzInst->GetChildAssembly();
            _AX_ASSEMBLY* pzChildRecord = pzChild.IsNull() ? nullptr : pzChild->GetQox2AssemblyForVuqInternalUse();
            if (pzChildRecord != nullptr && setSeen.insert(pzChildRecord).second)
                vecAssembly.push_back(pzChildRecord);
        }
    }
    return vecAssembly;
}

// The paired occurrence instance is found through pzInst, so it is deleted before the instance is
// freed. Without bWithQox3 it stays.
int st_FreeAsmInst(AX_ELEMENT** ppzInstance, const KxmSmartPtr<mox::KxmAsmInst>& pzInst, bool bWithQox3)
{
    return KXU_GUARD_RC("st_FreeAsmInst", 99, [&] {
        if (bWithQox3) {
            const KxmSmartPtr<mox::KxmOccInst> pzOccInst = pzInst->GetPairOccInst();
            if (!pzOccInst.IsNull())
                pzOccInst->DeleteElement();
        }
        return ax_FreeInstance(ppzInstance);
    });
}

// A component that stays must not point at the record freed here.
void st_UnlinkComponent(_AX_ASSEMBLY* pzAssembly)
{
    mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    // A failed read counts as no occurrence: either way there is no component to unlink.
    if (ax_GetAssemblyQox3Occurrence(pzAssembly, &pzOcc) != 0 || pzOcc.IsNull())
        return;
    const mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzOcc->GetOriginalComponent();
    // Only a link to this very assembly is cut; a component that points to another record keeps
    // it.
    if (!pzComp.IsNull() && pzComp->GetElementLayerRecord() == pzAssembly)
        pzComp->SetElementLayerRecord(nullptr);
}

// Collects everything before it frees anything, because the walk needs the records and their
// partners intact. Codes 12 and 14 are returned while nothing has been freed yet; after that point
// failures of single frees do not change the result 0. bWithQox3 decides whether the paired
// objects are deleted as well.
int st_FreeAllAssemblies(bool bWithQox3)
{
    _AX_MODEL* pzModel = ax_GetModel();
    std::vector<KxmSmartPtr<mox::KxmAsmInst>> vecInst;
    std::vector<_AX_ASSEMBLY*> vecAssembly;
    const int iListed = KXU_GUARD_RC("ax_GetAllAssembly", 3, [&] {
        vecAssembly = st_GetAllAssembly(pzModel, &vecInst);
        return 0;
    });
    if (iListed != 0) {
        ST_CLEAR("st_FreeAllAssemblies", iListed, "ax_GetAllAsmInst");
        return 12;
    }
    // A second listing is needed: the collected vector also holds nested assemblies, and only
    // those listed by the model are to be taken off list 35.
    int nTop = 0;
    AX_ELEMENT** apzTop = nullptr;
    if (ax_GetAllElement(pzModel, 35, &nTop, &apzTop) != 0) {
        ST_CLEAR("st_FreeAllAssemblies", 14, "ax_GetModelAllAssembly");
        return 14;
    }
    for (int i = 0; i < nTop; ++i)
        st_RemoveFromList(apzTop[i], 35);
    ax_free(reinterpret_cast<void**>(&apzTop));

    if (!bWithQox3) {
        for (const KxmSmartPtr<mox::KxmAsmInst>& pzInst : vecInst)
            st_RemoveFromList(kliHandleOfObject(pzInst), 38);
    }
    for (_AX_ASSEMBLY* pzAssembly : vecAssembly) {
        // Before the paired objects are deleted, since the component is found through the
        // occurrence. Both steps need the record, which is freed at the end of the pass.
        st_UnlinkComponent(pzAssembly);
        ax_FreeIndexInAssembly(pzAssembly);
        if (bWithQox3)
            ax_DeleteAssemblyQox3Element(pzAssembly);
        ax_FreeAssembly(&pzAssembly);
    }
    // The pointers in vecInst have held the instances, so they can still be used after their
    // assemblies are gone.
    for (const KxmSmartPtr<mox::KxmAsmInst>& pzInst : vecInst) {
        AX_ELEMENT* pzHandle = kliHandleOfObject(pzInst);
        st_FreeAsmInst(&pzHandle, pzInst, bWithQox3);
    }
    return 0;
}

// Both files are closed and forgotten whatever happens; a file to write
// that does not close cleanly has lost data, which raises afterwards.
void st_CloseModelFiles(_AX_MODEL* pzModel)
{
    FILE* pzFile = nullptr;
    if (ax_GetModelFilePtrToRead(pzModel, &pzFile) == 0 && pzFile != nullptr) {
        std::fclose(pzFile);
        // The form that stores without closing: the file is closed already.
        ax_SetModelFilePtrToRead2(pzModel, nullptr);
    }
    pzFile = nullptr;
    // Kept as a flag, so that the stored pointer is reset before the failure is raised; otherwise
    // the model would keep a closed file.
    bool bWriteFailed = false;
    if (ax_GetModelFilePtrToWrite(pzModel, &pzFile) == 0 && pzFile != nullptr) {
        // Closing writes what is still buffered, so a full disk may show only here. For the file
        // to read the result does not matter.
        bWriteFailed = std::fclose(pzFile) != 0;
        ax_SetModelFilePtrToWrite(pzModel, nullptr);
    }
    if (bWriteFailed)
        AX_RAISE("fclose");
}

} // namespace

// Removes topology that has lost its owner: TEdges without a loop, TFaces without a shell, loops
// without a face and shells without a volume. Edges and faces themselves stay, even if all their
// uses go. A failure returns 99, and what was deleted before it remains deleted.
int ax_ClearVuqSpecificElement(KxmSmartPtr<mox::KxmCompRep> pzCompRep)
{
    return KXU_GUARD_RC("ax_ClearVuqSpecificElement", 99, [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
        KXU_ASSERT(!pzScope.IsNull());
        for (const auto& pzElement : st_Snapshot(pzScope->GetEdgeList())) {
            mox::KxmBrepEdge* pzEdge = st_As<mox::KxmBrepEdge>(pzElement);
            if (pzEdge == nullptr)
                continue;
            // Copied for the same reason as the snapshot: a deletion may change the list under the
            // iterator.
            std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vecTEdge;
            for (auto it = pzEdge->GetTEdgeList().Begin(); it != pzEdge->GetTEdgeList().End(); ++it)
                vecTEdge.push_back(*it);
            for (const auto& pzTEdge : vecTEdge) {
                // Of two TEdges on one edge, one in a loop and one free, only the free one is
                // deleted.
                if (pzTEdge->GetLoop().IsNull())
                    st_DeleteAndUnlock(pzTEdge);
            }
        }
        for (const auto& pzElement : st_Snapshot(pzScope->GetFaceList())) {
            mox::KxmBrepFace* pzFace = st_As<mox::KxmBrepFace>(pzElement);
            if (pzFace == nullptr)
                continue;
            std::vector<KxmSmartPtr<mox::KxmBrepTFace>> vecTFace;
            for (auto it = pzFace->GetTFaceList().Begin(); it != pzFace->GetTFaceList().End(); ++it)
                vecTFace.push_back(*it);
            for (const auto& pzTFace : vecTFace) {
                if (pzTFace->GetShell().IsNull())
                    st_DeleteAndUnlock(pzTFace);
            }
        }
        // Loops, and shells after them, are the list members themselves, so the element held by
        // the snapshot is deleted directly.
        for (const auto& pzElement : st_Snapshot(pzScope->GetLoopList())) {
            mox::KxmBrepLoop* pzLoop = st_As<mox::KxmBrepLoop>(pzElement);
            if (pzLoop != nullptr && pzLoop->GetFace().IsNull())
                st_DeleteAndUnlock(pzElement);
        }
        for (const auto& pzElement : st_Snapshot(pzScope->GetShellList())) {
            mox::KxmBrepShell* pzShell = st_As<mox::KxmBrepShell>(pzElement);
            if (pzShell != nullptr && pzShell->GetVolume().IsNull())
                st_DeleteAndUnlock(pzElement);
        }
        return 0;
    });
}

// Empties the body but keeps its record and its paired objects, so the body can be filled again.
int ax_ClearBodyQox2Elements(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_ClearBodyQox2Elements", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        const KxmSmartPtr<mox::KxmCompRep> pzRep = st_CompRepOf(pzBody);
        if (!pzRep.IsNull() && ax_ClearVuqSpecificElement(pzRep) != 0)
            AX_RAISE("ax_ClearVuqSpecificElement");
        const int iMesh = ax_RemoveBodyMeshN(pzBody);
        // A mesh that cannot be removed is only recorded, and the primitives, histories and tables
        // are still cleared. Failures of the other steps end the function with 99.
        if (iMesh != 0)
            ST_CLEAR("ax_ClearBodyQox2Elements", iMesh, "ax_RemoveBodyMeshN");
        st_ClearBodyQox2Elements(pzBody);
        return 0;
    });
}

// Clears the scope of any body that has a representation. A B-rep body is then finished; one of
// another type, or one without a representation, goes on to ax_ClearBodyQox2Elements.
int ax_ClearBodyAllElements(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_ClearBodyAllElements", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        const KxmSmartPtr<mox::KxmCompRep> pzRep = st_CompRepOf(pzBody);
        if (!pzRep.IsNull()) {
            pzRep->ClearScope();
            if (pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
                return 0;
        }
        if (ax_ClearBodyQox2Elements(pzBody) != 0)
            AX_RAISE("ax_ClearBodyQox2Elements");
        return 0;
    });
}

// Fetches representation, occurrence and body object before it deletes anything, because the steps
// below cut the links by which they are found. The record itself is left for ax_FreeBody.
int ax_DeleteBodyQox3Element(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_DeleteBodyQox3Element", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        const KxmSmartPtr<mox::KxmCompRep> pzRep = st_CompRepOf(pzBody);
        KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        if (ax_GetBodyQox3Occurrence(pzBody, &pzOcc) != 0)
            AX_RAISE("ax_GetBodyQox3Occurrence");
        const KxmSmartPtr<mox::KxmBody> pzKxmBody = st_KxmBodyOf(pzBody);
        if (!pzRep.IsNull()) {
            const KxmSmartPtr<mox::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
            // The component can outlast this call, and its link would lead to a record that the
            // caller is about to free.
            if (!pzComponent.IsNull())
                pzComponent->SetElementLayerRecord(nullptr);
            // The back link is cleared only if it names this body; one that belongs to another
            // record is left alone.
            if (pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE && pzRep->GetBodyForVuqInternalUse() == pzBody)
                pzRep->SetBodyForVuqInternalUse(nullptr, nullptr);
            pzRep->DeleteElement();
            // Otherwise the body object would still name a deleted representation; the occurrence
            // link below is reset for the same reason.
            if (!pzKxmBody.IsNull())
                pzKxmBody->SetPairCompRep(nullptr);
        }
        // Does not depend on the representation: a body without one still loses its occurrence.
        if (!pzOcc.IsNull()) {
            st_DeleteOccurrence(pzOcc);
            if (!pzKxmBody.IsNull())
                pzKxmBody->SetPairOccurrence(nullptr);
        }
        return 0;
    });
}

int ax_DeleteAssemblyQox3Element(_AX_ASSEMBLY* pzAssembly)
{
    return KXU_GUARD_RC("ax_DeleteAssemblyQox3Element", 99, [&] {
        KXU_ASSERT(pzAssembly);
        const KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly = st_KxmAssemblyOf(pzAssembly);
        // An assembly without a partner has nothing to delete and counts as success.
        if (pzKxmAssembly.IsNull())
            return 0;
        const KxmSmartPtr<mox::KxmComponent> pzComponent = pzKxmAssembly->GetAssemblyComponent();
        if (!pzComponent.IsNull())
            pzComponent->SetElementLayerRecord(nullptr);
        const KxmSmartPtr<mox::KxmOccurrence> pzOcc = pzKxmAssembly->GetPairOccurrence();
        if (!pzOcc.IsNull())
            st_DeleteOccurrence(pzOcc);
        // Held since before the occurrence was deleted, so it can still be reached when the tree
        // it was used in is gone.
        if (!pzComponent.IsNull())
            pzComponent->DeleteElement();
        return 0;
    });
}

// Frees the records only: occurrences and components stay, with their links to the freed records
// cut. Returns 12 or 14 if the assemblies could not be listed.
int ax_FreeAllQox2Assemblies()
{
    return st_FreeAllAssemblies(false);
}

// Starts from the components of the paired model instead of the record lists, and strips each one
// of its record. Links are cut in both directions before a record is freed. A raise ends the walk
// with 99, leaving components already handled without a record and the others untouched.
int ax_ClearVuqBodyAndVuqAssembly(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_ClearVuqBodyAndVuqAssembly", 99, [&] {
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(pzModel, &pzSession) != 0 || pzSession.IsNull())
            AX_RAISE("ax_GetModelQox3Model");
        std::vector<KxmSmartPtr<mox::KxmComponent>> vecComponent;
        pzSession->GetModel()->CollectAllComponentInModel(&vecComponent);
        for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : vecComponent) {
            AX_ELEMENT* pzRecord = static_cast<AX_ELEMENT*>(pzComponent->GetElementLayerRecord());
            // Also the case for components handled by an earlier call, so a repeated call passes
            // over them.
            if (pzRecord == nullptr)
                continue;
            char cType = 0;
            if (ax_GetElementType(pzRecord, &cType) != 0)
                AX_RAISE("ax_GetElementType");
            // A plain char may be signed, and a type code above 127 would then compare as a
            // negative number.
            if (static_cast<unsigned char>(cType) == AX_TYPE_BODY) {
                _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pzRecord);
                const KxmSmartPtr<mox::KxmCompRep> pzRep = st_CompRepOf(pzBody);
                if (!pzRep.IsNull() && pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE)
                    pzRep->SetBodyForVuqInternalUse(nullptr, nullptr);
                const KxmSmartPtr<mox::KxmBody> pzKxmBody = st_KxmBodyOf(pzBody);
                if (!pzKxmBody.IsNull())
                    pzKxmBody->SetQox2BodyForVuqInternalUse(nullptr);
                ax_RemoveBodyTempDataFiles(pzBody);
                st_ClearBodyQox2Elements(pzBody);
                // Off the ring only: the kept trees stay with the format-3 model.
                st_RemoveFromList(pzBody, 31);
                // The body object is kept, so the record lets go of it before being freed.
                if (ax_SetBodyKxmBody(pzBody, nullptr) != 0)
                    AX_RAISE("ax_SetBodyKxmBody");
                if (ax_FreeBody(&pzBody) != 0)
                    AX_RAISE("ax_FreeBody");
            } else {
                // Whatever is not a body is taken for an assembly, so a component may carry no
                // third kind of record.
                _AX_ASSEMBLY* pzAssembly = reinterpret_cast<_AX_ASSEMBLY*>(pzRecord);
                const KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly = st_KxmAssemblyOf(pzAssembly);
                if (!pzKxmAssembly.IsNull())
                    pzKxmAssembly->SetQox2AssemblyForVuqInternalUse(nullptr);
                if (ax_SetAssemblyKxmAssembly(pzAssembly, nullptr) != 0)
                    AX_RAISE("ax_SetAssemblyKxmAssembly");
                st_RemoveFromList(pzAssembly, 35);
                if (ax_FreeIndexInAssembly(pzAssembly) != 0)
                    AX_RAISE("ax_FreeIndexInAssembly");
                if (ax_FreeAssembly(&pzAssembly) != 0)
                    AX_RAISE("ax_FreeAssembly");
            }
            // Without this the kept component would point at freed memory, and the next call would
            // read a type from it.
            pzComponent->SetElementLayerRecord(nullptr);
        }
        return 0;
    });
}

// Without a model it returns 0 at once, and as it sets the current model to null at the end, a
// second call does nothing.
int ax_clrall()
{
    return KXU_GUARD_RC("ax_clrall", 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return 0;
        int iResult = 0;
        // Clearing goes on past any failure; the first caught one is the
        // result.
        auto zStep = [&](const char* acName, auto&& body) {
            const bool bDone = KXU_GUARD_CLEAR(acName, "ax_clrall", body);
            if (!bDone && iResult == 0)
                iResult = 99;
        };
        zStep("st_CloseModelFiles", [&] { st_CloseModelFiles(pzModel); });
        ax_CloseStatusFile();
        if (ax_DisconnectModelTopAssemblyElementsForUndo(pzModel) != 0 && iResult == 0)
            iResult = 99;
        if (ax_DisconnectModelBodyElementsForUndo(pzModel) != 0 && iResult == 0)
            iResult = 99;
        // The paired objects go too. This runs while the bodies still exist and the paired model
        // is still there to delete from.
        st_FreeAllAssemblies(true);

        int nBody = 0;
        AX_ELEMENT** apzBody = nullptr;
        // The array is separate from list 31, so the loop can take bodies off the list while it
        // runs. Its entries are stale afterwards and only the array is freed, at the end.
        const int iListed = ax_GetAllElement(pzModel, 31, &nBody, &apzBody);
        if (iListed != 0) {
            iResult = iListed;
        } else {
            for (int i = 0; i < nBody; ++i) {
                _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(apzBody[i]);
                st_FreeAllElementsInBody(&pzBody);
            }
        }
        // The table is found through the model record, so it must be ended before that is freed.
        AX_INDEX_TABLE* pzTable = nullptr;
        if (ax_GetModelAttrIndex(pzModel, &pzTable) == 0)
            ax_TerminateIndexTable(pzTable);
        // After the assemblies and bodies, whose clearing still works on objects of this model,
        // and before the record that leads to it is freed.
        zStep("ax_clrall", [&] {
            mox::KxmModelSessionPtr pzSession;
            if (ax_GetModelQox3Model(pzModel, &pzSession) == 0 && !pzSession.IsNull())
                pzSession->GetModel()->DeleteElement();
        });
        ax_FreeModel(&pzModel);
        // Follows the free directly, so that ax_GetModel does not hand out the freed record.
        ax_SetModel(nullptr);
        // No body record outlives its model as the current body.
        ax_ClearCurrentBodyForVuqInternalUse();
        ax_RemoveBodyDataDirectoryForVuqInternalUse();
        ax_ClearInitializedFlag();
        ax_free(reinterpret_cast<void**>(&apzBody));
        return iResult;
    });
}

// Primitives come first; if one cannot be freed, the result is 99 and the histories are still
// there.
int ax_FreeBodyPrimitivesAndHistories(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_FreeBodyPrimitivesAndHistories", 99, [&] {
        st_FreeElementsOfList(pzBody, 15, st_FreePrimitive, "st_FreePrimitive");
        st_FreeElementsOfList(pzBody, 16, st_FreeHistory, "st_FreeHistory");
        return 0;
    });
}
