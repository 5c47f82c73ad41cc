// The version-3 writer of a whole neutral-file write: the current model's
// session as an MVQ package under the model's output file name.
#ifndef AX_WRTALL3_H
#define AX_WRTALL3_H

// Closes the model's output stream (the package is written by name) and
// writes the package of the output version, reporting the start and end
// messages of a neutral-file write. 0; 1 no session, 2 no output file name,
// 3 no output stream query, 4 the stream could not be cleared, 5 no stream
// ("Model Output File Pointer is NULL"), 6 no output version, 7 the write
// failed.
int ax_wrtall3();

#endif
