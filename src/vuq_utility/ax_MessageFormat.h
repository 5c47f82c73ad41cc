// The reader of a message format file: the check log writers may take the
// printf formats of their lines from it, by message number, and use their
// built-in formats otherwise.
//
// The file is text in the ANSI code page. A message line is "number,format";
// lines of blanks, a comma and more text continue the message above them;
// lines whose leading number reads as 0 (blank lines, comments) are passed
// over. Numbers ascend strictly through the file. Lines longer than
// AX_MESSAGE_FORMAT_SIZE - 1 bytes are cut there; the rest of such a line is
// passed over.
//
// One file is open for the whole process; the calls are serialised by a lock.
#ifndef AX_MESSAGE_FORMAT_H
#define AX_MESSAGE_FORMAT_H

#include <cstdint>

// Bytes of the buffer that ax_GetMessageFormat fills, its NUL included.
#define AX_MESSAGE_FORMAT_SIZE 320

enum AxMessageFormatRc {
    AX_MSGFMT_OK = 0,
    AX_MSGFMT_NULL = 1,
    AX_MSGFMT_BELOW_FIRST = 11,
    AX_MSGFMT_ABOVE_LAST = 12,
    AX_MSGFMT_NOT_FOUND = 13,
    AX_MSGFMT_NO_SUCH_FILE = 51,
    AX_MSGFMT_CANNOT_OPEN = 52,
    AX_MSGFMT_NO_TABLE = 53,
    AX_MSGFMT_BAD_INDEX = 54,
    AX_MSGFMT_CLOSE_FAILED = 61,
    AX_MSGFMT_NOT_OPEN = 71,
    AX_MSGFMT_ZERO_NUMBER = 72,
    AX_MSGFMT_EMPTY_INDEX = 73,
    AX_MSGFMT_SEEK_FAILED = 74,
    AX_MSGFMT_NOTHING_READ = 75,
    AX_MSGFMT_CONVERSIONS_DIFFER = 76,
    AX_MSGFMT_INTERNAL = 99,
};

// Opens the file at acPath (current mode) and indexes its messages. 0, also
// when a file is open already (that one stays); 1 null path; 51 no file
// there; 52 it cannot be opened, or is 2 GiB or larger; 53 no room for the
// index; 54 the index cannot be read: a numbered line without a comma,
// numbers that do not ascend, no message at all, a read error. After a
// failure no file is open.
int ax_OpenMessageFormat(const char* acPath);

// Closes the open file and drops its index. 0 (also with no file open), or
// 61 when closing fails (the file counts as closed all the same).
int ax_CloseMessageFormat();

// The format of message iNumber in acBuffer (AX_MESSAGE_FORMAT_SIZE bytes),
// in the current character-set mode, continuation lines appended with their
// newlines when iKeepNewLine is nonzero; otherwise the text ends before its
// first newline. The file's text is given only when its conversions take
// the same arguments as acBuiltIn, the caller's own format (76 otherwise).
// A text longer than the buffer is cut at a whole character.
// 1 null buffer or built-in format; 71 no file open; 72 number 0; 73 empty
// index; 11 below the first number, 12 above the last, 13 not in the file;
// 74 seek failed; 75 nothing could be read. On any nonzero code the buffer
// holds an empty text and the caller uses its built-in format.
int ax_GetMessageFormat(int32_t iNumber, int iKeepNewLine, const char* acBuiltIn, char* acBuffer);

#endif
