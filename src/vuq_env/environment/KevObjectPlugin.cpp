/*
 * Keeps the function interface's index tables, mesh data and top occurrence trees in step with
 * what happens in the object model. When a B-rep child joins or leaves, its hook finds the comp
 * rep it belongs to, from there the body and the table of its kind, and adds or removes the
 * element's handle. A body's first and last assembly instances move its occurrence tree off and
 * back onto the model, and two link checks decide which generic relations may be made.
 * Registration has to run for a session first, as it ties the shared plug-in objects to that
 * session's classes.
 */
#include "vuq_env/environment/KevObjectPlugin.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepEquality.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmAlienSelection.h"
#include "mox_model/scope/KxmAlienSelectionManager.h"
#include "mox_model/scope/KxmAssyElement.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmImportedElement.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

using mox::KxmCompRep;
using mox::KxmElement;
using mox::KxmSmartPtr;
// The hooks' parameter type, named at this level so that the file-local helpers can take the same
// pointer.
typedef mox::KxmObjectPlugin::ElementPtr ElementPtr;

namespace {

// The body's id index table that the element belongs in, when the element
// is in a B-rep of a body whose tables are in use; null otherwise.
AX_INDEX_TABLE* st_IndexTableFor(const ElementPtr& pzElement, const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                 AX_ELEMENT** ppzHandle)
{
    *ppzHandle = nullptr;
    // Null is tested before the type is asked for. Comp reps of another type, such as polygon
    // reps, end here and leave the tables untouched.
    if (pzCompRep.IsNull() || pzCompRep->GetCompRepType() != KxmCompRep::BREP_TYPE)
        return nullptr;
    AX_ELEMENT* pzHandle = pzElement.IsNull() ? nullptr : ax_HandleOfHeader(pzElement->GetObjectHeader());
    // A comp rep need not have a body, and an element need not have a handle; in both cases there
    // is no table to keep and the caller does nothing.
    _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzCompRep);
    if (pzBody == nullptr || pzHandle == nullptr)
        return nullptr;
    char cType = 0;
    // The type code is read into a char, which is signed on some platforms. The cast to uint8_t
    // below keeps a code such as 200 from arriving as -56.
    if (ax_GetElementType(pzHandle, &cType) != 0)
        AX_RAISE("ax_GetElementType");
    AX_INDEX_TABLE* pzTable = nullptr;
    if (ax_GetElementIndexTable(pzBody, static_cast<uint8_t>(cType), &pzTable) != 0)
        AX_RAISE("ax_GetElementIndexTable");
    int bAvailable = 0;
    if (ax_IsIndexTableAvailable(pzTable, &bAvailable) != 0)
        AX_RAISE("ax_IsIndexTableAvailable");
    // A table that is not in use is no error: the element is simply not entered.
    if (bAvailable == 0)
        return nullptr;
    *ppzHandle = pzHandle;
    // The handle is set only together with a table, so callers need to test just the table.
    return pzTable;
}

