// Brings the current model's attributes into their version-3 form. The
// kernel keeps every attribute as one object-model attribute that both
// forms read, so there is nothing to change yet. 0.
#ifndef AX_CNV_ATTRIBUTE_V2_TO_V3_ALL_H
#define AX_CNV_ATTRIBUTE_V2_TO_V3_ALL_H

int ax_CnvAttributeV2ToV3All();

#endif
