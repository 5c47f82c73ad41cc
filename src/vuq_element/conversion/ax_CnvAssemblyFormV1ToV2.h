// Brings a model read from a version-1 file into the version-2 assembly
// form: the group (type 3), assembly (4) and instance (5) attributes that
// the reader leaves among the model's attributes become bodies, assemblies
// and assembly instances, and the converted attributes are deleted. A
// model without such attributes is left as it is, so a second run changes
// nothing.
#ifndef AX_CNV_ASSEMBLY_FORM_V1_TO_V2_H
#define AX_CNV_ASSEMBLY_FORM_V1_TO_V2_H

// With top assemblies each is converted with what it places; without, every
// group becomes a body. The former single body goes when it is left empty.
// A failed assembly or group is logged and the next one follows. 0; 1 the
// current body; 2 the table; 11 the top assemblies; 13 deleting a top
// assembly attribute; 14 deleting a group attribute; 21 the emptiness
// test; 22 deleting the emptied body; 99 an exception.
int ax_CnvAssemblyFormV1ToV2();

#endif
