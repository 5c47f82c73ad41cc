// Names given to the nameless objects of the format-3 model: the owner of
// the sole top tree takes the base name of the model's native file; every
// part, assembly component and child instance of an assembly still without
// a name then gets NAMELESS_PART_<n>, NAMELESS_ASSEMBLY_<n> or
// NAMELESS_INSTANCE_<n>, numbered among the nameless ones.
#ifndef Q3_AVOID_NAMELESS_OBJECT_H
#define Q3_AVOID_NAMELESS_OBJECT_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 an exception (names written before it stay).
int q3_AvoidNamelessObject();

#endif
