// The face-merging tolerance of the simplification environment.
#ifndef SP_MERGE_FACES_TOLERANCE_H
#define SP_MERGE_FACES_TOLERANCE_H

// Model tolerance 0 of the current model until a value is set.
double sp_GetMergeFacesTolerance();
// 0.
int sp_SetMergeFacesTolerance(double dValue);

// For guards that put the setting back as it was, unset included.
struct SP_MERGE_FACES_TOLERANCE_STATE {
    bool bSet;
    double dValue;
};
SP_MERGE_FACES_TOLERANCE_STATE st_GetMergeFacesToleranceState();
void st_SetMergeFacesToleranceState(const SP_MERGE_FACES_TOLERANCE_STATE& zState);

#endif
