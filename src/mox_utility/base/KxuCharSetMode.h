// The byte encodings the kernel keeps text in.
#ifndef KXU_CHAR_SET_MODE_H
#define KXU_CHAR_SET_MODE_H

#include <cstdint>

enum KxuCharSetMode : int32_t {
    KXU_CHARSET_ACP = 0,  // the process's ANSI code page
    KXU_CHARSET_UTF8 = 1,
};

// The form in which the file system takes and gives names: on Linux the
// bytes the user gave, UTF-8. Paths that the kernel keeps (KxuFilePath, the
// model's file names) are kept in it; texts stored in files keep the code
// page of their format.
const KxuCharSetMode KXU_CHARSET_FILE_SYSTEM = KXU_CHARSET_UTF8;

#endif
