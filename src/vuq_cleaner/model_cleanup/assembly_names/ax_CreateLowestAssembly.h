// Every body of the current model put under an assembly of its own name,
// directly above it, when the model has exactly one top assembly structure.
#ifndef AX_CREATE_LOWEST_ASSEMBLY_H
#define AX_CREATE_LOWEST_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

// A body whose one instance sits in an assembly of the body's name keeps
// it. Otherwise a new assembly of the body's name holds one identity
// instance of the body, and every former instance of the body shows the new
// assembly instead (names, placements and parents stay). 0; 1 null body;
// 11 the body's name; 21 its instances; 22 a body without instance
// ("invalid structure"); 23, 24 the parent or its name; 31 the instance;
// 32 the assembly; 33 re-pointing an instance.
int st_CreateLowestAssembly(_AX_BODY* pzBody);
// 0 also without assemblies; 11 the top assemblies; 12 more than one
// ("invalid assembly structure", nothing changed); 21 the bodies; 31 at the
// first body that failed. Every body is read before any changes, so a body
// without instance leaves the model as it was.
int ax_CreateLowestAssembly();

#endif
