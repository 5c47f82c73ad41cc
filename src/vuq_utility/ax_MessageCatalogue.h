// The catalogue of numbered messages.
#ifndef AX_MESSAGE_CATALOGUE_H
#define AX_MESSAGE_CATALOGUE_H

// Size of the buffer that ax_GetMessageString fills.
#define AX_MESSAGE_BUFFER_SIZE 1024

// Writes the text of message iNumber into acBuffer (AX_MESSAGE_BUFFER_SIZE
// bytes; a longer result is cut there, never inside a character of the
// current mode). A text with n "%s" needs exactly n arguments, taken in
// order; a text without any is copied whatever the count. Returns 1, with the
// buffer untouched, when the count does not fit; an unknown number gives
// "unknown message". 0 otherwise.
int ax_GetMessageString(int iNumber, int nArgument, const char* const* aacArgument, char* acBuffer);

#endif
