#include "vuq_access/model_data/ax_setidx.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

using mox::KxmElement;
using mox::KxmObjectHeader;

namespace {

// The list of a body that holds each B-rep kind with an index table.
int st_BodyListTypeOf(int iType)
{
    switch (iType) {
    case AX_TYPE_VERTEX: return 8;
    case AX_TYPE_EDGE: return 9;
    case AX_TYPE_TSUR: return 10;
    case AX_TYPE_LOOP: return 11;
    case AX_TYPE_FACE: return 12;
    case AX_TYPE_SHELL: return 13;
    case AX_TYPE_VOLUME: return 14;
    default: return -1;
    }
}

void st_WriteId(void* pzElement, int iType, int32_t iId)
{
    if (ax_IsPlainRecordType(iType)) {
        static_cast<AX_RECORD_HEAD*>(static_cast<AX_ELEMENT*>(pzElement))->iId = iId;
        return;
    }
    if (ax_IsObjectHeaderType(iType)) {
        const KxmObjectHeader* pzHeader = static_cast<const KxmObjectHeader*>(pzElement);
        KxmElement* pzObject = mox::MogDynamicCastImpl<KxmElement>(pzHeader->GetObject());
        if (pzObject == nullptr)
            AX_RAISE("pzElement != 0");
        pzObject->SetElementIdForMoxInternalUse(iId);
    }
}

// The object-model twin of a body or assembly takes the record's id.
int st_UpdateElementObjectHeader(void* pzElement, int iType, int32_t iId)
{
    return KXU_GUARD_RC("st_UpdateElementObjectHeader", 1, [&] {
        mox::KxmSmartPtr<KxmElement> pzTwin;
        if (iType == AX_TYPE_BODY) {
            mox::KxmSmartPtr<mox::KxmBody> pzBody;
            if (ax_GetBodyKxmBody(static_cast<_AX_BODY*>(static_cast<AX_ELEMENT*>(pzElement)), &pzBody) != 0)
                AX_RAISE("ax_GetBodyKxmBody");
            pzTwin = pzBody;
        } else if (iType == AX_TYPE_ASSEMBLY) {
            mox::KxmSmartPtr<mox::KxmAssembly> pzAssembly;
            if (ax_GetAssemblyKxmAssembly(static_cast<_AX_ASSEMBLY*>(static_cast<AX_ELEMENT*>(pzElement)),
                                          &pzAssembly) != 0)
                AX_RAISE("ax_GetAssemblyKxmAssembly");
            pzTwin = pzAssembly;
        } else {
            return 0;
        }
        const KxmObjectHeader* pzHeadInfoDst = pzTwin.GetObjectHeader();
        KXU_ASSERT(pzHeadInfoDst != 0);
        pzTwin->SetElementIdForMoxInternalUse(iId);
        return 0;
    });
}

// The element's entry in its owner's table follows the new id; an element
// that was not in the table stays out of it.
int st_SetIdInTable(AX_ELEMENT* pzElm, int iType, AX_INDEX_TABLE* pzTable, int32_t iId)
{
    int32_t iOld = 0;
    ax_getidx(pzElm, &iOld);
    const bool bRemoved = ax_DeleteElementEntryFromIndexTable2(pzTable, iOld, pzElm) == 0;
    st_WriteId(pzElm, iType, iId);
    if (bRemoved && ax_AddElementToIndexTable2(pzTable, iId, pzElm) != 0) {
        ax_ErrorPush("ax_setidx", 4, "ax_AddElementToIndexTable", __FILE__, __LINE__);
        return 4;
    }
    return 0;
}

// The element's type code; 1 for no element, 2 when its type cannot be
// read (each pushed as ax_setidx's error).
int st_ElementTypeOf(void* pzElement, int* piType)
{
    if (pzElement == nullptr) {
        ax_ErrorPush("ax_setidx", 1, "NULL Pointer", __FILE__, __LINE__);
        return 1;
    }
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0) {
        ax_ErrorPush("ax_setidx", 2, "ax_GetElementType", __FILE__, __LINE__);
        return 2;
    }
    *piType = static_cast<uint8_t>(cType);
    return 0;
}

} // namespace

int ax_setidxInTable(void* pzElement, AX_INDEX_TABLE* pzTable, int32_t iId)
{
    return KXU_GUARD_RC("ax_setidxInTable", 99, [&] {
        int iType = 0;
        if (const int iRc = st_ElementTypeOf(pzElement, &iType))
            return iRc;
        AX_ELEMENT* pzElm = static_cast<AX_ELEMENT*>(pzElement);
        int bAvailable = 0;
        if (pzTable != nullptr && ax_IsIndexTableAvailable(pzTable, &bAvailable) == 0 && bAvailable)
            return st_SetIdInTable(pzElm, iType, pzTable, iId);
        st_WriteId(pzElement, iType, iId);
        return 0;
    });
}

int ax_setidx(void* pzElement, int32_t iId)
{
    return KXU_GUARD_RC("ax_setidx", 99, [&] {
        int iType = 0;
        if (const int iRc = st_ElementTypeOf(pzElement, &iType))
            return iRc;
        AX_ELEMENT* pzElm = static_cast<AX_ELEMENT*>(pzElement);

        // The owner of the element's table: its body for the B-rep kinds
        // that have tables, the owner (body, model or assembly) of an
        // attribute.
        AX_ELEMENT* pzOwner = nullptr;
        const int iListType = st_BodyListTypeOf(iType);
        if (iListType >= 0 && ax_GetParentElement(pzElm, iListType, &pzOwner) != 0) {
            ax_ErrorPush("ax_setidx", 5, "ax_GetParentElement", __FILE__, __LINE__);
            return 5;
        }
        if (iType == AX_TYPE_ATTRIBUTE && ax_GetAttrOwner(pzElm, nullptr, &pzOwner) != 0) {
            ax_ErrorPush("ax_setidx", 5, "ax_GetParentElement", __FILE__, __LINE__);
            return 5;
        }
        if (pzOwner != nullptr) {
            AX_INDEX_TABLE* pzTable = nullptr;
            int bAvailable = 0;
            if (ax_GetElementIndexTableOwner(pzOwner, iType, &pzTable) == 0 &&
                ax_IsIndexTableAvailable(pzTable, &bAvailable) == 0 && bAvailable)
                return st_SetIdInTable(pzElm, iType, pzTable, iId);
            st_WriteId(pzElement, iType, iId);
            return 0;
        }
        st_WriteId(pzElement, iType, iId);
        if (st_UpdateElementObjectHeader(pzElement, iType, iId) != 0) {
            ax_ErrorPush("ax_setidx", 6, "st_UpdateKxmElementObjectHeader", __FILE__, __LINE__);
            return 6;
        }
        return 0;
    });
}
