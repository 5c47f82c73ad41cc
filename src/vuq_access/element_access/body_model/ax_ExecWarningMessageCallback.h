// Hands a warning text to the host through the callback stored in the model
// (ax_SetModelWarningMessageCallback).
#ifndef AX_EXEC_WARNING_MESSAGE_CALLBACK_H
#define AX_EXEC_WARNING_MESSAGE_CALLBACK_H

struct _AX_MODEL;

// The callback's own result; 0 without a callback; 99 (recorded) for a null
// model or when the callback throws. The callback runs under the user's
// numeric locale.
int ax_ExecWarningMessageCallback(_AX_MODEL* pzModel, const char* acMessage, int iKind);

#endif
