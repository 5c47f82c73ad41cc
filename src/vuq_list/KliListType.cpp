/*
 * Holds one constant row for each list type, giving its name and the type codes of parent and
 * child, and looks rows up by code. The lookup uses the code as the array index, so the rows must
 * stay in ascending order without gaps.
 */
#include "vuq_list/KliListType.h"

namespace {

// Parent and child types do not identify a list: rows 28 and 32 share 14 and 15, and rows 36 and
// 37 share 16 and 17.
const KliListTypeInfo LIST_TYPES[AX_LIST_TYPE_COUNT] = {
    {0, "AX_LIST_VERTEX_VXE", 0, 1},
    {1, "AX_LIST_EDGE_UVC", 2, 3},
    {2, "AX_LIST_TSUR_FACE", 4, 6},
    {3, "AX_LIST_LOOP_UVC", 5, 3},
    {4, "AX_LIST_FACE_LOOP", 6, 5},
    {5, "AX_LIST_FACE_TFACE", 6, 7},
    {6, "AX_LIST_SHELL_TFACE", 8, 7},
    {7, "AX_LIST_VOLUME_SHELL", 9, 8},
    {8, "AX_LIST_BODY_VERTEX", 10, 0},
    {9, "AX_LIST_BODY_EDGE", 10, 2},
    {10, "AX_LIST_BODY_TSUR", 10, 4},
    {11, "AX_LIST_BODY_LOOP", 10, 5},
    {12, "AX_LIST_BODY_FACE", 10, 6},
    {13, "AX_LIST_BODY_SHELL", 10, 8},
    {14, "AX_LIST_BODY_VOLUME", 10, 9},
    {15, "AX_LIST_BODY_PRIMITIVE", 10, 12},
    {16, "AX_LIST_BODY_HISTORY", 10, 13},
    {17, "AX_LIST_VERTEX_ATU", 0, 15},
    {18, "AX_LIST_EDGE_ATU", 2, 15},
    {19, "AX_LIST_UVC_ATU", 3, 15},
    {20, "AX_LIST_TSUR_ATU", 4, 15},
    {21, "AX_LIST_LOOP_ATU", 5, 15},
    {22, "AX_LIST_FACE_ATU", 6, 15},
    {23, "AX_LIST_TFACE_ATU", 7, 15},
    {24, "AX_LIST_SHELL_ATU", 8, 15},
    {25, "AX_LIST_VOLUME_ATU", 9, 15},
    {26, "AX_LIST_BODY_ATU", 10, 15},
    {27, "AX_LIST_MODEL_ATU", 11, 15},
    {28, "AX_LIST_ATTRIBUTE_RELELEM", 14, 15},
    {29, "AX_LIST_MODEL_ATTRIBUTE", 11, 14},
    {30, "AX_LIST_BODY_ATTRIBUTE", 10, 14},
    {31, "AX_LIST_MODEL_BODY", 11, 10},
    {32, "AX_LIST_ATTRIBUTE_ATU", 14, 15},
    {33, "AX_LIST_PRIMITIVE_ATU", 12, 15},
    {34, "AX_LIST_HISTORY_ATU", 13, 15},
    {35, "AX_LIST_MODEL_ASSEMBLY", 11, 16},
    {36, "AX_LIST_ASSEMBLY_ASMINST", 16, 17},
    {37, "AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST", 16, 17},
    {38, "AX_LIST_BODY_ASMINST", 10, 17},
    {39, "AX_LIST_ASSEMBLY_ATU", 16, 15},
    {40, "AX_LIST_ASMINST_ATU", 17, 15},
    {41, "AX_LIST_ASSEMBLY_ATTRIBUTE", 16, 14},
};

} // namespace

// Code 6 gives the row with parent 8 and child 7, while -1 and 42 give null. The row is static, so
// the caller must not free it.
const KliListTypeInfo* KliGetListTypeInfo(int32_t iListType)
{
    return KliIsValidListType(iListType) ? &LIST_TYPES[iListType] : nullptr;
}
