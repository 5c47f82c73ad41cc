/*
 * Forwards the calls of the list layer to the kernel functions and converts between element
 * handles and counted object references. Most functions pass their arguments and result straight
 * through. The exceptions choose a list type for a search by id, fix the trace kind and level, or
 * look into the object behind a handle.
 */
#include "vuq_list/KliListServices.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ShowProgress.h"
#include "vuq_utility/ax_TraceElement.h"

#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepChildElement.h"

int kliGetIdx(AX_ELEMENT* pElement, int* piId)
{
    return ax_getidx(pElement, piId);
}

int kliGetElementType(AX_ELEMENT* pElement, char* pcType)
{
    return ax_GetElementType(pElement, pcType);
}

int kliCheckInterrupt()
{
    return ax_CheckInterrupt();
}

int kliGetInterruptStatus()
{
    return ax_GetInterruptStatus();
}

void kliSetInterruptStatus(int iStatus)
{
    ax_SetInterruptStatus(iStatus);
}

int kliCheckTimeLimit()
{
    return ax_CheckTimeLimit();
}

void kliShowProgressInRange(int iPercent)
{
    ax_ShowProgressInRange(iPercent);
}

void kliShowProgress(int iPercent)
{
    ax_ShowProgress(iPercent);
}

void kliTraceElement(int iStage, AX_ELEMENT* pElement)
{
    ax_TraceElement(0, 5, iStage, pElement);
}

std::string kliTraceElementName(AX_ELEMENT* pElement)
{
    return ax_TraceElementName(pElement);
}

void kliTraceElementNamed(int iStage, const std::string& strName)
{
    // Kind and level must match those in kliTraceElement, so that the start and end lines of one
    // element appear under the same trace setting.
    ax_TraceElementNamed(0, 5, iStage, strName);
}

int kliSearchElementByIdInBody(AX_ELEMENT* pBody, char cElementType, int iId, AX_ELEMENT** ppElement)
{
    // The body's own list of the type.
    int iListType = -1;
    // The cast makes the codes independent of whether char is signed. Code 6, for example, selects
    // the body's face list, while codes without a case, such as 1 or 7, return 1 without a search.
    switch (static_cast<unsigned char>(cElementType)) {
    case 0: iListType = AX_LIST_BODY_VERTEX; break;
    case 2: iListType = AX_LIST_BODY_EDGE; break;
    case 4: iListType = AX_LIST_BODY_TSUR; break;
    case 5: iListType = AX_LIST_BODY_LOOP; break;
    case 6: iListType = AX_LIST_BODY_FACE; break;
    case 8: iListType = AX_LIST_BODY_SHELL; break;
    case 9: iListType = AX_LIST_BODY_VOLUME; break;
    case 12: iListType = AX_LIST_BODY_PRIMITIVE; break;
    case 13: iListType = AX_LIST_BODY_HISTORY; break;
    default: return 1;
    }
    // A miss comes back as 2, and a null body or a list without an interface as 99, so callers
    // should test for non-zero and not for one value.
    return ax_FindElementById(pBody, iListType, iId, ppElement);
}

mox::KxmSmartPtr<mox::KxmObject> kliObjectOfHandle(AX_ELEMENT* pElement)
{
    // The cast is unchecked: the handle must really be an object header, since any other record
    // would be misread as one.
    return mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pElement));
}

AX_ELEMENT* kliHandleOfObject(const mox::KxmSmartPtr<mox::KxmObject>& pzObject)
{
    // The result is a plain pointer that holds no count, so the object must be kept alive by a
    // reference elsewhere.
    return reinterpret_cast<AX_ELEMENT*>(pzObject.GetObjectHeader());
}

int kliGetVxeEdge(AX_ELEMENT* pVxe, AX_ELEMENT** ppEdge)
{
    return ax_GetVxeEdge(pVxe, ppEdge);
}

int kliGetVxeConnection(AX_ELEMENT* pVxe, int* piConnection)
{
    return ax_GetVxeConnection(pVxe, piConnection);
}

bool kliIsHeldByOwnerScope(AX_ELEMENT* pElement)
{
    mox::KxmSmartPtr<mox::KxmCompRepChildElement> pzChild;
    // An object that is not a comp rep child element has no owner scope to ask for, so the answer
    // is false.
    if (!kliObjectOfHandle(pElement).DynamicCast(pzChild))
        return false;
    return pzChild->GetOwnerCompRepScopePointer() != nullptr;
}
