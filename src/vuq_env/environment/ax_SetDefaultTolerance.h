// The model's 16 tolerances: the fixed initial set, the defaults chosen by
// the pair of source and target system, a process-wide saved copy, and the
// table of pre-process settings used when a neutral file is checked.
#ifndef AX_SET_DEFAULT_TOLERANCE_H
#define AX_SET_DEFAULT_TOLERANCE_H

#include <cstdint>

struct _AX_MODEL;

// The UV tolerances 0 and 1 of the initial set.
inline constexpr double kAxInitialUvTolerance[2] = {1e-5, 1e-12};

// Tolerances 0 := 0.01, 1 := 1e-12, 2 := 0.005, 3 := 3, 5 := 0.01, 6 := 0.01
// (the others are left alone), UV tolerances 0 := 1e-5, 1 := 1e-12, and the
// calling thread's NURBS tolerances (1e-4, 1e-12; fitting 0.005). Returns 0.
int ax_SetInitialModelTolerance(_AX_MODEL* pzModel);
// The same initial set under the name the topology operations use.
int ax_InitializeModelTolerance(_AX_MODEL* pzModel);

// The defaults of the current model's pair of CAD ids, stored in the model.
// The result of the CAD-id accessor that failed (model unchanged), else 0.
int ax_SetDefaultTolerance();

// The 16 defaults of the product id's pair (an unparsable id counts as
// 100 -> 100) into adTol, also stored in the current model through the
// tolerance setter, whose rules may leave the model with other values.
// 1 for a null array ("NULL pointer"), else 0.
int ax_GetDefaultTolerance(int32_t iProductId, double adTol[16]);

// Copy the current model's 16 tolerances and 4 UV tolerances, as stored,
// into a process-wide copy and back.
void ax_SaveModelTolerance();
void ax_RestoreModelTolerance();

// The check pre-process table, index 0 to 10. Set: 1 "Index is out of
// range" otherwise; initialises the table on first use. Get: 1 for a null
// output ("NULL pointer"), 2 for a bad index; it does not initialise.
int ax_SetPreProcessForChecknut(int iIndex, int iValue);
int ax_GetPreProcessForChecknut(int iIndex, int* piValue);
// All entries 0 except 2 and 3, which are 1. Returns 0.
int st_InitPreProcessForChecknut();
// The same, for the callers outside this file.
int ax_ResetPreProcessForChecknut();

#endif
