// Messages of the kernel: the debug level, the host's callbacks and the
// status file.
#ifndef AX_SHOW_MESSAGE_STRING_H
#define AX_SHOW_MESSAGE_STRING_H

#include <cstdint>

// Message kinds; any other kind prints as "UNKNOWN".
enum {
    AX_MESSAGE_STATUS = 0,
    AX_MESSAGE_INFO = 1,
    AX_MESSAGE_WARNING = 2,
    AX_MESSAGE_ERROR = 3,
};

// Status-file paths hold at most this many bytes, the NUL included.
#define AX_STATUS_PATH_SIZE 260

// Its result is not used.
typedef int (*AX_MESSAGE_CALLBACK)(int iKind, int iLevel, const char* acText);
// The host's receiver of detail messages.
typedef void (*AX_DETAIL_MESSAGE_CALLBACK)(int iKind, int iLevel, const char* acText);
// Up to three argument texts.
typedef void (*AX_MESSAGE_BY_ID_CALLBACK)(int iKind, int iLevel, int iNumber, int nArgument,
                                          const char* const* aacArgument);

// The level and both error-log switches (with the error file's name).
int ax_SetDebugLevel(int iLevel);
// The same, leaving the error file's name alone.
int ax_SetDebugLevelOnly(int iLevel);
int ax_GetDebugLevel();

// Both return the previous callback; null removes it.
AX_MESSAGE_CALLBACK ax_SetMessageCallback(AX_MESSAGE_CALLBACK pfCallback);
AX_MESSAGE_BY_ID_CALLBACK ax_SetMessageByIdCallback(AX_MESSAGE_BY_ID_CALLBACK pfCallback);
AX_DETAIL_MESSAGE_CALLBACK ax_SetDetailMessageCallback(AX_DETAIL_MESSAGE_CALLBACK pfCallback);
// 1: the status file gets every message, even those a callback took.
void ax_SetAlwaysToStatusFile(int iFlag);

// Hands the text (current character-set mode) to the message callback, and
// writes "<word>: <text>\n" to the status file when no callback took it (or
// always, see above) and the debug level is at least iLevel. Always 0.
int ax_ShowMessageString(int iKind, int iLevel, const char* acText);
// Hands the text to the detail-message callback (under the host's numeric
// locale) when one is installed; nothing otherwise.
void ax_ShowDetailMessage(int iKind, int iLevel, const char* acText);
// A numbered message with its argument texts (see ax_GetMessageString).
void ax_ShowMessageById(int iKind, int iLevel, int iNumber, int nArgument, const char* const* aacArgument);
// Message 146 with the value in decimal.
void ax_ShowIdMessage(int iKind, int iLevel, int32_t iValue);

// The name (current mode) to open when neither the numbered mode nor
// AXSTATUS decides; null or empty clears it. 1 when its code-page form
// needs 260 bytes or more, 99 after a logged failure; 0.
int ax_SetStatusFileName(const char* acName);
// The path last opened, in the current mode; a static buffer.
const char* ax_GetStatusFileName();
// Opening failures are shown as messages and leave standard output (or, in
// the numbered mode, no status file) in place; neither call fails.
void ax_OpenStatusFile();
void ax_CloseStatusFile();

#endif
