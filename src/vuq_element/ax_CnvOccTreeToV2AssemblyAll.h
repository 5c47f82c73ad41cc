// Builds the version-2 assembly structure of the current model from its
// occurrence trees. The kernel makes no version-2 assemblies yet: the
// occurrence trees stay as they are and the bodies are written without
// an assembly structure. 0.
#ifndef AX_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H
#define AX_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H

int ax_CnvOccTreeToV2AssemblyAll();

#endif
