// Gap healing by surface extension: kind 3, level 1, the changed faces cleaned afterwards.
// bTrim: trim closed free-form surfaces at their seam first (the healing
// step passes 1 when switch TRIM_SURFACE is 0).
#ifndef AX_HEAL_BY_EXTENTION3_ALL_H
#define AX_HEAL_BY_EXTENTION3_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByExtention3InBody(AX_ELEMENT* pzBody, int bTrim);
int ax_HealByExtention3All(int bTrim);

#endif
