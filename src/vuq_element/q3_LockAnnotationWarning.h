// The warning lock of an annotation ("$ann/warning-lock"): while it is held
// the annotation's getters report no warnings, so that reading properties
// for the log does not itself record warnings. Locks nest.
#ifndef Q3_LOCK_ANNOTATION_WARNING_H
#define Q3_LOCK_ANNOTATION_WARNING_H

#include "hdr/ax_ElementRecord.h"

// A null annotation does nothing. 0; 99 no annotation.
int q3_LockAnnotationWarning(AX_ELEMENT* pzAn);
// Undoes one lock; without a lock nothing happens. 0; 99 no annotation.
int q3_UnlockAnnotationWarning(AX_ELEMENT* pzAn);

#endif
