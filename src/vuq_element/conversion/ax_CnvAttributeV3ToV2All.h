// Brings the current model into its version-2 form before a legacy write:
// the display properties of occurrences ("$Layer", "$Display", "$Pick",
// "$Color") become instance path attributes of the top assembly of the
// occurrence's tree and leave the occurrence; the part properties of the
// model, every assembly and every body become legacy notes; every body is
// flagged as requiring conversion to version 2. ax_CnvAttributeV2ToV3All
// brings the model back. A failing step is recorded with ax_ErrorClear and
// the run goes on. 0; 99 without a format-3 model or when an exception
// reached it.
#ifndef AX_CNV_ATTRIBUTE_V3_TO_V2_ALL_H
#define AX_CNV_ATTRIBUTE_V3_TO_V2_ALL_H

int ax_CnvAttributeV3ToV2All();

#endif
