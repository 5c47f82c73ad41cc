#include "vuq_list/ax_ListAccess.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/KliListServices.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"

using vuq::KliListInterface;

namespace {

// The interface of the type, or null after logging the miss under acName.
KliListInterface* st_Interface(const char* acName, int iListType)
{
    KliListInterface* pInterface = nullptr;
    if (ax_GetListInterface(iListType, &pInterface) != 0) {
        ax_ErrorPush(acName, 99, "ax_GetListInterface", __FILE__, __LINE__);
        return nullptr;
    }
    return pInterface;
}

int st_NullPointer(const char* acName, int iCode)
{
    ax_ErrorPush(acName, iCode, "NULL pointer", __FILE__, __LINE__);
    return iCode;
}

enum LockTarget { LOCK_NOTHING, LOCK_PARENT_OF_LAST, LOCK_ELEMENT, LOCK_ELEMENT_HELD_BY_SCOPE };

// Which object a list type keeps alive while an element is out of it.
LockTarget st_LockTarget(int iListType)
{
    switch (iListType) {
    case AX_LIST_VERTEX_VXE:
    case AX_LIST_EDGE_UVC:
    case AX_LIST_TSUR_FACE:
    case AX_LIST_FACE_TFACE:
        // These parents are held only by their children.
        return LOCK_PARENT_OF_LAST;
    case AX_LIST_LOOP_UVC:
    case AX_LIST_FACE_LOOP:
    case AX_LIST_SHELL_TFACE:
    case AX_LIST_VOLUME_SHELL:
    case AX_LIST_MODEL_ATTRIBUTE:
    case AX_LIST_BODY_ATTRIBUTE:
    case AX_LIST_ASSEMBLY_ASMINST:
    case AX_LIST_ASSEMBLY_ATTRIBUTE:
        return LOCK_ELEMENT;
    case AX_LIST_BODY_VERTEX:
    case AX_LIST_BODY_EDGE:
    case AX_LIST_BODY_TSUR:
    case AX_LIST_BODY_FACE:
    case AX_LIST_BODY_VOLUME:
        return LOCK_ELEMENT_HELD_BY_SCOPE;
    default:
        return LOCK_NOTHING;
    }
}

// Runs a list change, then unlocks what its removal had locked.
template <class F>
int st_InsertAndUnlock(const char* acName, AX_ELEMENT* pElement, int iListType, F&& insert)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KliListInterface* pInterface = st_Interface(acName, iListType);
        if (pInterface == nullptr)
            return 99;
        AX_ELEMENT* pParent = insert(*pInterface);
        if (ax_UnlockElementForListInterface(pElement, pParent, iListType) != 0) {
            ax_ErrorPush(acName, 99, "ax_UnlockElementForListInterface", __FILE__, __LINE__);
            return 99;
        }
        return 0;
    });
}

template <AX_ELEMENT* (KliListInterface::*Get)(AX_ELEMENT*) const>
int st_GetRelated(const char* acName, AX_ELEMENT* pElement, int iListType, AX_ELEMENT** ppOut)
{
    if (pElement == nullptr || ppOut == nullptr)
        return st_NullPointer(acName, 1);
    return KXU_GUARD_RC(acName, 99, [&] {
        KliListInterface* pInterface = st_Interface(acName, iListType);
        if (pInterface == nullptr)
            return 99;
        *ppOut = (pInterface->*Get)(pElement);
        return 0;
    });
}

} // namespace

int ax_GetAllElement(AX_ELEMENT* pParent, int iListType, int* pnElement, AX_ELEMENT*** pppElement)
{
    if (pnElement == nullptr)
        return st_NullPointer("ax_GetAllElement", 1);
    *pnElement = 0;
    if (pppElement != nullptr)
        *pppElement = nullptr;
    if (pParent == nullptr)
        return st_NullPointer("ax_GetAllElement", 2);
    return KXU_GUARD_RC("ax_GetAllElement", 99, [&] {
        KliListInterface* pInterface = st_Interface("ax_GetAllElement", iListType);
        if (pInterface == nullptr)
            return 99;
        pInterface->GetAllElement(pParent, pnElement, pppElement);
        return 0;
    });
}

int ax_GetAllEdgeInBody(AX_ELEMENT* pBody, int* pnElement, AX_ELEMENT*** pppElement)
{
    return ax_GetAllElement(pBody, AX_LIST_BODY_EDGE, pnElement, pppElement);
}

