#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { AX_NO_ATTR_USE_LIST = -1 };

// Element type code -> the list of its attribute uses.
const int s_aiAttrUseList[] = {
    AX_LIST_VERTEX_ATU,    // 0 vertex
    AX_NO_ATTR_USE_LIST,   // 1 vertex-edge use
    AX_LIST_EDGE_ATU,      // 2 edge
    AX_LIST_UVC_ATU,       // 3 uv-curve
    AX_LIST_TSUR_ATU,      // 4 trimmed surface
    AX_LIST_LOOP_ATU,      // 5 loop
    AX_LIST_FACE_ATU,      // 6 face
    AX_LIST_TFACE_ATU,     // 7 face use
    AX_LIST_SHELL_ATU,     // 8 shell
    AX_LIST_VOLUME_ATU,    // 9 volume
    AX_LIST_BODY_ATU,      // 10 body
    AX_LIST_MODEL_ATU,     // 11 model
    AX_LIST_PRIMITIVE_ATU, // 12 primitive
    AX_LIST_HISTORY_ATU,   // 13 history
    AX_LIST_ATTRIBUTE_ATU, // 14 attribute
    AX_NO_ATTR_USE_LIST,   // 15 attribute use
    AX_LIST_ASSEMBLY_ATU,  // 16 assembly
    AX_LIST_ASMINST_ATU,   // 17 assembly instance
};
constexpr int s_nAttrUseList = static_cast<int>(sizeof(s_aiAttrUseList) / sizeof(s_aiAttrUseList[0]));

} // namespace

int ax_GetElementAttrUseListType(AX_ELEMENT* pzElement, int* piListType)
{
    const char* const acName = "ax_GetElementAttrUseListType";
    if (pzElement == nullptr || piListType == nullptr) {
        ax_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0) {
        ax_ErrorPush(acName, 2, "ax_GetElementType", __FILE__, __LINE__);
        return 2;
    }
    const int iType = static_cast<unsigned char>(cType);
    if (iType >= s_nAttrUseList || s_aiAttrUseList[iType] == AX_NO_ATTR_USE_LIST) {
        ax_ErrorPush(acName, 99, "Not Supported", __FILE__, __LINE__);
        return 99;
    }
    *piListType = s_aiAttrUseList[iType];
    return 0;
}
