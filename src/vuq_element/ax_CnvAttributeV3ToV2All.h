// Brings the current model's attributes into their version-2 form. Both
// forms read the same object-model attributes in this kernel, so there is
// nothing to change yet. 0.
#ifndef AX_CNV_ATTRIBUTE_V3_TO_V2_ALL_H
#define AX_CNV_ATTRIBUTE_V3_TO_V2_ALL_H

int ax_CnvAttributeV3ToV2All();

#endif
