#include "vuq_env/environment/ax_AllocateElement.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "vuq_access/element_access/body_model/ax_SetElementType.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_AttrUseHandle.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/model_data/ax_Qox2BackLink.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_BodyQox3Entity.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_polygon/ax_LockElement.h"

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
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_Memory.h"

#include <new>

using mox::KxmModelSessionPtr;
using mox::KxmObject;
using mox::KxmObjectHeader;
using mox::KxmSmartPtr;

namespace {

int st_Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// A zero-filled record from ax_calloc, its members constructed in place.
template <class R>
int st_NewRecord(R** ppzOut)
{
    void* pv = nullptr;
    const int iRc = ax_calloc(1, sizeof(R), &pv);
    if (iRc != 0)
        return iRc;
    *ppzOut = new (pv) R();
    return 0;
}

template <class R>
void st_DeleteRecord(R** ppzRecord)
{
    if (*ppzRecord == nullptr)
        return;
    (*ppzRecord)->~R();
    void* pv = *ppzRecord;
    ax_free(&pv);
    *ppzRecord = nullptr;
}

// The current model's session; raises when it cannot be had.
KxmModelSessionPtr st_CurrentSession()
{
    KxmModelSessionPtr pzSession;
    if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.Get() == nullptr)
        AX_RAISE("ax_GetModelQox3Model");
    return pzSession;
}

template <class T>
int st_AllocateObject(const char* acName, KxmSmartPtr<T>* ppzOut)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzOut == nullptr)
            AX_RAISE("NULL pointer");
        ppzOut->Release();
        KxmModelSessionPtr pzSession = st_CurrentSession();
        mox::MogCreateObject(*ppzOut, pzSession->GetObjectFamily());
        // Handles start with id 0, as the plain records do.
        if (mox::KxmElement* pzElement = mox::MogDynamicCastImpl<mox::KxmElement>(ppzOut->Get()))
            pzElement->SetElementIdForMoxInternalUse(0);
        return 0;
    });
}

// Drops the caller's lock on an object-model element and clears its handle.
int st_FreeObject(const char* acName, AX_ELEMENT** ppzElement, bool bNullIsDone)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (bNullIsDone && *ppzElement == nullptr)
            return 0;
        KxmSmartPtr<KxmObject> pzObject(ax_HeaderOfHandle(*ppzElement));
        if (ax_UnlockAllElement(pzObject) != 0)
            AX_RAISE("ax_UnlockAllElement");
        *ppzElement = nullptr;
        return 0;
    });
}

// The assertion of the release functions names their argument.
#define AX_FREE_OBJECT(name, arg)                                                                            \
    int name(AX_ELEMENT** arg)                                                                               \
    {                                                                                                        \
        return KXU_GUARD_RC(#name, 99, [&] {                                                                 \
            KXU_ASSERT(arg != 0);                                                                            \
            return st_FreeObject(#name, arg, true);                                                          \
        });                                                                                                  \
    }

void st_FreeBodyRecord(_AX_BODY** ppzBody)
{
    _AX_BODY* pzBody = *ppzBody;
    if (pzBody->pzQox3Entity != nullptr) {
        ax_UntieKxmBodyQox2Body(pzBody->pzQox3Entity->pzKxmBody.Get(), pzBody);
        delete pzBody->pzQox3Entity;
        pzBody->pzQox3Entity = nullptr;
    }
    void* pv = pzBody;
    ax_free(&pv);
    *ppzBody = nullptr;
}

template <class R>
int st_AllocatePrimitiveData(const char* acName, R** ppzOut)
{
    if (ppzOut == nullptr)
        return st_Push(acName, 1, "NULL pointer");
    const int iRc = st_NewRecord(ppzOut);
    if (iRc != 0)
        return st_Push(acName, iRc, "ax_calloc");
    return 0;
}

