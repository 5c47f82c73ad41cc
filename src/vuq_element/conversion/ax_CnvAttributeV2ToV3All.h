// Brings the current model into its version-3 form after a legacy read:
// the part properties of the model, of every assembly and of every body
// go from legacy notes into format-3 properties; every body is marked as
// no longer requiring a conversion to version 2; the attributes of every
// loaded body are converted (ax_CnvAttributeV2ToV3InBody). A failing step
// is recorded with ax_ErrorClear and the run goes on; an unreadable list
// counts as empty. 0; 99 when an exception reached it.
#ifndef AX_CNV_ATTRIBUTE_V2_TO_V3_ALL_H
#define AX_CNV_ATTRIBUTE_V2_TO_V3_ALL_H

int ax_CnvAttributeV2ToV3All();

#endif
