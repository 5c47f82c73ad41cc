// The 32-bit type of a property value: the low byte is the major type, the
// upper 16 bits a sub-kind that says what a geometric value means.
#ifndef KXM_PROPERTY_TYPE_H
#define KXM_PROPERTY_TYPE_H

#include <cstdint>

namespace mox {

enum KxmPropertyMajorType : uint32_t {
    KXM_PROPTYPE_UNKNOWN = 0,
    KXM_PROPTYPE_TEXT = 1,
    KXM_PROPTYPE_INTEGER = 2,
    KXM_PROPTYPE_FLOATING_POINT = 3,
    KXM_PROPTYPE_FLOATING_POINT_3 = 4,
    KXM_PROPTYPE_ELEMENT = 5,
    KXM_PROPTYPE_TRANSFORMATION = 6,
    KXM_PROPTYPE_BOOL = 7,
    KXM_PROPTYPE_FLOATING_ARRAY = 8,
    KXM_PROPTYPE_COLOR = 9,
    KXM_PROPTYPE_CANCELLED = 10,
    KXM_PROPTYPE_HATCHING_PATTERN = 11,
    KXM_PROPTYPE_CURVE = 12,
    KXM_PROPTYPE_SURFACE = 13,
    KXM_PROPTYPE_POLYGON_SET = 14,
    KXM_PROPTYPE_FLOATING_POINT_2 = 15,
    KXM_PROPTYPE_INTEGER_64 = 16,
    KXM_PROPTYPE_VOLUME_NURBS = 17,
    // First major type that no reader knows.
    KXM_PROPTYPE_MAJOR_END = 18
};

// Whole type values of the sub-kinds in use.
enum KxmPropertySubKindType : uint32_t {
    KXM_PROPTYPE_LENGTH = 0x10003,
    KXM_PROPTYPE_3D_COORD = 0x10004,
    KXM_PROPTYPE_3D_VECTOR = 0x20004,
    KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY = 0x10008,
    KXM_PROPTYPE_3D_COORD_ARRAY = 0x20008,
    KXM_PROPTYPE_INERTIA_ARRAY = 0x30008,
    KXM_PROPTYPE_2D_VECTOR_ARRAY = 0x40008,
    KXM_PROPTYPE_3D_VECTOR_ARRAY = 0x50008,
    KXM_PROPTYPE_3D_CURVE = 0x1000C,
    KXM_PROPTYPE_2D_COORD = 0x1000F,
    KXM_PROPTYPE_2D_VECTOR = 0x2000F
};

class KxmEnumPropertyType {
public:
    constexpr KxmEnumPropertyType(uint32_t uValue = KXM_PROPTYPE_UNKNOWN) : m_uValue(uValue) {}

    constexpr uint32_t GetValue() const { return m_uValue; }
    constexpr operator uint32_t() const { return m_uValue; }
    constexpr uint32_t GetMajorType() const { return m_uValue & 0xFFu; }
    constexpr uint32_t GetSubKind() const { return m_uValue >> 16; }

private:
    uint32_t m_uValue;
};

} // namespace mox

#endif
