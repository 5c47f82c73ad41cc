// The converter's messages: every text, the program's own and the
// kernel's, goes to standard output through the kernel's message callback.
#ifndef MARLIT_MESSAGE_H
#define MARLIT_MESSAGE_H

#include <string>

namespace marlit {

// Longest text st_ShowError shows, the NUL included; longer texts are cut
// at a character boundary.
const int MARLIT_MESSAGE_SIZE = 512;

// The kernel's message callback: the text and a line feed on standard
// output; kind and level are not shown.
int st_PrintMessage(int iKind, int iLevel, const char* acText);
// The two usage lines.
void usage();
// "<function> [rc = <rc>] : <text>" as an error message.
void st_ShowError(const char* acFunction, int iRc, const char* acText);
// A message of the kind at level 0.
void st_ShowMessage(int iKind, const char* acText);
// printf-like with "%s" replaced by the argument: "cannot open RED file. [%s]".
std::string st_FormatWithPath(const char* acFormat, const std::string& strPath);

} // namespace marlit

#endif
