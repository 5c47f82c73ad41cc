// The attribute and assembly forms of the current model brought into the
// forms healing works on, before the step tables run.
#ifndef AX_PREPROCESS_MODEL_FOR_HEALING_H
#define AX_PREPROCESS_MODEL_FOR_HEALING_H

// Switch 275 USE_EXTENDED_ASSEMBLY, a naming switch (184, 185, 186, 295),
// switch 323 CONVERT_TO_QOX2_ASSY or an assembly switch asks for a
// conversion; without any of them there is nothing to convert.
// 0; AX_RC_NOT_AVAILABLE when a conversion is asked for (not built yet).
int ax_PreprocessModelForHealing();

#endif
