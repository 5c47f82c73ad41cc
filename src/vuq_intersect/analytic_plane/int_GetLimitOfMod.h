// The kernel's limit of modification under the intersection module's name.
#ifndef INT_GET_LIMIT_OF_MOD_H
#define INT_GET_LIMIT_OF_MOD_H

// As ax_GetLimitOfMod: 0, or its code with *pdLimit unchanged.
int int_GetLimitOfMod(double* pdLimit);

#endif
