// Undoes ax_PrepareV2AttributeInModelAndAssembly after a legacy write or
// read: the element properties of the current model, every assembly, every
// assembly instance and every body go back from legacy notes into
// format-3 properties. An unreadable list or a failing element is recorded
// with ax_ErrorClear and the others go on. 0; 99 when an exception reached
// it.
#ifndef AX_TERMINATE_PREPARED_V2_ATTRIBUTE_IN_MODEL_AND_ASSEMBLY_H
#define AX_TERMINATE_PREPARED_V2_ATTRIBUTE_IN_MODEL_AND_ASSEMBLY_H

int ax_TerminatePreparedV2AttributeInModelAndAssembly();

#endif
