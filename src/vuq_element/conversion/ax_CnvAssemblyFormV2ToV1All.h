// Brings the model into the version-1 assembly form before a version-1
// write: every element moves into one new body, bodies become group
// attributes (type 3), assemblies assembly attributes (4) and assembly
// instances instance attributes (5) among the model's attributes, and the
// converted version-2 elements are deleted.
#ifndef AX_CNV_ASSEMBLY_FORM_V2_TO_V1_ALL_H
#define AX_CNV_ASSEMBLY_FORM_V2_TO_V1_ALL_H

// With top assemblies each is converted with what it places (bodies no
// instance uses stay as they are); without, every body becomes a group,
// which switch 135 REMOVE_BODYGRP removes again. A failed assembly or body
// is logged, kept, and the next one follows. 0; 1 a body's load flag; 11
// the top assemblies; 12 the table; 21 the largest body id; 22 the new
// body; 23 deleting a top assembly; 31 the bodies; 32 deleting a body or
// its group; 99 an exception.
int ax_CnvAssemblyFormV2ToV1All();

#endif