// Reads the id as it is at this moment, which may be -1 for an element not yet numbered. It raises
// on failure, so it is called inside a guard.
int32_t st_IdOf(AX_ELEMENT* pzHandle)
{
    int32_t iId = 0;
    if (ax_getidx(pzHandle, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Returns 0 both when the element was entered and when there is no table for it, so that only a
// real failure reaches the caller as a nonzero code.
int st_OnPostAttachElementToCompRep(const ElementPtr& pzElement, const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD_RC("st_OnPostAttachElementToCompRep", 99, [&] {
        AX_ELEMENT* pzHandle = nullptr;
        AX_INDEX_TABLE* pzTable = st_IndexTableFor(pzElement, pzCompRep, &pzHandle);
        // The null test comes first and keeps the id from being read without a handle. An element
        // that the back net has not numbered yet is entered under -1.
        if (pzTable != nullptr && ax_AddElementToIndexTable2(pzTable, st_IdOf(pzHandle), pzHandle) != 0)
            AX_RAISE("ax_AddElementToIndexTable2");
        return 0;
    });
}

// Undoes what the attach step entered, although the id may have changed in between. It also copes
// with an element that joined before its table was in use and so was never entered.
int st_OnPreDetachElementFromCompRep(const ElementPtr& pzElement, const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    return KXU_GUARD_RC("st_OnPreDetachElementFromCompRep", 99, [&] {
        AX_ELEMENT* pzHandle = nullptr;
        AX_INDEX_TABLE* pzTable = st_IndexTableFor(pzElement, pzCompRep, &pzHandle);
        if (pzTable == nullptr)
            return 0;
        // An element entered under -1 and numbered 12 since then is first looked for under 12.
        // That gives -1, not found, so the second try looks under -1 for the same handle. With the
        // id still -1 the first try has already covered that place.
        const int32_t iId = st_IdOf(pzHandle);
        int iRc = ax_DeleteElementFromIndexTable2(pzTable, iId, pzHandle);
        // The back net numbers an element after it has joined, so the entry
        // made then may sit among the unnumbered ones; leaving it there would
        // keep a handle of an element that is gone.
        if (iRc == -1 && iId != -1)
            iRc = ax_DeleteElementFromIndexTable2(pzTable, -1, pzHandle);
        // An element that is not in the table (-1) is no error.
        if (iRc > 0)
            AX_RAISE("ax_DeleteElementFromIndexTable2");
        return 0;
    });
}

// T is the class that offers FindBelongingCompRep for the kind of element at hand. An element of
// another class leaves the result untouched and still returns 0, so the caller must start with a
// null pointer.
template <class T>
int st_FindBelongingCompRep(const ElementPtr& pzElement, KxmSmartPtr<KxmCompRep>* ppzCompRep)
{
    return KXU_GUARD_RC("FindBelongingCompRep", 99, [&] {
        // The cast looks at the object itself, so a hook called with an element of the wrong kind
        // finds nothing instead of misreading it.
        T* pzTyped = mox::MogDynamicCastImpl<T>(pzElement.Get());
        if (pzTyped != nullptr)
            *ppzCompRep = pzTyped->FindBelongingCompRep();
        return 0;
    });
}

// The back-net hooks never raise: the object model's operation goes on.
template <class T>
void st_OnPostAttachElementToCompRepBackNet(const ElementPtr& pzElement)
{
    // Starts null, and stays so when no comp rep is found; the attach step then finds no table and
    // returns 0.
    KxmSmartPtr<KxmCompRep> pzCompRep;
    int iRc = st_FindBelongingCompRep<T>(pzElement, &pzCompRep);
    if (iRc == 0)
        iRc = st_OnPostAttachElementToCompRep(pzElement, pzCompRep);
    // The failure ends here: it is reported with its code, and the function returns normally.
    if (iRc != 0)
        ax_ErrorClear("st_OnPostAttachElementToCompRepBackNet", iRc, "st_OnPostAttachElementToCompRep", __FILE__,
                      __LINE__);
}

// Called from the OnPreDetach hooks, whatever its own name says. That moment matters, because the
// comp rep is found through the element; once the link is gone the table could no longer be
// reached and the entry would stay behind.
template <class T>
void st_OnPostDetachElementFromCompRepBackNet(const ElementPtr& pzElement)
{
    KxmSmartPtr<KxmCompRep> pzCompRep;
    int iRc = st_FindBelongingCompRep<T>(pzElement, &pzCompRep);
    if (iRc == 0)
        iRc = st_OnPreDetachElementFromCompRep(pzElement, pzCompRep);
    if (iRc != 0)
        ax_ErrorClear("st_OnPostDetachElementFromCompRepBackNet", iRc, "st_OnPreDetachElementFromCompRep",
                      __FILE__, __LINE__);
}

// A null owner counts as no comp rep, and IsKindOf also accepts classes derived from KxmCompRep.
bool st_IsCompRep(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner)
{
    return !pzOwner.IsNull() && pzOwner->IsKindOf(KXM_RUNTIME_CLASS(KxmCompRep));
}

// The occurrence tree of the body's pair occurrence; null without one.
KxmSmartPtr<mox::KxmOccTree> st_PairOccTree(mox::KxmBody* pBody)
{
    // The result is null for a body without a pair occurrence, and callers test it before touching
    // the model.
    KxmSmartPtr<mox::KxmOccTree> pzTree;
    const KxmSmartPtr<mox::KxmOccurrence> pzOcc = pBody->GetPairOccurrence();
    if (!pzOcc.IsNull())
        pzTree = pzOcc->GetOwnerOccTree();
    return pzTree;
}

// The body must belong to a session; this is asserted because the model is reached through it.
KxmSmartPtr<mox::KxmModel> st_ModelOf(mox::KxmBody* pBody)
{
    mox::KxmModelSession* pzSession = pBody->GetModelSessionPointer();
    KXU_ASSERT(pzSession != nullptr);
    return pzSession->GetModel();
}

} // namespace

KevObjectPlugin::~KevObjectPlugin() = default;

// The address passed on is that of the parameter, so the caller's own pointer is not reset and
// must not be used after this call.
void KevObjectPlugin::OnFreeMeshData(void* pMeshData)
{
    KXU_GUARD("KevObjectPlugin::OnFreeMeshData", [&] {
        if (ax_FreeMeshData(&pMeshData) != 0)
            AX_RAISE("ax_FreeMeshData");
    });
}

bool KevObjectPlugin::OnCanLinkToGenericRUHList(const ElementPtr& pzMasterElement, const ElementPtr& pzSlaveElement)
{
    return KXU_GUARD("KevObjectPlugin::OnCanLinkToGenericRUHList", [&] {
        KXU_ASSERT(!pzMasterElement.IsNull());
        KXU_ASSERT(!pzSlaveElement.IsNull());
        const KxmSmartPtr<mox::KxmElementOwner> pzMasterOwner = pzMasterElement->GetElementOwner();
        const KxmSmartPtr<mox::KxmElementOwner> pzSlaveOwner = pzSlaveElement->GetElementOwner();
        // Both owners must be comp reps, and different ones, for a refusal. An edge of one rep may
        // thus relate to the component that owns another rep, or to an element without an owner.
        if (st_IsCompRep(pzMasterOwner) && st_IsCompRep(pzSlaveOwner) && pzMasterOwner != pzSlaveOwner)
            return false;
        return true;
    });
}

// Writes the attach and detach hooks of one kind. With Volume and KxmBrepVolume it defines
// OnPostAttachVolumeToCompRep and OnPreDetachVolumeFromCompRep, both going through the helpers for
// that class.
#define KEV_BACK_NET_HOOKS(kind, cls)                                                                          \
    void KevObjectPlugin::OnPostAttach##kind##ToCompRep(const ElementPtr& pzElement)                            \
    {                                                                                                          \
        st_OnPostAttachElementToCompRepBackNet<mox::cls>(pzElement);                                           \
    }                                                                                                          \
    void KevObjectPlugin::OnPreDetach##kind##FromCompRep(const ElementPtr& pzElement)                           \
    {                                                                                                          \
        st_OnPostDetachElementFromCompRepBackNet<mox::cls>(pzElement);                                         \
    }

// This list must match the hooks declared in the header: a declared hook without its line here has
// no definition and the program does not link.
KEV_BACK_NET_HOOKS(Volume, KxmBrepVolume)
KEV_BACK_NET_HOOKS(Shell, KxmBrepShell)
KEV_BACK_NET_HOOKS(Face, KxmBrepFace)
KEV_BACK_NET_HOOKS(TSurface, KxmBrepTSurface)
KEV_BACK_NET_HOOKS(Loop, KxmBrepLoop)
KEV_BACK_NET_HOOKS(Edge, KxmBrepEdge)
KEV_BACK_NET_HOOKS(Vertex, KxmBrepVertex)

#undef KEV_BACK_NET_HOOKS

void KevObjectPlugin::OnPostAttachBodyToAsmInst(mox::KxmBody* pBody, mox::KxmAsmInst* /*pAsmInst*/)
{
    // Runs after the instance has joined the body's list, so a size of 1 means that this is the
    // first. A second instance sees 2 and changes nothing, as the tree is already off the model.
    KXU_GUARD("KevObjectPlugin::OnPostAttachBodyToAsmInst", [&] {
        KXU_ASSERT(pBody != nullptr);
        // Only the first instance takes the body off the top level.
        if (pBody->GetAsmInstRUHListForMoxInternalUse().GetSize() != 1 || !IsEnabled())
            return;
        const KxmSmartPtr<mox::KxmOccTree> pzTree = st_PairOccTree(pBody);
        if (!pzTree.IsNull())
            st_ModelOf(pBody)->DetachOccTree(pzTree);
    });
}

void KevObjectPlugin::OnPreDetachBodyFromAsmInst(mox::KxmBody* pBody, mox::KxmAsmInst* /*pAsmInst*/)
{
    // Runs while the leaving instance is still in the list, so here a size of 1 means the last
    // one. Of two instances, the first to go sees 2 and the other sees 1 and puts the tree back.
    // Testing for 0 would never match at this point.
    KXU_GUARD("KevObjectPlugin::OnPreDetachBodyFromAsmInst", [&] {
        KXU_ASSERT(pBody != nullptr);
        if (pBody->GetAsmInstRUHListForMoxInternalUse().GetSize() != 1 || !IsEnabled())
            return;
        const KxmSmartPtr<mox::KxmOccTree> pzTree = st_PairOccTree(pBody);
        if (!pzTree.IsNull())
            st_ModelOf(pBody)->AttachOccTree(pzTree);
    });
}

KevAttributePlugin::~KevAttributePlugin() = default;

// Replaces the base class's check and does not call it, so the rule about two comp reps is not
// applied here. The decision lies with the slave element's own plug-in.
bool KevAttributePlugin::OnCanLinkToGenericRUHList(const ElementPtr& pzMasterElement,
                                                   const ElementPtr& pzSlaveElement)
{
    return KXU_GUARD("KevAttributePlugin::OnCanLinkToGenericRUHList", [&] {
        // Tested before anything else, so with the flag set neither element is looked at.
        if (m_bLinkFreely)
            return true;
        KXU_ASSERT(!pzSlaveElement.IsNull());
        // The answer is turned round: a pair that needs an element reference may not be linked
        // directly.
        return !pzSlaveElement->GetObjectPlugin()->OnUseElementReference(pzMasterElement, pzSlaveElement);
    });
}

// The session must already have its object family, and classes are looked up in it as they stand
// now; a class registered with the family later gets no plug-in from this call.
void ax_RegisterObjectPlugins(mox::KxmModelSession* pzSession)
{
    KXU_GUARD("ax_RegisterObjectPlugins", [&] {
        KXU_ASSERT(pzSession != nullptr);
        mox::KxmObjectFamily* pzFamily = pzSession->GetObjectFamily();
        KXU_ASSERT(pzFamily != nullptr);
        // Held here so that neither leaks when no class takes it.
        const mox::KxmObjectPluginPtr pzObjectPlugin(new KevObjectPlugin);
        const mox::KxmObjectPluginPtr pzAttributePlugin(new KevAttributePlugin);

        // KxmAttribute is left out because it gets its own plug-in below. A class whose hooks are
        // to reach the kernel has to be listed here.
        const mox::KxmRuntimeClass* const apzObjectClass[] = {
            KXM_RUNTIME_CLASS(mox::KxmModel),
            KXM_RUNTIME_CLASS(mox::KxmComponent),
            KXM_RUNTIME_CLASS(mox::KxmCompRep),
            KXM_RUNTIME_CLASS(mox::KxmOccurrence),
            KXM_RUNTIME_CLASS(mox::KxmOccTree),
            KXM_RUNTIME_CLASS(mox::KxmOccInst),
            KXM_RUNTIME_CLASS(mox::KxmComponentScope),
            KXM_RUNTIME_CLASS(mox::KxmCompRepScope),
            KXM_RUNTIME_CLASS(mox::KxmOccTreeScope),
            KXM_RUNTIME_CLASS(mox::KxmCompRepEquality),
            KXM_RUNTIME_CLASS(mox::KxmImportedElement),
            KXM_RUNTIME_CLASS(mox::KxmAssyElement),
            KXM_RUNTIME_CLASS(mox::KxmElementAlias),
            KXM_RUNTIME_CLASS(mox::KxmAlienSelection),
            KXM_RUNTIME_CLASS(mox::KxmPolygonVolume),
            KXM_RUNTIME_CLASS(mox::KxmPolygonFace),
            KXM_RUNTIME_CLASS(mox::KxmMultiPoint),
            KXM_RUNTIME_CLASS(mox::KxmMultiPolyline),
            KXM_RUNTIME_CLASS(mox::KxmBrepPoint),
            KXM_RUNTIME_CLASS(mox::KxmBrepCurve),
            KXM_RUNTIME_CLASS(mox::KxmBrepVertex),
            KXM_RUNTIME_CLASS(mox::KxmBrepTVertex),
            KXM_RUNTIME_CLASS(mox::KxmBrepEdge),
            KXM_RUNTIME_CLASS(mox::KxmBrepUVGeom),
            KXM_RUNTIME_CLASS(mox::KxmBrepTEdge),
            KXM_RUNTIME_CLASS(mox::KxmBrepLoop),
            KXM_RUNTIME_CLASS(mox::KxmBrepFace),
            KXM_RUNTIME_CLASS(mox::KxmBrepTFace),
            KXM_RUNTIME_CLASS(mox::KxmBrepShell),
            KXM_RUNTIME_CLASS(mox::KxmBrepVolume),
            KXM_RUNTIME_CLASS(mox::KxmBrepSurface),
            KXM_RUNTIME_CLASS(mox::KxmBrepTSurface),
            KXM_RUNTIME_CLASS(mox::KxmAssembly),
            KXM_RUNTIME_CLASS(mox::KxmBody),
            KXM_RUNTIME_CLASS(mox::KxmAsmInst),
            KXM_RUNTIME_CLASS(KacQox2Element),
            KXM_RUNTIME_CLASS(KelDefaultLogEntityContainer),
            KXM_RUNTIME_CLASS(KelCompRepLogEntityContainer),
        };
        // A class the session does not know cannot have objects in it.
        for (const mox::KxmRuntimeClass* pzClass : apzObjectClass) {
            // Every class found gets the same plug-in object, so a state set on it, such as being
            // enabled, holds for all of them in this session.
            if (pzFamily->GetRegisteredRuntimeClass(pzClass) != nullptr)
                pzFamily->AddObjectPlugin(pzClass, pzObjectPlugin.Get());
        }
        // The attribute class is subject to the same test, and gets the plug-in that carries the
        // link-freely flag.
        if (pzFamily->GetRegisteredRuntimeClass(KXM_RUNTIME_CLASS(mox::KxmAttribute)) != nullptr)
            pzFamily->AddObjectPlugin(KXM_RUNTIME_CLASS(mox::KxmAttribute), pzAttributePlugin.Get());
    });
}

} // namespace vuq
