// The assembly view of the processing log (versions 1 and 2):
// AssemblyTreeInfo with the top assemblies, their instances and body
// references, and a top-level BodyRef for every body no instance uses.
#ifndef AX_LOG_WRITE_ASSEMBLY_H
#define AX_LOG_WRITE_ASSEMBLY_H

// 0; 1 top assemblies unreadable; 2 start tag failed; 3 closing tag failed
// (failed children are reported and the next follows).
int ax_LogWriteAssemblyTreeInfo();

#endif
