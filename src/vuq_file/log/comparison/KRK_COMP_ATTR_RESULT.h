// One compared value of one element of a model comparison, and the codes
// that the comparison log reads from the comparison's attributes.
#ifndef KRK_COMP_ATTR_RESULT_H
#define KRK_COMP_ATTR_RESULT_H

#include <cstdint>
#include <string>

namespace mox {
class KxmElement;
class KxmOccurrence;
} // namespace mox

// Attribute types of the comparison's findings (ax_GetAttrType).
enum : int32_t {
    AX_COMP_EDGE_DIST_ATTR = 401,
    AX_COMP_FACE_DIST_ATTR = 402,
    AX_COMP_ELEM_GROUP = 403,
    AX_COMP_CONT_DIFF_ATTR = 404,
    AX_COMP_ASM_STRUCT_ATTR = 405,
    AX_COMP_VERTEX_DIST_ATTR = 406,
    AX_COMP_ELEM_ATTR_GROUP = 407,
    AX_COMP_ELEM_POLY_DIST_GROUP = 408,
    AX_COMP_BREP_ATTR_RESULT = 409,
    AX_COMP_POLYGON_ATTR_RESULT = 410,
    AX_COMP_ASM_ATTR_RESULT = 411,
    AX_COMP_PMI_CORRE_GROUP = 412,
    AX_COMP_PMI_ATTR_RESULT = 413,
    AX_COMP_UV_WARNING_ATTR = 414,
    AX_COMP_CAMERA_ATTR_RESULT = 416,
    AX_COMP_UDF_ATTR_RESULT = 417,
    AX_COMP_EDGE_DIST2_ATTR = 418,
    KRK_COMP_OCCTREE_ELEM_GROUP = 30025
};

// Group types of an element correspondence group (its group name holds
// "group-type correspondence-id").
enum : int32_t {
    KRK_CORRE_GROUP_GEOM_DIFF_102 = 102,
    KRK_CORRE_GROUP_GEOM_DIFF_202 = 202,
    KRK_CORRE_GROUP_UNIQUE_FACE = 211,
    KRK_CORRE_GROUP_DIFF_FAILED = 290,
    KRK_CORRE_GROUP_COMPARED_BODY = 301,
    KRK_CORRE_GROUP_SOURCE_BODIES = 302,
    KRK_CORRE_GROUP_TARGET_BODIES = 303,
    KRK_CORRE_GROUP_BODY_TYPE_DIFF = 330,
    KRK_CORRE_GROUP_BODY_600 = 600,
    KRK_CORRE_GROUP_BODY_601 = 601
};
// 1 for the groups whose members are bodies (301-303, 330, 600, 601).
int ax_IsRkdBodyLevelGroupType(int32_t iGroupType);

// Kinds of the element an attribute comparison result belongs to.
enum : int32_t {
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_VERTEX = 0,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_EDGE = 1,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_FACE = 2,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_MULTI_TRIANGLE = 3,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_MULTI_POLYLINE = 4,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_MULTI_POINT = 5,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_PART_COMPONENT = 6,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_OCC_INST = 7,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_INSTANCE_PATH = 8,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_ASM_COMPONENT = 9,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_GEN_PMI = 10,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_CAMERA = 11,
    KRK_COMP_ATTR_TAREGT_ELEM_TYPE_UDF = 12
};

