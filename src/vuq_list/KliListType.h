// The list types of the function interface: one code per kind of
// parent-to-children list, and what each code lists.
#ifndef KLI_LIST_TYPE_H
#define KLI_LIST_TYPE_H

#include <cstdint>

typedef int32_t AX_LIST_TYPE;

enum : int32_t {
    AX_LIST_VERTEX_VXE = 0,
    AX_LIST_EDGE_UVC = 1,
    AX_LIST_TSUR_FACE = 2,
    AX_LIST_LOOP_UVC = 3,
    AX_LIST_FACE_LOOP = 4,
    AX_LIST_FACE_TFACE = 5,
    AX_LIST_SHELL_TFACE = 6,
    AX_LIST_VOLUME_SHELL = 7,
    AX_LIST_BODY_VERTEX = 8,
    AX_LIST_BODY_EDGE = 9,
    AX_LIST_BODY_TSUR = 10,
    AX_LIST_BODY_LOOP = 11,
    AX_LIST_BODY_FACE = 12,
    AX_LIST_BODY_SHELL = 13,
    AX_LIST_BODY_VOLUME = 14,
    AX_LIST_BODY_PRIMITIVE = 15,
    AX_LIST_BODY_HISTORY = 16,
    AX_LIST_VERTEX_ATU = 17,
    AX_LIST_EDGE_ATU = 18,
    AX_LIST_UVC_ATU = 19,
    AX_LIST_TSUR_ATU = 20,
    AX_LIST_LOOP_ATU = 21,
    AX_LIST_FACE_ATU = 22,
    AX_LIST_TFACE_ATU = 23,
    AX_LIST_SHELL_ATU = 24,
    AX_LIST_VOLUME_ATU = 25,
    AX_LIST_BODY_ATU = 26,
    AX_LIST_MODEL_ATU = 27,
    AX_LIST_ATTRIBUTE_RELELEM = 28,
    AX_LIST_MODEL_ATTRIBUTE = 29,
    AX_LIST_BODY_ATTRIBUTE = 30,
    AX_LIST_MODEL_BODY = 31,
    AX_LIST_ATTRIBUTE_ATU = 32,
    AX_LIST_PRIMITIVE_ATU = 33,
    AX_LIST_HISTORY_ATU = 34,
    AX_LIST_MODEL_ASSEMBLY = 35,
    AX_LIST_ASSEMBLY_ASMINST = 36,
    AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST = 37,
    AX_LIST_BODY_ASMINST = 38,
    AX_LIST_ASSEMBLY_ATU = 39,
    AX_LIST_ASMINST_ATU = 40,
    AX_LIST_ASSEMBLY_ATTRIBUTE = 41,
};

// Number of list types; valid codes are 0 .. AX_LIST_TYPE_COUNT - 1.
enum : int32_t { AX_LIST_TYPE_COUNT = 42 };

// What a list type lists: the element type codes of its parent and of its
// elements.
struct KliListTypeInfo {
    int32_t iListType;
    const char* acName;
    uint8_t ucParentType;
    uint8_t ucElementType;
};

// 1 for a code from 0 to 41.
inline bool KliIsValidListType(int32_t iListType)
{
    return iListType >= 0 && iListType < AX_LIST_TYPE_COUNT;
}

// The row of a valid list type; null outside 0 .. 41.
const KliListTypeInfo* KliGetListTypeInfo(int32_t iListType);

#endif
