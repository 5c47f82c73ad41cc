// The special tolerances and flags of the current model for a conversion, in
// three stages that always run in this order: the values chosen by the pair
// of source and target system, the values derived from the model tolerances
// and two switches, and the values given by environment variables, which win
// over both. Each stage runs the next one itself.
#ifndef AX_SET_TOLERANCE_BY_ENVIRONMENT_H
#define AX_SET_TOLERANCE_BY_ENVIRONMENT_H

// Stage 1, then stage 2 (its result not used). 11 when the target, 12 when
// the source CAD id cannot be read (error record with the accessor's
// result); else 0.
int st_SetAdditionalDefaultEnvironment();

// Stage 2, then stage 3. 11 target, 12 source CAD id, 13 tolerance 0, 14
// tolerance 6, 15 tolerance 1 when that value cannot be read (error record
// with the same code); else 0.
int ax_CheckSpecialFlagAndToleranceDependency();

// Stage 3: each tolerance variable that is set and not empty is read in the
// "C" locale, shown as an INFO message of level 2 and applied when its value
// fits; the others change nothing.
void st_SetToleranceByEnvironment();

#endif
