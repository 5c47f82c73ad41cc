// The per-type settings of the removal of step-like features: the removal
// check mode (0 removes in the body itself, above 0 in trial bodies whose
// checks the bits choose) and the fill mode handed to the face removal.
#ifndef ST_GET_REMOVAL_CHECK_MODE_H
#define ST_GET_REMOVAL_CHECK_MODE_H

// Attribute types of the step-like features that the removal handles.
enum : int {
    ST_STEP_TYPE_GENERAL_STEP = 514,
    ST_STEP_TYPE_GROOVE = 515,
    ST_STEP_TYPE_STEP = 1000063,
};

// Bits of the removal check mode: what the trial body stores before and
// checks after the removal; also the reasons of a rejection.
enum : int {
    ST_STEP_CHECK_FREE_EDGE = 1,
    ST_STEP_CHECK_ACUTE_EDGE = 2,
    ST_STEP_CHECK_LOOPS_INTERSECT = 4,
    ST_STEP_CHECK_SELF_INTERSECTING_LOOP = 8,
    ST_STEP_CHECK_ACUTE_FACE = 16,
    ST_STEP_CHECK_SELF_INTERSECTING_SHELL = 32,
};

// The check mode of the type; 0 for any other type.
int st_GetRemovalCheckMode(int iAttrType);
// The fill mode of the type; 0 for any other type.
int st_GetRemovalFillMode(int iAttrType);

#endif
