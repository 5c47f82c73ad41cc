#include "vuq_file/log/processing/ax_LogDstCadVer.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>

namespace {

enum : int { AX_ATTR_TYPE_DST_CAD_VER = 34 };
enum : int { AX_DST_CAD_VER_TEXT_SIZE = 32 };

// The attributes of type 34 of the element; the caller frees the array.
int st_ListVersionAttributes(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    *pnAttr = 0;
    *papzAttr = nullptr;
    return ax_GetAllAttributeTypeOwner(pzElement, AX_ATTR_TYPE_DST_CAD_VER, pnAttr, papzAttr);
}

struct st_AttrArray {
    AX_ELEMENT** apzAttr = nullptr;
    ~st_AttrArray() { ax_free(reinterpret_cast<void**>(&apzAttr)); }
};

} // namespace

int ax_SetLogDstCadVer(AX_ELEMENT* pzElement, int32_t iFirst, int32_t iSecond, int32_t iThird, int32_t iFourth)
{
    static const char* const acName = "ax_SetLogDstCadVer";
    int nAttr = 0;
    st_AttrArray zList;
    if (st_ListVersionAttributes(pzElement, &nAttr, &zList.apzAttr) != 0)
        return ax_Fail(acName, 1, "ax_GetAllAttributeTypeOwner");
    if (nAttr > 0)
        return ax_Fail(acName, -1, "version information is already registered");
    int32_t iMax = 0;
    const int iMaxRc = ax_GetMaxElementIndexOwner(pzElement, AX_TYPE_ATTRIBUTE, &iMax);
    if (iMaxRc != 0)
        return ax_Fail(acName, 2, iMaxRc == 1 ? "ax_GetMaxElementIndexOwner" : "ax_GetMaxElementIndexOwner table");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMax + 1, AX_ATTR_TYPE_DST_CAD_VER, pzElement, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 2, "ax_CreateAttribute");
    char acText[AX_DST_CAD_VER_TEXT_SIZE] = {0};
    mog_sprintf(acText, "%" PRId32 " %" PRId32 " %" PRId32 " %" PRId32, iFirst, iSecond, iThird, iFourth);
    const char* const aacText[] = {acText};
    if (ax_addatr(pzAttr, 1, aacText) != 0)
        return ax_Fail(acName, 3, "ax_addatr");
    return 0;
}

int ax_GetLogDstCadVer(AX_ELEMENT* pzElement, int32_t* piFirst, int32_t* piSecond, int32_t* piThird,
                       int32_t* piFourth)
{
    static const char* const acName = "ax_GetLogDstCadVer";
    if (piFirst == nullptr || piSecond == nullptr || piThird == nullptr || piFourth == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nAttr = 0;
    st_AttrArray zList;
    if (st_ListVersionAttributes(pzElement, &nAttr, &zList.apzAttr) != 0)
        return ax_Fail(acName, 1, "ax_GetAllAttributeTypeOwner");
    if (nAttr <= 0 || zList.apzAttr == nullptr)
        return -1;
    char acText[AX_DST_CAD_VER_TEXT_SIZE] = {0};
    if (ax_GetAttrData2(zList.apzAttr[0], 0, AX_DST_CAD_VER_TEXT_SIZE - 1, acText) != 0)
        return ax_Fail(acName, 2, "ax_GetAttrData2");
    int32_t aiVer[4] = {0, 0, 0, 0};
    if (mog_sscanf(acText, "%11" SCNd32 " %11" SCNd32 " %11" SCNd32 " %11" SCNd32, &aiVer[0], &aiVer[1], &aiVer[2],
                   &aiVer[3]) != 4)
        return ax_Fail(acName, 2, "the version text is not four numbers");
    *piFirst = aiVer[0];
    *piSecond = aiVer[1];
    *piThird = aiVer[2];
    *piFourth = aiVer[3];
    return 0;
}
