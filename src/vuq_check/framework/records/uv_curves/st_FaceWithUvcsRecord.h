// The face records of degenerate and on-boundary UV curves (196, 197),
// which differ only in their id and their least number of UV curves.
#ifndef ST_FACE_WITH_UVCS_RECORD_H
#define ST_FACE_WITH_UVCS_RECORD_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int st_SetFaceWithUvcsRecord(int32_t iCheck, int nMin, AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc,
                             AX_ELEMENT** ppzAttr);
// bEmptyRefused: a record without UV curves answers 30 without a log.
int st_GetFaceWithUvcsRecord(int32_t iCheck, bool bEmptyRefused, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace,
                             int* pnUvc, AX_ELEMENT*** papzUvc);

#endif
