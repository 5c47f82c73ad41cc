/*
 * Finds the largest id in use for one kind of element, either in the current body or over the
 * bodies of the current model. The per-kind functions pick a record name and an element type and
 * hand over to one of two paths: one asks the current body's table, the other lists the model's
 * bodies and keeps a running maximum. The query for body ids shares that walk but reads each
 * body's own id instead of a table. A result of 0 means that the value was written through the
 * pointer.
 */
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace {

enum : int {
    AX_MXID_NULL_OUTPUT = 1,
    AX_MXID_NO_BODY = 2,
    AX_MXID_NO_TABLE = 3,
    AX_MXID_NO_MODEL = 4,
    AX_MXID_BODY_LIST = 5,
};

// The output is written last, so on codes 1 to 3 *piId keeps the caller's value. The model form
// differs here: it sets -1 first.
int st_MaxIdOfCurrentBody(const char* acName, int iElementType, int* piId)
{
    if (piId == nullptr)
        return ax_Fail(acName, AX_MXID_NULL_OUTPUT, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, AX_MXID_NO_BODY, "ax_GetCurrentBody");
    int32_t iMax = 0;
    if (ax_GetBodyMaxElementIndex(pzBody, iElementType, &iMax) != 0)
        return ax_Fail(acName, AX_MXID_NO_TABLE, "ax_GetBodyMaxElementIndex");
    *piId = iMax;
    return 0;
}

// The running maximum over the model's bodies of what fnOfBody reads from
// each; *piId stays -1 until every body answered.
template <class F>
int st_MaxOverModel(const char* acName, int* piId, F&& fnOfBody)
{
    if (piId == nullptr)
        return ax_Fail(acName, AX_MXID_NULL_OUTPUT, "NULL pointer");
    *piId = -1;
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(acName, AX_MXID_NO_MODEL, "ax_GetModel");
    int nBody = 0;
    AX_ELEMENT** apzBody = nullptr;
    if (ax_GetAllElement(pzModel, AX_LIST_MODEL_BODY, &nBody, &apzBody) != 0)
        return ax_Fail(acName, AX_MXID_BODY_LIST, "ax_GetAllElement");
    // Starting at 0 gives 0 for a model without bodies.
    int32_t iMax = 0;
    int iRc = 0;
    // The first failing body ends the loop through iRc, but the return waits until the array has
    // been released below.
    for (int i = 0; i < nBody && iRc == 0; ++i) {
        int32_t iId = 0;
        // Two bodies that answer 7 and 12 leave iMax at 12, in either order.
        if ((iRc = fnOfBody(apzBody[i], &iId)) == 0)
            iMax = std::max(iMax, iId);
    }
    // Good and failed walks both pass here. ax_free takes the address of a void*, hence the
    // untyped copy of the array pointer.
    void* pv = apzBody;
    ax_free(&pv);
    if (iRc != 0)
        return iRc;
    *piId = iMax;
    return 0;
}

// The model-wide form for one element kind; acCallee names the failing
// body query in the record.
int st_MaxIdOfModel(const char* acName, int iElementType, const char* acCallee, int* piId)
{
    // The lambda makes the record itself, so st_MaxOverModel hands the code on without adding a
    // second one.
    return st_MaxOverModel(acName, piId, [&](AX_ELEMENT* pzBody, int32_t* piBodyMax) {
        if (ax_GetBodyMaxElementIndex(static_cast<_AX_BODY*>(pzBody), iElementType, piBodyMax) != 0)
            return ax_Fail(acName, AX_MXID_NO_TABLE, acCallee);
        return 0;
    });
}

} // namespace

int ax_mxegid(int* piId)
{
    return st_MaxIdOfModel("ax_mxegid", AX_TYPE_EDGE, "ax_GetBodyMaxElementIndex", piId);
}

int ax_mxtsid(int* piId)
{
    return st_MaxIdOfModel("ax_mxtsid", AX_TYPE_TSUR, "ax_GetBodyMaxElementIndex", piId);
}

int ax_mxlpid(int* piId)
{
    return st_MaxIdOfModel("ax_mxlpid", AX_TYPE_LOOP, "ax_GetBodyMaxElementIndex", piId);
}

int ax_mxfcid(int* piId)
{
    return st_MaxIdOfModel("ax_mxfcid", AX_TYPE_FACE, "ax_GetBodyMaxElementIndex", piId);
}

int ax_mxshid(int* piId)
{
    return st_MaxIdOfModel("ax_mxshid", AX_TYPE_SHELL, "ax_GetBodyMaxElementIndex", piId);
}

// The volume form has always named its body query so in the record.
int ax_mxvlid(int* piId)
{
    return st_MaxIdOfModel("ax_mxvlid", AX_TYPE_VOLUME, "ax_getidx", piId);
}

int ax_mxegid2(int* piId)
{
    return st_MaxIdOfCurrentBody("ax_mxegid2", AX_TYPE_EDGE, piId);
}

int ax_mxtsid2(int* piId)
{
    return st_MaxIdOfCurrentBody("ax_mxtsid2", AX_TYPE_TSUR, piId);
}

int ax_mxlpid2(int* piId)
{
    return st_MaxIdOfCurrentBody("ax_mxlpid2", AX_TYPE_LOOP, piId);
}

int ax_mxfcid2(int* piId)
{
    return st_MaxIdOfCurrentBody("ax_mxfcid2", AX_TYPE_FACE, piId);
}

int ax_mxshid2(int* piId)
{
    return st_MaxIdOfCurrentBody("ax_mxshid2", AX_TYPE_SHELL, piId);
}

int ax_mxvlid2(int* piId)
{
    return st_MaxIdOfCurrentBody("ax_mxvlid2", AX_TYPE_VOLUME, piId);
}

int ax_mxbdid(int* piId)
{
    static const char* const acName = "ax_mxbdid";
    return st_MaxOverModel(acName, piId, [&](AX_ELEMENT* pzBody, int32_t* piBodyId) {
        // The code of ax_getidx is recorded and returned unchanged, so this query does not use
        // code 3.
        const int iRc = ax_getidx(pzBody, piBodyId);
        if (iRc != 0)
            ax_Fail(acName, iRc, "ax_getidx");
        return iRc;
    });
}
