// The attribute map: renames of attributes that change between
// system-defined and user-defined. The file holds blocks of three lines: a
// header "[SS]", "[SU]", "[US]" or "[UU]" (source kind, target kind; S system,
// U user), the source name and the target name; other lines are skipped while
// a header is awaited. Lines of 1024 bytes or more are skipped with a
// warning (a block they fall in is dropped), never read in pieces.
#ifndef AX_READ_ATTRIBUTE_MAP_H
#define AX_READ_ATTRIBUTE_MAP_H

#include <cstdio>
#include <string>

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
// or a read that fails); 3 a null name or output or an unknown kind; 5 a
// target name too long for the buffer; 99 an exception (logged). Converts in the mode the call began with and never
// changes the process-wide mode, so it may run while other threads convert
// strings.
int ax_ReadAttributeMap(int iSourceKind, const char* acSourceName, int* piTargetKind, char* acTargetName);
// The same into a target buffer of nTargetName bytes (3 when it is below 1).
int ax_ReadAttributeMap2(int iSourceKind, const char* acSourceName, int* piTargetKind, int nTargetName,
                         char* acTargetName);

// The lines of an attribute map file, for every reader of the map: each
// without its line feed and without the trailing run of blanks and
// controls (bytes of 128 and above stay), in the file's code page.
class AxAttributeMapLineReader {
public:
    enum Result { LINE, SKIPPED, END, READ_ERROR };
    // Lines hold fewer bytes than this.
    static const size_t LINE_SIZE = 1024;

    // Takes the open file; the caller closes it.
    explicit AxAttributeMapLineReader(std::FILE* pFile) : m_pFile(pFile) {}
    // SKIPPED for a line of LINE_SIZE bytes or more, read to its end and
    // dropped; a warning is recorded under acWarnName (printed, cleared).
    Result Next(const char* acWarnName, std::string* pstrLine);

private:
    std::FILE* m_pFile;
    int m_nLine = 0;
};

// The kinds of a section line "[SS]", "[SU]", "[US]" or "[UU]" (exactly,
// case-sensitive; 0 system, 1 user); false for any other line.
bool ax_ParseAttributeMapSection(const std::string& strLine, int* piSourceKind, int* piTargetKind);

#endif
