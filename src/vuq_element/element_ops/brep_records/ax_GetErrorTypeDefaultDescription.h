// The default description of an error type of the processing log, used
// when an error record carries no text of its own.
#ifndef AX_GET_ERROR_TYPE_DEFAULT_DESCRIPTION_H
#define AX_GET_ERROR_TYPE_DEFAULT_DESCRIPTION_H

#include <string>

// The catalogue text of the type ("Unknown error" for a type without one).
// 0; 99 for a null output ("pstrDescription != 0") or an unreadable
// message, the output then unchanged.
int ax_GetErrorTypeDefaultDescription(int iErrorType, std::string* pstrDescription);

#endif
