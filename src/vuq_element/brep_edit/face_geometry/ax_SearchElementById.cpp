/*
 * Resolves a type code and an id to an element handle. ax_SearchElementById asks the reading
 * tables, then the model, then one or more bodies, and leaves each body to
 * ax_SearchElementByIdInBody, which picks a list or an index table by kind. The walk over bodies
 * reaches that same function through a callback that carries its request and result in an
 * st_BodySearch. Each public function clears the output before it searches, so a miss leaves null
 * behind.
 */
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyWalkScope.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {


// Results of ax_SearchElementById.
constexpr int AX_SEARCH_FOUND = 0;
constexpr int AX_SEARCH_NULL_OUTPUT = 1;
constexpr int AX_SEARCH_NO_BODY = 11;
constexpr int AX_SEARCH_NO_ASSEMBLY = 12;
constexpr int AX_SEARCH_IN_NO_BODY = 13;
constexpr int AX_SEARCH_NOT_IN_CURRENT_BODY = 14;

// Results of ax_SearchElementByIdInBody.
constexpr int AX_IN_BODY_NULL_OR_NO_LIST_ENTRY = 1;
constexpr int AX_IN_BODY_NOT_IN_INDEX_TABLE = 2;
constexpr int AX_IN_BODY_INVALID_TYPE = 99;

// The walk over the model's bodies stops at the first body that has the
// element; negative, so that the stop is no failure on the error stack.
constexpr int AX_SEARCH_STOP_WALK = -1;

// The reading table of the record-file reader for a kind, null for kinds
// it has none for.
const AX_REDNUT_ELEMENT_TABLE* st_ReadingTable(int iType)
{
    switch (iType) {
    case AX_TYPE_VERTEX: return ax_GetRednutElementTable(AX_REDNUT_TABLE_VERTEX);
    case AX_TYPE_EDGE: return ax_GetRednutElementTable(AX_REDNUT_TABLE_EDGE);
    case AX_TYPE_TSUR: return ax_GetRednutElementTable(AX_REDNUT_TABLE_SURFACE);
    case AX_TYPE_FACE: return ax_GetRednutElementTable(AX_REDNUT_TABLE_FACE);
    default: return nullptr;
    }
}

// While a body is read, record i of a kind is element id i + 1 of the
// table, before any index table knows it.
AX_ELEMENT* st_FindInReadingTable(int iType, int iId)
{
    const AX_REDNUT_ELEMENT_TABLE* pzTable = st_ReadingTable(iType);
    if (pzTable == nullptr || pzTable->apzElement == nullptr)
        return nullptr;
    // The filled count never counts past the array.
    const int32_t nFilled = pzTable->nCount < pzTable->nCapacity ? pzTable->nCount : pzTable->nCapacity;
    // Ids count from 1: with two records filled, ids 1 and 2 read slots 0 and 1, while -1, 0 and 3
    // give null.
    if (iId < 1 || iId > nFilled)
        return nullptr;
    // A slot that is still null counts as no hit, and the caller goes on to the model.
    return pzTable->apzElement[iId - 1];
}

// An index table may still hold an element that was deleted while someone
// kept it referenced; such an element is found no more.
bool st_IsLive(int iType, AX_ELEMENT* pzElement)
{
    if (pzElement == nullptr)
        return false;
    // The header may be read just for kinds that ax_IsObjectHeaderType accepts; for the others a
    // non-null entry is enough.
    if (!ax_IsObjectHeaderType(iType))
        return true;
    const mox::KxmObject* pzObject = ax_HeaderOfHandle(pzElement)->GetObject();
    // A header that has no object any more counts as not live, the same as a deleted object.
    return pzObject != nullptr && !pzObject->IsDeletedObject();
}

// Request and answer of one walk: cType and iId go in, pzFound comes out. It sits on the stack of
// ax_SearchElementById, which outlasts the walk.
struct st_BodySearch {
    char cType;
    int iId;
    AX_ELEMENT* pzFound;
};

// Any non-zero code of the search in the body counts as a miss here and becomes 0, so that the
// walk moves on to the next body.
int st_SearchOneBody(AX_ELEMENT* pzBody, int64_t lUserData)
{
    st_BodySearch* pzSearch = reinterpret_cast<st_BodySearch*>(lUserData);
    AX_ELEMENT* pzFound = nullptr;
    if (ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(pzBody), pzSearch->cType, pzSearch->iId, &pzFound) != 0)
        return 0;
    pzSearch->pzFound = pzFound;
    return AX_SEARCH_STOP_WALK;
}

} // namespace

