// All top assemblies and the bodies without an instance collected under one
// top assembly. The collection (modes 1 and 2) is not built yet: it
// refuses with AX_RC_NOT_AVAILABLE and an error record naming itself.
#ifndef AX_CREATE_ONE_TOP_ASSEMBLY2_H
#define AX_CREATE_ONE_TOP_ASSEMBLY2_H

// Any mode other than 1 or 2 does nothing (0).
int ax_CreateOneTopAssembly2(int iMode);

#endif
