// Brings the model into the version-1 assembly form before a version-1
// write. The kernel makes no version-2 assemblies yet, so the model is in
// that form already. 0.
#ifndef AX_CNV_ASSEMBLY_FORM_V2_TO_V1_ALL_H
#define AX_CNV_ASSEMBLY_FORM_V2_TO_V1_ALL_H

int ax_CnvAssemblyFormV2ToV1All();

#endif
