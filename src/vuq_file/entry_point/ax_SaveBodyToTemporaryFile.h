// Unloading bodies to temporary files, the legacy save of a body into its
// per-body output file, and emptying a body.
#ifndef AX_SAVE_BODY_TO_TEMPORARY_FILE_H
#define AX_SAVE_BODY_TO_TEMPORARY_FILE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
}

// The body's format-3 comp rep unloaded in the version switches 200 and 203
// ask for (200 of 0: 3.4.0.0). 0; 99.
int ax_SaveBodyToTemporaryFile(_AX_BODY* pzBody);

// The output version of switches 200 and 203 must have major 2 ("invalid
// QOX version (only QOX2 is supported)"). bViaCompRep: ax_SaveBodyToTemporary
// File; else the body's records go to its per-body output file (its output
// file type becomes 2), its elements are deleted and its load flag becomes
// 0. 0; 99.
int ax_SaveBodyToQox(_AX_BODY* pzBody, int bViaCompRep);

// Creates or truncates the file and writes the body's header and data
// records into it. 0; 13 the file cannot be created ("fopen"); 14 the
// write, flush or close failed ("ax_WriteBodyHeaderAndData").
int ax_WriteBodyDataToTemporaryFile(const char* acFileName, _AX_BODY* pzBody);

// All elements of the body deleted (the log entity prepared first while the
// processing log is open). 0; 99.
int ax_DischargeBody(_AX_BODY* pzBody);
// A polygon comp rep emptied, a B-rep comp rep's body discharged. 0; 99.
int q3_DischargeCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);

#endif