// A new record whose own type fnSetType writes; failures are pushed under
// acName, a failed type setting under acSetTypeName.
template <class R, class F>
int st_AllocateTypedRecord(const char* acName, R** ppzOut, const char* acSetTypeName, F fnSetType)
{
    if (ppzOut == nullptr)
        return st_Push(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        *ppzOut = nullptr;
        int iRc = st_NewRecord(ppzOut);
        if (iRc != 0)
            return st_Push(acName, iRc, "ax_calloc");
        iRc = fnSetType(*ppzOut);
        if (iRc != 0)
            return st_Push(acName, iRc, acSetTypeName);
        return 0;
    });
}

const char* const s_aacModelCachedKey[AX_MODEL_CACHED_PROPERTY_NUM] = {"$OrgCoincTol", "$Gap", "$Uv3dGap"};

} // namespace

// ---- object-model kinds ----

int ax_AllocatePoint(KxmSmartPtr<mox::KxmBrepPoint>* ppzOut)
{
    return st_AllocateObject("ax_AllocatePoint", ppzOut);
}
int ax_AllocateCurve(KxmSmartPtr<mox::KxmBrepCurve>* ppzOut)
{
    return st_AllocateObject("ax_AllocateCurve", ppzOut);
}
int ax_AllocateVertex(KxmSmartPtr<mox::KxmBrepVertex>* ppzOut)
{
    return st_AllocateObject("ax_AllocateVertex", ppzOut);
}
int ax_AllocateVtxEdg(KxmSmartPtr<mox::KxmBrepTVertex>* ppzOut)
{
    return st_AllocateObject("ax_AllocateVtxEdg", ppzOut);
}
int ax_AllocateEdge(KxmSmartPtr<mox::KxmBrepEdge>* ppzOut)
{
    return st_AllocateObject("ax_AllocateEdge", ppzOut);
}
int ax_AllocateUVGeom(KxmSmartPtr<mox::KxmBrepUVGeom>* ppzOut)
{
    return st_AllocateObject("ax_AllocateUVGeom", ppzOut);
}
int ax_AllocateUVCrv(KxmSmartPtr<mox::KxmBrepTEdge>* ppzOut)
{
    return st_AllocateObject("ax_AllocateUVCrv", ppzOut);
}
int ax_AllocateLoop(KxmSmartPtr<mox::KxmBrepLoop>* ppzOut)
{
    return st_AllocateObject("ax_AllocateLoop", ppzOut);
}
int ax_AllocateFace(KxmSmartPtr<mox::KxmBrepFace>* ppzOut)
{
    return st_AllocateObject("ax_AllocateFace", ppzOut);
}
int ax_AllocateTFace(KxmSmartPtr<mox::KxmBrepTFace>* ppzOut)
{
    return st_AllocateObject("ax_AllocateTFace", ppzOut);
}
int ax_AllocateShell(KxmSmartPtr<mox::KxmBrepShell>* ppzOut)
{
    return st_AllocateObject("ax_AllocateShell", ppzOut);
}
int ax_AllocateVolume(KxmSmartPtr<mox::KxmBrepVolume>* ppzOut)
{
    return st_AllocateObject("ax_AllocateVolume", ppzOut);
}
int ax_AllocateSurface(KxmSmartPtr<mox::KxmBrepSurface>* ppzOut)
{
    return st_AllocateObject("ax_AllocateSurface", ppzOut);
}
int ax_AllocateTSur(KxmSmartPtr<mox::KxmBrepTSurface>* ppzOut)
{
    return st_AllocateObject("ax_AllocateTSur", ppzOut);
}

int ax_AllocateInstance(AX_ELEMENT** ppzOut)
{
    return KXU_GUARD_RC("ax_AllocateInstance", 99, [&] {
        if (ppzOut == nullptr)
            AX_RAISE("NULL pointer");
        *ppzOut = nullptr;
        KxmModelSessionPtr pzSession = st_CurrentSession();
        KxmSmartPtr<mox::KxmAsmInst> pzInstance;
        mox::MogCreateObject(pzInstance, pzSession->GetObjectFamily());
        KxmObjectHeader* pzHeader = pzInstance.GetObjectHeader();
        if (pzHeader == nullptr)
            AX_RAISE("pzHeader != 0");
        pzInstance->SetElementIdForMoxInternalUse(0);
        if (ax_SetElementType(pzHeader, AX_TYPE_ASMINST) != 0)
            AX_RAISE("ax_SetElementType");
        if (ax_LockElement(pzInstance) != 0)
            AX_RAISE("ax_LockElement");
        *ppzOut = ax_HandleOfHeader(pzHeader);
        return 0;
    });
}

