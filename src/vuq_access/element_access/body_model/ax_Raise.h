// Raising inside interface functions: the text is kept with the exception
// so that the function's guard logs it.
#ifndef AX_RAISE_H
#define AX_RAISE_H

#include "mox_utility/base/KxuException.h"

#define AX_RAISE(msg) throw KxuRuntimeErrorWithMsg((msg), __FILE__, __LINE__)
// An assertion whose failed condition is the kept text.
#define AX_CHECK(cond)                                                                                       \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            AX_RAISE(#cond);                                                                                 \
    } while (0)

#endif
