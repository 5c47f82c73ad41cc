// Gap healing by surface extension: kind 1, level 1 (vertex distances too), UV curves on sides kept.
// bTrim: trim closed free-form surfaces at their seam first (the healing
// step passes 1 when switch TRIM_SURFACE is 0).
#ifndef AX_HEAL_BY_EXTENTION1_ALL_H
#define AX_HEAL_BY_EXTENTION1_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByExtention1InBody(AX_ELEMENT* pzBody, int bTrim);
int ax_HealByExtention1All(int bTrim);

#endif
