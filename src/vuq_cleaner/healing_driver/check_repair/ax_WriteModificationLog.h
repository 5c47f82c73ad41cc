// The face modification log, after healing: every face is matched by its
// persistent id with the record ax_PrepareInfoToWriteModificationLog made,
// and one status line (kind 1, level 1) is shown per change worth
// reporting:
//   LogForBDF,<event>,<top function>,<log id>,x,y,z
// with the events NewDegenFace, FailedDegenFace and ModifiedDegenFace
// (written while the faces are checked), then, in key order of the records,
// DeleteFace (no face met; the point stored when the face was deleted),
// DividedHeavyFace and FailedHeavyFace (a heavy face met again, no longer
// or still heavy). Faces without a record (made by healing) are passed
// over. The face-info table is empty afterwards, on every way out.
#ifndef AX_WRITE_MODIFICATION_LOG_H
#define AX_WRITE_MODIFICATION_LOG_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model. 0; 11 a face could not be
// checked (nothing more is written); 12 writing failed; 99 an exception.
int ax_WriteModificationLog();
// The faces of the body; codes as above.
int ax_WriteModificationLogInBody(AX_ELEMENT* pzBody);

#endif