int ax_GetAllFaceInBody(AX_ELEMENT* pBody, int* pnElement, AX_ELEMENT*** pppElement)
{
    return ax_GetAllElement(pBody, AX_LIST_BODY_FACE, pnElement, pppElement);
}

int ax_GetAllLoopInFace(AX_ELEMENT* pFace, int* pnElement, AX_ELEMENT*** pppElement)
{
    return ax_GetAllElement(pFace, AX_LIST_FACE_LOOP, pnElement, pppElement);
}

int ax_GetAllTSurInBody(AX_ELEMENT* pBody, int* pnElement, AX_ELEMENT*** pppElement)
{
    return ax_GetAllElement(pBody, AX_LIST_BODY_TSUR, pnElement, pppElement);
}

int ax_GetAllUvcInEdge(AX_ELEMENT* pEdge, int* pnElement, AX_ELEMENT*** pppElement)
{
    return ax_GetAllElement(pEdge, AX_LIST_EDGE_UVC, pnElement, pppElement);
}

int ax_GetAllUvcInLoop(AX_ELEMENT* pLoop, int* pnElement, AX_ELEMENT*** pppElement)
{
    return ax_GetAllElement(pLoop, AX_LIST_LOOP_UVC, pnElement, pppElement);
}

int ax_GetAllVertexInBody(AX_ELEMENT* pBody, int* pnElement, AX_ELEMENT*** pppElement)
{
    return ax_GetAllElement(pBody, AX_LIST_BODY_VERTEX, pnElement, pppElement);
}

int ax_GetFirstElement(AX_ELEMENT* pParent, int iListType, AX_ELEMENT** ppOut)
{
    return st_GetRelated<&KliListInterface::GetFirstElement>("ax_GetFirstElement", pParent, iListType, ppOut);
}

int ax_GetNextElement(AX_ELEMENT* pElement, int iListType, AX_ELEMENT** ppOut)
{
    return st_GetRelated<&KliListInterface::GetNextElement>("ax_GetNextElement", pElement, iListType, ppOut);
}

int ax_GetPrevElement(AX_ELEMENT* pElement, int iListType, AX_ELEMENT** ppOut)
{
    return st_GetRelated<&KliListInterface::GetPrevElement>("ax_GetPrevElement", pElement, iListType, ppOut);
}

int ax_GetParentElement(AX_ELEMENT* pElement, int iListType, AX_ELEMENT** ppOut)
{
    return st_GetRelated<&KliListInterface::GetParentElement>("ax_GetParentElement", pElement, iListType, ppOut);
}

int ax_FindElementById(AX_ELEMENT* pParent, int iListType, int iId, AX_ELEMENT** ppOut)
{
    if (ppOut == nullptr)
        return st_NullPointer("ax_FindElementById", 1);
    return KXU_GUARD_RC("ax_FindElementById", 99, [&] {
        KliListInterface* pInterface = st_Interface("ax_FindElementById", iListType);
        if (pInterface == nullptr)
            return 99;
        return pInterface->FindElementById(pParent, iId, ppOut) ? 0 : 2;
    });
}

int ax_storeidx(AX_ELEMENT* pElement, int* piId)
{
    if (pElement == nullptr)
        return 1;
    if (piId == nullptr)
        return 2;
    return KXU_GUARD_RC("ax_storeidx", 99, [&] {
        char cType = 0;
        kliGetElementType(pElement, &cType);
        switch (static_cast<unsigned char>(cType)) {
        case AX_TYPE_VTXEDG: {
            // A vertex-edge use is found again through its edge.
            AX_ELEMENT* pEdge = nullptr;
            const int iCode = kliGetVxeEdge(pElement, &pEdge);
            if (iCode != 0 || pEdge == nullptr) {
                *piId = 0;
                return iCode;
            }
            return kliGetIdx(pEdge, piId);
        }
        case AX_TYPE_ATTRUSE:
            return 1;
        default:
            return kliGetIdx(pElement, piId);
        }
    });
}

int ax_PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iListType)
{
    return st_InsertAndUnlock("ax_PushBack", pElement, iListType, [&](KliListInterface& rInterface) {
        rInterface.PushBack(pElement, pParent);
        return pParent;
    });
}

int ax_PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iListType)
{
    return st_InsertAndUnlock("ax_PushFront", pElement, iListType, [&](KliListInterface& rInterface) {
        rInterface.PushFront(pElement, pParent);
        return pParent;
    });
}

int ax_InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference, int iListType)
{
    return st_InsertAndUnlock("ax_InsertAfter", pElement, iListType, [&](KliListInterface& rInterface) {
        rInterface.InsertAfter(pElement, pReference);
        return rInterface.GetParentElement(pElement);
    });
}

