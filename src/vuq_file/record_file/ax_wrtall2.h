// The writer of a whole neutral record file of version 2: the model
// section (file head, header, 102 group, model attributes) and one body
// block per body, into the main file or each into a file of its own beside
// it (multiple-file output).
//
// Output files appear only complete: the main file and each body file are
// written under a temporary name beside the target (the process id in the
// name) and renamed into place when every write, flush and close has
// succeeded. A failed write leaves the target as it was.
#ifndef AX_WRTALL2_H
#define AX_WRTALL2_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// Load flags and output file types of a body.
enum : int32_t {
    AX_LOAD_OFF = 0,
    AX_LOAD_ON = 1,
    AX_SINGLE_FILE = 1,
    AX_SEPARATED_FILE = 2,
    // A temporary file that is a body block of this format.
    AX_TEMP_FILE_RECORD_BODY = 1,
};

// The whole file to the model's output. When the model's open output file
// is the file of its output file name, the text goes into a new file
// beside that name which then replaces it (the open stream is left
// untouched, so nothing written to it afterwards reaches the file);
// otherwise, and when the directory takes no new file, the complete text
// is copied into the open stream at the end. 0; 10 no output file; 11 the file header; 21 the 102 group;
// 22 the model attributes; 41, 42 writing or flushing the "  99"
// (message 502); 23 the body blocks; 43 the complete file could not be put
// in place.
int ax_wrtall2();

// All body blocks: into pzFile (single-file output) or, when every body's
// output file type is 2 (or there is no body), each into its own file.
// *pnBody (when given) the bodies handled in multiple-file output, 0
// otherwise. 0; 1 a body's output file type; 2 the body list; 11 the
// single-file loop failed, or in multiple-file output a body's file could
// not be written (the other bodies are still written).
int ax_WriteAllBodyData(FILE* pzFile, int* pnBody);

// One body block (header and data) into an open file. 0; 11 the header;
// 12 the data.
int ax_WriteBodyHeaderAndData(_AX_BODY* pzBody, FILE* pzFile);

// The per-body file name (the body's output file name, or "BODY_<id>")
// into acName and its full path, in the directory of the model's output
// file, into acPath; each buffer of 260 bytes is optional. A stored name
// must be a single plain name (no separator, not "." or "..", no control
// character): the file never chooses a body file outside the model's
// directory. 0; 99 for a null body, a failing accessor, a name that is not
// plain, or a name or path of 260 bytes or more.
int ax_GenerateOutputFileNameForBody(_AX_BODY* pzBody, char* acName, char* acPath);

// A generated body file name: with a model output file, its stem, the body
// handle as 16 upper-case hexadecimal digits and the body-file extension,
// in the output file's directory (*pbFromModel 1); without one,
// "BODY_<id>_<process id>" in the kernel's temporary directory, both
// buffers then holding the full path (*pbFromModel 0). acPath is optional.
// 0; 1 a null output ("NULL pointer"); 11 the model's output name; 14 the
// extension; 20 the full path would need 260 bytes ("The result name is
// too long."; acName is still filled); 12 the temporary directory or a
// name too long there ("Too long file name").
int ax_GenerateQoxNameForBody(_AX_BODY* pzBody, int* pbFromModel, char* acName, char* acPath);

#endif
