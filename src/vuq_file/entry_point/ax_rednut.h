// Process-wide state of the record-text neutral-file reader: four
// record-to-element tables (vertices, edges, surfaces, faces), filled while
// records are read and freed when reading ends, and the flag that surface
// records set when they met invalid UV curves, after which the reader
// removes those curves.
#ifndef AX_REDNUT_H
#define AX_REDNUT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

enum AX_REDNUT_TABLE_KIND : int32_t {
    AX_REDNUT_TABLE_VERTEX = 0,
    AX_REDNUT_TABLE_EDGE = 1,
    AX_REDNUT_TABLE_SURFACE = 2,
    AX_REDNUT_TABLE_FACE = 3,
    AX_REDNUT_TABLE_NUM = 4
};

// The array is a block of ax_calloc with room for nCapacity handles, of
// which the first nCount are filled.
struct AX_REDNUT_ELEMENT_TABLE {
    int32_t nCapacity;
    int32_t nCount;
    AX_ELEMENT** apzElement;
};

// Null for a kind outside 0 to 3.
AX_REDNUT_ELEMENT_TABLE* ax_GetRednutElementTable(int32_t iKind);
int32_t ax_GetRednutInvalidUvFlag();
void ax_SetRednutInvalidUvFlag(int32_t iFlag);
// Every table empty (capacity 0, count 0, no array; an array left behind is
// released) and the flag 0. Kernel initialisation calls it.
void ax_ResetRednutState();

// The group readers' side. A new table of nCapacity empty slots replaces
// the kind's table (its old array is released first, so a read that ended
// early leaks nothing). 0; 1 for a kind outside 0 to 3 or a negative
// capacity; 2 when the array cannot be allocated (no table then: the
// reading goes on without one, and the searches answer from the id tables).
int ax_AllocateRednutElementTable(int32_t iKind, int64_t nCapacity);
// The element of record i (from 0) of its group; the count grows to
// i + 1. Nothing for a slot beyond the capacity or without a table.
void ax_SetRednutElement(int32_t iKind, int64_t iIndex, AX_ELEMENT* pzElement);
// Empties every slot of the kind's table that holds the element, looking at
// the slot of iIdHint (from 1) first: an element about to be deleted must
// not be found by a later id of the same read.
void ax_ForgetRednutElement(int32_t iKind, const AX_ELEMENT* pzElement, int32_t iIdHint);
// Releases the four tables; the invalid-UV flag stays.
void ax_FreeRednutElementTables();

// Releases the four tables when it goes, on every way out of a read.
class KelRednutTableScope {
public:
    KelRednutTableScope() = default;
    KelRednutTableScope(const KelRednutTableScope&) = delete;
    KelRednutTableScope& operator=(const KelRednutTableScope&) = delete;
    ~KelRednutTableScope() { ax_FreeRednutElementTables(); }
};

// ---- Reading a neutral file into the current model ----
//
// From the model's input stream, which the caller opened: an MVQ package
// (version 1 or 2 of the package) goes to the package reader, which closes
// the stream and clears it in the model; record text of version 1 or 2 is
// read through the header and body readers. Reading may add to a model
// that holds data already: the bodies there keep their load flags, the
// assemblies and instances there keep their indices and the new ones are
// numbered after them. From version 2.3 the attributes of assemblies, which
// such files hold among the model's with 100000 added to their type and
// the assembly as their last related element, go back to their assemblies
// with their own types, and the referred-element line that ends every
// attribute of type 29 is dropped again (the writer adds it on each write);
// a failure there is 12.
//
// Result codes of the reading itself (each pushed with the failed step):
enum AX_REDNUT_RC : int {
    AX_REDNUT_OK = 0,
    AX_REDNUT_RC_NO_STREAM = 1,
    AX_REDNUT_RC_HEADER = 11,
    AX_REDNUT_RC_BODY_DATA = 12,
    // "QOX1 does not support additional reading"
    AX_REDNUT_RC_QOX1_ADDITIONAL = 13,
    AX_REDNUT_RC_FILE_TYPE = 21,
    AX_REDNUT_RC_LOAD_FLAG = 22,
    AX_REDNUT_RC_BODY_LIST = 23,
    AX_REDNUT_RC_STORE = 91,
    AX_REDNUT_RC_RESTORE = 93,
    // "Failed to Read Header": fewer than 80 bytes.
    AX_REDNUT_RC_SHORT_HEADER = 101,
    // "Not Supported Mvq Version"
    AX_REDNUT_RC_MVQ_VERSION = 102,
    AX_REDNUT_RC_SESSION = 111,
    AX_REDNUT_RC_FILE_NAME = 112,
    AX_REDNUT_RC_CLOSE = 113,
    AX_REDNUT_RC_PACKAGE = 114,
    AX_REDNUT_RC_PARSER = 115,
    AX_REDNUT_RC_INTERNAL = 99,
};

// Reads, then brings a version-3 result into the version-2 form (10 the
// input version, 11 the session, 12 the occurrence trees, 13 the
// attributes; a failure of the attributes takes the occurrence trees' form
// back out again). bKeepFlags matters for packages only. With
// JQ_REMOVE_CHECK_RESULT of 1 the check results are removed afterwards, also
// after a failed read: every body's attributes of type 99 and 100 to 220,
// and the model's of type 99.
int ax_rednut(int bKeepFlags);
// Reads, then brings a version-1 or version-2 result into the version-3
// form (10 the input version, 11 the attributes, 12 the assembly
// structure). pvBody, when given, is cleared and receives the bodies that
// the read produced.
int q3_rednut(int bKeepFlags, std::vector<_AX_BODY*>* pvBody);
// Reads without a conversion (10 the input version); the check results of
// a version-1 or version-2 file are removed as ax_rednut removes them.
int st_ReadRawQox(int bKeepFlags, std::vector<_AX_BODY*>* pvBody);
// 0 q3_rednut(1), 1 ax_rednut(1), 2 st_ReadRawQox(1); another kind gives 1
// ("invalid input").
int ax_ReadQoxBeforePreProcessForVuqInternalUse(int iKind, std::vector<_AX_BODY*>* pvBody);
int ax_ReadQox();
int q3_ReadQox();
// q3_ReadQox with the model's approximation of analytic geometry off.
int q3_ReadQoxWithoutApproximation();

// Every UV curve that belongs to no loop is deleted, in every body from the
// current one round the body list. 0, or the code of the first failing
// accessor.
int ax_RemoveInvalidUV();

#endif
