/*
 * Ties an orientation error to the single edge where it shows, and reads that edge back. The
 * setter looks up the edge's body, creates an attribute of the check's type there and attaches it
 * to the edge. Both getters run through one reader that differs only in the check type it expects,
 * so a record of another check is refused before its elements are looked at.
 */
#include "vuq_check/framework/ck_DirectionErrorRecords.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

// Makes the record in the element's body but does not attach it; the caller has to do that or
// delete it. A null element fails with the same code 1 as one without a body.
int st_CreateRecord(const char* acName, AX_ELEMENT* pzElement, int iCheck, AX_ELEMENT** ppzAttr)
{
    _AX_BODY* pzBody = nullptr;
    if (pzElement == nullptr || ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 1, "ax_GetElementBody");
    int iMaxId = 0;
    // The new id is one above the body's largest, so a maximum of 7 gives 8.
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0 || ax_CreateAttribute(iMaxId + 1, iCheck, pzBody, ppzAttr) != 0 ||
        *ppzAttr == nullptr)
        return ax_Fail(acName, 2, "ax_CreateAttribute");
    return 0;
}

// The related elements with their types; 0, 11, 12 or 21 as the getters.
int st_ReadRecord(const char* acName, AX_ELEMENT* pzAttr, int iCheck, std::vector<AX_ELEMENT*>* pvpz,
                  std::vector<char>* pvType)
{
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != iCheck)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    int n = 0;
    KutAxBlock<char> zType;
    KutAxBlock<AX_ELEMENT*> zElement;
    if (ax_GetAttrRelatedElement(pzAttr, &n, zType.Out(), zElement.Out()) != 0)
        return ax_Fail(acName, 21, "ax_GetAttrRelatedElement");
    // A positive count without arrays would make the loop below index null, so it counts as a
    // failed read.
    if (n > 0 && (zType.Get() == nullptr || zElement.Get() == nullptr))
        return ax_Fail(acName, 21, "ax_GetAttrRelatedElement");
    // Both vectors are appended to, not cleared, so they must come in empty for element i and type
    // i to belong together.
    for (int i = 0; i < n; ++i) {
        pvpz->push_back(zElement[static_cast<size_t>(i)]);
        pvType->push_back(zType[static_cast<size_t>(i)]);
    }
    return 0;
}

// The one edge of a record of the check.
int st_GetEdgeRecord(const char* acName, int iCheck, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    if (pzAttr == nullptr || ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzEdge = nullptr;
    std::vector<AX_ELEMENT*> vpz;
    std::vector<char> vType;
    // Codes 11, 12 and 21 pass through unchanged, and the output stays null.
    if (const int iRc = st_ReadRecord(acName, pzAttr, iCheck, &vpz, &vType))
        return iRc;
    if (vpz.size() != 1)
        return ax_Fail(acName, 22, "Illegal related element!");
    // The types arrive as char, hence the cast of the constant before comparing.
    if (vType[0] != static_cast<char>(AX_TYPE_EDGE) || vpz[0] == nullptr)
        return ax_Fail(acName, 24, "Illegal related element!");
    *ppzEdge = vpz[0];
    return 0;
}

} // namespace

int ck_SetErrorFaceDir(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorFaceDir";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    AX_ELEMENT* pzAttr = nullptr;
    if (const int iRc = st_CreateRecord(acName, pzEdge, AX_CHECK_FACE_DIR, &pzAttr))
        return iRc;
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0) {
        // The record already exists in the body at this point; without the delete it would stay
        // there with no edge attached.
        ax_delatr(&pzAttr);
        return ax_Fail(acName, 3, "ax_AttachAttribute");
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

int ck_GetErrorInfoFaceDir(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    return st_GetEdgeRecord("ck_GetErrorInfoFaceDir", AX_CHECK_FACE_DIR, pzAttr, ppzEdge);
}

int ck_GetErrorInfoEdgeDir(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    return st_GetEdgeRecord("ck_GetErrorInfoEdgeDir", AX_CHECK_EDGE_DIR, pzAttr, ppzEdge);
}