int ax_InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference, int iListType)
{
    return st_InsertAndUnlock("ax_InsertBefore", pElement, iListType, [&](KliListInterface& rInterface) {
        rInterface.InsertBefore(pElement, pReference);
        return rInterface.GetParentElement(pElement);
    });
}

int ax_RemoveFromList(AX_ELEMENT* pElement, int iListType, int* pfListIsEmpty)
{
    return KXU_GUARD_RC("ax_RemoveFromList", 99, [&] {
        KXU_ASSERT(pfListIsEmpty != 0);
        *pfListIsEmpty = 0;
        KliListInterface* pInterface = st_Interface("ax_RemoveFromList", iListType);
        if (pInterface == nullptr)
            return 99;
        AX_ELEMENT* pParent = pInterface->GetParentElement(pElement);
        if (pParent == nullptr)
            return 0;
        // Lock first: leaving the list may release the last reference.
        if (ax_LockElementForListInterface(pElement, pParent, iListType) != 0) {
            ax_ErrorPush("ax_RemoveFromList", 99, "ax_LockElementForListInterface", __FILE__, __LINE__);
            return 99;
        }
        if (pInterface->RemoveFromList(pElement))
            *pfListIsEmpty = 1;
        return 0;
    });
}

int ax_Swap(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1, int iListType)
{
    return KXU_GUARD_RC("ax_Swap", 99, [&] {
        KliListInterface* pInterface = st_Interface("ax_Swap", iListType);
        if (pInterface == nullptr)
            return 99;
        pInterface->Swap(pElement0, pElement1);
        return 0;
    });
}

int ax_SetFirstElement(AX_ELEMENT* pParent, int iListType, AX_ELEMENT* pElement)
{
    if (pParent == nullptr || pElement == nullptr)
        return st_NullPointer("ax_SetFirstElement", 1);
    AX_ELEMENT* pElementParent = nullptr;
    const int iCode = ax_GetParentElement(pElement, iListType, &pElementParent);
    if (iCode != 0) {
        ax_ErrorPush("ax_SetFirstElement", iCode, "ax_GetParentElement", __FILE__, __LINE__);
        return iCode;
    }
    if (pElementParent != pParent) {
        ax_ErrorPush("ax_SetFirstElement", 1, "Parents of elements are different", __FILE__, __LINE__);
        return 1;
    }
    return KXU_GUARD_RC("ax_SetFirstElement", 99, [&] {
        KliListInterface* pInterface = st_Interface("ax_SetFirstElement", iListType);
        if (pInterface == nullptr)
            return 99;
        pInterface->SetFirstElement(pElement);
        return 0;
    });
}

namespace {

// Pins (bLock) or unpins the object of whichever handle the list type keeps
// alive. A parent depends on its child alone when its list holds one
// element: before a removal that is the child leaving, after an insertion
// the child that came.
int st_LockForListInterface(const char* acName, bool bLock, AX_ELEMENT* pElement, AX_ELEMENT* pParent,
                            int iListType)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pTarget = nullptr;
        switch (st_LockTarget(iListType)) {
        case LOCK_NOTHING:
            return 0;
        case LOCK_PARENT_OF_LAST: {
            KliListInterface* pInterface = st_Interface(acName, iListType);
            if (pInterface == nullptr)
                return 99;
            if (pParent == nullptr || pInterface->GetElementNumber(pParent) != 1)
                return 0;
            pTarget = pParent;
            break;
        }
        case LOCK_ELEMENT:
            pTarget = pElement;
            break;
        case LOCK_ELEMENT_HELD_BY_SCOPE:
            if (bLock && !kliIsHeldByOwnerScope(pElement))
                return 0;
            pTarget = pElement;
            break;
        }
        const char* acCallee = bLock ? "ax_LockElement" : "ax_UnlockElement";
        const int iCode = bLock ? ax_LockElement(kliObjectOfHandle(pTarget)) : ax_UnlockElement(kliObjectOfHandle(pTarget));
        if (iCode != 0) {
            ax_ErrorPush(acName, 99, acCallee, __FILE__, __LINE__);
            return 99;
        }
        return 0;
    });
}

} // namespace

int ax_LockElementForListInterface(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iListType)
{
    return st_LockForListInterface("ax_LockElementForListInterface", true, pElement, pParent, iListType);
}

int ax_UnlockElementForListInterface(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iListType)
{
    return st_LockForListInterface("ax_UnlockElementForListInterface", false, pElement, pParent, iListType);
}
