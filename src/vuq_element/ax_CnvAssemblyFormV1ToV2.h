// Brings a model read from a version-1 file into the version-2 assembly
// form. A version-1 file holds one body and no assembly, which is the
// version-2 form already. 0.
#ifndef AX_CNV_ASSEMBLY_FORM_V1_TO_V2_H
#define AX_CNV_ASSEMBLY_FORM_V1_TO_V2_H

int ax_CnvAssemblyFormV1ToV2();

#endif
