// Prepares the current model for a legacy write: the element properties of
// the model, every assembly, every assembly instance and every body become
// legacy notes (undone by ax_TerminatePreparedV2AttributeInModelAndAssembly).
// An unreadable list or a failing element is recorded with ax_ErrorClear
// and the others go on. 0; 99 when an exception reached it.
#ifndef AX_PREPARE_V2_ATTRIBUTE_IN_MODEL_AND_ASSEMBLY_H
#define AX_PREPARE_V2_ATTRIBUTE_IN_MODEL_AND_ASSEMBLY_H

int ax_PrepareV2AttributeInModelAndAssembly();

#endif