// Result types (m_eType): which members hold the value.
enum : int32_t {
    KRK_ATTR_RESULT_TYPE_INVALID = -1,
    KRK_ATTR_RESULT_TYPE_NO_CORRE = 0,
    KRK_ATTR_RESULT_TYPE_COLOR = 1,
    KRK_ATTR_RESULT_TYPE_VISIBLE = 2,
    KRK_ATTR_RESULT_TYPE_LAYER = 3,
    KRK_ATTR_RESULT_TYPE_NAME = 4,
    KRK_ATTR_RESULT_TYPE_MATRIX = 5,
    KRK_ATTR_RESULT_TYPE_ACTIVE = 6,
    KRK_ATTR_RESULT_TYPE_PMI_TYPE = 7,
    KRK_ATTR_RESULT_TYPE_REF_PLANE = 8,
    KRK_ATTR_RESULT_TYPE_REL_ELEM = 9,
    KRK_ATTR_RESULT_TYPE_DISP_PL = 10,
    KRK_ATTR_RESULT_TYPE_USER_ATTR = 12,
    KRK_ATTR_RESULT_TYPE_NOTE_LABEL_TEXT = 100,
    KRK_ATTR_RESULT_TYPE_DATUM_LABEL = 101,
    KRK_ATTR_RESULT_TYPE_DATUM_TARGET_UPPER = 102,
    KRK_ATTR_RESULT_TYPE_DATUM_TARGET_LOWER = 103,
    KRK_ATTR_RESULT_TYPE_ROUGHNESS_FIELD1 = 104,
    KRK_ATTR_RESULT_TYPE_ROUGHNESS_FIELD10 = 113,
    KRK_ATTR_RESULT_TYPE_GDT_ROW = 114,
    KRK_ATTR_RESULT_TYPE_GDT_TYPE = 115,
    KRK_ATTR_RESULT_TYPE_GDT_VALUE = 116,
    KRK_ATTR_RESULT_TYPE_LINE_WELD_DIRECTIVE = 117,
    KRK_ATTR_RESULT_TYPE_DIMENSION_TYPE = 136,
    KRK_ATTR_RESULT_TYPE_SPOT_WELD_TYPE = 150,
    KRK_ATTR_RESULT_TYPE_SPOT_WELD_DIAMETER = 151,
    KRK_ATTR_RESULT_TYPE_SPOT_WELD_TEMPLATE = 152,
    KRK_ATTR_RESULT_TYPE_SPOT_WELD_XYZ = 153,
    KRK_ATTR_RESULT_TYPE_SPOT_WELD_NORMAL = 154,
    KRK_ATTR_RESULT_TYPE_CAMERA_ROTATION_MATRIX = 200,
    KRK_ATTR_RESULT_TYPE_CAMERA_TRANSFORMATION_VEC = 201,
    KRK_ATTR_RESULT_TYPE_CAMERA_CLIPPING_PLANE = 202,
    KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_VISIBILITY = 203,
    KRK_ATTR_RESULT_TYPE_CAMERA_PMI_VISIBILITY = 204,
    KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION = 205,
    KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_COLOR = 206,
    KRK_ATTR_RESULT_TYPE_NOTE_COORDINATE = 207
};

// One compared value of one element; the writers keep arrays of two, the
// source result first. The two element pointers are not counted.
class KRK_COMP_ATTR_RESULT {
public:
    KRK_COMP_ATTR_RESULT();
    KRK_COMP_ATTR_RESULT(const KRK_COMP_ATTR_RESULT& other);
    KRK_COMP_ATTR_RESULT& operator=(const KRK_COMP_ATTR_RESULT& other);
    ~KRK_COMP_ATTR_RESULT();

    virtual int32_t& GetIsSourceRef();

    int32_t m_eType;        // KRK_ATTR_RESULT_TYPE_*
    std::string m_strText;  // first text value
    std::string m_strText2; // second text value (user attributes)
    int32_t m_iIsSource;    // 1 source, 0 target, -1 unknown
    int32_t m_bValid;       // the first value was stored by the comparison
    int32_t m_bValid2;      // the same for the second text
    int32_t m_iValue;       // visibility, active flag, PMI type, value or count
    int32_t m_iValue2;      // layer, or the element count of types 203 and 204
    double m_adValue[16];   // colour, matrix, points, plane or real value
    mox::KxmElement* m_pzRelElem;
    mox::KxmOccurrence* m_pzOcc;
};

// The name the comparison-result creators of the element operations use.
typedef KRK_COMP_ATTR_RESULT RKX_COMP_ATTR_RESULT;

#endif
