// Writing the current model as a neutral file of the output version the
// switches ask for (200 WRITE_OLD_FILE, 203 WRITE_OLD_FILE_REV): record
// text of version 1 or 2, or an MVQ package of version 3.
//
// The text of version 1 goes out in this frame: "     100", the header,
// "  9", the point, curve, surface, relation, face, volume, primitive and
// history groups of the current body, "  99", the attribute group (when
// attributes remain), "  99". Version 2 is the frame of ax_wrtall2.
//
// Every failure leaves an error-stack record with the function's name, the
// code and the failed step. Writing changes the model: the output version
// is set from the switches and the model is brought into the form of the
// version written.
#ifndef AX_WRTALL_H
#define AX_WRTALL_H

// Result codes of the writers (each function uses the ones listed with it).
enum AX_WRTALL_RC : int {
    AX_WRTALL_OK = 0,
    AX_WRTALL_RC_NULL_NAME = 1,
    AX_WRTALL_RC_SET_VERSION = 2,
    AX_WRTALL_RC_GET_VERSION = 3,
    AX_WRTALL_RC_TEXT_WRITE = 4,
    AX_WRTALL_RC_NO_SESSION = 5,
    AX_WRTALL_RC_PACKAGE_WRITE = 6,
    AX_WRTALL_RC_UNEXPECTED_VERSION = 10,
    AX_WRTALL_RC_BODY_NULL = 12,
    AX_WRTALL_RC_OPEN = 21,
    AX_WRTALL_RC_WRITE = 41,
    AX_WRTALL_RC_FLUSH = 42,
    AX_WRTALL_RC_LAST_WRITE = 51,
    AX_WRTALL_RC_LAST_FLUSH = 52,
    AX_WRTALL_RC_INTERNAL = 99,
    AX_WRTALL_RC_INVALID_CADID = 555,
};

// The named file in the version the switches ask for; the model's output
// file and its name are as they were afterwards. 0; 1 null name; 2 the
// output version could not be set; 555 (or 1, 5, 6) the CAD-id check; 3 the
// output version unreadable; 4 the text write failed (21 "Failed to open
// the QOX" below it when the file cannot be made); 5 no session; 6 the
// package write failed; the code of the attribute conversion; 99.
int ax_WriteQox(const char* acFileName);

// To the model's output file (as the model holds it), version 3 after the
// attributes were converted to their version-3 form. 0; the code of the
// version or CAD-id step; 10 "unexpected version"; the writer's code; 99.
int ax_wrtall();
// The same without the attribute conversion.
int q3_wrtall();

// The version-1 writer. 0; 1 to 4 the model preparations; 10 no output
// file; 11 the header; 12 "BODY is NULL"; 21 to 28 the groups; 29 the
// attributes; 41, 42 writing or flushing the first "  99"; 51, 52 the last
// "  99" (message 502). The element counts are reported on every path.
int ax_wrtall1();

// The file-local steps, open to the tests.
// Output version from switches 200 and 203: 1 → 1.1.0.0, 2 → 2.(203).0.0,
// 3 → 3.(203).0.0, anything else → 3.4.0.0. 0, or 1 to 4 by that row when
// the version cannot be set.
int st_SetModelNutFileVerByOldFileSwitch();
// Old output versions (below 2.7, 3.0 to 3.3) carry CAD ids up to 199
// only; larger ids are set to 100 when JQ_MODIFY_CADID_TO_WRITE_QOX is a
// positive number. 0; 1 the output version; 5, 6 the CAD ids; 555 "Failed to
// write QOX (Invalid CADID). Please try to write with latest QOX version".
int st_CheckCadIdBeforeWritingQox();

#endif
