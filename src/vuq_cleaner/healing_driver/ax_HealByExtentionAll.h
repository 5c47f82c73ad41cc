// Gap healing by surface extension (first kind); bNoTrim: switch TRIM_SURFACE is 0.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_HEAL_BY_EXTENTION_ALL_H
#define AX_HEAL_BY_EXTENTION_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByExtentionInBody(AX_ELEMENT* pzBody, int bNoTrim);
int ax_HealByExtentionAll(int bNoTrim);

#endif
