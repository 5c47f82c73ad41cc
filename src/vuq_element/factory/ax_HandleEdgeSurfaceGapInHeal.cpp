#include "vuq_element/factory/ax_HandleEdgeSurfaceGapInHeal.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <string>

namespace {

// The face and edge of a UV curve: 0, or 1 / 2 for the one not found.
int st_FaceAndEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzEdge)
{
    if (ax_GetUvcFace(pzUvc, ppzFace) != 0 || *ppzFace == nullptr)
        return 1;
    if (ax_GetUvcEdge(pzUvc, ppzEdge) != 0 || *ppzEdge == nullptr)
        return 2;
    return 0;
}

// Entry i of the attribute as text; false when it cannot be read.
bool st_Entry(AX_ELEMENT* pzAttr, int i, std::string* pstr)
{
    char* ac = nullptr;
    if (ax_GetAttrData(pzAttr, i, &ac) != 0 || ac == nullptr)
        return false;
    pstr->assign(ac);
    void* pv = ac;
    ax_free(&pv);
    return true;
}

} // namespace

int ax_SetEdgeSurfaceGapInHeal(AX_ELEMENT* pzUvc, double dValue1, double dValue2, double dValue3, double dGap,
                               AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_SetEdgeSurfaceGapInHeal";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    const int iTopo = st_FaceAndEdge(pzUvc, &pzFace, &pzEdge);
    if (iTopo != 0)
        return ax_Fail(acName, iTopo, iTopo == 1 ? "ax_GetUvcFace" : "ax_GetUvcEdge");
    _AX_BODY* pzBody = nullptr;
    int iMax = 0;
    if (ax_GetElementBody(pzUvc, &pzBody) != 0 || pzBody == nullptr || ax_MaxAttrIdBody(pzBody, &iMax) != 0)
        return ax_Fail(acName, 3, "ax_GetElementBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_EDGE_SURFACE_GAP, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 4, "ax_CreateAttribute");
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    // The face comes first: the reader finds the record by that order.
    if (ax_AttachAttribute(pzFace, pzAttr) != 0)
        return ax_Fail(acName, 5, "ax_AttachAttribute");
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0)
        return ax_Fail(acName, 6, "ax_AttachAttribute");
    std::string strPlace;
    std::string strGap;
    if (mog_sprintf(strPlace, "%25.16E%25.16E%25.16E", dValue1, dValue2, dValue3) < 0)
        return ax_Fail(acName, 7, "mog_sprintf");
    if (mog_sprintf(strGap, "%25.16E", dGap) < 0)
        return ax_Fail(acName, 8, "mog_sprintf");
    const char* aacText[2] = {strPlace.c_str(), strGap.c_str()};
    if (ax_addatr(pzAttr, 2, aacText) != 0)
        return ax_Fail(acName, 9, "ax_addatr");
    return 0;
}

int ax_GetEdgeSurfaceGapInHeal(AX_ELEMENT* pzUvc, int* pbFound, double* pdValue1, double* pdValue2, double* pdValue3,
                               double* pdGap)
{
    static const char* const acName = "ax_GetEdgeSurfaceGapInHeal";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbFound = 0;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (st_FaceAndEdge(pzUvc, &pzFace, &pzEdge) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcFace");
    st_ElementArray zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, AX_ATTR_TYPE_EDGE_SURFACE_GAP, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    AX_ELEMENT* pzFound = nullptr;
    for (int i = 0; i < zAttr.Size() && pzFound == nullptr; ++i) {
        st_ElementArray zElement;
        if (ax_GetAttrAllElements(zAttr[i], zElement.Count(), zElement.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAttrAllElements");
        if (zElement.Size() == 2 && zElement[0] == pzFace && zElement[1] == pzEdge)
            pzFound = zAttr[i];
    }
    if (pzFound == nullptr)
        return 0;
    *pbFound = 1;
    if (pdValue1 == nullptr && pdValue2 == nullptr && pdValue3 == nullptr && pdGap == nullptr)
        return 0;
    int nData = 0;
    if (ax_GetAttrDataLen(pzFound, &nData) != 0)
        return ax_Fail(acName, 41, "ax_GetAttrDataLen");
    if (nData != 2)
        return ax_Fail(acName, 42, "Invalid data length");
    std::string strEntry;
    double ad[3] = {0, 0, 0};
    if (!st_Entry(pzFound, 0, &strEntry) || mog_sscanf(strEntry.c_str(), "%lf%lf%lf", &ad[0], &ad[1], &ad[2]) != 3)
        return ax_Fail(acName, 51, "mog_sscanf");
    double dGap = 0;
    if (!st_Entry(pzFound, 1, &strEntry) || mog_sscanf(strEntry.c_str(), "%lf", &dGap) != 1)
        return ax_Fail(acName, 52, "mog_sscanf");
    if (pdValue1 != nullptr)
        *pdValue1 = ad[0];
    if (pdValue2 != nullptr)
        *pdValue2 = ad[1];
    if (pdValue3 != nullptr)
        *pdValue3 = ad[2];
    if (pdGap != nullptr)
        *pdGap = dGap;
    return 0;
}
