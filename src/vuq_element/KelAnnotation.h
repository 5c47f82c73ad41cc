// The annotation functions of the format-3 interface. An annotation is a
// format-3 attribute (its handle is the attribute's object header); every
// datum of it is an element property of that attribute under a key such
// as "$loc/o". Results: 0 success; 99 when an exception reached the
// function, a failed argument check included (a null handle, or one that
// designates no live attribute).
#ifndef KEL_ANNOTATION_H
#define KEL_ANNOTATION_H

#include "hdr/ax_ElementRecord.h"

// ---- Locator setters ----
// The five integer fields of a locator ("$loc/o", "$loc/s", "$loc/k",
// "$loc/c", "$loc/f"); a new value replaces the old one. The kind of the
// annotation is not checked.
int q3_SetLocatorO(_AX_ATTRIBUTE* pzAn, int iValue);
int q3_SetLocatorS(_AX_ATTRIBUTE* pzAn, int iValue);
int q3_SetLocatorK(_AX_ATTRIBUTE* pzAn, int iValue);
int q3_SetLocatorC(_AX_ATTRIBUTE* pzAn, int iValue);
int q3_SetLocatorF(_AX_ATTRIBUTE* pzAn, int iValue);

#endif
