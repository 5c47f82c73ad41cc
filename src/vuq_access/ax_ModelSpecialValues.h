// The model's special tolerances and flags, one field each; -1 marks a
// tolerance that is not set.
#ifndef AX_MODELSPECIALVALUES_H
#define AX_MODELSPECIALVALUES_H

struct AX_MODEL_SPECIAL_VALUES {
    double dUnused = -1.0;
};

#endif
