// Primitive identifiers of the triangle storage: section index x 32768 plus
// the 15-bit local index. Negative values are codes, never elements.
#ifndef KXM_EP_PRIMITIVE_ID_H
#define KXM_EP_PRIMITIVE_ID_H

#include <cstdint>

namespace mox {

constexpr int64_t KXM_EP_LOCAL_BITS = 15;
constexpr int64_t KXM_EP_SECTION_SIZE = 32768;
// A full section answers slot requests with this local index.
constexpr uint16_t KXM_EP_SLOT_FULL = 32767;

// Codes, 16-bit in references and 64-bit where an identifier is expected.
constexpr int64_t KXM_EP_ID_NONE = -30001;
constexpr int64_t KXM_EP_ID_DELETED = -30002;
constexpr int64_t KXM_EP_LIST_FORM = -30100;
constexpr int64_t KXM_EP_LIST_SETTLED = -30101;
constexpr int64_t KXM_EP_LIST_EDIT = -30102;
constexpr int64_t KXM_EP_LIST_EDIT_SETTLED = -30103;
constexpr int64_t KXM_EP_LIST_CHANGED = -30104;

// Primitive kinds.
constexpr uint32_t KXM_EP_VERTEX = 0;
constexpr uint32_t KXM_EP_EDGE = 1;
constexpr uint32_t KXM_EP_TRIANGLE = 2;

inline bool MogEpIsListCode(int64_t v)
{
    return v <= KXM_EP_LIST_FORM;
}

inline int64_t MogEpMakeId(int64_t iSection, int64_t iLocal)
{
    return iSection * KXM_EP_SECTION_SIZE + iLocal;
}

inline int64_t MogEpLocalOf(int64_t iId)
{
    return iId & (KXM_EP_SECTION_SIZE - 1);
}

} // namespace mox

#endif
