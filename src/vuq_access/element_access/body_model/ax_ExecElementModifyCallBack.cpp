#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelQox3Entity.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_utility/base/KxuGuard.h"

#include <list>

namespace {

// What each kind checks: the type its tested element must have and the
// body list that holds it.
struct KindRule {
    int iTestedType;
    int iBodyList;
};

constexpr KindRule s_azRule[AX_ELEMENT_MODIFY_KIND_NUM] = {
    {AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX}, // point: its vertex
    {AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX}, // vertex
    {AX_TYPE_EDGE, AX_LIST_BODY_EDGE},     // curve: its edge
    {AX_TYPE_EDGE, AX_LIST_BODY_EDGE},     // edge
    {AX_TYPE_TSUR, AX_LIST_BODY_TSUR},     // trimmed surface
    {AX_TYPE_TSUR, AX_LIST_BODY_TSUR},     // surface: its trimmed surface
    {AX_TYPE_FACE, AX_LIST_BODY_FACE},     // face
};

// A holder is tested through the element that uses it; a holder without
// user gives null, which the type check refuses.
AX_ELEMENT* st_TestedElement(AX_ELEMENT* pzElement, int iKind)
{
    AX_ELEMENT* pzUser = nullptr;
    switch (iKind) {
    case AX_MODIFY_KIND_POINT:
        if (ax_GetPointVertex(pzElement, &pzUser) != 0)
            AX_RAISE("ax_GetPointVertex");
        return pzUser;
    case AX_MODIFY_KIND_CURVE:
        if (ax_GetCurveEdge(pzElement, &pzUser) != 0)
            AX_RAISE("ax_GetCurveEdge");
        return pzUser;
    case AX_MODIFY_KIND_SURFACE:
        if (ax_GetSurfTSur(pzElement, &pzUser) != 0)
            AX_RAISE("ax_GetSurfTSur");
        return pzUser;
    default:
        return pzElement;
    }
}

} // namespace

int ax_ExecElementModifyCallBack(AX_ELEMENT* pzElement, int iKind)
{
    return KXU_GUARD_RC("ax_ExecElementModifyCallBack", 99, [&] {
        if (pzElement == nullptr)
            AX_RAISE("pzElm != 0");
        if (iKind < 0 || iKind >= AX_ELEMENT_MODIFY_KIND_NUM)
            AX_RAISE("Unknown Type");
        _AX_MODEL* pzModel = ax_GetModel();
        AX_CHECK(pzModel != 0);
        AX_CHECK(pzModel->pzModifyCallbackLists != 0);
        const std::list<AX_ELEMENT_MODIFY_CALLBACK_ENTRY>& zList = pzModel->pzModifyCallbackLists->azList[iKind];
        if (zList.empty())
            return 0;

        const KindRule& zRule = s_azRule[iKind];
        AX_ELEMENT* pzTested = st_TestedElement(pzElement, iKind);
        char cType = 0;
        if (ax_GetElementType(pzTested, &cType) != 0)
            AX_RAISE("ax_GetElementType");
        const int eTypeCheck = static_cast<unsigned char>(cType);
        const int eTypeVuq = zRule.iTestedType;
        AX_CHECK(eTypeCheck == eTypeVuq);
        int32_t iId = 0;
        ax_getidx(pzTested, &iId);
        AX_ELEMENT* pzBody = nullptr;
        if (ax_GetParentElement(pzTested, zRule.iBodyList, &pzBody) != 0)
            AX_RAISE("ax_GetParentElement");
        if (pzBody == nullptr)
            return 0;

        // A copy: a callback may clear its own holder while the list is walked.
        const std::list<AX_ELEMENT_MODIFY_CALLBACK_ENTRY> zEntries(zList);
        for (const AX_ELEMENT_MODIFY_CALLBACK_ENTRY& zEntry : zEntries) {
            AX_ELEMENT* pzFound = nullptr;
            if (ax_CheckIndexTable(pzBody, eTypeVuq, iId, &pzFound) != 0 || pzFound == nullptr)
                AX_RAISE("ax_CheckIndexTable");
            zEntry.pfCallback(pzElement, zEntry.pUserData);
        }
        return 0;
    });
}
