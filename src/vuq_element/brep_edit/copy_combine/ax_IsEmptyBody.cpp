/*
 * Decides whether a body holds anything by asking three things in turn: its element lists from a
 * chosen first list up to the histories, its attributes under a chosen rule, and its mesh. The
 * public functions differ in the first list, the attribute rule and whether the load flag is asked
 * before the test. A failed read is raised inside the helpers and becomes a return code in the
 * guard around them, so the helpers may run only under such a guard.
 */
#include "vuq_element/brep_edit/copy_combine/ax_IsEmptyBody.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_EMPTY_RC_NULL = 1, AX_EMPTY_RC_READ = 11, AX_EMPTY_RC_EXCEPTION = 99 };

// Which attributes make a body not empty.
enum AttributeRule { ATTR_NONE, ATTR_MEANINGFUL, ATTR_ALL };

// Whether any list from iFirstList to the histories holds an element.
bool st_HasElementFrom(_AX_BODY* pzBody, int iFirstList)
{
    // Counts on the body's list numbers being consecutive with the histories last. A later first
    // list narrows the test: a body with one vertex has an element from the vertices on, but none
    // from the edges on.
    for (int iList = iFirstList; iList <= AX_LIST_BODY_HISTORY; ++iList) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetFirstElement(pzBody, iList, &pzFirst) != 0)
            AX_RAISE("ax_GetFirstElement");
        if (pzFirst != nullptr)
            return true;
    }
    return false;
}

bool st_HasAttribute(_AX_BODY* pzBody, AttributeRule eRule)
{
    if (eRule == ATTR_NONE)
        return false;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_ATTRIBUTE, &n, &apz) != 0)
        AX_RAISE("ax_GetAllElement");
    bool bHas = false;
    for (int i = 0; i < n && !bHas; ++i) {
        int iType = 0;
        // Under ATTR_ALL the type is not read at all. Under ATTR_MEANINGFUL an attribute whose
        // type cannot be read does not count.
        bHas = eRule == ATTR_ALL ||
               (ax_GetAttrType(apz[i], &iType) == 0 && mox::KxmEnumAttributeType(iType).HasMeaningIndependently());
    }
    void* pv = apz;
    ax_free(&pv);
    return bHas;
}

bool st_IsEmptyBodyElement(_AX_BODY* pzBody, int iFirstList, AttributeRule eRule)
{
    if (st_HasElementFrom(pzBody, iFirstList) || st_HasAttribute(pzBody, eRule))
        return false;
    mox::KxmPolygonVolume* pzMesh = nullptr;
    if (ax_GetBodyMeshN(pzBody, &pzMesh) != 0)
        AX_RAISE("ax_GetBodyMeshN");
    return pzMesh == nullptr;
}

// The answer is set to 0 before anything is read, so a body that is not loaded, or a list that
// fails later, leaves "not empty" behind.
int st_IsEmptyBody(const char* acName, _AX_BODY* pzBody, int* pbIsEmpty, AttributeRule eRule, bool bLoadTest)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EMPTY_RC_EXCEPTION), [&] {
        AX_CHECK(pzBody != 0 && pzBody->m_eTypeSelf == AX_TYPE_BODY);
        AX_CHECK(pbIsEmpty != 0);
        *pbIsEmpty = 0;
        int iLoadF = 0;
        if (bLoadTest && (ax_GetBodyLoadF(pzBody, &iLoadF) != 0 || iLoadF != 1))
            return 0;
        *pbIsEmpty = st_IsEmptyBodyElement(pzBody, AX_LIST_BODY_VERTEX, eRule) ? 1 : 0;
        return 0;
    });
}

} // namespace

int ax_IsEmptyBody(_AX_BODY* pzBody, int* pbIsEmpty)
{
    return st_IsEmptyBody("ax_IsEmptyBody", pzBody, pbIsEmpty, ATTR_MEANINGFUL, true);
}

int ax_IsEmptyBodyCountingAllAttributes(_AX_BODY* pzBody, int* pbIsEmpty)
{
    return st_IsEmptyBody("ax_IsEmptyBodyCountingAllAttributes", pzBody, pbIsEmpty, ATTR_ALL, true);
}

int ax_IsEmptyBodyInMemory(_AX_BODY* pzBody, int* pbIsEmpty)
{
    return st_IsEmptyBody("ax_IsEmptyBodyInMemory", pzBody, pbIsEmpty, ATTR_ALL, false);
}

int ax_IsEmptyBody2(_AX_BODY* pzBody, int iLevel, int* pbIsEmpty)
{
    static const char* const acName = "ax_IsEmptyBody2";
    static const int aiFirstList[] = {0, AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_FACE,
                                      AX_LIST_BODY_VOLUME};
    // Level 0 leaves before the checks below, so a null output gives 99 here and 1 at levels 1 to
    // 4.
    if (iLevel == 0)
        return ax_IsEmptyBodyCountingAllAttributes(pzBody, pbIsEmpty);
    // Comes before the output check: level 5 with a null output gives 99, not 1. It also keeps the
    // index into aiFirstList within 1 to 4.
    if (iLevel < 1 || iLevel > 4)
        return ax_Fail(acName, AX_EMPTY_RC_EXCEPTION, "Invald flag");
    if (pbIsEmpty == nullptr)
        return ax_Fail(acName, AX_EMPTY_RC_NULL, "NULL pointer");
    *pbIsEmpty = 0;
    if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
        return ax_Fail(acName, AX_EMPTY_RC_READ, "ax_GetBodyLoadF");
    // Whatever is raised in here becomes 11, where the other forms give 99.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EMPTY_RC_READ), [&] {
        int iLoadF = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0)
            AX_RAISE("ax_GetBodyLoadF");
        if (iLoadF != 1)
            return 0;
        *pbIsEmpty = st_IsEmptyBodyElement(pzBody, aiFirstList[iLevel], ATTR_NONE) ? 1 : 0;
        return 0;
    });
}
