// The version of the target CAD system of a run, kept on an element (the
// model) as the one text value of an attribute of type 34 until the
// processing log writes it.
#ifndef AX_LOG_DST_CAD_VER_H
#define AX_LOG_DST_CAD_VER_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Records the four numbers once. 0; -1 a version is recorded already
// (nothing changes); 1 the attributes cannot be listed; 2 the attribute
// cannot be created; 3 its value cannot be added.
int ax_SetLogDstCadVer(AX_ELEMENT* pzElement, int32_t iFirst, int32_t iSecond, int32_t iThird, int32_t iFourth);
// 0 with the four numbers; -1 none recorded (outputs untouched); 1 a null
// output or the attributes cannot be listed; 2 the value cannot be read.
int ax_GetLogDstCadVer(AX_ELEMENT* pzElement, int32_t* piFirst, int32_t* piSecond, int32_t* piThird,
                       int32_t* piFourth);

#endif