// ---- model ----

int ax_AllocateModel(_AX_MODEL** ppzOut)
{
    static const char* const acName = "ax_AllocateModel";
    if (ppzOut == nullptr)
        return st_Push(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* pzModel = nullptr;
        int iRc = st_NewRecord(&pzModel);
        if (iRc != 0)
            return st_Push(acName, iRc, "ax_calloc");
        *ppzOut = pzModel;

        pzModel->pzQox3Entity = new _AX_MODEL_QOX3_ENTITY();
        if (AX_MODEL_EVENT_LISTENER_MAKER pfMaker = ax_GetModelEventListenerMaker())
            pzModel->pzQox3Entity->pzEventListener.reset(pfMaker());

        iRc = ax_SetElementType(pzModel, AX_TYPE_MODEL);
        if (iRc != 0)
            return st_Push(acName, iRc, "ax_SetElementType");

        pzModel->pzModifyCallbackLists = new _AX_MODEL_MODIFY_CALLBACK_LISTS();
        pzModel->pzWarningCallback = new _AX_MODEL_WARNING_CALLBACK();
        pzModel->pzWarningCallback->pfCallback = nullptr;
        pzModel->pzWarningCallback->pUserData = nullptr;
        pzModel->pzTexts = new _AX_MODEL_TEXTS();
        const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
        for (int i = 0; i < AX_MODEL_TEXT_NUM; ++i)
            pzModel->pzTexts->azText[i] = KxuString("", eMode);
        pzModel->pzTexts->azText[AX_MODEL_TEXT_NEW_TOP_ASSEMBLY_NAME] = KxuString("Assembly-1", eMode);

        pzModel->pzQox3Entity->zPropertyCodeCache.Init(1, AX_MODEL_CACHED_PROPERTY_NUM, s_aacModelCachedKey);
        // The record starts zero-filled; the special values have start values of their own.
        ax_InitializeSpecialToleranceAndFlag(pzModel);
        return 0;
    });
}

int ax_FreeModel(_AX_MODEL** ppzModel)
{
    return KXU_GUARD_RC("ax_FreeModel", 99, [&] {
        if (ppzModel == nullptr)
            AX_RAISE("ppzModel != 0");
        _AX_MODEL* pzModel = *ppzModel;
        if (pzModel == nullptr)
            return 0;
        // Members go in reverse order: cache, listener, parser, then session.
        delete pzModel->pzQox3Entity;
        pzModel->pzQox3Entity = nullptr;
        delete pzModel->pzModifyCallbackLists;
        pzModel->pzModifyCallbackLists = nullptr;
        delete pzModel->pzWarningCallback;
        pzModel->pzWarningCallback = nullptr;
        delete pzModel->pzTexts;
        pzModel->pzTexts = nullptr;
        st_DeleteRecord(ppzModel);
        return 0;
    });
}

// ---- body ----

int ax_AllocateBody(_AX_BODY** ppzOut)
{
    return ax_AllocateBody2(KxmSmartPtr<mox::KxmBody>(), ppzOut);
}