int ax_SearchElementById(int bAllBodies, char cElementType, int iId, AX_ELEMENT** ppzElement)
{
    const char* const acName = "ax_SearchElementById";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Declared first so that it spans each return path below, including an exception; the
        // search in the current body takes its body from here.
        vuq::st_BodyWalkScope zState;
        if (ppzElement == nullptr)
            return ax_Fail(acName, AX_SEARCH_NULL_OUTPUT, "NULL pointer");
        *ppzElement = nullptr;
        // Through unsigned char a code such as -1 becomes 255, the same on platforms with signed
        // and with unsigned plain char.
        const int iType = static_cast<unsigned char>(cElementType);

        // A hit here ends the search whatever bAllBodies says, and needs no model.
        if (AX_ELEMENT* pzRead = st_FindInReadingTable(iType, iId)) {
            *ppzElement = pzRead;
            return AX_SEARCH_FOUND;
        }
        _AX_MODEL* const pzModel = ax_GetModel();
        // Bodies and assemblies are settled here, found or not, because ax_SearchElementByIdInBody
        // rejects both types.
        if (iType == AX_TYPE_BODY || iType == AX_TYPE_ASSEMBLY) {
            const int iListType = iType == AX_TYPE_BODY ? AX_LIST_MODEL_BODY : AX_LIST_MODEL_ASSEMBLY;
            AX_ELEMENT* pzFound = nullptr;
            // A missing model ends in the same code as an unknown id: 11 for a body, 12 for an
            // assembly.
            if (pzModel != nullptr && ax_FindElementById(pzModel, iListType, iId, &pzFound) == 0 && pzFound != nullptr) {
                *ppzElement = pzFound;
                return AX_SEARCH_FOUND;
            }
            return iType == AX_TYPE_BODY ? AX_SEARCH_NO_BODY : AX_SEARCH_NO_ASSEMBLY;
        }
        // A miss in the model's table is not final: bodies have attribute tables of their own, so
        // the search falls through to them.
        if (iType == AX_TYPE_ATTRIBUTE && pzModel != nullptr) {
            AX_ELEMENT* pzFound = nullptr;
            if (ax_CheckIndexTable(pzModel, AX_TYPE_ATTRIBUTE, iId, &pzFound) == 0 && st_IsLive(iType, pzFound)) {
                *ppzElement = pzFound;
                return AX_SEARCH_FOUND;
            }
        }

        if (bAllBodies != 0) {
            if (pzModel == nullptr)
                return AX_SEARCH_IN_NO_BODY;
            st_BodySearch zSearch{cElementType, iId, nullptr};
            const int iRc = ax_DoForAllWithData(pzModel, AX_LIST_MODEL_BODY, st_SearchOneBody, 1,
                                                reinterpret_cast<int64_t>(&zSearch));
            // Both the stop code and a filled pzFound are required; any other outcome of the walk
            // is reported as 13.
            if (iRc == AX_SEARCH_STOP_WALK && zSearch.pzFound != nullptr) {
                *ppzElement = zSearch.pzFound;
                return AX_SEARCH_FOUND;
            }
            return AX_SEARCH_IN_NO_BODY;
        }
        // Whatever code the body search returns, the caller sees 14. A local takes the result so
        // that the output is set on success alone.
        AX_ELEMENT* pzFound = nullptr;
        if (zState.CurrentBody() == nullptr ||
            ax_SearchElementByIdInBody(zState.CurrentBody(), cElementType, iId, &pzFound) != 0)
            return AX_SEARCH_NOT_IN_CURRENT_BODY;
        *ppzElement = pzFound;
        return AX_SEARCH_FOUND;
    });
}

int ax_SearchElementByIdInBody(_AX_BODY* pzBody, char cElementType, int iId, AX_ELEMENT** ppzElement)
{
    const char* const acName = "ax_SearchElementByIdInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzElement == nullptr)
            return ax_Fail(acName, AX_IN_BODY_NULL_OR_NO_LIST_ENTRY, "NULL output");
        *ppzElement = nullptr;
        const int iType = static_cast<signed char>(cElementType);
        // The type is judged before the body, so an unsupported type gives 99 even when the body
        // is null.
        switch (iType) {
        case AX_TYPE_VERTEX:
        case AX_TYPE_EDGE:
        case AX_TYPE_TSUR:
        case AX_TYPE_LOOP:
        case AX_TYPE_FACE:
        case AX_TYPE_SHELL:
        case AX_TYPE_VOLUME:
        case AX_TYPE_PRIMITIVE:
        case AX_TYPE_HISTORY:
        case AX_TYPE_ATTRIBUTE:
            break;
        default:
            ax_ErrorPush(acName, AX_IN_BODY_INVALID_TYPE, "Invalid Type", __FILE__, __LINE__);
            return AX_IN_BODY_INVALID_TYPE;
        }
        // A record of another kind must not be read as a body.
        if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
            return ax_Fail(acName, AX_IN_BODY_NULL_OR_NO_LIST_ENTRY, "Invalid body");
        AX_ELEMENT* pzFound = nullptr;
        // Primitives and histories are looked up in lists, and a miss there returns 1, the code an
        // invalid body also gets, but without a log entry. The remaining kinds use the index
        // table, where a deleted element is a miss with code 2.
        if (iType == AX_TYPE_PRIMITIVE || iType == AX_TYPE_HISTORY) {
            const int iListType = iType == AX_TYPE_PRIMITIVE ? AX_LIST_BODY_PRIMITIVE : AX_LIST_BODY_HISTORY;
            if (ax_FindElementById(pzBody, iListType, iId, &pzFound) != 0 || pzFound == nullptr)
                return AX_IN_BODY_NULL_OR_NO_LIST_ENTRY;
        } else if (ax_CheckIndexTable(pzBody, iType, iId, &pzFound) != 0 || !st_IsLive(iType, pzFound)) {
            return AX_IN_BODY_NOT_IN_INDEX_TABLE;
        }
        *ppzElement = pzFound;
        return 0;
    });
}

int ax_cmoxid(int iId, AX_ELEMENT** ppzFace)
{
    // Stays 0, the current body alone, unless ax_GetSwitch writes another value.
    int iAllBodies = 0;
    ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, &iAllBodies);
    return ax_SearchElementById(iAllBodies, static_cast<char>(AX_TYPE_FACE), iId, ppzFace);
}
