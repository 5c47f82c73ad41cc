// The status log: a plain text file, named by QRV_STATUS_FILE, in which a
// long run notes its steps (status messages, the body that becomes current,
// the volume being processed) so that an operator can follow it. Lines are
// appended and reach the file at once. While no log is open, or while the
// status-log output flag (ax_SetStatusLogEnabled) is off, nothing is
// written. Process-wide and unguarded: meant for the single-threaded run of
// a conversion.
#ifndef AX_INITIALIZE_STATUS_LOG_H
#define AX_INITIALIZE_STATUS_LOG_H

#include "hdr/ax_ElementRecord.h"

// Closes an open log; then, when QRV_STATUS_FILE names a file, takes the
// label (kept only when shorter than 256 bytes) and opens the file for
// appending. The name must not be a symbolic link (a planted link is not
// followed) and a file that cannot be opened leaves the log closed. The
// body-change callback is registered and output switched on. Always 1.
int ax_InitializeStatusLog(const char* acLabel);
void ax_TerminateStatusLog();

// "[label] text"; the next body change is shown even for the same body.
void ax_ShowMessageInStatusLog(const char* acText);
// "Processing Body [name (part number)] Index=(id)", without the
// parentheses when the body has no part number.
void ax_ShowCurrentBodyInStatusLog(_AX_BODY* pzBody);
// "  Processing Volume [text]".
void ax_ShowCurrentVolumeInStatusLog(const char* acText);
// The body-change callback: shows a body other than the last one shown.
// Always 0.
int ax_CallBackForStatusLog(_AX_BODY* pzBody);

// A line that did not reach the file is reported under the function's name
// with this code ("write"); the log stays open.
enum : int { AX_STATUS_LOG_RC_WRITE = 1 };

#endif
