// Gap healing by surface extension (fourth kind); bNoTrim: switch TRIM_SURFACE is 0.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_HEAL_BY_EXTENTION3_ALL_H
#define AX_HEAL_BY_EXTENTION3_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByExtention3InBody(AX_ELEMENT* pzBody, int bNoTrim);
int ax_HealByExtention3All(int bNoTrim);

#endif
