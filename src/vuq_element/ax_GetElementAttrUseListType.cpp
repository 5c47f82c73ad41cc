/*
 * Maps an element's type code to its attribute-use list by table, and searches a body for an
 * element by type and id after checking that the type is one the search accepts.
 */
#include "vuq_element/ax_GetElementAttrUseListType.h"

#include "vuq_list/KliListServices.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_GetElementAttrUseListType(AX_ELEMENT* pzElement, int* piListType)
{
    if (pzElement == nullptr || piListType == nullptr) {
        ax_ErrorPush("ax_GetElementAttrUseListType", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    // Element type code -> its attribute-use list; -1 for none.
    static const int aiListType[18] = {17, -1, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 33, 34, 32, -1, 39, 40};
    const int iType = pzElement->m_eTypeSelf;
    // The range test has to come before the table read, which has 18 entries. Type 2 gives list
    // 18; type 15 holds -1 and ends in 99, like a type beyond the table.
    if (iType >= 18 || aiListType[iType] < 0) {
        ax_ErrorPush("ax_GetElementAttrUseListType", 99, "Not Supported", __FILE__, __LINE__);
        return 99;
    }
    *piListType = aiListType[iType];
    return 0;
}

int ax_SearchElementByIdInBody(_AX_BODY* pzBody, char cElementType, int iId, AX_ELEMENT** ppzElement)
{
    if (pzBody == nullptr || ppzElement == nullptr) {
        ax_ErrorPush("ax_SearchElementByIdInBody", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    // The cast makes the result independent of whether char is signed, so values above 127 reach
    // the default case.
    switch (static_cast<unsigned char>(cElementType)) {
    case 0: case 2: case 4: case 5: case 6: case 8: case 9: case 12: case 13:
        break;
    default:
        ax_ErrorPush("ax_SearchElementByIdInBody", 2, "Invalid Type", __FILE__, __LINE__);
        return 2;
    }
    // The result of the search is passed on unchanged, with no error entry added here.
    return kliSearchElementByIdInBody(pzBody, cElementType, iId, ppzElement);
}
