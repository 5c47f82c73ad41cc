#include "vuq_element/qox3_interface/ax_SetSequentialId.h"

#include "vuq_element/brep_edit/face_geometry/st_BodyWalkScope.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "mox_model/brep/KxmBrepShell.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {

enum : int { AX_SEQ_ID_FAILED = 99 };
enum : int { AX_SEQ_ID_ELEMENT = 2 };
enum : int { AX_SEQ_TFACE_NULL = 1, AX_SEQ_TFACE_SETIDX = 11 };

// A renumbered kind: its type code and the body list that holds it.
struct st_Kind {
    int iType;
    int iListType;
};

// The order of renumbering.
const st_Kind s_azBrepKinds[] = {
    {AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX}, {AX_TYPE_EDGE, AX_LIST_BODY_EDGE},   {AX_TYPE_LOOP, AX_LIST_BODY_LOOP},
    {AX_TYPE_TSUR, AX_LIST_BODY_TSUR},     {AX_TYPE_FACE, AX_LIST_BODY_FACE},   {AX_TYPE_SHELL, AX_LIST_BODY_SHELL},
    {AX_TYPE_VOLUME, AX_LIST_BODY_VOLUME},
};
const st_Kind s_zAttributeKind = {AX_TYPE_ATTRIBUTE, AX_LIST_BODY_ATTRIBUTE};

// One kind through the bodies: the running counter.
struct st_Request {
    st_Kind zKind;
    int32_t* piCounter;
};

// Numbers the body's elements of the kind from *piCounter on. The table is
// emptied first and refilled with every element of the list, so that a
// stale entry (an element gone, an old id) cannot survive. The list is
// read once and walked directly: an interrupt between emptying and
// refilling would leave elements that no id finds.
void st_NumberKindInBody(AX_ELEMENT* pzBody, const st_Kind& zKind, int32_t* piCounter)
{
    static const char* const acName = "st_NumberKindInBody";
    AX_INDEX_TABLE* pzTable = nullptr;
    if (ax_GetElementIndexTableOwner(pzBody, zKind.iType, &pzTable) != 0 || pzTable == nullptr)
        AX_RAISE("ax_GetElementIndexTableOwner");
    st_ElementArray zList;
    if (ax_GetAllElement(pzBody, zKind.iListType, zList.Count(), zList.Out()) != 0)
        AX_RAISE("ax_GetAllElement");
    if (ax_ResetIndexTable(pzTable) != 0)
        AX_RAISE("ax_ResetIndexTable");
    for (int i = 0; i < zList.Size(); ++i) {
        AX_ELEMENT* pzElement = zList[i];
        // The body's own list: its table is the one just emptied.
        if (ax_setidxInTable(pzElement, pzTable, *piCounter) != 0)
            ax_Warn(acName, 0, "ax_setidx");
        ++*piCounter;
        if (ax_AddElementToIndexTable2(pzTable, -1, pzElement) != 0)
            ax_Warn(acName, AX_SEQ_ID_ELEMENT, "ax_AddElementToIndexTable");
    }
}

// The body visitor of the model walk; a body that cannot be numbered ends
// the walk.
int st_NumberBody(AX_ELEMENT* pzBody, int64_t lData)
{
    st_Request* pzRequest = reinterpret_cast<st_Request*>(lData);
    return KXU_GUARD_RC("st_NumberBody", static_cast<int>(AX_SEQ_ID_FAILED), [&] {
        st_NumberKindInBody(pzBody, pzRequest->zKind, pzRequest->piCounter);
        return 0;
    });
}

// One counter from 1 for the kind through the model's bodies.
void st_NumberKindInModel(const st_Kind& zKind)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        AX_RAISE("ax_GetModel");
    int32_t iCounter = 1;
    st_Request zRequest{zKind, &iCounter};
    if (ax_DoForAllWithData(pzModel, AX_LIST_MODEL_BODY, st_NumberBody, 1, reinterpret_cast<int64_t>(&zRequest)) != 0)
        AX_RAISE("ax_DoForAllWithData");
}

bool st_IsBody(const AX_ELEMENT* pzElement)
{
    return pzElement != nullptr && pzElement->m_eTypeSelf == AX_TYPE_BODY;
}

struct st_TFaceCounter {
    int32_t* piCounter;
};

int st_NumberTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    int32_t* piCounter = reinterpret_cast<st_TFaceCounter*>(lData)->piCounter;
    const int32_t iId = (*piCounter)++;
    if (ax_setidx(pzTFace, iId) != 0)
        return ax_Fail("ax_SetSequentialIdToTFaceInShell", AX_SEQ_TFACE_SETIDX, "ax_setidx");
    return 0;
}

} // namespace

int ax_SetSequentialId()
{
    static const char* const acName = "ax_SetSequentialId";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SEQ_ID_FAILED), [&] {
        vuq::st_BodyWalkScope zScope;
        for (const st_Kind& zKind : s_azBrepKinds)
            st_NumberKindInModel(zKind);
        return 0;
    });
}

int ax_SetSequentialIdInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_SetSequentialIdInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SEQ_ID_FAILED), [&] {
        AX_CHECK(st_IsBody(pzBody));
        for (const st_Kind& zKind : s_azBrepKinds) {
            int32_t iCounter = 1;
            st_NumberKindInBody(pzBody, zKind, &iCounter);
        }
        return 0;
    });
}

int ax_SetSequentialIdToAttributes()
{
    static const char* const acName = "ax_SetSequentialIdToAttributes";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SEQ_ID_FAILED), [&] {
        vuq::st_BodyWalkScope zScope;
        st_NumberKindInModel(s_zAttributeKind);
        return 0;
    });
}

int ax_SetSequentialIdToTFaceInShell(AX_ELEMENT* pzShell, int32_t* piCounter)
{
    static const char* const acName = "ax_SetSequentialIdToTFaceInShell";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SEQ_ID_FAILED), [&] {
        if (piCounter == nullptr || vuq::st_BrepOf<mox::KxmBrepShell>(pzShell).IsNull())
            return ax_Fail(acName, AX_SEQ_TFACE_NULL, "NULL pointer");
        st_TFaceCounter zData{piCounter};
        return ax_DoForAllWithData(pzShell, AX_LIST_SHELL_TFACE, st_NumberTFace, 0, reinterpret_cast<int64_t>(&zData));
    });
}
