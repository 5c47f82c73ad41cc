// Part names moved between a body and its volumes: mode 1 names the volumes
// after the body ("%s%d" numbered when there are several), mode 2 names the
// body after its first volume.
#ifndef AX_CHOOSE_PART_NAME_H
#define AX_CHOOSE_PART_NAME_H

#include "hdr/ax_ElementRecord.h"

// One body, loaded for the step when it is not and saved back afterwards.
// 0 (also without volumes); 11 the volumes; mode 1: 21 the body name, 22 a
// volume name (the rest are left); mode 2: 31 the volume name, 12 the body
// name; 99 another mode ("Invalid flag") or the save.
int st_ChoosePartNameInBody(_AX_BODY* pzBody, int iMode);
// Every body of the current model in order; a failing body is logged and
// the next one taken. 0; 99 the bodies cannot be listed, or an exception.
int ax_ChoosePartName(int iMode);

#endif
