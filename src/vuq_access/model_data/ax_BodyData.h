// Data of a body record: its object-model body and format-3 partners, index
// tables, type, spare integers and load state, where its data lie in files
// (input, output, temporary, curve and surface data files), tolerances and
// units, preview facets, N-polygon mesh, element counts, first elements and
// its neighbours in the model.
//
// Plain getters return 1 for a null body and 2 for a null output; plain
// setters 1 for a null body. A handle of another kind is refused like a
// null one ("Invalid body") and never read as a body. Functions that assert
// their arguments return 99 with the failed check. Arrays handed out come
// from ax_calloc and are the caller's (ax_free).
#ifndef AX_BODY_DATA_H
#define AX_BODY_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {
class KxmCompRep;
class KxmOccurrence;
class KxmPolygonVolume;
} // namespace mox

// ---- Object-model body ----
// The body's KxmBody (null when it has none); 99 "pzBody != 0",
// "ppzKxmBody != 0".
int ax_GetBodyKxmBody(const _AX_BODY* pzBody, mox::KxmSmartPtr<mox::KxmBody>* ppzKxmBody);
// Holds the KxmBody (null releases it); the one already held changes
// nothing. 99 "pzBody != 0" or without the body's format-3 link record.
int ax_SetBodyKxmBody(_AX_BODY* pzBody, const mox::KxmSmartPtr<mox::KxmBody>& pzKxmBody);
// Pair the body's KxmBody with a comp rep or an occurrence (null unpairs).
// 99 "pzBody != 0", "ax_GetBodyKxmBody", "!pzKxmBody.IsNull()".
int ax_SetBodyQox3CompRep(_AX_BODY* pzBody, const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
int ax_SetBodyQox3Occurrence(_AX_BODY* pzBody, const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOccurrence);
// Names the body's KxmBody; a null name gives "Body<n>" from a process-wide
// counter (Body1, Body2, ...). 1 "NULL pointer"; 99 "ax_GetBodyKxmBody",
// "!pzKxmBody.IsNull()".
int ax_SetBodyName(_AX_BODY* pzBody, const char* acName);
// The record that a KxmBody points back at; null when none.
_AX_BODY* ax_GetKxmBodyRecord(const mox::KxmBody* pzKxmBody);
// The flag kept beside the KxmBody: whether the body's attributes are to be
// converted to version 2. 99 "pzBody != 0", "pbRequire != 0".
int ax_IsBodyRequireToCnvAttributeToV2(const _AX_BODY* pzBody, int* pbRequire);
// Stored as passed; 99 "pzBody != 0" or without the link record.
int ax_SetBodyRequireToCnvAttributeToV2(_AX_BODY* pzBody, int bRequire);

// ---- Id index tables ----
int ax_GetBodyVertexIndex(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyEdgeIndex(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyTSurIndex(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyLoopIndex(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyFaceIndex(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyShellIndex(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyVolumeIndex(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyAttrIndex(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyVertexIndexStored(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyEdgeIndexStored(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyTSurIndexStored(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyLoopIndexStored(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyFaceIndexStored(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyShellIndexStored(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyVolumeIndexStored(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
int ax_GetBodyAttrIndexStored(_AX_BODY* pzBody, AX_INDEX_TABLE** ppzTable);
// By type code (0, 2, 4, 5, 6, 8, 9, 14); a failing accessor gives 1 to 8 in
// that order, another type 255 "Invalid type".
int ax_GetElementIndexTable(_AX_BODY* pzBody, int iElementType, AX_INDEX_TABLE** ppzTable);
int ax_GetElementIndexTableStored(_AX_BODY* pzBody, int iElementType, AX_INDEX_TABLE** ppzTable);
// Terminates the sixteen tables (vertex ... attribute, then the stored
// copies); a table whose getter fails is skipped. The result is that of the
// last getter (the stored attribute table).
int ax_FreeIndexInBody(_AX_BODY* pzBody);
// The largest id of a kind and the element the table lists last
// (ax_GetMaxElementIndexOwner and ax_GetMaxElementIndexPointerOwner).
int ax_GetBodyMaxElementIndex(_AX_BODY* pzBody, int iElementType, int32_t* piMax);
int ax_GetBodyMaxElementIndexPointer(_AX_BODY* pzBody, int iElementType, AX_ELEMENT** ppzElement);
// The stored table's max index, 0 when it is empty: the creators number the
// next record of the body's data files max + 1. 1 null output or no stored
// table, 2 when counting fails.
int ax_GetBodyMaxElementIndexStored(_AX_BODY* pzBody, int iElementType, int32_t* piMax);

// ---- Type, spare integers and load flag ----
// 1 for a bad body, no message.
int ax_GetBodyType(const _AX_BODY* pzBody, int32_t* piType);
int ax_SetBodyType(_AX_BODY* pzBody, int32_t iType);
// Index 0 or 1; 1 for a bad body, 2 for another index or a null output, no
// message.
int ax_GetBodyDummy(const _AX_BODY* pzBody, int iIndex, int32_t* piValue);
// 1 for a bad body, 2 for another index, no message.
int ax_SetBodyDummy(_AX_BODY* pzBody, int iIndex, int32_t iValue);
// 0, 1 loaded, 2 elements cleared for unloading.
int ax_SetBodyLoadF(_AX_BODY* pzBody, int32_t iLoadF);

// ---- Where the body's data lie ----
// 1: at a seek position in the model's file; 2: separated into a file of
// its own; anything else: neither.
int ax_GetBodyInputFileType(const _AX_BODY* pzBody, int32_t* piType);
int ax_GetBodyOutputFileType(const _AX_BODY* pzBody, int32_t* piType);
// Only for output file type 1: 1 "NULL pointer", 3 "File type is not
// AX_SINGLE_FILE". The value is stored as passed.
int ax_SetBodyOutputFileSeek(_AX_BODY* pzBody, int32_t iSeek);
// Only for input file type 2. The name (current character-set mode) is
// stored in the ANSI code page: 99 "pzBody != 0", "acName != 0", "File
// type is not AX_SEPARATE_FILE", "Invalid separated file name" (a path, "."
// or ".."), "%dBytes_owerwrite" (260 bytes or more, nothing stored); 80 to
// 259 bytes are stored after a warning record "Warning: Check bytes
// owerwrite" (code: the excess over 79).
int ax_SetBodyInputFileName(_AX_BODY* pzBody, const char* acName);
// The body's temporary file name (a path), whatever the file types; the
// length rules as above. 99 "pzBody != 0", "acName != 0".
int ax_SetBodyTempFileName2(_AX_BODY* pzBody, const char* acName, int iUnused);
int ax_SetBodyTempFileName(_AX_BODY* pzBody, const char* acName);
// Only for file type 1, else 3 "The file is not separated."; a negative
// position (it comes from a file) is refused with 4 "Invalid file seek".
int ax_GetBodyInputFileSeek(const _AX_BODY* pzBody, int32_t* piSeek);
int ax_GetBodyOutputFileSeek(const _AX_BODY* pzBody, int32_t* piSeek);
// Only for file type 2, else 99 "The file is not separated.". The name
// comes from a file and must be a plain file name, which lies beside the
// model's file: 99 "Invalid separated file name" for a path, "." or "..".
// Into a buffer of 260 bytes: 99 "%dBytes_owerwrite" for a name that does
// not fit (nothing copied); a name of 80 bytes or more is copied after a
// warning record "Warning: Check bytes owerwrite" (code: the excess over 79).
int ax_GetBodyInputFileName(const _AX_BODY* pzBody, char* acName);
int ax_GetBodyOutputFileName(const _AX_BODY* pzBody, char* acName);
// The body's own temporary file name, or that of the unloaded data of its
// B-rep comp rep, or an empty text for a loaded body; the 260/80 rules as
// above.
int ax_GetBodyTempFileName(_AX_BODY* pzBody, char* acName);
// The form of the temporary file that holds the body: 0 its own file or
// none, 1 a file of legacy body records, 2 a neutral file of format 3.
int ax_GetBodyTempFileType(_AX_BODY* pzBody, int32_t* piType);
// Curve and surface data files: "Too long file name" (99) for 260 bytes or
// more.
int ax_SetBodyCrvDataFileName(_AX_BODY* pzBody, const char* acFileName);
int ax_SetBodySrfDataFileName(_AX_BODY* pzBody, const char* acFileName);
// Into a 260-byte buffer; 99 "ax_CopyMbcsString" when the copy fails.
int ax_GetBodyCrvDataFileName(const _AX_BODY* pzBody, char* acFileName);
int ax_GetBodySrfDataFileName(const _AX_BODY* pzBody, char* acFileName);
// Removes this body's own two data files, when they exist. Only files of
// the kernel's private data directory are removed (a "CrvData_<n>.dat" or
// "SrfData_<n>.dat" in a directory of this user's that nobody else may
// enter); another name is refused with 99 and left alone. 99 for a bad body.
int ax_RemoveBodyTempDataFiles(_AX_BODY* pzBody);
// The same on deletion and clearing, quietly: a missing file, a directory
// or a file elsewhere is left alone and nothing is reported. Always 0.
int ax_RemoveBodyDataFiles(_AX_BODY* pzBody);

// ---- Tolerances, units, shortest curve ----
int ax_GetBodyTolCoinc(const _AX_BODY* pzBody, double* pdTol);
int ax_SetBodyTolCoinc(_AX_BODY* pzBody, double dTol);
int ax_GetBodyTolZero(const _AX_BODY* pzBody, double* pdTol);
int ax_SetBodyTolZero(_AX_BODY* pzBody, double dTol);
int ax_GetBodyTolFit(const _AX_BODY* pzBody, double* pdTol);
int ax_SetBodyTolFit(_AX_BODY* pzBody, double dTol);
int ax_GetBodyTolLen(const _AX_BODY* pzBody, double* pdTol);
int ax_SetBodyTolLen(_AX_BODY* pzBody, double dTol);
// Properties of the body's comp rep, -1.0 when absent: "$LengthUnit" (the
// unit and the original unit are that one value), "$WeightUnit",
// "$MinCurveLen" and "$OrgCoincTol". A body without comp rep yet keeps the
// first three in its record; 99 when the comp rep cannot be looked up. The
// setters store a value of 0 or more and remove the property for a
// negative one (removing an absent one is no failure).
int ax_GetBodyUnit(const _AX_BODY* pzBody, double* pdUnit);
int ax_SetBodyUnit(_AX_BODY* pzBody, double dUnit);
int ax_GetBodyOrgUnit(const _AX_BODY* pzBody, double* pdUnit);
int ax_SetBodyOrgUnit(_AX_BODY* pzBody, double dUnit);
int ax_GetBodyWeightUnit(const _AX_BODY* pzBody, double* pdUnit);
int ax_SetBodyWeightUnit(_AX_BODY* pzBody, double dUnit);
int ax_GetBodyShortestCurve(const _AX_BODY* pzBody, double* pdLength);
int ax_SetBodyShortestCurve(_AX_BODY* pzBody, double dLength);
int ax_GetBodyTolCoincOrg(const _AX_BODY* pzBody, double* pdTol);

// ---- Preview facets ----
// The count lies in 0..10; a stored count outside (it comes from a file)
// is refused with 3 "Out of Range", and the setter refuses one with -1.
int ax_GetBodyPreviewFacetNum(const _AX_BODY* pzBody, int32_t* pnFacet);
int ax_SetBodyPreviewFacetNum(_AX_BODY* pzBody, int32_t nFacet);
// Index 0..9, else -1 "Out of Range".
int ax_GetBodyPreviewFacet(const _AX_BODY* pzBody, int iIndex, void** ppFacet);
int ax_SetBodyPreviewFacet(_AX_BODY* pzBody, int iIndex, void* pFacet);

// ---- N-polygon mesh ----
// The polygon volume of the body's B-rep comp rep, not counted: the comp rep
// keeps it alive. Null for another kind of comp rep or none; several volumes
// are first combined into one mesh volume that replaces them. 1 "NULL
// pointer", 2 null output, 3 "ax_GetBodyQox3CompRep"; 99 for a body without
// comp rep, and for several volumes none of which has a default or mesh set
// ("!pzCombinedPolygonVolume.IsNull()").
int ax_GetBodyMeshN(_AX_BODY* pzBody, mox::KxmPolygonVolume** ppzMesh);

// ---- Neighbours in the model (31) ----
// The body itself: the next or previous body, null at the end, for a bad
// body or on failure (reported as "ax_GetNextBodyInModel" or
// "ax_GetPrevBodyInModel").
_AX_BODY* ax_GetBodyNext(_AX_BODY* pzBody);
_AX_BODY* ax_GetBodyPrev(_AX_BODY* pzBody);
int ax_GetNextBodyInModel(_AX_BODY* pzBody, AX_ELEMENT** ppzBody);
int ax_GetPrevBodyInModel(_AX_BODY* pzBody, AX_ELEMENT** ppzBody);

// ---- Element lists ----
// The attributes (30) and the instances that place the body (38); the
// array may be null for the count alone. The list function's code when it
// fails.
int ax_GetBodyAllAttribute(_AX_BODY* pzBody, int* pnElement, AX_ELEMENT*** pppElement);
int ax_GetBodyInstances(_AX_BODY* pzBody, int* pnElement, AX_ELEMENT*** pppElement);
// Counts of lists 8 to 16 and of the attribute uses (26).
int ax_GetBodyVertexNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyEdgeNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyTSurNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyLoopNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyFaceNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyShellNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyVolumeNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyPrimitiveNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyHistoryNum(_AX_BODY* pzBody, int* pnElement);
int ax_GetBodyAtuNum(_AX_BODY* pzBody, int* pnElement);
// First elements of lists 8 to 16, 30 and 38; null for an empty list.
int ax_GetBodyFirstVertex(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstEdge(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstTSur(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstLoop(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstFace(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstShell(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstVolume(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstPrimitive(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstHistory(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstAttribute(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);
int ax_GetBodyFirstInstance(_AX_BODY* pzBody, AX_ELEMENT** ppzElement);

#endif
