// Whether every body of the model keeps its data in a per-body file of its
// own (file type 2) or not (1), for the input or the output side.
#ifndef AX_CHECK_FILE_TYPE_H
#define AX_CHECK_FILE_TYPE_H

enum AX_MODEL_FILE_TYPE : int {
    AX_MODEL_FILE_SINGLE = 1,
    AX_MODEL_FILE_MULTI = 2,
};

// *piType 2 when every body's input file type is 2, else 1. 0; 1 null
// ("NULL input"); 2 the bodies; 3 a body's file type; -1 no body ("No
// Body", *piType 2).
int ax_CheckFileType(int* piType);
// The same over the output file types (a model without bodies gives 0 and
// type 2); the status log is quiet meanwhile.
int ax_CheckFileTypeForWriting(int* piType);

#endif
