// Data of a body record: its object-model body, index tables, type and load
// flag, file names, tolerances and units, preview facets. Plain getters
// return 1 for a null body and 2 for a null output; plain setters 1 for a
// null body. Functions that assert their arguments return 99.
#ifndef AX_BODY_DATA_H
#define AX_BODY_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

// ---- Object-model body ----
// The body's KxmBody (null when it has none); 99 "pzBody != 0",
// "ppzKxmBody != 0".
int ax_GetBodyKxmBody(const _AX_BODY* pzBody, mox::KxmSmartPtr<mox::KxmBody>* ppzKxmBody);
// Holds the KxmBody (null releases it); 99 "pzBody != 0" or without the
// body's format-3 link record.
int ax_SetBodyKxmBody(_AX_BODY* pzBody, const mox::KxmSmartPtr<mox::KxmBody>& pzKxmBody);
// The record that a KxmBody points back at; null when none.
_AX_BODY* ax_GetKxmBodyRecord(const mox::KxmBody* pzKxmBody);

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
// Terminates the sixteen tables; the result of the last failing step, or 0.
int ax_FreeIndexInBody(_AX_BODY* pzBody);

// ---- Type and load flag ----
int ax_GetBodyType(const _AX_BODY* pzBody, int32_t* piType);
int ax_SetBodyType(_AX_BODY* pzBody, int32_t iType);
// 0, 1 loaded, 2 elements cleared for unloading.
int ax_SetBodyLoadF(_AX_BODY* pzBody, int32_t iLoadF);

// ---- File names (current character-set mode outside, ANSI inside) ----
// "Too long file name" (99) for 260 bytes or more.
int ax_SetBodyCrvDataFileName(_AX_BODY* pzBody, const char* acFileName);
int ax_SetBodySrfDataFileName(_AX_BODY* pzBody, const char* acFileName);
// Into a 260-byte buffer; 99 "ax_CopyMbcsString" when it does not fit.
int ax_GetBodyCrvDataFileName(const _AX_BODY* pzBody, char* acFileName);
int ax_GetBodySrfDataFileName(const _AX_BODY* pzBody, char* acFileName);
// Removes the files that this body's own two data file names designate, when
// they exist; other bodies' files are never touched. 99 for a null body.
int ax_RemoveBodyTempDataFiles(_AX_BODY* pzBody);

// ---- Tolerances, units, shortest curve ----
int ax_GetBodyTolCoinc(const _AX_BODY* pzBody, double* pdTol);
int ax_SetBodyTolCoinc(_AX_BODY* pzBody, double dTol);
int ax_GetBodyTolZero(const _AX_BODY* pzBody, double* pdTol);
int ax_SetBodyTolZero(_AX_BODY* pzBody, double dTol);
int ax_GetBodyTolFit(const _AX_BODY* pzBody, double* pdTol);
int ax_SetBodyTolFit(_AX_BODY* pzBody, double dTol);
int ax_GetBodyTolLen(const _AX_BODY* pzBody, double* pdTol);
int ax_SetBodyTolLen(_AX_BODY* pzBody, double dTol);
int ax_GetBodyUnit(const _AX_BODY* pzBody, double* pdUnit);
int ax_SetBodyUnit(_AX_BODY* pzBody, double dUnit);
int ax_GetBodyWeightUnit(const _AX_BODY* pzBody, double* pdUnit);
int ax_SetBodyWeightUnit(_AX_BODY* pzBody, double dUnit);
int ax_GetBodyOrgUnit(const _AX_BODY* pzBody, double* pdUnit);
int ax_SetBodyOrgUnit(_AX_BODY* pzBody, double dUnit);
int ax_GetBodyShortestCurve(const _AX_BODY* pzBody, double* pdLength);
int ax_SetBodyShortestCurve(_AX_BODY* pzBody, double dLength);

// ---- Preview facets ----
int ax_GetBodyPreviewFacetNum(const _AX_BODY* pzBody, int32_t* pnFacet);
int ax_SetBodyPreviewFacetNum(_AX_BODY* pzBody, int32_t nFacet);
// Index 0..9, else -1 "Out of Range".
int ax_GetBodyPreviewFacet(const _AX_BODY* pzBody, int iIndex, void** ppFacet);
int ax_SetBodyPreviewFacet(_AX_BODY* pzBody, int iIndex, void* pFacet);

#endif
