// Gap healing by surface extension (second kind); bNoTrim: switch TRIM_SURFACE is 0.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_HEAL_BY_EXTENTION1_ALL_H
#define AX_HEAL_BY_EXTENTION1_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByExtention1InBody(AX_ELEMENT* pzBody, int bNoTrim);
int ax_HealByExtention1All(int bNoTrim);

#endif
