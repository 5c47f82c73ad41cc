// The attribute and assembly forms of the current model brought into the
// forms healing works on, before the step tables run.
#ifndef AX_PREPROCESS_MODEL_FOR_HEALING_H
#define AX_PREPROCESS_MODEL_FOR_HEALING_H

// Switch 275 USE_EXTENDED_ASSEMBLY: the attributes go to the version-3
// form and the legacy assemblies kept beside the occurrence trees are
// removed. Otherwise an attribute-level step (184, 185, 186, 295), switch
// 323 CONVERT_TO_QOX2_ASSY or a model-structure step switched on has the
// occurrence trees converted to legacy assemblies, and for an
// attribute-level step the attributes to the version-2 form; nothing else
// changes. 0; 99 when a conversion failed (the first failure stops; what it
// changed stays) or an exception reached it, logged under this name.
int ax_PreprocessModelForHealing();

#endif
