// The byte encodings the kernel keeps text in.
#ifndef KXU_CHAR_SET_MODE_H
#define KXU_CHAR_SET_MODE_H

#include <cstdint>

enum KxuCharSetMode : int32_t {
    KXU_CHARSET_ACP = 0,  // the process's ANSI code page
    KXU_CHARSET_UTF8 = 1,
};

#endif
