// Brings attributes read from a version-1 file into the version-2 form;
// the record reader makes them in the version-2 form already. 0.
#ifndef AX_CNV_ATTRIBUTE_V1_TO_V2_ALL_H
#define AX_CNV_ATTRIBUTE_V1_TO_V2_ALL_H

int ax_CnvAttributeV1ToV2All();

#endif
