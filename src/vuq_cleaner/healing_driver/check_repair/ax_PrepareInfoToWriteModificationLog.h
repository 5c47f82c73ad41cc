// The face modification log, before healing: every face of a body gets the
// user attribute QRV_ORG_QOX_ID ("NamelessFace-<body id>-<face id>") and a
// record of its state (degenerate, heavy) under its persistent id in the
// process-wide face-info table, which ax_WriteModificationLog reads and
// empties after healing. A persistent id met a second time keeps the first
// face's record.
#ifndef AX_PREPARE_INFO_TO_WRITE_MODIFICATION_LOG_H
#define AX_PREPARE_INFO_TO_WRITE_MODIFICATION_LOG_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model; a failing body is logged. The
// walk's code.
int ax_PrepareInfoToWriteModificationLog();
// Every face of the body; a failing face is logged (no persistent id 5, an
// id already recorded 10). The walk's code.
int ax_PrepareInfoToWriteModificationLogInBody(AX_ELEMENT* pzBody);

#endif
