// The kernel's current character-set mode.
#ifndef AX_SETCHARACTERSETMODE_H
#define AX_SETCHARACTERSETMODE_H

#include "mox_utility/base/KxuCharSetMode.h"

// Writes the current mode; 0, or 99 for a null pointer (logged).
int ax_GetCharacterSetMode(KxuCharSetMode* peCharSet);
// Stores the mode as given, unchecked; 0, or 99 after a logged failure.
int ax_SetCharacterSetMode(KxuCharSetMode eCharSet);

#endif