int ax_AllocateBody2(const KxmSmartPtr<mox::KxmBody>& pzBody, _AX_BODY** ppzOut)
{
    static const char* const acName = "ax_AllocateBody";
    if (ppzOut == nullptr)
        return st_Push(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        *ppzOut = nullptr;
        int iRc = st_NewRecord(ppzOut);
        if (iRc != 0)
            return st_Push(acName, iRc, "ax_calloc");
        _AX_BODY* pzRecord = *ppzOut;

        try {
            pzRecord->pzQox3Entity = new _AX_BODY_QOX3_ENTITY();
        } catch (...) {
            st_FreeBodyRecord(ppzOut);
            return st_Push(acName, 2, "Failed to allocate QOX3 entity.");
        }

        iRc = ax_SetElementType(pzRecord, AX_TYPE_BODY);
        if (iRc != 0) {
            st_FreeBodyRecord(ppzOut);
            return st_Push(acName, iRc, "ax_SetElementType");
        }
        pzRecord->acInputFileName[0] = '\0';
        pzRecord->acOutputFileName[0] = '\0';
        pzRecord->acTempFileName[0] = '\0';

        KxmModelSessionPtr pzSession;
        iRc = ax_GetModelQox3Model(ax_GetModel(), &pzSession);
        if (iRc != 0) {
            st_FreeBodyRecord(ppzOut);
            return st_Push(acName, iRc, "ax_GetModelQox3Model");
        }

        const bool bTied = KXU_GUARD_RC(acName, false, [&] {
            KxmSmartPtr<mox::KxmBody> pzKxmBody = pzBody;
            if (pzKxmBody.IsNull()) {
                if (pzSession.Get() == nullptr)
                    AX_RAISE("pzQox3Model != 0");
                mox::MogCreateObject(pzKxmBody, pzSession->GetObjectFamily());
                if (pzKxmBody.IsNull())
                    AX_RAISE("pzKxmBody != 0");
                if (ax_SetElementType(pzKxmBody.GetObjectHeader(), AX_TYPE_BODY) != 0)
                    AX_RAISE("ax_SetElementType");
            }
            ax_SetKxmBodyQox2Body(pzKxmBody.Get(), pzRecord);
            pzRecord->pzQox3Entity->pzKxmBody = pzKxmBody;
            return true;
        });
        if (!bTied) {
            st_FreeBodyRecord(ppzOut);
            return st_Push(acName, 3, "Failed to allocate KxmBody.");
        }
        return 0;
    });
}

int ax_FreeBody(_AX_BODY** ppzBody)
{
    return KXU_GUARD_RC("ax_FreeBody", 99, [&] {
        if (ppzBody == nullptr)
            AX_RAISE("ppzBody != 0");
        if (*ppzBody == nullptr)
            return 0;
        st_FreeBodyRecord(ppzBody);
        return 0;
    });
}

// ---- assembly ----

int ax_AllocateAssembly(_AX_ASSEMBLY** ppzOut)
{
    return ax_AllocateAssembly2(KxmSmartPtr<mox::KxmAssembly>(), ppzOut);
}

int ax_AllocateAssembly2(const KxmSmartPtr<mox::KxmAssembly>& pzAssembly, _AX_ASSEMBLY** ppzOut)
{
    return KXU_GUARD_RC("ax_AllocateAssembly2", 99, [&] {
        if (ppzOut == nullptr)
            AX_RAISE("NULL pointer");
        *ppzOut = nullptr;
        if (st_NewRecord(ppzOut) != 0)
            AX_RAISE("ax_calloc");
        _AX_ASSEMBLY* pzRecord = *ppzOut;
        if (ax_SetElementType(pzRecord, AX_TYPE_ASSEMBLY) != 0)
            AX_RAISE("ax_SetElementType");
        KxmModelSessionPtr pzSession = st_CurrentSession();
        KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly = pzAssembly;
        if (pzKxmAssembly.IsNull()) {
            mox::MogCreateObject(pzKxmAssembly, pzSession->GetObjectFamily());
            if (pzKxmAssembly.IsNull())
                AX_RAISE("pzKxmAssembly != 0");
            if (ax_SetElementType(pzKxmAssembly.GetObjectHeader(), AX_TYPE_ASSEMBLY) != 0)
                AX_RAISE("ax_SetElementType");
        }
        ax_SetKxmAssemblyQox2Assembly(pzKxmAssembly.Get(), pzRecord);
        pzRecord->pzKxmAssembly = pzKxmAssembly;
        return 0;
    });
}

