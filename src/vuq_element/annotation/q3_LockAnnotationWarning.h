// The warning lock of an annotation ("$ann/warning-lock"), declared in
// KelAnnotation.h; the forms here take the legacy element handle that the
// processing log holds.
#ifndef Q3_LOCK_ANNOTATION_WARNING_H
#define Q3_LOCK_ANNOTATION_WARNING_H

#include "vuq_element/annotation/KelAnnotation.h"

#include <cstddef>

inline int q3_LockAnnotationWarning(AX_ELEMENT* pzAn)
{
    return q3_LockAnnotationWarning(reinterpret_cast<_AX_ATTRIBUTE*>(pzAn));
}
inline int q3_UnlockAnnotationWarning(AX_ELEMENT* pzAn)
{
    return q3_UnlockAnnotationWarning(reinterpret_cast<_AX_ATTRIBUTE*>(pzAn));
}
inline int q3_LockAnnotationWarning(std::nullptr_t)
{
    return q3_LockAnnotationWarning(static_cast<_AX_ATTRIBUTE*>(nullptr));
}
inline int q3_UnlockAnnotationWarning(std::nullptr_t)
{
    return q3_UnlockAnnotationWarning(static_cast<_AX_ATTRIBUTE*>(nullptr));
}

#endif
