// Part names moved between the components of the format-3 model and the
// volumes of their B-rep bodies: mode 1 names the volumes after the
// component ("%s%d" numbered when there are several, the plain name when
// the number would pass 80 bytes), mode 2 names the component after the
// first volume of its first B-rep body that has one (a volume without a
// name is logged and the component keeps its name).
#ifndef Q3_CHOOSE_PART_NAME_H
#define Q3_CHOOSE_PART_NAME_H

#include "hdr/ax_ElementRecord.h"

// Unloaded bodies are loaded for the step and saved back afterwards. 0; 99
// for a mode other than 1 and 2 or a failure (names written before it
// stay).
int q3_ChoosePartName(int iMode);

#endif
