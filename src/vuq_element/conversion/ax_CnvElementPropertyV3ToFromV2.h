// The typed values of legacy instances, assemblies, bodies and the model
// between their two forms: legacy note properties ("INST_CHILD_SEQ_ID",
// "VOLUME_VOLUME", ...) of the element, and integer, floating-point, point
// and text properties of the format-3 element that carries its properties
// (an instance's occurrence instance, an assembly's tree, a body's comp rep,
// the model's own component). The caller picks the function by the kind;
// the handle's kind is not compared with the table.
//
// Version 2 to 3: a value already present in format 3 is kept; the legacy
// note goes in either case. Version 3 to 2: numbers are written in the "C"
// locale ("%8d", "%25.16E", three of those for a point), texts cut to 256
// bytes; a legacy note holding another text is kept (logged). All return 0,
// or 99 after an exception (values converted before it stay converted).
#ifndef AX_CNV_ELEMENT_PROPERTY_V3_TO_FROM_V2_H
#define AX_CNV_ELEMENT_PROPERTY_V3_TO_FROM_V2_H

#include "hdr/ax_ElementRecord.h"

int ax_CnvElementPropertyV2ToV3InAsmInst(AX_ELEMENT* pzElem);
int ax_CnvElementPropertyV2ToV3InAssembly(AX_ELEMENT* pzElem);
int ax_CnvElementPropertyV2ToV3InBody(AX_ELEMENT* pzElem);
int ax_CnvElementPropertyV2ToV3InModel(AX_ELEMENT* pzElem);
int ax_CnvElementPropertyV3ToV2InAsmInst(AX_ELEMENT* pzElem);
int ax_CnvElementPropertyV3ToV2InAssembly(AX_ELEMENT* pzElem);
int ax_CnvElementPropertyV3ToV2InBody(AX_ELEMENT* pzElem);
int ax_CnvElementPropertyV3ToV2InModel(AX_ELEMENT* pzElem);

#endif
