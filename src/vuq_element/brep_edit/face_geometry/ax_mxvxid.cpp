/*
 * Finds the largest vertex id in use, read from the index tables of the bodies and not by visiting
 * vertices. ax_mxvxid2 asks the current body alone, while ax_mxvxid takes the maximum over the
 * bodies of the model; both go through st_MaxVertexIdOfBody.
 */
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace {

// Codes 1 and 3 can come from both functions, 2 only from ax_mxvxid2, 4 and 5 only from ax_mxvxid.
enum : int {
    AX_MXVX_NULL_OUTPUT = 1,
    AX_MXVX_NO_BODY = 2,
    AX_MXVX_NO_TABLE = 3,
    AX_MXVX_NO_MODEL = 4,
    AX_MXVX_BODY_LIST = 5,
};

// The largest vertex id entered in the body's table.
int st_MaxVertexIdOfBody(const char* acName, _AX_BODY* pzBody, int* piId)
{
    AX_INDEX_TABLE* pzTable = nullptr;
    int32_t iMax = 0;
    if (ax_GetBodyVertexIndex(pzBody, &pzTable) != 0 || ax_GetIndexMaxIndex(pzTable, &iMax) != 0)
        return ax_Fail(acName, AX_MXVX_NO_TABLE, "ax_GetBodyMaxElementIndex");
    *piId = iMax;
    return 0;
}

} // namespace

// On failure *piId keeps the value the caller gave it, unlike in ax_mxvxid, which sets it to -1
// first.
int ax_mxvxid2(int* piId)
{
    static const char* const acName = "ax_mxvxid2";
    if (piId == nullptr)
        return ax_Fail(acName, AX_MXVX_NULL_OUTPUT, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0)
        return ax_Fail(acName, AX_MXVX_NO_BODY, "ax_GetCurrentBody");
    return st_MaxVertexIdOfBody(acName, pzBody, piId);
}

int ax_mxvxid(int* piId)
{
    static const char* const acName = "ax_mxvxid";
    if (piId == nullptr)
        return ax_Fail(acName, AX_MXVX_NULL_OUTPUT, "NULL pointer");
    *piId = -1;
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(acName, AX_MXVX_NO_MODEL, "ax_GetModel");
    int nBody = 0;
    AX_ELEMENT** apzBody = nullptr;
    if (ax_GetAllElement(pzModel, AX_LIST_MODEL_BODY, &nBody, &apzBody) != 0)
        return ax_Fail(acName, AX_MXVX_BODY_LIST, "ax_GetAllElement");
    // Body maxima of 8, 12 and 5 give 12; a model without bodies gives 0. The loop stops at the
    // first body whose table cannot be read.
    int iMax = 0;
    int iRc = 0;
    for (int i = 0; i < nBody && iRc == 0; ++i) {
        int iBody = 0;
        iRc = st_MaxVertexIdOfBody(acName, static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(apzBody[i])), &iBody);
        iMax = std::max(iMax, iBody);
    }
    // The array is freed before iRc is tested, so that a failed body releases it too.
    void* pv = apzBody;
    ax_free(&pv);
    if (iRc != 0)
        return iRc;
    *piId = iMax;
    return 0;
}