int ax_FreeAssembly(_AX_ASSEMBLY** ppzAssembly)
{
    return KXU_GUARD_RC("ax_FreeAssembly", 99, [&] {
        if (ppzAssembly == nullptr)
            AX_RAISE("ppzAssembly != 0");
        _AX_ASSEMBLY* pzRecord = *ppzAssembly;
        if (pzRecord != nullptr) {
            ax_UntieKxmAssemblyQox2Assembly(pzRecord->pzKxmAssembly.Get(), pzRecord);
            pzRecord->pzKxmAssembly.Release();
        }
        st_DeleteRecord(ppzAssembly);
        return 0;
    });
}

// ---- history and primitive ----

int ax_AllocateHistory(_AX_HISTORY** ppzOut)
{
    return st_AllocateTypedRecord("ax_AllocateHistory", ppzOut, "ax_SetHistoryElementType", [](_AX_HISTORY* pz) {
        return ax_SetHistoryElementType(pz, AX_TYPE_HISTORY);
    });
}

int ax_FreeHistory(_AX_HISTORY** ppzHistory)
{
    return KXU_GUARD_RC("ax_FreeHistory", 99, [&] {
        if (ppzHistory == nullptr)
            AX_RAISE("ppzHistory != 0");
        _AX_HISTORY* pzHistory = *ppzHistory;
        if (pzHistory == nullptr)
            return 0;
        KxmObjectHeader* pzHeader = pzHistory->pzQox3Element.GetObjectHeader();
        if (pzHeader != nullptr) {
            // Held while it is deleted: the record's own reference goes after.
            KxmSmartPtr<mox::KxmElement> pzElement;
            KxmSmartPtr<KxmObject>(pzHeader).DynamicCast(pzElement);
            if (!pzElement.IsNull())
                pzElement->DeleteElement();
            pzHistory->pzQox3Element.Release();
        }
        st_DeleteRecord(ppzHistory);
        return 0;
    });
}

int ax_AllocatePrimitive(_AX_PRIMITIVE** ppzOut)
{
    return st_AllocateTypedRecord("ax_AllocatePrimitive", ppzOut, "ax_SetPrimitiveElementType", [](_AX_PRIMITIVE* pz) {
        return ax_SetPrimitiveOwnType(pz, AX_TYPE_PRIMITIVE);
    });
}

// ---- primitive data ----

#define AX_ALLOCATE_PRIMITIVE_DATA(name, type)                                                               \
    int name(type** ppzOut)                                                                                  \
    {                                                                                                        \
        return st_AllocatePrimitiveData(#name, ppzOut);                                                      \
    }

AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmClose, _AX_PRM_CLOSE)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmCone, _AX_PRM_CONE)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmCuboid, _AX_PRM_CUBOID)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmCylinder, _AX_PRM_CYLINDER)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmDitto, _AX_PRM_DITTO)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmDraft, _AX_PRM_DRAFT)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmFace, _AX_PRM_FACE)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmFillet, _AX_PRM_FILLET)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrimitiveGeneral, _AX_PRIMITIVE_GENERAL)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmMacro, _AX_PRM_MACRO)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmOffset, _AX_PRM_OFFSET)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmPipe, _AX_PRM_PIPE)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmPlane, _AX_PRM_PLANE)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmPrism, _AX_PRM_PRISM)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmProject, _AX_PRM_PROJECT)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmPyramid, _AX_PRM_PYRAMID)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmSphere, _AX_PRM_SPHERE)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmSweep, _AX_PRM_SWEEP)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmTorus, _AX_PRM_TORUS)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmUnknown, _AX_PRM_UNKNOWN)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmVase, _AX_PRM_VASE)
AX_ALLOCATE_PRIMITIVE_DATA(ax_AllocatePrmVolume, _AX_PRM_VOLUME)

// ---- attribute ----

