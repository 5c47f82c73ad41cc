// The attribute map: renames of attributes that change between
// system-defined and user-defined. The file holds blocks of three lines: a
// header "[SS]", "[SU]", "[US]" or "[UU]" (source kind, target kind; S system,
// U user), the source name and the target name; other lines are skipped while
// a header is awaited.
#ifndef AX_READ_ATTRIBUTE_MAP_H
#define AX_READ_ATTRIBUTE_MAP_H

// Bytes of the caller's target-name buffer, the NUL included.
#define AX_ATTRIBUTE_NAME_SIZE 256

// The path (current mode) is kept in the ANSI code page; two double quotes
// alone clear it; a path of three bytes or more in double quotes loses them.
// 1 conversion failure, 2 a path of 512 bytes or more (both logged; nothing
// changes); 0.
int ax_SetAttributeMapFile(const char* acPath);
// *pacPath: a new text from ax_calloc (release with ax_free). 99 when no map
// is set (logged); 0.
int ax_GetAttributeMapFile(char** pacPath);

// iSourceKind 0 system, 1 user. On 0 writes the target kind and the target
// name (current mode) into acTargetName, AX_ATTRIBUTE_NAME_SIZE bytes.
// -1 no mapping (also for a matching name on the file's last line); 1 no
// map set; 2 the file cannot be opened (nothing there, not a regular file,
// or a read that fails); 3 a null name or output or an unknown kind; 4 a
// line of 1024 bytes or more; 5 a target name too long for the buffer; 99
// an exception (logged). Converts in the mode the call began with and never
// changes the process-wide mode, so it may run while other threads convert
// strings.
int ax_ReadAttributeMap(int iSourceKind, const char* acSourceName, int* piTargetKind, char* acTargetName);

#endif
