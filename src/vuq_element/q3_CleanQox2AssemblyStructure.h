// Removes the version-2 assembly structure of the current model; the
// kernel makes none yet. 0.
#ifndef Q3_CLEAN_QOX2_ASSEMBLY_STRUCTURE_H
#define Q3_CLEAN_QOX2_ASSEMBLY_STRUCTURE_H

int q3_CleanQox2AssemblyStructure();

#endif
