// Releases what ax_PrepareV2AttributeInModelAndAssembly prepared; nothing
// is prepared in this kernel. 0.
#ifndef AX_TERMINATE_PREPARED_V2_ATTRIBUTE_IN_MODEL_AND_ASSEMBLY_H
#define AX_TERMINATE_PREPARED_V2_ATTRIBUTE_IN_MODEL_AND_ASSEMBLY_H

int ax_TerminatePreparedV2AttributeInModelAndAssembly();

#endif
