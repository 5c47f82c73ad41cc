// Every assembly reached through more than one instance below the top
// assemblies of the current model gets a copy of its own; bodies stay
// shared.
#ifndef AX_AVOID_SHARED_ASSEMBLY_H
#define AX_AVOID_SHARED_ASSEMBLY_H

// The result of the walk over the top assemblies (error mode 0).
int ax_AvoidSharedAssembly();

#endif
