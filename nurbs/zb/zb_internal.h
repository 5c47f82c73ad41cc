// Helpers shared by the NURBS library's own sources (private: no public
// header includes this).
#ifndef ZB_INTERNAL_H
#define ZB_INTERNAL_H

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace zb {

// Pushes one record on the thread's error stack and hands its code back, so
// that a failure reads `return Fail(...)`.
inline int Fail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Entries on the calling thread's error stack.
inline int32_t ErrorMark()
{
    int32_t n = 0;
    erGetNum(&n);
    return n;
}

// Drops what a tried-and-abandoned step pushed, keeping the caller's entries
// (clearing the whole stack would lose them).
inline void DropErrorsTo(int32_t nMark)
{
    while (ErrorMark() > nMark)
        erPop(nullptr, nullptr, nullptr);
}

// Numbers stored per control point of the curve.
inline int32_t Components(const NW_CURVE* pz)
{
    int32_t n = 4;
    nwCalCmpCtp(pz->dim, pz->ratflg, &n);
    return n;
}

// Out of memory comes back as false, never as an exception through the C
// interface.
template <class V>
bool Resize(V& v, size_t n)
{
    try {
        v.resize(n);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

template <class V>
bool Reserve(V& v, size_t n)
{
    try {
        v.reserve(n);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace zb

#endif
