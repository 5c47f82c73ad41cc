// Names given to the nameless objects of the current model (version-2
// form): the sole top assembly, or the sole body when there is no assembly,
// takes the base name of the model's native file; every body, assembly and
// assembly instance still without a name then gets NAMELESS_BODY_<n>,
// NAMELESS_ASSM_<n> or NAMELESS_INST_<n>, numbered among the nameless ones.
#ifndef AX_AVOID_NAMELESS_OBJECT_H
#define AX_AVOID_NAMELESS_OBJECT_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 naming the top failed; 2 the bodies; 3 the assemblies; 4 the
// instances (each pass stops at its first failure, the later ones do not
// run); 99 an exception.
int ax_AvoidNamelessObject();

#endif
