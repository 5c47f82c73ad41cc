// Facts about files, copying a file, text files with either line end, the
// system description, a string hash and the scrambling of temporary data.
// Paths are in the current character-set mode.
#ifndef AX_FILE_UTIL_H
#define AX_FILE_UTIL_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

// A stream whose lines end in a line feed whether the file has CR LF or LF
// line ends (decided by its first line). Null when the file cannot be opened
// or has no line. The caller closes it with fclose. A CR LF stream is read
// through a filter: it can be rewound but has no other positions and no
// descriptor.
FILE* ax_OpenTextFileToRead(const char* acPath);

// One line of a text stream, without its "\n" or "\r\n": 1 a line, 0 the end
// of the input, -1 a read error (a directory opened as a file reads so). A
// line longer than nMax is read to its end, so that its rest is never taken
// for a line of its own; *pbTooLong tells it.
int ax_ReadTextLine(FILE* pFile, size_t nMax, std::string* pstrLine, bool* pbTooLong);

// Copies in blocks of 1024 bytes. 1 null source, 2 null destination, 3 source
// cannot be opened, 4 destination cannot be opened, 5 both name one file
// (nothing is written), 10 a short write, 11 a read error, 12 the copy could
// not be closed; 0. Each failure is logged under "ax_CopyFile".
int ax_CopyFile(const char* acFromFileName, const char* acToFileName);

// 0, or 99 for a null argument or a file that cannot be opened (logged).
int ax_GetFileSize(const char* acFileName, uint64_t* piFileSize);
// Seconds since 1970 of the last modification. 0, or 99 (logged).
int ax_GetFileLastWriteTime(const char* acFileName, time_t* pzLastWriteTime);

// "WINNT" (acText holds 6 bytes) and the system's version numbers; the
// result of the query, 0 on success.
int ax_uname(char* acText, unsigned* puMajor, unsigned* puMinor, int* piBuild);

// Adds 1 to *piCounter; when it reaches nPerLine writes a line feed and
// restarts at 0. 1 for a null file or counter; 0.
int ax_WriteNewLineEvery(FILE* pFile, int* piCounter, int nPerLine);

// h = rotl(h, 5) + b over the bytes b of the text, taken as signed 8-bit
// values. 1 for a null argument (logged); 0.
int ax_GenerateStringHash32(const char* acText, uint32_t* puHash);

// Scrambles, or unscrambles, nSize bytes that stand at stream positions
// iLocation onwards; pieces may be coded in any split. 1 for a null buffer
// (logged); 0.
int ax_CodeBufferWithKeyAndLocation(int iKey, int iLocation, size_t nSize, unsigned char* pBuffer);

#endif