int ax_InitializeAttribute(AX_ELEMENT* pzAttribute)
{
    return KXU_GUARD_RC("ax_InitializeAttribute", 99, [&] {
        if (pzAttribute == nullptr)
            AX_RAISE("NULL pointer");
        KxmObjectHeader* pzHeader = ax_HeaderOfHandle(pzAttribute);
        mox::KxmElement* pzElement = mox::MogDynamicCastImpl<mox::KxmElement>(pzHeader->GetObject());
        if (pzElement != nullptr)
            pzElement->SetElementIdForMoxInternalUse(0);
        if (ax_SetElementType(pzAttribute, AX_TYPE_ATTRIBUTE) != 0)
            AX_RAISE("ax_SetElementType");
        return 0;
    });
}

// ---- release ----

AX_FREE_OBJECT(ax_FreeEdge, ppzEdge)
AX_FREE_OBJECT(ax_FreeFace, ppzFace)
AX_FREE_OBJECT(ax_FreeLoop, ppzLoop)
AX_FREE_OBJECT(ax_FreeShell, ppzShell)
AX_FREE_OBJECT(ax_FreeTFace, ppzTFace)
AX_FREE_OBJECT(ax_FreeTSur, ppzTSur)
AX_FREE_OBJECT(ax_FreeUVCrv, ppzUvc)
AX_FREE_OBJECT(ax_FreeVertex, ppzVertex)
AX_FREE_OBJECT(ax_FreeVolume, ppzVolume)
AX_FREE_OBJECT(ax_FreeVtxEdg, ppzVtxEdg)

int ax_FreeInstance(AX_ELEMENT** ppzInstance)
{
    return KXU_GUARD_RC("ax_FreeInstance", 99, [&] {
        KXU_ASSERT(ppzInstance != 0);
        // A null handle reaches the unlock, which refuses it.
        return st_FreeObject("ax_FreeInstance", ppzInstance, false);
    });
}

int ax_FreeAttrUse(AX_ELEMENT** ppzAtu)
{
    return KXU_GUARD_RC("ax_FreeAttrUse", 99, [&] {
        if (ppzAtu == nullptr)
            AX_RAISE("ppzAtu != 0");
        if (*ppzAtu == nullptr)
            AX_RAISE("*ppzAtu != 0");
        mox::KxmGenericRUHListRelation* pzRelation = ax_GetRelationOfAttrUseHandle(*ppzAtu);
        mox::KxmGenericRUHListRelationHook* pzMasterHook = pzRelation->GetMasterHook();
        mox::KxmGenericRUHListRelationHook* pzSlaveHook = pzRelation->GetSlaveHook();
        // The elements hold the hooks; keep them while their lists change.
        KxmSmartPtr<mox::KxmElement> pzMaster =
            pzMasterHook != nullptr ? pzMasterHook->GetElement() : KxmSmartPtr<mox::KxmElement>();
        KxmSmartPtr<mox::KxmElement> pzSlave =
            pzSlaveHook != nullptr ? pzSlaveHook->GetElement() : KxmSmartPtr<mox::KxmElement>();

        // A relation left in no hook deletes itself.
        if (pzMasterHook != nullptr)
            pzMasterHook->DetachMasterRelation(pzRelation);
        if (pzSlaveHook != nullptr)
            pzSlaveHook->DetachSlaveRelation(pzRelation);
        else if (pzMasterHook == nullptr)
            delete pzRelation;

        auto st_Clean = [](mox::KxmGenericRUHListRelationHook* pzHook, mox::KxmElement* pzElement) {
            if (pzHook == nullptr || pzElement == nullptr)
                return;
            if (pzHook->GetMasterCount() != 0 || pzHook->GetSlaveCount() != 0)
                return;
            mox::KxmGenericRUHList* pzList = pzElement->GetGenericRUHListPointer();
            if (pzList != nullptr)
                pzList->CleanHook(pzHook);
        };
        st_Clean(pzMasterHook, pzMaster.Get());
        // An attribute related to itself has one hook for both ends: it is
        // gone after the first clean.
        if (pzSlaveHook != pzMasterHook)
            st_Clean(pzSlaveHook, pzSlave.Get());
        *ppzAtu = nullptr;
        return 0;
    });
}
