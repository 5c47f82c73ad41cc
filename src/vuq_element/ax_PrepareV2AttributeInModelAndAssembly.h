// Prepares the version-2 view of the model's and the assemblies'
// attributes for a write; the kernel's attributes need no preparation. 0.
#ifndef AX_PREPARE_V2_ATTRIBUTE_IN_MODEL_AND_ASSEMBLY_H
#define AX_PREPARE_V2_ATTRIBUTE_IN_MODEL_AND_ASSEMBLY_H

int ax_PrepareV2AttributeInModelAndAssembly();

#endif
